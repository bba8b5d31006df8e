#ifndef NEZOK_READER_MINUTES_H
#define NEZOK_READER_MINUTES_H

// A minutes value: an optional sign and decimal digits, within the range of
// a 32-bit signed integer, as formatted extraction reads it.

#include <cstddef>
#include <cstdint>

#include "bytes/compiler.h"

// Above this a magnitude is out of range whatever its sign.
inline constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 31;

// Passes the decimal digits from p on, appending each to magnitude; once
// above kMagnitudeLimit it grows no more. Returns the first byte that is no
// digit. REQUIRES: such a byte stands at or after p.
inline const char* passDigits(const char* p, std::uint64_t& magnitude)
{
    std::uint64_t m = magnitude;
    for (unsigned digit = 0; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) {
        m = m <= kMagnitudeLimit ? m * 10 + digit : m;
    }
    magnitude = m;
    return p;
}

// The four bytes from p as one word, for the fast path below: each less
// '0', so that a digit's byte holds its value. A byte below '0' borrows
// from the bytes after it, which changes only bytes past the first that is
// no digit. The first byte is the lowest, whatever the processor's byte
// order. REQUIRES: 4 bytes from p can be read.
inline std::uint32_t digitValues(const char* p)
{
    const auto byte = [&](unsigned i) { return std::uint32_t{static_cast<unsigned char>(p[i])}; };
    return (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24) - 0x30303030U;
}

// The top bit of each byte of digitValues() that is no digit's, set for the
// first of them (and perhaps for bytes after it): its value is 10 or more,
// or below 0. Adding 0x76 carries out of a byte of 10 or more, into the
// bytes after it only.
inline std::uint32_t notDigits(std::uint32_t values)
{
    return (values | (values + 0x76767676U)) & 0x80808080U;
}

// The value of four digits of digitValues(), the first in the lowest byte;
// zeros stand in for those before the first digit. Its first two digits
// and its last two are each made a value below 100, in bytes 0 and 2, and
// those two are put together by one multiplication, into the high half.
// REQUIRES: each byte is a digit's value.
inline std::uint32_t valueOfFour(std::uint32_t four)
{
    four = (four * 10 + (four >> 8)) & 0x00FF00FFU;
    return (four * (100 << 16 | 1)) >> 16;
}

// The fast path beside passDigits, for the usual minutes value of one to
// three digits: the count of the digits that begin the four bytes from p,
// but at most 3; where it is 1 to 3, `value` is their value. So where the
// count is 1 to 3 and the byte after them is no digit, they are the whole
// value. REQUIRES: 4 bytes from p can be read.
inline unsigned shortDigitsAt(const char* p, std::uint32_t& value)
{
    const std::uint32_t values = digitValues(p);
    // The first byte that is no digit; 3 where the first three are digits.
    const unsigned count = bytes::countTrailingZeros(notDigits(values) | 0x80000000U) / 8;
    // The bytes from the count on shifted out, zeros before the digits.
    value = valueOfFour((values << 8 * (3 - count)) << 8);
    return count;
}

// Sets n to the value of `digits` digits of `magnitude` after `sign` (a
// byte that is '-' for a negative value). False, leaving n as it was, if
// there is no digit or the value is outside the range of n.
inline bool toMinutes(char sign, std::uint64_t magnitude, std::size_t digits, std::int32_t& n)
{
    if (digits == 0 || magnitude > (sign == '-' ? kMagnitudeLimit : kMagnitudeLimit - 1)) return false;
    n = sign == '-' ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
    return true;
}

// Adds minutes to sum; false, leaving sum as it was, if the result is
// beyond the range of sum (which takes four thousand million values of the
// largest minutes at the least).
inline bool addMinutes(std::int64_t& sum, std::int32_t minutes)
{
    return bytes::addWithinRange(sum, minutes);
}

#endif
