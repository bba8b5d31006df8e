#ifndef NEZOK_NEZO_EGYSOR_H
#define NEZOK_NEZO_EGYSOR_H

// The lower layer: a survey file read as weekly records, one line per
// respondent and week. nezoEnor walks the file once, front to back, and
// echoes every record it loads to standard output as a test line.

#include <cassert>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

// One respondent's one week: the record of one line.
struct nezo {
    std::string id;           // the line's first word
    bool mind60 = false;      // every minutes value on the line is at least 60
    std::int64_t sumido = 0;  // the sum of the line's minutes values
    std::string kedvenc;      // the week's favourite channel

    // Writes "*Teszt nezo= <id> <sumido> <kedvenc> <mind60 as 1 or 0>" and a
    // line end; the caller flushes.
    friend std::ostream& operator<<(std::ostream& out, const nezo& x)
    {
        return out << "*Teszt nezo= " << x.id << ' ' << x.sumido << ' '
                   << x.kedvenc << ' ' << (x.mind60 ? '1' : '0') << '\n';
    }
};

// Walks the lines of one survey file. The data ends at the end of the file
// or at the first exactly empty line; a CR right before a line feed is not
// part of the line.
class nezoEnor {
public:
    enum FileError {
        MissingInputFile = 0,  // the file cannot be opened
        InputReadError = 1,    // the file opened, but a read failed
    };

    // Opens the file named str for reading; reads nothing.
    // Throws MissingInputFile if it cannot be opened.
    explicit nezoEnor(const std::string& str);
    nezoEnor(const nezoEnor&) = delete;
    nezoEnor& operator=(const nezoEnor&) = delete;

    // Loads the first line; the file is not rewound. Same contract as next().
    void first() { next(); }

    // Reads one more line. After it, either end() is false and current() is
    // the line's record, already echoed with an empty line after it, or
    // end() is true and nothing was printed.
    // Throws InputReadError if the read fails other than at the end of the
    // file; what was printed before stays.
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
    std::ifstream _f;
    nezo _cur;
    bool _end = true;
};

#endif
