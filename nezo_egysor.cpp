#include "nezo_egysor.h"

#include <iostream>
#include <string>
#include <string_view>

#include "bytes/few_bytes.h"

namespace {

// Sets s to the bytes of v, appended into the room s has, which costs less
// than assignment's general replace.
void setBytes(std::string& s, std::string_view v)
{
    s.clear();
    s.append(v);
}

// The source of the file, once it is known to be open.
io::InputSource& sourceOf(io::InputFile& file)
{
    if (!file.isOpen()) throw nezoEnor::MissingInputFile;
    return file.source();
}

}  // namespace

nezoEnor::nezoEnor(const std::string& str)
    : _out(io::textOutputOf(std::cout)), _f(std::in_place, str), _text(sourceOf(*_f))
{
    _f->source().tie(&_out);
}

nezoEnor::nezoEnor(io::InputSource& in, io::TextOutput& out) : _out(out), _text(in) { in.tie(&_out); }

// Inline in next(), as a part of each step.
inline bool nezoEnor::read()
{
    if (!_lines) _lines.emplace(_text);
    LineFields line;
    const bool read = _lines->read(line);
    // A line cut short by a failure, or whose minutes add up beyond the
    // range of sumido, is no line of the survey: one check for both.
    if (_lines->fault() != LineReader::None)
        throw _lines->fault() == LineReader::SumOutOfRange ? SumOutOfRange : InputReadError;
    if (!read) return false;
    // A line with no word keeps the identifier of the line before.
    if (!line.identifier.empty() && !sameBytes(_cur.id, line.identifier)) setBytes(_cur.id, line.identifier);
    _cur.mind60 = line.allAtLeast60;
    _cur.sumido = line.sum;
    setBytes(_cur.kedvenc, line.favourite);
    return true;
}

// Inline in next(), as a part of each step.
inline void nezoEnor::echo()
{
    TextCursor at = _out.start(testLineRoom(_cur) + 1);
    _out.finish(putTestLine(at, _cur) << '\n');
}

void nezoEnor::next()
{
    _end = !read();
    if (!_end) echo();
}
