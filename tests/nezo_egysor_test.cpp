#include "nezo_egysor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "echoes.h"
#include "line_cases.h"
#include "port/line_end.h"
#include "reference_utf16.h"
#include "string_source.h"
#include "test_support.h"

namespace {

Week weekOf(const nezo& e) { return {std::string(e.id), e.sumido, std::string(e.kedvenc), e.mind60}; }

// The records of a walk over all the lines.
std::vector<Week> weeksOf(nezoEnor& t)
{
    std::vector<Week> weeks;
    for (t.first(); !t.end(); t.next()) weeks.push_back(weekOf(t.current()));
    return weeks;
}

class LinesTest : public testing::TestWithParam<LinesCase> {};

// Through a file, as the program reads it: on Windows in text mode.
TEST_P(LinesTest, GiveTheseRecords)
{
    const SurveyFile file(GetParam().bytes);
    CoutCapture out;
    nezoEnor t(file.path());
    EXPECT_EQ(weeksOf(t), GetParam().weeks);
}

INSTANTIATE_TEST_SUITE_P(Lines, LinesTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases that are UTF-8 text, and so have a UTF-16 form.
std::vector<LinesCase> utf8Lines()
{
    std::vector<LinesCase> cases;
    for (const LinesCase& c : kLines)
        if (codePointsOf(c.bytes)) cases.push_back(c);
    return cases;
}

class Utf16LinesTest : public testing::TestWithParam<LinesCase> {};

// The same text saved as UTF-16, in either byte order, gives the same
// records.
TEST_P(Utf16LinesTest, GiveTheSameRecordsSavedAsUtf16)
{
    for (const bool little : {true, false}) {
        const auto file = utf16FileOf(GetParam().bytes, little);
        ASSERT_TRUE(file);
        StringSource in(*file);
        StringOutput out;
        nezoEnor t(in, out);
        EXPECT_EQ(weeksOf(t), GetParam().weeks) << (little ? "little" : "big") << " endian";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, Utf16LinesTest, testing::ValuesIn(utf8Lines()),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag of a line holds 60 minutes and is cleared by 59, on every way
// the line can be read: the usual line, one of other white space, one past
// a block, and one saved as UTF-16.
struct FlagCase {
    const char* name;
    std::string bytes;
    std::int64_t sum;
    bool mind60;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class FlagTest : public testing::TestWithParam<FlagCase> {};

TEST_P(FlagTest, IsSetByEveryValueOfAtLeastSixty)
{
    StringSource in(GetParam().bytes);
    StringOutput out;
    nezoEnor t(in, out);
    EXPECT_EQ(weeksOf(t), (std::vector<Week>{{"A", GetParam().sum, "F", GetParam().mind60}}));
}

// A line of `pairs` pairs of K 60 and then one of `last`, too long for one
// block.
std::string longLine(int pairs, const std::string& last)
{
    std::string line = "A d";
    for (int i = 0; i < pairs; ++i) line += " K 60";
    return line + " L " + last + " F\n";
}

const FlagCase kFlags[] = {
    {"Sixty", "A d K 60 F\n", 60, true},
    {"FiftyNine", "A d K 59 F\n", 59, false},
    {"SixtyAmongMore", "A d K 700 L 60 M 61 F\n", 821, true},
    {"FiftyNineLast", "A d K 700 L 61 M 59 F\n", 820, false},
    {"SixtyBetweenTabs", "A\td\tK\t60\tF\n", 60, true},
    {"FiftyNineBetweenTabs", "A\td\tK\t59\tF\n", 59, false},
    {"SixtyInFourDigits", "A d K 0060 L 1000 F\n", 1060, true},
    {"FiftyNineInFourDigits", "A d K 0059 L 1000 F\n", 1059, false},
    {"SixtyPastABlock", longLine(20000, "60"), 20000 * 60 + 60, true},
    {"FiftyNinePastABlock", longLine(20000, "59"), 20000 * 60 + 59, false},
    {"SixtyAsUtf16", *utf16FileOf("A d K 60 F\n", true), 60, true},
    {"FiftyNineAsUtf16", *utf16FileOf("A d K 59 F\n", true), 59, false},
};

INSTANTIATE_TEST_SUITE_P(Lines, FlagTest, testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NezoEnor, EchoesEachRecordThenAnEmptyLine)
{
    StringSource in("A1 d1 RTL 120 M1 45 NG\nB2 d2\n");
    StringOutput out;
    nezoEnor t(in, out);
    const std::string a1 = recordEcho("A1", 165, "NG", false), b2 = recordEcho("B2", 0, "", true);
    t.first();
    EXPECT_EQ(out.str(), a1);
    t.next();
    EXPECT_EQ(out.str(), a1 + b2);
    t.next();
    EXPECT_TRUE(t.end());
    EXPECT_EQ(out.str(), a1 + b2);
}

// The record's identifier changes only when the line's differs; an
// identifier that is a prefix of the one before, or the one before with a
// byte more, is another identifier.
TEST(NezoEnor, EchoesEveryIdentifierAsItIs)
{
    StringSource in("AB d K 70 F\nAB d K 80 F\nA d K 90 F\nAB d\n \nABC d\n");
    StringOutput out;
    nezoEnor t(in, out);
    for (t.first(); !t.end(); t.next()) {}
    EXPECT_EQ(out.str(), recordEcho("AB", 70, "F", true) + recordEcho("AB", 80, "F", true) +
                             recordEcho("A", 90, "F", true) + recordEcho("AB", 0, "", true) +
                             recordEcho("AB", 0, "", true) + recordEcho("ABC", 0, "", true));
}

std::string written(const nezo& x)
{
    std::ostringstream out;
    out << x;
    return out.str();
}

// The record's output operator writes its test line, the echo but for the
// empty line after it: the widest sums, an empty favourite, and words
// longer than the few bytes copied as words.
TEST(Nezo, OutputOperatorWritesTheTestLine)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const std::string longId(40, 'i');
    for (const auto& [id, flag, sum, favourite] :
         {std::tuple<std::string, bool, std::int64_t, std::string>{"A1", false, 165, "NG"},
          {"B", true, 0, ""},
          {"C", false, kMin, "K"},
          {longId, true, kMax, "Discovery Science"}}) {
        EXPECT_EQ(written({ShortText(id), flag, sum, ShortText(favourite)}) + std::string(port::kLineEnd),
                  recordEcho(id, sum, favourite, flag));
    }
}

TEST(NezoEnor, EchoesASumOfMoreThanElevenCharacters)
{
    StringSource in("A d K -2147483648 K -2147483648 K -2147483648 K -2147483648 K -2147483648 F\n");
    StringOutput out;
    nezoEnor t(in, out);
    t.first();
    EXPECT_EQ(out.str(), recordEcho("A", -10737418240, "F", false));
}

// A test line that cannot be written ends the walk there; what was written
// before it stays.
TEST(NezoEnor, OutputThatFillsUpThrowsAtTheLineItCannotTake)
{
    StringSource in("A1 d1 RTL 120 M1 45 NG\nB2 d2\n");
    const std::string firstEcho = recordEcho("A1", 165, "NG", false);
    RefusingBuffer out(firstEcho.size() + 3);
    nezoEnor t(in, out);
    t.first();
    EXPECT_THROW(t.next(), std::ios_base::failure);
    EXPECT_EQ(out.str(), firstEcho + recordEcho("B2", 0, "", true).substr(0, 3));
}

TEST(NezoEnor, EndsBeforeFirstAndReadsNothingWhenConstructed)
{
    StringSource in("A d F\n");
    StringOutput out;
    nezoEnor t(in, out);
    EXPECT_TRUE(t.end());
    EXPECT_TRUE(in.call.asked.empty());
    EXPECT_EQ(out.str(), "");
}

// The survey is tied to the output only while the enumerator lives: a read
// after it writes out no output, and reaches none that has gone since.
TEST(NezoEnor, UntiesTheSurveyWhenItGoes)
{
    StringSource in(std::vector<std::string>{"A d K 600 NG\n", "B", "C"});
    StringOutput kept;
    {
        nezoEnor t(in, kept);
        t.first();
    }
    kept.sputc('x');
    EXPECT_EQ(in.source.sbumpc(), 'B');
    EXPECT_EQ(kept.writes(), 0) << "the read after the enumerator wrote the output out";
    auto gone = std::make_unique<StringOutput>();
    {
        const nezoEnor t(in, *gone);
    }
    gone.reset();
    EXPECT_EQ(in.source.sbumpc(), 'C');
}

#if GTEST_HAS_DEATH_TEST
// A second first() is an error of the program: it ends, in every build,
// rather than read on from where the reading stands as if from the start.
TEST(NezoEnorDeathTest, ASecondFirstEndsTheProgram)
{
    EXPECT_DEATH(
        {
            StringSource in("A d F\nB d F\n");
            StringOutput out;
            nezoEnor t(in, out);
            t.first();
            t.first();
        },
        "");
}
#endif

TEST(NezoEnor, ReadsTheFileItIsNamedAndEchoesToStandardOutput)
{
    const SurveyFile file("A d K 600 NG\n");
    CoutCapture out;
    nezoEnor t(file.path());
    t.first();
    ASSERT_FALSE(t.end());
    EXPECT_EQ(weekOf(t.current()), Week("A", 600, "NG", true));
    EXPECT_EQ(out.str(), recordEcho("A", 600, "NG", true));
}

// A UTF-16 file read by name, CR LF and all: on Windows as its bytes, not
// through text mode.
TEST(NezoEnor, ReadsAUtf16FileByName)
{
    const SurveyFile file(*utf16FileOf("A d K 600 NG\r\n\xC3\x89 d K 1\x1A F\r\n\r\nB d\r\n", true));
    CoutCapture out;
    nezoEnor t(file.path());
    EXPECT_EQ(weeksOf(t), (std::vector<Week>{{"A", 600, "NG", true}, {"\xC3\x89", 1, "\x1A", false}}));
}

// Invalid UTF-16 is a file problem where the reading reaches it; what was
// echoed before stays.
TEST(NezoEnor, InvalidUtf16ThrowsInputReadErrorWhereItIsReached)
{
    StringSource in(*utf16FileOf("A d K 600 NG\nB d", true) + std::string("\x00\xDC", 2));
    StringOutput out;
    nezoEnor t(in, out);
    t.first();
    ASSERT_FALSE(t.end());
    EXPECT_EQ(fileErrorOf([&] { t.next(); }), nezoEnor::InputReadError);
    EXPECT_EQ(out.str(), recordEcho("A", 600, "NG", true));
}

TEST(NezoEnor, MissingFileThrowsMissingInputFile)
{
    CoutCapture out;
    const std::string path = testing::TempDir() + "nezok_no_such_file.txt";
    EXPECT_EQ(fileErrorOf([&] { nezoEnor t(path); }), nezoEnor::MissingInputFile);
    EXPECT_EQ(out.str(), "");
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
