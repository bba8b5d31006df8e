#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey file read as weekly records, one line per
// respondent and week. nezoEnor walks the file once, front to back, and
// echoes every record it loads to standard output as a test line.

#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

struct nezo;

// Appends x's test line to out: "*Teszt nezo= <id> <sumido> <kedvenc>
// <mind60 as 1 or 0>" and a line end.
inline void appendTestLine(std::string& out, const nezo& x);

// One respondent's one week: the record of one line.
struct nezo {
    std::string id;           // the line's first word
    bool mind60 = false;      // every minutes value on the line is at least 60
    std::int64_t sumido = 0;  // the sum of the line's minutes values
    std::string kedvenc;      // the week's favourite channel

    // Writes x's test line, as appendTestLine gives it; the caller flushes.
    friend std::ostream& operator<<(std::ostream& out, const nezo& x)
    {
        std::string line;
        appendTestLine(line, x);
        return out << line;
    }
};

inline void appendTestLine(std::string& out, const nezo& x)
{
    char sum[24];  // room for any 64-bit value
    const char* sumEnd = std::to_chars(sum, sum + sizeof sum, x.sumido).ptr;
    // Room for the whole line at once, so that a long word is not copied
    // again as the line grows.
    out.reserve(out.size() + 48 + x.id.size() + x.kedvenc.size());
    out += "*Teszt nezo= ";
    out += x.id;
    out += ' ';
    out.append(sum, static_cast<std::size_t>(sumEnd - sum));
    out += ' ';
    out += x.kedvenc;
    out += x.mind60 ? " 1\n" : " 0\n";
}

// Writes text to standard output and flushes it, so that it shows at once.
// Leaves text's contents unspecified; the room of a long text is given back.
// Throws std::ios_base::failure, and sets badbit on std::cout, if the stream
// does not take all of it.
void echo(std::string& text);

// Reads a stream buffer forward in large blocks and interprets it one line
// at a time. Memory use grows with the longest word, not with the line.
class LineReader {
public:
    // REQUIRES: blockSize is at least 1.
    explicit LineReader(std::streambuf& in, std::size_t blockSize = 1 << 16)
        : _in(in), _block(blockSize)
    {
        assert(blockSize > 0);
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Reads the next line, its line feed included, and interprets it into x
    // as formatted extraction from a string stream over the line would: x.id
    // takes the first word (and keeps its value if the line has none), the
    // second word is the date, then pairs of a channel and a 32-bit minutes
    // value are summed into x.sumido and x.mind60 until a minutes value
    // cannot be read; x.kedvenc is the channel word read last (empty if
    // none). Returns false, leaving x as it was, if no byte is left or the
    // line is exactly empty. A UTF-8 byte order mark (EF BB BF) as the very
    // first bytes of the input is skipped. Except on Windows, whose text
    // mode has already done so, a CR right before the line feed is not part
    // of the line. Waits for no more input than the line needs.
    // Throws what the stream buffer throws when a read fails.
    bool read(nezo& x);

private:
    class Words;

    // Reads the next block, with at most one read of the input; false at
    // the end of the input.
    bool refill();

    // At the very start of the input: skips a byte order mark.
    void skipByteOrderMark();

    std::streambuf& _in;
    std::vector<char> _block;
    const char* _p = nullptr;    // the next byte not yet interpreted
    const char* _end = nullptr;  // the end of what the block holds
    std::string _spill;          // a word that the block cannot hold
    bool _atStart = true;        // nothing has been read yet
};

// Walks the lines of one survey file. The data ends at the end of the file
// or at the first exactly empty line; a CR right before a line feed is not
// part of the line.
class nezoEnor {
public:
    enum FileError {
        MissingInputFile = 0,  // the file cannot be opened
        InputReadError = 1,    // the file opened, but a read failed
    };

    // Opens the file named str for reading; reads nothing.
    // Throws MissingInputFile if it cannot be opened.
    explicit nezoEnor(const std::string& str);
    nezoEnor(const nezoEnor&) = delete;
    nezoEnor& operator=(const nezoEnor&) = delete;

    // Loads the first line; the file is not rewound. Same contract as next().
    void first() { next(); }

    // Reads one more line. After it, either end() is false and current() is
    // the line's record, already echoed with an empty line after it, or
    // end() is true and nothing was printed.
    // Throws InputReadError if the read fails other than at the end of the
    // file; what was printed before stays.
    // REQUIRES: end() is false, except on the call that first() makes.
    void next();

    // REQUIRES: end() is false.
    nezo current() const
    {
        assert(!_end);
        return _cur;
    }

    // True before first() and once the data has ended.
    bool end() const { return _end; }

private:
    std::ifstream _f;
    nezo _cur;
    bool _end = true;
    LineReader _lines{*_f.rdbuf()};
    std::string _echo;  // the test line last written
};

#endif
