#include "reader/block.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "reader/white_space.h"

namespace {

// What the block holds, its line feed left out.
std::string_view bytes(const Block& b)
{
    return {b.position(), static_cast<std::size_t>(b.limit() - b.position())};
}

TEST(Block, IsEmptyUntilRefilledThenEndsInALineFeed)
{
    std::stringbuf in("ab cd");
    Block b(in, 16);
    EXPECT_TRUE(b.atEnd());
    ASSERT_TRUE(b.refill());
    EXPECT_EQ(bytes(b), "ab cd");
    EXPECT_EQ(*b.limit(), '\n');
    b.skipTo(b.limit());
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
        b.skipTo(b.limit());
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
    EXPECT_EQ(b.nextLineFeed(), b.limit());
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

// A scan that looks at 16 bytes at a time finds the block's own line feed
// after a word that fills the block, reading up to kReadPast bytes past it:
// those are the block's (the sanitizers tell a read past them).
TEST(Block, AWordThatFillsTheBlockEndsAtItsLimit)
{
    for (const std::size_t blockSize : {1, 5, 16, 17, 100}) {
        std::stringbuf in(std::string(blockSize, 'a'));
        Block b(in, blockSize);
        ASSERT_TRUE(b.refill());
        ASSERT_EQ(bytes(b).size(), blockSize);
        EXPECT_EQ(findSpace(b.position()), b.limit()) << "block " << blockSize;
    }
}

}  // namespace
