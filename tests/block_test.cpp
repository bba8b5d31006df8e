#include "reader/block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "reader/minutes.h"

namespace {

// What the block holds, its line feed left out.
std::string_view bytes(const Block& b)
{
    return {b.position(), static_cast<std::size_t>(b.end() - b.position())};
}

TEST(Block, IsEmptyUntilRefilledThenEndsInALineFeed)
{
    std::stringbuf in("ab cd");
    Block b(in, 16);
    EXPECT_TRUE(b.atEnd());
    ASSERT_TRUE(b.refill());
    EXPECT_EQ(bytes(b), "ab cd");
    EXPECT_EQ(*b.end(), '\n');
    EXPECT_EQ(b.word(), "ab");
    b.skipBlanks();
    EXPECT_EQ(b.word(), "cd");
    EXPECT_TRUE(b.atEnd());
    EXPECT_EQ(b.peek(), '\n');
    EXPECT_FALSE(b.refill());
    EXPECT_TRUE(b.atEnd());
}

TEST(Block, RefillTakesAtMostTheBlockSize)
{
    std::stringbuf in("abcdefgh");
    Block b(in, 3);
    std::string seen;
    while (b.refill()) {
        EXPECT_LE(bytes(b).size(), 3u);
        seen += bytes(b);
    }
    EXPECT_EQ(seen, "abcdefgh");
}

TEST(Block, NextLineFeedIsTheInputsOrTheBlocksOwn)
{
    std::stringbuf in("ab\ncd");
    Block b(in, 16);
    ASSERT_TRUE(b.refill());
    EXPECT_EQ(b.nextLineFeed(), b.position() + 2);
    b.skipTo(b.nextLineFeed() + 1);
    EXPECT_EQ(b.nextLineFeed(), b.end());
}

TEST(Block, HoldsALineEndWhileALineFeedOfTheInputFollows)
{
    std::stringbuf in("ab\ncd\nef");
    Block b(in, 16);
    EXPECT_FALSE(b.holdsLineEnd()) << "an empty block";
    ASSERT_TRUE(b.refill());
    EXPECT_TRUE(b.holdsLineEnd());
    b.skipTo(b.position() + 3);
    EXPECT_TRUE(b.holdsLineEnd());
    b.skipTo(b.position() + 2);
    EXPECT_TRUE(b.holdsLineEnd()) << "at the last line feed";
    b.advance();
    EXPECT_FALSE(b.holdsLineEnd()) << "only its own line feed follows";
}

// However many digits follow, the magnitude stays out of the minutes'
// range once it has left it: it never wraps back into it.
TEST(Block, DigitsPassedKeepAValueOutOfRangeOutOfRange)
{
    std::stringbuf in("0042x99999999999999999999 18446744073709551617 ");
    Block b(in, 64);
    ASSERT_TRUE(b.refill());
    std::uint64_t m = 0;
    EXPECT_EQ(b.digits(m), 4u);
    EXPECT_EQ(m, 42u);
    b.advance();
    for (const std::size_t digits : {20u, 20u}) {
        m = 0;
        EXPECT_EQ(b.digits(m), digits);
        EXPECT_GT(m, kMagnitudeLimit);
        b.advance();
    }
}

struct MarkCase {
    const char* name;
    std::string input;
    std::string after;  // the bytes that the block and refills give after skipByteOrderMark
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class ByteOrderMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarkTest, LeavesTheseBytes)
{
    std::stringbuf in(GetParam().input);
    Block b(in, 4);
    b.skipByteOrderMark();
    std::string seen(bytes(b));
    while (b.refill()) seen += bytes(b);
    EXPECT_EQ(seen, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Starts, ByteOrderMarkTest,
                         testing::Values(MarkCase{"Whole", "\xEF\xBB\xBFV1 d", "V1 d"},
                                         MarkCase{"Alone", "\xEF\xBB\xBF", ""},
                                         MarkCase{"Twice", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
                                         MarkCase{"FirstByteOnly", "\xEFX", "\xEFX"},
                                         MarkCase{"TwoBytesOnly", "\xEF\xBB", "\xEF\xBB"},
                                         MarkCase{"None", "V1 d", "V1 d"}, MarkCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
