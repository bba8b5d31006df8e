#ifndef NEZOK_READER_SURVEY_TEXT_H
#define NEZOK_READER_SURVEY_TEXT_H

// What a survey's text is, decided here alone from its first bytes: a file
// saved as UTF-16 (either byte order, after its mark) is read as its text in
// UTF-8; any other is read as its bytes, after a UTF-8 mark if one begins
// it, and on Windows ends at its first Ctrl-Z, as the platform's text mode
// reads it. The text's own byte order mark (U+FEFF) that follows a UTF-16
// mark is no part of it either, as a UTF-8 mark is not.

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <streambuf>

#include "io/input_source.h"
#include "reader/before_ctrl_z.h"
#include "reader/utf16_decoder.h"

class SurveyText {
public:
    // The least capacity of the source: the most bytes that open() looks at
    // together, a UTF-16 mark twice.
    static constexpr std::size_t kLeastCapacity = 4;

    // Reads nothing yet. REQUIRES: in outlives the object, and its capacity
    // is at least kLeastCapacity, which is checked here in every build: the
    // program ends at once (std::abort) where it is not, as an error of the
    // program itself.
    explicit SurveyText(io::InputSource& in) : _in(in)
    {
        if (in.capacity() < kLeastCapacity) std::abort();
    }
    SurveyText(const SurveyText&) = delete;
    SurveyText& operator=(const SurveyText&) = delete;

    // Looks at the first bytes, passes the marks that begin the text, and
    // returns the bytes to read the lines from. Each byte is waited for
    // only while those before it begin a mark, so no more is read than the
    // first line needs; bytes that begin no whole mark stay part of the
    // text. REQUIRES: called once, before anything is read from in.
    std::streambuf& open();

    // True once the input could not be read, or the text is not valid
    // UTF-16: it then ends at the fault.
    bool failed() const { return _in.failed() || (_utf16 && _utf16->failed()); }

private:
    io::InputSource& _in;
    std::optional<Utf16Decoder> _utf16;
    std::optional<BeforeCtrlZ> _beforeCtrlZ;
};

#endif
