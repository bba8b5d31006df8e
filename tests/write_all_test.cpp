#include <gtest/gtest.h>

#include <string>

#include "port/transfer.h"
#include "string_source.h"

namespace {

using port::Transfer;

// Short and interrupted writes are written on, and a write that would
// block after a wait; a write that fails or moves nothing stops it, as a
// failure, and so does one that would block where the output cannot wait.
TEST(WriteAll, WritesEveryByteThroughShortAndInterruptedWrites)
{
    const std::string text = "*Teszt nezo= A 600 NG 1\n\n";
    StringWrite shortWrites(3);
    shortWrites.then(Transfer::Interrupted);
    EXPECT_TRUE(port::writeAll(shortWrites, text.data(), text.size()));
    EXPECT_EQ(shortWrites.written, text);

    StringWrite failing(5);
    failing.then(Transfer::Interrupted);
    EXPECT_TRUE(port::writeAll(failing, text.data(), 5));
    failing.then(Transfer::Failed);
    EXPECT_FALSE(port::writeAll(failing, text.data(), text.size()));

    StringWrite waiting(4);
    waiting.then(Transfer::WouldBlock).then(Transfer::Interrupted).then(Transfer::WouldBlock);
    EXPECT_TRUE(port::writeAll(waiting, text.data(), text.size()));
    EXPECT_EQ(waiting.written, text) << "a write that would block waits, then writes on";
    EXPECT_EQ(waiting.waits, 2);

    StringWrite nothing(0);
    EXPECT_FALSE(port::writeAll(nothing, text.data(), text.size()));
    EXPECT_TRUE(port::writeAll(nothing, text.data(), 0)) << "nothing to write";

    class CannotWait : public StringWrite {
    public:
        bool waitUntilWritable() override { return false; }
    } cannotWait;
    cannotWait.then(Transfer::WouldBlock);
    EXPECT_FALSE(port::writeAll(cannotWait, text.data(), text.size()));
    EXPECT_EQ(cannotWait.written, "");
}

// A write that says it moved more than it was given is a failure, not a
// count that wraps around.
// Only its first call says so; after it, each says it moved all it was given.
class Overwriting : public port::WriteCall {
public:
    Transfer write(const char* /*from*/, std::size_t n) override
    {
        const bool first = _calls++ == 0;
        return {Transfer::Moved, first ? n + 1 : n};
    }
    bool waitUntilWritable() override { return true; }

private:
    int _calls = 0;
};

TEST(WriteAll, AWriteOfMoreThanGivenIsAFailure)
{
    Overwriting call;
    EXPECT_FALSE(port::writeAll(call, "abc", 3));
}

}  // namespace
