#ifndef NEZOK_READER_BLOCK_H
#define NEZOK_READER_BLOCK_H

// The bytes of a stream buffer, read forward a block at a time. A line feed
// stands at the block's limit, right after its last byte, so that every
// scan stops there at the latest; atEnd() tells it from a line feed of the
// input. Past the limit, kReadPast bytes more can be read, for the scans
// that look at 16 bytes at a time (see findSpace and WordsInBlock).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <vector>

#include "reader/white_space.h"

class Block {
public:
    // The bytes after the limit that can be read: as many as findSpace
    // reads past the line feed it stops at.
    static constexpr std::size_t kReadPast = kFindSpaceReadsPast;

    // Reads nothing yet: the block is empty.
    // REQUIRES: blockSize is at least 1 and below 2^32.
    Block(std::streambuf& in, std::size_t blockSize);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The byte at the position; at the end of the block, its line feed.
    char peek() const { return *_p; }

    // True once every byte of the block has been passed.
    bool atEnd() const { return _p == _limit; }

    // REQUIRES: !atEnd().
    void advance()
    {
        assert(!atEnd());
        ++_p;
    }

    // The block's own line feed, after its last byte.
    const char* limit() const { return _limit; }

    // The next byte not yet passed.
    const char* position() const { return _p; }

    // The next line feed from the position on; limit() if the block holds
    // none but its own. Every byte up to it may be read.
    const char* nextLineFeed() const;

    // True if a line feed of the input stands from the position on, so
    // that the line there lies whole in the block.
    bool holdsLineEnd() const { return _p < _pastLastLineFeed; }

    // Passes the bytes before p. REQUIRES: p lies from position() to limit().
    void skipTo(const char* p)
    {
        assert(p >= _p && p <= _limit);
        _p = p;
    }

    // Replaces the block with what one sgetn of the stream buffer gives, at
    // most blockSize bytes. For an input that comes in pieces, the stream
    // buffer's sgetn gives what it holds, or what one read of its input
    // gives, as io::InputSource and Utf16Decoder do; so the block never
    // waits for more than that. False, with an empty block, at the end of
    // the input. Throws what the stream buffer throws.
    // REQUIRES: atEnd(), so that no byte of the block is dropped unread.
    bool refill();

private:
    void setBlock(std::size_t size);

    std::streambuf& _in;
    std::size_t _blockSize;
    std::vector<char> _bytes;      // the block, its line feed, and the bytes that can be read past it
    const char* _p = nullptr;      // the next byte not yet passed
    const char* _limit = nullptr;  // the block's line feed
    const char* _pastLastLineFeed = nullptr;  // past the block's last line feed; its start if none
};

#endif
