#ifndef NEZOK_IO_TEXT_BUFFER_H
#define NEZOK_IO_TEXT_BUFFER_H

// A text put together in a buffer of its own, whose capacity is kept from
// one text to the next, and written to a stream buffer from there.

#include <cassert>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <string_view>

#include "bytes/text_cursor.h"
#include "io/kept_capacity.h"
#include "io/write_out.h"

namespace io {

class TextBuffer {
public:
    // The text last finished: empty before the first, between start() and
    // finish(), and after send() gave its buffer's memory back.
    std::string_view text() const { return {_bytes.data(), _size}; }

    // Starts a new text of at most `most` bytes, put at the cursor returned
    // and finished by finish(); the text before is gone.
    TextCursor start(std::size_t most)
    {
        if (_bytes.size() < most) _bytes.resize(most);
        _size = 0;
        return {_bytes.data(), _bytes.data() + most};
    }

    // Finishes the text where `at` stands. REQUIRES: at is the cursor that
    // start() returned, moved on by what was put.
    void finish(const TextCursor& at)
    {
        _size = static_cast<std::size_t>(at.position() - _bytes.data());
        assert(_size <= _bytes.size());
    }

    // Hands the text to out, which may hold it until it is written out. The
    // text stays, unless the buffer's capacity has grown past
    // io::kKeptCapacity (for this text or one started since the last send):
    // then its memory is given back and the text is empty. Throws as
    // io::throwWriteFailure() does if out does not take all of it.
    void send(std::streambuf& out)
    {
        const auto size = static_cast<std::streamsize>(_size);
        const bool written = out.sputn(_bytes.data(), size) == size;
        if (io::giveBackLargeCapacity(_bytes)) _size = 0;
        if (!written) throwWriteFailure();
    }

private:
    std::string _bytes;
    std::size_t _size = 0;  // the length of the text
};

}  // namespace io

#endif
