#include "port/port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <poll.h>
#include <string>
#include <sys/stat.h>

namespace port {

namespace {

Transfer transferOf(ssize_t done)
{
    if (done >= 0) return {Transfer::Moved, static_cast<std::size_t>(done)};
    if (errno == EINTR) return {Transfer::Interrupted, 0};
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {Transfer::WouldBlock, 0};
    return {Transfer::Failed, 0};
}

// Waits until fd is ready for `events` (POLLIN or POLLOUT), again after a
// signal; false if poll fails. A descriptor whose other end is gone is
// ready too: the call then made tells the end or the failure.
bool waitFor(int fd, short events)
{
    pollfd p = {fd, events, 0};
    int ready = 0;
    do ready = ::poll(&p, 1, -1);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// False where fd is a regular file or a block device, whose reads never
// wait for bytes to come.
bool readsMayWait(int fd)
{
    struct stat status = {};
    return ::fstat(fd, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISBLK(status.st_mode));
}

// The names by which the program names its own standard input.
bool namesStandardInput(const std::string& name)
{
    return name == "/dev/stdin" || name == "/dev/fd/0" || name == "/proc/self/fd/0";
}

// Standard input's reads; it is not closed.
class Input final : public ReadCall {
public:
    Transfer read(char* into, std::size_t n) override { return transferOf(::read(STDIN_FILENO, into, n)); }
    bool waitUntilReadable() override { return waitFor(STDIN_FILENO, POLLIN); }
    bool mayWait() override { return readsMayWait(STDIN_FILENO); }
};

// The writes of standard output or standard error; it is not closed.
class Output final : public WriteCall {
public:
    explicit Output(int fd) : _fd(fd) {}

    Transfer write(const char* from, std::size_t n) override { return transferOf(::write(_fd, from, n)); }
    bool waitUntilWritable() override { return waitFor(_fd, POLLOUT); }

    // Where the file was opened to append, every write lands at its end.
    std::optional<std::uint64_t> fileOffset() override
    {
        struct stat status = {};
        if (::fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        const int flags = ::fcntl(_fd, F_GETFL);
        if (flags < 0) return std::nullopt;
        const off_t at = (flags & O_APPEND) != 0 ? status.st_size : ::lseek(_fd, 0, SEEK_CUR);
        if (at < 0) return std::nullopt;
        return static_cast<std::uint64_t>(at);
    }

private:
    int _fd;
};

}  // namespace

std::size_t longestName() { return 4095; }

SystemFile::SystemFile(const std::string& name)
{
    if (!mayNameAFile(name)) return;
    do _fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    while (_fd < 0 && errno == EINTR);
    if (!namesStandardInput(name)) return;
    if (_fd < 0) {
        // What cannot be opened anew, as Linux opens no socket (ENXIO), is
        // read through standard input's own descriptor, as it stands.
        _fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        return;
    }
    // Standard input's regular file, opened anew, would start again at its
    // first byte, the name's line included.
    struct stat opened = {};
    if (::fstat(_fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (at > 0) ::lseek(_fd, at, SEEK_SET);
    }
}

SystemFile::~SystemFile()
{
    if (_fd >= 0) ::close(_fd);
}

Transfer SystemFile::read(char* into, std::size_t n) { return transferOf(::read(_fd, into, n)); }

bool SystemFile::waitUntilReadable() { return waitFor(_fd, POLLIN); }

bool SystemFile::mayWait() { return readsMayWait(_fd); }

ReadCall& standardInput()
{
    static Input input;
    return input;
}

WriteCall& standardOutput()
{
    static Output output(STDOUT_FILENO);
    return output;
}

WriteCall& standardError()
{
    static Output error(STDERR_FILENO);
    return error;
}

bool namesMayBeQuoted() { return false; }

bool ctrlZEndsText() { return false; }

bool consoleClosesOnExit() { return false; }

}  // namespace port
