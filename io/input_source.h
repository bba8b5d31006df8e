#ifndef NEZOK_IO_INPUT_SOURCE_H
#define NEZOK_IO_INPUT_SOURCE_H

// An input read by the program's own code: a stream buffer whose bytes come
// straight from the platform's read calls into a buffer of its own. Each
// failure of a read is kept as state where it happens, whatever standard
// library the program is built with; a failure to write out the output tied
// to it is thrown (see io/write_out.h).

#include <cassert>
#include <cstddef>
#include <streambuf>
#include <string_view>

#include "port/transfer.h"

namespace io {

class InputSource : public std::streambuf {
public:
    // Reads through `call` into `buffer`, which holds `capacity` bytes;
    // reads nothing yet. REQUIRES: capacity is at least 1; call and the
    // buffer outlive the source.
    InputSource(port::ReadCall& call, char* buffer, std::size_t capacity);
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // The next bytes not yet taken, at least n of them unless the input
    // ends first: reads until it holds n, waiting for no more than that.
    // They stay until taken. REQUIRES: n is at most the capacity; checked
    // in every build, ending the program where it is broken.
    std::string_view look(std::size_t n);

    // The most bytes the buffer holds.
    std::size_t capacity() const { return _capacity; }

    // True once a read failed. The input has ended there; bytes read before
    // the failure are still given.
    bool failed() const { return _failed; }

protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;

    // Gives the bytes held, up to n; if none are held, what one read of the
    // input gives, read straight into s. Waits for no more than that.
    std::streamsize xsgetn(char* s, std::streamsize n) override;

private:
    // Reads once more after the bytes held, into the room left behind them
    // in the buffer. False, with the bytes held as they were, if nothing
    // came.
    bool readMore();

    // Reads once into `into`, at most roomLeft bytes, after the tied output
    // is written out where the read may wait (io::writeOut, which throws if
    // that fails): an interrupted read is made again, one that would block
    // waits first.
    // Returns how many bytes came: none at the end of the input or after a
    // failure, and no read is made again after that.
    std::size_t readInto(char* into, std::size_t roomLeft);

    friend class Tie;

    port::ReadCall& _call;
    char* _buffer;
    std::size_t _capacity;
    bool _mayWait;                   // a read may wait for bytes to come (see port::ReadCall::mayWait)
    std::streambuf* _tie = nullptr;  // written out before each read that may wait: see Tie
    bool _ended = false;             // a read gave nothing or failed: no read is made again
    bool _failed = false;
};

// Ties an input to an output for the object's lifetime, the one way the
// program ties them: every read of the input that may wait writes the
// output out first (see io/write_out.h), so that what was put there shows
// before the program waits for more. The input is untied when the object goes, so that a read
// after it never reaches the output. REQUIRES: in and out outlive the
// object; in is tied to nothing else meanwhile.
class Tie {
public:
    Tie(InputSource& in, std::streambuf& out) : _in(in)
    {
        assert(in._tie == nullptr);
        in._tie = &out;
    }
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;
    ~Tie() { _in._tie = nullptr; }

private:
    InputSource& _in;
};

}  // namespace io

#endif
