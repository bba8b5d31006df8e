#include <gtest/gtest.h>

#include <string>

#include "port/transfer.h"
#include "string_source.h"

namespace {

using port::Transfer;

// Short and interrupted writes are written on; a write that fails or moves
// nothing stops it, as a failure.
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

    StringWrite nothing(0);
    EXPECT_FALSE(port::writeAll(nothing, text.data(), text.size()));
    EXPECT_TRUE(port::writeAll(nothing, text.data(), 0)) << "nothing to write";
}

}  // namespace
