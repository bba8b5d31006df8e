#ifndef NEZOK_READER_WORDS_H
#define NEZOK_READER_WORDS_H

// The words and numbers of one line, read exactly as `is >> word` and
// `is >> number` would read them from a string stream over the line. Both
// readers offer the same operations to the grammar of a line; the caller
// stops at the first read that fails, and the line's line feed stays unread.
//
//   word(w)       skip white space, then take the bytes up to the next
//                 white space as w; fail at the line's end.
//   identifier()  as word(), into identifierRead().
//   channel()     as word(), into lastChannel(); the channel before it stays
//                 there if it fails.
//   number(n)     skip white space, then take an optional sign and the
//                 longest run of digits; fail if there is no digit or the
//                 value is outside the range of n.
//   skipRest()    pass what is left of the line, up to its line feed.
//   add(sum, n)   add the minutes n to the line's sum; false, leaving sum as
//                 it was, if the result is beyond its range.
//
// identifierRead() and lastChannel() (empty until read) stay valid to the
// end of the line; a word of word() until the next read.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "bytes/compiler.h"
#include "reader/block.h"
#include "reader/minutes.h"
#include "reader/white_space.h"

// Reads the line at the block's position, which the block holds whole; so
// no read of the input can come between. Every word views the block, and
// its scans read past the block's limit as far as the block allows. An
// identifier or channel not read is empty at the line's start, in the block
// too.
//
// Each word is found from one look at the 16 bytes from its start (see
// controlBits): mostly it ends within them, at its first control, and the
// minutes after it end at the next, so the count of their digits is known
// from the same look and the next word is found with no wait for their
// value; the identifier's look takes in the 16 bytes after its own, and
// so the date. A word that is longer, or holds a control that is no white
// space, is found on by findSpace.
class WordsInBlock {
public:
    // REQUIRES: block.holdsLineEnd(); block outlives the reader and is not
    // changed while the line is read.
    explicit WordsInBlock(const Block& block)
        : _p(block.position()),
          _limit(block.limit()),
          _identifierBegin(_p),
          _identifierEnd(_p),
          _channelBegin(_p),
          _channelEnd(_p)
    {
        assert(block.holdsLineEnd());
    }

    bool word(std::string_view& w)
    {
        // Mostly the word follows the identifier after a blank, and the
        // identifier's look found where it ends too.
        const unsigned nextControlAt = _nextControlAt;
        _nextControlAt = kUnseen;
        _digitsAfter = 0;
        if (bytes::mostly(nextControlAt < kUnseen && isBlank(*_p) &&
                          static_cast<unsigned char>(_p[1]) > ' ' && isBlank(_look[nextControlAt]))) {
            w = viewOf(_p + 1, _look + nextControlAt);
            _p = _look + nextControlAt;
            return true;
        }
        const char* begin = _p;
        const char* end = _p;
        if (!keep(begin, end)) return false;
        w = viewOf(begin, end);
        return true;
    }

    // The identifier's look takes in the word after it too.
    bool identifier() { return keep<true>(_identifierBegin, _identifierEnd); }

    std::string_view identifierRead() const { return viewOf(_identifierBegin, _identifierEnd); }

    // Keeps where each channel begins and ends, and makes its view only
    // when asked: mostly only the last one is.
    bool channel() { return keep(_channelBegin, _channelEnd); }

    std::string_view lastChannel() const { return viewOf(_channelBegin, _channelEnd); }

    bool number(std::int32_t& n)
    {
        // Mostly a blank and one to three digits follow the word just read,
        // and the look that found it found their end: they are then read by
        // their known count. shortDigitsOf reads 4 bytes from the
        // first digit, which at the limit's line feed are within the bytes
        // past it.
        static_assert(Block::kReadPast >= 4);
        std::uint32_t value = 0;
        const std::size_t digits = _digitsAfter;
        const unsigned nextControlAt = _nextControlAt;
        _digitsAfter = 0;
        _nextControlAt = kUnseen;
        if (bytes::mostly(shortDigitsOf(_p + 1, digits, value))) {
            _p = _look + nextControlAt;
            n = static_cast<std::int32_t>(value);
            return true;
        }
        // Else mostly the line ends after its favourite, at its line feed or
        // at a CR and its line feed, where the CR is passed as the white
        // space it is.
        if (*_p == '\n') return false;
        if (*_p == '\r' && _p[1] == '\n') {
            ++_p;
            return false;
        }
        if (!skipSpace()) return false;
        const char sign = *_p;
        if (sign == '-' || sign == '+') ++_p;
        std::uint64_t magnitude = 0;
        const char* begin = _p;
        _p = passDigits(_p, magnitude);
        return toMinutes(sign, magnitude, static_cast<std::size_t>(_p - begin), n);
    }

    // A line that the block holds whole has fewer pairs than the block has
    // bytes, at most 2^32 (see Block): its sum stays far within 64 bits, so
    // no add can fail.
    static bool add(std::int64_t& sum, std::int32_t n)
    {
        sum += n;
        return true;
    }

    void skipRest()
    {
        // Mostly the line ends right after the words that were read (a CR
        // before its line feed passed as white space by the read that failed).
        if (*_p != '\n')
            _p = static_cast<const char*>(std::memchr(_p, '\n', static_cast<std::size_t>(_limit - _p) + 1));
    }

    // The next byte not yet read: after skipRest(), the line's line feed.
    const char* position() const { return _p; }

private:
    // As word(), keeping where the word begins and ends. A wide look takes
    // in 31 bytes where it can.
    template <bool wide = false>
    bool keep(const char*& begin, const char*& end)
    {
        if (!skipSpace()) return false;
        begin = _p;
        _look = _p;
        // The word's first byte is no white space, and the line feed at the
        // latest ends it: so 16 bytes from it can be read.
        unsigned controls = controlBits(_p);
        const unsigned size = bytes::countTrailingZeros(controls | 1U << 16);
        // The next control after the word's own, or kUnseen where the look
        // holds none: then too many digits for shortDigitsOf.
        if (!wide) _nextControlAt = bytes::countTrailingZeros((controls & (controls - 1)) | 1U << kUnseen);
        _p += size;
        if (bytes::mostly(isBlank(*_p))) {
            if (wide) {
                // Where the word's blank is the only control of the 16
                // bytes, or they hold none, they hold no line feed: the 16
                // after them can be read, with no wait for the first.
                if ((controls & (controls - 1)) == 0) controls |= controlBits(_look + 16) << 16;
                _nextControlAt = bytes::countTrailingZeros((controls & (controls - 1)) | 1U << kUnseen);
            }
            _digitsAfter = _nextControlAt - size - 1;
        } else {
            if (*_p != '\n') _p = findSpace(_p);
            _nextControlAt = kUnseen;
            _digitsAfter = 0;
        }
        end = _p;
        return true;
    }

    static std::string_view viewOf(const char* begin, const char* end)
    {
        return {begin, static_cast<std::size_t>(end - begin)};
    }

    bool skipSpace()
    {
        // Mostly a single blank stands before the next word, whose first
        // byte is above the blank, as no white space is.
        if (bytes::mostly(isBlank(*_p) && static_cast<unsigned char>(_p[1]) > ' ')) {
            ++_p;
            return true;
        }
        _p = passBlanks(_p);
        return *_p != '\n';
    }

    const char* _p;
    const char* _limit;
    const char* _identifierBegin;
    const char* _identifierEnd;
    const char* _channelBegin;
    const char* _channelEnd;
    // The count of bytes from the one after the word last read and the blank
    // after it to the next control, where its look found both; 0 after any
    // other read.
    std::size_t _digitsAfter = 0;
    // Where the look of the word last read began, and the next control it
    // found after the word's own, as an offset from there (where
    // _digitsAfter is not 0, where the minutes after the word end); kUnseen
    // where it found none, or after any other read.
    static constexpr unsigned kUnseen = 31;
    const char* _look = nullptr;
    unsigned _nextControlAt = kUnseen;
};

// The buffers that words read across blocks are put together in, kept from
// one line to the next.
struct WordBuffers {
    std::string identifier;
    std::string channel;
    std::string other;

    // Gives back the memory of a buffer that grew for a long word, keeping
    // the capacity that a usual line needs (see io::kKeptCapacity).
    void giveBackLargeCapacity();
};

// Reads a line from the block's position on, refilling the block as the
// line goes on past it. A word that meets the end of the block is put
// together in one of the buffers; an identifier or channel that views the
// block moves into its buffer before the block is refilled.
class WordsAcrossBlocks {
public:
    // REQUIRES: block and buffers outlive the reader, and nothing else
    // reads the block while the line is read.
    WordsAcrossBlocks(Block& block, WordBuffers& buffers)
        : _block(block),
          _other(buffers.other),
          _identifier{{}, buffers.identifier},
          _channel{{}, buffers.channel}
    {
    }

    bool word(std::string_view& w) { return wordInto(w, _other); }

    bool identifier() { return keep(_identifier); }

    std::string_view identifierRead() const { return _identifier.word; }

    bool channel() { return keep(_channel); }

    std::string_view lastChannel() const { return _channel.word; }

    // number(), skipRest() and keep() are not inlined, not even into the
    // respondents' loop, which takes the records' whole step into it: a line
    // across blocks is mostly a long one, whose pairs are read best by calls
    // to code of their own.
    NEZOK_NOINLINE bool number(std::int32_t& n);

    static bool add(std::int64_t& sum, std::int32_t n) { return addMinutes(sum, n); }

    NEZOK_NOINLINE void skipRest();

private:
    // A word that stays valid to the end of the line.
    struct Kept {
        std::string_view word;
        std::string& buffer;
        bool inBlock = false;  // word views the block, not buffer
    };

    // As word(), putting a word that meets the end of the block together
    // in buffer.
    bool wordInto(std::string_view& w, std::string& buffer);

    // As word(), into k; k keeps its word if there is none.
    NEZOK_NOINLINE bool keep(Kept& k);

    // Skips white space up to the next byte of the line. Fails at the
    // line's end; the line feed stays unread.
    bool skipSpace();

    // Reads the next block, first moving the kept words out of the one
    // that is about to be overwritten. REQUIRES: the block is at its end.
    bool refill();

    // The lexing of the block's bytes: each passes what it reads. All stop
    // at the block's limit at the latest.

    // Passes blank, tab, vertical tab, form feed and carriage return.
    void skipBlanks() { _block.skipTo(passBlanks(_block.position())); }

    // Passes the bytes up to the next white space, or to the end of the
    // block, and returns them; they stay valid until the next refill.
    std::string_view blockWord();

    // Passes decimal digits as passDigits does. Returns how many it passed.
    std::size_t blockDigits(std::uint64_t& magnitude);

    Block& _block;
    std::string& _other;
    Kept _identifier;
    Kept _channel;
};

#endif
