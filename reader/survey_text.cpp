#include "reader/survey_text.h"

#include <string_view>
#include <utility>

#include "port/port.h"
#include "reader/utf8_mark.h"

namespace {

// Looks at the bytes not yet taken for `mark`, one byte more at a time
// while they match it, so that no byte after the first that differs is
// waited for. True if the whole mark stands there; the bytes stay.
bool beginsWith(io::InputSource& in, std::string_view mark)
{
    for (std::size_t n = 1; n <= mark.size(); ++n) {
        if (in.look(n).substr(0, n) != mark.substr(0, n)) return false;
    }
    return true;
}

void pass(io::InputSource& in, std::size_t bytes)
{
    for (; bytes > 0; --bytes) in.sbumpc();
}

}  // namespace

std::streambuf& SurveyText::open()
{
    // Each UTF-16 mark twice: the second is the text's own U+FEFF.
    for (const auto& [twice, order] :
         {std::pair{std::string_view("\xFF\xFE\xFF\xFE"), ByteOrder::LittleEndian},
          std::pair{std::string_view("\xFE\xFF\xFE\xFF"), ByteOrder::BigEndian}}) {
        const std::string_view mark = twice.substr(0, twice.size() / 2);
        if (beginsWith(_in, mark)) {
            pass(_in, beginsWith(_in, twice) ? twice.size() : mark.size());
            return _utf16.emplace(_in, order);
        }
    }
    if (beginsWith(_in, kUtf8Mark)) pass(_in, kUtf8Mark.size());
    if (port::ctrlZEndsText()) return _beforeCtrlZ.emplace(_in);
    return _in;
}
