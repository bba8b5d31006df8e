#ifndef NEZOK_ECHO_ECHO_H
#define NEZOK_ECHO_ECHO_H

// Test lines put together in room that is kept from one text to the next,
// and written to a stream buffer from there. A text may begin with a head
// that is kept while it stays the same.

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <streambuf>
#include <string>
#include <string_view>

class Echo {
public:
    // The text put together so far.
    std::string_view text() const { return {_room.data(), _size}; }

    // Starts a new, empty text.
    void start()
    {
        _size = 0;
        _head = 0;
    }

    // Starts a new text that begins with prefix, key and suffix. Where the
    // text before began with the same head, it is kept, not put anew.
    void startWithHead(std::string_view prefix, std::string_view key, char suffix)
    {
        if (!headIs(prefix, key, suffix)) {
            _size = 0;
            reserve(prefix.size() + key.size() + 1);
            *this << prefix << key << suffix;
            _head = _size;
        }
        _size = _head;
    }

    // Makes room for n more bytes at once, so that a long text is not
    // copied again as it grows.
    void reserve(std::size_t n)
    {
        if (_room.size() - _size < n) _room.resize(_size + n);
    }

    Echo& operator<<(std::string_view s)
    {
        if (!s.empty()) std::memcpy(grow(s.size()), s.data(), s.size());
        return *this;
    }

    Echo& operator<<(char c)
    {
        *grow(1) = c;
        return *this;
    }

    Echo& operator<<(std::int64_t n)
    {
        char* begin = grow(kInt64Digits);
        _size = static_cast<std::size_t>(std::to_chars(begin, begin + kInt64Digits, n).ptr - _room.data());
        return *this;
    }

    // Hands the text to out, which may hold it until it is flushed. The
    // text stays, unless it was long: then its room is given back and the
    // text is empty. Throws std::ios_base::failure if out does not take all
    // of it.
    void send(std::streambuf& out);

private:
    // Room for any 64-bit value with its sign.
    static constexpr std::size_t kInt64Digits = 20;

    // True if the text begins with the head prefix, key, suffix.
    bool headIs(std::string_view prefix, std::string_view key, char suffix) const
    {
        const std::size_t size = prefix.size() + key.size() + 1;
        return _head == size && _size >= size && text().substr(0, prefix.size()) == prefix &&
               text().substr(prefix.size(), key.size()) == key && _room[size - 1] == suffix;
    }

    // Lengthens the text by n bytes and returns where they start.
    char* grow(std::size_t n)
    {
        if (_room.size() - _size < n) _room.resize(std::max(2 * _room.size(), _size + n));
        char* at = _room.data() + _size;
        _size += n;
        return at;
    }

    std::string _room;
    std::size_t _size = 0;  // the length of the text
    std::size_t _head = 0;  // the length of its head; 0 if it has none
};

// Makes out write what it holds. Throws std::ios_base::failure if it cannot.
void flush(std::streambuf& out);

#endif
