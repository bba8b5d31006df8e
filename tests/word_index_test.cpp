#include "reader/word_index.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// What a way of the pass gives for a text: the offsets of its word starts,
// then of its line feeds.
struct Offsets {
    std::vector<Offset> starts;
    std::vector<Offset> lineEnds;

    bool operator==(const Offsets& other) const
    {
        return starts == other.starts && lineEnds == other.lineEnds;
    }
};

// The text at `shift` bytes past an aligned start, the bytes the pass may
// read past it being `past`, through `way`.
Offsets offsetsOf(IndexBytes way, const std::string& text, std::size_t shift = 0, char past = 'x')
{
    std::vector<char> bytes(128 + text.size() + kIndexReadsPast, past);
    char* const begin =
        bytes.data() + (64 - reinterpret_cast<std::uintptr_t>(bytes.data()) % 64) % 64 + shift;
    std::copy(text.begin(), text.end(), begin);
    std::vector<Offset> starts(indexRoom(text.size()));
    std::vector<Offset> lineEnds(indexRoom(text.size()));
    const IndexCounts counts = way(begin, text.size(), starts.data(), lineEnds.data());
    starts.resize(counts.starts);
    lineEnds.resize(counts.lineEnds);
    return {starts, lineEnds};
}

void PrintTo(const Offsets& o, std::ostream* os)
{
    *os << "starts " << testing::PrintToString(o.starts) << ", line ends "
        << testing::PrintToString(o.lineEnds);
}

std::string nameOf(std::size_t way) { return "way " + std::to_string(way) + " of indexWays()"; }

TEST(IndexBytesPlain, FindsWordStartsAndLineFeeds)
{
    EXPECT_EQ(offsetsOf(indexBytesPlain, "A1 d K 12\n  B\tx\r\n\n"),
              (Offsets{{0, 3, 5, 7, 12, 14}, {9, 16, 17}}));
    EXPECT_EQ(offsetsOf(indexBytesPlain, ""), (Offsets{}));
    // White space is blank, tab to carriage return, and nothing else: NUL,
    // other controls and bytes above 127 are word bytes.
    EXPECT_EQ(offsetsOf(indexBytesPlain, std::string("\v\fa\0b \x01\x1F\x80 \x0E", 11)),
              (Offsets{{2, 6, 10}, {}}));
}

// Every way the processor has gives what the plain way gives: on texts of
// every length up to a few steps, and at the most bytes an index takes and
// just below (offsets at the top of their range, a last step whole and
// not), at every offset from an aligned start, made of white space, word
// bytes of every kind, and with what lies past them word bytes or white
// space.
TEST(IndexWays, GiveWhatThePlainWayGives)
{
    static const char kPieces[] = " \t\n\v\f\r\n  aZ09\x01\x08\x0E\x1F\x7F\x80\xFF";
    const std::string pieces = std::string(kPieces, sizeof kPieces - 1) + '\0';
    std::vector<std::size_t> sizes(301);
    for (std::size_t size = 0; size < sizes.size(); ++size) sizes[size] = size;
    sizes.insert(sizes.end(), {kMostIndexed - 64, kMostIndexed - 33, kMostIndexed - 1, kMostIndexed});
    std::mt19937 random(20270102);
    for (std::size_t w = 0; indexWays()[w] != nullptr; ++w) {
        const IndexBytes way = indexWays()[w];
        for (const std::size_t size : sizes) {
            std::string text;
            for (std::size_t i = 0; i < size; ++i) text += pieces[random() % pieces.size()];
            for (const std::size_t shift : {std::size_t{0}, std::size_t{1}, size % 64, std::size_t{63}}) {
                for (const char past : {'x', ' ', '\n'}) {
                    ASSERT_TRUE(offsetsOf(way, text, shift, past) == offsetsOf(indexBytesPlain, text))
                        << nameOf(w) << ", "
                        << (size <= 300 ? testing::PrintToString(text) : std::to_string(size) + " bytes")
                        << " at " << shift << ", then " << testing::PrintToString(past);
                }
            }
        }
    }
}

// More word starts or line feeds in a step than a way writes with no
// branch: every byte a line feed, every other one a word.
TEST(IndexWays, TakeDenseStepsWhole)
{
    for (std::size_t w = 0; indexWays()[w] != nullptr; ++w) {
        for (const std::string& text :
             {std::string(200, '\n'), std::string(100, 'a') + std::string(100, ' '), [] {
                  std::string t;
                  for (int i = 0; i < 100; ++i) t += "a ";
                  return t;
              }()}) {
            EXPECT_EQ(offsetsOf(indexWays()[w], text), offsetsOf(indexBytesPlain, text)) << nameOf(w);
        }
    }
    EXPECT_EQ(offsetsOf(indexBytesPlain, "a a a").starts, (std::vector<Offset>{0, 2, 4}));
}

// The index's words end with one at or past every line end, so that a walk
// over a line's words stops there; built again, it holds the new bytes'
// words alone.
TEST(WordIndex, EndsItsWordsPastEveryLineEnd)
{
    const std::string text = "A d K 12\nB d\n";
    std::vector<char> bytes(text.begin(), text.end());
    bytes.resize(text.size() + kIndexReadsPast, 'x');
    for (std::size_t way = 0; indexWays()[way] != nullptr; ++way) {
        WordIndex index(text.size(), indexWays()[way]);
        index.build(bytes.data(), text.size());
        ASSERT_EQ(index.wordCount(), 6U) << nameOf(way);
        EXPECT_EQ(index.wordStart(4), 9U) << nameOf(way);
        EXPECT_GE(index.wordStart(6), 12U) << nameOf(way);
        ASSERT_EQ(index.lineCount(), 2U) << nameOf(way);
        EXPECT_EQ(index.lineEnd(0), 8U) << nameOf(way);
        EXPECT_EQ(index.lineEnd(1), 12U) << nameOf(way);
        index.build(bytes.data() + 9, 4);
        ASSERT_EQ(index.wordCount(), 2U) << nameOf(way);
        EXPECT_EQ(index.wordStart(1), 2U) << nameOf(way);
        EXPECT_GE(index.wordStart(2), 3U) << nameOf(way);
        ASSERT_EQ(index.lineCount(), 1U) << nameOf(way);
        EXPECT_EQ(index.lineEnd(0), 3U) << nameOf(way);
    }
}

}  // namespace
