/*
 * Gathers output in the put area and empties it through writeBuffer(), on sync() or when the room
 * runs out.
 */
#include "io/standard_output.h"

#include <cstring>

namespace io {

StandardOutput::StandardOutput(port::WriteCall& call) : _call(call)
{
    setp(_buffer.data(), _buffer.data() + _buffer.size());
}

bool StandardOutput::writeBuffer()
{
    const auto n = static_cast<std::size_t>(pptr() - pbase());
    // Reset before the write, so n is taken first and a failed write's bytes are not sent again.
    setp(_buffer.data(), _buffer.data() + _buffer.size());
    return n == 0 || port::writeAll(_call, _buffer.data(), n);
}

int StandardOutput::sync() { return writeBuffer() ? 0 : -1; }

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n)
{
    const auto size = static_cast<std::size_t>(n);
    // With 10 bytes of room left, 10 are held, while 11 first send out what came before them,
    // which keeps the order.
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        if (!writeBuffer()) return 0;
        if (size >= _buffer.size()) return port::writeAll(_call, s, size) ? n : 0;
    }
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
}

StandardOutput::int_type StandardOutput::overflow(int_type c)
{
    if (!writeBuffer()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

}  // namespace io
