#include "bytes/text_cursor.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Sums of up to four digits take a path of their own beside std::to_chars:
// each of them, and the values at its edges, come out as to_chars puts them.
TEST(TextCursor, PutsEveryNumberAsToCharsDoes)
{
    std::vector<std::int64_t> values = {-10000, -9999, -1000, -1, 10000, 10001, 99999, 123456789};
    for (std::int64_t n = 0; n < 10000; ++n) values.push_back(n);
    for (const std::int64_t n : values) {
        char expected[TextCursor::kInt64Chars];
        const auto expectedSize =
            static_cast<std::size_t>(std::to_chars(expected, expected + sizeof expected, n).ptr - expected);
        char put[TextCursor::kInt64Chars + 1];
        TextCursor at(put, put + sizeof put);
        at << n << 'x';
        ASSERT_EQ(std::string(put, static_cast<std::size_t>(at.position() - put)),
                  std::string(expected, expectedSize) + "x")
            << n;
    }
}

}  // namespace
