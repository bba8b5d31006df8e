/*
 * Swaps the room for an empty string's, so its memory goes too.
 */
#include "echo/echo.h"

void Echo::giveBackRoom()
{
    std::string().swap(_room);
    _size = 0;
}
