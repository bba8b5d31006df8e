// Preloaded into nezok (LD_PRELOAD) to make one operation fail, or writes
// come in pieces, as NEZOK_FAULT says:
//   read:K   the K-th read of a file other than standard input fails (EIO)
//   write:K  the K-th write to standard output fails (ENOSPC)
//   new:K    the K-th allocation with operator new throws std::bad_alloc
//   short    every write to standard output takes 1 to 7 bytes
//   eintr    every write to standard output is interrupted (EINTR) once
//   readeintr  every read, of standard input too, is interrupted once
//   eagain   every read, of standard input too, finds nothing to read yet
//            (EAGAIN) once
// With NEZOK_FAULT_COUNT set to a path, the numbers of reads, writes and
// allocations are written there as the program exits.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <new>

namespace {

enum class Mode { None, Read, Write, New, Short, Eintr, ReadEintr, Eagain };

struct Fault {
    Mode mode = Mode::None;
    long at = 0;
    long reads = 0;
    long writes = 0;
    long news = 0;
    bool interrupted = false;  // the write now being made was interrupted once
    bool readRefused = false;  // the read now being made was refused once
};

Fault& fault()
{
    static Fault f = [] {
        Fault g;
        const char* wanted = std::getenv("NEZOK_FAULT");
        if (!wanted) return g;
        const struct {
            const char* prefix;
            Mode mode;
        } modes[] = {{"read:", Mode::Read},   {"write:", Mode::Write}, {"new:", Mode::New},
                     {"short", Mode::Short},  {"eintr", Mode::Eintr},  {"readeintr", Mode::ReadEintr},
                     {"eagain", Mode::Eagain}};
        for (const auto& m : modes) {
            const std::size_t n = std::strlen(m.prefix);
            if (std::strncmp(wanted, m.prefix, n) == 0) {
                g.mode = m.mode;
                g.at = std::atol(wanted + n);
            }
        }
        return g;
    }();
    return f;
}

using ReadFunction = ssize_t (*)(int, void*, std::size_t);
using WriteFunction = ssize_t (*)(int, const void*, std::size_t);

struct Report {
    ~Report()
    {
        const char* path = std::getenv("NEZOK_FAULT_COUNT");
        if (!path) return;
        if (FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "%ld %ld %ld\n", fault().reads, fault().writes, fault().news);
            std::fclose(f);
        }
    }
} report;

}  // namespace

extern "C" ssize_t read(int fd, void* buf, std::size_t n)
{
    static const auto real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    Fault& f = fault();
    if ((f.mode == Mode::ReadEintr || f.mode == Mode::Eagain) && !f.readRefused) {
        f.readRefused = true;
        errno = f.mode == Mode::ReadEintr ? EINTR : EAGAIN;
        return -1;
    }
    f.readRefused = false;
    if (fd != STDIN_FILENO && ++f.reads == f.at && f.mode == Mode::Read) {
        errno = EIO;
        return -1;
    }
    return real(fd, buf, n);
}

extern "C" ssize_t write(int fd, const void* buf, std::size_t n)
{
    static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    Fault& f = fault();
    if (fd != STDOUT_FILENO) return real(fd, buf, n);
    if (f.mode == Mode::Eintr && !f.interrupted) {
        f.interrupted = true;
        errno = EINTR;
        return -1;
    }
    f.interrupted = false;
    if (++f.writes == f.at && f.mode == Mode::Write) {
        errno = ENOSPC;
        return -1;
    }
    const auto piece = static_cast<std::size_t>(1 + f.writes % 7);
    if (f.mode == Mode::Short && n > piece) n = piece;
    return real(fd, buf, n);
}

void* operator new(std::size_t n)
{
    Fault& f = fault();
    if (++f.news == f.at && f.mode == Mode::New) throw std::bad_alloc();
    void* p = std::malloc(n != 0 ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
