/*
 * Feeds a stream buffer's get area from a platform read call. look() and underflow() refill the
 * buffer through readMore(), while xsgetn() with nothing held reads straight into the caller's
 * memory; both ways go through readInto(). An empty or failed read sets _ended, after which no
 * read is made, though bytes already held can still be taken.
 */
#include "io/input_source.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "io/write_out.h"

namespace io {

InputSource::InputSource(port::ReadCall& call, char* buffer, std::size_t capacity)
    : _call(call), _buffer(buffer), _capacity(capacity), _mayWait(call.mayWait())
{
    assert(capacity > 0);
    setg(_buffer, _buffer, _buffer);
}

std::string_view InputSource::look(std::size_t n)
{
    // Bytes past the capacity could never be held together.
    if (n > _capacity) std::abort();
    while (static_cast<std::size_t>(egptr() - gptr()) < n && readMore()) {}
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
}

InputSource::int_type InputSource::underflow()
{
    if (gptr() == egptr() && !readMore()) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

std::streamsize InputSource::showmanyc() { return _ended ? -1 : 0; }

std::streamsize InputSource::xsgetn(char* s, std::streamsize n)
{
    const auto wanted = static_cast<std::size_t>(n);
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    if (held > 0) {
        const std::size_t size = held < wanted ? held : wanted;
        std::memcpy(s, gptr(), size);
        gbump(static_cast<int>(size));
        return static_cast<std::streamsize>(size);
    }
    return static_cast<std::streamsize>(readInto(s, wanted));
}

bool InputSource::readMore()
{
    // What is held moves to the front, and the read goes after it.
    const auto held = static_cast<std::size_t>(egptr() - gptr());
    // With capacity 4 and one byte left at offset 3, the read gets 3 bytes of room. The move
    // overwrites what an earlier look() returned.
    std::memmove(_buffer, gptr(), held);
    setg(_buffer, _buffer, _buffer + held);
    const std::size_t got = readInto(_buffer + held, _capacity - held);
    setg(_buffer, _buffer, _buffer + held + got);
    return got > 0;
}

std::size_t InputSource::readInto(char* into, std::size_t roomLeft)
{
    // Zero room returns before the read, since 0 bytes read would count below as the end of the
    // input.
    if (_ended || roomLeft == 0) return 0;
    if (_tie != nullptr && _mayWait) writeOut(*_tie);
    for (;;) {
        const port::Transfer t = _call.read(into, roomLeft);
        if (t.outcome == port::Transfer::Interrupted) continue;
        if (t.outcome == port::Transfer::WouldBlock && _call.waitUntilReadable()) continue;
        // A wait that gave false lands here too, as does a count above the room, which would push
        // the get area past the buffer.
        if (t.outcome != port::Transfer::Moved || t.bytes > roomLeft) {
            _failed = true;
            _ended = true;
            return 0;
        }
        if (t.bytes == 0) {
            _ended = true;
            return 0;
        }
        return t.bytes;
    }
}

}  // namespace io
