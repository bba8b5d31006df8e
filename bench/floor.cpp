// The floor under nezok's run time: reads the file named on standard input
// with read(2) in large blocks and makes exactly the writes that nezok's
// output contract demands, one write(2) per survey line: the line's test
// line, and before it a respondent line where the first word changed. The
// bytes are about as many as nezok's, the line's first and last words in a
// test-line frame. Nothing else is interpreted, no stream is used and
// nothing is allocated per line.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

const std::size_t kBlock = 1 << 16;
const std::size_t kMaxLine = 1 << 12;  // longer lines are cut: the floor is for the benchmark's surveys

char block[kBlock + kMaxLine];
char out[3 * kMaxLine + 128];
char lastId[kMaxLine];
std::size_t lastIdSize = 0;
bool started = false;

void writeAll(const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(1, p, n);
        if (w <= 0) std::exit(1);
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Appends n bytes at p to q and returns the end.
char* put(char* q, const char* p, std::size_t n)
{
    std::memcpy(q, p, n);
    return q + n;
}

char* put(char* q, const char* s) { return put(q, s, std::strlen(s)); }

// Puts the respondent line of the identifier before at q; returns the end.
char* respondentLine(char* q, const char* flags)
{
    q = put(q, "Oszesitett adat: *Teszt valaszolo= ");
    q = put(q, lastId, lastIdSize);
    return put(q, flags);
}

void lastRespondentLine()
{
    if (started) writeAll(out, static_cast<std::size_t>(respondentLine(out, " 1 1\n\n") - out));
}

// One line of the survey, without its line feed.
void line(const char* p, std::size_t n)
{
    const char* space = static_cast<const char*>(std::memchr(p, ' ', n));
    const std::size_t idSize = space ? static_cast<std::size_t>(space - p) : n;
    const char* last = p + n;
    while (last > p && last[-1] != ' ') --last;
    char* q = out;
    if (started && (idSize != lastIdSize || std::memcmp(p, lastId, idSize) != 0))
        q = respondentLine(q, " 0 0\n\n");
    q = put(q, "*Teszt nezo= ");
    q = put(q, p, idSize);
    q = put(q, " 0000 ");
    q = put(q, last, static_cast<std::size_t>(p + n - last));
    q = put(q, " 0\n\n");
    writeAll(out, static_cast<std::size_t>(q - out));
    std::memcpy(lastId, p, idSize);
    lastIdSize = idSize;
    started = true;
}

}  // namespace

int main()
{
    char name[4096];
    const ssize_t got = ::read(0, name, sizeof name - 1);
    if (got <= 0) return 1;
    std::size_t nameSize = 0;
    while (nameSize < static_cast<std::size_t>(got) && name[nameSize] != '\n' && name[nameSize] != ' ')
        ++nameSize;
    name[nameSize] = '\0';
    const int fd = ::open(name, O_RDONLY);
    if (fd < 0) return 1;

    std::size_t held = 0;  // bytes of an unfinished line at the start of block
    for (;;) {
        const ssize_t n = ::read(fd, block + held, kBlock);
        if (n < 0) return 1;
        const char* p = block;
        const char* end = block + held + n;
        if (n == 0 && p != end) {
            line(p, static_cast<std::size_t>(end - p));
            break;
        }
        if (n == 0) break;
        for (;;) {
            const char* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lf) break;
            if (lf == p) {  // an empty line ends the data
                lastRespondentLine();
                return 0;
            }
            line(p, std::min(static_cast<std::size_t>(lf - p), kMaxLine));
            p = lf + 1;
        }
        held = std::min(static_cast<std::size_t>(end - p), kMaxLine);
        std::memmove(block, p, held);
    }
    lastRespondentLine();
    return 0;
}
