#include "reader/utf16_decoder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "reference_utf16.h"

namespace {

// What the decoder gives for the bytes after a mark, up to its end or to
// a fault; and whether it met one.
struct Read {
    std::string text;
    bool failed = false;
};

Read readAll(const std::string& units, ByteOrder order)
{
    std::stringbuf in(units);
    Utf16Decoder decoder(in, order);
    Read r;
    // The result stays an int until it is compared, so that no byte value can be taken for the
    // end; NUL bytes are kept like others.
    for (int c = decoder.sbumpc(); c != std::streambuf::traits_type::eof(); c = decoder.sbumpc())
        r.text += static_cast<char>(c);
    r.failed = decoder.failed();
    // Asking again after the end must not resume behind a fault: in SecondHalfAlone a valid "B"
    // follows the fault and must never come out.
    EXPECT_EQ(decoder.sgetc(), std::streambuf::traits_type::eof()) << "the text stays ended";
    return r;
}

struct TextCase {
    const char* name;
    std::string utf8;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class Utf16TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(Utf16TextTest, DecodesToTheSameUtf8InEitherOrder)
{
    for (const bool little : {true, false}) {
        const std::string file = *utf16FileOf(GetParam().utf8, little);
        // The first two bytes are the byte order mark, which the decoder does not expect; the
        // order is passed to it instead.
        const Read r = readAll(file.substr(2), little ? ByteOrder::LittleEndian : ByteOrder::BigEndian);
        EXPECT_FALSE(r.failed);
        EXPECT_EQ(r.text, GetParam().utf8) << (little ? "little" : "big") << " endian";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16TextTest,
    testing::Values(TextCase{"Empty", ""}, TextCase{"Ascii", "V1 d NG 700 NG\r\nV2 d\r\n"},
                    TextCase{"TwoBytes", "\xC3\x89va d \xC3\xA9K 100 NG"},
                    TextCase{"ThreeBytes", "\xE2\x82\xAC 1 \xEF\xBF\xBD"},
                    TextCase{"Pairs", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
                    // From plane 2 on, each bit of the code point's upper half:
                    // U+20000, U+3FFFF, U+E0001, U+FFFFD, U+100000.
                    TextCase{"PairsBeyondPlaneOne",
                             "\xF0\xA0\x80\x80 \xF0\xBF\xBF\xBF \xF3\xA0\x80\x81 \xF3\xBF\xBF\xBD "
                             "\xF4\x80\x80\x80"},
                    TextCase{"Nul", std::string("a\0b", 3)},
                    TextCase{"WhereTheLengthsChange",
                             "\x7F \xC2\x80 \xDF\xBF \xE0\xA0\x80 \xEF\xBF\xBF \xF0\x90\x80\x80"},
                    TextCase{"Long", std::string(20000, 'x') + "\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string units;   // little endian
    std::string before;  // what is read before the fault
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Utf16FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(Utf16FaultTest, ReadsUpToTheFaultThenFails)
{
    const Read r = readAll(GetParam().units, ByteOrder::LittleEndian);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.text, GetParam().before);
}

// The bytes 3D D8 are the unit D83D, the first half of a pair, and 00 DC is DC00, a second half.
// Literals are split before "B" because it is a hexadecimal digit and would join the escape. The
// long text is 15,000 zero units, which become 15,000 NUL bytes, so its fault lies well past the
// first 8,192 bytes.
INSTANTIATE_TEST_SUITE_P(Faults, Utf16FaultTest,
                         testing::Values(FaultCase{"OddLastByte", std::string("A\0B", 3), "A"},
                                         FaultCase{"FirstHalfAtTheEnd", std::string("A\0\x3D\xD8", 4), "A"},
                                         FaultCase{"FirstHalfThenNoSecond",
                                                   std::string("A\0\x3D\xD8"
                                                               "B\0",
                                                               6),
                                                   "A"},
                                         FaultCase{"SecondHalfAlone",
                                                   std::string("A\0\x00\xDC"
                                                               "B\0",
                                                               6),
                                                   "A"},
                                         FaultCase{"FaultAfterALongText",
                                                   std::string(30000, '\0') + std::string("\x00\xDC", 2),
                                                   std::string(15000, '\0')}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes what it is given and records how much each read asks for.
class AskedSizes : public std::stringbuf {
public:
    explicit AskedSizes(const std::string& bytes) : std::stringbuf(bytes) {}

    std::vector<std::streamsize> asked;

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        // The size is noted before the read, so it is what was asked for even when fewer bytes are
        // left.
        asked.push_back(n);
        return std::stringbuf::xsgetn(s, n);
    }
};

// After 4,095 units and the first half of a pair fill its room, the decoder
// keeps that half and asks for no more than the room left beside it.
TEST(Utf16Decoder, AsksForNoMoreThanItsRoomHolds)
{
    std::string units;
    for (int i = 0; i < 4095; ++i) units += std::string("A\0", 2);
    // The 4,095 units take 8,190 bytes, so D83D fills bytes 8,190 and 8,191 and DE00 starts at
    // 8,192, just past the first read.
    units += std::string("\x3D\xD8\x00\xDE", 4);  // U+1F600 as a pair
    for (int i = 0; i < 5000; ++i) units += std::string("B\0", 2);
    AskedSizes in(units);
    Utf16Decoder decoder(in, ByteOrder::LittleEndian);
    std::string text;
    for (int c = decoder.sbumpc(); c != std::streambuf::traits_type::eof(); c = decoder.sbumpc())
        text += static_cast<char>(c);
    EXPECT_EQ(text, std::string(4095, 'A') + "\xF0\x9F\x98\x80" + std::string(5000, 'B'));
    ASSERT_GE(in.asked.size(), 2U);
    EXPECT_EQ(in.asked[0], 8192);
    // Two bytes are kept, so 8,192 - 2 = 8,190 are free; a request for 8,192 would run past the
    // room.
    EXPECT_EQ(in.asked[1], 8190) << "the first half is kept";
}

// A read of n bytes takes n at most, wherever the decoded text stands, and
// the next read goes on where it stopped.
TEST(Utf16Decoder, ReadsNoMoreThanItIsAskedFor)
{
    const std::string text = "A d \xC3\x89 700 NG\n";
    std::stringbuf in(utf16FileOf(text, true)->substr(2));
    Utf16Decoder decoder(in, ByteOrder::LittleEndian);
    std::string read;
    for (const std::streamsize n : {1, 3, 0, 5, 100}) {
        std::string room(32 + static_cast<std::size_t>(n), '#');
        const std::streamsize got = decoder.sgetn(room.data(), n);
        ASSERT_GE(got, 0);
        ASSERT_LE(got, n);
        EXPECT_EQ(room.substr(static_cast<std::size_t>(got)),
                  std::string(room.size() - static_cast<std::size_t>(got), '#'))
            << "bytes past the " << got << " read";
        read.append(room, 0, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(read, text);
}

// A survey that arrives a few bytes at a time, as from a pipe: the decoder
// gives what it has and asks for no more.
class Trickle : public std::streambuf {
public:
    explicit Trickle(std::string bytes) : _bytes(std::move(bytes)) {}

protected:
    int_type underflow() override
    {
        if (_next == _bytes.size()) return traits_type::eof();
        const std::size_t size = std::min<std::size_t>(3, _bytes.size() - _next);
        // The get area points into the string itself, so the string must not change while it is
        // read.
        setg(_bytes.data() + _next, _bytes.data() + _next, _bytes.data() + _next + size);
        _next += size;
        // The index has already moved on, so the first byte of the new piece is found by going
        // back its size. It is returned without being consumed, as underflow requires.
        return traits_type::to_int_type(_bytes[_next - size]);
    }

private:
    std::string _bytes;
    std::size_t _next = 0;
};

TEST(Utf16Decoder, GivesWhatThreeBytesAtATimeHold)
{
    const std::string file = *utf16FileOf(
        "A\xF0\x9F\x98\x80"
        "B",
        true);
    // The eight bytes arrive as 41 00 3D, D8 00 DE and 42 00: the first piece ends inside a unit,
    // and the pair is spread over two pieces.
    Trickle in(file.substr(2));
    Utf16Decoder decoder(in, ByteOrder::LittleEndian);
    std::string text;
    for (int c = decoder.sbumpc(); c != std::streambuf::traits_type::eof(); c = decoder.sbumpc())
        text += static_cast<char>(c);
    EXPECT_EQ(text,
              "A\xF0\x9F\x98\x80"
              "B");
}

}  // namespace
