#include "nezo_egysor.h"

#include <ios>
#include <iostream>

#include "port/port.h"

nezoEnor::nezoEnor(const std::string& str) : _lines(*_f.rdbuf()), _out(*std::cout.rdbuf())
{
    // A name with a NUL byte names no file: the part before it is not the
    // name the user gave.
    if (str.find('\0') != std::string::npos) throw MissingInputFile;
    port::openForReading(_f, str);
    if (_f.fail()) throw MissingInputFile;
}

void nezoEnor::next()
{
    // What was echoed shows before the survey is read on: a survey that
    // arrives line by line shows each line's working at once.
    flush(_out);
    _end = !read();
    if (!_end) echo();
}

bool nezoEnor::read()
{
    LineFields line;
    try {
        if (!_lines.read(line)) return false;
    } catch (const std::ios_base::failure&) {
        throw InputReadError;
    }
    // A line with no word keeps the identifier of the line before.
    if (!line.identifier.empty() && _cur.id != line.identifier) _cur.id = line.identifier;
    _cur.mind60 = line.allAtLeast60;
    _cur.sumido = line.sum;
    _cur.kedvenc = line.favourite;
    return true;
}

void nezoEnor::echo()
{
    putTestLine(_echo, _cur);
    _echo << '\n';
    _echo.send(_out);
}
