#include "nezo_egysor.h"

#include <iostream>
#include <string>

namespace {

// The source of the file, once it is known to be open.
io::InputSource& sourceOf(io::InputFile& file)
{
    if (!file.isOpen()) throw nezoEnor::MissingInputFile;
    return file.source();
}

}  // namespace

nezoEnor::nezoEnor(const std::string& str)
    : _out(io::textOutputOf(std::cout)),
      _f(std::in_place, str),
      _text(sourceOf(*_f)),
      _tie(_f->source(), _out)
{
}

nezoEnor::nezoEnor(io::InputSource& in, io::TextOutput& out, IndexBytes way)
    : _out(out), _text(in), _way(way), _tie(in, _out)
{
}

// A short text that views the block can be moved in whole from there.
static_assert(ShortText::kOwnCapacity <= Block::kReadPast + 1);

// Inline in next(), as a part of each step.
inline bool nezoEnor::read()
{
    assert(_lines);
    LineFields line;
    const bool read = _lines->read(line);
    // A line cut short by a failure, or whose minutes add up beyond the
    // range of sumido, is no line of the survey: the survey cannot be read
    // on, either way.
    if (_lines->fault() != LineReader::None) throw InputReadError;
    if (!read) return false;
    // The grammar leaves a line of no words without an identifier; the
    // record decides it here: the line keeps the identifier of the line
    // before, a week of the same respondent (as the first line, the empty
    // one). Any other line's identifier is set anew though it mostly stays
    // the same: setting a short text costs less than comparing it. The
    // texts of a line that lies in the block are moved in whole from there,
    // with the block's bytes after them.
    if (_lines->viewsInBlock()) {
        if (!line.identifier.empty()) _cur.id.assignWithBytesAfter(line.identifier);
        _cur.kedvenc.assignWithBytesAfter(line.favourite);
    } else {
        if (!line.identifier.empty()) _cur.id.assign(line.identifier);
        _cur.kedvenc.assign(line.favourite);
    }
    _cur.mind60 = line.flagged;
    _cur.sumido = line.sum;
    return true;
}

// Inline in next(), as a part of each step.
inline void nezoEnor::echo() { echo::echoTo(_out, _cur); }

void nezoEnor::next()
{
    _end = !read();
    if (!_end) echo();
}
