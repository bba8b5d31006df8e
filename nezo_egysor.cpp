#include "nezo_egysor.h"

#include <iostream>
#include <sstream>

nezoEnor::nezoEnor(const std::string& str) : _f(str)
{
    if (_f.fail()) throw MissingInputFile;
}

void nezoEnor::next()
{
    std::string line;
    std::getline(_f, line);
    if (_f.bad()) throw InputReadError;
    // Read as text mode reads a file on Windows: CR LF is a line feed. A CR
    // at the very end of the file has no line feed after it and stays.
    if (!_f.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    _end = _f.fail() || line.empty();
    if (_end) return;

    std::istringstream is(line);
    std::string date;
    is >> _cur.id >> date;  // a line of white space only keeps the last id
    _cur.mind60 = true;
    _cur.sumido = 0;
    // Pairs of channel and minutes until a minutes value cannot be read; the
    // channel word read last is the favourite.
    std::string csatorna;
    std::int32_t ido;
    while (is >> csatorna >> ido) {
        _cur.sumido += ido;
        if (ido < 60) _cur.mind60 = false;
    }
    _cur.kedvenc = csatorna;

    std::cout << _cur << '\n' << std::flush;
}
