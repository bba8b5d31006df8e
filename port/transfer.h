#ifndef NEZOK_PORT_TRANSFER_H
#define NEZOK_PORT_TRANSFER_H

// The seam between the program and its platform: one call of a read or a
// write, as the platform makes it. The program's input and output reach the
// platform only through these, so that a test can make any call fail, come
// short, be interrupted or find that it would have to wait.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace port {

// What one call did.
struct Transfer {
    enum Outcome {
        Moved,        // `bytes` were moved; a read that moved none is the end of the input
        Interrupted,  // a signal came first: nothing was moved, the call may be made again
        WouldBlock,   // the call would wait, on a descriptor that must not: nothing was moved;
                      // the same for a read (nothing to read yet) and a write (no room yet)
        Failed,       // an error of the file or the device: nothing more can be moved
    };
    Outcome outcome = Moved;
    std::size_t bytes = 0;
};

// The reads of one input: a file, or standard input.
class ReadCall {
public:
    // Reads at most n bytes into `into` with one call. REQUIRES: n >= 1.
    virtual Transfer read(char* into, std::size_t n) = 0;

    // Waits until a read would not be WouldBlock. False if it cannot wait,
    // which is a failure of the input.
    virtual bool waitUntilReadable() = 0;

    // False where a read never waits for bytes to come, as on a regular
    // file, whose bytes are all there; true where it may (a pipe, a FIFO, a
    // terminal, a socket), and where that is not known.
    virtual bool mayWait() { return true; }

protected:
    ~ReadCall() = default;
};

// The writes of one output: standard output or standard error.
class WriteCall {
public:
    // Writes at most n bytes from `from` with one call. REQUIRES: n >= 1.
    virtual Transfer write(const char* from, std::size_t n) = 0;

    // Waits until a write would not be WouldBlock. False if it cannot wait,
    // which is a failure of the output.
    virtual bool waitUntilWritable() = 0;

    // Where the output is a regular file, the offset in it at which the next
    // write lands; nothing where it is not one, or where that is not known.
    virtual std::optional<std::uint64_t> fileOffset() { return std::nullopt; }

protected:
    ~WriteCall() = default;
};

// Writes all n bytes through `call`, calling again after an interrupted or
// a short write, and after a wait where a write would block. False, with
// some of them perhaps written, if a write fails, moves nothing, or would
// block where the output cannot be waited for.
bool writeAll(WriteCall& call, const char* s, std::size_t n);

}  // namespace port

#endif
