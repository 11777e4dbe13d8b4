/*
 * While an instance lives, glibc's allocator keeps freed large blocks in the heap; its defaults
 * return afterwards.
 */
#include "LxHeapReuse.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>

namespace {
// glibc's documented defaults, restored afterwards.
constexpr int kDefaultMmapMax = 65536;
constexpr int kDefaultTrimThreshold = 128 * 1024;
} // namespace

LxHeapReuse::LxHeapReuse() {
    // No mmap for large blocks, and a 1 GiB trim threshold keeps freed memory in the heap.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

LxHeapReuse::~LxHeapReuse() {
    mallopt(M_MMAP_MAX, kDefaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
    // Hands the spare heap back to the system.
    malloc_trim(0);
}
#else
LxHeapReuse::LxHeapReuse() = default;
LxHeapReuse::~LxHeapReuse() = default;
#endif
