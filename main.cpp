// nezok: finds the first respondent of a television survey who watched at
// least 600 minutes in every recorded week and named "NG" as favourite at
// least once. Exits with 0 on a verdict; with 1 if the file cannot be read,
// or if standard output cannot be written, which is then the one thing said
// on standard error.

#include <iostream>
#include <limits>
#include <new>
#include <string>

#include "dialogue/file_name.h"
#include "io/input_source.h"
#include "io/standard_output.h"
#include "nezo_egysor.h"
#include "nezo_tobbsor.h"
#include "port/port.h"

namespace {

// Keeps a console window that closes with the program open until Enter is
// pressed, so that what the program wrote can be read.
void waitForEnter()
{
    std::cout << "\nA kilepeshez nyomja meg az Enter billentyut.";
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// The dialogue and the search, with the name read from `in`, standard
// input. Returns the exit status.
int run(io::InputSource& in)
{
    // A write that fails ends the run at once; so does the test lines' echo.
    std::cout.exceptions(std::ios::badbit);
    int status = 0;
    try {
        std::string fname;
        try {
            std::cout << "Kivalo szint: keresunk egy olyan valaszolot "
                         "aki minden heten legalabb 600 percet tevezett,es "
                         "legalabb egyszer az NG csatornat jelolte meg kedvenckent.\n";
            std::cout << "Adja meg az input fajl nevet:";
            fname = readFileName(in, port::namesMayBeQuoted(), port::longestName());
            // A name cut short by a failed read would open another file.
            if (in.failed()) throw nezoEnor::MissingInputFile;

            valaszoloEnor t(fname);
            bool l = false;
            valaszolo elem;
            // The search steps past a match too, so the respondent after it
            // is read and echoed before the verdict.
            t.first();
            while (!l && !t.end()) {
                elem = t.current();
                l = elem.mind600 && elem.voltNG;
                t.next();
            }
            if (l) {
                std::cout << "A felteteleknek megfelelo nezo:\n" << elem.id << '\n';
            } else {
                std::cout << "Nem volt megfelelo nezo.\n";
            }
        } catch (nezoEnor::FileError err) {
            status = 1;
        } catch (const std::bad_alloc&) {
            // A word longer than the memory left: the file cannot be read.
            status = 1;
        }
        if (status == 1) std::cout << fname << " fajllal problema van!\n";
        if (port::consoleClosesOnExit()) waitForEnter();
        std::cout.flush();
    } catch (const std::ios_base::failure&) {
        // std::cerr flushes std::cout first, which must neither throw nor
        // write again.
        std::cout.exceptions(std::ios::goodbit);
        std::cout.setstate(std::ios::badbit);
        std::cerr << "A kimenettel problema van!\n";
        return 1;
    }
    return status;
}

}  // namespace

int main()
{
    // Standard output holds what is written until the program would wait
    // for input: standard input and the survey are tied to it, and write it
    // out before each read. Standard input is read a byte at a time, so that
    // the name is read without reading past its line: a survey piped in
    // after it stays there.
    io::StandardOutput out(port::standardOutput());
    char byte = 0;
    io::InputSource in(port::standardInput(), &byte, 1);
    in.tie(&out);
    std::streambuf* const input = std::cin.rdbuf(&in);
    std::streambuf* const output = std::cout.rdbuf(&out);
    const int status = run(in);
    std::cout.rdbuf(output);
    std::cin.rdbuf(input);
    return status;
}
