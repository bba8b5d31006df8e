/*
 * Gathers output in the put area and passes it on through port::writeAll. The writes meet in
 * writeFirst, except that xsputn sends a large text directly when there is no file offset. sync
 * empties the buffer, while makeRoom, overflow and xsputn reach writeForRoom, whose block boundary
 * is computed from _fileOffset, so that offset must advance with each write.
 */
#include "io/standard_output.h"

#include <algorithm>
#include <cstring>

namespace io {

StandardOutput::StandardOutput(port::WriteCall& call) : _call(call), _fileOffset(call.fileOffset())
{
    setp(_buffer.data(), _buffer.data() + (_fileOffset ? _buffer.size() : kBlockSize));
}

bool StandardOutput::writeFirst(std::size_t n)
{
    // Taken before setp, which moves pptr back to the front and so makes held() zero.
    const std::size_t kept = held() - n;
    const bool written = n == 0 || port::writeAll(_call, _buffer.data(), n);
    char* const end = epptr();
    setp(_buffer.data(), end);
    if (!written) return false;
    if (_fileOffset) *_fileOffset += n;
    // The two ranges overlap when more is kept than was written, which memcpy does not allow.
    std::memmove(_buffer.data(), _buffer.data() + n, kept);
    pbump(static_cast<int>(kept));
    return true;
}

bool StandardOutput::writeBuffer() { return writeFirst(held()); }

bool StandardOutput::writeForRoom()
{
    if (!_fileOffset) return writeBuffer();
    const std::uint64_t end = *_fileOffset + held();
    // With the offset at 1.5 blocks and 2 blocks held, end is 3.5 and blocksEnd 3: 1.5 blocks go
    // out and half a block stays.
    const std::uint64_t blocksEnd = end - end % kBlockSize;
    // If no boundary lies past the offset, the unsigned subtraction could wrap, so nothing is
    // written.
    return writeFirst(blocksEnd > *_fileOffset ? static_cast<std::size_t>(blocksEnd - *_fileOffset) : 0);
}

int StandardOutput::sync() { return writeBuffer() ? 0 : -1; }

int StandardOutput::makeRoom() { return writeForRoom() ? 0 : -1; }

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n)
{
    const auto size = static_cast<std::size_t>(n);
    if (!_fileOffset) {
        if (size > roomLeft()) {
            if (!writeBuffer()) return 0;
            if (size >= roomLeft()) return port::writeAll(_call, s, size) ? n : 0;
        }
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(n));
        return n;
    }
    // A full buffer holds a whole block of the file at least, so each round
    // makes room.
    std::size_t taken = 0;
    for (;;) {
        const std::size_t piece = std::min(roomLeft(), size - taken);
        std::memcpy(pptr(), s + taken, piece);
        pbump(static_cast<int>(piece));
        taken += piece;
        if (taken == size) return n;
        if (!writeForRoom()) return static_cast<std::streamsize>(taken);
    }
}

StandardOutput::int_type StandardOutput::overflow(int_type c)
{
    if (!writeForRoom()) return traits_type::eof();
    // Called with eof, it only makes room; not_eof turns that into a value that means success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

}  // namespace io
