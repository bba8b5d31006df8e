#include "reader/utf8_mark.h"

#include <cstddef>

std::string_view passUtf8Mark(std::streambuf& in)
{
    using Traits = std::streambuf::traits_type;
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    std::size_t matched = 0;
    while (matched < kMark.size() && Traits::eq_int_type(in.sgetc(), Traits::to_int_type(kMark[matched]))) {
        in.sbumpc();
        ++matched;
    }
    return matched < kMark.size() ? kMark.substr(0, matched) : std::string_view();
}
