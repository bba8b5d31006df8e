#ifndef NEZOK_READER_BEFORE_CTRL_Z_H
#define NEZOK_READER_BEFORE_CTRL_Z_H

// An 8-bit text as Windows' text mode reads a file: it ends at its first
// Ctrl-Z (0x1A).

#include <cstddef>
#include <streambuf>

// The first Ctrl-Z among the n bytes from p, or p + n where there is none.
// Looks at 64 bytes at a time where the processor allows: the program's
// own scan, not the C library's, which on Windows is a call into its DLL.
const char* firstCtrlZ(const char* p, std::size_t n);

// The same as firstCtrlZ, a byte at a time.
const char* firstCtrlZPlain(const char* p, std::size_t n);

// A stream buffer that gives the bytes of `in` up to its first Ctrl-Z; that
// byte and all after it are never given, and `in` is read no more once it
// has come. It asks `in` for no more than one sgetn of it gives, so a text
// that arrives line by line is read line by line.
class BeforeCtrlZ : public std::streambuf {
public:
    // REQUIRES: in outlives the object.
    explicit BeforeCtrlZ(std::streambuf& in) : _in(in) {}
    BeforeCtrlZ(const BeforeCtrlZ&) = delete;
    BeforeCtrlZ& operator=(const BeforeCtrlZ&) = delete;

protected:
    // The next byte of `in`, which stays there; the end at a Ctrl-Z.
    int_type underflow() override;

    // As underflow(), and passes the byte.
    int_type uflow() override;

    // Gives what one sgetn of `in` gives, up to its first Ctrl-Z.
    std::streamsize xsgetn(char* s, std::streamsize n) override;

private:
    std::streambuf& _in;
    bool _ended = false;  // a Ctrl-Z has come
};

#endif
