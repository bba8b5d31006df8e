#ifndef NEZOK_READER_LINE_READER_H
#define NEZOK_READER_LINE_READER_H

// A survey read line by line from a stream buffer, each line interpreted
// into its fields. Memory grows with the longest word, not with the line.

#include <cstddef>
#include <streambuf>

#include "io/block_size.h"
#include "reader/block.h"
#include "reader/line_grammar.h"
#include "reader/words.h"

class LineReader {
public:
    // Reads nothing yet. REQUIRES: blockSize is at least 1 and below 2^32.
    explicit LineReader(std::streambuf& in, std::size_t blockSize = io::kBlockSize) : _block(in, blockSize) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Reads the next line, its line feed included, into `line` as
    // interpret() gives it; the views stay valid until the next read.
    // Returns false, leaving `line` as it was, if no byte is left or the
    // line is exactly empty. A UTF-8 byte order mark (EF BB BF) as the very
    // first bytes of the input is skipped. A line ends at a line feed; a CR
    // right before it is not part of the line. Waits for no more input than
    // the line needs.
    // Throws what the stream buffer throws when a read fails.
    bool read(LineFields& line);

private:
    Block _block;
    WordRooms _rooms;         // for words that go on past the block
    bool _roomsUsed = false;  // by the line last read
    bool _atStart = true;     // nothing has been read yet
};

// Inline, so that the enumerator's step reads its line with no call.
inline bool LineReader::read(LineFields& line)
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

#endif
