#include "port/port.h"

#include <unistd.h>

#include <cerrno>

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

void openForReading(std::ifstream& f, const std::string& name) { f.open(name); }

bool consoleClosesOnExit() { return false; }

}  // namespace port
