#include "nezo_tobbsor.h"

#include <iostream>

void valaszoloEnor::next()
{
    _end = y.end();
    if (_end) return;

    _cur.id = y.current().id;
    _cur.mind600 = true;
    _cur.voltNG = false;
    while (!y.end() && y.current().id == _cur.id) {
        const nezo e = y.current();
        if (e.sumido < 600) _cur.mind600 = false;
        if (e.kedvenc == "NG") _cur.voltNG = true;
        y.next();
    }

    std::cout << "Oszesitett adat: " << _cur << '\n' << std::flush;
}
