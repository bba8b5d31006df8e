#ifndef NEZOK_TESTS_REFERENCE_LINE_H
#define NEZOK_TESTS_REFERENCE_LINE_H

// The reference that LineReader must equal: the survey's lines read with
// std::getline and interpreted with formatted extraction from a
// std::istringstream, the standard library's own rules.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "nezo_egysor.h"

// The records that the bytes of a survey give, up to the first exactly empty
// line. A UTF-8 byte order mark at the very start is not part of the data.
inline std::vector<nezo> referenceRecords(const std::string& bytes)
{
    std::vector<nezo> records;
    const std::string mark = "\xEF\xBB\xBF";
    std::istringstream file(bytes.compare(0, mark.size(), mark) == 0 ? bytes.substr(mark.size()) : bytes);
    nezo x;
    std::string line;
    while (std::getline(file, line)) {
#ifndef _WIN32
        // Windows' text mode drops a CR before a line feed; so does LineReader.
        if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
#endif
        if (line.empty()) break;
        std::istringstream is(line);
        std::string date, csatorna;
        std::int32_t ido;
        is >> x.id >> date;
        x.mind60 = true;
        x.sumido = 0;
        while (is >> csatorna >> ido) {
            x.sumido += ido;
            if (ido < 60) x.mind60 = false;
        }
        x.kedvenc = csatorna;
        records.push_back(x);
    }
    return records;
}

// The records that LineReader gives for the same bytes, read in blocks of
// blockSize bytes.
inline std::vector<nezo> lineReaderRecords(const std::string& bytes, std::size_t blockSize)
{
    std::vector<nezo> records;
    std::stringbuf in(bytes);
    LineReader reader(in, blockSize);
    nezo x;
    while (reader.read(x)) records.push_back(x);
    return records;
}

inline bool operator==(const nezo& a, const nezo& b)
{
    return a.id == b.id && a.mind60 == b.mind60 && a.sumido == b.sumido && a.kedvenc == b.kedvenc;
}

#endif
