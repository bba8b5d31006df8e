#ifndef NEZOK_TESTS_ECHOES_H
#define NEZOK_TESTS_ECHOES_H

// The echoes that the enumerators write, each test line with the empty line
// after it, as the program's own runs lay them out (see tests/e2e/texts.py,
// from which the build makes texts.h), each line ending in the platform's
// line end.

#include <cstdint>
#include <sstream>
#include <string>

#include "port/line_end.h"
#include "texts.h"

// text, whose lines end in LF, with the platform's line ends.
inline std::string withPlatformLineEnds(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        if (c == '\n') {
            lines += port::kLineEnd;
        } else {
            lines += c;
        }
    }
    return lines;
}

inline std::string recordEcho(const std::string& id, std::int64_t sum, const std::string& favourite,
                              bool flag)
{
    std::ostringstream out;
    return withPlatformLineEnds(texts::record(out, id, sum, favourite, flag).str());
}

inline std::string respondentEcho(const std::string& id, bool all600, bool ng)
{
    std::ostringstream out;
    return withPlatformLineEnds(texts::respondent(out, id, all600, ng).str());
}

#endif
