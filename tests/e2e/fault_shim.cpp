// Preloaded into nezok (LD_PRELOAD) to make one operation fail, or calls
// come in pieces, as NEZOK_FAULT says: a list of these, separated by commas:
//   read:K     the K-th read of a file other than standard input fails (EIO)
//   stdin:K    the K-th read of standard input fails (EIO)
//   write:K    the K-th write to standard output fails (ENOSPC)
//   new:K      the K-th allocation with operator new throws std::bad_alloc
//   short      every write to standard output or standard error takes 1 to
//              7 bytes
//   eintr      every write to standard output or standard error is
//              interrupted (EINTR) once
//   writeagain every write to standard output or standard error finds no
//              room yet (EAGAIN) once
//   readeintr  every read, of standard input too, is interrupted once
//   eagain     every read, of standard input too, finds nothing to read yet
//              (EAGAIN) once
//   openeintr  every open is interrupted (EINTR) once
//   polleintr  every poll is interrupted (EINTR) once
// With NEZOK_FAULT_COUNT set to a path, the numbers of reads of files other
// than standard input, reads of standard input, writes to standard output
// and allocations are written there as the program exits. With NEZOK_CALLS
// set to a path, each open, read and write to standard output is written
// there as it is made, a line each: "open <path>", "read <descriptor> <bytes
// it gave> <1 if a line feed was among them, else 0>", "write <offset of
// standard output after it>".

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <new>
#include <poll.h>

namespace {

enum class Counted { None, Read, Stdin, Write, New };

struct Fault {
    Counted counted = Counted::None;  // the one operation that fails
    long at = 0;                      // its number among its kind
    bool shortWrites = false;
    bool writeEintr = false;
    bool writeEagain = false;
    bool readEintr = false;
    bool readEagain = false;
    bool openEintr = false;
    bool pollEintr = false;
    long reads = 0;
    long stdinReads = 0;
    long writes = 0;
    long news = 0;
    bool writeRefused = false;  // the write now being made was refused once
    bool readRefused = false;   // the read now being made was refused once
    bool openRefused = false;   // the open now being made was refused once
    bool pollRefused = false;   // the poll now being made was refused once
};

// Sets f as the piece of NEZOK_FAULT at `piece` says.
void parse(Fault& f, const char* piece)
{
    const struct {
        const char* prefix;
        Counted counted;
    } counted[] = {{"read:", Counted::Read},
                   {"stdin:", Counted::Stdin},
                   {"write:", Counted::Write},
                   {"new:", Counted::New}};
    for (const auto& c : counted) {
        const std::size_t n = std::strlen(c.prefix);
        if (std::strncmp(piece, c.prefix, n) == 0) {
            f.counted = c.counted;
            f.at = std::atol(piece + n);
        }
    }
    const struct {
        const char* name;
        bool Fault::*flag;
    } flags[] = {{"short", &Fault::shortWrites},      {"eintr", &Fault::writeEintr},
                 {"writeagain", &Fault::writeEagain}, {"readeintr", &Fault::readEintr},
                 {"eagain", &Fault::readEagain},      {"openeintr", &Fault::openEintr},
                 {"polleintr", &Fault::pollEintr}};
    const std::size_t length = std::strcspn(piece, ",");
    for (const auto& flag : flags)
        if (std::strlen(flag.name) == length && std::strncmp(piece, flag.name, length) == 0)
            f.*flag.flag = true;
}

Fault& fault()
{
    static Fault f = [] {
        Fault g;
        for (const char* piece = std::getenv("NEZOK_FAULT"); piece != nullptr;) {
            parse(g, piece);
            piece = std::strchr(piece, ',');
            if (piece != nullptr) ++piece;
        }
        return g;
    }();
    return f;
}

using ReadFunction = ssize_t (*)(int, void*, std::size_t);
using WriteFunction = ssize_t (*)(int, const void*, std::size_t);
using OpenFunction = int (*)(const char*, int, ...);
using PollFunction = int (*)(pollfd*, nfds_t, int);

// Writes a line of NEZOK_CALLS's log, if there is one: the call's name and
// what follows it.
void logCall(const char* call, const char* what)
{
    static const auto realOpen = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    static const auto realWrite = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    static const int log = [] {
        const char* path = std::getenv("NEZOK_CALLS");
        return path != nullptr ? realOpen(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    if (log < 0) return;
    char line[4200];
    const int n = std::snprintf(line, sizeof line, "%s %s\n", call, what);
    if (n > 0)
        static_cast<void>(
            realWrite(log, line, static_cast<std::size_t>(n) < sizeof line ? n : sizeof line - 1));
}

void logNumber(const char* call, long long number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", number);
    logCall(call, text);
}

// Refuses the call now being made once, with EINTR, where `on` is set:
// true for the refusal, false for the call made again.
bool interruptOnce(bool on, bool& refused)
{
    if (!on || refused) {
        refused = false;
        return false;
    }
    refused = true;
    errno = EINTR;
    return true;
}

// An open through `real`, with the mode where the flags ask for one.
int openThrough(const char* symbol, const char* path, int flags, std::va_list modes)
{
    const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, symbol));
    if (interruptOnce(fault().openEintr, fault().openRefused)) return -1;
    logCall("open", path);
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        return real(path, flags, va_arg(modes, mode_t));
    return real(path, flags);
}

struct Report {
    ~Report()
    {
        const char* path = std::getenv("NEZOK_FAULT_COUNT");
        if (!path) return;
        if (FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "%ld %ld %ld %ld\n", fault().reads, fault().stdinReads, fault().writes,
                         fault().news);
            std::fclose(f);
        }
    }
} report;

}  // namespace

extern "C" ssize_t read(int fd, void* buf, std::size_t n)
{
    static const auto real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    Fault& f = fault();
    if ((f.readEintr || f.readEagain) && !f.readRefused) {
        f.readRefused = true;
        errno = f.readEintr ? EINTR : EAGAIN;
        return -1;
    }
    f.readRefused = false;
    const bool failing = fd == STDIN_FILENO ? ++f.stdinReads == f.at && f.counted == Counted::Stdin
                                            : ++f.reads == f.at && f.counted == Counted::Read;
    if (failing) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = real(fd, buf, n);
    char what[64];
    const bool lineFeed = got > 0 && std::memchr(buf, '\n', static_cast<std::size_t>(got)) != nullptr;
    std::snprintf(what, sizeof what, "%d %lld %d", fd, static_cast<long long>(got), lineFeed ? 1 : 0);
    logCall("read", what);
    return got;
}

extern "C" ssize_t write(int fd, const void* buf, std::size_t n)
{
    static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    Fault& f = fault();
    if (fd != STDOUT_FILENO && fd != STDERR_FILENO) return real(fd, buf, n);
    if ((f.writeEintr || f.writeEagain) && !f.writeRefused) {
        f.writeRefused = true;
        errno = f.writeEintr ? EINTR : EAGAIN;
        return -1;
    }
    f.writeRefused = false;
    if (fd == STDOUT_FILENO && ++f.writes == f.at && f.counted == Counted::Write) {
        errno = ENOSPC;
        return -1;
    }
    const auto piece = static_cast<std::size_t>(1 + f.writes % 7);
    if (f.shortWrites && n > piece) n = piece;
    const ssize_t written = real(fd, buf, n);
    if (fd == STDOUT_FILENO && written > 0)
        logNumber("write", static_cast<long long>(::lseek(fd, 0, SEEK_CUR)));
    return written;
}

extern "C" int open(const char* path, int flags, ...)
{
    std::va_list modes;
    va_start(modes, flags);
    const int fd = openThrough("open", path, flags, modes);
    va_end(modes);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...)
{
    std::va_list modes;
    va_start(modes, flags);
    const int fd = openThrough("open64", path, flags, modes);
    va_end(modes);
    return fd;
}

extern "C" int poll(pollfd* fds, nfds_t n, int timeout)
{
    static const auto real = reinterpret_cast<PollFunction>(dlsym(RTLD_NEXT, "poll"));
    if (interruptOnce(fault().pollEintr, fault().pollRefused)) return -1;
    return real(fds, n, timeout);
}

void* operator new(std::size_t n)
{
    Fault& f = fault();
    if (++f.news == f.at && f.counted == Counted::New) throw std::bad_alloc();
    void* p = std::malloc(n != 0 ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
