#include "reader/survey_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reference_utf16.h"

namespace {

std::string bytesOf(std::streambuf& in)
{
    std::string bytes;
    for (int c = in.sbumpc(); c != std::streambuf::traits_type::eof(); c = in.sbumpc())
        bytes += static_cast<char>(c);
    return bytes;
}

TEST(SurveyText, AnEightBitSurveyIsReadStraightWithTheLineEndsGiven)
{
    std::stringbuf in("A d\r\n");
    SurveyText text(in, std::nullopt, LineEnd::Lf);
    EXPECT_EQ(&text.bytes(), &in);
    EXPECT_EQ(text.lineEnd(), LineEnd::Lf);
    EXPECT_EQ(bytesOf(text.bytes()), "A d\r\n");
}

// However the file was opened, UTF-16 is read as its bytes: its CR LF are
// the text's own, and a CR before a line feed is not part of the line.
TEST(SurveyText, AUtf16SurveyIsDecodedAndEndsLinesInCrLf)
{
    std::stringbuf in(utf16FileOf("\xC3\x89va d\r\n", false)->substr(2));
    SurveyText text(in, ByteOrder::BigEndian, LineEnd::Lf);
    EXPECT_NE(&text.bytes(), &in);
    EXPECT_EQ(text.lineEnd(), LineEnd::CrLfOrLf);
    EXPECT_EQ(bytesOf(text.bytes()), "\xC3\x89va d\r\n");
}

}  // namespace
