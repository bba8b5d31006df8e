#ifndef NEZOK_IO_STANDARD_OUTPUT_H
#define NEZOK_IO_STANDARD_OUTPUT_H

// The program's output: a stream buffer that holds what is put into it
// until it is written out, at the moments that io/write_out.h names, so
// that it is written in a few large pieces. Test lines are put together in
// its buffer (see TextOutput).

#include <array>
#include <cstddef>
#include <streambuf>

#include "bytes/block_size.h"
#include "io/text_output.h"
#include "port/transfer.h"

namespace io {

// What is put into it stays in its buffer until sync() writes it all out
// through `call` (port::writeAll, which waits where a write would block),
// or until more comes than the room left holds: what the buffer holds is
// written then, and a text that did not fit is written straight on after it
// if it is as large as the buffer or larger, or else held. A text that fits
// is held, even one that fills the buffer. A write that fails, in full or
// in part, makes sync() return -1, xsputn return a short count and overflow
// return eof; what was not written is dropped.
class StandardOutput : public TextOutput {
public:
    // REQUIRES: call outlives the object.
    explicit StandardOutput(port::WriteCall& call);
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes and empties the buffer; false if not all of it was written.
    bool writeBuffer();

    port::WriteCall& _call;
    std::array<char, kBlockSize> _buffer{};  // about the test lines of a block of the survey
};

}  // namespace io

#endif
