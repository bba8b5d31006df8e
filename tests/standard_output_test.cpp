#include "io/standard_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bytes/text_cursor.h"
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

// A regular file, its next write landing at `offset`: what each write was
// given, in order.
class FileWrite : public StringWrite {
public:
    explicit FileWrite(std::uint64_t offset) : _offset(offset) {}

    Transfer write(const char* from, std::size_t n) override
    {
        const Transfer t = StringWrite::write(from, n);
        if (t.outcome == Transfer::Moved) sizes.push_back(t.bytes);
        return t;
    }
    std::optional<std::uint64_t> fileOffset() override { return _offset; }

    // Where each write ended in the file.
    std::vector<std::uint64_t> ends() const
    {
        std::vector<std::uint64_t> at;
        std::uint64_t end = _offset;
        for (const std::size_t size : sizes) at.push_back(end += size);
        return at;
    }

    std::vector<std::size_t> sizes;

private:
    std::uint64_t _offset;
};

// On a regular file, what makes room goes out in whole blocks of the file,
// wherever it began: texts put into the room left (as test lines are), texts
// larger than the buffer, and bytes one at a time; only what sync() writes
// out ends elsewhere. The bytes are all there, in order.
TEST(StandardOutput, WritesWholeBlocksOfARegularFile)
{
    for (const std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{1000}, std::uint64_t{65535}}) {
        FileWrite file(offset);
        io::StandardOutput out(file);
        std::string expected;
        for (int i = 0; i < 5000; ++i) {
            const std::string line = "*Teszt nezo= V" + std::to_string(i) + " 650 RTL 1\n\n";
            TextCursor at = out.start(line.size());
            at << std::string_view(line);
            out.finish(at);
            expected += line;
        }
        const std::string large(300000, 'L');
        ASSERT_EQ(out.sputn(large.data(), static_cast<std::streamsize>(large.size())),
                  static_cast<std::streamsize>(large.size()));
        expected += large;
        for (int i = 0; i < 70000; ++i) ASSERT_EQ(out.sputc('c'), 'c');
        expected += std::string(70000, 'c');
        ASSERT_EQ(out.pubsync(), 0);
        EXPECT_EQ(file.written, expected) << "at " << offset;
        const std::vector<std::uint64_t> ends = file.ends();
        ASSERT_GE(ends.size(), 3U) << "at " << offset;
        for (std::size_t w = 0; w + 1 < ends.size(); ++w)
            EXPECT_EQ(ends[w] % kBuffer, 0U) << "write " << w << " of " << ends.size() << ", at " << offset;
    }
}

// On a regular file, a text that asks for more room than is left, while
// less than a whole block of the file is held, is put together elsewhere and
// goes through the buffer: nothing is written before a whole block is held.
TEST(StandardOutput, TakesALongTextOnARegularFileInWholeBlocks)
{
    FileWrite file(1000);
    io::StandardOutput out(file);
    const std::string held(40000, 'h');
    const std::string line(100000, 'l');
    ASSERT_EQ(out.sputn(held.data(), static_cast<std::streamsize>(held.size())),
              static_cast<std::streamsize>(held.size()));
    TextCursor at = out.start(line.size());
    at << std::string_view(line);
    out.finish(at);
    EXPECT_EQ(file.ends(), (std::vector<std::uint64_t>{2 * kBuffer}))
        << "the held text and the line's first part";
    ASSERT_EQ(out.pubsync(), 0);
    EXPECT_EQ(file.written, held + line);
}

// On a regular file, a failed write is reported as on any output, and what
// was not written is dropped.
TEST(StandardOutput, ReportsAFailedWriteOfWholeBlocks)
{
    const std::string large(300000, 'L');
    FileWrite file(0);
    file.then(Transfer::Failed);
    io::StandardOutput out(file);
    EXPECT_LT(out.sputn(large.data(), static_cast<std::streamsize>(large.size())),
              static_cast<std::streamsize>(large.size()));
    FileWrite again(0);
    io::StandardOutput later(again);
    later.sputn("held", 4);
    again.then(Transfer::Failed);
    EXPECT_EQ(later.pubsync(), -1);
    EXPECT_EQ(later.pubsync(), 0) << "nothing is left to write";
    EXPECT_TRUE(again.written.empty());
}

}  // namespace
