#include "reader/last_line_feed.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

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

}  // namespace
