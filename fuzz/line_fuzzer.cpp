// libFuzzer target: any bytes, read as the program reads a survey (its text
// as SurveyText decides it, its lines by LineReader in blocks of a size the
// first byte picks and of 64 KiB, each block indexed by every way the
// processor has), must give exactly the records that std::getline and
// std::istringstream extraction give. Bytes that begin with a UTF-16 byte
// order mark must give the records of their text decoded the plain way;
// where that text has a fault, the records of the text before the fault,
// and then the text's failure.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reader/line_reader.h"
#include "reader/survey_text.h"
#include "reference_line.h"
#include "reference_utf16.h"
#include "string_source.h"

namespace {

[[noreturn]] void differs(const char* what, std::size_t block)
{
    std::fprintf(stderr, "%s, block %zu\n", what, block);
    std::abort();
}

void check(const std::string& bytes, std::size_t block, IndexBytes way)
{
    StringSource in(bytes);
    SurveyText text(in);
    LineReader reader(text, block, way);
    std::vector<Week> records;
    readRecords(reader, records);
    if (const auto order = utf16MarkOf(bytes)) {
        const DecodedUtf16 decoded = decodeUtf16(bytes.substr(2), order == ByteOrder::LittleEndian);
        // An empty line before the fault ends the data before the fault is read.
        if (reader.fault() == LineReader::TextFailed && decoded.valid)
            differs("valid UTF-16 failed to read", block);
        // The text ends at a fault, within the line that holds it.
        if (records != referenceRecords(decoded.text))
            differs("UTF-16 records differ from the decoded text's", block);
        return;
    }
    if (reader.fault() != LineReader::None) differs("an 8-bit text failed to read", block);
    if (records != referenceRecords(bytes)) differs("LineReader differs from the string stream", block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t blockSize = 1 + data[0] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const std::size_t block : {blockSize, std::size_t{1} << 16}) {
        for (std::size_t way = 0; indexWays()[way] != nullptr; ++way) check(bytes, block, indexWays()[way]);
    }
    return 0;
}
