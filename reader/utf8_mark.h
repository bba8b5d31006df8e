#ifndef NEZOK_READER_UTF8_MARK_H
#define NEZOK_READER_UTF8_MARK_H

// The UTF-8 byte order mark (EF BB BF) that Windows editors put before a
// text saved as "UTF-8 with BOM".

#include <streambuf>
#include <string_view>

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Passes the bytes of the mark that begin `in`. Returns those of them that
// are not the mark but the input's own, as it is incomplete: empty if the
// whole mark, or none of it, stood there. Throws what `in` throws.
std::string_view passUtf8Mark(std::streambuf& in);

#endif
