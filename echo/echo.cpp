#include "echo/echo.h"

void Echo::giveBackRoom()
{
    std::string().swap(_room);
    _size = 0;
}

void flush(std::streambuf& out)
{
    if (out.pubsync() != 0) throw std::ios_base::failure("the test lines cannot be written");
}
