#include "reader/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "line_cases.h"
#include "port/transfer.h"
#include "reader/survey_text.h"
#include "reference_line.h"
#include "reference_utf16.h"
#include "string_source.h"

namespace {

// The survey table through LineReader alone, in blocks so small that every
// word, number and line end of the table meets a block boundary, and in one
// block, through every way of indexing a block that the processor has.
class BlocksTest : public testing::TestWithParam<std::tuple<LinesCase, std::size_t>> {};

TEST_P(BlocksTest, GiveTheSameRecords)
{
    const auto& [c, blockSize] = GetParam();
    for (std::size_t way = 0; indexWays()[way] != nullptr; ++way)
        EXPECT_EQ(
            lineReaderRecords(c.bytes, blockSize, std::numeric_limits<std::size_t>::max(), indexWays()[way]),
            c.weeks)
            << "way " << way;
}

INSTANTIATE_TEST_SUITE_P(Lines, BlocksTest,
                         testing::Combine(testing::ValuesIn(kLines),
                                          testing::Values<std::size_t>(1, 2, 3, 7, std::size_t{1} << 16)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A random survey made of pieces that meet every rule of the format: each
// kind of white space, signs, numbers at and beyond the 32-bit limits,
// digits followed by letters, NUL and bytes above 127, CR before and apart
// from line feeds, empty lines, whole and partial byte order marks.
std::string randomSurvey(std::mt19937& rng)
{
    // clang-format off
    static const char* const kPieces[] = {
        "A", "NG", "ng", "x", "\xC3\xA9", "\xFF", "K", "0", "59", "60", "600", "-5", "+7", "007",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "45x", "-", "+",
        "--1", "1-", "0x10", "1.5", " ", " ", " ", "  ", "\t", "\v", "\f", "\r", "\n", "\n", "\r\n",
        "\r\r\n", "\n\n", "\xEF\xBB\xBF", "\xEF", "\xEF\xBB"
    };
    // clang-format on
    const std::size_t pieceCount = sizeof kPieces / sizeof *kPieces;
    std::string bytes;
    const unsigned length = rng() % 40;
    for (unsigned i = 0; i < length; ++i) {
        if (rng() % 16 == 0) {
            bytes += '\0';
        } else {
            bytes += kPieces[rng() % pieceCount];
        }
    }
    return bytes;
}

// Through every way of indexing a block that the processor has.
TEST(LineReader, EqualsStringStreamExtractionOnRandomSurveys)
{
    std::mt19937 rng(20261222);
    for (int i = 0; i < 20000; ++i) {
        const std::string bytes = randomSurvey(rng);
        const std::vector<Week> expected = referenceRecords(bytes);
        for (std::size_t way = 0; indexWays()[way] != nullptr; ++way) {
            for (const std::size_t blockSize : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 16})
                ASSERT_EQ(lineReaderRecords(bytes, blockSize, std::numeric_limits<std::size_t>::max(),
                                            indexWays()[way]),
                          expected)
                    << "survey " << testing::PrintToString(bytes) << ", block " << blockSize << ", way "
                    << way;
        }
    }
}

// The fields of a line stay valid until the next read, wherever the line's
// words lie: here each line goes on past a block of 16 bytes, with words
// longer than the block.
TEST(LineReader, FieldsOfALineAcrossBlocksStayValid)
{
    const std::string id(40, 'i'), channel(23, 'c');
    std::stringbuf in(id + " d K 100 " + channel + " x5 " + std::string(30, 'y') + "\n" + id + " " +
                      std::string(17, 'd') + "\n");
    LineReader reader(in, 16);
    LineFields line;
    ASSERT_TRUE(reader.read(line));
    EXPECT_EQ(line.identifier, id);
    EXPECT_EQ(line.favourite, channel);
    EXPECT_EQ(line.sum, 100);
    ASSERT_TRUE(reader.read(line));
    EXPECT_EQ(line.identifier, id);
    EXPECT_EQ(line.favourite, "");
    EXPECT_FALSE(reader.read(line));
}

// Where a line lies in the block, its views are the survey's bytes there:
// the rest of the line follows each, as far as its line feed, and
// Block::kReadPast + 1 bytes from the start of each can be read (a read past
// the block's room fails under AddressSanitizer), an empty one's too. A line
// read across refills says that its views do not lie there. In blocks of 16
// bytes the first block ends at the second line's line feed, the third line
// has no favourite, and the fourth goes on past its block.
TEST(LineReader, TellsWhereItsViewsLieInTheBlock)
{
    const std::vector<std::string> lines = {"A d F\n", "B d K 1 M\n", "C\n", "D d K 100 Discovery\n"};
    std::string survey;
    for (const std::string& line : lines) survey += line;
    for (const auto& [blockSize, inBlock] :
         {std::pair{std::size_t{16}, std::vector{true, true, true, false}},
          std::pair{std::size_t{1} << 16, std::vector{true, true, true, true}}}) {
        std::stringbuf in(survey);
        LineReader reader(in, blockSize);
        LineFields line;
        std::vector<bool> said;
        for (std::size_t i = 0; i < lines.size() && reader.read(line); ++i) {
            said.push_back(reader.viewsInBlock());
            if (!reader.viewsInBlock()) continue;
            const std::string_view text = lines[i];
            // Each view, and where its word stands in the line.
            for (const auto& [view, at] : {std::pair{line.identifier, std::size_t{0}},
                                           std::pair{line.favourite, text.rfind(line.favourite)}}) {
                char room[Block::kReadPast + 1];
                std::memcpy(room, view.data(), sizeof room);
                if (view.empty()) continue;
                const std::string_view rest = text.substr(at, sizeof room);
                EXPECT_EQ(std::string_view(room, rest.size()), rest)
                    << "block " << blockSize << ", line " << i;
            }
        }
        EXPECT_EQ(said, inBlock) << "block " << blockSize;
    }
}

// An input that comes in pieces, as from a pipe: a line is read with no
// read of the input past the one that brings its line feed.
TEST(LineReader, WaitsForNoMoreThanTheLineNeeds)
{
    StringSource in(std::vector<std::string>{"A d K 6", "00 NG\n", "B d F\n"});
    LineReader reader(in.source);
    LineFields line;
    ASSERT_TRUE(reader.read(line));
    EXPECT_EQ(line.sum, 600);
    EXPECT_EQ(in.call.asked.size(), 2u);
    ASSERT_TRUE(reader.read(line));
    EXPECT_EQ(line.identifier, "B");
    EXPECT_EQ(in.call.asked.size(), 3u);
}

// Words across blocks whose sum leaves its range at the third add, as a
// line of more than 2^32 of the largest minutes would: the line so read is
// the reading's fault.
class SumLeavingItsRange : public WordsAcrossBlocks {
public:
    using WordsAcrossBlocks::WordsAcrossBlocks;

    bool add(std::int64_t& sum, std::int32_t n)
    {
        if (++_adds == 3) return false;
        return WordsAcrossBlocks::add(sum, n);
    }

private:
    int _adds = 0;
};

TEST(LineReader, MakesASumBeyondItsRangeTheReadingsFault)
{
    std::stringbuf in("A d K 1 L 2 M 3 N 4 F\nB d\n");
    LineReaderOf<SumLeavingItsRange> reader(in, 4);
    LineFields line;
    ASSERT_TRUE(reader.read(line));
    EXPECT_TRUE(line.sumOutOfRange);
    EXPECT_EQ(reader.fault(), LineReaderOf<SumLeavingItsRange>::SumOutOfRange);
    std::stringbuf usual("A d K 1 L 2 M 3 N 4 F\nB d\n");
    LineReader plain(usual, 4);
    ASSERT_TRUE(plain.read(line));
    EXPECT_EQ(line.sum, 10);
    EXPECT_EQ(plain.fault(), LineReader::None);
}

struct FaultCase {
    const char* name;
    std::string bytes;  // the survey's bytes; after them every read fails
    bool fails;         // or the input ends there
    std::vector<std::string> lines;
    LineReader::Fault fault;  // after the reads
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultTest : public testing::TestWithParam<FaultCase> {};

// The reads that give a line, then the one that ends the reading: where the
// text fails, the fault is set after the read that meets the failure,
// whether that read brings a line cut short or none.
TEST_P(FaultTest, SetsTheFaultWhereTheTextEnds)
{
    const FaultCase& c = GetParam();
    for (const std::size_t blockSize : {std::size_t{3}, std::size_t{1} << 16}) {
        StringSource in(c.bytes);
        if (c.fails) in.call.afterTheBytes(port::Transfer::Failed);
        SurveyText text(in);
        LineReader reader(text, blockSize);
        LineFields line;
        std::vector<std::string> lines;
        while (reader.read(line) && reader.fault() == LineReader::None) lines.emplace_back(line.identifier);
        EXPECT_EQ(lines, c.lines) << "block " << blockSize;
        EXPECT_EQ(reader.fault(), c.fault) << "block " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FaultTest,
    testing::Values(FaultCase{"FailsWithinALine", "A d\nB d K 1", true, {"A"}, LineReader::TextFailed},
                    FaultCase{"FailsAfterALineFeed", "A d\nB d\n", true, {"A", "B"}, LineReader::TextFailed},
                    FaultCase{"FailsAfterACarriageReturn", "A d\n\r", true, {"A"}, LineReader::TextFailed},
                    FaultCase{"FailsAtOnce", "", true, {}, LineReader::TextFailed},
                    FaultCase{"InvalidUtf16",
                              *utf16FileOf("A d\nB", true) + std::string("\x00\xDC", 2),
                              false,
                              {"A"},
                              LineReader::TextFailed},
                    FaultCase{"EndsWithinALine", "A d\nB d K 1", false, {"A", "B"}, LineReader::None},
                    FaultCase{
                        "EndsAtAnEmptyLineBeforeTheFailure", "A d\n\nB", true, {"A"}, LineReader::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag of a line is the grammar's alone: on every kind of line, in the
// block and across blocks, 59 minutes clear it and 60 keep it, as the
// survey's format says.
TEST(LineReader, FlagsEveryKindOfLineByTheGrammarsLeast)
{
    const auto four = [](std::int32_t v) {
        std::string digits = std::to_string(v);
        return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
    };
    for (const auto& [v, flagged] : {std::pair{std::int32_t{59}, false}, std::pair{std::int32_t{60}, true}}) {
        const std::string m = std::to_string(v);
        const std::vector<std::pair<const char*, std::string>> lines = {
            {"usual", "A d K 100 L " + m + " F\n"},
            {"tabs", "A\td\tK\t100\tL\t" + m + "\tF\n"},
            {"two blanks", "A  d  K  100  L  " + m + "  F\n"},
            {"CR LF", "A d K 100 L " + m + " F\r\n"},
            {"four digits", "A d K 0100 L " + four(v) + " F\n"},
            {"no favourite", "A d K 100 L " + m + "\n"},
        };
        for (const auto& [kind, line] : lines) {
            for (const std::size_t blockSize : {std::size_t{1} << 16, std::size_t{3}}) {
                const std::vector<Week> records = lineReaderRecords(line, blockSize);
                ASSERT_EQ(records.size(), 1U) << kind;
                EXPECT_EQ(std::get<3>(records[0]), flagged)
                    << kind << " with " << v << ", block " << blockSize;
            }
        }
    }
}

}  // namespace
