#include "port/port.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace port {

namespace {

// The most UTF-16 units of a path that Windows opens.
constexpr std::size_t kLongestUnits = 32767;

// The most one call of _read or _write moves.
unsigned callSize(std::size_t n) { return n > INT_MAX ? INT_MAX : static_cast<unsigned>(n); }

// False where fd is a regular file, whose reads never wait for bytes to
// come.
bool readsMayWait(int fd)
{
    struct _stat64 status = {};
    return _fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG;
}

Transfer transferOf(int done)
{
    if (done < 0) return {Transfer::Failed, 0};
    return {Transfer::Moved, static_cast<std::size_t>(done)};
}

// Standard input's reads, in the text mode of the console or the pipe it is.
class Input final : public ReadCall {
public:
    Transfer read(char* into, std::size_t n) override { return transferOf(_read(0, into, callSize(n))); }
    bool waitUntilReadable() override { return false; }  // _read never finds nothing to read yet
    bool mayWait() override { return readsMayWait(0); }
};

// The writes of standard output or standard error in binary mode: the
// program's lines end in CR LF as they are made (port/line_end.h). A write
// blocks until it is made: it never would block.
class Output final : public WriteCall {
public:
    explicit Output(int fd) : _fd(fd) { _setmode(fd, _O_BINARY); }

    Transfer write(const char* from, std::size_t n) override
    {
        return transferOf(_write(_fd, from, callSize(n)));
    }
    bool waitUntilWritable() override { return false; }

    std::optional<std::uint64_t> fileOffset() override
    {
        struct _stat64 status = {};
        if (_fstat64(_fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
        const __int64 at = _lseeki64(_fd, 0, SEEK_CUR);
        if (at < 0) return std::nullopt;
        return static_cast<std::uint64_t>(at);
    }

private:
    int _fd;
};

// The name, decoded from the console's code page, as Windows opens it; false
// if it cannot be decoded. REQUIRES: name.size() <= longestName().
bool wideName(const std::string& name, std::wstring& wide)
{
    const UINT console = GetConsoleCP();  // 0 where the process has no console
    const UINT codePage = console != 0 ? console : CP_ACP;
    if (name.find('"') != std::string::npos) return false;  // no Windows file name holds one
    const int size = static_cast<int>(name.size());
    const int wideSize = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    if (wideSize <= 0) return false;
    wide.resize(static_cast<std::size_t>(wideSize));
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), wideSize) ==
           wideSize;
}

}  // namespace

// No code page makes a UTF-16 unit of less than a byte, so that a name of
// this many bytes is never more units than Windows opens.
std::size_t longestName() { return kLongestUnits; }

SystemFile::SystemFile(const std::string& name)
{
    if (!mayNameAFile(name) || name.size() > longestName()) return;
    std::wstring wide;
    if (!wideName(name, wide)) return;
    // As bytes: what text mode would do is done by the reader.
    _fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
}

SystemFile::~SystemFile()
{
    if (_fd >= 0) _close(_fd);
}

Transfer SystemFile::read(char* into, std::size_t n) { return transferOf(_read(_fd, into, callSize(n))); }

bool SystemFile::waitUntilReadable() { return false; }

bool SystemFile::mayWait() { return readsMayWait(_fd); }

ReadCall& standardInput()
{
    static Input input;
    return input;
}

WriteCall& standardOutput()
{
    static Output output(1);
    return output;
}

WriteCall& standardError()
{
    static Output error(2);
    return error;
}

bool namesMayBeQuoted() { return true; }

bool ctrlZEndsText() { return true; }

bool consoleClosesOnExit()
{
    DWORD processes[2];
    DWORD mode;
    return GetConsoleProcessList(processes, 2) == 1 &&
           GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

}  // namespace port
