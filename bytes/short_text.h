#ifndef NEZOK_BYTES_SHORT_TEXT_H
#define NEZOK_BYTES_SHORT_TEXT_H

// A text that is mostly a few bytes long, such as an identifier or a
// channel name, held in 16 bytes of room of its own, or beyond that in a
// room on the heap, which it keeps when a shorter text is set (as
// std::string keeps its capacity). A text of at most 16 bytes is copied as
// one fixed move of the whole room, with no call and no test of its length
// on the way; a longer one byte by byte, as its plain twin.

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

#include "bytes/few_bytes.h"

class ShortText {
public:
    // The bytes of the room of its own, and the least room any text has.
    static constexpr std::size_t kOwnRoom = 16;

    ShortText() = default;
    explicit ShortText(std::string_view s) { assign(s); }

    // A copy of a short text takes its room whole as the room of its own.
    ShortText(const ShortText& other) : _own(roomAt(other._data)), _size(other._size)
    {
        if (other._size > kOwnRoom) assign(other.view());
    }
    ShortText(ShortText&& other) noexcept { takeFrom(other); }
    ShortText& operator=(const ShortText& other)
    {
        if (this != &other) copyFrom(other);
        return *this;
    }
    ShortText& operator=(ShortText&& other) noexcept
    {
        if (this != &other) takeFrom(other);
        return *this;
    }
    ~ShortText() = default;

    // Sets the text to s's bytes, in the room it has where they fit; else
    // in a new room of s's size. REQUIRES: s does not view this text.
    void assign(std::string_view s)
    {
        if (s.size() > _capacity) growTo(s.size());
        copyBytes(_data, s.data(), s.size());
        _size = s.size();
    }

    const char* data() const { return _data; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    // The bytes of room the text has: at least kOwnRoom, so that kOwnRoom
    // bytes from data() may always be read.
    std::size_t capacity() const { return _capacity; }

    // The text, viewed as std::string views its own.
    std::string_view view() const { return {_data, _size}; }
    operator std::string_view() const { return view(); }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(std::string_view a, const ShortText& b) { return a == b.view(); }
    friend bool operator!=(const ShortText& a, const ShortText& b) { return !(a == b); }
    friend bool operator!=(const ShortText& a, std::string_view b) { return !(a == b); }
    friend bool operator!=(std::string_view a, const ShortText& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& out, const ShortText& s) { return out << s.view(); }

private:
    bool onHeap() const { return _heap != nullptr; }

    // A room of n bytes on the heap in place of the one the text has; the
    // text is then undefined. REQUIRES: n > kOwnRoom.
    void growTo(std::size_t n)
    {
        _heap = std::make_unique<char[]>(n);
        _data = _heap.get();
        _capacity = n;
    }

    // The fast path: a text that fits in the room of its own, moved whole,
    // bytes past its end and all, into the room this one has, which is at
    // least as large; a longer one as assign() sets it.
    void copyFrom(const ShortText& other)
    {
        if (other._size <= kOwnRoom) {
            std::memcpy(_data, other._data, kOwnRoom);
            _size = other._size;
        } else {
            assign(other.view());
        }
    }

    // Takes other's room on the heap, if it has one, and leaves other
    // empty; else copies, as copyFrom() does.
    void takeFrom(ShortText& other)
    {
        if (!other.onHeap()) {
            copyFrom(other);
            return;
        }
        _heap = std::move(other._heap);
        _data = _heap.get();
        _size = other._size;
        _capacity = other._capacity;
        other._data = other._own.bytes;
        other._size = 0;
        other._capacity = kOwnRoom;
    }

    struct Room {
        char bytes[kOwnRoom];
    };

    // The kOwnRoom bytes at from.
    static Room roomAt(const char* from)
    {
        Room room{};
        std::memcpy(room.bytes, from, kOwnRoom);
        return room;
    }

    Room _own = {};                    // the room of its own
    std::unique_ptr<char[]> _heap;     // the room beyond it, if the text has ever needed it
    char* _data = _own.bytes;          // where the text is: _own or _heap
    std::size_t _size = 0;             // the length of the text
    std::size_t _capacity = kOwnRoom;  // the bytes of room at _data
};

#endif
