#pragma once

// Gives a test process a network namespace of its own (loopback up, 10.99.0.1/24 with its
// broadcast on lo), so tests that bind the Art-Net port do not meet the sockets of other test
// programs that run at the same time. Call first in main, before any thread or socket exists.
// Needs the rights the test command runs with; without them the test stays in the namespace it
// was started in.

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace privatenetwork {

inline bool run(std::initializer_list<const char *> args)
{
    std::vector<char *> argv;
    for (const char *arg : args)
        argv.push_back(const_cast<char *>(arg));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool enter()
{
    if (::unshare(CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "privatenetwork: staying in the shared test namespace\n");
        return false;
    }
    return run({"ip", "link", "set", "lo", "up"})
           && run({"ip", "addr", "add", "10.99.0.1/24", "brd", "+", "dev", "lo"});
}

} // namespace privatenetwork
