#ifndef NEZOK_TESTS_STRING_OUTPUT_H
#define NEZOK_TESTS_STRING_OUTPUT_H

#include <cstddef>
#include <string>
#include <vector>

#include "io/text_output.h"

// An output that keeps all it is given, through a put area of `room` bytes
// that it writes out into a string when it is full or synced: so that test
// lines are put together in the put area where they fit, and elsewhere
// where they do not.
class StringOutput : public io::TextOutput {
public:
    explicit StringOutput(std::size_t room = 64) : _area(room)
    {
        setp(_area.data(), _area.data() + _area.size());
    }

    // All it was given, the put area written out first.
    std::string str()
    {
        sync();
        return _taken;
    }

    // How often the put area was written out.
    int writes() const { return _writes; }

protected:
    int sync() override
    {
        if (pptr() != pbase()) ++_writes;
        _taken.append(pbase(), pptr());
        setp(_area.data(), _area.data() + _area.size());
        return 0;
    }

    int_type overflow(int_type c) override
    {
        sync();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (_area.empty()) {
            _taken += traits_type::to_char_type(c);
        } else {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return c;
    }

private:
    std::vector<char> _area;
    std::string _taken;
    int _writes = 0;
};

#endif
