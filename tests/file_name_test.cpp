#include "dialogue/file_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

struct NameCase {
    const char* name;
    std::string input;
    bool quoted;
    std::string fileName;
    std::string left;  // what stays unread after the name
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class FileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, ReadsTheNameAndItsLineOnly)
{
    std::stringbuf in(GetParam().input);
    EXPECT_EQ(readFileName(in, GetParam().quoted, 4096), GetParam().fileName);
    EXPECT_EQ(in.str().substr(GetParam().input.size() - static_cast<std::size_t>(in.in_avail())),
              GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    testing::Values(
        NameCase{"OneWord", "survey.txt\nA d K 600 NG\n", false, "survey.txt", "A d K 600 NG\n"},
        NameCase{"WhiteSpaceBefore", " \t\n\r\n  survey.txt\nA d\n", false, "survey.txt", "A d\n"},
        NameCase{"RestOfTheLinePassed", "survey.txt and more\nA d\n", false, "survey.txt", "A d\n"},
        NameCase{"CrLf", "survey.txt\r\nA d\n", false, "survey.txt", "A d\n"},
        NameCase{"NoLineEnd", "survey.txt", false, "survey.txt", ""}, NameCase{"Nothing", "", false, "", ""},
        NameCase{"WhiteSpaceOnly", " \n \n", false, "", ""},
        NameCase{"ByteOrderMark", "\xEF\xBB\xBFsurvey.txt\nA\n", false, "survey.txt", "A\n"},
        NameCase{"ByteOrderMarkThenWhiteSpace", "\xEF\xBB\xBF survey.txt\n", false, "survey.txt", ""},
        NameCase{"IncompleteByteOrderMarkIsPartOfTheName", "\xEF\xBBx y\nA\n", false, "\xEF\xBBx", "A\n"},
        NameCase{"ByteOrderMarkLaterIsPartOfTheName", "a\xEF\xBB\xBF\n", false, "a\xEF\xBB\xBF", ""},
        NameCase{"NulStaysInTheName", std::string("a\0b\nA\n", 6), false, std::string("a\0b", 3), "A\n"},
        NameCase{"QuotesAreBytesWhereNotQuoted", "\"Kiss Anna.txt\"\n", false, "\"Kiss", ""},
        NameCase{"QuotedWithBlanks", "\"C:\\Users\\Kiss Anna\\felm\xE9r\xE9s.txt\" x\nA\n", true,
                 "C:\\Users\\Kiss Anna\\felm\xE9r\xE9s.txt", "A\n"},
        NameCase{"QuotedAfterWhiteSpace", "  \"a b\"\n", true, "a b", ""},
        NameCase{"QuoteNotClosedKeepsItAndTheLine", "\"a b\r\nA\n", true, "\"a b", "A\n"},
        NameCase{"QuoteInsideAWordIsAByte", "a\"b c\"\n", true, "a\"b", ""},
        NameCase{"QuoteAfterPartOfAMarkIsAByte", "\xEF\"a b\"\nA\n", true, "\xEF\"a", "A\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name is read no further than one byte past the bound, quoted or not:
// what follows stays unread, its line feed included.
TEST(FileName, LongerThanTheBoundIsReadOneBytePastIt)
{
    for (const bool quoted : {false, true}) {
        const std::string name(20, 'n');
        std::stringbuf in((quoted ? "\"" : "") + name + (quoted ? "\"" : "") + "\nA\n");
        const std::string read = readFileName(in, quoted, 10);
        EXPECT_EQ(read, name.substr(0, 11)) << (quoted ? "quoted" : "a word");
        EXPECT_EQ(in.in_avail(), static_cast<std::streamsize>(name.size() - 11 + (quoted ? 1 : 0) + 3));
    }
    std::stringbuf exact(std::string(10, 'n') + "\n");
    EXPECT_EQ(readFileName(exact, false, 10), std::string(10, 'n')) << "a name of the bound's length";
}

}  // namespace
