#ifndef NEZOK_READER_SURVEY_TEXT_H
#define NEZOK_READER_SURVEY_TEXT_H

// What a survey's text is, decided in one place from its first bytes: a
// file saved as UTF-16 (either byte order, after its mark) is read as its
// text in UTF-8; any other is read as its bytes, and on Windows ends at its
// first Ctrl-Z, as the platform's text mode reads it.

#include <optional>
#include <streambuf>

#include "io/input_source.h"
#include "reader/utf16_decoder.h"

class SurveyText {
public:
    // Reads nothing yet. REQUIRES: in outlives the object.
    explicit SurveyText(io::InputSource& in) : _in(in) {}
    SurveyText(const SurveyText&) = delete;
    SurveyText& operator=(const SurveyText&) = delete;

    // Looks at the first bytes, passes a UTF-16 mark, and returns the bytes
    // to read the lines from. Reads no more than the first line needs; a
    // first byte that begins no mark stays part of the text.
    // REQUIRES: called once, before anything is read from in.
    std::streambuf& open();

    // True once the input could not be read, or the text is not valid
    // UTF-16: it then ends at the fault.
    bool failed() const { return _in.failed() || (_utf16 && _utf16->failed()); }

private:
    io::InputSource& _in;
    std::optional<Utf16Decoder> _utf16;
};

#endif
