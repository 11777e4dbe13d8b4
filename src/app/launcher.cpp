// The velmora-hdr command: starts the program beside it with the allocator
// tunables already in its environment. The program would otherwise start
// itself a second time to get them, loading its eighty-odd libraries twice
// (0.07 s of every start, which a plan of thousands of sets pays per set).
// It links nothing but the C library so that it costs about a millisecond.
// The program replaces this process, so its id, exit status and signals are
// the caller's to see as if it had been started directly.
#include "LxHugePages.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#ifndef VELMORA_PROGRAM_NAME
#error "VELMORA_PROGRAM_NAME names the program beside the launcher"
#endif

int main(int, char** argv) {
    char program[PATH_MAX + sizeof VELMORA_PROGRAM_NAME];
    const ssize_t n = readlink("/proc/self/exe", program, PATH_MAX);
    if (n <= 0 || n >= PATH_MAX) {
        std::fprintf(stderr, "velmora-hdr: cannot find where it is installed: %s\n",
                     n < 0 ? std::strerror(errno) : "the path is too long");
        return 127;
    }
    program[n] = '\0';
    std::strcpy(std::strrchr(program, '/') + 1, VELMORA_PROGRAM_NAME);
    lxAskForHugePages();
    execv(program, argv);
    std::fprintf(stderr, "velmora-hdr: cannot start %s: %s\n", program, std::strerror(errno));
    return 127;
}
