// The floor under nezok's run time: reads the file named on standard input
// and makes exactly the writes that nezok's output contract demands, one per
// line and one per change of the first word, without interpreting anything
// else. Each write is about as long as nezok's: the line's first and last
// words in a test-line frame.

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>

namespace {

void writeAll(const std::string& s)
{
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        const ssize_t n = ::write(1, p, left);
        if (n <= 0) std::exit(1);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

int main()
{
    std::string name;
    std::cin >> name;
    std::ifstream f(name);
    std::string line, id, last, out;
    bool started = false;
    while (std::getline(f, line) && !line.empty()) {
        id.assign(line, 0, line.find(' '));
        if (started && id != last) {
            out = "Oszesitett adat: *Teszt valaszolo= " + last + " 0 0\n\n";
            writeAll(out);
        }
        out = "*Teszt nezo= " + id + " 0000 " + line.substr(line.rfind(' ') + 1) + " 0\n\n";
        writeAll(out);
        last = id;
        started = true;
    }
    if (started) writeAll("Oszesitett adat: *Teszt valaszolo= " + last + " 1 1\n\n");
    return 0;
}
