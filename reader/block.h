#ifndef NEZOK_READER_BLOCK_H
#define NEZOK_READER_BLOCK_H

// The bytes of a stream buffer, read forward a block at a time. A line feed
// stands at the block's limit, right after its last byte, so that every
// scan stops there at the latest; atEnd() tells it from a line feed of the
// input. Past the limit, kReadPast bytes more can be read, for the scans
// that look at many bytes at a time (see findSpace and WordIndex).
//
// When the block is filled, the lines that it holds whole are indexed (see
// WordIndex): where their words begin and where they end. The block keeps
// its place in the index beside its position, so that the line at the
// position is read from the index (see WordsInBlock).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <vector>

#include "reader/white_space.h"
#include "reader/word_index.h"

class Block {
public:
    // The bytes after the limit that can be read: as many as findSpace
    // reads past the line feed it stops at, and the index's pass past the
    // last line feed.
    static constexpr std::size_t kReadPast =
        kFindSpaceReadsPast > kIndexReadsPast ? kFindSpaceReadsPast : kIndexReadsPast;

    // Reads nothing yet: the block is empty. Its lines are indexed by `way`.
    // REQUIRES: blockSize is at least 1 and at most kMostIndexed; way is one
    // of indexWays().
    Block(std::streambuf& in, std::size_t blockSize, IndexBytes way = widestIndexWay());
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The byte at the position; at the end of the block, its line feed.
    char peek() const { return *_p; }

    // True once every byte of the block has been passed.
    bool atEnd() const { return _p == _limit; }

    // REQUIRES: !atEnd(), and the byte at the position is no line feed (a
    // line feed is passed by passLine or passLineFeed, which keep the
    // block's place in its index).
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

    // The index of the lines that the block holds whole, its offsets from
    // begin().
    const WordIndex& index() const { return _index; }
    const char* begin() const { return _bytes.data(); }

    // The line at the position, as the index has it: its first word not yet
    // passed, and its line feed. REQUIRES: holdsLineEnd().
    std::size_t wordHere() const { return _word; }
    std::size_t lineEndHere() const
    {
        assert(holdsLineEnd());
        return _index.lineEnd(_line);
    }

    // Passes the line at the position, its line feed included; the next
    // line begins at word nextWord of the index. REQUIRES: holdsLineEnd();
    // nextWord is the first word past the line's line feed.
    void passLine(std::size_t nextWord)
    {
        _p = begin() + lineEndHere() + 1;
        ++_line;
        _word = nextWord;
    }

    // Passes the line feed at the position, which ends the line there, and
    // the words before it. REQUIRES: peek() is '\n' and !atEnd().
    void passLineFeed();

    // Passes the bytes before p. REQUIRES: p lies from position() to limit(),
    // and no line feed of the input stands before it (see advance()).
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
    WordIndex _index;                         // of the bytes before _pastLastLineFeed
    std::size_t _line = 0;                    // the index's line at the position
    std::size_t _word = 0;                    // the index's first word at or after the position
};

#endif
