/*
 * Builds texts in an Echo and compares what it holds, or sends to a stream buffer, with the exact
 * bytes expected. A short text is still held after send() and a 100,000-byte one is not, so the
 * next startWithHead() has to give the right head from either state.
 */
#include "echo/echo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <limits>
#include <sstream>
#include <string>

#include "refusing_buffer.h"

namespace {

TEST(Echo, PutsTogetherTextAndNumbers)
{
    Echo e;
    // The minimum has no positive counterpart in 64 bits, so negating it to get its digits would
    // overflow.
    e << "sum " << std::int64_t{-10737418240} << ' ' << std::numeric_limits<std::int64_t>::min() << '\n';
    EXPECT_EQ(e.text(), "sum -10737418240 -9223372036854775808\n");
}

TEST(Echo, KeepsTheHeadOnlyWhileItIsTheSame)
{
    Echo e;
    std::stringbuf out;
    // A and ABC each share a prefix with the AB before them, so comparing only the shorter length
    // would keep a wrong head.
    for (const char* key : {"AB", "AB", "A", "AB", "ABC", "", ""}) {
        e.startWithHead("head ", key, ' ');
        e << "tail\n";
        e.send(out);
    }
    EXPECT_EQ(
        out.str(),
        "head AB tail\nhead AB tail\nhead A tail\nhead AB tail\nhead ABC tail\nhead  tail\nhead  tail\n");
}

// A text that only looks like a head, put after start(), is no head to
// keep.
TEST(Echo, StartEmptiesTheTextAndItsHead)
{
    Echo e;
    e.startWithHead("head ", "A", ' ');
    e.start();
    e << "head A tail";
    e.startWithHead("head ", "A", ' ');
    EXPECT_EQ(e.text(), "head A ");
    e.start();
    e << "x";
    e.startWithHead("head ", "A", ' ');
    EXPECT_EQ(e.text(), "head A ");
}

TEST(Echo, SendWritesTheTextWhichStays)
{
    Echo e;
    std::stringbuf out;
    e << "line\n";
    e.send(out);
    EXPECT_EQ(out.str(), "line\n");
    EXPECT_EQ(e.text(), "line\n");
}

TEST(Echo, ALongTextIsEmptyAfterItIsSent)
{
    Echo e;
    std::stringbuf out;
    const std::string key(100000, 'k');
    e.startWithHead("head ", key, ' ');
    e << "tail\n";
    e.send(out);
    EXPECT_EQ(out.str(), "head " + key + " tail\n");
    EXPECT_EQ(e.text(), "");
    e.startWithHead("head ", key, ' ');
    EXPECT_EQ(e.text(), "head " + key + " ");
}

TEST(Echo, ShortWriteThrows)
{
    Echo e;
    // Three of the five bytes are taken before the throw.
    RefusingBuffer out(3);
    e << "line\n";
    EXPECT_THROW(e.send(out), std::ios_base::failure);
    EXPECT_EQ(out.str(), "lin");
}

}  // namespace
