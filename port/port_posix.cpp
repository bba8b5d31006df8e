#include "port/port.h"

#include <unistd.h>

#include <cerrno>

namespace port {

StandardOutput::StandardOutput() = default;

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n) {
        const ssize_t w = ::write(STDOUT_FILENO, s + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        done += w;
    }
    return done;
}

void openForReading(std::ifstream& f, const std::string& name) { f.open(name); }

bool consoleClosesOnExit() { return false; }

}  // namespace port
