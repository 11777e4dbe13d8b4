#include "LxBigPages.h"

// Under the address sanitizer the ordinary heap keeps its checks on these
// blocks too.
#if defined(__SANITIZE_ADDRESS__)
#define LX_BIG_PAGES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LX_BIG_PAGES 0
#endif
#endif
#if !defined(LX_BIG_PAGES) && defined(__linux__)
#define LX_BIG_PAGES 1
#endif

#if LX_BIG_PAGES
#include <cstdint>
#include <sys/mman.h>

namespace {
constexpr std::size_t kBigPage = std::size_t(2) << 20;
constexpr std::size_t kSmallest = std::size_t(1) << 20;

std::size_t roundedUp(std::size_t bytes) {
    return (bytes + kBigPage - 1) / kBigPage * kBigPage;
}
} // namespace

void* lxBigPagesAllocate(std::size_t bytes) {
    if (bytes < kSmallest) return ::operator new(bytes);
    if (bytes > std::size_t(-1) / 2 - kBigPage) throw std::bad_alloc();
    // One big page more than needed, so that an aligned start can be cut
    // out of it; what lies either side goes back at once.
    const std::size_t size = roundedUp(bytes), mapped = size + kBigPage;
    void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t start = (from + kBigPage - 1) / kBigPage * kBigPage;
    if (start > from) munmap(map, start - from);
    if (const std::size_t after = from + mapped - (start + size))
        munmap(reinterpret_cast<void*>(start + size), after);
    void* block = reinterpret_cast<void*>(start);
#if defined(MADV_HUGEPAGE)
    madvise(block, size, MADV_HUGEPAGE); // a refusal leaves ordinary pages
#endif
    return block;
}

void lxBigPagesFree(void* block, std::size_t bytes) {
    if (!block) return;
    if (bytes < kSmallest) return ::operator delete(block);
    munmap(block, roundedUp(bytes));
}
#else
void* lxBigPagesAllocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void lxBigPagesFree(void* block, std::size_t) {
    ::operator delete(block);
}
#endif
