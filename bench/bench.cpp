// Whole-process benchmark: runs nezok, the floor program and the awk
// version side by side on the same generated survey files, over several
// rounds, with standard output to a file, and prints median wall times,
// their ratios and peak memory; then the user-space instructions per survey
// line of nezok and of the floor, counted by callgrind, which do not move
// with the machine's noise, and nezok's write calls, counted by strace. It measures; it asserts nothing but
// that the awk version's output equals nezok's.
//
// Usage: nezok_bench <measure> <nezok> <floor> <gen> <awk script> <work dir> [rounds]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    long peakKiB = 0;  // maximum resident set size
};

[[noreturn]] void die(const std::string& what)
{
    std::cerr << "nezok_bench: " << what << '\n';
    std::exit(1);
}

// Runs argv through the measuring program with standard input from the file
// `in` and standard output to the file `out`; fails unless it exits with 0.
Run run(const std::string& measure, const std::vector<std::string>& argv, const std::string& in,
        const std::string& out)
{
    std::string command = "'" + measure + "' '" + in + "' '" + out + "'";
    for (const std::string& a : argv) command += " '" + a + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) die("cannot start " + command);
    Run r;
    const int got = std::fscanf(pipe, "%lf %ld", &r.seconds, &r.peakKiB);
    if (pclose(pipe) != 0 || got != 2) die("failed: " + command);
    return r;
}

void shell(const std::string& command)
{
    if (std::system(command.c_str()) != 0) die("failed: " + command);
}

bool sameBytes(const std::string& a, const std::string& b)
{
    return std::system(("cmp -s '" + a + "' '" + b + "'").c_str()) == 0;
}

// The instructions that callgrind counts for argv, run with standard input
// from the file `in` and standard output to the file `out`; 0 if valgrind
// cannot be run.
double instructions(const std::vector<std::string>& argv, const std::string& in, const std::string& out)
{
    std::string command = "valgrind --tool=callgrind --callgrind-out-file=/dev/null";
    for (const std::string& a : argv) command += " '" + a + "'";
    // valgrind's report goes to the pipe, the program's output to the file.
    command += " < '" + in + "' 2>&1 > '" + out + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return 0;
    double collected = 0;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        const char* at = std::strstr(line, "Collected : ");
        if (at) collected = std::atof(at + std::strlen("Collected : "));
    }
    return pclose(pipe) == 0 ? collected : 0;
}

// The write calls that argv makes, run with standard input from the file
// `in` and standard output to the file `out`, counted by strace; -1 if
// strace cannot be run.
long writeCalls(const std::vector<std::string>& argv, const std::string& in, const std::string& out)
{
    const std::string report = out + ".strace";
    std::string command = "strace -c -e trace=write -o '" + report + "'";
    for (const std::string& a : argv) command += " '" + a + "'";
    command += " < '" + in + "' > '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return -1;
    std::ifstream lines(report);
    std::string line;
    long calls = -1;
    while (std::getline(lines, line)) {
        // "% time seconds usecs/call calls [errors] syscall": the calls of the write line.
        if (line.size() < 6 || line.compare(line.size() - 6, 6, " write") != 0) continue;
        std::istringstream fields(line);
        double percent = 0;
        double seconds = 0;
        long perCall = 0;
        fields >> percent >> seconds >> perCall >> calls;
    }
    return calls;
}

long fileSize(const std::string& path)
{
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(f.tellg());
}

// The median of one field over the runs.
template <class T>
double median(const std::vector<Run>& runs, T Run::*field)
{
    std::vector<double> v;
    for (const Run& r : runs) v.push_back(static_cast<double>(r.*field));
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Program {
    const char* name;
    std::vector<std::string> argv;
    std::vector<Run> runs;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 7 && argc != 8)
        die("usage: nezok_bench <measure> <nezok> <floor> <gen> <awk script> <work dir> [rounds]");
    const std::string measure = argv[1], nezok = argv[2], floorProgram = argv[3], gen = argv[4],
                      awk = argv[5], dir = argv[6];
    const int rounds = argc == 8 ? std::max(1, std::atoi(argv[7])) : 5;
    shell("mkdir -p '" + dir + "'");

    // Survey files: 1M and 4M lines, and one line of 64 MiB.
    const std::string small = dir + "/survey_1m.txt", large = dir + "/survey_4m.txt",
                      longLine = dir + "/survey_long_line.txt";
    const long longBytes = 64L << 20;
    shell("'" + gen + "' 1000000 > '" + small + "'");
    shell("'" + gen + "' 4000000 > '" + large + "'");
    shell("'" + gen + "' --long-line " + std::to_string(longBytes) + " > '" + longLine + "'");
    auto nameFile = [&](const std::string& survey) {
        const std::string path = survey + ".name";
        std::ofstream(path) << survey << '\n';
        return path;
    };
    const std::string out = dir + "/out.txt";

    std::vector<Program> programs = {
        {"nezok", {nezok}, {}},
        {"floor", {floorProgram}, {}},
        {"awk", {"awk", "-f", awk}, {}},
    };
    const std::string smallName = nameFile(small);
    std::cout << "1M lines (" << fileSize(small) / 1000000.0 << " MB), " << rounds
              << " rounds, output to a file in " << dir << "\n";
    Program& nezokRuns = programs[0];
    Program& awkRuns = programs[2];
    for (int round = 0; round < rounds; ++round) {
        for (Program& p : programs) {
            p.runs.push_back(run(measure, p.argv, smallName, out));
            if (round > 0) continue;
            if (&p == &nezokRuns) shell("cp '" + out + "' '" + out + ".nezok'");
            if (&p == &awkRuns && !sameBytes(out, out + ".nezok"))
                die("the awk version's output differs from nezok's");
        }
    }
    std::cout << std::fixed << std::setprecision(3);
    for (const Program& p : programs)
        std::cout << "  " << std::left << std::setw(6) << p.name << std::right << " median "
                  << median(p.runs, &Run::seconds) << " s   peak "
                  << static_cast<long>(median(p.runs, &Run::peakKiB)) << " KiB\n";
    const double n = median(nezokRuns.runs, &Run::seconds), f = median(programs[1].runs, &Run::seconds),
                 a = median(awkRuns.runs, &Run::seconds);
    std::cout << std::setprecision(2) << "  nezok/floor " << n / f << " (target at most 1.05)\n"
              << "  awk/nezok   " << a / n << "\n"
              << "  awk/floor   " << a / f << "\n"
              << "  awk output equals nezok's\n";

    const double peak1 = median(nezokRuns.runs, &Run::peakKiB);
    std::vector<Run> largeRuns, longRuns;
    const std::string largeName = nameFile(large), longName = nameFile(longLine);
    for (int round = 0; round < 3; ++round) {
        largeRuns.push_back(run(measure, {nezok}, largeName, out));
        longRuns.push_back(run(measure, {nezok}, longName, out));
    }
    const double peak4 = median(largeRuns, &Run::peakKiB), peakLong = median(longRuns, &Run::peakKiB);
    std::cout << std::setprecision(0) << "nezok peak memory: 1M lines " << peak1 << " KiB, 4M lines " << peak4
              << " KiB: 4M/1M " << std::setprecision(2) << peak4 / peak1 << " (target within 10%)\n"
              << "  one 64 MiB line " << std::setprecision(0) << peakLong << " KiB: " << std::setprecision(2)
              << peakLong / static_cast<double>(longBytes / 1024)
              << " of the line's size (target at most 2)\n";

    // Instructions per line on a survey of 100,000 lines.
    const long countedLines = 100000;
    const std::string counted = dir + "/survey_100k.txt";
    shell("'" + gen + "' " + std::to_string(countedLines) + " > '" + counted + "'");
    const std::string countedName = nameFile(counted);
    const long writes = writeCalls({nezok}, countedName, out);
    if (writes < 0) {
        std::cout << "write calls: strace cannot be run\n";
    } else {
        std::cout << "write calls to standard output (strace, 100,000 lines): " << writes
                  << " (target at most 100,010)\n";
    }
    const double nezokPerLine = instructions({nezok}, countedName, out) / countedLines,
                 floorPerLine = instructions({floorProgram}, countedName, out) / countedLines;
    if (nezokPerLine == 0 || floorPerLine == 0) {
        std::cout << "instructions per line: valgrind cannot be run\n";
        return 0;
    }
    std::cout << std::setprecision(0) << "instructions per line (callgrind, 100,000 lines): nezok "
              << nezokPerLine << " (target at most 1,100), floor " << floorPerLine << ": nezok/floor "
              << std::setprecision(2) << nezokPerLine / floorPerLine << "\n";
    return 0;
}
