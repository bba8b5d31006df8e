#ifndef NEZOK_PORT_PORT_H
#define NEZOK_PORT_PORT_H

// What the program needs of its platform, in one place: port_posix.cpp
// implements it for Linux and other POSIX systems, port_windows.cpp for
// Windows.

#include <streambuf>

namespace port {

// A stream buffer over standard output with no buffer of its own: each
// write reaches standard output at once, its bytes as they are (on Windows
// too, LF is not made CR LF). A write that fails, in full or in part,
// returns a short count, and overflow returns eof.
class StandardOutput : public std::streambuf {
public:
    StandardOutput();

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;

    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
};

}  // namespace port

#endif
