#include "port/port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <poll.h>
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

bool waitForInput(int fd)
{
    pollfd p = {fd, POLLIN, 0};
    int ready = 0;
    do ready = ::poll(&p, 1, -1);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Standard input's reads; it is not closed.
class Input final : public ReadCall {
public:
    Transfer read(char* into, std::size_t n) override { return transferOf(::read(STDIN_FILENO, into, n)); }
    bool waitUntilReadable() override { return waitForInput(STDIN_FILENO); }
};

class Output final : public WriteCall {
public:
    Transfer write(const char* from, std::size_t n) override
    {
        return transferOf(::write(STDOUT_FILENO, from, n));
    }
};

}  // namespace

std::size_t longestName() { return 4096; }

SystemFile::SystemFile(const std::string& name)
{
    if (!mayNameAFile(name)) return;
    do _fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    while (_fd < 0 && errno == EINTR);
    if (_fd < 0) return;
    // Standard input's own file, opened anew, would start again at its first
    // byte, the name's line included.
    struct stat opened = {};
    struct stat input = {};
    if (::fstat(_fd, &opened) == 0 && ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(opened.st_mode) &&
        opened.st_dev == input.st_dev && opened.st_ino == input.st_ino) {
        const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (at > 0) ::lseek(_fd, at, SEEK_SET);
    }
}

SystemFile::~SystemFile()
{
    if (_fd >= 0) ::close(_fd);
}

Transfer SystemFile::read(char* into, std::size_t n) { return transferOf(::read(_fd, into, n)); }

bool SystemFile::waitUntilReadable() { return waitForInput(_fd); }

ReadCall& standardInput()
{
    static Input input;
    return input;
}

WriteCall& standardOutput()
{
    static Output output;
    return output;
}

bool namesMayBeQuoted() { return false; }

bool ctrlZEndsText() { return false; }

bool consoleClosesOnExit() { return false; }

}  // namespace port
