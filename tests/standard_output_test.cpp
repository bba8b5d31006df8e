#include "io/standard_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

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

// The sizes of the write calls that `events` shows.
std::vector<std::size_t> writeSizes(const Events& events)
{
    std::vector<std::size_t> sizes;
    const std::string write = "write ";
    for (const std::string& e : events)
        if (e.compare(0, write.size(), write) == 0) sizes.push_back(e.size() - write.size());
    return sizes;
}

// At the buffer's size: a text that fits in the room left is held, even
// one that fills the buffer; one that does not fit writes what is held,
// and goes straight on after it only if it is as large as the buffer.
TEST(StandardOutput, HoldsWhatFitsAndWritesStraightOnWhatIsAsLargeAsTheBuffer)
{
    using Sizes = std::vector<std::size_t>;
    const struct {
        std::size_t held;  // bytes put before the text
        std::size_t text;
        Sizes writtenAsPut;   // the write calls while the text is put
        Sizes writtenAtSync;  // and when the output is written out
    } cases[] = {
        {0, kBuffer, {}, {kBuffer}},         {1, kBuffer - 1, {}, {kBuffer}},
        {1, kBuffer, {1, kBuffer}, {}},      {2, kBuffer - 1, {2}, {kBuffer - 1}},
        {0, kBuffer + 1, {kBuffer + 1}, {}},
    };
    for (const auto& c : cases) {
        Events events;
        StringWrite written;
        written.log(events);
        io::StandardOutput out(written);
        const std::string held(c.held, 'h');
        const std::string text(c.text, 't');
        out.sputn(held.data(), static_cast<std::streamsize>(held.size()));
        EXPECT_EQ(out.sputn(text.data(), static_cast<std::streamsize>(text.size())),
                  static_cast<std::streamsize>(text.size()));
        EXPECT_EQ(writeSizes(events), c.writtenAsPut) << c.held << " held, then " << c.text;
        events.clear();
        EXPECT_EQ(out.pubsync(), 0);
        EXPECT_EQ(writeSizes(events), c.writtenAtSync) << c.held << " held, then " << c.text;
        EXPECT_TRUE(written.written == held + text) << c.held << " held, then " << c.text;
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
