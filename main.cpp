// nezok: finds the first respondent of a television survey who watched at
// least 600 minutes in every recorded week and named "NG" as favourite at
// least once. Exits with 0 on a verdict; with 1 if the file cannot be read,
// or if standard output cannot be written, which is then the one thing said
// on standard error.

#include <iostream>
#include <new>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "nezo_tobbsor.h"

int main()
{
#ifdef _WIN32
    // Line ends go out as LF, as on every other platform, not as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Nothing writes through C stdio, so the streams need not keep in step
    // with it, and each flush is a single write.
    std::ios::sync_with_stdio(false);
    // A write that fails ends the run at once; so does the test lines' echo.
    std::cout.exceptions(std::ios::badbit);
    int status = 0;
    try {
        std::string fname;
        try {
            std::cout << "Kivalo szint: keresunk egy olyan valaszolot "
                         "aki minden heten legalabb 600 percet tevezett,es "
                         "legalabb egyszer az NG csatornat jelolte meg kedvenckent.\n";
            std::cout << "Adja meg az input fajl nevet:" << std::flush;
            std::cin >> fname;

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
                std::cout << "A felteteleknek megfelelo nezo:\n" << elem.id << std::endl;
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
        std::cout.flush();
    } catch (const std::ios_base::failure&) {
        // What could not be written is not tried again at exit.
        std::cout.exceptions(std::ios::goodbit);
        std::cerr << "A kimenettel problema van!\n";
        return 1;
    }
    return status;
}
