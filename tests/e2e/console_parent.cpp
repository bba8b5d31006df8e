// A Windows parent that starts the program named by its first argument on
// its own console, as cmd starts a program, so that two processes share
// that console; waits for it and exits with its exit status.
//
// Usage: nezok_console_parent <program>

#include <windows.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    std::string command = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
