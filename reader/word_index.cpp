/*
 * Lists the indexing passes this processor can run, widest first, and runs the chosen one over a
 * block. WordIndex is given its pass once and owns the arrays. Each build() overwrites the index
 * before it.
 */
#include "reader/word_index.h"

#include <cassert>

#include "bytes/compiler.h"
#include "reader/white_space.h"

#if defined(__SSE2__)
IndexCounts indexBytesSse2(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds);
#endif
#if defined(NEZOK_INDEX_AVX2)
IndexCounts indexBytesAvx2(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds);
#endif

IndexCounts indexBytesPlain(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds)
{
    IndexCounts counts = {};
    bool spaceBefore = true;
    for (std::size_t at = 0; at < size; ++at) {
        const bool space = isSpace(begin[at]);
        // For " ab c\n" this writes starts 1 and 4, and the line feed goes to lineEnds as 5.
        if (!space && spaceBefore) starts[counts.starts++] = static_cast<Offset>(at);
        if (begin[at] == '\n') lineEnds[counts.lineEnds++] = static_cast<Offset>(at);
        spaceBefore = space;
    }
    return counts;
}

const IndexBytes* indexWays()
{
    static const IndexBytes ways[] = {
#if defined(NEZOK_INDEX_AVX2)
        bytes::processorHasAvx2() ? indexBytesAvx2 : nullptr,
#endif
#if defined(__SSE2__)
        indexBytesSse2,
#endif
        indexBytesPlain,
        nullptr,
    };
    // A way the processor has not got stands first, as nullptr, if at all.
    return ways[0] != nullptr ? ways : ways + 1;
}

// The arrays begin uninitialised: both counts are zero, but wordStart(0) has no value before the
// first build().
WordIndex::WordIndex(std::size_t most, IndexBytes way)
    : _starts(new Offset[indexRoom(most)]), _lineEnds(new Offset[indexRoom(most)]), _counts(), _way(way)
{
    assert(most <= kMostIndexed);
}

void WordIndex::build(const char* begin, std::size_t size)
{
    // The pass must run first, since it may fill slots past its count, where the closing entry
    // goes.
    _counts = _way(begin, size, _starts.get(), _lineEnds.get());
    // The last line feed, or where there is none, the start.
    _starts[_counts.starts] = static_cast<Offset>(_counts.lineEnds > 0 ? _lineEnds[_counts.lineEnds - 1] : 0);
}
