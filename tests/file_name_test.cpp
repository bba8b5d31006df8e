#include "dialogue/file_name.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "string_source.h"

namespace {

struct NameCase {
    const char* name;
    std::string input;
    bool quoted;
    std::string fileName;
    std::string left;  // what stays unread after the name
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// Standard input as the program reads it: a byte at a time.
struct ByteSource : StringSource {
    explicit ByteSource(const std::string& bytes) : StringSource(bytes, 1, 1) {}
};

std::string restOf(std::streambuf& in)
{
    std::string bytes;
    for (int c = in.sbumpc(); c != std::streambuf::traits_type::eof(); c = in.sbumpc())
        bytes += static_cast<char>(c);
    return bytes;
}

class FileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, ReadsTheNameAndItsLineOnly)
{
    ByteSource in(GetParam().input);
    const FileName read = readFileName(in, GetParam().quoted, 4096);
    EXPECT_EQ(read.name, GetParam().fileName);
    EXPECT_EQ(read.problem, FileName::Whole);
    EXPECT_EQ(restOf(in.source), GetParam().left);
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
        NameCase{"IncompleteByteOrderMarkThenWhiteSpaceIsTheName", "\xEF\xBB survey.txt\nA\n", false,
                 "\xEF\xBB", "A\n"},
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

// A name is read no further than one byte past the bound, quoted or not,
// and is too long: what follows stays unread, its line feed included.
TEST(FileName, LongerThanTheBoundIsReadOneBytePastIt)
{
    for (const bool quoted : {false, true}) {
        const std::string name(20, 'n');
        ByteSource in((quoted ? "\"" : "") + name + (quoted ? "\"" : "") + "\nA\n");
        const FileName read = readFileName(in, quoted, 10);
        EXPECT_EQ(read.name, name.substr(0, 11)) << (quoted ? "quoted" : "a word");
        EXPECT_EQ(read.problem, FileName::TooLong);
        EXPECT_EQ(restOf(in.source), name.substr(11) + (quoted ? "\"" : "") + "\nA\n");
    }
    ByteSource exact(std::string(10, 'n') + "\n");
    const FileName read = readFileName(exact, false, 10);
    EXPECT_EQ(read.name, std::string(10, 'n')) << "a name of the bound's length";
    EXPECT_EQ(read.problem, FileName::Whole);
}

// A read that fails at any byte of the name's line, mark, white space and
// line feed included, leaves the name as far as it was read, as a failure:
// never as a whole name, which could be another file's.
TEST(FileName, AFailedReadAnywhereInTheLineIsAFailure)
{
    const std::string line = "\xEF\xBB\xBF felmeres.txt.old x\n";
    const std::string name = "felmeres.txt.old";
    const std::size_t nameAt = 4;
    for (std::size_t k = 0; k < line.size(); ++k) {
        StringRead failing(line.substr(0, k), 1);
        failing.afterTheBytes(port::Transfer::Failed);
        char byte = 0;
        io::InputSource in(failing, &byte, 1);
        const FileName read = readFileName(in, false, 4096);
        EXPECT_EQ(read.problem, FileName::InputFailed) << "failing at byte " << k;
        // Bytes of a mark cut short are the start of the name.
        const std::string sofar = k < 3 ? line.substr(0, k) : name.substr(0, k < nameAt ? 0 : k - nameAt);
        EXPECT_EQ(read.name, sofar.substr(0, name.size())) << "failing at byte " << k;
    }
}

}  // namespace
