/*
 * Filters another stream buffer while keeping no bytes itself, so single-byte reads come through
 * underflow and uflow; these and xsgetn share _ended, which once set keeps them off the source.
 */
#include "reader/before_ctrl_z.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr char kCtrlZ = '\x1A';

}  // namespace

BeforeCtrlZ::int_type BeforeCtrlZ::underflow()
{
    if (_ended) return traits_type::eof();
    const int_type c = _in.sgetc();
    _ended = traits_type::eq_int_type(c, traits_type::to_int_type(kCtrlZ));
    return _ended ? traits_type::eof() : c;
}

BeforeCtrlZ::int_type BeforeCtrlZ::uflow()
{
    const int_type c = underflow();
    if (!traits_type::eq_int_type(c, traits_type::eof())) _in.sbumpc();
    return c;
}

std::streamsize BeforeCtrlZ::xsgetn(char* s, std::streamsize n)
{
    if (_ended) return 0;
    const std::streamsize got = _in.sgetn(s, n);
    // For "ab", Ctrl-Z, "cd", got is 5 and 2 is returned; the rest has already left the source.
    if (const void* at = std::memchr(s, kCtrlZ, static_cast<std::size_t>(got))) {
        _ended = true;
        return static_cast<const char*>(at) - s;
    }
    return got;
}
