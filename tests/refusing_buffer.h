#ifndef NEZOK_TESTS_REFUSING_BUFFER_H
#define NEZOK_TESTS_REFUSING_BUFFER_H

#include <algorithm>
#include <cstddef>
#include <string>

#include "io/text_output.h"

// An output that takes the first `room` bytes written and refuses the rest,
// as a full disk would. It has no put area: every text goes to sputn.
class RefusingBuffer : public io::TextOutput {
public:
    explicit RefusingBuffer(std::size_t room) : _room(room) {}

    // What was taken.
    const std::string& str() const { return _taken; }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const auto take = std::min(static_cast<std::size_t>(n), _room - _taken.size());
        _taken.append(s, take);
        return static_cast<std::streamsize>(take);
    }

    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::size_t _room;
    std::string _taken;
};

#endif
