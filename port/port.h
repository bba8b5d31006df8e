#ifndef NEZOK_PORT_PORT_H
#define NEZOK_PORT_PORT_H

// What the program needs of its platform, in one place: port_posix.cpp
// implements it for Linux and other POSIX systems, port_windows.cpp for
// Windows.

#include <fstream>
#include <streambuf>
#include <string>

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

// Opens f for reading the file named `name`, a name as read from standard
// input. On Windows it is decoded from the console's input code page (the
// ANSI code page where there is no console) and opened by its UTF-16 form;
// elsewhere a name is its bytes. Afterwards f.fail() is true if the name
// cannot be decoded or the file cannot be opened.
void openForReading(std::ifstream& f, const std::string& name);

// True on Windows when the program has a console of its own, which closes
// as it exits (as when it was started by a double-click), and both standard
// input and standard output are that console. False everywhere else.
bool consoleClosesOnExit();

}  // namespace port

#endif
