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
    b.skipTo(b.nextLineFeed());
    b.passLineFeed();
    EXPECT_EQ(b.nextLineFeed(), b.limit());
}

TEST(Block, HoldsALineEndWhileALineFeedOfTheInputFollows)
{
    std::stringbuf in("ab\ncd\nef");
    Block b(in, 16);
    EXPECT_FALSE(b.holdsLineEnd()) << "an empty block";
    ASSERT_TRUE(b.refill());
    EXPECT_TRUE(b.holdsLineEnd());
    b.skipTo(b.position() + 2);
    b.passLineFeed();
    EXPECT_TRUE(b.holdsLineEnd());
    b.skipTo(b.position() + 2);
    EXPECT_TRUE(b.holdsLineEnd()) << "at the last line feed";
    b.passLineFeed();
    EXPECT_FALSE(b.holdsLineEnd()) << "only its own line feed follows";
}

// The block keeps its place in the index of the lines it holds whole: the
// line at the position, its first word not yet passed, and its line feed,
// however the line feeds before it were passed; a refill starts the index
// anew.
TEST(Block, KeepsItsPlaceInTheIndexOfItsLines)
{
    std::stringbuf in("A d\n  B\tx\n\nC d\nE");
    Block b(in, 16);
    ASSERT_TRUE(b.refill());
    const char* const begin = b.begin();
    EXPECT_EQ(b.index().wordCount(), 6U) << "the words before the last line feed";
    EXPECT_EQ(b.wordHere(), 0U);
    EXPECT_EQ(b.lineEndHere(), 3U);
    b.skipTo(begin + 3);
    b.passLineFeed();
    EXPECT_EQ(b.position(), begin + 4);
    EXPECT_EQ(b.wordHere(), 2U) << "the first word past the line feed";
    EXPECT_EQ(b.lineEndHere(), 9U);
    b.passLine(4);
    EXPECT_EQ(b.position(), begin + 10);
    EXPECT_EQ(b.lineEndHere(), 10U) << "the exactly empty line";
    b.passLineFeed();
    EXPECT_EQ(b.wordHere(), 4U);
    EXPECT_EQ(b.lineEndHere(), 14U);
    EXPECT_EQ(b.index().wordStart(b.wordHere()), 11U);
    b.passLine(6);
    EXPECT_FALSE(b.holdsLineEnd()) << "E has no line feed";
    b.skipTo(b.limit());
    ASSERT_FALSE(b.refill());
    EXPECT_EQ(b.index().wordCount(), 0U);
    EXPECT_EQ(b.index().lineCount(), 0U);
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
