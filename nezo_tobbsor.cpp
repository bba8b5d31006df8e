#include "nezo_tobbsor.h"

#include "bytes/compiler.h"
#include "bytes/few_bytes.h"
#include "echo/test_line.h"

// The records' step is inlined whole into the loop over the run, as is all
// it calls whose code the compiler sees but the echo below: with link-time
// optimization, as the release build on Linux has it, no call is made a
// line. On 32-bit Windows the compiler chooses what it inlines (see
// NEZOK_FLATTEN).
NEZOK_FLATTEN void valaszoloEnor::next()
{
    _end = y.end();
    if (_end) return;

    _cur.mind600 = true;
    _cur.voltNG = false;
    // Each line of the run is copied once, the first too.
    for (bool first = true; !y.end(); y.next(), first = false) {
        const nezo e = y.current();
        if (first) {
            _cur.id = e.id;
        } else if (!sameBytes(e.id, _cur.id)) {
            break;
        }
        // The flags are kept with no branch: which weeks fall short, or name
        // the favourite, follows no pattern.
        _cur.mind600 &= e.sumido >= kWeeklyMinutes;
        _cur.voltNG |= e.kedvenc == kFavouriteChannel;
    }
    echo();
}

// Once a respondent, out of the loop over the lines: inlined there, its
// head of 17 bytes, moved as a value of 16 and one byte, would cost the
// loop its frame pointer on 32-bit Windows (see CMakeLists.txt, 32-bit x86).
NEZOK_NOINLINE void valaszoloEnor::echo() { echo::echoTo(y.output(), _cur, "Oszesitett adat: "); }
