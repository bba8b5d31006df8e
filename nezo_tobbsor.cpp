#include "nezo_tobbsor.h"

#include "bytes/few_bytes.h"
#include "echo/test_line.h"

void valaszoloEnor::next()
{
    _end = y.end();
    if (_end) return;

    // Each line of the run is copied once, the first too.
    nezo e = y.current();
    _cur.id = e.id;
    _cur.mind600 = true;
    _cur.voltNG = false;
    do {
        if (e.sumido < 600) _cur.mind600 = false;
        if (e.kedvenc == "NG") _cur.voltNG = true;
        y.next();
        if (y.end()) break;
        e = y.current();
    } while (sameBytes(e.id, _cur.id));
    echo();
}

void valaszoloEnor::echo() { echo::echoTo(_out, _cur, "Oszesitett adat: "); }
