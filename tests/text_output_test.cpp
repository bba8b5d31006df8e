#include "io/text_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <sstream>
#include <string>

#include "refusing_buffer.h"
#include "string_output.h"

namespace {

void put(io::TextOutput& out, const std::string& text, std::size_t extra = 0)
{
    TextCursor at = out.start(text.size() + extra);
    out.finish(at << text);
}

// Texts that fit in the room left are put in the put area, one after the
// other; one that does not fit writes the put area out first; one larger
// than the whole put area goes on by itself. Nothing is lost or reordered.
TEST(TextOutput, PutsTextsInThePutAreaAndWritesItOutWhenTheyDoNotFit)
{
    StringOutput out(8);
    put(out, "abc");
    put(out, "de");
    EXPECT_EQ(out.writes(), 0) << "both fit in the 8 bytes";
    put(out, "fgh", 1);  // 4 bytes of room asked for, 3 left
    EXPECT_EQ(out.writes(), 1);
    put(out, "0123456789");  // larger than the put area
    put(out, "ij");
    EXPECT_EQ(out.str(), "abcdefgh0123456789ij");
}

// A text that asks for just the room left goes in with the texts before it:
// the put area is written out only once it is full.
TEST(TextOutput, TakesATextThatAsksForJustTheRoomLeft)
{
    StringOutput out(8);
    put(out, "abc");
    put(out, "defgh");
    EXPECT_EQ(out.writes(), 0);
    put(out, "i");
    EXPECT_EQ(out.writes(), 1);
    EXPECT_EQ(out.str(), "abcdefghi");
}

// A text may take less than the room it asked for; the put area holds
// exactly what was put.
TEST(TextOutput, EndsTheTextWhereTheCursorStands)
{
    StringOutput out(64);
    put(out, "ab", 20);
    put(out, "", 5);
    put(out, "c");
    EXPECT_EQ(out.str(), "abc");
}

// A text that goes on by sputn and is not taken whole throws; what was
// taken stays.
TEST(TextOutput, ShortWriteThrows)
{
    RefusingBuffer out(3);
    put(out, "ab");
    EXPECT_THROW(put(out, "cde"), std::ios_base::failure);
    EXPECT_EQ(out.str(), "abc");
}

TEST(TextOutput, FoundAsTheBufferOfAStream)
{
    StringOutput out;
    std::ostream stream(&out);
    EXPECT_EQ(&io::textOutputOf(stream), &out);
}

#if GTEST_HAS_DEATH_TEST
// A stream whose buffer is none is an error of the program: it ends.
TEST(TextOutputDeathTest, AStreamWithAnotherBufferEndsTheProgram)
{
    std::stringbuf plain;
    std::ostream stream(&plain);
    EXPECT_DEATH(io::textOutputOf(stream), "");
    stream.rdbuf(nullptr);
    EXPECT_DEATH(io::textOutputOf(stream), "");
}
#endif

}  // namespace
