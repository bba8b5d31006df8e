#ifndef NEZOK_READER_INDEX_PASS_H
#define NEZOK_READER_INDEX_PASS_H

// The pass of word_index.h, written once for every way of looking at the
// bytes. A look classifies one step of bytes, as many as its mask has bits,
// into white space and line feeds; the pass turns the masks into offsets.
// Included only by the files of the ways: everything here has internal
// linkage, so that each file's copy is compiled for that file's instruction
// set and none is taken for another's.

#include <cstddef>
#include <cstdint>

#include "reader/word_index.h"

namespace {

// Writes base + i for each bit i set in bits, lowest first, to out; returns
// their count. The first kAlways slots are written whatever the count, with
// no branch, and a branch is taken only where more bits are set: the count
// follows the text, with no pattern that a branch could predict.
// REQUIRES: out has room for kAlways slots, and for as many as the count.
template <unsigned kAlways, class Look, class Mask>
inline std::size_t flatten(Mask bits, std::uint32_t base, std::uint32_t* out)
{
    const unsigned count = Look::popCount(bits);
    for (unsigned i = 0; i < kAlways; ++i) {
        out[i] = base + Look::lowestBit(bits);
        bits &= bits - 1;
    }
    if (count > kAlways) {
        for (unsigned i = kAlways; bits != 0; ++i) {
            out[i] = base + Look::lowestBit(bits);
            bits &= bits - 1;
        }
    }
    return count;
}

// The pass over the `size` bytes from begin, one step of the look at a
// time; the last step's bits past the size count as white space.
template <class Look>
IndexCounts indexWith(const char* begin, std::size_t size, std::uint32_t* starts, std::uint32_t* lineEnds)
{
    using Mask = typename Look::Mask;
    constexpr std::size_t kStep = sizeof(Mask) * 8;
    IndexCounts counts = {};
    Mask spaceBefore = 1;  // bit 0: the byte before the step is white space
    for (std::size_t at = 0; at < size; at += kStep) {
        Mask space = 0;
        Mask lineFeeds = 0;
        Look::classify(begin + at, space, lineFeeds);
        if (size - at < kStep) {
            const Mask inside = (Mask{1} << (size - at)) - 1;
            space |= ~inside;
            lineFeeds &= inside;
        }
        const Mask wordStarts = ~space & (space << 1 | spaceBefore);
        spaceBefore = space >> (kStep - 1);
        const auto base = static_cast<std::uint32_t>(at);
        counts.starts += flatten<Look::kStartsAlways, Look>(wordStarts, base, starts + counts.starts);
        counts.lineEnds += flatten<Look::kLineEndsAlways, Look>(lineFeeds, base, lineEnds + counts.lineEnds);
    }
    return counts;
}

}  // namespace

#endif
