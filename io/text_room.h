#ifndef NEZOK_IO_TEXT_ROOM_H
#define NEZOK_IO_TEXT_ROOM_H

// A text put together in room that is kept from one text to the next,
// and written to a stream buffer from there.

#include <cassert>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <string_view>

#include "bytes/text_cursor.h"
#include "io/kept_room.h"

namespace io {

class TextRoom {
public:
    // The text put together so far.
    std::string_view text() const { return {_room.data(), _size}; }

    // Starts a new text of at most `most` bytes, put at the cursor returned
    // and ended by end(); the text before is gone.
    TextCursor start(std::size_t most)
    {
        if (_room.size() < most) _room.resize(most);
        _size = 0;
        return {_room.data(), _room.data() + most};
    }

    // Ends the text where `at` stands. REQUIRES: at is the cursor that
    // start() returned, moved on by what was put.
    void end(const TextCursor& at)
    {
        _size = static_cast<std::size_t>(at.position() - _room.data());
        assert(_size <= _room.size());
    }

    // Hands the text to out, which may hold it until it is flushed. The
    // text stays, unless it was long: then its room is given back and the
    // text is empty. Throws std::ios_base::failure if out does not take all
    // of it.
    void send(std::streambuf& out)
    {
        const auto size = static_cast<std::streamsize>(_size);
        const bool written = out.sputn(_room.data(), size) == size;
        if (io::giveBackLargeRoom(_room)) _size = 0;
        if (!written) throw std::ios_base::failure("the test line cannot be written");
    }

private:
    std::string _room;
    std::size_t _size = 0;  // the length of the text
};

}  // namespace io

#endif
