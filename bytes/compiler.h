#ifndef NEZOK_BYTES_COMPILER_H
#define NEZOK_BYTES_COMPILER_H

// The compiler's builtins and attributes that the program uses, each in one
// place with a plain fallback beside it (the functions' fallbacks named
// ...Plain, so that both can be compared), for a compiler that has not got
// it. GCC and Clang have them all; any other C++17 compiler builds the
// program on the fallbacks, which give the same results, only slower.

#include <cstdint>
#include <limits>

#if defined(__has_cpp_attribute)
#define NEZOK_HAS_CPP_ATTRIBUTE(a) __has_cpp_attribute(a)
#else
#define NEZOK_HAS_CPP_ATTRIBUTE(a) 0
#endif

// Inlines into the function it marks every call it makes whose code the
// compiler sees, and their calls in turn. Not with g++ for 32-bit Windows:
// there the rare paths so taken in too (their calls to std::string and to
// the stream buffers) make g++ keep a frame pointer in the loop, a register
// of seven (see CMakeLists.txt, 32-bit x86), and the loop's functions are
// inlined as the compiler chooses.
#if NEZOK_HAS_CPP_ATTRIBUTE(gnu::flatten) && \
    !(defined(__GNUC__) && !defined(__clang__) && defined(__i386__) && defined(_WIN32))
#define NEZOK_FLATTEN [[gnu::flatten]]
#else
#define NEZOK_FLATTEN
#endif

// Keeps the function it marks from being inlined into its callers.
#if NEZOK_HAS_CPP_ATTRIBUTE(gnu::noinline)
#define NEZOK_NOINLINE [[gnu::noinline]]
#else
#define NEZOK_NOINLINE
#endif

namespace bytes {

// c, which is mostly true: the compiler lays the code out so that the path
// where it is runs on straight.
inline bool mostly(bool c)
{
#if defined(__GNUC__)
    return __builtin_expect(c, true);
#else
    return c;
#endif
}

// The count of zero bits below the lowest bit set in v.
// REQUIRES: v is not 0.
inline unsigned countTrailingZerosPlain(std::uint32_t v)
{
    unsigned n = 0;
    for (; (v & 1U) == 0; v >>= 1) ++n;
    return n;
}

inline unsigned countTrailingZeros(std::uint32_t v)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctz(v));
#else
    return countTrailingZerosPlain(v);
#endif
}

inline unsigned countTrailingZerosPlain(std::uint64_t v)
{
    unsigned n = 0;
    for (; (v & 1U) == 0; v >>= 1) ++n;
    return n;
}

inline unsigned countTrailingZeros(std::uint64_t v)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctzll(v));
#else
    return countTrailingZerosPlain(v);
#endif
}

// The count of zero bits above the highest bit set in v.
// REQUIRES: v is not 0.
inline unsigned countLeadingZerosPlain(std::uint32_t v)
{
    unsigned n = 0;
    for (; (v & 0x80000000U) == 0; v <<= 1) ++n;
    return n;
}

inline unsigned countLeadingZeros(std::uint32_t v)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_clz(v));
#else
    return countLeadingZerosPlain(v);
#endif
}

// Adds b to a; false, leaving a as it was, if the sum is beyond the range of
// a.
inline bool addWithinRangePlain(std::int64_t& a, std::int32_t b)
{
    if (b > 0 ? a > std::numeric_limits<std::int64_t>::max() - b
              : a < std::numeric_limits<std::int64_t>::min() - b)
        return false;
    a += b;
    return true;
}

inline bool addWithinRange(std::int64_t& a, std::int32_t b)
{
#if defined(__GNUC__)
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return false;  // one add and one jump
    a = sum;
    return true;
#else
    return addWithinRangePlain(a, b);
#endif
}

// True if the processor that runs the program has AVX2, BMI1 and POPCNT,
// which the widest look at a block's bytes needs (see reader/word_index.h).
inline bool processorHasAvx2()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

}  // namespace bytes

#endif
