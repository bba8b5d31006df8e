#ifndef NEZOK_BYTES_BLOCK_SIZE_H
#define NEZOK_BYTES_BLOCK_SIZE_H

// The block, decided here for the whole program: a survey file is read a
// block at a time, and its lines indexed a block at a time; standard output
// holds up to a block before it is written, or to a regular file two, and
// writes those in whole blocks of the file; and a working buffer keeps the
// capacity of a block from one use to the next.

#include <cstddef>

inline constexpr std::size_t kBlockSize = std::size_t{1} << 16;

#endif
