// nezok: finds the first respondent of a television survey who watched at
// least kWeeklyMinutes in every recorded week and named kFavouriteChannel
// as favourite at least once (see nezo_tobbsor.h). Exits with 0 on a
// verdict; with 1 if the file cannot be read, or if standard output cannot
// be written, which is then the one thing said on standard error. Every
// line it writes ends in the platform's line end (port/line_end.h).

#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <string_view>

#include "dialogue/file_name.h"
#include "io/input_source.h"
#include "io/standard_output.h"
#include "io/write_out.h"
#include "nezo_egysor.h"
#include "nezo_tobbsor.h"
#include "port/line_end.h"
#include "port/port.h"
#include "port/transfer.h"

namespace {

// Keeps a console window that closes with the program open until Enter is
// pressed, so that what the program wrote can be read.
void waitForEnter()
{
    std::cout << port::kLineEnd << "A kilepeshez nyomja meg az Enter billentyut.";
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Searches the survey named `fname`, echoing its test lines, and says the
// verdict. Throws nezoEnor::FileError if the file cannot be opened or read,
// std::bad_alloc where memory runs out, and as io/write_out.h says where the
// output cannot be written.
void search(const std::string& fname)
{
    valaszoloEnor t(fname);
    bool l = false;
    valaszolo elem;
    // The search steps past a match too, so the respondent after it is read
    // and echoed before the verdict.
    t.first();
    while (!l && !t.end()) {
        elem = t.current();
        l = elem.mind600 && elem.voltNG;
        t.next();
    }
    if (l) {
        std::cout << "A felteteleknek megfelelo nezo:" << port::kLineEnd << elem.id << port::kLineEnd;
    } else {
        std::cout << "Nem volt megfelelo nezo." << port::kLineEnd;
    }
}

// The dialogue and the search, with the name read from `in`, standard
// input, and the output written to `out`, the buffer of std::cout. Returns
// the exit status.
int run(io::InputSource& in, io::StandardOutput& out)
{
    // A write that fails ends the run at once; so does the test lines' echo
    // (see io/write_out.h).
    std::cout.exceptions(std::ios::badbit);
    try {
        // The task says the fold's rules as nezo_tobbsor.h states them.
        std::cout << "Kivalo szint: keresunk egy olyan valaszolot aki minden heten legalabb "
                  << kWeeklyMinutes << " percet tevezett,es legalabb egyszer az " << kFavouriteChannel
                  << " csatornat jelolte meg kedvenckent." << port::kLineEnd;
        std::cout << "Adja meg az input fajl nevet:";
        int status = 1;
        std::string fname;  // the name as far as it was read
        try {
            const FileName given = readFileName(in, port::namesMayBeQuoted(), port::longestName());
            fname = given.name;
            // A name cut short by a failed read would open another file; one
            // too long opens none. Either is a problem of the file so named.
            if (given.problem == FileName::Whole) {
                search(fname);
                status = 0;
            }
        } catch (nezoEnor::FileError err) {
            // The file cannot be opened or read.
        } catch (const std::bad_alloc&) {
            // A word longer than the memory left: the file cannot be read.
        }
        if (status == 1) std::cout << fname << " fajllal problema van!" << port::kLineEnd;
        if (port::consoleClosesOnExit()) waitForEnter();
        io::writeOut(out);
        return status;
    } catch (const std::ios_base::failure&) {
        // Nothing more goes to standard output, which has failed.
        std::cout.exceptions(std::ios::goodbit);
        std::cout.setstate(std::ios::badbit);
        // Its line and line end, in two writes, with nothing allocated.
        const std::string_view failure = "A kimenettel problema van!";
        if (port::writeAll(port::standardError(), failure.data(), failure.size()))
            static_cast<void>(
                port::writeAll(port::standardError(), port::kLineEnd.data(), port::kLineEnd.size()));
        return 1;
    }
}

}  // namespace

int main()
{
    // Standard output is written out at the moments that io/write_out.h
    // names: standard input is tied to it here, the survey in nezoEnor, and
    // std::cin's own tie to std::cout is cleared, so that it writes out
    // nothing at other moments. Standard input is read a byte at a time, so
    // that the name is read without reading past its line: a survey piped
    // in after it stays there.
    io::StandardOutput out(port::standardOutput());
    char byte = 0;
    io::InputSource in(port::standardInput(), &byte, 1);
    const io::Tie tied(in, out);
    std::cin.tie(nullptr);
    std::streambuf* const input = std::cin.rdbuf(&in);
    std::streambuf* const output = std::cout.rdbuf(&out);
    const int status = run(in, out);
    std::cout.rdbuf(output);
    std::cin.rdbuf(input);
    return status;
}
