#include "nezo_egysor.h"

#include <ios>
#include <iostream>
#include <string>

namespace {

// The white space of formatted extraction in the classic locale: blank, and
// tab, line feed, vertical tab, form feed and carriage return, which stand
// next to each other in ASCII.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kLineEnd = std::char_traits<char>::eof();

// Reads the words and numbers of one line of a stream buffer exactly as
// `is >> word` and `is >> number` would from a string stream over the line:
// once a read fails, so does every later one, and a failed read leaves its
// target unchanged.
class LineReader {
public:
    explicit LineReader(std::streambuf& in) : _in(in) {}

    // Skips white space, then takes the run of bytes up to the next white
    // space. Fails if the line has no byte left.
    bool word(std::string& w)
    {
        if (!skipSpace()) return false;
        w.clear();
        for (int c = peek(); c != kLineEnd && !isSpace(char(c)); c = advance())
            w += char(c);
        return true;
    }

    // As word(), without keeping the word.
    bool skipWord()
    {
        if (!skipSpace()) return false;
        for (int c = peek(); c != kLineEnd && !isSpace(char(c));) c = advance();
        return true;
    }

    // Skips white space, then takes an optional sign and the longest run of
    // decimal digits. Fails if there is no digit or the value is outside the
    // range of n.
    bool number(std::int32_t& n)
    {
        if (!skipSpace()) return false;
        int c = peek();
        const bool negative = c == '-';
        if (c == '-' || c == '+') c = advance();
        if (c == kLineEnd || !isDigit(char(c))) return fail();
        // Magnitudes above the limit all stand for "out of range".
        const std::uint64_t limit = std::uint64_t{1} << 31;
        std::uint64_t magnitude = 0;
        for (; c != kLineEnd && isDigit(char(c)); c = advance()) {
            if (magnitude <= limit)
                magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        }
        if (magnitude > (negative ? limit : limit - 1)) return fail();
        n = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
        return true;
    }

    // Consumes what is left of the line and its line feed.
    void finish()
    {
        for (int c = peek(); c != kLineEnd;) c = advance();
        if (_in.sgetc() == '\n') _in.sbumpc();
    }

private:
    // The next byte of the line, not consumed, or kLineEnd at its end.
    int peek()
    {
        const int c = _in.sgetc();
        return c == '\n' ? kLineEnd : c;
    }

    // Consumes one byte and returns the next, as peek() does.
    int advance()
    {
        const int c = _in.snextc();
        return c == '\n' ? kLineEnd : c;
    }

    bool skipSpace()
    {
        if (_failed) return false;
        int c = peek();
        while (c != kLineEnd && isSpace(char(c))) c = advance();
        return c != kLineEnd || fail();
    }

    bool fail()
    {
        _failed = true;
        return false;
    }

    std::streambuf& _in;
    bool _failed = false;
};

// Consumes an exactly empty line, if one comes next.
bool emptyLine(std::streambuf& in)
{
    int c = in.sgetc();
#ifndef _WIN32
    // A CR before the line feed, as Windows' text mode would have removed it.
    // A lone CR is white space, so consuming it changes nothing else.
    if (c == '\r') c = in.snextc();
#endif
    if (c != '\n') return false;
    in.sbumpc();
    return true;
}

}  // namespace

bool readLine(std::streambuf& in, nezo& x)
{
    if (in.sgetc() == std::char_traits<char>::eof() || emptyLine(in)) return false;

    LineReader is(in);
    is.word(x.id);  // a line of white space only keeps the last id
    is.skipWord();  // the date
    x.mind60 = true;
    x.sumido = 0;
    // Pairs of channel and minutes until a minutes value cannot be read; the
    // channel word read last is the favourite.
    x.kedvenc.clear();
    std::int32_t ido;
    while (is.word(x.kedvenc) && is.number(ido)) {
        x.sumido += ido;
        if (ido < 60) x.mind60 = false;
    }
    is.finish();
    return true;
}

nezoEnor::nezoEnor(const std::string& str) : _f(str)
{
    if (_f.fail()) throw MissingInputFile;
}

void nezoEnor::next()
{
    try {
        _end = !readLine(*_f.rdbuf(), _cur);
    } catch (const std::ios_base::failure&) {
        throw InputReadError;
    }
    if (_end) return;

    _echo.clear();
    appendTestLine(_echo, _cur);
    _echo += '\n';
    std::cout.write(_echo.data(), static_cast<std::streamsize>(_echo.size())).flush();
}
