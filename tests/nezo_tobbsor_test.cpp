#include "nezo_tobbsor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

#include "echoes.h"
#include "io/standard_output.h"
#include "port/line_end.h"
#include "string_source.h"
#include "test_support.h"

namespace {

// id, mind600, voltNG
using Respondent = std::tuple<std::string, bool, bool>;

// Walks the whole survey and keeps what each record holds. The echoes go to a local output that is
// not looked at, so the fold tests fail only on records, not on the format of the test lines.
std::vector<Respondent> readRespondents(const std::string& bytes)
{
    std::vector<Respondent> respondents;
    StringSource in(bytes);
    StringOutput out;
    valaszoloEnor t(in, out);
    for (t.first(); !t.end(); t.next()) {
        const valaszolo v = t.current();
        respondents.emplace_back(v.id, v.mind600, v.voltNG);
    }
    return respondents;
}

struct FoldCase {
    const char* name;
    std::string bytes;
    std::vector<Respondent> respondents;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FoldCase. A failure then shows the case's name instead of a dump of its bytes.
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

class FoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, GivesTheseRespondents)
{
    EXPECT_EQ(readRespondents(GetParam().bytes), GetParam().respondents);
}

// A1's first week is 300 + 200 = 500 minutes, under 600, and NG is there a channel, not the
// favourite, so both flags are false. B2 has weeks of 650 and 610 and names NG once, which is
// enough for the second flag.
const char kExample[] =
    "A1 d1 K1 300 NG 200 K1\n"
    "A1 d2 K2 500 K1\n"
    "B2 d1 NG 650 NG\n"
    "B2 d2 K1 600 K2 10 K2\n"
    "C3 d1 K1 700 NG\n";

// The first flag needs a sum of at least 600 in every week of the run: 1000 - 401 = 599 clears it,
// and so does a line without pairs, whose sum is 0. The second needs NG as favourite in just one
// week. The favourite is the last word read as a channel, so in "NG 700" at the end of a line NG
// is both channel and favourite. The two values of 2147483647 add up to 4294967294, which would
// wrap to -2 in 32 bits.
const FoldCase kFolds[] = {
    {"Example", kExample, {{"A1", false, false}, {"B2", true, true}, {"C3", true, true}}},
    {"SixHundredKeepsFiveNinetyNineClears",
     "A d K 600 NG\nB d K 599 NG\n",
     {{"A", true, true}, {"B", false, true}}},
    {"OneShortWeekInEitherOrder",
     "A d K 700 F\nA d K 500 F\nB d K 500 F\nB d K 700 F\n",
     {{"A", false, false}, {"B", false, false}}},
    {"NGInAnyWeek", "A d K 700 F\nA d K 700 NG\nA d K 700 F\n", {{"A", true, true}}},
    {"SixHundredInEveryWeek",
     "A d K 600 NG\nA d K 600 F\nB d K 600 NG\nB d K 599 F\nC d K 599 NG\nC d K 600 F\n",
     {{"A", true, true}, {"B", false, true}, {"C", false, true}}},
    {"SixHundredAsASumOfPairs",
     "A d K 300 L 300 NG\nB d K 300 L 299 NG\nC d K 1000 L -401 NG\n",
     {{"A", true, true}, {"B", false, true}, {"C", false, true}}},
    {"SixHundredBeyondInt32", "A d K 2147483647 L 2147483647 NG\n", {{"A", true, true}}},
    {"WouldQualifyButForTheFavourite",
     "A d K 700 HBO\nB d K 700 ng\nC d K 700 NGx\nD d K 700 N\nE d K 700 G\nF d K 700 Ng\n",
     {{"A", true, false},
      {"B", true, false},
      {"C", true, false},
      {"D", true, false},
      {"E", true, false},
      {"F", true, false}}},
    {"NoWeekOfTheRunNamesNG",
     "A d K 700 HBO\nA d K 700 ng\nA d K 700 NGx\nA d K 700 N\n",
     {{"A", true, false}}},
    {"NGExactlyAndCaseSensitive",
     "A d K 700 ng\nB d K 700 NGx\nC d K 700 xNG\n",
     {{"A", true, false}, {"B", true, false}, {"C", true, false}}},
    {"NGAsChannelOfAPair", "A d NG 700 F\n", {{"A", true, false}}},
    {"NGAsChannelOfTheLastPair", "A d NG 700\n", {{"A", true, true}}},
    {"NGBeforeANonNumber", "A d K 700 NG x\n", {{"A", true, true}}},
    {"SeparatedRunsAreTwoRespondents",
     "A d K 700 NG\nB d K 700 F\nA d K 100 F\n",
     {{"A", true, true}, {"B", true, false}, {"A", false, false}}},
    {"EmptyLineEndsRunAndData", "A d K 700 F\n\nA d K 100 F\nB d K 700 NG\n", {{"A", true, false}}},
    {"WhiteSpaceLineJoinsTheRun", "A d K 700 NG\n \nB d K 700 NG\n", {{"A", false, true}, {"B", true, true}}},
    {"WhiteSpaceFirstLineIsAnEmptyIdentifier", " \nA d K 700 NG\n", {{"", false, false}, {"A", true, true}}},
    {"IdentifierOnlyIsAWeekOfNothing", "A d K 700 NG\nA\n", {{"A", false, true}}},
    {"NegativeWeekClears", "A d K -700 NG\n", {{"A", false, true}}},
    {"IdenticalPrefixIsAnotherIdentifier",
     "A d K 700 NG\nAB d K 700 NG\n",
     {{"A", true, true}, {"AB", true, true}}},
    {"EmptyFile", "", {}},
    {"EmptyFirstLine", "\nA d K 700 NG\n", {}},
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, FoldTest, testing::ValuesIn(kFolds),
                         [](const auto& info) { return std::string(info.param.name); });

// NG is the one favourite that counts: no other word of up to three of its
// letters in either case, nor a channel of the sample survey, nor NG with a
// byte before or after it, in a short text or a long one.
TEST(Favourite, OnlyNGCounts)
{
    std::vector<std::string> favourites = {
        "HBO", "RTL", "TV2", "M1", "Duna", "NG\xFF", "\xFFNG", "NG\xC3\x89", "NG" + std::string(30, 'x')};
    // The length is given because a plain literal would end at the zero byte: this one would
    // become NG itself and the next one an empty string.
    favourites.emplace_back("NG\0", 3);
    favourites.emplace_back("\0NG", 3);
    // Five letters give 5 + 25 + 125 = 155 words of one to three letters. NG is among them, so the
    // loop below also meets the one word that must count.
    const std::string letters = "NGngx";
    for (const char a : letters) {
        favourites.emplace_back(1, a);
        for (const char b : letters) {
            favourites.push_back({a, b});
            for (const char c : letters) favourites.push_back({a, b, c});
        }
    }
    for (const std::string& favourite : favourites) {
        // 700 minutes keep the first flag true throughout, so only the second can vary with the
        // favourite.
        EXPECT_EQ(readRespondents("A d K 700 " + favourite + "\n"),
                  (std::vector<Respondent>{{"A", true, favourite == "NG"}}))
            << "favourite " << favourite;
    }
}

// A respondent is echoed after the first line of the next one, which had to
// be read to see the run end.
std::string written(const valaszolo& x)
{
    std::ostringstream out;
    out << x;
    return out.str();
}

// The respondent's output operator writes its test line: the echo but for
// the empty line after it and what comes before the line, which is the same
// for every respondent.
TEST(Valaszolo, OutputOperatorWritesTheTestLine)
{
    const std::string longId(40, 'i');
    std::vector<std::string> heads;
    for (const auto& [id, all600, ng] :
         {Respondent{"A1", true, false}, Respondent{"", false, true}, Respondent{longId, true, true}}) {
        const std::string line = written({ShortText(id), all600, ng}) + std::string(port::kLineEnd);
        const std::string echo = respondentEcho(id, all600, ng);
        ASSERT_LE(line.size(), echo.size()) << id;
        EXPECT_EQ(echo.substr(echo.size() - line.size()), line) << id;
        heads.push_back(echo.substr(0, echo.size() - line.size()));
    }
    EXPECT_EQ(heads, std::vector<std::string>(3, heads[0]));
}

TEST(ValaszoloEnor, EchoesEachRespondentAfterTheLineThatEndsItsRun)
{
    StringSource in("A d K 700 NG\nA d K 600 F\nB d K 100 F\n");
    StringOutput out;
    valaszoloEnor t(in, out);
    t.first();
    const std::string afterA = recordEcho("A", 700, "NG", true) + recordEcho("A", 600, "F", true) +
                               recordEcho("B", 100, "F", true) + respondentEcho("A", true, true);
    EXPECT_EQ(out.str(), afterA);
    t.next();
    EXPECT_FALSE(t.end());
    EXPECT_EQ(out.str(), afterA + respondentEcho("B", false, false));
    t.next();
    EXPECT_TRUE(t.end());
    EXPECT_EQ(out.str(), afterA + respondentEcho("B", false, false));
}

// Every test line is written before the next read of the survey, and the
// test lines that no read separates go out together: for a survey that
// comes a line a read, one write per line.
TEST(ValaszoloEnor, WritesOutBeforeEachRead)
{
    Events events;
    StringSource in(std::vector<std::string>{"A d K 700 NG\n", "A d K 600 F\n", "B d K 100 F\n"});
    in.call.log(events);
    StringWrite written;
    written.log(events);
    io::StandardOutput out(written);
    valaszoloEnor t(in, out);
    t.first();
    ASSERT_FALSE(t.end());
    t.next();
    out.pubsync();
    EXPECT_EQ(events, (Events{"read", "write " + recordEcho("A", 700, "NG", true), "read",
                              "write " + recordEcho("A", 600, "F", true), "read",
                              "write " + recordEcho("B", 100, "F", true) + respondentEcho("A", true, true),
                              "read", "write " + respondentEcho("B", false, false)}));
}

// A survey that one read brings whole, up to the empty line that ends its
// data, goes out in one write, at the end.
TEST(ValaszoloEnor, WritesASurveyReadInOneBlockInOneWrite)
{
    std::string survey;
    // i / 4 gives four lines to each identifier, so 500 lines make 125 respondents, V0 to V124.
    for (int i = 0; i < 500; ++i) survey += "V" + std::to_string(i / 4) + " d K 700 NG\n";
    Events events;
    StringSource in(survey + "\nLater d K 1 F\n");
    in.call.log(events);
    StringWrite written;
    written.log(events);
    io::StandardOutput out(written);
    valaszoloEnor t(in, out);
    for (t.first(); !t.end(); t.next()) {}
    // About 19,000 bytes of echoes are still held here; a write made on the way would show up in
    // the list.
    EXPECT_EQ(events, Events{"read"});
    out.pubsync();

    // The expected text comes from a second walk, over the survey without the empty line and what
    // follows it. Equality therefore also shows that the line after the empty one was not echoed.
    StringSource again(survey);
    StringOutput plain;
    valaszoloEnor u(again, plain);
    for (u.first(); !u.end(); u.next()) {}
    EXPECT_EQ(events, (Events{"read", "write " + plain.str()}));
}

TEST(ValaszoloEnor, OutputThatFillsUpThrowsAtTheRespondentItCannotTake)
{
    StringSource in("A d K 700 NG\nB d K 100 F\n");
    const std::string lineEchoes = recordEcho("A", 700, "NG", true) + recordEcho("B", 100, "F", true);
    RefusingBuffer out(lineEchoes.size());
    valaszoloEnor t(in, out);
    EXPECT_THROW(t.first(), std::ios_base::failure);
    EXPECT_EQ(out.str(), lineEchoes);
}

TEST(ValaszoloEnor, MissingFilePassesMissingInputFileOut)
{
    CoutCapture out;
    const std::string path = testing::TempDir() + "nezok_no_such_file.txt";
    // The enumerator is built inside the lambda because the constructor itself must throw, before
    // any walk begins.
    EXPECT_EQ(fileErrorOf([&] { valaszoloEnor t(path); }), nezoEnor::MissingInputFile);
    EXPECT_EQ(out.str(), "");
}

TEST(ValaszoloEnor, ReadsTheFileItIsNamedAndEchoesToStandardOutput)
{
    const SurveyFile file("A d K 700 NG\n");
    CoutCapture out;
    valaszoloEnor t(file.path());
    t.first();
    ASSERT_FALSE(t.end());
    EXPECT_EQ(t.current().id, "A");
    EXPECT_EQ(out.str(), recordEcho("A", 700, "NG", true) + respondentEcho("A", true, true));
}

// /proc/self/mem opens and fails at its first read, on Linux and under
// Wine; that read is the first line's.
TEST(ValaszoloEnor, ReadErrorPassesInputReadErrorOut)
{
    CoutCapture out;
    // Built outside the lambda, so that the error caught below can only come from first(): opening
    // this path succeeds and reading it fails.
    valaszoloEnor t("/proc/self/mem");
    EXPECT_EQ(fileErrorOf([&] { t.first(); }), nezoEnor::InputReadError);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
