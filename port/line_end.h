#ifndef NEZOK_PORT_LINE_END_H
#define NEZOK_PORT_LINE_END_H

// The line end of the platform's text files, decided here for the whole
// program: every line the program writes ends so as it is made, with no
// pass after it. CR LF on Windows, LF elsewhere.

#include <string_view>

namespace port {

#if defined(_WIN32)
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif

}  // namespace port

#endif
