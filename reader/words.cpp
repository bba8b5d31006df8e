#include "reader/words.h"

#include "io/kept_capacity.h"

void WordRooms::giveBackLarge()
{
    io::giveBackLargeCapacity(identifier);
    io::giveBackLargeCapacity(channel);
    io::giveBackLargeCapacity(other);
}

bool WordsAcrossBlocks::wordInto(std::string_view& w, std::string& room)
{
    if (!skipSpace()) return false;
    w = _block.word();
    if (!_block.atEnd()) return true;
    room.assign(w);
    while (refill()) {
        room.append(_block.word());
        if (!_block.atEnd()) break;
    }
    w = room;
    return true;
}

bool WordsAcrossBlocks::keep(Kept& k)
{
    if (!skipSpace()) return false;
    // The word read now replaces k's: it need not move on a refill.
    k.inBlock = false;
    wordInto(k.word, k.room);
    k.inBlock = k.word.data() != k.room.data();
    return true;
}

bool WordsAcrossBlocks::number(std::int32_t& n)
{
    if (!skipSpace()) return false;
    const char sign = _block.peek();
    if (sign == '-' || sign == '+') {
        _block.advance();
        if (_block.atEnd()) refill();
    }
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    do digits += _block.digits(magnitude);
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
        _block.skipBlanks();
        if (_block.peek() != '\n') return true;
        if (!_block.atEnd() || !refill()) return false;
    }
}

bool WordsAcrossBlocks::refill()
{
    for (Kept* k : {&_identifier, &_channel}) {
        if (k->inBlock) {
            k->room.assign(k->word);
            k->word = k->room;
            k->inBlock = false;
        }
    }
    return _block.refill();
}
