#ifndef NEZOK_PORT_KEPT_ROOM_H
#define NEZOK_PORT_KEPT_ROOM_H

// The room that the program's working buffers keep from one use to the
// next; a buffer that grew past it for a long word or line gives it back.

#include <cstddef>

namespace port {

constexpr std::size_t kKeptRoom = std::size_t{1} << 16;

}  // namespace port

#endif
