#include "echo/echo.h"

#include <ios>

#include "port/kept_room.h"

void Echo::send(std::streambuf& out)
{
    const auto size = static_cast<std::streamsize>(_size);
    const bool written = out.sputn(_room.data(), size) == size;
    if (_room.size() > port::kKeptRoom) {
        std::string().swap(_room);
        _size = 0;
        _head = 0;
    }
    if (!written) throw std::ios_base::failure("the test line cannot be written");
}

void flush(std::streambuf& out)
{
    if (out.pubsync() != 0) throw std::ios_base::failure("the test lines cannot be written");
}
