// Runs one program with standard input from a file and standard output to a
// file, and prints its wall time in seconds and its peak resident memory in
// KiB. Linked statically and kept free of streams, so that its own small
// size is all a child inherits: Linux counts a child's peak memory from the
// size of the process that started it.
//
// Usage: nezok_measure <input> <output> <program> [arguments...]

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: nezok_measure <input> <output> <program> [arguments...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, argv[1], O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, argv[3], &actions, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "nezok_measure: cannot start %s\n", argv[3]);
        return 1;
    }
    int status;
    rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "nezok_measure: %s failed\n", argv[3]);
        return 1;
    }
    std::printf("%.6f %ld\n", wall.count(), usage.ru_maxrss);
    return 0;
}
