// libFuzzer target: any bytes, as a survey, through both enumerators
// and the search, the survey's blocks indexed by every way the processor
// has. Every test line written must be well-formed, and the whole
// output must equal what the reference records give when folded into
// respondents by hand.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "nezo_tobbsor.h"
#include "reader/utf16_decoder.h"
#include "reference_line.h"
#include "reference_utf16.h"
#include "string_output.h"
#include "string_source.h"

namespace {

[[noreturn]] void failure(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

bool isWord(const std::string& s) { return s.find_first_of(" \t\n\v\f\r") == std::string::npos; }

bool isFlag(const std::string& s) { return s == "0" || s == "1"; }

bool isInteger(const std::string& s)
{
    const std::size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The fields of rest, split at every blank.
std::vector<std::string> fields(const std::string& rest)
{
    std::vector<std::string> result(1);
    for (char c : rest) {
        if (c == ' ') {
            result.emplace_back();
        } else {
            result.back() += c;
        }
    }
    return result;
}

void checkWellFormed(const std::string& out)
{
    const std::string record = "*Teszt nezo= ", respondent = "Oszesitett adat: *Teszt valaszolo= ";
    std::istringstream lines(out);
    std::string line, empty;
    while (std::getline(lines, line)) {
        if (!std::getline(lines, empty) || !empty.empty())
            failure("test line without an empty line after it", line);
        if (line.compare(0, record.size(), record) == 0) {
            const auto f = fields(line.substr(record.size()));
            if (f.size() != 4 || !isWord(f[0]) || !isInteger(f[1]) || !isWord(f[2]) || !isFlag(f[3]))
                failure("malformed record test line", line);
        } else if (line.compare(0, respondent.size(), respondent) == 0) {
            const auto f = fields(line.substr(respondent.size()));
            if (f.size() != 3 || !isWord(f[0]) || !isFlag(f[1]) || !isFlag(f[2]))
                failure("malformed respondent test line", line);
        } else {
            failure("not a test line", line);
        }
    }
}

std::string flag(bool set) { return set ? "1" : "0"; }

// A line's test line and the empty line after it, written from its fields.
std::string echoOf(const Week& week)
{
    const auto& [id, sum, favourite, all60] = week;
    return "*Teszt nezo= " + id + " " + std::to_string(sum) + " " + favourite + " " + flag(all60) + "\n\n";
}

// What the enumerators and the search write for these records, and the
// identifier found ("" and found false if none).
std::string expectedOutput(const std::vector<Week>& records, bool& found, std::string& id)
{
    std::string out;
    std::size_t i = 0;
    if (!records.empty()) out += echoOf(records[0]);
    auto nextRespondent = [&](valaszolo& v) {
        if (i == records.size()) return false;
        v.id.assign(std::get<0>(records[i]));
        v.mind600 = true;
        v.voltNG = false;
        for (; i < records.size() && std::get<0>(records[i]) == v.id;) {
            if (std::get<1>(records[i]) < kWeeklyMinutes) v.mind600 = false;
            if (std::get<2>(records[i]) == kFavouriteChannel) v.voltNG = true;
            if (++i < records.size()) out += echoOf(records[i]);
        }
        out += "Oszesitett adat: *Teszt valaszolo= " + std::string(v.id) + " " + flag(v.mind600) + " " +
               flag(v.voltNG) + "\n\n";
        return true;
    };
    valaszolo v;
    found = false;
    for (bool more = nextRespondent(v); !found && more;) {
        found = v.mind600 && v.voltNG;
        id = v.id;
        more = nextRespondent(v);
    }
    if (!found) id.clear();
    return out;
}

// The program's run on the survey's bytes, its blocks indexed by `way`,
// against the reference fold of the text's records.
void checkWay(const std::string& bytes, const std::string& text, bool valid, IndexBytes way)
{
    StringSource in(bytes);
    StringOutput out;
    bool l = false;
    valaszolo elem;
    try {
        valaszoloEnor t(in, out, way);
        t.first();
        while (!l && !t.end()) {
            elem = t.current();
            l = elem.mind600 && elem.voltNG;
            t.next();
        }
    } catch (nezoEnor::FileError err) {
        if (valid || err != nezoEnor::InputReadError) failure("a file error from a readable survey", bytes);
    }

    checkWellFormed(out.str());
    bool found = false;
    std::string id;
    const std::string expected = expectedOutput(referenceRecords(text), found, id);
    if (valid) {
        if (expected != out.str()) failure("output differs from the reference", out.str());
        if (found != l || (l && id != elem.id)) failure("search result differs from the reference", id);
    } else if (expected.compare(0, out.str().size(), out.str()) != 0) {
        failure("output before the fault differs from the reference", out.str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The text of the survey: its bytes, or its UTF-16 decoded up to the
    // first fault, if any; a fault ends the reading within its line.
    std::string text = bytes;
    bool valid = true;
    if (const auto order = utf16MarkOf(bytes)) {
        const DecodedUtf16 decoded = decodeUtf16(bytes.substr(2), *order == ByteOrder::LittleEndian);
        valid = decoded.valid;
        text = valid ? decoded.text : decoded.text.substr(0, decoded.text.rfind('\n') + 1);
    }

    for (std::size_t way = 0; indexWays()[way] != nullptr; ++way)
        checkWay(bytes, text, valid, indexWays()[way]);
    return 0;
}
