#include "reader/words.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a reader gives for one fixed order of reads: an identifier, a word,
// then channel and number as long as both succeed, then a channel that
// fails; each result in a line.
template <class Words>
std::vector<std::string> readsOf(Words& is)
{
    std::vector<std::string> seen;
    std::string_view w;
    seen.push_back(is.identifier() ? std::string(is.identifierRead()) : "no identifier");
    seen.push_back(is.word(w) ? std::string(w) : "no word");
    std::int32_t n = 0;
    while (is.channel()) {
        seen.push_back("channel " + std::string(is.lastChannel()));
        if (!is.number(n)) break;
        seen.push_back(std::to_string(n));
    }
    is.skipRest();
    seen.push_back("identifier " + std::string(is.identifierRead()));
    seen.push_back("last channel " + std::string(is.lastChannel()));
    return seen;
}

// The line in a block of its exact size, its line feed the block's last
// byte: the scans past it stay within what the block allows (the sanitizers
// tell a read past it).
std::vector<std::string> inBlock(const std::string& line)
{
    std::stringbuf in(line + '\n');
    Block block(in, line.size() + 1);
    block.refill();
    WordsInBlock is(block);
    std::vector<std::string> seen = readsOf(is);
    EXPECT_EQ(*is.position(), '\n') << "the line feed stays unread";
    EXPECT_NE(is.position(), block.limit());
    return seen;
}

std::vector<std::string> acrossBlocks(const std::string& line, std::size_t blockSize)
{
    std::stringbuf in(line + '\n');
    Block block(in, blockSize);
    block.refill();
    WordBuffers buffers;
    WordsAcrossBlocks is(block, buffers);
    std::vector<std::string> seen = readsOf(is);
    EXPECT_EQ(block.peek(), '\n') << "the line feed stays unread";
    EXPECT_FALSE(block.atEnd());
    return seen;
}

struct WordsCase {
    const char* name;
    std::string line;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class WordsTest : public testing::TestWithParam<WordsCase> {};

// Both readers read the same, and the identifier and the last channel stay
// valid to the end of the line however often the block is refilled.
TEST_P(WordsTest, AcrossBlocksReadAsInOne)
{
    const std::vector<std::string> expected = inBlock(GetParam().line);
    for (const std::size_t blockSize : {1, 2, 3, 5, 16})
        EXPECT_EQ(acrossBlocks(GetParam().line, blockSize), expected) << "block " << blockSize;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WordsTest,
    testing::Values(
        WordsCase{"PairsAndFavourite", "A1 d K 120 NG"},
        WordsCase{"EveryWhiteSpaceAndSigns", "  \tA1\v\fd\rK -7 L +8 F "},
        WordsCase{"LongIdentifier", "identifier-longer-than-a-block d K 1 L"},
        WordsCase{"LongChannelsAndTheRestLeft",
                  "id date channel-longer-than-a-block 100 last-channel-longer-than-a-block x1 rest of line"},
        WordsCase{"NumberOutOfRange", "id d K 2147483648 F"}, WordsCase{"LoneSign", "id d K - 5"},
        WordsCase{"LongRunOfZeros", "id d K 00000000000000000000000000000000000000012 F"},
        // 2^64 + 1 would wrap to 1 if the magnitude grew on past the limit.
        WordsCase{"NumberFarOutOfRange", "id d K 18446744073709551617 F"}, WordsCase{"IdentifierOnly", "id"},
        WordsCase{"IdentifierAndDate", "id d"}, WordsCase{"WhiteSpaceOnly", " "}),
    [](const auto& info) { return std::string(info.param.name); });

// A line that goes on past the block sums its minutes with the range
// checked; one that the block holds whole cannot reach the edge.
TEST(WordsAcrossBlocks, AddsWithTheSumsRangeChecked)
{
    std::int64_t sum = INT64_MAX - 1;
    EXPECT_TRUE(WordsAcrossBlocks::add(sum, 1));
    EXPECT_EQ(sum, INT64_MAX);
    EXPECT_FALSE(WordsAcrossBlocks::add(sum, 1));
    EXPECT_EQ(sum, INT64_MAX);
    sum = INT64_MIN;
    EXPECT_FALSE(WordsAcrossBlocks::add(sum, -1));
    EXPECT_EQ(sum, INT64_MIN);
}

TEST(WordsInBlock, ReadsTheWordsAndNumbersOfALine)
{
    EXPECT_EQ(inBlock("A1\td\vK\f120\rNG  "),
              (std::vector<std::string>{"A1", "d", "channel K", "120", "channel NG", "identifier A1",
                                        "last channel NG"}));
    EXPECT_EQ(inBlock("A1 d K 45x"), (std::vector<std::string>{"A1", "d", "channel K", "45", "channel x",
                                                               "identifier A1", "last channel x"}));
}

}  // namespace
