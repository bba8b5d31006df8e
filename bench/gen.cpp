// Writes a well-formed survey file of N lines to standard output, the same
// bytes for the same arguments on every run and from every compiler:
// respondents of 1 to 8 weeks, 0 to 12 pairs a week, or 0 to <most> with
// --most-pairs. Only the last respondent qualifies, so a search reads the
// whole file. Given a file <planted>, writes that respondent's identifier
// and a line end to it, the verdict that a search must give.
//
// Usage: nezok_gen [--most-pairs <most>] <lines> [<planted>]
//        nezok_gen --long-line <bytes> [<planted>]   one line of about <bytes> bytes

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    std::uint64_t next()
    {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t _state = 20261222;
};

const char* const kChannels[] = {"RTL",     "TV2",     "M1",    "M2",       "Duna",      "ATV",
                                 "Viasat3", "Cool",    "Film+", "HBO",      "Discovery", "Spektrum",
                                 "Comedy",  "Minimax", "NG",    "Eurosport"};
const int kChannelCount = sizeof kChannels / sizeof *kChannels;

struct Week {
    std::vector<std::pair<int, int>> pairs;  // channel index, minutes
    int favourite = 0;
    int sum() const
    {
        int s = 0;
        for (const auto& p : pairs) s += p.second;
        return s;
    }
};

const int kNG = 14;

// Adds a pair of a random channel and leastMinutes to leastMinutes + 399
// minutes. The minutes are drawn first, on every compiler: the arguments of
// one call are evaluated in no set order.
void addPair(Week& w, Random& r, int leastMinutes)
{
    const int minutes = leastMinutes + r.below(400);
    w.pairs.emplace_back(r.below(kChannelCount), minutes);
}

Week randomWeek(Random& r, long mostPairs)
{
    Week w;
    const int n = r.below(static_cast<int>(mostPairs) + 1);
    for (int i = 0; i < n; ++i) addPair(w, r, 5);
    w.favourite = r.below(kChannelCount);
    return w;
}

// At least 600 minutes in the week.
Week heavyWeek(Random& r, long mostPairs)
{
    Week w = randomWeek(r, mostPairs);
    while (w.sum() < 600) addPair(w, r, 60);
    return w;
}

void write(const std::string& id, int week, const Week& w, std::string& out)
{
    out += id;
    out += " 2026-";
    out += std::to_string(10 + week / 4);
    out += '-';
    out += std::to_string(10 + week % 4 * 7);
    for (const auto& p : w.pairs) {
        out += ' ';
        out += kChannels[p.first];
        out += ' ';
        out += std::to_string(p.second);
    }
    out += ' ';
    out += kChannels[w.favourite];
    out += '\n';
}

// Writes the identifier of the respondent that qualifies to the file named
// `planted`, if one is named; false if it cannot be written.
bool writePlanted(const char* planted, const std::string& id)
{
    if (!planted) return true;
    std::FILE* f = std::fopen(planted, "w");
    if (!f) return false;
    const bool written = std::fprintf(f, "%s\n", id.c_str()) > 0;
    return std::fclose(f) == 0 && written;
}

}  // namespace

// One respondent, one week, with as many pairs as fill the given size.
int writeLongLine(long bytes, const char* planted)
{
    Random r;
    const std::string id = "V1000001";
    if (!writePlanted(planted, id)) return 1;
    std::string out = id + " 2026-10-10";
    while (static_cast<long>(out.size()) < bytes - 4) {
        out += ' ';
        out += kChannels[r.below(kChannelCount)];
        out += ' ';
        out += std::to_string(60 + r.below(400));
    }
    out += " NG\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The whole of text as a number from least to most, into n; false,
// leaving n as it was, if it is none.
bool numberIn(const char* text, long least, long most, long& n)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || value < least || value > most) return false;
    n = value;
    return true;
}

int usage()
{
    std::cerr << "usage: nezok_gen [--most-pairs <most>] <lines> [<planted>] | nezok_gen --long-line <bytes> "
                 "[<planted>]\n";
    return 2;
}

int main(int argc, char** argv)
{
    const long kMost = std::numeric_limits<long>::max();
    long bytes = 0;
    if (argc >= 2 && std::string(argv[1]) == "--long-line") {
        if ((argc != 3 && argc != 4) || !numberIn(argv[2], 1, kMost, bytes)) return usage();
        return writeLongLine(bytes, argc == 4 ? argv[3] : nullptr);
    }
    long mostPairs = 12;
    int first = 1;  // the argument that gives the lines
    if (argc >= 2 && std::string(argv[1]) == "--most-pairs") {
        if (argc < 3 || !numberIn(argv[2], 0, 1000, mostPairs)) return usage();
        first = 3;
    }
    const int given = argc - first;
    long lines = 0;
    if ((given != 1 && given != 2) || !numberIn(argv[first], 1, kMost, lines)) return usage();
    const char* const planted = given == 2 ? argv[first + 1] : nullptr;
    Random r;
    std::string out;
    long written = 0;
    for (long n = 1; written < lines; ++n) {
        const std::string id = "V" + std::to_string(1000000 + n);
        const long left = lines - written;
        int weeks = 1 + r.below(8);
        const bool last = left <= weeks;
        if (last) weeks = static_cast<int>(left);

        std::vector<Week> run;
        run.reserve(static_cast<std::size_t>(weeks));
        for (int i = 0; i < weeks; ++i)
            run.push_back(last ? heavyWeek(r, mostPairs) : randomWeek(r, mostPairs));
        if (last) {
            run[static_cast<std::size_t>(r.below(weeks))].favourite = kNG;
            if (!writePlanted(planted, id)) return 1;
        } else {
            // Spoil a respondent that would qualify by chance.
            bool heavy = true;
            bool ng = false;
            for (const Week& w : run) {
                heavy = heavy && w.sum() >= 600;
                ng = ng || w.favourite == kNG;
            }
            if (heavy && ng) run[0].pairs.assign(1, {0, 10});
        }
        for (int i = 0; i < weeks; ++i) write(id, i, run[static_cast<std::size_t>(i)], out);
        written += weeks;
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
