#ifndef NEZOK_READER_WORD_INDEX_H
#define NEZOK_READER_WORD_INDEX_H

// The first stage of reading a block: one pass over its bytes finds where
// each word begins and where each line ends, as two arrays of offsets; the
// grammar then walks them (WordsInBlock) and never looks for a boundary
// itself. A word is a run of bytes that are no white space (see
// white_space.h), so a word never spans a line feed.
//
// The pass looks at the bytes a vector at a time where the processor
// allows: with AVX2 where the processor has it (chosen once, at the first
// index made), else with SSE2 on x86, else a byte at a time. Each way gives
// the same arrays; indexBytesPlain is the twin the tests compare them with.

#include <cstddef>
#include <cstdint>
#include <memory>

// An offset of a byte among those indexed, which are at most kMostIndexed.
using Offset = std::uint16_t;
inline constexpr std::size_t kMostIndexed = std::size_t{1} << 16;

// How far past the bytes it indexes a pass may read.
inline constexpr std::size_t kIndexReadsPast = 64;

// The room an index of `size` bytes needs in each array: the offsets it may
// hold, the slots that a pass fills past them, and one more.
inline constexpr std::size_t indexRoom(std::size_t size) { return size + 1 + 64; }

// The counts of the offsets that a pass wrote.
struct IndexCounts {
    std::size_t starts;
    std::size_t lineEnds;
};

// A way of the pass: writes the offset from begin of every word's first
// byte among the `size` bytes from begin to `starts`, and of every line
// feed to `lineEnds`, each in order, and returns their counts. The byte
// before begin counts as white space. REQUIRES: kIndexReadsPast bytes past
// the size can be read; each array has indexRoom(size) slots; size is at
// most kMostIndexed.
using IndexBytes = IndexCounts (*)(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds);

IndexCounts indexBytesPlain(const char* begin, std::size_t size, Offset* starts, Offset* lineEnds);

// The ways of the pass that the processor running the program can take,
// the widest first, ending with nullptr: each of them, and the plain one,
// gives the same arrays. The processor is asked once, at the first call.
const IndexBytes* indexWays();

// The way the program takes: the widest.
inline IndexBytes widestIndexWay() { return indexWays()[0]; }

// The index of the words and line ends of one block, in arrays of their own
// that are reused from one block to the next.
class WordIndex {
public:
    // Room for the index of up to `most` bytes, made by `way`.
    // REQUIRES: most is at most kMostIndexed; way is one of indexWays().
    WordIndex(std::size_t most, IndexBytes way);
    WordIndex(const WordIndex&) = delete;
    WordIndex& operator=(const WordIndex&) = delete;

    // Indexes the `size` bytes from begin; after it, wordStart(wordCount())
    // is at or past every line end, so that a walk over a line's words stops
    // there (no word starts at a line feed).
    // REQUIRES: size is at most the most given; kIndexReadsPast bytes past
    // it can be read.
    void build(const char* begin, std::size_t size);

    // The offset of word k's first byte. REQUIRES: k <= wordCount().
    std::size_t wordStart(std::size_t k) const { return _starts[k]; }
    // The offsets of the words' first bytes, wordStart(0) to
    // wordStart(wordCount()): the index's own array, which each build()
    // writes anew, and which lives as long as the index.
    const Offset* wordStarts() const { return _starts.get(); }
    std::size_t wordCount() const { return _counts.starts; }

    // The offset of line j's line feed. REQUIRES: j < lineCount().
    std::size_t lineEnd(std::size_t j) const { return _lineEnds[j]; }
    std::size_t lineCount() const { return _counts.lineEnds; }

private:
    std::unique_ptr<Offset[]> _starts;
    std::unique_ptr<Offset[]> _lineEnds;
    IndexCounts _counts;
    IndexBytes _way;
};

#endif
