/*
 * Finds the first Ctrl-Z in a run of bytes and ends a stream buffer's text there. Single and bulk
 * reads share _ended; once it is set, they report the end without touching the wrapped buffer.
 */
#include "reader/before_ctrl_z.h"

#include <cstddef>

#include "bytes/compiler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

const char* firstCtrlZPlain(const char* p, std::size_t n)
{
    const char* const end = p + n;
    while (p != end && *p != kCtrlZ) ++p;
    return p;
}

#if defined(__SSE2__)
const char* firstCtrlZ(const char* p, std::size_t n)
{
    const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
    // Mostly there is none: 64 bytes are looked at with one branch, and the
    // 16 that hold the first are found below.
    for (; n >= 64; p += 64, n -= 64) {
        const auto at = [&](std::size_t i) {
            return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), ctrlZ);
        };
        const __m128i any = _mm_or_si128(_mm_or_si128(at(0), at(16)), _mm_or_si128(at(32), at(48)));
        // p and n still stand at this group, so the next loop scans it again and finds the byte
        // within four steps.
        if (_mm_movemask_epi8(any) != 0) break;
    }
    for (; n >= 16; p += 16, n -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, ctrlZ)));
        // Bit i stands for p[i], so the lowest set bit is the first match: a mask of 0x0108 gives
        // p + 3.
        if (mask != 0) return p + bytes::countTrailingZeros(mask);
    }
    return firstCtrlZPlain(p, n);
}
#else
const char* firstCtrlZ(const char* p, std::size_t n) { return firstCtrlZPlain(p, n); }
#endif

BeforeCtrlZ::int_type BeforeCtrlZ::underflow()
{
    if (_ended) return traits_type::eof();
    const int_type c = _in.sgetc();
    _ended = traits_type::eq_int_type(c, traits_type::to_int_type(kCtrlZ));
    return _ended ? traits_type::eof() : c;
}

BeforeCtrlZ::int_type BeforeCtrlZ::uflow()
{
    const int_type c = underflow();
    // underflow() only peeks, so without this the next call would give the same byte again.
    if (!traits_type::eq_int_type(c, traits_type::eof())) _in.sbumpc();
    return c;
}

std::streamsize BeforeCtrlZ::xsgetn(char* s, std::streamsize n)
{
    if (_ended) return 0;
    const std::streamsize got = _in.sgetn(s, n);
    const char* const at = firstCtrlZ(s, static_cast<std::size_t>(got));
    // Bytes past the Ctrl-Z are already taken from _in and lie in s, but go uncounted: if it is
    // third of 5, 2 is returned.
    if (at != s + got) {
        _ended = true;
        return at - s;
    }
    return got;
}
