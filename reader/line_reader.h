#ifndef NEZOK_READER_LINE_READER_H
#define NEZOK_READER_LINE_READER_H

// A survey read line by line from a stream buffer, each line interpreted
// into its fields. Memory grows with the longest word, not with the line.

#include <cstddef>
#include <streambuf>

#include "reader/block.h"
#include "reader/line_grammar.h"
#include "reader/words.h"

class LineReader {
public:
    // Reads nothing yet. REQUIRES: blockSize is at least 1 and below 2^32.
    explicit LineReader(std::streambuf& in, std::size_t blockSize = std::size_t{1} << 16)
        : _block(in, blockSize)
    {
    }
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

#endif
