#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey read as weekly records, one line per respondent
// and week. nezoEnor walks the survey once, front to back, and echoes every
// record it loads as a test line.

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "bytes/short_text.h"
#include "echo/test_line.h"
#include "io/input_file.h"
#include "io/input_source.h"
#include "io/text_output.h"
#include "port/line_end.h"
#include "reader/line_reader.h"
#include "reader/survey_text.h"

// One respondent's one week: the record of one line.
struct nezo {
    ShortText id;             // the line's first word; a line of no words keeps the one before (see read)
    bool mind60 = false;      // the line's flag, as the grammar gives it (see kFlagMinutes)
    std::int64_t sumido = 0;  // the sum of the line's minutes values
    ShortText kedvenc;        // the week's favourite channel

    // Lays out x's test line on `to` (see echo/test_line.h): "*Teszt nezo=
    // <id> <sumido> <kedvenc> <mind60 as 1 or 0>" and a line end.
    template <class Sink>
    friend Sink& layTestLine(Sink& to, const nezo& x)
    {
        return to << "*Teszt nezo= " << x.id << ' ' << x.sumido << ' ' << x.kedvenc << ' '
                  << (x.mind60 ? '1' : '0') << port::kLineEnd;
    }

    // Writes x's test line to out, as layTestLine lays it out.
    friend std::ostream& operator<<(std::ostream& out, const nezo& x) { return echo::writeTestLine(out, x); }
};

// Walks the lines of one survey. The data ends at the end of the survey or
// at its first exactly empty line.
class nezoEnor {
public:
    // What cannot be done with the survey's file. Its problem is said the
    // same either way (see main.cpp's run).
    enum FileError {
        MissingInputFile = 0,  // the file cannot be opened
        InputReadError = 1,    // it opened, but cannot be read on: a read failed, its text is not
                               // valid UTF-16, or a line's minutes add up beyond 64 bits
    };

    // Opens the file named str, a name as read from standard input (see
    // port::SystemFile), for reading; echoes to standard output, the buffer
    // of std::cout, to which the file is tied while the enumerator lives
    // (io::Tie). Reads nothing. Throws MissingInputFile if the file cannot
    // be opened. REQUIRES: the buffer of std::cout is an io::TextOutput, as
    // the program makes it (see io::textOutputOf).
    explicit nezoEnor(const std::string& str);

    // Reads the survey from in and echoes to out, to which in is tied while
    // the enumerator lives (io::Tie): untied when it goes, in may be read
    // after it, out gone or not. Each block of the survey is indexed by
    // `way` (see WordIndex). Reads nothing. REQUIRES: in and out outlive the
    // enumerator; in is tied to nothing else meanwhile; its capacity is at
    // least SurveyText::kLeastCapacity; way is one of indexWays().
    nezoEnor(io::InputSource& in, io::TextOutput& out, IndexBytes way = widestIndexWay());

    nezoEnor(const nezoEnor&) = delete;
    nezoEnor& operator=(const nezoEnor&) = delete;

    // Loads the first line, after what the survey's first bytes say of its
    // text (see SurveyText); the survey is not rewound. Same contract as
    // next(), and REQUIRES: called once, before next(). A second call would
    // open the text again where the reading stands, and read on as if from
    // its start: it is checked in every build, and ends the program at once
    // (std::abort), as an error of the program itself.
    void first()
    {
        if (_lines) std::abort();
        _lines.emplace(_text, kBlockSize, _way);
        next();
    }

    // Reads one more line. After it, either end() is false and current() is
    // the line's record, already echoed with an empty line after it, or
    // end() is true and nothing was echoed. The echo is written out at the
    // moments that io/write_out.h names: at the latest before the next read
    // of the survey or of standard input.
    // Throws InputReadError if the survey cannot be read on (a line cut
    // short by a failed read, or whose minutes add up beyond the range of
    // sumido, gives no record), std::ios_base::failure if the output cannot
    // be written (see io/write_out.h), and std::bad_alloc if a word is
    // longer than the memory left (no limit is set on one);
    // what was written before stays, and nothing more of the survey is read.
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

    // The output that the test lines go to, so that a layer built on the
    // records echoes its own into the same one, in order with them.
    io::TextOutput& output() const { return _out; }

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
    IndexBytes _way = widestIndexWay();  // how the survey's blocks are indexed
    std::optional<LineReader> _lines;    // from first() on, once _text has been opened
    io::Tie _tie;                        // the survey's source to _out, while the enumerator lives
};

#endif
