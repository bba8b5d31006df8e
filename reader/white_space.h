#ifndef NEZOK_READER_WHITE_SPACE_H
#define NEZOK_READER_WHITE_SPACE_H

// White space as formatted extraction in the classic locale knows it: blank,
// and tab, line feed, vertical tab, form feed and carriage return, which
// stand next to each other in ASCII. Blanks are the white space that does
// not end a line.

#include <array>
#include <cstddef>

// Blanks, and white space, by byte value.
inline constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> blank{};
    for (const char c : {' ', '\t', '\v', '\f', '\r'}) blank[static_cast<unsigned char>(c)] = true;
    return blank;
}();
inline constexpr std::array<bool, 256> kSpace = [] {
    std::array<bool, 256> space = kBlank;
    space['\n'] = true;
    return space;
}();

inline bool isSpace(char c) { return kSpace[static_cast<unsigned char>(c)]; }

// The first byte at or after p that is no blank. REQUIRES: such a byte
// stands at or after p.
inline const char* passBlanks(const char* p)
{
    while (kBlank[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// How far past the white space byte it stops at findSpace may read.
inline constexpr std::size_t kFindSpaceReadsPast = 15;

// The first white space byte at or after p. Looks at 16 bytes at a time
// where the processor allows. REQUIRES: such a byte stands at or after p,
// and the kFindSpaceReadsPast bytes after it can be read.
const char* findSpace(const char* p);

// The same as findSpace, a byte at a time; only the first REQUIRES holds.
const char* findSpacePlain(const char* p);

#endif
