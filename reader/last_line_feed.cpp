#include "reader/last_line_feed.h"

#include "bytes/compiler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const char* pastLastLineFeedPlain(const char* begin, const char* limit)
{
    while (limit != begin && limit[-1] != '\n') --limit;
    return limit;
}

#if defined(__SSE2__)
// Out of line: it serves the rare paths of the reading's loops, which run
// some 3% fewer instructions with it not inlined, and on 32-bit Windows its
// vectors of 16 bytes would cost them their frame pointer (see
// CMakeLists.txt, 32-bit x86).
NEZOK_NOINLINE const char* pastLastLineFeed(const char* begin, const char* limit)
{
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; limit - begin >= 16; limit -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(limit - 16));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lineFeed)));
        // The highest bit set is the last line feed of the 16 bytes; the
        // count of the bits above it takes in the 16 bits above the mask.
        if (mask != 0) return limit - (bytes::countLeadingZeros(mask) - 16);
    }
    return pastLastLineFeedPlain(begin, limit);
}
#else
const char* pastLastLineFeed(const char* begin, const char* limit)
{
    return pastLastLineFeedPlain(begin, limit);
}
#endif
