#ifndef NEZOK_READER_BLOCK_H
#define NEZOK_READER_BLOCK_H

// The bytes of a stream buffer, read forward a block at a time. A line feed
// stands after the last byte of each block, so that every scan stops there
// at the latest; atEnd() tells it from a line feed of the input.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string_view>
#include <vector>

class Block {
public:
    // Reads nothing yet: the block is empty.
    // REQUIRES: blockSize is at least 1 and below 2^32.
    Block(std::streambuf& in, std::size_t blockSize);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The byte at the position; at the end of the block, its line feed.
    char peek() const { return *_p; }

    // True once every byte of the block has been passed.
    bool atEnd() const { return _p == _end; }

    // REQUIRES: !atEnd().
    void advance()
    {
        assert(!atEnd());
        ++_p;
    }

    // Passes blank, tab, vertical tab, form feed and carriage return.
    void skipBlanks();

    // Passes the bytes up to the next white space, or to the end of the
    // block, and returns them; they stay valid until the next refill().
    std::string_view word();

    // Passes decimal digits as passDigits does. Returns how many it passed.
    std::size_t digits(std::uint64_t& magnitude);

    // The end of the block: its line feed.
    const char* end() const { return _end; }

    // The next byte not yet passed.
    const char* position() const { return _p; }

    // The next line feed from the position on; end() if the block holds
    // none but its own. Every byte up to it may be read.
    const char* nextLineFeed() const;

    // True if a line feed of the input stands from the position on, so
    // that the line there lies whole in the block.
    bool holdsLineEnd() const { return _p < _pastLastLineFeed; }

    // Passes the bytes before p. REQUIRES: p lies from position() to end().
    void skipTo(const char* p)
    {
        assert(p >= _p && p <= _end);
        _p = p;
    }

    // Replaces the block with what one sgetn of the stream buffer gives, at
    // most blockSize bytes. For an input that comes in pieces, the stream
    // buffer's sgetn gives what it holds, or what one read of its input
    // gives, as io::InputSource and Utf16Decoder do; so the block never
    // waits for more than that. False, with an empty block, at the end of
    // the input. Throws what the stream buffer throws.
    bool refill();

    // Passes a UTF-8 byte order mark (EF BB BF) that begins the input; the
    // bytes of an incomplete one become the block. REQUIRES: nothing has
    // been read.
    void skipByteOrderMark();

private:
    void setBlock(std::size_t size);

    std::streambuf& _in;
    std::size_t _blockSize;
    std::vector<char> _bytes;                 // the block, its line feed, and room for findSpace past it
    const char* _p = nullptr;                 // the next byte not yet passed
    const char* _end = nullptr;               // the block's line feed
    const char* _pastLastLineFeed = nullptr;  // past the block's last line feed; its start if none
};

#endif
