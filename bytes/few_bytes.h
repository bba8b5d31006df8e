#ifndef NEZOK_BYTES_FEW_BYTES_H
#define NEZOK_BYTES_FEW_BYTES_H

// Copies and comparisons of byte strings that are mostly a few bytes long,
// such as identifiers and channel names, where a call to the C library's
// memcpy or memcmp costs more than the work. Up to 16 bytes are moved as
// two words of a fixed size, the first and the last of the string, which
// overlap where the string is shorter than two words; a longer string goes
// to the library. Only the bytes of the strings are read, and no byte order
// is assumed: words are only copied and compared for equality.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bytes {

// The first and the last sizeof(Word) bytes of from, n of them, copied to
// to. REQUIRES: sizeof(Word) <= n <= 2 * sizeof(Word).
template <class Word>
void copyEnds(char* to, const char* from, std::size_t n)
{
    Word first = 0;
    Word last = 0;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + n - sizeof last, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + n - sizeof last, &last, sizeof last);
}

// True if the first and the last sizeof(Word) bytes of a and b, n of each,
// are the same. REQUIRES: sizeof(Word) <= n <= 2 * sizeof(Word).
template <class Word>
bool sameEnds(const char* a, const char* b, std::size_t n)
{
    Word a0 = 0;
    Word a1 = 0;
    Word b0 = 0;
    Word b1 = 0;
    std::memcpy(&a0, a, sizeof a0);
    std::memcpy(&a1, a + n - sizeof a1, sizeof a1);
    std::memcpy(&b0, b, sizeof b0);
    std::memcpy(&b1, b + n - sizeof b1, sizeof b1);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Copies the 16 bytes from `from` to `to`. As two words of 8, not as one
// value of 16, which on 32-bit Windows would cost the function that moves
// it a realigned stack and its frame pointer (see CMakeLists.txt, 32-bit
// x86); elsewhere the compiler joins the two into one move of 16.
// REQUIRES: the two ranges do not overlap.
inline void copy16(char* to, const char* from) { copyEnds<std::uint64_t>(to, from, 16); }

}  // namespace bytes

// Copies n bytes from `from` to `to`, as std::memcpy does.
// REQUIRES: the two ranges do not overlap.
inline void copyBytes(char* to, const char* from, std::size_t n)
{
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        bytes::copyEnds<std::uint64_t>(to, from, n);
    } else if (n >= 4) {
        bytes::copyEnds<std::uint32_t>(to, from, n);
    } else if (n >= 2) {
        bytes::copyEnds<std::uint16_t>(to, from, n);
    } else if (n == 1) {
        *to = *from;
    }
}

// True if a and b hold the same bytes, as a == b.
inline bool sameBytes(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return a == b;
    if (n >= 8) return bytes::sameEnds<std::uint64_t>(a.data(), b.data(), n);
    if (n >= 4) return bytes::sameEnds<std::uint32_t>(a.data(), b.data(), n);
    if (n >= 2) return bytes::sameEnds<std::uint16_t>(a.data(), b.data(), n);
    return n == 0 || a[0] == b[0];
}

#endif
