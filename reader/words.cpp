#include "reader/words.h"

#include "io/kept_capacity.h"

void WordBuffers::giveBackLargeCapacity()
{
    io::giveBackLargeCapacity(identifier);
    io::giveBackLargeCapacity(channel);
    io::giveBackLargeCapacity(other);
}

bool WordsAcrossBlocks::wordInto(std::string_view& w, std::string& buffer)
{
    if (!skipSpace()) return false;
    w = blockWord();
    // A word that stops exactly at the block's end may go on in the next block, so it is copied
    // before the refill; if white space comes first there, nothing is appended.
    if (!_block.atEnd()) return true;
    buffer.assign(w);
    while (refill()) {
        buffer.append(blockWord());
        if (!_block.atEnd()) break;
    }
    w = buffer;
    return true;
}

bool WordsAcrossBlocks::keep(Kept& k)
{
    if (!skipSpace()) return false;
    // The word read now replaces k's: it need not move on a refill.
    k.inBlock = false;
    wordInto(k.word, k.buffer);
    k.inBlock = k.word.data() != k.buffer.data();
    return true;
}

bool WordsAcrossBlocks::number(std::int32_t& n)
{
    if (!skipSpace()) return false;
    // Mostly the minutes and the white space after them lie in the block,
    // as on a line that the block holds whole. Its limit's line feed is not
    // the input's: a number that meets it may go on in the next block.
    const char* const p = _block.position();
    std::uint32_t value = 0;
    unsigned count = 0;
    if (shortMinutesAt(p, value, count) && p + count < _block.limit()) {
        _block.skipTo(p + count);
        n = static_cast<std::int32_t>(value);
        return true;
    }
    const char sign = _block.peek();
    if (sign == '-' || sign == '+') {
        _block.advance();
        if (_block.atEnd()) refill();
    }
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    do digits += blockDigits(magnitude);
    while (_block.atEnd() && refill());
    return toMinutes(sign, magnitude, digits, n);
}

void WordsAcrossBlocks::skipRest()
{
    do _block.skipTo(_block.nextLineFeed());
    while (_block.atEnd() && refill());
}

bool WordsAcrossBlocks::skipSpace()
{
    for (;;) {
        skipBlanks();
        // At the block's end the line feed is the one at its limit, not the line's own, so only
        // there is a refill tried.
        if (_block.peek() != '\n') return true;
        if (!_block.atEnd() || !refill()) return false;
    }
}

bool WordsAcrossBlocks::refill()
{
    for (Kept* k : {&_identifier, &_channel}) {
        if (k->inBlock) {
            k->buffer.assign(k->word);
            k->word = k->buffer;
            k->inBlock = false;
        }
    }
    return _block.refill();
}

std::string_view WordsAcrossBlocks::blockWord()
{
    const char* begin = _block.position();
    _block.skipTo(findSpace(begin));
    return {begin, static_cast<std::size_t>(_block.position() - begin)};
}

std::size_t WordsAcrossBlocks::blockDigits(std::uint64_t& magnitude)
{
    const char* begin = _block.position();
    _block.skipTo(passDigits(begin, magnitude));
    return static_cast<std::size_t>(_block.position() - begin);
}
