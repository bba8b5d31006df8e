#ifndef NEZOK_NEZO_TOBBSOR_H
#define NEZOK_NEZO_TOBBSOR_H

// The upper layer: respondents, built on the weekly records of
// nezo_egysor.h. valaszoloEnor folds every run of consecutive lines with the
// same identifier into one respondent and echoes each respondent it
// completes to standard output as a test line.

#include <cassert>
#include <ostream>
#include <string>

#include "nezo_egysor.h"

struct valaszolo;

// Appends x's test line to out: "*Teszt valaszolo= <id> <mind600> <voltNG>",
// each flag as 1 or 0, and a line end.
inline void appendTestLine(Echo& out, const valaszolo& x);

// One respondent: a run of consecutive lines with the same identifier.
struct valaszolo {
    std::string id;
    bool mind600 = false;  // every week of the run has sumido of at least 600
    bool voltNG = false;   // some week of the run has the favourite "NG"

    // Writes x's test line, as appendTestLine gives it; the caller flushes.
    friend std::ostream& operator<<(std::ostream& out, const valaszolo& x)
    {
        Echo line;
        appendTestLine(line, x);
        return out << line.text();
    }
};

inline void appendTestLine(Echo& out, const valaszolo& x)
{
    out.reserve(x.id.size() + 24);
    out << "*Teszt valaszolo= " << x.id << (x.mind600 ? " 1" : " 0") << (x.voltNG ? " 1\n" : " 0\n");
}

// Walks the respondents of one survey file through a nezoEnor over it.
class valaszoloEnor {
public:
    // Opens the file named str; reads nothing.
    // Throws nezoEnor::MissingInputFile if it cannot be opened.
    explicit valaszoloEnor(const std::string& str) : y(str) {}
    valaszoloEnor(const valaszoloEnor&) = delete;
    valaszoloEnor& operator=(const valaszoloEnor&) = delete;

    // Loads the first respondent. Same contract as next().
    void first()
    {
        y.first();
        next();
    }

    // Completes the following respondent. After it, either end() is false
    // and current() is the respondent, already echoed after the test line of
    // the line that follows its run, or end() is true and nothing was
    // printed. The respondent whose run reaches the end of the data is still
    // handed out; the call after it ends the walk.
    // Throws nezoEnor::InputReadError, and std::ios_base::failure if a test
    // line cannot be written, as nezoEnor::next() does.
    // REQUIRES: end() is false, except on the call that first() makes.
    void next();

    // REQUIRES: end() is false.
    valaszolo current() const
    {
        assert(!_end);
        return _cur;
    }

    // True before first() and once the respondents have run out.
    bool end() const { return _end; }

private:
    nezoEnor y;
    valaszolo _cur;
    bool _end = true;
    Echo _echo;  // the test line last written
};

#endif
