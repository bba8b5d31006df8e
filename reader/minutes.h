#ifndef NEZOK_READER_MINUTES_H
#define NEZOK_READER_MINUTES_H

// A minutes value: an optional sign and decimal digits, within the range of
// a 32-bit signed integer, as formatted extraction reads it.

#include <cstddef>
#include <cstdint>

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

// The fast path beside passDigits, for the usual minutes value of one to
// three digits: if p begins with one to three digits and then a byte that
// is no digit, sets value to theirs, passes them and returns true; else
// returns false and changes nothing. REQUIRES: a byte that is no digit
// stands at or after p.
inline bool passShortDigits(const char*& p, std::uint32_t& value)
{
    const auto digit = [](char c) {
        return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
    };
    const unsigned d0 = digit(p[0]);
    if (d0 >= 10) return false;
    const unsigned d1 = digit(p[1]);
    if (d1 >= 10) {
        value = d0;
        p += 1;
        return true;
    }
    const unsigned d2 = digit(p[2]);
    if (d2 >= 10) {
        value = d0 * 10 + d1;
        p += 2;
        return true;
    }
    if (digit(p[3]) < 10) return false;
    value = d0 * 100 + d1 * 10 + d2;
    p += 3;
    return true;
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
    std::int64_t result = 0;
    if (__builtin_add_overflow(sum, minutes, &result)) return false;  // one add and one jump
    sum = result;
    return true;
}

#endif
