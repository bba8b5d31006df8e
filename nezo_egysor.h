#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey read as weekly records, one line per respondent
// and week. nezoEnor walks the survey once, front to back, and echoes every
// record it loads as a test line.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "bytes/text_cursor.h"
#include "io/input_file.h"
#include "io/input_source.h"
#include "io/text_buffer.h"
#include "io/text_output.h"
#include "reader/line_reader.h"
#include "reader/survey_text.h"

// One respondent's one week: the record of one line.
struct nezo {
    std::string id;           // the line's first word
    bool mind60 = false;      // every minutes value on the line is at least 60
    std::int64_t sumido = 0;  // the sum of the line's minutes values
    std::string kedvenc;      // the week's favourite channel

    // Writes x's test line, as putTestLine gives it; the caller flushes.
    friend std::ostream& operator<<(std::ostream& out, const nezo& x);
};

// The most bytes that x's test line takes: the prefix, the identifier, the
// widest sum, the favourite, three blanks, the flag and the line end.
inline std::size_t testLineRoom(const nezo& x)
{
    return std::string_view("*Teszt nezo= ").size() + x.id.size() + TextCursor::kInt64Chars +
           x.kedvenc.size() + std::string_view("   1\n").size();
}

// Puts x's test line at `at`: "*Teszt nezo= <id> <sumido> <kedvenc>
// <mind60 as 1 or 0>" and a line end. REQUIRES: testLineRoom(x) bytes of
// room are left.
inline TextCursor& putTestLine(TextCursor& at, const nezo& x)
{
    return at << "*Teszt nezo= " << x.id << ' ' << x.sumido << ' ' << x.kedvenc << ' '
              << (x.mind60 ? '1' : '0') << '\n';
}

inline std::ostream& operator<<(std::ostream& out, const nezo& x)
{
    io::TextBuffer line;
    TextCursor at = line.start(testLineRoom(x));
    line.finish(putTestLine(at, x));
    return out << line.text();
}

// Walks the lines of one survey. The data ends at the end of the survey or
// at its first exactly empty line.
class nezoEnor {
public:
    enum FileError {
        MissingInputFile = 0,  // the file cannot be opened
        InputReadError = 1,    // the file opened, but a read failed or its text is not valid UTF-16
        SumOutOfRange = 2,     // a line's minutes add up beyond 64 bits
    };

    // Opens the file named str, a name as read from standard input (see
    // port::SystemFile), for reading; echoes to standard output, the buffer
    // of std::cout, which is written out before each read of the file.
    // Reads nothing. Throws MissingInputFile if the file cannot be opened.
    // REQUIRES: the buffer of std::cout is an io::TextOutput, as the program
    // makes it (see io::textOutputOf).
    explicit nezoEnor(const std::string& str);

    // Reads the survey from in and echoes to out, which is written out
    // before each read of in (in is tied to it); reads nothing.
    // REQUIRES: in and out outlive the enumerator; in's capacity is at
    // least SurveyText::kLeastCapacity.
    nezoEnor(io::InputSource& in, io::TextOutput& out);

    nezoEnor(const nezoEnor&) = delete;
    nezoEnor& operator=(const nezoEnor&) = delete;

    // Loads the first line, after what the survey's first bytes say of its
    // text (see SurveyText); the survey is not rewound. Same contract as
    // next().
    void first() { next(); }

    // Reads one more line. After it, either end() is false and current() is
    // the line's record, already echoed with an empty line after it, or
    // end() is true and nothing was echoed. The echo stays in the output
    // until the next read of the survey or of standard input, or until the
    // caller writes the output out.
    // Throws InputReadError if the survey cannot be read on (a line cut
    // short by the failure gives no record), SumOutOfRange if the line's
    // minutes add up beyond the range of sumido, and std::ios_base::failure
    // if the output cannot be written; what was written before stays, and
    // nothing more of the survey is read.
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
    // Reads the next line into _cur; false, with _cur as it was, at the end
    // of the data.
    bool read();

    // Writes _cur's test line and an empty line to _out.
    void echo();

    io::TextOutput& _out;
    std::optional<io::InputFile> _f;  // the file, when the survey is opened by name
    nezo _cur;
    bool _end = true;
    SurveyText _text;
    std::optional<LineReader> _lines;  // from the first read on, once _text has been opened
};

#endif
