// nezok: finds the first respondent of a television survey who watched at
// least 600 minutes in every recorded week and named "NG" as favourite at
// least once. Exits with 0 on a verdict, 1 if the file cannot be read.

#include <iostream>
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
        // The search steps past a match too, so the respondent after it is
        // read and echoed before the verdict.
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
        std::cout << fname << " fajllal problema van!\n";
        return 1;
    }
    return 0;
}
