#include "dialogue/file_name.h"

#include "reader/find_space.h"
#include "reader/utf8_mark.h"

namespace {

using Traits = std::streambuf::traits_type;

constexpr int kEnd = Traits::eof();

// Passes bytes up to the end of the line, its line feed included.
void passLine(std::streambuf& in)
{
    for (int c = in.sgetc(); c != kEnd; c = in.sgetc()) {
        in.sbumpc();
        if (c == '\n') return;
    }
}

}  // namespace

std::string readFileName(std::streambuf& in, bool quoted)
{
    // Bytes of an incomplete mark are the start of the name.
    std::string name(passUtf8Mark(in));

    int c = in.sgetc();
    if (name.empty()) {
        while (c != kEnd && isSpace(Traits::to_char_type(c))) c = in.snextc();
        if (c == kEnd) return name;
    }
    if (quoted && name.empty() && c == '"') {
        in.sbumpc();
        for (c = in.sgetc(); c != kEnd && c != '"' && c != '\n'; c = in.snextc())
            name += Traits::to_char_type(c);
        if (c == '"') {
            in.sbumpc();
        } else {
            if (!name.empty() && name.back() == '\r') name.pop_back();
            name.insert(0, 1, '"');
        }
    } else {
        for (; c != kEnd && !isSpace(Traits::to_char_type(c)); c = in.snextc())
            name += Traits::to_char_type(c);
    }
    passLine(in);
    return name;
}
