#include "reader/white_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace {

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

TEST(PassBlanks, StopsAtTheFirstByteThatIsNoBlank)
{
    EXPECT_EQ(*passBlanks(" \t\v\f\rx"), 'x');
    EXPECT_EQ(*passBlanks("  \n"), '\n');
    EXPECT_EQ(*passBlanks("x "), 'x');
}

}  // namespace
