#ifndef NEZOK_NEZO_TOBBSOR_H
#define NEZOK_NEZO_TOBBSOR_H

// The upper layer: respondents, built on the weekly records of
// nezo_egysor.h. valaszoloEnor folds every run of consecutive lines with the
// same identifier into one respondent and echoes each respondent it
// completes as a test line.

#include <cassert>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "bytes/short_text.h"
#include "echo/test_line.h"
#include "io/text_output.h"
#include "nezo_egysor.h"
#include "port/line_end.h"

// The two rules of the respondents' fold, stated here alone: a respondent
// qualifies who watched at least kWeeklyMinutes in every week of the run and
// named kFavouriteChannel, exactly, as the favourite of at least one.
inline constexpr std::int64_t kWeeklyMinutes = 600;
inline constexpr std::string_view kFavouriteChannel = "NG";

// One respondent: a run of consecutive lines with the same identifier.
struct valaszolo {
    ShortText id;
    bool mind600 = false;  // every week of the run has sumido of at least kWeeklyMinutes
    bool voltNG = false;   // some week of the run has the favourite kFavouriteChannel

    // Lays out x's test line on `to` (see echo/test_line.h): "*Teszt
    // valaszolo= <id> <mind600> <voltNG>", each flag as 1 or 0, and a line
    // end.
    template <class Sink>
    friend Sink& layTestLine(Sink& to, const valaszolo& x)
    {
        return to << "*Teszt valaszolo= " << x.id << ' ' << (x.mind600 ? '1' : '0') << ' '
                  << (x.voltNG ? '1' : '0') << port::kLineEnd;
    }

    // Writes x's test line to out, as layTestLine lays it out.
    friend std::ostream& operator<<(std::ostream& out, const valaszolo& x)
    {
        return echo::writeTestLine(out, x);
    }
};

// Walks the respondents of one survey through a nezoEnor over it.
class valaszoloEnor {
public:
    // Opens the file named str, as nezoEnor does, and echoes to standard
    // output; reads nothing. Throws nezoEnor::MissingInputFile if the file
    // cannot be opened. REQUIRES: as nezoEnor's.
    explicit valaszoloEnor(const std::string& str) : y(str) {}

    // Reads the survey from in and echoes to out, to which in is tied while
    // the enumerator lives, as nezoEnor does; reads nothing. REQUIRES: as
    // nezoEnor(in, out)'s: in and out outlive the enumerator; in is tied to
    // nothing else meanwhile; its capacity is at least
    // SurveyText::kLeastCapacity; way is one of indexWays().
    valaszoloEnor(io::InputSource& in, io::TextOutput& out, IndexBytes way = widestIndexWay())
        : y(in, out, way)
    {
    }

    valaszoloEnor(const valaszoloEnor&) = delete;
    valaszoloEnor& operator=(const valaszoloEnor&) = delete;

    // Loads the first respondent. Same contract as next(), and REQUIRES:
    // called once, before next(), as nezoEnor::first() checks.
    void first()
    {
        y.first();
        next();
    }

    // Completes the following respondent. After it, either end() is false
    // and current() is the respondent, already echoed (into the output, as
    // nezoEnor::next() echoes) after the test line of the line that follows
    // its run, or end() is true and nothing was echoed. The respondent whose
    // run reaches the end of the data is still handed out; the call after it
    // ends the walk.
    // Throws nezoEnor::InputReadError, std::ios_base::failure if the output
    // cannot be written, and std::bad_alloc if a word is longer than the
    // memory left, as nezoEnor::next() does.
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
    // Writes "Oszesitett adat: ", _cur's test line and an empty line to the
    // output that y echoes to.
    void echo();

    nezoEnor y;
    valaszolo _cur;
    bool _end = true;
};

#endif
