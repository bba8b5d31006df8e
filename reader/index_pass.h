#ifndef NEZOK_READER_INDEX_PASS_H
#define NEZOK_READER_INDEX_PASS_H

// The pass of word_index.h, written once for every way of looking at the
// bytes. A look classifies one step of bytes, as many as its mask has bits,
// into white space and line feeds; the pass turns the masks into offsets.
// Included only by the files of the ways: its code has internal linkage, so
// that each file's copy is compiled for that file's instruction set and none
// is taken for another's.

#include <cstddef>
#include <cstdint>

#include "reader/word_index.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// For each byte value, the offsets of its bits that are set, lowest first,
// in 8 slots of one byte, and their count: the word starts of 8 bytes are
// put as one load of 8 bytes, widened to 8 offsets, and one move of 16
// bytes, with no branch and no chain from one to the next. An entry of 8
// bytes is found by the scaled index of one instruction, and aligned to 8,
// so that none spans two cache lines. Data alone, the same for every way,
// so it may be shared.
// Plain arrays, so that no function of the standard library's is called for
// them in a file of its own instruction set.
struct BitsOfByte {
    alignas(8) std::uint8_t offsets[256][8];
    std::uint8_t counts[256];
};

inline constexpr BitsOfByte kBitsOfByte = [] {
    BitsOfByte bits{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned count = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            if ((byte >> bit & 1U) != 0) bits.offsets[byte][count++] = static_cast<std::uint8_t>(bit);
        bits.counts[byte] = static_cast<std::uint8_t>(count);
    }
    return bits;
}();

namespace {

#if defined(__SSE2__)
// The puts of putEvery, in SSE2 but for Widen::load, which loads the 8
// offsets at `eight` and widens them to 16 bits: each plus the step's base
// and 8 for each byte of the mask before them, put to out with one move of
// 16 bytes.
template <class Widen>
struct PutWith {
    static __m128i bases(Offset base) { return _mm_set1_epi16(static_cast<short>(base)); }
    static void putEight(const std::uint8_t* eight, __m128i bases, unsigned byte, Offset* out)
    {
        const __m128i moved = _mm_add_epi16(bases, _mm_set1_epi16(static_cast<short>(8 * byte)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi16(Widen::load(eight), moved));
    }
};

// 8 bytes loaded, then interleaved with zeros.
struct WidenWithSse2 {
    static __m128i load(const std::uint8_t* eight)
    {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(eight));
        return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    }
};
using PutWithSse2 = PutWith<WidenWithSse2>;
#endif

// Writes base + i for each bit i set in bits, lowest first, to out, 8 bits
// at a time; returns their count. Each 8 bits write 8 slots, whatever their
// count. REQUIRES: out has room for the count and 8 slots more.
template <class Look, class Mask>
inline std::size_t putEvery(Mask bits, Offset base, Offset* out)
{
    const auto bases = Look::bases(base);
    std::size_t count = 0;
    for (unsigned byte = 0; byte < sizeof(Mask); ++byte) {
        const auto eight = static_cast<unsigned>(bits >> 8 * byte & 0xFFU);
        Look::putEight(kBitsOfByte.offsets[eight], bases, byte, out + count);
        count += kBitsOfByte.counts[eight];
    }
    return count;
}

// Writes base + i for each bit i set in bits, lowest first, to out; returns
// their count. The first kAlways slots are written whatever the count, with
// no branch, and a branch is taken only where more bits are set: for bits
// that are mostly few, as line feeds are. Where the look counts bits with
// one instruction (Look::kCountsBits), the count comes first and that
// branch tests it; elsewhere each slot written adds its bit to the count.
// REQUIRES: out has room for kAlways slots, and for as many as the count.
template <unsigned kAlways, class Look, class Mask>
inline std::size_t putFew(Mask bits, Offset base, Offset* out)
{
    unsigned count = 0;
    if constexpr (Look::kCountsBits) count = Look::popCount(bits);
    for (unsigned i = 0; i < kAlways; ++i) {
        out[i] = static_cast<Offset>(base + Look::lowestBit(bits));
        if constexpr (!Look::kCountsBits) count += bits != 0;
        bits &= bits - 1;
    }
    if (Look::kCountsBits ? count > kAlways : bits != 0) {
        for (unsigned i = kAlways; bits != 0; ++i) {
            out[i] = static_cast<Offset>(base + Look::lowestBit(bits));
            bits &= bits - 1;
            if constexpr (!Look::kCountsBits) ++count;
        }
    }
    return count;
}

// The pass over the `size` bytes from begin, one step of the look at a
// time: the whole steps in a loop that has no partial step to test for
// (two steps a round where Look::kTwoStepsARound), then the last, partial
// step, if any, whose bytes past the size count as white space and not as
// line feeds. The arrays' ends are kept as pointers, not counts, which
// leaves the loop one value fewer to hold.
template <class Look>
IndexCounts indexWith(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds)
{
    using Mask = typename Look::Mask;
    constexpr std::size_t kStep = sizeof(Mask) * 8;
    Offset* startsEnd = starts;
    Offset* lineEndsEnd = lineEnds;
    Mask spaceBefore = 1;  // bit 0: the byte before the step is white space
    const auto put = [&](std::size_t at, Mask space, Mask lineFeeds) {
        const Mask wordStarts = ~space & (space << 1 | spaceBefore);
        spaceBefore = space >> (kStep - 1);
        const auto base = static_cast<Offset>(at);
        startsEnd += putEvery<Look>(wordStarts, base, startsEnd);
        lineEndsEnd += putFew<Look::kLineEndsAlways, Look>(lineFeeds, base, lineEndsEnd);
    };
    const std::size_t whole = size - size % kStep;
    std::size_t at = 0;
    if constexpr (Look::kTwoStepsARound) {
        for (; at + 2 * kStep <= whole; at += 2 * kStep) {
            Mask space = 0;
            Mask lineFeeds = 0;
            Mask nextSpace = 0;
            Mask nextLineFeeds = 0;
            Look::classify(begin + at, space, lineFeeds);
            Look::classify(begin + at + kStep, nextSpace, nextLineFeeds);
            put(at, space, lineFeeds);
            put(at + kStep, nextSpace, nextLineFeeds);
        }
    }
    for (; at < whole; at += kStep) {
        Mask space = 0;
        Mask lineFeeds = 0;
        Look::classify(begin + at, space, lineFeeds);
        put(at, space, lineFeeds);
    }
    if (at < size) {
        Mask space = 0;
        Mask lineFeeds = 0;
        Look::classify(begin + at, space, lineFeeds);
        const Mask inside = (Mask{1} << (size - at)) - 1;
        put(at, space | ~inside, lineFeeds & inside);
    }
    return {static_cast<std::size_t>(startsEnd - starts), static_cast<std::size_t>(lineEndsEnd - lineEnds)};
}

}  // namespace

#endif
