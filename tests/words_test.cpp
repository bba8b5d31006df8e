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

// What a reader gives for one fixed order of reads, the grammar's: an
// identifier, a word, then channel and number as long as both succeed,
// then a channel that fails; each result in a line.
template <class Words>
std::vector<std::string> readsOf(Words& is)
{
    std::vector<std::string> seen;
    seen.push_back(is.identifier() ? std::string(is.identifierRead()) : "no identifier");
    seen.push_back(is.skipWord() ? "word" : "no word");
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
// tell a read past it). After the line's reads, the next word is past its
// line feed, where the index ends.
std::vector<std::string> inBlock(const std::string& line)
{
    std::stringbuf in(line + '\n');
    Block block(in, line.size() + 1);
    block.refill();
    WordsInBlock is(block);
    std::vector<std::string> seen = readsOf(is);
    EXPECT_EQ(is.nextWord(), block.index().wordCount());
    return seen;
}

// The same reads from a string stream over the line, by formatted
// extraction: what both readers must give.
class StreamWords {
public:
    explicit StreamWords(const std::string& line) : _is(line) {}

    bool skipWord() { return static_cast<bool>(_is >> _other); }
    bool identifier() { return keep(_identifier); }
    std::string_view identifierRead() const { return _identifier; }
    bool channel() { return keep(_channel); }
    std::string_view lastChannel() const { return _channel; }
    bool number(std::int32_t& n) { return static_cast<bool>(_is >> n); }
    void skipRest() {}

private:
    bool keep(std::string& kept)
    {
        std::string w;
        if (!(_is >> w)) return false;
        kept = w;
        return true;
    }

    std::istringstream _is;
    std::string _identifier;
    std::string _channel;
    std::string _other;
};

std::vector<std::string> fromStream(const std::string& line)
{
    StreamWords is(line);
    return readsOf(is);
}

// The line and the line after it, if any, in a block of their exact size,
// the last line feed the block's last byte. The line after it is read from
// where the line's reads left the index: it reads as it would alone.
std::vector<std::string> inBlockBefore(const std::string& line, const std::string& after)
{
    std::stringbuf in(line + '\n' + after);
    Block block(in, line.size() + 1 + after.size());
    block.refill();
    WordsInBlock is(block);
    std::vector<std::string> seen = readsOf(is);
    block.passLine(is.nextWord());
    if (block.holdsLineEnd()) {
        WordsInBlock next(block);
        EXPECT_EQ(readsOf(next), fromStream(after.substr(0, after.find('\n'))))
            << "after " << testing::PrintToString(line);
    }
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

using EdgeCase = WordsCase;

class EdgeTest : public testing::TestWithParam<EdgeCase> {};

// Lines at the edges of the fast paths (a number of one to three digits
// read from one load of four bytes, a kept word's end found back from the
// next word) and of the index's steps of 16, 32 and 64 bytes: read in a
// block alone, and before another line, they give what the string stream
// gives.
TEST_P(EdgeTest, ReadsAsTheStringStream)
{
    const std::string& line = GetParam().line;
    const std::vector<std::string> expected = fromStream(line);
    EXPECT_EQ(inBlock(line), expected);
    EXPECT_EQ(inBlockBefore(line, "B d K 7 F\n"), expected);
    EXPECT_EQ(inBlockBefore(line + '\r', ""), fromStream(line + '\r'));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EdgeTest,
    testing::Values(
        EdgeCase{"PairsThenFavourite", "A1 d1 RTL 120 M1 45 NG"}, EdgeCase{"NoPairs", "A d F"},
        EdgeCase{"NoFavourite", "A d K 100 L 70"}, EdgeCase{"OneTwoAndThreeDigits", "A d K 1 L 22 M 333 F"},
        EdgeCase{"LeadingZeros", "A d K 007 L 0 F"}, EdgeCase{"ANumberAsChannel", "A d 100 200 F"},
        EdgeCase{"EightBitBytes", "\xC3\x81 d \xC3\x93 100 \xC3\x89"},
        EdgeCase{"PairOfFifteenBytes", "A d Discovery12 999 F"},
        EdgeCase{"PairOfSixteenBytes", "A d Discovery123 999 F"},
        EdgeCase{"FiveDigitsAfterALongChannel", "A d Discovery1234 12345 F"},
        EdgeCase{"FiveDigitsAfterAChannelOfFifteenBytes", "A d Discovery12 12345 F"},
        EdgeCase{"SixtyAndFiftyNine", "A d K 60 L 59 F"},
        EdgeCase{"DateOfSixteenBytes", "A 2026-10-10-10-10 F"},
        EdgeCase{"DateEndingAtByte31", "ABCDEFGHIJKLMNO 2026-10-10-10-1 F"},
        EdgeCase{"DateEndingAtByte32", "ABCDEFGHIJKLMNO 2026-10-10-10-10 F"},
        EdgeCase{"NoDateAfterABlankAtByte15", "ABCDEFGHIJKLMNO  d F"},
        EdgeCase{"FavouriteOfSixteenBytes", "A d Discovery1234567"}, EdgeCase{"EmptyLine", ""},
        EdgeCase{"OnlyIdentifier", "A"}, EdgeCase{"OnlyIdentifierAndDate", "A d"},
        EdgeCase{"LeadingBlank", " A d F"}, EdgeCase{"TwoCarriageReturns", "A d K 100 F\r\r"},
        EdgeCase{"WordOfFifteenBytes", "ABCDEFGHIJKLMNO d F"},
        EdgeCase{"WordOfSixteenBytes", "ABCDEFGHIJKLMNOP d F"},
        EdgeCase{"WordOfSeventeenBytes", "ABCDEFGHIJKLMNOPQ d K 5 F"},
        EdgeCase{"LongWords", "identifier-of-many-bytes date-of-many-bytes channel-of-many-bytes 45 F"},
        EdgeCase{"TwoBlanks", "A  d F"}, EdgeCase{"TwoBlanksBeforeMinutes", "A d K  100 F"},
        EdgeCase{"TwoBlanksAfterMinutes", "A d K 100  F"}, EdgeCase{"TrailingBlank", "A d F "},
        EdgeCase{"TrailingBlankAfterMinutes", "A d K 100 "}, EdgeCase{"Tabs", "A\td\tK\t100\tF"},
        EdgeCase{"EveryBlank", "A\vd\fK\r100\tF"}, EdgeCase{"CarriageReturnWithin", "A d K\r100 F"},
        EdgeCase{"FourDigits", "A d K 1000 F"}, EdgeCase{"Plus", "A d K +5 F"},
        EdgeCase{"Minus", "A d K -5 F"}, EdgeCase{"DigitsThenLetters", "A d K 45x F"},
        EdgeCase{"NotANumber", "A d K abc L 100 F"}, EdgeCase{"ControlInChannel", "A d K\x01L 100 F"},
        EdgeCase{"ControlEndingAWord", "A d K\x01 100 F"}, EdgeCase{"ControlAfterMinutes", "A d K 12\x01 F"},
        EdgeCase{"NulInMinutes", std::string("A d K 1\0"
                                             "2 F",
                                             11)},
        EdgeCase{"NulAfterMinutes", std::string("A d K 12\0 F", 11)}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines put together from words and separators, usual or not, alone or
// before another line: the words in the block give what the string stream
// gives.
TEST(WordsInBlock, ReadsAsTheStringStreamOnLinesOfEveryShape)
{
    const std::vector<std::string> words = {
        "A",    "NG", "Discovery12", "Discovery1234", "0",     "7",        "42", "999", "007",
        "1000", "+5", "-5",          "45x",           "12345", "\xC3\x81", "60"};
    const std::vector<std::string> separators = {" ",   " ", " ", " ", "  ", "\t", "\r", std::string(1, '\0'),
                                                 "\x01"};
    std::uint64_t state = 20261226;
    const auto next = [&](std::size_t n) {
        state = state * 6364136223846793005U + 1442695040888963407U;
        return static_cast<std::size_t>(state >> 33) % n;
    };
    for (int i = 0; i < 100000; ++i) {
        std::string line;
        for (std::size_t w = next(12); w > 0; --w)
            line += words[next(words.size())] + separators[next(separators.size())];
        line += words[next(words.size())];
        if (next(4) == 0) line += '\r';
        EXPECT_EQ(inBlockBefore(line, next(2) == 0 ? "" : "B d K 7 F\n"), fromStream(line))
            << testing::PrintToString(line);
        if (HasFailure()) return;
    }
}

// Reads in any order, not only the grammar's: each of a word, the
// identifier, a channel and a number after any other give what the string
// stream gives.
TEST(WordsInBlock, ReadsInAnyOrderAsTheStringStream)
{
    const auto reads = [](auto& is, const std::string& order) {
        std::vector<std::string> seen;
        std::int32_t n = 0;
        for (const char read : order) {
            bool ok = false;
            if (read == 'w') {
                ok = is.skipWord();
                if (ok) seen.push_back("word");
            } else if (read == 'i') {
                ok = is.identifier();
                seen.push_back("identifier " + std::string(is.identifierRead()));
            } else if (read == 'c') {
                ok = is.channel();
                seen.push_back("channel " + std::string(is.lastChannel()));
            } else {
                ok = is.number(n);
                if (ok) seen.push_back(std::to_string(n));
            }
            if (!ok) {
                seen.push_back("failed");
                break;
            }
        }
        return seen;
    };
    for (const std::string line : {"A 12 B 7 C", "A d K 12 L 345 M", "12 34 56 78 9", "AB CD 1 EF 22 GH",
                                   "A1234567890123 4 B 56 C", "A d\tK 12\tL", "A 5-3 45x 7+8 -x"}) {
        for (const std::string order : {"iwcnw", "inwnw", "iwwnn", "icncw", "wnwnw", "innnn", "iwcnncw",
                                        "ncnwi", "iwcncncn", "iccncn"}) {
            std::stringbuf in(line + '\n');
            Block block(in, line.size() + 1);
            block.refill();
            WordsInBlock inBlock(block);
            StreamWords stream(line);
            EXPECT_EQ(reads(inBlock, order), reads(stream, order))
                << testing::PrintToString(line) << ", " << order;
        }
    }
}

TEST(WordsInBlock, ReadsTheWordsAndNumbersOfALine)
{
    EXPECT_EQ(inBlock("A1\td\vK\f120\rNG  "),
              (std::vector<std::string>{"A1", "word", "channel K", "120", "channel NG", "identifier A1",
                                        "last channel NG"}));
    EXPECT_EQ(inBlock("A1 d K 45x"), (std::vector<std::string>{"A1", "word", "channel K", "45", "channel x",
                                                               "identifier A1", "last channel x"}));
    EXPECT_EQ(inBlock("A1 d K 45x 7 L 8"),
              (std::vector<std::string>{"A1", "word", "channel K", "45", "channel x", "7", "channel L", "8",
                                        "identifier A1", "last channel L"}));
}

}  // namespace
