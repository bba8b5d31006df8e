#ifndef NEZOK_READER_WORDS_H
#define NEZOK_READER_WORDS_H

// The words and numbers of one line, read exactly as `is >> word` and
// `is >> number` would read them from a string stream over the line. Both
// readers offer the same operations to the grammar of a line; the caller
// stops at the first read that fails, and the line's line feed stays unread.
//
//   identifier()  skip white space, then take the bytes up to the next white
//                 space as the identifier, identifierRead(); fail at the
//                 line's end.
//   skipWord()    the same, for a word that is not kept.
//   channel()     the same, into lastChannel(); the channel before it stays
//                 there if it fails.
//   number(n)     skip white space, then take an optional sign and the
//                 longest run of digits; fail if there is no digit or the
//                 value is outside the range of n.
//   skipRest()    pass what is left of the line, up to its line feed.
//   add(sum, n)   add the minutes n to the line's sum; false, leaving sum as
//                 it was, if the result is beyond its range.
//
// identifierRead() and lastChannel() (empty until read) stay valid to the
// end of the line.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bytes/compiler.h"
#include "reader/block.h"
#include "reader/minutes.h"
#include "reader/white_space.h"
#include "reader/word_index.h"

// Mostly minutes are a word of one to three digits: then true, with their
// value and their count of digits. They are read with one load of four
// bytes, which the block's bytes past its limit allow. REQUIRES: p is a
// byte of a block, its limit's line feed too.
inline bool shortMinutesAt(const char* p, std::uint32_t& value, unsigned& count)
{
    static_assert(Block::kReadPast >= 4);
    count = shortDigitsAt(p, value);
    return count != 0 && isSpace(p[count]);
}

// Reads the line at the block's position, which the block holds whole, from
// the block's index: the words are where the index says they begin, and the
// line ends where it says its line feed stands. So a read is a function of
// the index and of where the reads before it stopped (a word of the index,
// and a byte within it where a number took only its first bytes), with no
// look for a boundary; only a word that is kept has its end found, when it
// is asked for. Every word views the block, whose bytes past its limit can
// be read.
class WordsInBlock {
public:
    // REQUIRES: block.holdsLineEnd(); block outlives the reader and is not
    // changed while the line is read.
    explicit WordsInBlock(const Block& block)
        : _bytes(block.begin()),
          _starts(block.index().wordStarts()),
          _word(_starts + block.wordHere()),
          _lineEnd(block.lineEndHere()),
          _channel(_bytes + _lineEnd)
    {
    }

    // The identifier is the line's first word, which no number began.
    bool identifier() { return takeIndexWord(_identifierWord); }

    // Where none was read, the empty word at the line feed.
    std::string_view identifierRead() const
    {
        if (_identifierWord == nullptr) return wordFrom(_bytes + _lineEnd);
        return wordAt(_identifierWord);
    }

    bool skipWord()
    {
        const char* word = nullptr;
        return next(word);
    }

    bool channel()
    {
        if (_rest != nullptr) {
            _channel = _rest;
            _channelWord = nullptr;
            _rest = nullptr;
            return true;
        }
        return takeIndexWord(_channelWord);
    }

    std::string_view lastChannel() const
    {
        return _channelWord == nullptr ? wordFrom(_channel) : wordAt(_channelWord);
    }

    bool number(std::int32_t& n)
    {
        const char* p = nullptr;
        if (!next(p)) return false;
        std::uint32_t value = 0;
        unsigned count = 0;
        if (bytes::mostly(shortMinutesAt(p, value, count))) {
            n = static_cast<std::int32_t>(value);
            return true;
        }
        const char sign = *p;
        if (sign == '-' || sign == '+') ++p;
        std::uint64_t magnitude = 0;
        const char* const begin = p;
        p = passDigits(p, magnitude);
        // The rest of a word such as 45x is the next word read.
        if (p != begin && !isSpace(*p)) _rest = p;
        return toMinutes(sign, magnitude, static_cast<std::size_t>(p - begin), n);
    }

    // A line that the block holds whole has fewer pairs than the block has
    // bytes, at most 2^16 (see Block): its sum stays far within 64 bits, so
    // no add can fail.
    static bool add(std::int64_t& sum, std::int32_t n)
    {
        sum += n;
        return true;
    }

    void skipRest()
    {
        _rest = nullptr;
        while (*_word < _lineEnd) ++_word;
    }

    // The index's first word not yet read: after skipRest(), the next
    // line's first word.
    std::size_t nextWord() const { return static_cast<std::size_t>(_word - _starts); }

private:
    // Where the next word of the line begins, taken: the rest of a word
    // that a number began, else the index's next word. False at the line's
    // end.
    bool next(const char*& begin)
    {
        if (_rest != nullptr) {
            begin = _rest;
            _rest = nullptr;
            return true;
        }
        const Offset* k = nullptr;
        if (!takeIndexWord(k)) return false;
        begin = _bytes + *k;
        return true;
    }

    // Takes the index's next word, if it is on the line, as k; k stays as it
    // was at the line's end.
    bool takeIndexWord(const Offset*& k)
    {
        if (*_word >= _lineEnd) return false;
        k = _word++;
        return true;
    }

    // The word that begins at begin: up to the next white space, which the
    // line feed is at the latest.
    static std::string_view wordFrom(const char* begin)
    {
        return {begin, static_cast<std::size_t>(findSpace(begin) - begin)};
    }

    // The index's word at k, on the line: it ends where the white space
    // before the next word, or before the line feed, begins. Mostly that is
    // one byte, and no word is passed to find it.
    std::string_view wordAt(const Offset* k) const
    {
        const char* const begin = _bytes + k[0];
        const std::size_t next = k[1];
        const char* end = _bytes + (next < _lineEnd ? next : _lineEnd);
        while (isSpace(end[-1])) --end;
        return {begin, static_cast<std::size_t>(end - begin)};
    }

    const char* _bytes;
    const Offset* _starts;  // the index's offsets of its words' first bytes
    const Offset* _word;    // the index's next word
    std::size_t _lineEnd;   // the offset of the line's line feed

    const Offset* _identifierWord = nullptr;  // the index's word of the identifier, once read
    const char* _channel;                     // the last channel's first byte, where _channelWord is null:
                                              // the line feed until one is read
    const Offset* _channelWord = nullptr;     // the index's word of the last channel, if one was whole
    const char* _rest = nullptr;              // the rest of a word that a number began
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

    bool skipWord()
    {
        std::string_view word;
        return wordInto(word, _other);
    }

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

    // Takes the next word as w, putting a word that meets the end of the
    // block together in buffer; fails at the line's end.
    bool wordInto(std::string_view& w, std::string& buffer);

    // As wordInto(), into k; k keeps its word if there is none.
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
