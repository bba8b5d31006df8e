// Writes a large survey file and, built up alongside it, the exact output
// that nezok must give for it.
//
// Usage: nezok_stress_fixture <case> <survey file> <expected output file>
// Cases: long_line            one line of 64 MiB
//        four_million_lines   4,000,000 lines, 1,000,000 respondents
//        long_identifier      an identifier of 100,000 bytes, with NUL and
//                             bytes above 127; no final line feed
//        identifier_past_two_blocks
//                             the same with an identifier of 150,000 bytes:
//                             its test lines longer than two blocks, as
//                             Windows' output, a CR before each LF, would
//                             not hold them in one piece
//        many_respondents     5,000 respondents whose identifiers hold NUL
//                             and bytes above 127; no final line feed
//        nobody_qualifies     200,000 respondents, none of whom qualifies:
//                             every test line is written, some 20 MB
//        every_short_number   200,000 lines whose minutes are every string
//                             of one to three digits, and whose sums are
//                             every value below 20,000
//        identifier_beyond_memory
//                             a line, then an identifier of 80 MiB, which
//                             does not fit in the 64 MiB of address space
//                             that the case gives nezok

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "texts.h"

namespace {

class Fixture {
public:
    Fixture(const std::string& survey, const std::string& expected)
        : _survey(survey, std::ios::binary), _expected(expected, std::ios::binary)
    {
        _expected << texts::kHead;
    }

    std::ofstream& survey() { return _survey; }

    void record(const std::string& id, std::int64_t sum, const std::string& favourite, bool all60)
    {
        texts::record(_expected, id, sum, favourite, all60);
    }

    void respondent(const std::string& id, bool all600, bool ng)
    {
        texts::respondent(_expected, id, all600, ng);
    }

    void found(const std::string& id) { texts::found(_expected, id); }

    void nobody() { _expected << texts::kNobody; }

    void fileProblem(const std::string& name) { _expected << name << texts::kFileProblem; }

    bool ok() { return _survey.flush() && _expected.flush(); }

private:
    std::ofstream _survey;
    std::ofstream _expected;
};

// One respondent, one week: "id d" and `pairs` pairs of K 100, then NG.
void longLine(Fixture& f)
{
    const std::string id = "L\xC3\xA9";
    const std::int64_t pairs = (std::int64_t{64} << 20) / 6;
    f.survey() << id << " d";
    const std::string pair = " K 100";
    std::string block;
    for (int i = 0; i < 4096; ++i) block += pair;
    for (std::int64_t i = 0; i < pairs / 4096; ++i) f.survey() << block;
    for (std::int64_t i = 0; i < pairs % 4096; ++i) f.survey() << pair;
    f.survey() << " NG\n";
    f.record(id, 100 * pairs, "NG", true);
    f.respondent(id, true, true);
    f.found(id);
}

// Respondents of four weeks of 600 minutes each; only the last names NG.
void fourMillionLines(Fixture& f)
{
    const int respondents = 1000000;
    std::string id, previous;
    for (int r = 1; r <= respondents; ++r) {
        id = "R" + std::to_string(1000000 + r);
        for (int week = 0; week < 4; ++week) {
            const std::string favourite = r == respondents && week == 2 ? "NG" : "M1";
            f.survey() << id << " 2026-" << week << " RTL 300 TV2 300 " << favourite << '\n';
            f.record(id, 600, favourite, true);
            if (week == 0 && r > 1) f.respondent(previous, true, false);
        }
        previous = id;
    }
    f.respondent(id, true, true);
    f.found(id);
}

// A respondent whose identifier is `length` bytes long, then one more.
void longIdentifier(Fixture& f, std::size_t length)
{
    const std::string alphabet = std::string("abcxyz\xC3\xA9\xFF", 9) + '\0';
    std::string id;
    for (int i = 0; id.size() < length; ++i) id += alphabet[static_cast<std::size_t>(i) % alphabet.size()];
    f.survey() << id << " d K 600 F\n"
               << id << " d K 300 L 300 NG\n"
               << "B d K 1 F";
    f.record(id, 600, "F", true);
    f.record(id, 600, "NG", true);
    f.record("B", 1, "F", false);
    f.respondent(id, true, true);
    f.respondent("B", false, false);
    f.found(id);
}

// 5,000 respondents of one to three weeks; only respondent 4,000 names NG,
// so the search stops after reading respondent 4,001 and the first line of
// the one after it.
void manyRespondents(Fixture& f)
{
    const int respondents = 5000, match = 4000;
    auto idOf = [](int r) { return std::string("V\0", 2) + std::to_string(r) + "\xFF"; };
    auto favouriteOf = [&](int r, int week) { return r == match && week == r % 3 ? "NG" : "N\xC3\x89G"; };
    for (int r = 1; r <= respondents; ++r) {
        for (int week = 0; week <= r % 3; ++week) {
            if (r > 1 || week > 0) f.survey() << '\n';  // so the last line has none
            f.survey() << idOf(r) << " d K 650 " << favouriteOf(r, week);
        }
    }
    for (int r = 1; r <= match + 2; ++r) {
        for (int week = 0; week <= r % 3; ++week) {
            f.record(idOf(r), 650, favouriteOf(r, week), true);
            if (week == 0 && r > 1) f.respondent(idOf(r - 1), true, r - 1 == match);
            if (r == match + 2) break;
        }
    }
    f.found(idOf(match));
}

// 200,000 respondents of one to three weeks, whose identifiers differ in
// length, and none of whom names NG: so many test lines of every length
// that some of them end exactly where standard output's buffer does.
void nobodyQualifies(Fixture& f)
{
    const int respondents = 200000;
    std::string previous;
    bool previousAll600 = false;
    for (int r = 1; r <= respondents; ++r) {
        const std::string id = "N" + std::to_string(static_cast<std::int64_t>(r) * 7919 % 1000003);
        const bool all600 = r % 2 == 0;
        for (int week = 0; week <= r % 3; ++week) {
            const int minutes = all600 ? 600 + week : 59 + 300 * week;
            f.survey() << id << " d K " << minutes << " RTL\n";
            f.record(id, minutes, "RTL", minutes >= 60);
            if (week == 0 && r > 1) f.respondent(previous, previousAll600, false);
        }
        previous = id;
        previousAll600 = all600;
    }
    f.respondent(previous, previousAll600, false);
    f.nobody();
}

// 100,000 respondents of two weeks, none of whom names NG. A line's first
// minutes value is every value below 1,000, of one to three digits with
// leading zeros, so that every string of one to three digits is read; its
// second one the thousands of its sum, which is every value below 20,000,
// so that every short sum is written, and in every place of its digits.
void everyShortNumber(Fixture& f)
{
    const int lines = 200000;
    std::string id, previous;
    bool all600 = true, previousAll600 = true;
    for (int i = 0; i < lines; ++i) {
        const int units = i % 1000, thousands = i / 1000 % 20 * 1000;
        const int width = 1 + i / 20000 % 3;
        if (i % 2 == 0) {
            previous = id;
            previousAll600 = all600;
            id = "S" + std::to_string(i / 2);
            all600 = true;
        }
        f.survey() << id << " d K " << std::setw(width) << std::setfill('0') << units << " L " << thousands
                   << " RTL\n";
        f.record(id, units + thousands, "RTL", units >= 60 && thousands >= 60);
        if (i % 2 == 0 && i > 0) f.respondent(previous, previousAll600, false);
        all600 = all600 && units + thousands >= 600;
    }
    f.respondent(id, all600, false);
    f.nobody();
}

// A respondent's week, then a line whose identifier is too long to hold:
// the test line written stays, and the file is reported.
void identifierBeyondMemory(Fixture& f, const std::string& survey)
{
    f.survey() << "A d K 700 NG\n";
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 80; ++i) f.survey() << block;
    f.survey() << " d K 700 NG\n";
    f.record("A", 700, "NG", true);
    f.fileProblem(survey);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: nezok_stress_fixture <case> <survey file> <expected output file>\n";
        return 2;
    }
    const std::string which = argv[1];
    Fixture f(argv[2], argv[3]);
    if (which == "long_line") {
        longLine(f);
    } else if (which == "four_million_lines") {
        fourMillionLines(f);
    } else if (which == "long_identifier") {
        longIdentifier(f, 100000);
    } else if (which == "identifier_past_two_blocks") {
        longIdentifier(f, 150000);
    } else if (which == "many_respondents") {
        manyRespondents(f);
    } else if (which == "nobody_qualifies") {
        nobodyQualifies(f);
    } else if (which == "every_short_number") {
        everyShortNumber(f);
    } else if (which == "identifier_beyond_memory") {
        identifierBeyondMemory(f, argv[2]);
    } else {
        std::cerr << "nezok_stress_fixture: no case " << which << '\n';
        return 2;
    }
    return f.ok() ? 0 : 1;
}
