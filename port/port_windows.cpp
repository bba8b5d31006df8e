#include "port/port.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>
#include <ios>
#include <string>

namespace port {

namespace {

// The room that the translated text keeps from one write to the next; more
// is given back.
constexpr std::size_t kKeptRoom = std::size_t{1} << 16;

bool writeAll(const char* s, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const std::size_t left = n - done;
        const int w = _write(1, s + done, left > INT_MAX ? INT_MAX : static_cast<unsigned>(left));
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool writeText(const char* s, std::size_t n)
{
    // Standard output in binary mode: the CR before each LF is put in here,
    // so that the whole text goes out with one write, as msvcrt's text mode
    // would not do.
    static const int binary = _setmode(1, _O_BINARY);
    static_cast<void>(binary);
    static std::string text;
    text.clear();
    text.reserve(n + n / 8);
    for (const char* end = s + n; s != end; ++s) {
        if (*s == '\n') text += '\r';
        text += *s;
    }
    const bool written = writeAll(text.data(), text.size());
    if (text.capacity() > kKeptRoom) std::string().swap(text);
    return written;
}

StandardInput::int_type StandardInput::underflow()
{
    if (_read(0, &_byte, 1) != 1) return traits_type::eof();
    setg(&_byte, &_byte, &_byte + 1);
    return traits_type::to_int_type(_byte);
}

bool namesMayBeQuoted() { return true; }

bool textModeJoinsLineEnds() { return true; }

namespace {

// The name, decoded from the console's code page, as Windows opens it; false
// if it cannot be decoded.
bool wideName(const std::string& name, std::wstring& wide)
{
    const UINT console = GetConsoleCP();  // 0 where the process has no console
    const UINT codePage = console != 0 ? console : CP_ACP;
    wide.clear();
    if (name.empty()) return true;
    if (name.find('"') != std::string::npos) return false;  // no Windows file name holds one
    if (name.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const int size = static_cast<int>(name.size());
    const int wideSize = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    if (wideSize == 0) return false;
    wide.resize(static_cast<std::size_t>(wideSize));
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), wideSize) ==
           wideSize;
}

// Opens f on the file named `name` in `mode`; an empty name or one that
// cannot be decoded opens nothing.
void open(std::ifstream& f, const std::string& name, std::ios::openmode mode)
{
    std::wstring wide;
    if (!wideName(name, wide)) {
        f.setstate(std::ios::failbit);
        return;
    }
    f.open(wide.c_str(), mode);
}

}  // namespace

void openForReading(std::ifstream& f, const std::string& name) { open(f, name, std::ios::in); }

void readAsBytes(std::ifstream& f, const std::string& name, std::streamoff at)
{
    f.close();
    open(f, name, std::ios::in | std::ios::binary);
    f.seekg(at);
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
