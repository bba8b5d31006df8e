#include "reader/before_ctrl_z.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "string_source.h"

namespace {

// The scan 64 and 16 bytes at a time finds what the byte-at-a-time loop
// finds: the first Ctrl-Z, at every place in texts of every length up to a
// few looks of each size, a second one after it, and none, though more
// follow the text.
TEST(FirstCtrlZ, EqualsTheByteAtATimeLoop)
{
    for (std::size_t n = 0; n <= 200; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {
            // Ctrl-Z past the n bytes too, from the second on, which a scan
            // that looks past them would find.
            std::string text = std::string(n, 'a') + 'b' + std::string(80, '\x1A');
            if (at < n) text[at] = '\x1A';
            if (at + 3 < n) text[at + 3] = '\x1A';
            const char* const p = text.data();
            ASSERT_EQ(firstCtrlZ(p, n) - p, firstCtrlZPlain(p, n) - p) << n << ", " << at;
            ASSERT_EQ(firstCtrlZPlain(p, n) - p, static_cast<std::ptrdiff_t>(at)) << n << ", " << at;
        }
    }
}

// Where the Ctrl-Z comes, in the first read or a later one, the text ends
// before it, and nothing is read after it.
TEST(BeforeCtrlZ, EndsAtTheFirstCtrlZ)
{
    const struct {
        std::vector<std::string> pieces;
        std::string text;
        std::size_t reads;
    } cases[] = {
        {{"ab\x1A"
          "c",
          "d"},
         "ab",
         1},
        {{"ab",
          "c\x1A"
          "d",
          "e"},
         "abc",
         2},
        {{"\x1A"}, "", 1},
        {{"ab", "cd"}, "abcd", 3},
    };
    for (const auto& c : cases) {
        StringSource in(c.pieces);
        BeforeCtrlZ text(in);
        EXPECT_EQ(allBytesOf(text), c.text) << testing::PrintToString(c.pieces);
        EXPECT_EQ(in.call.asked.size(), c.reads) << testing::PrintToString(c.pieces);
    }
}

// Read in blocks, as the line reader reads it: a block ends at the Ctrl-Z.
TEST(BeforeCtrlZ, GivesABlockUpToTheCtrlZ)
{
    StringSource in(std::vector<std::string>{"ab",
                                             "c\x1A"
                                             "d",
                                             "e"});
    BeforeCtrlZ text(in);
    char block[8];
    EXPECT_EQ(text.sgetn(block, 8), 2);
    EXPECT_EQ(text.sgetn(block, 8), 1);
    EXPECT_EQ(block[0], 'c');
    EXPECT_EQ(text.sgetn(block, 8), 0);
    EXPECT_EQ(in.call.asked.size(), 2U);
}

// Taken a byte at a time, the text ends at the Ctrl-Z, which stays in the
// input with all after it: nothing more is taken from there.
TEST(BeforeCtrlZ, TakesNothingPastTheCtrlZ)
{
    std::stringbuf in(
        "a\x1A"
        "b");
    BeforeCtrlZ text(in);
    EXPECT_EQ(text.sbumpc(), 'a');
    EXPECT_EQ(text.sbumpc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(text.sbumpc(), std::streambuf::traits_type::eof());
    EXPECT_EQ(in.sgetc(), 0x1A);
}

}  // namespace
