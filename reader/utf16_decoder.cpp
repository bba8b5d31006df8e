/*
 * Turns UTF-16 bytes from another stream buffer into UTF-8 in a get area of its own. underflow()
 * alternates readUnits(), which appends raw bytes to _units, with decode(), which writes whole
 * code points to _text and moves the undecoded tail to the front for the next read. A fault is
 * only noted by decode(), so the text before it is handed out first and the following underflow()
 * ends the text.
 */
#include "reader/utf16_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using Traits = std::streambuf::traits_type;

bool isFirstHalf(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isSecondHalf(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Puts the UTF-8 bytes of code point cp at p; returns the end.
char* putUtf8(char* p, std::uint32_t cp)
{
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

}  // namespace

bool Utf16Decoder::readUnits()
{
    // sgetc() makes the source fill its buffer if that is empty, so that in_avail() can then tell
    // how much is held. Where it reports 0 or -1, the clamp still asks for one byte.
    if (Traits::eq_int_type(_in.sgetc(), Traits::eof())) return false;
    const std::streamsize room = static_cast<std::streamsize>(_units.size() - _unitBytes);
    const std::streamsize held = std::clamp<std::streamsize>(_in.in_avail(), 1, room);
    _unitBytes += static_cast<std::size_t>(_in.sgetn(_units.data() + _unitBytes, held));
    return true;
}

std::size_t Utf16Decoder::decode()
{
    const auto unit = [&](std::size_t at) {
        const auto a = static_cast<unsigned char>(_units[at]);
        const auto b = static_cast<unsigned char>(_units[at + 1]);
        return _order == ByteOrder::LittleEndian ? std::uint32_t{a} | (std::uint32_t{b} << 8)
                                                 : (std::uint32_t{a} << 8) | std::uint32_t{b};
    };
    char* text = _text.data();
    std::size_t at = 0;
    while (at + 2 <= _unitBytes) {
        std::uint32_t cp = unit(at);
        std::size_t size = 2;
        if (isFirstHalf(cp)) {
            if (at + 4 > _unitBytes) break;  // its second half is still to come
            const std::uint32_t second = unit(at + 2);
            if (!isSecondHalf(second)) {
                _fault = true;
                break;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (second - 0xDC00);
            size = 4;
        } else if (isSecondHalf(cp)) {
            _fault = true;
            break;
        }
        text = putUtf8(text, cp);
        at += size;
    }
    // Without a fault at most 3 bytes stay, a first half and one byte of its second, so the next
    // read has room.
    std::memmove(_units.data(), _units.data() + at, _unitBytes - at);
    _unitBytes -= at;
    return static_cast<std::size_t>(text - _text.data());
}

Utf16Decoder::int_type Utf16Decoder::underflow()
{
    for (;;) {
        if (_fault) {
            _failed = true;
            return Traits::eof();
        }
        if (!readUnits()) {
            // The input ends within a unit or a pair.
            _failed = _unitBytes != 0;
            return Traits::eof();
        }
        // Zero means that no code point is complete yet, as after a single byte, so the loop reads
        // on rather than report an end.
        const std::size_t size = decode();
        if (size != 0) {
            setg(_text.data(), _text.data(), _text.data() + size);
            return Traits::to_int_type(_text[0]);
        }
    }
}

std::streamsize Utf16Decoder::xsgetn(char* s, std::streamsize n)
{
    if (gptr() == egptr() && Traits::eq_int_type(underflow(), Traits::eof())) return 0;
    const std::streamsize size = std::min<std::streamsize>(n, egptr() - gptr());
    std::memcpy(s, gptr(), static_cast<std::size_t>(size));
    // _text holds 12288 bytes, so the size fits an int.
    gbump(static_cast<int>(size));
    return size;
}
