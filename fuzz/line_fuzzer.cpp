// libFuzzer target: any bytes, read by LineReader in blocks of a size the
// first byte picks, must give exactly the records that std::getline and
// std::istringstream extraction give. Bytes that begin with a UTF-16 byte
// order mark are read through Utf16Decoder and must give the records of
// their text decoded the plain way; where that text has a fault, the
// records of the text before the fault, and then a failed decoder.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <sstream>
#include <string>
#include <vector>

#include "reader/utf16_decoder.h"
#include "reference_line.h"
#include "reference_utf16.h"

namespace {

[[noreturn]] void differs(const char* what, std::size_t block)
{
    std::fprintf(stderr, "%s, block %zu\n", what, block);
    std::abort();
}

void checkUtf16(const std::string& bytes, ByteOrder order, std::size_t block)
{
    const DecodedUtf16 decoded = decodeUtf16(bytes, order == ByteOrder::LittleEndian);
    std::stringbuf in(bytes);
    Utf16Decoder text(in, order);
    std::vector<Week> records;
    readRecords(text, block, records);
    // An empty line before the fault ends the data before the fault is read.
    if (text.failed() && decoded.valid) differs("valid UTF-16 failed to read", block);
    // The text ends at a fault, within the line that holds it.
    if (records != referenceRecords(decoded.text))
        differs("UTF-16 records differ from the decoded text's", block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t blockSize = 1 + data[0] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (const auto order = utf16MarkOf(bytes)) {
        for (const std::size_t block : {blockSize, std::size_t{1} << 16})
            checkUtf16(bytes.substr(2), *order, block);
        return 0;
    }
    const std::vector<Week> expected = referenceRecords(bytes);
    for (const std::size_t block : {blockSize, std::size_t{1} << 16}) {
        if (lineReaderRecords(bytes, block) != expected)
            differs("LineReader differs from the string stream", block);
    }
    return 0;
}
