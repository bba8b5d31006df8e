#include "port/port.h"

#include <unistd.h>

#include <cerrno>
#include <sys/stat.h>

namespace port {

bool writeText(const char* s, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(STDOUT_FILENO, s + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

StandardInput::int_type StandardInput::underflow()
{
    ssize_t got = 0;
    do got = ::read(STDIN_FILENO, &_byte, 1);
    while (got < 0 && errno == EINTR);
    if (got != 1) return traits_type::eof();
    setg(&_byte, &_byte, &_byte + 1);
    return traits_type::to_int_type(_byte);
}

bool namesMayBeQuoted() { return false; }

bool textModeJoinsLineEnds() { return false; }

void openForReading(std::ifstream& f, const std::string& name)
{
    f.open(name);
    if (!f.is_open()) return;
    // Standard input's own file, opened anew, would start again at its first
    // byte, the name's line included.
    struct stat opened = {};
    struct stat input = {};
    if (::stat(name.c_str(), &opened) == 0 && ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(opened.st_mode) &&
        opened.st_dev == input.st_dev && opened.st_ino == input.st_ino) {
        const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (at > 0) f.seekg(at);
    }
}

// Text and bytes are the same here: f reads on from where it stands, which
// for a pipe is the only place it can.
void readAsBytes(std::ifstream& /*f*/, const std::string& /*name*/, std::streamoff /*at*/) {}

bool consoleClosesOnExit() { return false; }

}  // namespace port
