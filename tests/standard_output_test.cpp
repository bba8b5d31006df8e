#include "io/standard_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "string_source.h"

namespace {

using port::Transfer;

constexpr std::size_t kBuffer = std::size_t{1} << 16;

TEST(StandardOutput, HoldsWhatIsPutUntilItIsWrittenOut)
{
    Events events;
    StringWrite written;
    written.log(events);
    io::StandardOutput out(written);
    out.sputn("ab", 2);
    out.sputc('c');
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(out.pubsync(), 0);
    EXPECT_EQ(out.pubsync(), 0);
    EXPECT_EQ(events, Events{"write abc"}) << "one write, and none for nothing";
}

// Each way a write is made reports its failure: the held text written
// because a longer one comes, a text too long to hold written straight on,
// a full buffer written when one more byte comes, and the text written out.
TEST(StandardOutput, ReportsAFailedWriteOnEachPath)
{
    const std::string fill(kBuffer, 'f');
    const std::string longer(kBuffer + 10, 'l');
    {
        StringWrite failing;
        failing.then(Transfer::Failed);
        io::StandardOutput out(failing);
        out.sputn("held", 4);
        EXPECT_EQ(out.sputn(fill.data(), static_cast<std::streamsize>(fill.size())), 0) << "held, then more";
    }
    {
        StringWrite failing;
        failing.then(Transfer::Failed);
        io::StandardOutput out(failing);
        EXPECT_EQ(out.sputn(longer.data(), static_cast<std::streamsize>(longer.size())), 0) << "straight on";
    }
    {
        StringWrite failing;
        failing.then(Transfer::Failed);
        io::StandardOutput out(failing);
        EXPECT_EQ(out.sputn(fill.data(), static_cast<std::streamsize>(fill.size())),
                  static_cast<std::streamsize>(fill.size()));
        EXPECT_EQ(out.sputc('x'), std::streambuf::traits_type::eof()) << "full, then a byte";
    }
    {
        StringWrite failing;
        failing.then(Transfer::Failed);
        io::StandardOutput out(failing);
        out.sputn("held", 4);
        EXPECT_EQ(out.pubsync(), -1) << "written out";
    }
}

// Texts longer than the buffer, and one that fills it exactly, keep their
// order with what was held before them.
TEST(StandardOutput, KeepsTheOrderAroundLongTexts)
{
    StringWrite written(1000);
    io::StandardOutput out(written);
    const std::string longer(kBuffer + 10, 'l');
    const std::string fill(kBuffer - 2, 'f');
    out.sputn("ab", 2);
    out.sputn(longer.data(), static_cast<std::streamsize>(longer.size()));
    out.sputn("cd", 2);
    out.sputn(fill.data(), static_cast<std::streamsize>(fill.size()));
    out.sputc('e');
    out.pubsync();
    EXPECT_EQ(written.written, "ab" + longer + "cd" + fill + "e");
}

}  // namespace
