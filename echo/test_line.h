#ifndef NEZOK_ECHO_TEST_LINE_H
#define NEZOK_ECHO_TEST_LINE_H

// A record's test line, written once as a sequence of pieces: the record's
// layTestLine(to, x), found by its argument, puts them to `to` with <<.
// Laid out on a RoomCount, it gives the room that the line asks for; laid
// out on a TextCursor in that room, the line's bytes. So the room and the
// bytes come from the same pieces and cannot drift apart.
//
// A layout may put string views, single characters, 64-bit integers and
// short texts; it returns its sink.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "bytes/short_text.h"
#include "bytes/text_cursor.h"
#include "io/text_buffer.h"
#include "io/text_output.h"
#include "port/line_end.h"

namespace echo {

// A sink that puts nothing and counts the room that a TextCursor asks for
// each piece.
class RoomCount {
public:
    RoomCount& operator<<(std::string_view s)
    {
        _bytes += s.size();
        return *this;
    }
    RoomCount& operator<<(char /*c*/)
    {
        ++_bytes;
        return *this;
    }
    RoomCount& operator<<(std::int64_t /*n*/)
    {
        _bytes += TextCursor::kInt64Chars;
        return *this;
    }
    RoomCount& operator<<(const ShortText& s)
    {
        _bytes += TextCursor::roomFor(s);
        return *this;
    }

    // The room counted so far.
    std::size_t bytes() const { return _bytes; }

private:
    std::size_t _bytes = 0;
};

// The most bytes that x's test line takes, with the room its pieces ask for
// to spare.
template <class Record>
std::size_t roomOf(const Record& x)
{
    RoomCount room;
    return layTestLine(room, x).bytes();
}

// Puts head, x's test line and an empty line into out, in the put area
// where they fit (see io::TextOutput), the room from the same pieces.
// Throws as io::throwWriteFailure() does if the output cannot be written.
template <class Record>
void echoTo(io::TextOutput& out, const Record& x, std::string_view head = {})
{
    const auto lay = [&](auto& to) -> decltype(auto) { return layTestLine(to << head, x) << port::kLineEnd; };
    RoomCount room;
    TextCursor at = out.start(lay(room).bytes());
    out.finish(lay(at));
}

// Writes x's test line to out, where it is written out as any text put into
// out is.
template <class Record>
std::ostream& writeTestLine(std::ostream& out, const Record& x)
{
    io::TextBuffer line;
    TextCursor at = line.start(roomOf(x));
    line.finish(layTestLine(at, x));
    return out << line.text();
}

}  // namespace echo

#endif
