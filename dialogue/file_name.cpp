#include "dialogue/file_name.h"

#include <utility>

#include "reader/utf8_mark.h"
#include "reader/white_space.h"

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

// The name that goes on past its bound, with its last byte passed.
FileName tooLong(std::streambuf& in, std::string& name)
{
    in.sbumpc();
    return {std::move(name), FileName::TooLong};
}

// The name read, whole unless a read of `in` failed on the way.
FileName asRead(const io::InputSource& in, std::string& name)
{
    return {std::move(name), in.failed() ? FileName::InputFailed : FileName::Whole};
}

}  // namespace

FileName readFileName(io::InputSource& in, bool quoted, std::size_t longest)
{
    // Bytes of an incomplete mark are the start of the name.
    std::string name(passUtf8Mark(in));

    int c = in.sgetc();
    if (name.empty()) {
        while (c != kEnd && isSpace(Traits::to_char_type(c))) c = in.snextc();
        if (c == kEnd) return asRead(in, name);
    }
    if (quoted && name.empty() && c == '"') {
        in.sbumpc();
        for (c = in.sgetc(); c != kEnd && c != '"' && c != '\n'; c = in.snextc()) {
            name += Traits::to_char_type(c);
            if (name.size() > longest) return tooLong(in, name);
        }
        if (c == '"') {
            in.sbumpc();
        } else {
            if (!name.empty() && name.back() == '\r') name.pop_back();
            name.insert(0, 1, '"');
        }
    } else {
        for (; c != kEnd && !isSpace(Traits::to_char_type(c)); c = in.snextc()) {
            name += Traits::to_char_type(c);
            if (name.size() > longest) return tooLong(in, name);
        }
    }
    passLine(in);
    return asRead(in, name);
}
