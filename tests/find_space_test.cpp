#include "reader/find_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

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

// Line feeds at every place, none, one or two of them, in texts of
// every length up to 40, within and across the 16 bytes looked at together.
TEST(PastLastLineFeed, EqualsTheByteAtATimeLoop)
{
    for (std::size_t size = 0; size <= 40; ++size) {
        for (std::size_t first = 0; first <= size; ++first) {
            for (std::size_t second = first; second <= size; ++second) {
                std::vector<char> bytes(size, 'x');
                if (first < size) bytes[first] = '\n';
                if (second < size) bytes[second] = '\n';
                const char* const begin = bytes.data();
                const char* const end = begin + size;
                ASSERT_EQ(pastLastLineFeed(begin, end) - begin, pastLastLineFeedPlain(begin, end) - begin)
                    << "size " << size << ", line feeds at " << first << " and " << second;
            }
        }
    }
    const char text[] = "ab\ncd\nef";
    EXPECT_EQ(pastLastLineFeedPlain(text, text + 8), text + 6);
    EXPECT_EQ(pastLastLineFeedPlain(text, text + 2), text);
}

TEST(PassBlanks, StopsAtTheFirstByteThatIsNoBlank)
{
    EXPECT_EQ(*passBlanks(" \t\v\f\rx"), 'x');
    EXPECT_EQ(*passBlanks("  \n"), '\n');
    EXPECT_EQ(*passBlanks("x "), 'x');
}

}  // namespace
