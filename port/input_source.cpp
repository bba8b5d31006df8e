/*
 * Serves bytes from the buffer it is given, refilled through a ReadCall. look() and underflow()
 * both refill by readMore(), which writes out the tied output first and keeps the unread bytes.
 * Once the data ends, a read fails or the end byte is met, _ended stops further reads, though
 * bytes still held stay readable.
 */
#include "port/input_source.h"

#include <cassert>
#include <cstring>
#include <ios>

namespace port {

InputSource::InputSource(ReadCall& call, char* buffer, std::size_t capacity)
    : _call(call), _buffer(buffer), _capacity(capacity)
{
    assert(capacity > 0);
    setg(_buffer, _buffer, _buffer);
}

// Gives fewer than n bytes if the data ends first. Nothing is consumed, and the next refill moves
// the bytes viewed.
std::string_view InputSource::look(std::size_t n)
{
    assert(n <= _capacity);
    while (static_cast<std::size_t>(egptr() - gptr()) < n && readMore()) {}
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
}

void InputSource::endAt(char c)
{
    _endByte = c;
    // Bytes already held are cut too: with "abXcd" held and c 'X', only "ab" stays readable.
    if (const void* at = std::memchr(gptr(), c, static_cast<std::size_t>(egptr() - gptr()))) {
        setg(eback(), gptr(), static_cast<char*>(const_cast<void*>(at)));
        _ended = true;
    }
}

InputSource::int_type InputSource::underflow()
{
    if (gptr() == egptr() && !readMore()) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

std::streamsize InputSource::showmanyc() { return _ended ? -1 : 0; }

bool InputSource::readMore()
{
    if (_ended) return false;
    if (_tie != nullptr && _tie->pubsync() != 0) throw std::ios_base::failure("the output cannot be written");

    // What is held moves to the front, and the read goes after it.
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    std::memmove(_buffer, gptr(), held);
    setg(_buffer, _buffer, _buffer + held);
    char* const into = _buffer + held;
    const std::size_t room = _capacity - held;
    // A read into no room would move 0 bytes and pass for the end of the data.
    if (room == 0) return false;

    for (;;) {
        const Transfer t = _call.read(into, room);
        if (t.outcome == Transfer::Interrupted) continue;
        if (t.outcome == Transfer::WouldBlock && _call.waitUntilReadable()) continue;
        if (t.outcome != Transfer::Moved || t.bytes > room) {
            _failed = true;
            _ended = true;
            return false;
        }
        std::size_t got = t.bytes;
        if (got == 0) {
            _ended = true;
            return false;
        }
        if (_endByte) {
            // Only the new bytes need a search, as endAt() searched those held then.
            if (const void* at = std::memchr(into, *_endByte, got)) {
                got = static_cast<std::size_t>(static_cast<const char*>(at) - into);
                _ended = true;
            }
        }
        setg(_buffer, _buffer, into + got);
        // False where the end byte came first, as no byte was gained.
        return got > 0;
    }
}

}  // namespace port
