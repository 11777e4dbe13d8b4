#include "SLDMem.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<int> g_failCountdown{-1};
std::atomic<int> g_liveBlocks{0};
} // namespace

bool SLDMemShouldFail() {
    int n = g_failCountdown.load(std::memory_order_relaxed);
    while (n >= 0) {
        if (n == 0) return true;
        if (g_failCountdown.compare_exchange_weak(n, n - 1, std::memory_order_relaxed))
            return false;
    }
    return false;
}

void SLDMemFailAfter(int n) {
    g_failCountdown.store(n < 0 ? -1 : n, std::memory_order_relaxed);
}

int SLDMemLiveBlocks() {
    return g_liveBlocks.load(std::memory_order_relaxed);
}

void* SLDMalloc(size_t bytes) {
    if (SLDMemShouldFail()) return nullptr;
    void* p = std::malloc(bytes ? bytes : 1);
    if (p) g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void* SLDCalloc(size_t count, size_t bytes) {
    if (SLDMemShouldFail()) return nullptr;
    void* p = std::calloc(count ? count : 1, bytes ? bytes : 1);
    if (p) g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void SLDFree(void* p) {
    if (!p) return;
    g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
