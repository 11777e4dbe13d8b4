#pragma once
// One child process timed as a user meets it: fork, exec, wait.
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ChildRun {
    double seconds = -1.0; // negative when the child failed
    double peakMiB = 0.0;
};

// Runs argv[0] (searched on PATH) in `dir` (empty: here) with `input` on
// its standard input (empty: /dev/null), its output thrown away and no
// display. Its wall time counts from the fork to its exit.
inline ChildRun runChild(const std::vector<std::string>& argv, const std::string& dir = {},
                         const std::string& input = {}) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (!input.empty() && pipe(pipeFds) != 0) return {};
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
        const int null = open("/dev/null", O_RDWR);
        dup2(input.empty() ? null : pipeFds[0], STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (!input.empty()) {
            close(pipeFds[0]);
            close(pipeFds[1]);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    if (!input.empty()) {
        close(pipeFds[0]);
        if (write(pipeFds[1], input.data(), input.size()) != ssize_t(input.size())) {
            // The child's exit status tells.
        }
        close(pipeFds[1]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildRun run;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // kibibytes on Linux
    return run;
}
