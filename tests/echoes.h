#ifndef NEZOK_TESTS_ECHOES_H
#define NEZOK_TESTS_ECHOES_H

// The echoes that the enumerators write, each test line with the empty line
// after it, as the program's own runs lay them out (see tests/e2e/texts.py,
// from which the build makes texts.h).

#include <cstdint>
#include <sstream>
#include <string>

#include "texts.h"

inline std::string recordEcho(const std::string& id, std::int64_t sum, const std::string& favourite,
                              bool flag)
{
    std::ostringstream out;
    return texts::record(out, id, sum, favourite, flag).str();
}

inline std::string respondentEcho(const std::string& id, bool all600, bool ng)
{
    std::ostringstream out;
    return texts::respondent(out, id, all600, ng).str();
}

#endif
