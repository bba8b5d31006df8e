#ifndef NEZOK_ECHO_ECHO_H
#define NEZOK_ECHO_ECHO_H

// Test lines put together in room that is kept from one text to the next,
// and written to a stream buffer from there. A text is put together by a
// cursor into room made for all of it at its start, so that putting a piece
// is a copy and nothing more.

#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <streambuf>
#include <string>
#include <string_view>

#include "bytes/few_bytes.h"
#include "port/kept_room.h"

// Puts text into room that was made for it, from one place on.
class TextCursor {
public:
    // The most bytes that a 64-bit value takes, its sign included.
    static constexpr std::size_t kInt64Digits = 20;

    // REQUIRES: [at, end) is room to write to.
    TextCursor(char* at, char* end) : _at(at), _end(end) {}

    // Each puts its piece at the cursor and moves past it.
    // REQUIRES: the piece fits in the room that is left.
    TextCursor& operator<<(std::string_view s)
    {
        assert(s.size() <= roomLeft());
        copyBytes(_at, s.data(), s.size());
        _at += s.size();
        return *this;
    }

    TextCursor& operator<<(char c)
    {
        assert(roomLeft() >= 1);
        *_at++ = c;
        return *this;
    }

    // REQUIRES: kInt64Digits bytes of room are left.
    TextCursor& operator<<(std::int64_t n)
    {
        assert(roomLeft() >= kInt64Digits);
        _at = std::to_chars(_at, _at + kInt64Digits, n).ptr;
        return *this;
    }

    // Where the next piece goes.
    char* position() const { return _at; }

    // The bytes of room left from there.
    std::size_t roomLeft() const { return static_cast<std::size_t>(_end - _at); }

private:
    char* _at;
    char* _end;
};

class Echo {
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
        if (port::giveBackLargeRoom(_room)) _size = 0;
        if (!written) throw std::ios_base::failure("the test line cannot be written");
    }

private:
    std::string _room;
    std::size_t _size = 0;  // the length of the text
};

#endif
