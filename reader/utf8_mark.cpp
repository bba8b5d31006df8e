/*
 * Peeks before taking each byte, so a differing one stays unread; a partial match is returned as a
 * view of the constant.
 */
#include "reader/utf8_mark.h"

#include <cstddef>

std::string_view passUtf8Mark(std::streambuf& in)
{
    using Traits = std::streambuf::traits_type;
    std::size_t matched = 0;
    while (matched < kUtf8Mark.size() &&
           Traits::eq_int_type(in.sgetc(), Traits::to_int_type(kUtf8Mark[matched]))) {
        in.sbumpc();
        ++matched;
    }
    return matched < kUtf8Mark.size() ? kUtf8Mark.substr(0, matched) : std::string_view();
}
