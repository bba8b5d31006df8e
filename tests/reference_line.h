#ifndef NEZOK_TESTS_REFERENCE_LINE_H
#define NEZOK_TESTS_REFERENCE_LINE_H

// The reference that the line reader must equal: the survey's lines read
// with std::getline and interpreted with formatted extraction from a
// std::istringstream, the standard library's own rules.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "reader/line_reader.h"
#include "reader/survey_text.h"
#include "string_source.h"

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

// The records that `reader` gives, appended to records; a line with no word
// keeps the identifier before it. A line cut short by a fault is the last.
// Throws what the text throws.
inline void readRecords(LineReader& reader, std::vector<Week>& records)
{
    std::string id;
    LineFields line;
    while (reader.read(line)) {
        if (!line.identifier.empty()) id = line.identifier;
        records.emplace_back(id, line.sum, std::string(line.favourite), line.flagged);
        if (reader.fault() != LineReader::None) break;
    }
}

// The records that the program reads from the same bytes as
// referenceRecords: its survey text (see SurveyText), arriving in reads of
// at most `piece` bytes, read in blocks of blockSize bytes, indexed by `way`.
inline std::vector<Week> lineReaderRecords(const std::string& bytes, std::size_t blockSize,
                                           std::size_t piece = std::numeric_limits<std::size_t>::max(),
                                           IndexBytes way = widestIndexWay())
{
    std::vector<Week> records;
    StringSource in(bytes, piece);
    SurveyText text(in);
    LineReader reader(text, blockSize, way);
    readRecords(reader, records);
    return records;
}

#endif
