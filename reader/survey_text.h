#ifndef NEZOK_READER_SURVEY_TEXT_H
#define NEZOK_READER_SURVEY_TEXT_H

// A survey's bytes as the line reader takes them: those of the file as they
// are, or, for a file saved as UTF-16, its text decoded to UTF-8. The
// choice is made once, when the file opens; an 8-bit file is read straight.

#include <optional>
#include <streambuf>

#include "reader/line_reader.h"
#include "reader/utf16_decoder.h"

class SurveyText {
public:
    // The text of `in`, which is UTF-16 in `order` if that is given (its
    // mark already passed), else 8-bit with lines that end as `lineEnd`
    // says. REQUIRES: in outlives the object.
    SurveyText(std::streambuf& in, std::optional<ByteOrder> order, LineEnd lineEnd)
        : _in(in), _lineEnd(order ? LineEnd::CrLfOrLf : lineEnd)
    {
        if (order) _utf16.emplace(in, *order);
    }
    SurveyText(const SurveyText&) = delete;
    SurveyText& operator=(const SurveyText&) = delete;

    // The bytes to read the lines from.
    std::streambuf& bytes() { return _utf16 ? static_cast<std::streambuf&>(*_utf16) : _in; }

    // How their lines end.
    LineEnd lineEnd() const { return _lineEnd; }

private:
    std::streambuf& _in;
    LineEnd _lineEnd;
    std::optional<Utf16Decoder> _utf16;
};

#endif
