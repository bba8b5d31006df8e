#include "bytes/compiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Every value with one bit set, with each bit above or below it set too:
// the builtins count as the plain loops do.
TEST(CountZeros, EqualTheLoops)
{
    for (unsigned bit = 0; bit < 32; ++bit) {
        const std::uint32_t one = std::uint32_t{1} << bit;
        EXPECT_EQ(bytes::countTrailingZeros(one), bit);
        EXPECT_EQ(bytes::countLeadingZeros(one), 31 - bit);
        for (unsigned other = 0; other < 32; ++other) {
            const std::uint32_t v = one | std::uint32_t{1} << other;
            ASSERT_EQ(bytes::countTrailingZeros(v), bytes::countTrailingZerosPlain(v)) << v;
            ASSERT_EQ(bytes::countLeadingZeros(v), bytes::countLeadingZerosPlain(v)) << v;
        }
    }
    EXPECT_EQ(bytes::countTrailingZerosPlain(0x80000000U), 31U);
    EXPECT_EQ(bytes::countLeadingZerosPlain(1U), 31U);
}

// The same for 64 bits: every bit, with each bit above or below it set too.
TEST(CountZeros, EqualsTheLoopIn64Bits)
{
    for (unsigned bit = 0; bit < 64; ++bit) {
        const std::uint64_t one = std::uint64_t{1} << bit;
        EXPECT_EQ(bytes::countTrailingZeros(one), bit);
        for (unsigned other = 0; other < 64; ++other) {
            const std::uint64_t v = one | std::uint64_t{1} << other;
            ASSERT_EQ(bytes::countTrailingZeros(v), bytes::countTrailingZerosPlain(v)) << v;
        }
    }
}

// At the edges of the sum's range, both adds take or refuse alike, leaving
// a refused sum as it was.
TEST(AddWithinRange, EqualsThePlainAddAtTheEdges)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    for (const std::int64_t a : {kMax, kMax - 1, kMax - kMost, kMax - kMost - 1, std::int64_t{0}, kMin,
                                 kMin + 1, kMin - kLeast, kMin - kLeast + 1}) {
        for (const std::int32_t b : {0, 1, -1, kMost, kLeast}) {
            std::int64_t builtin = a;
            std::int64_t plain = a;
            const bool taken = bytes::addWithinRange(builtin, b);
            ASSERT_EQ(taken, bytes::addWithinRangePlain(plain, b)) << a << " + " << b;
            ASSERT_EQ(builtin, plain) << a << " + " << b;
            const bool fits = b >= 0 ? a <= kMax - b : a >= kMin - b;
            ASSERT_EQ(taken, fits) << a << " + " << b;
            ASSERT_EQ(builtin, taken ? a + b : a) << a << " + " << b;
        }
    }
}

}  // namespace
