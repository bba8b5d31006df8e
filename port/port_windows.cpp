#include "port.h"

#include <fcntl.h>
#include <io.h>

#include <climits>

namespace port {

// msvcrt's text mode would write each LF as CR LF.
StandardOutput::StandardOutput() { _setmode(1, _O_BINARY); }

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n) {
        const std::streamsize left = n - done;
        const int w = _write(1, s + done, left > INT_MAX ? INT_MAX : static_cast<unsigned>(left));
        if (w <= 0) break;
        done += w;
    }
    return done;
}

}  // namespace port
