#include "io/text_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <limits>
#include <sstream>
#include <string>

#include "refusing_buffer.h"

namespace {

TEST(TextBuffer, PutsTogetherTextAndNumbersInTheRoomMadeAtTheStart)
{
    io::TextBuffer e;
    const std::string text = "sum -10737418240 -9223372036854775808 0 9223372036854775807\n";
    // The room is the exact length of the expected line, with no slack even for the 20 characters
    // of the smallest number.
    TextCursor at = e.start(text.size());
    at << "sum " << std::int64_t{-10737418240} << ' ' << std::numeric_limits<std::int64_t>::min() << ' '
       << std::int64_t{0} << ' ' << std::numeric_limits<std::int64_t>::max() << '\n';
    e.finish(at);
    EXPECT_EQ(e.text(), text);
}

// A text put after a longer one is all the text; room made for a longer
// text keeps none of the one before.
TEST(TextBuffer, StartBeginsTheTextAnew)
{
    io::TextBuffer e;
    TextCursor at = e.start(10);
    EXPECT_EQ(at.roomLeft(), 10U);
    at << "long text";
    EXPECT_EQ(at.roomLeft(), 1U);
    e.finish(at);
    at = e.start(3);
    EXPECT_EQ(e.text(), "") << "between start and finish";
    e.finish(at << "ab");
    EXPECT_EQ(e.text(), "ab");
    at = e.start(1000);
    e.finish(at << "c");
    EXPECT_EQ(e.text(), "c");
    e.finish(e.start(5));
    EXPECT_EQ(e.text(), "");
}

TEST(TextBuffer, SendWritesTheTextWhichStays)
{
    io::TextBuffer e;
    std::stringbuf out;
    TextCursor at = e.start(5);
    e.finish(at << "line\n");
    e.send(out);
    e.send(out);
    EXPECT_EQ(out.str(), "line\nline\n");
    EXPECT_EQ(e.text(), "line\n");
}

TEST(TextBuffer, ALongTextIsEmptyAfterItIsSent)
{
    io::TextBuffer e;
    std::stringbuf out;
    const std::string key(100000, 'k');
    TextCursor at = e.start(key.size() + 1);
    e.finish(at << key << '\n');
    e.send(out);
    EXPECT_EQ(out.str(), key + "\n");
    EXPECT_EQ(e.text(), "");
    at = e.start(2);
    e.finish(at << "ab");
    EXPECT_EQ(e.text(), "ab");
    // What is given back is the capacity past io::kKeptCapacity, whatever
    // the text's own length: here room made for a long text that was not put.
    e.start(key.size());
    at = e.start(2);
    e.finish(at << "cd");
    e.send(out);
    EXPECT_EQ(out.str(), key + "\ncd");
    EXPECT_EQ(e.text(), "");
}

TEST(TextBuffer, ShortWriteThrows)
{
    io::TextBuffer e;
    RefusingBuffer out(3);
    TextCursor at = e.start(5);
    e.finish(at << "line\n");
    // Three of the five bytes are already out when the exception comes, and they stay written.
    EXPECT_THROW(e.send(out), std::ios_base::failure);
    EXPECT_EQ(out.str(), "lin");
}

}  // namespace
