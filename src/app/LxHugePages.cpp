#include "LxHugePages.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems
#include <cstring>
#include <unistd.h>

// Plain C strings: the launcher links nothing but the C library.
#if defined(__GLIBC__) && defined(__linux__)
namespace {
// One arena for every thread: glibc gives huge pages to the main arena and
// to blocks it maps on their own, not to the heaps of the arenas it makes
// for other threads. The window's analysis thread decoded a 12 MP photo
// into 4 KB pages at twice the time the command line took.
constexpr char kAsk[] = "glibc.malloc.hugetlb=1:glibc.malloc.arena_max=1";
// The variable as the user left it, for lxForgetHugePages(); null if unset.
char* before = nullptr;
} // namespace

bool lxAskForHugePages() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return false;
    const char* small = std::getenv("VELMORA_SMALL_PAGES");
    if (small && *small) return false;
    std::free(before);
    before = tunables ? strdup(tunables) : nullptr;
    if (tunables && !before) return false;
    const size_t kept = before ? std::strlen(before) : 0;
    char* value = static_cast<char*>(std::malloc(kept + 1 + sizeof kAsk));
    if (!value) return false;
    char* at = value;
    if (kept) at = std::strcpy(value, before) + kept, *at++ = ':';
    std::strcpy(at, kAsk);
    const bool set = setenv("GLIBC_TUNABLES", value, 1) == 0;
    std::free(value);
    return set;
}

void lxForgetHugePages() {
    if (before)
        setenv("GLIBC_TUNABLES", before, 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

void lxRestartWithHugePages(char** argv) {
    if (!lxAskForHugePages()) return;
    execv("/proc/self/exe", argv);
    // Not restarted (no /proc): carry on with small pages.
    lxForgetHugePages();
}
#else
bool lxAskForHugePages() {
    return false;
}
void lxForgetHugePages() {}
void lxRestartWithHugePages(char**) {}
#endif
