#include "reader/survey_text.h"

#include <string_view>

#include "port/port.h"

namespace {

// The byte order of the UTF-16 mark that `first` begins, if it is one.
std::optional<ByteOrder> utf16MarkOf(std::string_view first)
{
    if (first == "\xFF\xFE") return ByteOrder::LittleEndian;
    if (first == "\xFE\xFF") return ByteOrder::BigEndian;
    return std::nullopt;
}

}  // namespace

std::streambuf& SurveyText::open()
{
    // A second byte is waited for only where the first may begin a mark.
    const std::string_view first = _in.look(1).substr(0, 1);
    if (first == "\xFF" || first == "\xFE") {
        if (const auto order = utf16MarkOf(_in.look(2).substr(0, 2))) {
            _in.sbumpc();
            _in.sbumpc();
            return _utf16.emplace(_in, *order);
        }
    }
    if (port::ctrlZEndsText()) _in.endAt('\x1A');
    return _in;
}
