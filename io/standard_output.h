#ifndef NEZOK_IO_STANDARD_OUTPUT_H
#define NEZOK_IO_STANDARD_OUTPUT_H

// The program's output: a stream buffer that holds what is put into it
// until it is written out, at the moments that io/write_out.h names, so
// that it is written in a few large pieces. Test lines are put together in
// its buffer (see TextOutput).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>

#include "bytes/block_size.h"
#include "io/text_output.h"
#include "port/transfer.h"

namespace io {

// What is put into it stays in its buffer until sync() writes it all out
// through `call` (port::writeAll, which waits where a write would block),
// or until more comes than the room left holds.
//
// Where the output is no regular file, the buffer holds a block: what it
// holds is written then, and a text that did not fit is written straight
// on after it if it is as large as the buffer or larger, or else held. A
// text that fits is held, even one that fills the buffer.
//
// Where the output is a regular file (see port::WriteCall::fileOffset), the
// buffer holds two blocks and some room more, and only what ends at a
// multiple of a block of the file is written then, the rest kept at the
// buffer's front: so every write but those of sync() ends there, as the
// file system takes writes best, and mostly two blocks go out at a time,
// little being kept. A text larger than the room left goes through the
// buffer so.
//
// A write that fails, in full or in part, makes sync() return -1, xsputn
// return a short count and overflow return eof; what was not written is
// dropped.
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
    int makeRoom() override;

private:
    // Writes the first n bytes held and keeps the rest at the buffer's
    // front; false, with none kept, if not all n were written.
    bool writeFirst(std::size_t n);

    // Writes all that is held; false if not all of it was written.
    bool writeBuffer();

    // Writes what makes room: on a regular file the whole blocks of the file
    // that it holds, else all of it; false if not all of that was written.
    bool writeForRoom();

    std::size_t held() const { return static_cast<std::size_t>(pptr() - pbase()); }
    std::size_t roomLeft() const { return static_cast<std::size_t>(epptr() - pptr()); }

    // The room past two blocks that a regular file's buffer has: more than
    // a usual test line takes, so that a full buffer holds the end of the
    // second block.
    static constexpr std::size_t kRoomPastBlocks = 4096;

    port::WriteCall& _call;
    std::optional<std::uint64_t> _fileOffset;  // on a regular file, where the next write lands
    // About the test lines of a block of the survey, or of two.
    std::array<char, 2 * kBlockSize + kRoomPastBlocks> _buffer{};
};

}  // namespace io

#endif
