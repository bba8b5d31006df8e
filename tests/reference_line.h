#ifndef NEZOK_TESTS_REFERENCE_LINE_H
#define NEZOK_TESTS_REFERENCE_LINE_H

// The reference that the line reader must equal: the survey's lines read
// with std::getline and interpreted with formatted extraction from a
// std::istringstream, the standard library's own rules.

#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "reader/line_reader.h"

// A line's record: its identifier (the one before, if the line has no
// word), sum of minutes, favourite, and whether every minutes value is at
// least 60.
using Week = std::tuple<std::string, std::int64_t, std::string, bool>;

// The records that the bytes of a survey give, up to the first exactly empty
// line. A UTF-8 byte order mark at the very start is not part of the data.
inline std::vector<Week> referenceRecords(const std::string& bytes)
{
    std::vector<Week> records;
    const std::string mark = "\xEF\xBB\xBF";
    std::istringstream file(bytes.compare(0, mark.size(), mark) == 0 ? bytes.substr(mark.size()) : bytes);
    std::string id;
    std::string line;
    while (std::getline(file, line)) {
        // A CR before a line feed is not part of the line.
        if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        std::istringstream is(line);
        std::string date;
        std::string csatorna;
        std::int32_t ido = 0;
        is >> id >> date;
        bool mind60 = true;
        std::int64_t sumido = 0;
        while (is >> csatorna >> ido) {
            sumido += ido;
            if (ido < 60) mind60 = false;
        }
        records.emplace_back(id, sumido, csatorna, mind60);
    }
    return records;
}

// The records that LineReader gives for the bytes of in, read in blocks of
// blockSize bytes, appended to records; a line with no word keeps the
// identifier before it. Throws what in throws.
inline void readRecords(std::streambuf& in, std::size_t blockSize, std::vector<Week>& records)
{
    LineReader reader(in, blockSize);
    std::string id;
    LineFields line;
    while (reader.read(line)) {
        if (!line.identifier.empty()) id = line.identifier;
        records.emplace_back(id, line.sum, std::string(line.favourite), line.allAtLeast60);
    }
}

// The records that LineReader gives for the same bytes as referenceRecords.
inline std::vector<Week> lineReaderRecords(const std::string& bytes, std::size_t blockSize)
{
    std::vector<Week> records;
    std::stringbuf in(bytes);
    readRecords(in, blockSize, records);
    return records;
}

#endif
