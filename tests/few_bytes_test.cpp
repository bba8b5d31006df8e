#include "bytes/few_bytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Every length either side of the word sizes and of 16, each string in a
// buffer of its own exact size, so that a read past it is seen under the
// sanitizers.
constexpr std::size_t kLongest = 40;

std::unique_ptr<char[]> bytesOf(std::size_t n, char first)
{
    auto p = std::make_unique<char[]>(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<char>(first + static_cast<char>(i * 7));
    return p;
}

TEST(CopyBytes, CopiesWhatMemcpyCopiesAndNothingAround)
{
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const auto from = bytesOf(n, 'a');
        std::string to(n + 2, '#');
        copyBytes(&to[1], from.get(), n);
        EXPECT_EQ(to, "#" + std::string(from.get(), n) + "#") << n << " bytes";
    }
}

TEST(SameBytes, AgreesWithEqualityAtEveryLengthAndEveryByte)
{
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const auto a = bytesOf(n, 'a');
        auto b = bytesOf(n, 'a');
        const std::string_view av(a.get(), n);
        EXPECT_TRUE(sameBytes(av, std::string_view(b.get(), n))) << n << " bytes";
        for (std::size_t i = 0; i < n; ++i) {
            b[i] ^= 1;
            EXPECT_FALSE(sameBytes(av, std::string_view(b.get(), n)))
                << n << " bytes, byte " << i << " differs";
            b[i] ^= 1;
        }
        if (n > 0) {
            EXPECT_FALSE(sameBytes(av, av.substr(0, n - 1))) << n << " bytes against one fewer";
            EXPECT_FALSE(sameBytes(av.substr(0, n - 1), av)) << n - 1 << " bytes against one more";
        }
    }
}

}  // namespace
