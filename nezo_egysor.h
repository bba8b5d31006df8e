#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey file read as weekly records, one line per
// respondent and week. nezoEnor walks the file once, front to back, and
// echoes every record it loads to standard output as a test line.

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// A test line put together in room that is kept from one line to the
// next, and written to standard output from there.
class Echo {
public:
    // The text put together so far.
    std::string_view text() const { return {_room.data(), _size}; }

    // Makes room for n more bytes at once, so that a long line is not
    // copied again as it grows.
    void reserve(std::size_t n)
    {
        if (_room.size() - _size < n) _room.resize(_size + n);
    }

    // Keeps the first n bytes of the text. REQUIRES: n <= text().size().
    void keep(std::size_t n)
    {
        assert(n <= _size);
        _size = n;
    }

    Echo& operator<<(std::string_view s)
    {
        if (!s.empty()) std::memcpy(grow(s.size()), s.data(), s.size());
        return *this;
    }

    Echo& operator<<(char c)
    {
        *grow(1) = c;
        return *this;
    }

    Echo& operator<<(std::int64_t n)
    {
        char* begin = grow(20);  // room for any 64-bit value
        keep(static_cast<std::size_t>(std::to_chars(begin, begin + 20, n).ptr - _room.data()));
        return *this;
    }

    // Writes the text to standard output and flushes it, so that it shows
    // at once. The text stays, unless it was long: then its room is given
    // back, and the text is empty. Throws std::ios_base::failure, and sets
    // badbit on std::cout, if the stream does not take all of it.
    void send();

private:
    // Lengthens the text by n bytes and returns where they start.
    char* grow(std::size_t n)
    {
        if (_room.size() - _size < n) _room.resize(std::max(2 * _room.size(), _size + n));
        char* at = _room.data() + _size;
        _size += n;
        return at;
    }

    std::string _room;
    std::size_t _size = 0;
};

struct nezo;

// The start of every line's test line.
constexpr std::string_view kTestLineStart = "*Teszt nezo= ";

// Appends the head of a test line for a line whose identifier is id:
// "*Teszt nezo= <id> ". It is the same for all lines of a respondent.
inline void appendTestLineHead(Echo& out, const std::string& id)
{
    out.reserve(kTestLineStart.size() + id.size() + 1);
    out << kTestLineStart << id << ' ';
}

// Appends the rest of x's test line: "<sumido> <kedvenc> <mind60 as 1 or 0>"
// and a line end.
inline void appendTestLineTail(Echo& out, const nezo& x);

// One respondent's one week: the record of one line.
struct nezo {
    std::string id;           // the line's first word
    bool mind60 = false;      // every minutes value on the line is at least 60
    std::int64_t sumido = 0;  // the sum of the line's minutes values
    std::string kedvenc;      // the week's favourite channel

    // Writes x's test line, head and tail; the caller flushes.
    friend std::ostream& operator<<(std::ostream& out, const nezo& x)
    {
        Echo line;
        appendTestLineHead(line, x.id);
        appendTestLineTail(line, x);
        return out << line.text();
    }
};

inline void appendTestLineTail(Echo& out, const nezo& x)
{
    out.reserve(x.kedvenc.size() + 32);
    out << x.sumido << ' ' << x.kedvenc << (x.mind60 ? " 1\n" : " 0\n");
}

// The first white space byte at or after p: blank, tab, line feed,
// vertical tab, form feed or carriage return. Looks at 16 bytes at a time
// where the processor allows. REQUIRES: such a byte stands at or after p,
// and the 15 bytes after it can be read.
const char* findSpace(const char* p);

// The same as findSpace, a byte at a time.
const char* findSpacePlain(const char* p);

// The bytes of a stream buffer, read forward a block at a time. A line feed
// stands after the last byte of each block, so that every scan stops there
// at the latest; atEnd() tells it from a line feed of the input.
class Bytes {
public:
    // REQUIRES: blockSize is at least 1.
    Bytes(std::streambuf& in, std::size_t blockSize);
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;

    // The byte at the position; at the end of the block, a line feed.
    char peek() const { return *_p; }

    // True once every byte of the block has been passed.
    bool atEnd() const { return _p == _end; }

    // REQUIRES: !atEnd().
    void advance()
    {
        assert(!atEnd());
        ++_p;
    }

    // Passes blank, tab, vertical tab, form feed and carriage return.
    void skipBlanks();

    // Passes the bytes up to the next white space, or to the end of the
    // block, and returns them; they stay valid until the next refill().
    std::string_view word();

    // Passes decimal digits, appending each to magnitude: once above 2^31
    // it grows no more. Returns how many it passed.
    std::size_t digits(std::uint64_t& magnitude);

    // The next byte that is no longer the block's: the line feed after it.
    const char* end() const { return _end; }

    // The position: the next byte not yet passed.
    const char* position() const { return _p; }

    // The next line feed from the position on; end() if the block holds
    // none but its own.
    const char* nextLineFeed() const;

    // Passes the bytes before p. REQUIRES: p lies from position() to end().
    void skipTo(const char* p)
    {
        assert(p >= _p && p <= _end);
        _p = p;
    }

    // Replaces the block with the bytes that the stream buffer holds, or,
    // if it holds none, with what one read of its input gives: never waits
    // for more than that. False, with an empty block, at the end of the
    // input. Throws what the stream buffer throws when a read fails.
    bool refill();

    // Skips a UTF-8 byte order mark (EF BB BF) that begins the input.
    // REQUIRES: nothing has been read.
    void skipByteOrderMark();

private:
    void setBlock(std::size_t size);

    std::streambuf& _in;
    std::size_t _blockSize;
    std::vector<char> _block;  // the block, its line feed, and room for findSpace past it
    const char* _p;            // the next byte not yet passed
    const char* _end;          // the end of the block: its line feed
};

// Reads a stream buffer forward in large blocks and interprets it one line
// at a time. Memory use grows with the longest word, not with the line.
class LineReader {
public:
    // REQUIRES: blockSize is at least 1.
    explicit LineReader(std::streambuf& in, std::size_t blockSize = 1 << 16) : _bytes(in, blockSize) {}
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

    Bytes _bytes;
    std::string _spill;   // a word that the block cannot hold
    bool _atStart = true;  // nothing has been read yet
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

    // Opens the file named str, a name as read from standard input (see
    // port::openForReading), for reading; reads nothing.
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
    // file, and std::ios_base::failure if the test line cannot be written;
    // what was printed before stays.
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
    // True if the test line last written has the head of a line whose
    // identifier is id.
    bool echoHeadIsFor(const std::string& id) const;

    std::ifstream _f;
    nezo _cur;
    bool _end = true;
    LineReader _lines{*_f.rdbuf()};
    Echo _echo;                  // the test line last written
    std::size_t _echoHead = 0;   // the length of its head
};

#endif
