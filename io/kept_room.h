#ifndef NEZOK_IO_KEPT_ROOM_H
#define NEZOK_IO_KEPT_ROOM_H

// The room that the program's working buffers keep from one use to the
// next; a buffer that grew past it for a long word or line gives it back.

#include <cstddef>
#include <string>

#include "io/block_size.h"

namespace io {

constexpr std::size_t kKeptRoom = kBlockSize;

// Gives back the room of s if it grew past kKeptRoom; s is then empty.
// True if it did.
inline bool giveBackLargeRoom(std::string& s)
{
    if (s.capacity() <= kKeptRoom) return false;
    std::string().swap(s);
    return true;
}

}  // namespace io

#endif
