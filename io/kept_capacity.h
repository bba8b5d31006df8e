#ifndef NEZOK_IO_KEPT_CAPACITY_H
#define NEZOK_IO_KEPT_CAPACITY_H

// The capacity that the program's working buffers keep from one use to the
// next; a buffer that grew past it for a long word or line gives it back.

#include <cstddef>
#include <string>

#include "bytes/block_size.h"

namespace io {

constexpr std::size_t kKeptCapacity = kBlockSize;

// Gives back the memory of s if its capacity grew past kKeptCapacity; s is
// then empty. True if it did.
inline bool giveBackLargeCapacity(std::string& s)
{
    if (s.capacity() <= kKeptCapacity) return false;
    std::string().swap(s);
    return true;
}

}  // namespace io

#endif
