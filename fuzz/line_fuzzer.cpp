// libFuzzer target: any bytes, read by LineReader in blocks of a size the
// first byte picks, must give exactly the records that std::getline and
// std::istringstream extraction give.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t blockSize = 1 + data[0] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<Week> expected = referenceRecords(bytes);
    for (const std::size_t block : {blockSize, std::size_t{1} << 16}) {
        if (lineReaderRecords(bytes, block) != expected) {
            std::fprintf(stderr, "LineReader differs from the string stream, block %zu\n", block);
            std::abort();
        }
    }
    return 0;
}
