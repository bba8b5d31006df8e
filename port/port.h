#ifndef NEZOK_PORT_PORT_H
#define NEZOK_PORT_PORT_H

// What the program needs of its platform, in one place: standard_output.cpp
// holds what all platforms share; port_posix.cpp implements the rest for
// Linux and other POSIX systems, port_windows.cpp for Windows.

#include <array>
#include <cstddef>
#include <fstream>
#include <streambuf>
#include <string>

namespace port {

// A stream buffer over standard output with a buffer of its own: what is
// put into it stays there until sync() writes it all with one write, or
// until the buffer is full; a text larger than the buffer is written
// straight on. Text is written as writeText() writes it. A write that
// fails, in full or in part, makes sync() return -1, xsputn return a short
// count and overflow return eof; what was not written is dropped.
class StandardOutput : public std::streambuf {
public:
    StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes and empties the buffer; false if not all of it was written.
    bool writeBuffer();

    std::array<char, std::size_t{1} << 16> _buffer{};  // enough for the test lines of many survey lines
};

// A stream buffer over standard input that takes one byte from it at a
// time, so that nothing past what is asked for is read: what follows stays
// for whoever reads standard input next. A read that fails ends the input.
class StandardInput : public std::streambuf {
protected:
    int_type underflow() override;

private:
    char _byte = 0;
};

// True on Windows, where a file name with blanks is given in double quotes
// (as Explorer copies a path); false elsewhere.
bool namesMayBeQuoted();

// Writes n bytes of text to standard output at once, ending each line as
// the platform's text files do: LF on POSIX systems, CR LF on Windows.
// False if not all of it could be written.
bool writeText(const char* s, std::size_t n);

// Opens f for reading the file named `name`, a name as read from standard
// input. On Windows it is decoded from the console's input code page (the
// ANSI code page where there is no console) and opened by its UTF-16 form;
// elsewhere a name is its bytes, and where it names standard input's own
// regular file (as /dev/stdin does), reading starts where standard input
// stands, not at its first byte. Afterwards f.fail() is true if the name
// cannot be decoded or the file cannot be opened.
void openForReading(std::ifstream& f, const std::string& name);

// True where a file opened by openForReading reads CR LF as LF already, as
// Windows' text mode does; false elsewhere.
bool textModeJoinsLineEnds();

// Makes f, opened by openForReading, read its bytes as they are from the
// byte `at` on, where it stands now: on Windows, where f was opened in text
// mode, it is reopened in binary mode; elsewhere, where the two are the
// same, nothing changes. Afterwards f.fail() is true if that cannot be
// done.
void readAsBytes(std::ifstream& f, const std::string& name, std::streamoff at);

// True on Windows when the program has a console of its own, which closes
// as it exits (as when it was started by a double-click), and both standard
// input and standard output are that console. False everywhere else.
bool consoleClosesOnExit();

}  // namespace port

#endif
