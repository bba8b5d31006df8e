#include "nezo_egysor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "reference_line.h"
#include "test_support.h"

namespace {

// id, sumido, kedvenc, mind60
using Week = std::tuple<std::string, std::int64_t, std::string, bool>;

Week weekOf(const nezo& e) { return {e.id, e.sumido, e.kedvenc, e.mind60}; }

std::vector<Week> readWeeks(const std::string& path)
{
    std::vector<Week> weeks;
    nezoEnor t(path);
    for (t.first(); !t.end(); t.next()) weeks.push_back(weekOf(t.current()));
    return weeks;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<Week> weeks;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class LinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LinesTest, GiveTheseRecords)
{
    const SurveyFile file(GetParam().bytes);
    CoutCapture out;
    EXPECT_EQ(readWeeks(file.path()), GetParam().weeks);
}

using namespace std::string_literals;

const LinesCase kLines[] = {
    {"PairsThenFavourite", "A1 d1 RTL 120 M1 45 NG\n", {{"A1", 165, "NG", false}}},
    {"SixtyKeepsFlag", "A d K 60 L 600 F\n", {{"A", 660, "F", true}}},
    {"FiftyNineClearsFlag", "A d K 59 L 100 F\n", {{"A", 159, "F", false}}},
    {"FlagStaysClearedForTheLine", "A d K 10 L 100 M 100 F\n", {{"A", 210, "F", false}}},
    {"NegativeAddsAndClears", "A d K -5 L 100 F\n", {{"A", 95, "F", false}}},
    {"PlusSign", "A d K +70 F\n", {{"A", 70, "F", true}}},
    {"OnlyIdentifier", "A\n", {{"A", 0, "", true}}},
    {"OnlyIdentifierAndDate", "A d\n", {{"A", 0, "", true}}},
    {"NoPairs", "A d F\n", {{"A", 0, "F", true}}},
    {"MissingFavouriteTakesLastChannel", "A d K 100 L 70\n", {{"A", 170, "L", true}}},
    {"DigitsThenLettersSplit", "A d K 70x 80 F\n", {{"A", 150, "F", true}}},
    {"LettersAfterDigitsAreNextChannel", "A d K 45x F\n", {{"A", 45, "x", false}}},
    {"NotANumberStopsPairs", "A d K abc L 100 F\n", {{"A", 0, "K", true}}},
    {"LoneSignIsNotANumber", "A d K - 5 F\n", {{"A", 0, "K", true}}},
    {"AboveInt32IsNotANumber", "A d K 100 L 2147483648 F\n", {{"A", 100, "L", true}}},
    {"BelowInt32IsNotANumber", "A d K -2147483649 F\n", {{"A", 0, "K", true}}},
    {"Int32Extremes", "A d K -2147483648 L 2147483647 F\n", {{"A", -1, "F", false}}},
    {"SumDoesNotWrap", "A d K 2147483647 L 2147483647 M 2147483647 F\n",
     {{"A", 6442450941, "F", true}}},
    {"AllWhiteSpaceSeparates", "\tA\vd\fK\r100 \t F  \n", {{"A", 100, "F", true}}},
    {"BytesAbove127AreWordCharacters", "\xC3\x89va d \xC3\xA9K 100 NG\xFF\n",
     {{"\xC3\x89va", 100, "NG\xFF", true}}},
    {"NulIsAWordCharacter", "A\0B d K 100 F\0\n"s, {{"A\0B"s, 100, "F\0"s, true}}},
    {"LastLineWithoutLineFeed", "A d K 100 F\nB d K 70 NG", {{"A", 100, "F", true}, {"B", 70, "NG", true}}},
    {"WhiteSpaceLineKeepsIdentifier", "X d K 700 NG\n \t \nY d F\n",
     {{"X", 700, "NG", true}, {"X", 0, "", true}, {"Y", 0, "F", true}}},
    {"WhiteSpaceFirstLineHasEmptyIdentifier", "  \nY d F\n", {{"", 0, "", true}, {"Y", 0, "F", true}}},
    {"EmptyFile", "", {}},
    {"EmptyFirstLineEndsData", "\nA d F\n", {}},
    {"EmptyLineEndsData", "A d F\n\nB d F\n", {{"A", 0, "F", true}}},
    {"CrLfIsALineEnd", "A d K 100 F\r\nB d K 70 NG\r\n", {{"A", 100, "F", true}, {"B", 70, "NG", true}}},
    {"CrLfAloneIsAnEmptyLine", "A d F\r\n\r\nB d F\r\n", {{"A", 0, "F", true}}},
    {"CrCrLfIsWhiteSpace", "A d F\r\n\r\r\nB d F\n",
     {{"A", 0, "F", true}, {"A", 0, "", true}, {"B", 0, "F", true}}},
    {"CrAtEndOfFileStays", "A d F\n\r", {{"A", 0, "F", true}, {"A", 0, "", true}}},
    {"ByteOrderMarkIsSkipped", "\xEF\xBB\xBFV1 d NG 700 NG\nV1 d K 10 K\n",
     {{"V1", 700, "NG", true}, {"V1", 10, "K", false}}},
    {"ByteOrderMarkThenWhiteSpace", "\xEF\xBB\xBF A d F\n", {{"A", 0, "F", true}}},
    {"ByteOrderMarkThenLineFeedIsAnEmptyLine", "\xEF\xBB\xBF\nA d F\n", {}},
    {"ByteOrderMarkThenCrLfIsAnEmptyLine", "\xEF\xBB\xBF\r\nA d F\n", {}},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", {}},
    {"ByteOrderMarkLaterIsWordBytes", "A d F\n\xEF\xBB\xBF" "B d F\n",
     {{"A", 0, "F", true}, {"\xEF\xBB\xBF" "B", 0, "F", true}}},
    {"SecondByteOrderMarkIsWordBytes", "\xEF\xBB\xBF\xEF\xBB\xBF" "A d F\n",
     {{"\xEF\xBB\xBF" "A", 0, "F", true}}},
    {"IncompleteByteOrderMarkIsWordBytes", "\xEF\xBBX d F\n", {{"\xEF\xBBX", 0, "F", true}}},
    {"IncompleteByteOrderMarkAlone", "\xEF\xBB", {{"\xEF\xBB", 0, "", true}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, LinesTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The same bytes through LineReader alone, in blocks so small that every
// word, number and line end of the table meets a block boundary.
class BlocksTest : public testing::TestWithParam<std::tuple<LinesCase, std::size_t>> {};

TEST_P(BlocksTest, GiveTheSameRecords)
{
    const auto& [c, blockSize] = GetParam();
#ifdef _WIN32
    if (c.bytes.find("\r\n") != std::string::npos)
        GTEST_SKIP() << "on Windows CR LF is left to text mode, which a string buffer lacks";
#endif
    std::vector<Week> weeks;
    for (const nezo& e : lineReaderRecords(c.bytes, blockSize)) weeks.push_back(weekOf(e));
    EXPECT_EQ(weeks, c.weeks);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BlocksTest,
    testing::Combine(testing::ValuesIn(kLines), testing::Values<std::size_t>(1, 2, 3, 7)),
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
    static const char* const kPieces[] = {
        "A", "NG", "ng", "x", "\xC3\xA9", "\xFF", "K", "0", "59", "60", "600", "-5", "+7", "007",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
        "45x", "-", "+", "--1", "1-", "0x10", "1.5", " ", " ", " ", "  ", "\t", "\v", "\f", "\r",
        "\n", "\n", "\r\n", "\r\r\n", "\n\n", "\xEF\xBB\xBF", "\xEF", "\xEF\xBB",
    };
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

// Every byte value, at every place within and across the 16 bytes that
// findSpace looks at together, from starts at every alignment.
TEST(FindSpace, EqualsTheByteAtATimeLoop)
{
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < 40; ++at) {
            for (std::size_t start = 0; start < 16; ++start) {
                char bytes[96];
                std::fill(bytes, bytes + sizeof bytes, 'x');
                bytes[start + 40] = ' ';
                bytes[start + at] = static_cast<char>(value);
                ASSERT_EQ(findSpace(bytes + start) - bytes, findSpacePlain(bytes + start) - bytes)
                    << "byte " << value << " at " << at << ", start " << start;
            }
        }
    }
}

TEST(LineReader, EqualsStringStreamExtractionOnRandomSurveys)
{
    std::mt19937 rng(20261222);
    for (int i = 0; i < 20000; ++i) {
        const std::string bytes = randomSurvey(rng);
        const std::vector<nezo> expected = referenceRecords(bytes);
        for (const std::size_t blockSize : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 16})
            ASSERT_EQ(lineReaderRecords(bytes, blockSize), expected)
                << "survey " << testing::PrintToString(bytes) << ", block " << blockSize;
    }
}

TEST(NezoEnor, EchoesEachRecordThenAnEmptyLine)
{
    const SurveyFile file("A1 d1 RTL 120 M1 45 NG\nB2 d2\n");
    CoutCapture out;
    nezoEnor t(file.path());
    t.first();
    EXPECT_EQ(out.str(), "*Teszt nezo= A1 165 NG 0\n\n");
    t.next();
    EXPECT_EQ(out.str(), "*Teszt nezo= A1 165 NG 0\n\n*Teszt nezo= B2 0  1\n\n");
    t.next();
    EXPECT_TRUE(t.end());
    EXPECT_EQ(out.str(), "*Teszt nezo= A1 165 NG 0\n\n*Teszt nezo= B2 0  1\n\n");
}

// A test line that cannot be written ends the walk there; what was written
// before it stays.
TEST(NezoEnor, OutputThatFillsUpThrowsAtTheLineItCannotTake)
{
    const SurveyFile file("A1 d1 RTL 120 M1 45 NG\nB2 d2\n");
    const std::string firstEcho = "*Teszt nezo= A1 165 NG 0\n\n";
    RefusingCout out(firstEcho.size() + 3);
    nezoEnor t(file.path());
    t.first();
    EXPECT_THROW(t.next(), std::ios_base::failure);
    EXPECT_TRUE(std::cout.bad());
    EXPECT_EQ(out.str(), firstEcho + "*Te");
}

TEST(NezoEnor, EndsBeforeFirstAndReadsNothingWhenConstructed)
{
    const SurveyFile file("A d F\n");
    CoutCapture out;
    nezoEnor t(file.path());
    EXPECT_TRUE(t.end());
    EXPECT_EQ(out.str(), "");
}

TEST(NezoEnor, MissingFileThrowsMissingInputFile)
{
    const std::string path = testing::TempDir() + "nezok_no_such_file.txt";
    EXPECT_EQ(fileErrorOf([&] { nezoEnor t(path); }), nezoEnor::MissingInputFile);
}

// A directory opens on Linux and fails at its first read; on Windows it does
// not open. /proc/self/mem opens and fails at its first read, on Linux and
// under Wine, which maps / to the Linux root. Either way: a file problem,
// never an empty survey.
struct UnreadableCase {
    const char* path;
    nezoEnor::FileError error;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.path; }

class UnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTest, IsAFileError)
{
    CoutCapture out;
    const auto error = fileErrorOf([] {
        nezoEnor t(GetParam().path);
        t.first();
    });
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(out.str(), "");
}

#ifdef _WIN32
const nezoEnor::FileError kDirectoryError = nezoEnor::MissingInputFile;
#else
const nezoEnor::FileError kDirectoryError = nezoEnor::InputReadError;
#endif

INSTANTIATE_TEST_SUITE_P(Files, UnreadableTest,
                         testing::Values(UnreadableCase{".", kDirectoryError},
                                         UnreadableCase{"/proc/self/mem", nezoEnor::InputReadError}),
                         [](const auto& info) { return info.index == 0 ? "Directory" : "ProcSelfMem"; });

}  // namespace
