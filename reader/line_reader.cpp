#include "reader/line_reader.h"

bool LineReader::read(LineFields& line)
{
    // The words of the line before are no longer needed.
    if (_roomsUsed) {
        _rooms.giveBackLarge();
        _roomsUsed = false;
    }
    if (_block.atEnd()) {
        // Only the empty block before the first read can be at the start.
        if (_atStart) {
            _atStart = false;
            _block.skipByteOrderMark();
        }
        if (_block.atEnd() && !_block.refill()) return false;
    }
    // A CR before the line feed is dropped. Anywhere else a CR is white
    // space, so passing it changes nothing.
    if (_block.peek() == '\r') {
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
        _roomsUsed = true;
        line = interpret(is);
        if (!_block.atEnd()) _block.advance();  // the line feed
    }
    return true;
}
