#include "LxHugePages.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems
#include <cstring>
#include <string>
#include <unistd.h>

void lxRestartWithHugePages(char** argv) {
#if defined(__GLIBC__) && defined(__linux__)
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;
    const char* small = std::getenv("VELMORA_SMALL_PAGES");
    if (small && *small) return;
    std::string value = "glibc.malloc.hugetlb=1";
    if (tunables && *tunables) value = std::string(tunables) + ":" + value;
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not restarted (no /proc): carry on with small pages, and leave the
    // variable for programs we start as it was.
    if (tunables)
        setenv("GLIBC_TUNABLES", tunables, 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}
