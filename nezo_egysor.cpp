#include "nezo_egysor.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ios>
#include <iostream>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "port/port.h"

namespace {

// The white space of formatted extraction in the classic locale: blank, and
// tab, line feed, vertical tab, form feed and carriage return, which stand
// next to each other in ASCII.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Blanks: the white space that does not end a line, by byte value.
constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> blank{};
    for (const char c : {' ', '\t', '\v', '\f', '\r'}) blank[static_cast<unsigned char>(c)] = true;
    return blank;
}();

// The room that a test line's Echo, or a word put together across blocks,
// keeps from one line to the next; more is given back.
constexpr std::size_t kEchoRoom = 1 << 16;

// Room after a block's line feed for findSpace's last 16 bytes.
constexpr std::size_t kReadPast = 16;

using Traits = std::streambuf::traits_type;

// Passes the blanks from p on; returns the first byte that is no blank.
const char* passBlanks(const char* p)
{
    while (kBlank[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// Passes the decimal digits from p on, appending each to magnitude; once
// above 2^31 it grows no more. Returns the first byte that is no digit.
const char* passDigits(const char* p, std::uint64_t& magnitude)
{
    const std::uint64_t limit = std::uint64_t{1} << 31;
    std::uint64_t m = magnitude;
    for (unsigned digit; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) {
        m = m <= limit ? m * 10 + digit : m;
    }
    magnitude = m;
    return p;
}

// The value of a number read as a sign and `digits` digits of `magnitude`;
// false if there is no digit or the value is outside the range of n.
bool toMinutes(char sign, std::uint64_t magnitude, std::size_t digits, std::int32_t& n)
{
    const std::uint64_t limit = std::uint64_t{1} << 31;
    if (digits == 0 || magnitude > (sign == '-' ? limit : limit - 1)) return false;
    n = sign == '-' ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
    return true;
}

}  // namespace

const char* findSpacePlain(const char* p)
{
    while (!isSpace(*p)) ++p;
    return p;
}

#if defined(__SSE2__)
const char* findSpace(const char* p)
{
    const __m128i blank = _mm_set1_epi8(' ');
    // Adding 0x80 - '\t' turns tab to carriage return into the five lowest
    // signed byte values, and nothing else into them.
    const __m128i shift = _mm_set1_epi8(static_cast<char>(0x80 - '\t'));
    const __m128i aboveControls = _mm_set1_epi8(static_cast<char>(0x80 + 5));
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i controls = _mm_cmplt_epi8(_mm_add_epi8(v, shift), aboveControls);
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, blank), controls));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
}
#else
const char* findSpace(const char* p) { return findSpacePlain(p); }
#endif

Bytes::Bytes(std::streambuf& in, std::size_t blockSize)
    : _in(in), _blockSize(blockSize), _block(blockSize + kReadPast)
{
    assert(blockSize > 0);
    setBlock(0);
}

void Bytes::setBlock(std::size_t size)
{
    _block[size] = '\n';
    _p = _block.data();
    _end = _p + size;
}

void Bytes::skipBlanks() { _p = passBlanks(_p); }

std::string_view Bytes::word()
{
    const char* begin = _p;
    _p = findSpace(_p);
    return {begin, static_cast<std::size_t>(_p - begin)};
}

std::size_t Bytes::digits(std::uint64_t& magnitude)
{
    const char* begin = _p;
    _p = passDigits(_p, magnitude);
    return static_cast<std::size_t>(_p - begin);
}

const char* Bytes::nextLineFeed() const
{
    return static_cast<const char*>(std::memchr(_p, '\n', static_cast<std::size_t>(_end - _p) + 1));
}

bool Bytes::refill()
{
    // sgetc reads the input once if the stream buffer holds nothing; sgetn
    // then takes no more than it holds. (A stream buffer that does not tell
    // what it holds gives one byte at a time.)
    std::streamsize n = 0;
    if (!Traits::eq_int_type(_in.sgetc(), Traits::eof())) {
        const std::streamsize held = std::max<std::streamsize>(_in.in_avail(), 1);
        n = _in.sgetn(_block.data(), std::min(held, static_cast<std::streamsize>(_blockSize)));
    }
    setBlock(static_cast<std::size_t>(n));
    return n > 0;
}

void Bytes::skipByteOrderMark()
{
    static const char kMark[] = "\xEF\xBB\xBF";
    std::size_t matched = 0;
    while (matched < 3 && Traits::eq_int_type(_in.sgetc(), Traits::to_int_type(kMark[matched]))) {
        _in.sbumpc();
        ++matched;
    }
    // The bytes of an incomplete mark are the input's first bytes.
    if (matched < 3) {
        std::copy(kMark, kMark + matched, _block.data());
        setBlock(matched);
    }
}

// Reads the words and numbers of the reader's current line exactly as
// `is >> word` and `is >> number` would from a string stream over the line.
// The caller stops at the first read that fails; the line's line feed stays
// unread.
class LineReader::Words {
public:
    explicit Words(LineReader& in) : _bytes(in._bytes), _spill(in._spill) {}

    // Skips white space, then takes the run of bytes up to the next white
    // space as w. Fails if the line has no byte left. w views the block, or
    // _spill if the word meets the end of the block; it stays valid until
    // the next read.
    bool word(std::string_view& w)
    {
        if (!skipSpace()) return false;
        w = _bytes.word();
        if (!_bytes.atEnd()) return true;
        // The word goes on in the next block; it is put together in _spill.
        _spill.assign(w);
        while (_bytes.refill()) {
            _spill.append(_bytes.word());
            if (!_bytes.atEnd()) break;
        }
        w = _spill;
        return true;
    }

    // As word(), into lastChannel(), which stays valid until the next
    // channel().
    bool channel()
    {
        if (!word(_channel)) return false;
        _channelInBlock = _channel.data() != _spill.data();
        return true;
    }

    // The word that channel() read last; empty if none.
    std::string_view lastChannel() const { return _channel; }

    // Skips white space, then takes an optional sign and the longest run of
    // decimal digits. Fails if there is no digit or the value is outside the
    // range of n.
    bool number(std::int32_t& n)
    {
        if (!skipSpace()) return false;
        const char sign = _bytes.peek();
        if (sign == '-' || sign == '+') {
            _bytes.advance();
            if (_bytes.atEnd()) refill();
        }
        std::uint64_t magnitude = 0;
        std::size_t digits = 0;
        do digits += _bytes.digits(magnitude);
        while (_bytes.atEnd() && refill());
        return toMinutes(sign, magnitude, digits, n);
    }

    // Skips what is left of the line, up to its line feed.
    void skipRest()
    {
        do _bytes.skipTo(_bytes.nextLineFeed());
        while (_bytes.atEnd() && refill());
    }

private:
    // Skips white space up to the next byte of the line. Fails at the line's
    // end; the line feed stays unread.
    bool skipSpace()
    {
        for (;;) {
            _bytes.skipBlanks();
            if (_bytes.peek() != '\n') return true;
            if (!_bytes.atEnd() || !refill()) return false;
        }
    }

    // Reads the next block, first moving the last channel word out of the
    // block that is about to be overwritten.
    bool refill()
    {
        if (_channelInBlock) {
            _spill.assign(_channel);
            _channel = _spill;
            _channelInBlock = false;
        }
        return _bytes.refill();
    }

    Bytes& _bytes;
    std::string& _spill;
    std::string_view _channel;     // the channel word read last
    bool _channelInBlock = false;  // _channel views the block, not _spill
};

namespace {

// Reads words and numbers as Words does, from a line that the block holds
// whole, up to and not including its line feed; so no read of the input
// can come between. Words it reads view the block.
class WordsInBlock {
public:
    // REQUIRES: a line feed follows p in the block.
    explicit WordsInBlock(const char* p) : _p(p) {}

    bool word(std::string_view& w)
    {
        if (!skipSpace()) return false;
        const char* begin = _p;
        _p = findSpace(_p);
        w = std::string_view(begin, static_cast<std::size_t>(_p - begin));
        return true;
    }

    bool channel() { return word(_channel); }

    std::string_view lastChannel() const { return _channel; }

    bool number(std::int32_t& n)
    {
        if (!skipSpace()) return false;
        const char sign = *_p;
        if (sign == '-' || sign == '+') ++_p;
        std::uint64_t magnitude = 0;
        const char* begin = _p;
        _p = passDigits(_p, magnitude);
        return toMinutes(sign, magnitude, static_cast<std::size_t>(_p - begin), n);
    }

private:
    bool skipSpace()
    {
        // Mostly a single blank stands before the next word.
        if (*_p == ' ' && !isSpace(_p[1])) {
            ++_p;
            return true;
        }
        _p = passBlanks(_p);
        return *_p != '\n';
    }

    const char* _p;
    std::string_view _channel;
};

// Interprets one line into x, reading it through `is`, a Words or a
// WordsInBlock: x.id takes the first word (a line of white space only keeps
// the last one), the second is the date, then pairs of channel and minutes
// are summed until a minutes value cannot be read, and the channel word
// read last is the favourite. A read that fails ends the line's reading, as
// it would a string stream's.
template <class Words>
void interpret(Words& is, nezo& x)
{
    x.mind60 = true;
    x.sumido = 0;
    std::string_view id, date;
    if (is.word(id)) {
        if (x.id != id) x.id = id;
        if (is.word(date)) {
            std::int32_t ido;
            while (is.channel() && is.number(ido)) {
                x.sumido += ido;
                if (ido < 60) x.mind60 = false;
            }
        }
    }
    x.kedvenc = is.lastChannel();
}

}  // namespace

bool LineReader::read(nezo& x)
{
    if (_atStart) {
        _atStart = false;
        _bytes.skipByteOrderMark();
    }
    if (_bytes.atEnd() && !_bytes.refill()) return false;
#ifndef _WIN32
    // A CR before the line feed is dropped, as Windows' text mode would have
    // done. Anywhere else a CR is white space, so passing it changes
    // nothing.
    if (_bytes.peek() == '\r') {
        _bytes.advance();
        if (_bytes.atEnd()) _bytes.refill();
    }
#endif
    if (_bytes.peek() == '\n' && !_bytes.atEnd()) {  // an exactly empty line
        _bytes.advance();
        return false;
    }

    // Most lines lie whole in the block and are read straight from it;
    // a line that goes on past the block is read across refills.
    const char* lineFeed = _bytes.nextLineFeed();
    if (lineFeed != _bytes.end()) {
        WordsInBlock is(_bytes.position());
        interpret(is, x);
        _bytes.skipTo(lineFeed + 1);
    } else {
        Words is(*this);
        interpret(is, x);
        is.skipRest();
        if (!_bytes.atEnd()) _bytes.advance();  // the line feed
    }
    // A long word's room is given back with its line.
    if (_spill.capacity() > kEchoRoom) std::string().swap(_spill);
    return true;
}

nezoEnor::nezoEnor(const std::string& str)
{
    port::openForReading(_f, str);
    if (_f.fail()) throw MissingInputFile;
}

void nezoEnor::next()
{
    try {
        _end = !_lines.read(_cur);
    } catch (const std::ios_base::failure&) {
        throw InputReadError;
    }
    if (_end) return;

    if (echoHeadIsFor(_cur.id)) {
        _echo.keep(_echoHead);
    } else {
        _echo.keep(0);
        appendTestLineHead(_echo, _cur.id);
        _echoHead = _echo.text().size();
    }
    appendTestLineTail(_echo, _cur);
    _echo << '\n';
    _echo.send();
}

bool nezoEnor::echoHeadIsFor(const std::string& id) const
{
    const std::string_view text = _echo.text();
    return _echoHead == kTestLineStart.size() + id.size() + 1 && text.size() >= _echoHead &&
           text.compare(kTestLineStart.size(), id.size(), id) == 0;
}

void Echo::send()
{
    std::streambuf& out = *std::cout.rdbuf();
    const auto size = static_cast<std::streamsize>(_size);
    const bool written = out.sputn(_room.data(), size) == size && out.pubsync() == 0;
    // The room of a long text is given back.
    if (_room.size() > kEchoRoom) {
        std::string().swap(_room);
        _size = 0;
    }
    if (!written) {
        std::cout.setstate(std::ios::badbit);
        throw std::ios_base::failure("standard output cannot be written");
    }
}
