// The pass of word_index.h with SSE2, 16 bytes a compare: four of them a
// step of 64 bytes where the processor's words are 64 bits, two of them a
// step of 32 bytes where they are 32 bits (as on 32-bit Windows), so that a
// step's mask is one word of the processor.

#include "reader/word_index.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <climits>
#include <cstdint>

#include "bytes/compiler.h"
#include "reader/index_pass.h"

namespace {

// White space and line feeds among the 16 bytes from p, as two masks of 16
// bits.
inline void classify16(const char* p, unsigned& space, unsigned& lineFeeds)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Adding 0x80 - '\t' turns tab to carriage return into the five lowest
    // signed byte values, and nothing else into them.
    const __m128i controls = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - '\t'))),
                                            _mm_set1_epi8(static_cast<char>(0x80 + 5)));
    const __m128i blanks = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    space = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(controls, blanks)));
    lineFeeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
}

#if UINTPTR_MAX > 0xFFFFFFFFU
struct Sse2Look : PutWithSse2 {
    using Mask = std::uint64_t;
    static constexpr unsigned kLineEndsAlways = 2;
    // Without POPCNT, which SSE2 does not bring.
    static constexpr bool kCountsBits = false;
    static constexpr bool kTwoStepsARound = false;

    static void classify(const char* p, Mask& space, Mask& lineFeeds)
    {
        space = 0;
        lineFeeds = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            unsigned s = 0;
            unsigned l = 0;
            classify16(p + 16 * i, s, l);
            space |= Mask{s} << 16 * i;
            lineFeeds |= Mask{l} << 16 * i;
        }
    }
    // The top bit stands in for a mask with none set, whose slots are not used.
    static unsigned lowestBit(Mask bits) { return bytes::countTrailingZeros(bits | Mask{1} << 63); }
};
#else
struct Sse2Look : PutWithSse2 {
    using Mask = std::uint32_t;
    static constexpr unsigned kLineEndsAlways = 1;
    // Without POPCNT, which SSE2 does not bring.
    static constexpr bool kCountsBits = false;
    static constexpr bool kTwoStepsARound = false;

    static void classify(const char* p, Mask& space, Mask& lineFeeds)
    {
        unsigned s0 = 0;
        unsigned l0 = 0;
        unsigned s1 = 0;
        unsigned l1 = 0;
        classify16(p, s0, l0);
        classify16(p + 16, s1, l1);
        space = s0 | s1 << 16;
        lineFeeds = l0 | l1 << 16;
    }
    static unsigned lowestBit(Mask bits) { return bytes::countTrailingZeros(bits | Mask{1} << 31); }
};
#endif

}  // namespace

IndexCounts indexBytesSse2(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds)
{
    return indexWith<Sse2Look>(begin, size, starts, lineEnds);
}

#endif
