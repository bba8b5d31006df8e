// The pass of word_index.h with AVX2, 32 bytes a compare, and BMI1 and
// POPCNT for the masks: two compares a step of 64 bytes where the
// processor's words are 64 bits, one a step of 32 bytes where they are 32.
// This file alone is compiled for those instruction sets, and the program
// runs it only where the processor has them (bytes::processorHasAvx2): so it
// uses nothing of the program's but its own internal code, the pass's table
// of bits, which is plain data, and the instruction set's intrinsics, none
// of which another file could be given.

#include "reader/word_index.h"

#if defined(__AVX2__) && defined(__BMI__) && defined(__POPCNT__)

#include <climits>
#include <cstdint>
#include <immintrin.h>

#include "reader/index_pass.h"

namespace {

// 8 bytes loaded and widened by one instruction of SSE4.1, which AVX2 takes
// in.
struct WidenWithSse41 {
    static __m128i load(const std::uint8_t* eight)
    {
        return _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(eight)));
    }
};
using PutWithSse41 = PutWith<WidenWithSse41>;

// White space and line feeds among the 32 bytes from p, as two masks of 32
// bits. Each white space byte is the one of its low half in a table of 16;
// a byte above 127 looks up zero, which it is not.
inline void classify32(const char* p, std::uint32_t& space, std::uint32_t& lineFeeds)
{
    // Loaded with lddqu, which is loadu to the processor: a loadu'd value
    // g++ for 32-bit x86 stores on the stack and reads three times from
    // there, an lddqu'd one it keeps in a register.
    const __m256i v = _mm256_lddqu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i table =
        _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,  //
                         ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    const __m256i white = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
    space = static_cast<std::uint32_t>(_mm256_movemask_epi8(white));
    lineFeeds =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))));
}

#if UINTPTR_MAX > 0xFFFFFFFFU
struct Avx2Look : PutWithSse41 {
    using Mask = std::uint64_t;
    static constexpr unsigned kLineEndsAlways = 2;
    static constexpr bool kCountsBits = true;
    static constexpr bool kTwoStepsARound = false;

    static void classify(const char* p, Mask& space, Mask& lineFeeds)
    {
        std::uint32_t s0 = 0;
        std::uint32_t l0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t l1 = 0;
        classify32(p, s0, l0);
        classify32(p + 32, s1, l1);
        space = s0 | Mask{s1} << 32;
        lineFeeds = l0 | Mask{l1} << 32;
    }
    static unsigned lowestBit(Mask bits) { return static_cast<unsigned>(_tzcnt_u64(bits)); }
    static unsigned popCount(Mask bits) { return static_cast<unsigned>(_mm_popcnt_u64(bits)); }
};
#else
struct Avx2Look : PutWithSse41 {
    using Mask = std::uint32_t;
    static constexpr unsigned kLineEndsAlways = 1;
    static constexpr bool kCountsBits = true;
    // Two steps a round: a tenth less time for the pass than one, with the
    // registers of 32-bit x86 (where two were slower for the SSE2 way).
    static constexpr bool kTwoStepsARound = true;

    static void classify(const char* p, Mask& space, Mask& lineFeeds) { classify32(p, space, lineFeeds); }
    static unsigned lowestBit(Mask bits) { return _tzcnt_u32(bits); }
    static unsigned popCount(Mask bits) { return static_cast<unsigned>(_mm_popcnt_u32(bits)); }
};
#endif

}  // namespace

IndexCounts indexBytesAvx2(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds)
{
    return indexWith<Avx2Look>(begin, size, starts, lineEnds);
}

#endif
