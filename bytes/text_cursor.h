#ifndef NEZOK_BYTES_TEXT_CURSOR_H
#define NEZOK_BYTES_TEXT_CURSOR_H

// Text put together by a cursor into room made for all of it at its start,
// so that putting a piece is a copy and nothing more.

#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bytes/compiler.h"
#include "bytes/few_bytes.h"
#include "bytes/short_text.h"

// Puts text into room that was made for it, from one place on.
class TextCursor {
public:
    // The most bytes that a 64-bit value takes, its sign included.
    static constexpr std::size_t kInt64Chars = 20;

    // REQUIRES: [at, limit) is room to write to.
    TextCursor(char* at, char* limit) : _at(at), _limit(limit) {}

    // Each puts its piece at the cursor and moves past it.
    // REQUIRES: the piece fits in the room that is left.
    TextCursor& operator<<(std::string_view s)
    {
        assert(s.size() <= roomLeft());
        copyBytes(_at, s.data(), s.size());
        _at += s.size();
        return *this;
    }

    // The room that s's piece asks for: ShortText::kOwnCapacity bytes more
    // than s takes, so that a short text goes in as a fixed move of its
    // whole own buffer, the bytes past its end overwritten by the pieces
    // after it.
    static std::size_t roomFor(const ShortText& s) { return s.size() + ShortText::kOwnCapacity; }

    // The fast path beside the piece of s.view(). REQUIRES: roomFor(s)
    // bytes of room are left.
    TextCursor& operator<<(const ShortText& s)
    {
        assert(roomFor(s) <= roomLeft());
        if (s.size() > ShortText::kOwnCapacity) return *this << s.view();
        bytes::copy16(_at, s.data());
        _at += s.size();
        return *this;
    }

    TextCursor& operator<<(char c)
    {
        assert(roomLeft() >= 1);
        *_at++ = c;
        return *this;
    }

    // REQUIRES: kInt64Chars bytes of room are left.
    TextCursor& operator<<(std::int64_t n)
    {
        assert(roomLeft() >= kInt64Chars);
        // Mostly a sum of minutes has at most four digits.
        if (n >= 0 && n < 10000) {
            putBelow10000(static_cast<unsigned>(n));
        } else {
            _at = std::to_chars(_at, _at + kInt64Chars, n).ptr;
        }
        return *this;
    }

    // Where the next piece goes.
    char* position() const { return _at; }

    // The bytes of room left from there.
    std::size_t roomLeft() const { return static_cast<std::size_t>(_limit - _at); }

private:
    // The fast path beside std::to_chars: v in decimal, with no leading
    // zero, from its two halves of two digits. The four digits are put as
    // one piece of four bytes, the leading zeros shifted out of it, with no
    // branch: a sum's count of digits follows no pattern that a branch
    // could predict. REQUIRES: v < 10000; 4 bytes of room are left.
    void putBelow10000(unsigned v)
    {
        // The two digits of each value below 100, the first in the lower byte.
        static constexpr std::array<std::uint16_t, 100> kPairs = [] {
            std::array<std::uint16_t, 100> pairs{};
            for (unsigned i = 0; i < 100; ++i)
                pairs[i] = static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
            return pairs;
        }();
        // The digits, the first in the lowest byte.
        std::uint32_t digits = kPairs[v / 100] | std::uint32_t{kPairs[v % 100]} << 16;
        // The bytes '0' before the first other digit, at most three: the
        // last digit stands even where v is 0.
        const auto leadingZeros = bytes::countTrailingZeros((digits ^ 0x30303030U) | 0x01000000U) / 8;
        digits >>= 8 * leadingZeros;
        for (unsigned i = 0; i < 4; ++i) _at[i] = static_cast<char>(digits >> 8 * i);
        _at += 4 - leadingZeros;
    }

    char* _at;
    char* _limit;
};

#endif
