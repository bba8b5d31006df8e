// The touch floor: the least that any program reading the survey and
// writing nezok's output can cost. It reads the file named on standard
// input in blocks of 64 KiB with read(2), touches every byte of each
// block (a sum of its words, which decides its exit status, so that no
// compiler leaves the sum out), and writes as many bytes as nezok writes
// (the count given as its argument) from one block of 64 KiB: a whole
// block after each read that the output owed so far covers, in proportion
// to the bytes read, and the rest at the end. So every write but the last
// ends at a multiple of 64 KiB of the output file, and there is at most one
// write a read.
// It builds for Windows too, where it reads and writes through the C
// runtime's descriptors in binary mode: run under Wine, it shows what a
// 32-bit Windows program under Wine costs this job, apart from its own code.
//
// Usage: nezok_floor <output bytes> < <file naming the survey>

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

#if defined(_WIN32)
constexpr int kReadOnly = O_RDONLY | O_BINARY;
std::int64_t seekTo(int fd, int whence) { return _lseeki64(fd, 0, whence); }
#else
constexpr int kReadOnly = O_RDONLY;
std::int64_t seekTo(int fd, int whence) { return ::lseek(fd, 0, whence); }
#endif

alignas(64) char block[kBlock];
char out[kBlock];

void writeAll(const char* p, std::size_t n)
{
    while (n > 0) {
        const auto w = ::write(1, p, n);
        if (w <= 0) std::exit(1);
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Every byte of the n from p, as a sum of their 8-byte words.
std::uint64_t touch(const char* p, std::size_t n)
{
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        sum += word;
    }
    for (; i < n; ++i) sum += static_cast<unsigned char>(p[i]);
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const auto outputBytes = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    std::memset(out, '*', sizeof out);
#if defined(_WIN32)
    _setmode(0, O_BINARY);
    _setmode(1, O_BINARY);
#endif

    char name[4096];
    const auto got = ::read(0, name, sizeof name - 1);
    if (got <= 0) return 1;
    std::size_t nameSize = 0;
    while (nameSize < static_cast<std::size_t>(got) && name[nameSize] != '\n') ++nameSize;
    name[nameSize] = '\0';
    const int fd = ::open(name, kReadOnly);
    if (fd < 0) return 1;
    const std::int64_t size = seekTo(fd, SEEK_END);
    if (size < 0 || seekTo(fd, SEEK_SET) != 0) return 1;

    std::uint64_t sum = 0;
    std::size_t written = 0;
    std::size_t read = 0;
    for (;;) {
        const auto n = ::read(fd, block, kBlock);
        if (n < 0) return 1;
        if (n == 0) break;
        sum += touch(block, static_cast<std::size_t>(n));
        read += static_cast<std::size_t>(n);
        const auto owed = static_cast<std::size_t>(static_cast<double>(outputBytes) *
                                                   static_cast<double>(read) / static_cast<double>(size));
        if (owed >= written + kBlock && written + kBlock <= outputBytes) {
            writeAll(out, kBlock);
            written += kBlock;
        }
    }
    while (written < outputBytes) {
        const std::size_t piece = outputBytes - written < kBlock ? outputBytes - written : kBlock;
        writeAll(out, piece);
        written += piece;
    }
    // The sum is never this, but the compiler cannot know it.
    return sum == 1 ? 3 : 0;
}
