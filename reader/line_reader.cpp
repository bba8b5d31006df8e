#include "reader/line_reader.h"

bool LineReader::read(LineFields& line)
{
    // The words of the line before are no longer needed.
    _rooms.giveBackLarge();
    if (_atStart) {
        _atStart = false;
        _block.skipByteOrderMark();
    }
    if (_block.atEnd() && !_block.refill()) return false;
    // A CR before the line feed is dropped. Anywhere else a CR is white
    // space, so passing it changes nothing.
    if (_lineEnd == LineEnd::CrLfOrLf && _block.peek() == '\r') {
        _block.advance();
        if (_block.atEnd()) _block.refill();
    }
    if (_block.peek() == '\n' && !_block.atEnd()) {  // an exactly empty line
        _block.advance();
        return false;
    }

    // Most lines lie whole in the block and are read straight from it;
    // a line that goes on past the block is read across refills.
    if (_block.holdsLineEnd()) {
        WordsInBlock is(_block.position(), _block.end());
        line = interpret(is);
        _block.skipTo(is.position() + 1);
    } else {
        WordsAcrossBlocks is(_block, _rooms);
        line = interpret(is);
        if (!_block.atEnd()) _block.advance();  // the line feed
    }
    return true;
}
