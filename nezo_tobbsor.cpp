#include "nezo_tobbsor.h"

#include <string_view>

#include "bytes/few_bytes.h"

void valaszoloEnor::next()
{
    _end = y.end();
    if (_end) return;

    _cur.id = y.current().id;
    _cur.mind600 = true;
    _cur.voltNG = false;
    for (; !y.end(); y.next()) {
        const nezo e = y.current();
        if (!sameBytes(e.id, _cur.id)) break;
        if (e.sumido < 600) _cur.mind600 = false;
        if (std::string_view(e.kedvenc) == "NG") _cur.voltNG = true;
    }
    echo();
}

void valaszoloEnor::echo()
{
    const std::string_view head = "Oszesitett adat: ";
    TextCursor at = _out.start(head.size() + testLineRoom(_cur) + 1);
    _out.finish(putTestLine(at << head, _cur) << '\n');
}
