#ifndef NEZOK_BYTES_SHORT_TEXT_H
#define NEZOK_BYTES_SHORT_TEXT_H

// A text that is mostly a few bytes long, such as an identifier or a
// channel name. A text of at most 16 bytes is always held in a buffer of 16
// bytes of its own; a longer one in a buffer on the heap, which the text
// keeps when a shorter one is set (as std::string keeps its capacity). So a
// short text is copied as a fixed move of its whole own buffer (see
// bytes::copy16), whatever its length, with no call and no pointer to
// follow; a longer one with std::memcpy, as its plain twin.

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

#include "bytes/few_bytes.h"

class ShortText {
public:
    // The bytes of the buffer of its own, and the least capacity any text
    // has.
    static constexpr std::size_t kOwnCapacity = 16;
    static_assert(kOwnCapacity == 16, "the buffer of its own is moved by bytes::copy16");

    ShortText() = default;
    explicit ShortText(std::string_view s) { assign(s); }

    // A copy takes the buffer of its own whole; a long text is then set as
    // assign() sets it.
    ShortText(const ShortText& other) : _size(other._size)
    {
        bytes::copy16(_own.bytes, other._own.bytes);
        if (other._size > kOwnCapacity) setLong(other.view());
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

    // Sets the text to s's bytes: in the buffer of its own where they fit,
    // else in the buffer on the heap, made anew of s's size if its capacity
    // is less.
    // REQUIRES: s does not view this text.
    void assign(std::string_view s)
    {
        if (s.size() > kOwnCapacity) {
            setLong(s);
        } else {
            copyBytes(_own.bytes, s.data(), s.size());
            _size = s.size();
        }
    }

    // The fast path beside assign(): a short s is moved in as a fixed move
    // of kOwnCapacity bytes from s.data(), bytes past its end and all.
    // REQUIRES: as assign()'s, and kOwnCapacity bytes from s.data() can be read.
    void assignWithBytesAfter(std::string_view s)
    {
        if (s.size() > kOwnCapacity) {
            setLong(s);
        } else {
            bytes::copy16(_own.bytes, s.data());
            _size = s.size();
        }
    }

    const char* data() const { return _size > kOwnCapacity ? _heap.get() : _own.bytes; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    // The most bytes that the text takes with no new buffer: at least
    // kOwnCapacity. kOwnCapacity bytes from data() can always be read.
    std::size_t capacity() const { return _heap ? _heapCapacity : kOwnCapacity; }

    // The text, viewed as std::string views its own.
    std::string_view view() const { return {data(), _size}; }
    operator std::string_view() const { return view(); }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    // A short b is compared with a's buffer of its own, with no branch on
    // a's length: where the lengths are the same, a is held there.
    friend bool operator==(const ShortText& a, std::string_view b)
    {
        if (b.empty()) return a._size == 0;  // b may view no bytes at all
        if (b.size() > kOwnCapacity) return a.view() == b;
        const bool bytesSame = std::memcmp(a._own.bytes, b.data(), b.size()) == 0;
        return (a._size == b.size()) & bytesSame;
    }
    friend bool operator==(std::string_view a, const ShortText& b) { return b == a; }
    friend bool operator!=(const ShortText& a, const ShortText& b) { return !(a == b); }
    friend bool operator!=(const ShortText& a, std::string_view b) { return !(a == b); }
    friend bool operator!=(std::string_view a, const ShortText& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& out, const ShortText& s) { return out << s.view(); }

private:
    // Sets a text longer than the buffer of its own in the buffer on the
    // heap, made anew of s's size if its capacity is less. REQUIRES: s.size() > kOwnCapacity;
    // s does not view this text.
    void setLong(std::string_view s)
    {
        if (s.size() > _heapCapacity) {
            _heap = std::make_unique<char[]>(s.size());
            _heapCapacity = s.size();
        }
        std::memcpy(_heap.get(), s.data(), s.size());
        _size = s.size();
    }

    // The fast path: a short text is moved as its whole buffer of its own; a
    // longer one as assign() sets it.
    void copyFrom(const ShortText& other)
    {
        if (other._size <= kOwnCapacity) {
            bytes::copy16(_own.bytes, other._own.bytes);
            _size = other._size;
        } else {
            setLong(other.view());
        }
    }

    // Takes other's buffer on the heap, if it has one, and leaves other
    // empty; else copies, as copyFrom() does.
    void takeFrom(ShortText& other)
    {
        if (!other._heap) {
            copyFrom(other);
            return;
        }
        bytes::copy16(_own.bytes, other._own.bytes);
        _heap = std::move(other._heap);
        _size = other._size;
        _heapCapacity = other._heapCapacity;
        other._size = 0;
        other._heapCapacity = 0;
    }

    struct OwnBuffer {
        char bytes[kOwnCapacity];
    };

    OwnBuffer _own = {};            // the text, where it is at most kOwnCapacity bytes
    std::unique_ptr<char[]> _heap;  // the text where it is longer, once it has been
    std::size_t _size = 0;          // the length of the text
    std::size_t _heapCapacity = 0;  // the bytes at _heap
};

#endif
