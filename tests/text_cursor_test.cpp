#include "bytes/text_cursor.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/short_text.h"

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

// A short text is put as one fixed move of its whole room, beside the
// plain piece of its view: both give the same bytes at every length, and
// the fast path writes nothing past the room that roomFor() asks for.
TEST(TextCursor, PutsAShortTextAsItsViewAndWithinItsRoom)
{
    for (std::size_t n = 0; n <= 3 * ShortText::kOwnCapacity; ++n) {
        std::string bytes(n, '\0');
        for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>('a' + i % 26);
        const ShortText text(bytes);
        const std::size_t room = TextCursor::roomFor(text);
        ASSERT_GE(room, n);

        std::string plain(room + 1, '#');
        TextCursor plainAt(plain.data(), plain.data() + room + 1);
        plainAt << text.view() << 'x';

        std::string fast(room + 1 + 8, '#');
        TextCursor fastAt(fast.data(), fast.data() + room + 1);
        fastAt << text;
        EXPECT_EQ(fast.substr(room + 1), std::string(8, '#')) << n << " bytes";
        fastAt << 'x';
        ASSERT_EQ(fastAt.position() - fast.data(), plainAt.position() - plain.data()) << n << " bytes";
        EXPECT_EQ(fast.substr(0, n + 1), plain.substr(0, n + 1)) << n << " bytes";
        EXPECT_EQ(plain.substr(0, n + 1), bytes + "x");
    }
}

}  // namespace
