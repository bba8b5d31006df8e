#include "nezo_egysor.h"

#include <ios>
#include <iostream>
#include <utility>

#include "port/port.h"

namespace {

constexpr std::streamoff kUtf16MarkSize = 2;

// The UTF-16 mark that begins in, if any; a read that fails is the file's.
std::optional<ByteOrder> utf16MarkOf(std::streambuf& in)
{
    try {
        return readUtf16Mark(in);
    } catch (const std::ios_base::failure&) {
        throw nezoEnor::InputReadError;
    }
}

}  // namespace

nezoEnor::nezoEnor(const std::string& str) : nezoEnor(open(str)) {}

nezoEnor::nezoEnor(OpenFile file)
    : _f(std::move(file.file)),
      _text(*_f.rdbuf(), file.utf16, port::textModeJoinsLineEnds() ? LineEnd::Lf : LineEnd::CrLfOrLf),
      _lines(_text.bytes(), _text.lineEnd()),
      _out(*std::cout.rdbuf())
{
}

nezoEnor::nezoEnor(std::streambuf& in, std::streambuf& out)
    : _text(in, utf16MarkOf(in), LineEnd::CrLfOrLf), _lines(_text.bytes(), _text.lineEnd()), _out(out)
{
}

nezoEnor::OpenFile nezoEnor::open(const std::string& str)
{
    // A name with a NUL byte names no file: the part before it is not the
    // name the user gave.
    if (str.find('\0') != std::string::npos) throw MissingInputFile;
    OpenFile opened;
    port::openForReading(opened.file, str);
    if (opened.file.fail()) throw MissingInputFile;
    // Where the reading starts, before text mode can make a position
    // uncertain.
    const std::streamoff start = opened.file.tellg();
    opened.utf16 = utf16MarkOf(*opened.file.rdbuf());
    if (opened.utf16) {
        // Text mode would break UTF-16: the file is read as its bytes.
        port::readAsBytes(opened.file, str, start + kUtf16MarkSize);
        if (opened.file.fail()) throw InputReadError;
    }
    return opened;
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
    if (line.sumOutOfRange) throw SumOutOfRange;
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
