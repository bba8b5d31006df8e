// The floor under nezok's run time: the least that its input and output
// contract costs. It reads the file named on standard input with read(2) in
// blocks of 64 KiB, as nezok does, interprets nothing, and writes as many
// bytes as nezok writes (the count given as its argument) in writes of
// 64 KiB, spread over the reads as nezok's output is, with its first write
// before the first read, as the prompt goes.
//
// Usage: nezok_floor <output bytes> < <file naming the survey>

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

const std::size_t kBlock = std::size_t{1} << 16;

char block[kBlock];
char out[kBlock];

void writeAll(const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(1, p, n);
        if (w <= 0) std::exit(1);
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Writes n bytes of output in writes of at most a block.
void put(std::size_t n)
{
    for (; n > kBlock; n -= kBlock) writeAll(out, kBlock);
    writeAll(out, n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const auto outputBytes = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    std::memset(out, '*', sizeof out);

    char name[4096];
    const ssize_t got = ::read(0, name, sizeof name - 1);
    if (got <= 0) return 1;
    std::size_t nameSize = 0;
    while (nameSize < static_cast<std::size_t>(got) && name[nameSize] != '\n') ++nameSize;
    name[nameSize] = '\0';
    const int fd = ::open(name, O_RDONLY);
    if (fd < 0) return 1;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);

    // The output owed for the bytes read so far, in proportion.
    std::size_t written = 0;
    std::size_t read = 0;
    for (;;) {
        const std::size_t owed =
            size > 0 ? static_cast<std::size_t>(static_cast<double>(outputBytes) * static_cast<double>(read) /
                                                static_cast<double>(size))
                     : 0;
        if (owed > written) {
            put(owed - written);
            written = owed;
        }
        const ssize_t n = ::read(fd, block, kBlock);
        if (n < 0) return 1;
        if (n == 0) break;
        read += static_cast<std::size_t>(n);
    }
    if (outputBytes > written) put(outputBytes - written);
    return 0;
}
