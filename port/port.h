#ifndef NEZOK_PORT_PORT_H
#define NEZOK_PORT_PORT_H

// What the program needs of its platform, in one place: port_posix.cpp
// implements it for Linux and other POSIX systems, port_windows.cpp for
// Windows. Everything else reaches the system through these.

#include <cstddef>
#include <string>

#include "port/transfer.h"

namespace port {

// The longest name of a file that the platform opens, in bytes as read from
// standard input: 4,095 on Linux, whose longest path is 4,096 bytes with its
// closing NUL; on Windows 32,767, the UTF-16 units of its longest path, each
// of which takes at least a byte of a code page.
std::size_t longestName();

// True if `name` may name a file at all: it is not empty and holds no NUL
// byte (the part before one is not the name the user gave). A name longer
// than the platform takes is refused by the platform itself.
inline bool mayNameAFile(const std::string& name)
{
    return !name.empty() && name.find('\0') == std::string::npos;
}

// A file opened for reading by name, and its reads; closed when the object
// goes.
class SystemFile final : public ReadCall {
public:
    // Opens the file named `name`, a name as read from standard input; reads
    // nothing. On Windows the name is decoded from the console's input code
    // page (the ANSI code page where there is no console) and opened by its
    // UTF-16 form. Elsewhere a name is its bytes, and a name of standard
    // input itself (/dev/stdin, /dev/fd/0, /proc/self/fd/0) continues it
    // from where it stands: a regular file opened anew is read on from
    // standard input's position, and what cannot be opened anew (a socket)
    // is read through standard input's own descriptor. Any other name, of
    // standard input's file too, is read from its first byte. Nothing is
    // opened for a name for which mayNameAFile() is false, for one longer
    // than longestName(), or, on Windows, for one that cannot be decoded or
    // that holds a double quote.
    explicit SystemFile(const std::string& name);
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    bool isOpen() const { return _fd >= 0; }

    // REQUIRES: isOpen().
    Transfer read(char* into, std::size_t n) override;
    bool waitUntilReadable() override;
    bool mayWait() override;

private:
    int _fd = -1;
};

// Standard input's reads, and standard output's and standard error's
// writes, the bytes as they are given: the program's lines end as the
// platform's text files end theirs as they are made (port/line_end.h).
// Where standard output is a regular file, fileOffset() tells where the next
// write lands. On POSIX systems a read or a write that would
// block, on a descriptor handed over with O_NONBLOCK, waits until it can be
// made (waitUntilReadable, waitUntilWritable); Windows' pipes, files and
// consoles block in the call itself, so that there WouldBlock never comes
// and the waits return false.
ReadCall& standardInput();
WriteCall& standardOutput();
WriteCall& standardError();

// True on Windows, where a file name with blanks is given in double quotes
// (as Explorer copies a path); false elsewhere.
bool namesMayBeQuoted();

// True on Windows, where an 8-bit text ends at its first Ctrl-Z (0x1A), as
// the platform's text mode reads it; false elsewhere.
bool ctrlZEndsText();

// True on Windows when the program has a console of its own, which closes
// as it exits (as when it was started by a double-click), and both standard
// input and standard output are that console. False everywhere else.
bool consoleClosesOnExit();

}  // namespace port

#endif
