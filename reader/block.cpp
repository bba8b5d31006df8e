#include "reader/block.h"

#include <algorithm>
#include <cstring>

#include "reader/last_line_feed.h"
#include "reader/minutes.h"
#include "reader/utf8_mark.h"
#include "reader/white_space.h"

namespace {

// Room after a block's line feed for findSpace's last 16 bytes.
constexpr std::size_t kReadPast = 16;

using Traits = std::streambuf::traits_type;

}  // namespace

Block::Block(std::streambuf& in, std::size_t blockSize)
    : _in(in), _blockSize(blockSize), _bytes(blockSize + kReadPast)
{
    assert(blockSize > 0 && blockSize < (std::uint64_t{1} << 32));
    setBlock(0);
}

void Block::setBlock(std::size_t size)
{
    _bytes[size] = '\n';
    _p = _bytes.data();
    _end = _p + size;
    // Found from the end: a block mostly ends within its last line.
    _pastLastLineFeed = pastLastLineFeed(_p, _end);
}

void Block::skipBlanks() { _p = passBlanks(_p); }

std::string_view Block::word()
{
    const char* begin = _p;
    _p = findSpace(_p);
    return {begin, static_cast<std::size_t>(_p - begin)};
}

std::size_t Block::digits(std::uint64_t& magnitude)
{
    const char* begin = _p;
    _p = passDigits(_p, magnitude);
    return static_cast<std::size_t>(_p - begin);
}

const char* Block::nextLineFeed() const
{
    return static_cast<const char*>(std::memchr(_p, '\n', static_cast<std::size_t>(_end - _p) + 1));
}

bool Block::refill()
{
    const std::streamsize n = _in.sgetn(_bytes.data(), static_cast<std::streamsize>(_blockSize));
    setBlock(static_cast<std::size_t>(n));
    return n > 0;
}

void Block::skipByteOrderMark()
{
    const std::string_view incomplete = passUtf8Mark(_in);
    std::copy(incomplete.begin(), incomplete.end(), _bytes.data());
    setBlock(incomplete.size());
}
