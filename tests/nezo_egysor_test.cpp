#include "nezo_egysor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace {

// id, sumido, kedvenc, mind60
using Week = std::tuple<std::string, std::int64_t, std::string, bool>;

std::vector<Week> readWeeks(const std::string& path)
{
    std::vector<Week> weeks;
    nezoEnor t(path);
    for (t.first(); !t.end(); t.next()) {
        const nezo e = t.current();
        weeks.emplace_back(e.id, e.sumido, e.kedvenc, e.mind60);
    }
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
};

INSTANTIATE_TEST_SUITE_P(Lines, LinesTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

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

// On Linux a directory and /proc/self/mem both open, and their first read
// fails: that is a read error, not an empty survey.
class UnreadableTest : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableTest, FirstThrowsInputReadError)
{
    CoutCapture out;
    nezoEnor t(GetParam());
    EXPECT_EQ(fileErrorOf([&] { t.first(); }), nezoEnor::InputReadError);
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Linux, UnreadableTest, testing::Values(".", "/proc/self/mem"));

}  // namespace
