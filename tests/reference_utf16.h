#ifndef NEZOK_TESTS_REFERENCE_UTF16_H
#define NEZOK_TESTS_REFERENCE_UTF16_H

// UTF-16 for the tests, written the plain way: a UTF-8 text as the bytes of
// a UTF-16 file, and such bytes decoded back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/utf16_decoder.h"

// The length of the UTF-8 sequence that lead begins; 0 if it begins none.
inline std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF5) return 4;
    return 0;
}

// The code points of a UTF-8 text; nothing if it is not valid UTF-8 or holds
// a surrogate.
inline std::optional<std::vector<std::uint32_t>> codePointsOf(const std::string& utf8)
{
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t size = sequenceLength(lead);
        if (size == 0 || i + size > utf8.size()) return std::nullopt;
        std::uint32_t cp = size == 1 ? lead : lead & (0x7F >> size);
        for (std::size_t k = 1; k < size; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[size] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        points.push_back(cp);
        i += size;
    }
    return points;
}

// The byte order that the UTF-16 mark beginning `bytes` gives; nothing if
// they begin with none.
inline std::optional<ByteOrder> utf16MarkOf(const std::string& bytes)
{
    if (bytes.compare(0, 2, "\xFF\xFE") == 0) return ByteOrder::LittleEndian;
    if (bytes.compare(0, 2, "\xFE\xFF") == 0) return ByteOrder::BigEndian;
    return std::nullopt;
}

// The bytes of a UTF-16 file holding the text, its byte order mark first.
inline std::optional<std::string> utf16FileOf(const std::string& utf8, bool littleEndian)
{
    const auto points = codePointsOf(utf8);
    if (!points) return std::nullopt;
    std::string bytes;
    const auto put = [&](std::uint32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    put(0xFEFF);
    for (std::uint32_t cp : *points) {
        if (cp < 0x10000) {
            put(cp);
        } else {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// UTF-16 bytes, after their mark, decoded to UTF-8 up to the first fault.
struct DecodedUtf16 {
    std::string text;
    bool valid = true;  // there is no fault
};

inline DecodedUtf16 decodeUtf16(const std::string& bytes, bool littleEndian)
{
    DecodedUtf16 d;
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? std::uint32_t(a | (b << 8)) : std::uint32_t((a << 8) | b);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xDC00 && cp <= 0xDFFF) break;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 3 >= bytes.size() || unit(i + 2) < 0xDC00 || unit(i + 2) > 0xDFFF) break;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        if (cp < 0x80) {
            d.text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            d.text += static_cast<char>(0xC0 | (cp >> 6));
            d.text += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            d.text += static_cast<char>(0xE0 | (cp >> 12));
            d.text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            d.text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            d.text += static_cast<char>(0xF0 | (cp >> 18));
            d.text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            d.text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            d.text += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    d.valid = i == bytes.size();
    return d;
}

#endif
