#include "port/port.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>
#include <ios>
#include <string>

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

void openForReading(std::ifstream& f, const std::string& name)
{
    const UINT console = GetConsoleCP();  // 0 where the process has no console
    const UINT codePage = console != 0 ? console : CP_ACP;
    std::wstring wide;
    if (!name.empty()) {
        if (name.size() > static_cast<std::size_t>(INT_MAX)) {
            f.setstate(std::ios::failbit);
            return;
        }
        const int size = static_cast<int>(name.size());
        const int wideSize =
            MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
        wide.resize(static_cast<std::size_t>(wideSize));
        if (wideSize == 0 || MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size,
                                                 wide.data(), wideSize) != wideSize) {
            f.setstate(std::ios::failbit);
            return;
        }
    }
    f.open(wide.c_str());  // an empty name opens nothing
}

bool consoleClosesOnExit()
{
    DWORD processes[2];
    DWORD mode;
    return GetConsoleProcessList(processes, 2) == 1 &&
           GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

}  // namespace port
