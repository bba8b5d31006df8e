#ifndef NEZOK_READER_LINE_READER_H
#define NEZOK_READER_LINE_READER_H

// A survey read line by line from its text, each line interpreted into its
// fields. Memory grows with the longest word, not with the line.

#include <cstddef>
#include <streambuf>

#include "bytes/block_size.h"
#include "reader/block.h"
#include "reader/line_grammar.h"
#include "reader/survey_text.h"
#include "reader/words.h"

// Reads a line that goes on past its block with Across: WordsAcrossBlocks,
// as LineReader does; a test may give another reader of words of the same
// operations, built on the same arguments.
template <class Across>
class LineReaderOf {
public:
    // What ended the reading before the end of the data.
    enum Fault {
        None = 0,
        TextFailed,     // the text could not be read on (see SurveyText::failed)
        SumOutOfRange,  // a line's minutes add up beyond the range of its sum
    };

    // Reads the lines of a text that cannot fail, as it is, a block at a
    // time, each block indexed by `way` (see WordIndex); reads nothing yet.
    // REQUIRES: in outlives the reader; blockSize is at least 1 and at most
    // kMostIndexed; way is one of indexWays().
    explicit LineReaderOf(std::streambuf& in, std::size_t blockSize = kBlockSize,
                          IndexBytes way = widestIndexWay())
        : _block(in, blockSize, way)
    {
    }

    // Opens the survey's text (see SurveyText::open), which looks at its
    // first bytes, so that it may wait for them and throws as read() does;
    // then reads its lines, and fault() tells where the text fails.
    // REQUIRES: as SurveyText::open's, text outlives the reader, and
    // blockSize and way as above.
    explicit LineReaderOf(SurveyText& text, std::size_t blockSize = kBlockSize,
                          IndexBytes way = widestIndexWay())
        : _block(text.open(), blockSize, way), _text(&text)
    {
    }

    LineReaderOf(const LineReaderOf&) = delete;
    LineReaderOf& operator=(const LineReaderOf&) = delete;

    // Reads the next line, its line feed included, into `line` as
    // interpret() gives it; the views stay valid until the next read.
    // Returns false, leaving `line` as it was, if no byte is left or the
    // line is exactly empty: the data ends there. A line ends at a line
    // feed; a CR right before it is not part of the line. Waits for no more
    // input than the line needs. Where the text fails within the line or
    // before it, or the line's minutes add up beyond the range of the sum,
    // fault() is set after the read, whatever it returns: the line is then
    // no line of the survey, and the reading ends there.
    // A failed read is no exception but the fault; what is thrown is what
    // the text throws: where its source is tied (io::Tie), the output's
    // failure to be written out before a read (see io/write_out.h).
    // REQUIRES: fault() is None.
    bool read(LineFields& line);

    // None until the reading ends at a fault.
    Fault fault() const { return _fault; }

    // True if the views of the line last read lie in the block, so that
    // Block::kReadPast + 1 bytes from the start of each can be read, an
    // empty one too; false for a line read across refills.
    // REQUIRES: the last read() returned true.
    bool viewsInBlock() const { return !_buffersUsed; }

private:
    // Sets the fault of a text that has ended within a line or before it.
    void noteTextEnd()
    {
        if (_text != nullptr && _text->failed()) _fault = TextFailed;
    }

    Block _block;
    const SurveyText* _text = nullptr;  // the text, where it can fail
    WordBuffers _buffers;               // for words that go on past the block
    bool _buffersUsed = false;          // by the line last read
    Fault _fault = None;
};

using LineReader = LineReaderOf<WordsAcrossBlocks>;

// Inline, so that the enumerator's step reads its line with no call.
template <class Across>
inline bool LineReaderOf<Across>::read(LineFields& line)
{
    // The words of the line before are no longer needed.
    if (_buffersUsed) {
        _buffers.giveBackLargeCapacity();
        _buffersUsed = false;
    }
    if (_block.atEnd() && !_block.refill()) {
        noteTextEnd();
        return false;
    }
    // A CR before the line feed is dropped. Anywhere else a CR is white
    // space, so passing it changes nothing.
    if (_block.peek() == '\r') {
        _block.advance();
        if (_block.atEnd()) _block.refill();
    }
    if (_block.peek() == '\n' && !_block.atEnd()) {  // an exactly empty line
        _block.passLineFeed();
        return false;
    }

    // Most lines lie whole in the block and are read straight from it; no
    // read of the text comes between, and their sum cannot leave its range.
    // A line that goes on past the block is read across refills.
    if (_block.holdsLineEnd()) {
        WordsInBlock is(_block);
        line = interpret(is);
        _block.passLine(is.nextWord());
    } else {
        Across is(_block, _buffers);
        _buffersUsed = true;
        line = interpret(is);
        if (line.sumOutOfRange) _fault = SumOutOfRange;
        if (_block.atEnd()) {
            noteTextEnd();  // the line has met the end of the text
        } else {
            _block.passLineFeed();
        }
    }
    return true;
}

#endif
