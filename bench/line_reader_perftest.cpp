// The line reader's own speed, apart from the writes: a survey in memory,
// read line by line into its fields, in bytes per second.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <streambuf>
#include <string>

#include "reader/line_reader.h"

namespace {

// Lines of 0 to 12 pairs with 8-byte identifiers, respondents of 1 to 8
// weeks, the same bytes every run.
std::string survey(int lines)
{
    static const char* const kChannels[] = {"RTL", "TV2",       "M1", "Duna",
                                            "HBO", "Discovery", "NG", "Eurosport"};
    std::uint64_t state = 20261222;
    const auto next = [&](unsigned n) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<unsigned>(state >> 33) % n;
    };
    std::string text;
    int respondent = 0;
    for (int line = 0; line < lines;) {
        const unsigned weeks = 1 + next(8);
        for (unsigned w = 0; w < weeks && line < lines; ++w, ++line) {
            text += "V" + std::to_string(1000000 + respondent) + " 2026-10-" + std::to_string(10 + w);
            for (unsigned pair = next(13); pair > 0; --pair)
                text += std::string(" ") + kChannels[next(8)] + " " + std::to_string(next(400));
            text += std::string(" ") + kChannels[next(8)] + "\n";
        }
        ++respondent;
    }
    return text;
}

// A stream buffer over text in place, so that no copy is timed.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

void ReadLines(benchmark::State& state)
{
    std::string text = survey(static_cast<int>(state.range(0)));
    std::int64_t sum = 0;
    for (auto _ : state) {
        TextBuffer in(text);
        LineReader reader(in);
        LineFields line;
        while (reader.read(line)) sum += line.sum;
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ReadLines)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
