#ifndef NEZOK_READER_LINE_GRAMMAR_H
#define NEZOK_READER_LINE_GRAMMAR_H

// The grammar of a survey line: an identifier, a date, then pairs of a
// channel and its minutes, and last the favourite channel.

#include <algorithm>
#include <cstdint>
#include <string_view>

// The least minutes value that keeps a line's flag set: a line whose every
// value is at least this much is flagged.
inline constexpr std::int32_t kFlagMinutes = 60;

inline bool keepsFlag(std::int32_t leastMinutes) { return leastMinutes >= kFlagMinutes; }

// What one line says. The views stay valid until the next line is read.
struct LineFields {
    std::string_view identifier;  // the first word; empty if the line has none (see interpret)
    std::string_view favourite;   // the channel word read last; empty if none
    std::int64_t sum = 0;         // the sum of the minutes values read
    bool flagged = true;          // every minutes value read keeps the flag (see kFlagMinutes)
    bool sumOutOfRange = false;   // the minutes add up beyond the range of sum
};

// Interprets one line read through `is` (see words.h): the first word is
// the identifier, the second the date, which is not used; then pairs of a
// channel and minutes are summed until a minutes value cannot be read, and
// the channel word read last is the favourite. A read that fails ends the
// line's reading, as it would a string stream's: the rest is passed, up to
// the line feed. A sum beyond 64 bits ends it too, with sumOutOfRange set.
// This is the one place that says what a line means by itself; the readers
// of words only find its words and the values of its digits. It knows no
// line but the one it reads, so a line of no words has no identifier here:
// which respondent such a line belongs to is left to the record that the
// lines are read into (nezoEnor::read, in nezo_egysor.cpp, decides it).
template <class Words>
LineFields interpret(Words& is)
{
    LineFields line;
    if (is.identifier() && is.skipWord()) {
        std::int32_t minutes = 0;
        // The least value read, kept with no branch: which values clear the
        // flag follows no pattern.
        std::int32_t least = kFlagMinutes;
        while (is.channel() && is.number(minutes)) {
            if (!is.add(line.sum, minutes)) {
                line.sumOutOfRange = true;
                break;
            }
            least = std::min(least, minutes);
        }
        line.flagged = keepsFlag(least);
    }
    is.skipRest();
    line.identifier = is.identifierRead();
    line.favourite = is.lastChannel();
    return line;
}

#endif
