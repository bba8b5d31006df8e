#include "reader/white_space.h"

#include "bytes/compiler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const char* findSpacePlain(const char* p)
{
    while (!isSpace(*p)) ++p;
    return p;
}

#if defined(__SSE2__)
// Out of line: it serves the rare paths of the reading's loops, which run
// some 3% fewer instructions with it not inlined, and on 32-bit Windows its
// vectors of 16 bytes would cost them their frame pointer (see
// CMakeLists.txt, 32-bit x86).
NEZOK_NOINLINE const char* findSpace(const char* p)
{
    const __m128i blank = _mm_set1_epi8(' ');
    // Adding 0x80 - '\t' turns tab to carriage return into the five lowest
    // signed byte values, and nothing else into them.
    const __m128i shift = _mm_set1_epi8(static_cast<char>(0x80 - '\t'));
    const __m128i aboveControls = _mm_set1_epi8(static_cast<char>(0x80 + 5));
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i controls = _mm_cmplt_epi8(_mm_add_epi8(v, shift), aboveControls);
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, blank), controls));
        if (mask != 0) return p + bytes::countTrailingZeros(static_cast<unsigned>(mask));
    }
}
#else
const char* findSpace(const char* p) { return findSpacePlain(p); }
#endif
