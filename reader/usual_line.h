#ifndef NEZOK_READER_USUAL_LINE_H
#define NEZOK_READER_USUAL_LINE_H

// The fast path beside the grammar of a line (see line_grammar.h) for the
// usual line, read straight from the block that holds it: an identifier and
// a date, then pairs of a channel and minutes of one to three digits, and
// the favourite or none, each word after a single blank, with the line
// feed, or a CR and the line feed, right after the last; the identifier and
// the favourite of 1 to 15 bytes each, the date ending within the line's
// first 32 bytes, and each pair, its channel, blank and minutes, of 15
// bytes or fewer. Each pair is read from one look at the 16 bytes from its
// channel, which finds where both the channel and the minutes end: so the
// next pair is found with no wait for the digits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/line_grammar.h"
#include "reader/minutes.h"
#include "reader/white_space.h"

// How far past the line feed readUsualLine reads: a look at 16 bytes from
// the line feed at the latest.
inline constexpr std::size_t kUsualLineReadsPast = 15;

// The controls among the 16 bytes from p, as controlBits gives them, where
// a word begins at p; 0 where p is a control itself. A word of 1 to 15
// bytes ends at the lowest; where there is none, the word is longer.
// REQUIRES: 16 bytes from p can be read.
inline unsigned usualWordBits(const char* p)
{
    return static_cast<unsigned char>(*p) <= ' ' ? 0 : controlBits(p);
}

// The line feed where the line ends at p, with a CR before it or none;
// nullptr where it does not end there. REQUIRES: where p is a CR, the byte
// after it can be read.
inline const char* usualLineEnd(const char* p)
{
    if (*p == '\n') return p;
    return *p == '\r' && p[1] == '\n' ? p + 1 : nullptr;
}

// If the line from p is a usual line (above), sets line to what interpret()
// gives for it and lineFeed to its line feed, and returns true; else
// returns false and changes nothing, and the line is read the plain way.
// REQUIRES: a line feed stands at or after p, and the
// kUsualLineReadsPast bytes after the first of them can be read.
inline bool readUsualLine(const char* p, LineFields& line, const char*& lineFeed)
{
    // The identifier and the date, from the 16 bytes from p and, where the
    // date ends past them, the 16 after: two looks that do not wait for each
    // other. The 16 after can be read: the first 16 hold no line feed where
    // the identifier's blank is their only control.
    const unsigned first = usualWordBits(p);
    if (first == 0) return false;
    const char* identifierEnd = p + __builtin_ctz(first);
    if (*identifierEnd != ' ' || static_cast<unsigned char>(identifierEnd[1]) <= ' ') return false;
    const unsigned afterIdentifier = first & (first - 1);
    const char* dateEnd = nullptr;
    if (afterIdentifier != 0) {
        dateEnd = p + __builtin_ctz(afterIdentifier);
    } else {
        const unsigned second = controlBits(p + 16);
        if (second == 0) return false;
        dateEnd = p + 16 + __builtin_ctz(second);
    }
    if (*dateEnd != ' ') return false;
    std::int64_t sum = 0;
    std::uint32_t least = 60;  // the least minutes value, kept with no branch
    const char* channel = dateEnd + 1;
    const char* channelEnd = nullptr;
    const char* lastEnd = nullptr;  // the control after the line's last word
    for (;;) {
        const unsigned bits = usualWordBits(channel);
        if (bits == 0) return false;
        const auto channelSize = static_cast<unsigned>(__builtin_ctz(bits));
        channelEnd = channel + channelSize;
        if (*channelEnd != ' ') {  // the favourite
            lastEnd = channelEnd;
            break;
        }
        // The control after the channel's, or bit 31 for one beyond the 16.
        const auto minutesEndAt = static_cast<unsigned>(__builtin_ctz((bits & (bits - 1)) | 0x80000000U));
        std::uint32_t value = 0;
        if (!shortDigitsOf(channelEnd + 1, minutesEndAt - channelSize - 1, value)) return false;
        const char* minutesEnd = channel + minutesEndAt;
        sum += value;
        least = std::min(least, value);
        if (*minutesEnd != ' ') {  // no favourite: the channel of the last pair is
            lastEnd = minutesEnd;
            break;
        }
        channel = minutesEnd + 1;
    }
    const char* end = usualLineEnd(lastEnd);
    if (end == nullptr) return false;
    lineFeed = end;
    line.identifier = std::string_view(p, static_cast<std::size_t>(identifierEnd - p));
    line.favourite = std::string_view(channel, static_cast<std::size_t>(channelEnd - channel));
    line.sum = sum;
    line.allAtLeast60 = least >= 60;
    line.sumOutOfRange = false;
    return true;
}

#endif
