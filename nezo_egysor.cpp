#include "nezo_egysor.h"

#include <algorithm>
#include <ios>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// The white space of formatted extraction in the classic locale: blank, and
// tab, line feed, vertical tab, form feed and carriage return, which stand
// next to each other in ASCII.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The room that echo lets a text keep between calls.
constexpr std::size_t kEchoRoom = 1 << 16;

}  // namespace

// Reads the words and numbers of the reader's current line exactly as
// `is >> word` and `is >> number` would from a string stream over the line:
// once a read fails, so does every later one, and a failed read leaves its
// target unchanged. The line's line feed stays unread.
class LineReader::Words {
public:
    explicit Words(LineReader& in) : _in(in) {}

    // Skips white space, then takes the run of bytes up to the next white
    // space as w. Fails if the line has no byte left. w views the block, or
    // _spill if the word meets the end of the block; it stays valid until
    // the next read.
    bool word(std::string_view& w)
    {
        if (!skipSpace()) return false;
        const char* begin = _in._p;
        skipWordInBlock();
        w = std::string_view(begin, static_cast<std::size_t>(_in._p - begin));
        if (_in._p != _in._end) return true;
        // The word goes on in the next block; it is put together in _spill.
        _in._spill.assign(w);
        while (_in.refill()) {
            begin = _in._p;
            skipWordInBlock();
            _in._spill.append(begin, static_cast<std::size_t>(_in._p - begin));
            if (_in._p != _in._end) break;
        }
        w = _in._spill;
        return true;
    }

    // As word(), into lastChannel(), which stays valid until the next
    // channel().
    bool channel()
    {
        if (!word(_channel)) return false;
        _channelInBlock = _channel.data() != _in._spill.data();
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
        const bool negative = *_in._p == '-';
        if (*_in._p == '-' || *_in._p == '+') ++_in._p;
        // Magnitudes above the limit all stand for "out of range".
        const std::uint64_t limit = std::uint64_t{1} << 31;
        std::uint64_t magnitude = 0;
        bool digits = false;
        do {
            for (; _in._p != _in._end && isDigit(*_in._p); ++_in._p) {
                digits = true;
                if (magnitude <= limit)
                    magnitude = magnitude * 10 + static_cast<unsigned>(*_in._p - '0');
            }
        } while (_in._p == _in._end && refill());
        if (!digits || magnitude > (negative ? limit : limit - 1)) return fail();
        n = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
        return true;
    }

    // Skips what is left of the line, up to its line feed.
    void skipRest()
    {
        do _in._p = std::find(_in._p, _in._end, '\n');
        while (_in._p == _in._end && refill());
    }

private:
    void skipWordInBlock()
    {
        while (_in._p != _in._end && !isSpace(*_in._p)) ++_in._p;
    }

    // Reads the next block, first moving the last channel word out of the
    // block that is about to be overwritten.
    bool refill()
    {
        if (_channelInBlock) {
            _in._spill.assign(_channel);
            _channel = _in._spill;
            _channelInBlock = false;
        }
        return _in.refill();
    }

    // Skips white space up to the next byte of the line. Fails at the line's
    // end; the line feed stays unread.
    bool skipSpace()
    {
        if (_failed) return false;
        do {
            while (_in._p != _in._end && *_in._p != '\n' && isSpace(*_in._p)) ++_in._p;
            if (_in._p != _in._end) return *_in._p != '\n' || fail();
        } while (refill());
        return fail();
    }

    bool fail()
    {
        _failed = true;
        return false;
    }

    LineReader& _in;
    std::string_view _channel;     // the channel word read last
    bool _channelInBlock = false;  // _channel views the block, not _spill
    bool _failed = false;
};

bool LineReader::refill()
{
    // sgetc reads the file once if the stream buffer holds nothing, and
    // sgetn then takes only what the stream buffer holds. So a line that a
    // terminal or a pipe has delivered is interpreted without waiting for
    // more to arrive.
    std::streamsize n = 0;
    if (!std::streambuf::traits_type::eq_int_type(_in.sgetc(), std::streambuf::traits_type::eof())) {
        const std::streamsize held = std::max<std::streamsize>(_in.in_avail(), 1);
        n = _in.sgetn(_block.data(), std::min(held, static_cast<std::streamsize>(_block.size())));
    }
    _p = _block.data();
    _end = _p + n;
    return n > 0;
}

void LineReader::skipByteOrderMark()
{
    static const char kMark[] = "\xEF\xBB\xBF";
    std::size_t matched = 0;
    while (matched < 3 &&
           std::streambuf::traits_type::eq_int_type(
               _in.sgetc(), std::streambuf::traits_type::to_int_type(kMark[matched]))) {
        _in.sbumpc();
        ++matched;
    }
    // The bytes of an incomplete mark are read as the first bytes of the
    // file; they stand in kMark, which the next refill leaves for the block.
    if (matched < 3) {
        _p = kMark;
        _end = kMark + matched;
    }
}

bool LineReader::read(nezo& x)
{
    if (_atStart) {
        _atStart = false;
        skipByteOrderMark();
    }
    if (_p == _end && !refill()) return false;
#ifndef _WIN32
    // A CR before the line feed is dropped, as Windows' text mode would have
    // done. Anywhere else a CR is white space, so stepping over it changes
    // nothing.
    if (*_p == '\r' && ++_p == _end) refill();
#endif
    if (_p != _end && *_p == '\n') {  // an exactly empty line
        ++_p;
        return false;
    }

    Words is(*this);
    std::string_view id, date;
    if (is.word(id)) x.id = id;  // a line of white space only keeps the last id
    is.word(date);
    x.mind60 = true;
    x.sumido = 0;
    // Pairs of channel and minutes until a minutes value cannot be read; the
    // channel word read last is the favourite.
    std::int32_t ido;
    while (is.channel() && is.number(ido)) {
        x.sumido += ido;
        if (ido < 60) x.mind60 = false;
    }
    x.kedvenc = is.lastChannel();
    is.skipRest();
    if (_p != _end) ++_p;  // the line feed
    // A long word's room is given back with its line.
    if (_spill.capacity() > _block.size()) std::string().swap(_spill);
    return true;
}

nezoEnor::nezoEnor(const std::string& str) : _f(str)
{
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

    _echo.clear();
    appendTestLine(_echo, _cur);
    _echo += '\n';
    echo(_echo);
}

void echo(std::string& text)
{
    std::streambuf& out = *std::cout.rdbuf();
    const auto size = static_cast<std::streamsize>(text.size());
    const bool written = out.sputn(text.data(), size) == size && out.pubsync() == 0;
    // A test line of a long word does not keep its room.
    if (text.capacity() > kEchoRoom) std::string().swap(text);
    if (!written) {
        std::cout.setstate(std::ios::badbit);
        throw std::ios_base::failure("standard output cannot be written");
    }
}
