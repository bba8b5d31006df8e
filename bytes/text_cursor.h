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
    // than s takes, so that a short text goes in as one fixed move of its
    // whole own buffer, the bytes past its end overwritten by the pieces
    // after it.
    static std::size_t roomFor(const ShortText& s) { return s.size() + ShortText::kOwnCapacity; }

    // The fast path beside the piece of s.view(). REQUIRES: roomFor(s)
    // bytes of room are left.
    TextCursor& operator<<(const ShortText& s)
    {
        assert(roomFor(s) <= roomLeft());
        if (s.size() > ShortText::kOwnCapacity) return *this << s.view();
        std::memcpy(_at, s.data(), ShortText::kOwnCapacity);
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
        static constexpr std::array<char, 200> kPairs = [] {
            std::array<char, 200> pairs{};
            for (std::size_t i = 0; i < 100; ++i) {
                pairs[2 * i] = static_cast<char>('0' + i / 10);
                pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
            }
            return pairs;
        }();
        const char* const high = kPairs.data() + std::size_t{2} * (v / 100);
        const char* const low = kPairs.data() + std::size_t{2} * (v % 100);
        const auto byte = [](char c) { return std::uint32_t{static_cast<unsigned char>(c)}; };
        // The digits, the first in the lowest byte.
        std::uint32_t digits = byte(high[0]) | byte(high[1]) << 8 | byte(low[0]) << 16 | byte(low[1]) << 24;
        const unsigned leadingZeros = unsigned{v < 1000} + unsigned{v < 100} + unsigned{v < 10};
        digits >>= 8 * leadingZeros;
        for (unsigned i = 0; i < 4; ++i) _at[i] = static_cast<char>(digits >> 8 * i);
        _at += 4 - leadingZeros;
    }

    char* _at;
    char* _limit;
};

#endif
