#include "reader/survey_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "port/port.h"
#include "reference_utf16.h"
#include "string_source.h"

namespace {

struct TextCase {
    const char* name;
    std::vector<std::string> pieces;  // as the reads bring them
    std::string text;                 // what the lines are read from
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SurveyTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SurveyTextTest, GivesThisText)
{
    StringSource in(GetParam().pieces);
    SurveyText text(in);
    EXPECT_EQ(allBytesOf(text.open()), GetParam().text);
    EXPECT_FALSE(text.failed());
}

// A first byte that may begin a UTF-16 mark is looked at where it is read,
// and stays part of the text when the next byte shows it is none, however
// the bytes arrive.
INSTANTIATE_TEST_SUITE_P(
    Starts, SurveyTextTest,
    testing::Values(TextCase{"EightBitAsItIs", {"A d\r\n\xFE"}, "A d\r\n\xFE"},
                    TextCase{"Utf16LittleEndian", {*utf16FileOf("\xC3\x89 d\r\n", true)}, "\xC3\x89 d\r\n"},
                    TextCase{"Utf16BigEndian", {*utf16FileOf("\xC3\x89 d\r\n", false)}, "\xC3\x89 d\r\n"},
                    TextCase{"MarkInTwoReads",
                             {"\xFF", std::string("\xFE"
                                                  "A\0",
                                                  3)},
                             "A"},
                    TextCase{"FeAloneInTheFirstRead", {"\xFE", "X d NG 700 NG\n"}, "\xFEX d NG 700 NG\n"},
                    TextCase{"FfAloneInTheFirstRead", {"\xFF", "X d\n"}, "\xFFX d\n"},
                    TextCase{"FfFfIsNoMark", {"\xFF\xFF"}, "\xFF\xFF"}, TextCase{"FfAlone", {"\xFF"}, "\xFF"},
                    TextCase{"Nothing", {}, ""},
                    // The text's own U+FEFF after a UTF-16 mark is its mark too.
                    TextCase{"Utf16MarkTwice",
                             {*utf16FileOf("\xEF\xBB\xBF"
                                           "A d\n",
                                           true)},
                             "A d\n"},
                    TextCase{"Utf16MarkTwiceBigEndian",
                             {*utf16FileOf("\xEF\xBB\xBF"
                                           "A d\n",
                                           false)},
                             "A d\n"},
                    TextCase{"Utf16MarkThrice",
                             {*utf16FileOf("\xEF\xBB\xBF\xEF\xBB\xBF"
                                           "A",
                                           true)},
                             "\xEF\xBB\xBF"
                             "A"},
                    TextCase{"Utf16MarkThenFf", {std::string("\xFF\xFE\xFF\x00", 4)}, "\xC3\xBF"},
                    TextCase{"Utf8Mark", {"\xEF\xBB\xBFV1 d"}, "V1 d"},
                    TextCase{"Utf8MarkInThreeReads", {"\xEF", "\xBB", "\xBFV1 d"}, "V1 d"},
                    TextCase{"Utf8MarkAlone", {"\xEF\xBB\xBF"}, ""},
                    TextCase{"Utf8MarkTwice", {"\xEF\xBB\xBF\xEF\xBB\xBF"}, "\xEF\xBB\xBF"},
                    TextCase{"Utf8MarkFirstByteOnly", {"\xEF", "X d\n"}, "\xEFX d\n"},
                    TextCase{"Utf8MarkTwoBytesOnly", {"\xEF\xBB", "\n"}, "\xEF\xBB\n"},
                    TextCase{"Utf8MarkCutShort", {"\xEF\xBB"}, "\xEF\xBB"}),
    [](const auto& info) { return std::string(info.param.name); });

// A first line that cannot begin a mark is read with one read, however
// little it brings; one that begins like a mark, with a read for each byte
// that goes on like it, and none after the first that differs.
TEST(SurveyText, WaitsForNoByteMoreThanTheMarkNeeds)
{
    const struct {
        std::vector<std::string> pieces;
        std::size_t reads;  // what open() makes
    } cases[] = {
        {{"A\n", "B\n"}, 1},
        {{"\xEF", "\n", "B\n"}, 2},
        {{"\xEF", "\xBB", "\n", "B\n"}, 3},
        {{"\xFF", "\n", "B\n"}, 2},
        {{"\xFF\xFE", std::string("A\0", 2), "B\n"}, 2},
    };
    for (const auto& c : cases) {
        StringSource in(c.pieces);
        SurveyText text(in);
        text.open();
        EXPECT_EQ(in.call.asked.size(), c.reads) << testing::PrintToString(c.pieces);
    }
}

// Every source of the least capacity or more reads the marks; with less, the
// program ends where it must look at more than the source holds, instead of
// reading a mark as text.
TEST(SurveyText, NeedsASourceOfItsLeastCapacity)
{
    const std::string file = *utf16FileOf(
        "\xEF\xBB\xBF"
        "V1 d\n",
        true);
    for (std::size_t capacity = SurveyText::kLeastCapacity; capacity < 8; ++capacity) {
        StringSource in(file, 1, capacity);
        SurveyText text(in);
        EXPECT_EQ(allBytesOf(text.open()), "V1 d\n") << "capacity " << capacity;
    }
    // Checked before anything is read, also for a text with no mark.
    EXPECT_DEATH(
        {
            StringSource in("V1 d\n", 1, SurveyText::kLeastCapacity - 1);
            SurveyText text(in);
        },
        "");
}

// Windows' text mode ends an 8-bit file at Ctrl-Z; the text does the same
// there, and nowhere else. A UTF-16 text holds 0x1A bytes of its own.
TEST(SurveyText, CtrlZEndsAnEightBitTextOnWindowsOnly)
{
    StringSource in(std::vector<std::string>{"A d\n\x1A", "B d\n"});
    SurveyText text(in);
#ifdef _WIN32
    EXPECT_EQ(allBytesOf(text.open()), "A d\n");
    EXPECT_EQ(in.call.asked.size(), 1U) << "nothing is read after the Ctrl-Z";
#else
    EXPECT_EQ(allBytesOf(text.open()),
              "A d\n\x1A"
              "B d\n");
#endif

    StringSource utf16(*utf16FileOf("\xE1\xA8\x9A\x1A d\n", true));
    SurveyText wide(utf16);
    EXPECT_EQ(allBytesOf(wide.open()), "\xE1\xA8\x9A\x1A d\n");
}

TEST(SurveyText, FailsWhereTheInputOrTheUtf16Fails)
{
    StringSource in("A d\n");
    in.call.afterTheBytes(port::Transfer::Failed);
    StringSource broken(*utf16FileOf("A", true) + std::string("\x00\xDC", 2));
    for (StringSource* source : {&in, &broken}) {
        SurveyText text(*source);
        allBytesOf(text.open());
        EXPECT_TRUE(text.failed());
    }
}

}  // namespace
