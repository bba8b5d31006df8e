#include "reader/block.h"

#include <cstring>

#include "reader/last_line_feed.h"

Block::Block(std::streambuf& in, std::size_t blockSize, IndexBytes way)
    : _in(in), _blockSize(blockSize), _bytes(blockSize + 1 + kReadPast), _index(blockSize, way)
{
    assert(blockSize > 0 && blockSize <= kMostIndexed);
    setBlock(0);
}

void Block::setBlock(std::size_t size)
{
    _bytes[size] = '\n';
    _p = _bytes.data();
    _limit = _p + size;
    // Found from the end: a block mostly ends within its last line, and a
    // block of a long line holds none, which is then not looked at again.
    _pastLastLineFeed = pastLastLineFeed(_p, _limit);
    _index.build(_p, static_cast<std::size_t>(_pastLastLineFeed - _p));
    _line = 0;
    _word = 0;
}

void Block::passLineFeed()
{
    assert(peek() == '\n' && !atEnd());
    const auto lineFeed = static_cast<std::size_t>(_p - begin());
    assert(_index.lineEnd(_line) == lineFeed);
    while (_index.wordStart(_word) < lineFeed) ++_word;
    ++_line;
    ++_p;
}

const char* Block::nextLineFeed() const
{
    // The + 1 takes in the block's own line feed, so memchr finds one even at the limit.
    return static_cast<const char*>(std::memchr(_p, '\n', static_cast<std::size_t>(_limit - _p) + 1));
}

bool Block::refill()
{
    assert(atEnd());
    const std::streamsize n = _in.sgetn(_bytes.data(), static_cast<std::streamsize>(_blockSize));
    setBlock(static_cast<std::size_t>(n));
    return n > 0;
}
