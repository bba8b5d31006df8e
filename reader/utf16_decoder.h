#ifndef NEZOK_READER_UTF16_DECODER_H
#define NEZOK_READER_UTF16_DECODER_H

// Survey files saved as UTF-16 (Notepad's "Unicode", a spreadsheet's
// "Unicode text"): their text read as UTF-8.

#include <array>
#include <cstddef>
#include <streambuf>

enum class ByteOrder { LittleEndian, BigEndian };

// A stream buffer that reads the UTF-16 text of `in` as UTF-8. It asks `in`
// for no more than `in` holds or one read of its input gives, so a survey
// that arrives line by line is decoded line by line. Where the text is not
// valid UTF-16 (an unpaired surrogate, an odd last byte), what comes before
// the fault is read, and the text ends there: failed() tells it from the
// end of the input.
class Utf16Decoder : public std::streambuf {
public:
    // REQUIRES: in outlives the decoder.
    Utf16Decoder(std::streambuf& in, ByteOrder order) : _in(in), _order(order) {}
    Utf16Decoder(const Utf16Decoder&) = delete;
    Utf16Decoder& operator=(const Utf16Decoder&) = delete;

    // True once every byte before a fault has been given, and the text has
    // ended at the fault.
    bool failed() const { return _failed; }

protected:
    int_type underflow() override;

    // Gives the text decoded, up to n bytes; if none is, reads `in` until
    // some text decodes or the text ends, and gives that.
    std::streamsize xsgetn(char* s, std::streamsize n) override;

private:
    // Reads more of `in` after the units kept from the last read; false at
    // its end.
    bool readUnits();

    // Decodes the units read into _text; stops at a fault, or before a
    // first half of a pair whose second half is not read yet.
    std::size_t decode();

    std::streambuf& _in;
    ByteOrder _order;
    static constexpr std::size_t kUnitCapacity = 8192;

    std::array<char, kUnitCapacity> _units{};         // bytes of UTF-16 read, not decoded yet
    std::size_t _unitBytes = 0;                       // how many
    std::array<char, 3 * kUnitCapacity / 2> _text{};  // at most 3 bytes of UTF-8 for 2 of UTF-16
    bool _fault = false;                              // the units read so far hold a fault
    bool _failed = false;                             // the text has ended at it
};

#endif
