#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey read as weekly records, one line per respondent
// and week. nezoEnor walks the survey once, front to back, and echoes every
// record it loads as a test line.

#include <cassert>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "echo/echo.h"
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

// Starts out's text with x's test line: "*Teszt nezo= <id> <sumido>
// <kedvenc> <mind60 as 1 or 0>" and a line end. The head up to the blank
// after the identifier is kept from the text before while it is the same.
inline void putTestLine(Echo& out, const nezo& x)
{
    out.startWithHead("*Teszt nezo= ", x.id, ' ');
    out.reserve(x.kedvenc.size() + 32);
    out << x.sumido << ' ' << x.kedvenc << (x.mind60 ? " 1\n" : " 0\n");
}

inline std::ostream& operator<<(std::ostream& out, const nezo& x)
{
    Echo line;
    putTestLine(line, x);
    return out << line.text();
}

// Walks the lines of one survey. The data ends at the end of the survey or
// at its first exactly empty line.
class nezoEnor {
public:
    enum FileError {
        MissingInputFile = 0,  // the file cannot be opened
        InputReadError = 1,    // the file opened, but a read failed
        SumOutOfRange = 2,     // a line's minutes add up beyond 64 bits
    };

    // Opens the file named str, a name as read from standard input (see
    // port::openForReading), for reading; echoes to standard output, the
    // buffer of std::cout. Reads no line yet, only what tells whether the
    // file is UTF-16 (see SurveyText).
    // Throws MissingInputFile if the file cannot be opened, or str holds a
    // NUL byte; InputReadError if that first read fails.
    explicit nezoEnor(const std::string& str);

    // Reads the survey from in and echoes to out; reads no line yet, only
    // what tells whether in is UTF-16. Throws InputReadError if that fails.
    // REQUIRES: in and out outlive the enumerator.
    nezoEnor(std::streambuf& in, std::streambuf& out);

    nezoEnor(const nezoEnor&) = delete;
    nezoEnor& operator=(const nezoEnor&) = delete;

    // Loads the first line; the survey is not rewound. Same contract as
    // next().
    void first() { next(); }

    // Flushes the output, then reads one more line. After it, either end()
    // is false and current() is the line's record, already echoed with an
    // empty line after it, or end() is true and nothing was echoed. The
    // echo reaches the output buffer; it is written out by the next read, or
    // when the caller flushes.
    // Throws InputReadError if the read fails other than at the end of the
    // survey, SumOutOfRange if the line's minutes add up beyond the range of
    // sumido, and std::ios_base::failure if the output cannot be written;
    // what was written before stays.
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

    // A file opened by name, and what its first bytes say of its text.
    struct OpenFile {
        std::ifstream file;
        std::optional<ByteOrder> utf16;
    };

    // Opens the file named str and reads its UTF-16 mark, if any.
    static OpenFile open(const std::string& str);

    explicit nezoEnor(OpenFile file);

    std::ifstream _f;  // before _text and _lines, which read from its buffer
    nezo _cur;
    bool _end = true;
    SurveyText _text;
    LineReader _lines;
    std::streambuf& _out;
    Echo _echo;  // the test line last written
};

#endif
