/*
 * Wraps malloc, calloc and free with a 16-byte header that records each block's requested size,
 * and keeps relaxed atomic counts of live blocks, live bytes and the peak of live bytes. SLDMalloc
 * and SLDCalloc first ask SLDMemShouldFail, which runs down the test countdown. They then allocate
 * the size plus the header and let track fill the header, update the counts and return the address
 * past it. SLDFree steps back over the header to read the size and undo the counts, so it accepts
 * only pointers from these two allocators.
 */
#include "SLDMem.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {
// -1 disables failures; n >= 0 lets n more acquisitions succeed, after which every one fails,
// because 0 is never decremented.
std::atomic<int> g_failCountdown{-1};
std::atomic<int> g_liveBlocks{0};
std::atomic<long long> g_liveBytes{0};
std::atomic<long long> g_peakBytes{0};

// Every block carries its size in front, so frees can be counted in bytes; 16 bytes keep the
// caller's memory aligned as malloc's own.
constexpr size_t kHeader = 16;

void* track(void* raw, size_t bytes) {
    if (!raw) return nullptr;
    *static_cast<size_t*>(raw) = bytes;
    g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    const long long live =
        g_liveBytes.fetch_add((long long)bytes, std::memory_order_relaxed) + (long long)bytes;
    long long peak = g_peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once the stored peak is at least live, even
    // when several threads race.
    while (live > peak &&
           !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(raw) + kHeader;
}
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

long long SLDMemLiveBytes() {
    return g_liveBytes.load(std::memory_order_relaxed);
}

long long SLDMemPeakBytes() {
    return g_peakBytes.load(std::memory_order_relaxed);
}

void SLDMemResetPeak() {
    g_peakBytes.store(g_liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void* SLDMalloc(size_t bytes) {
    if (SLDMemShouldFail()) return nullptr;
    if (!bytes) bytes = 1;
    if (bytes > SIZE_MAX - kHeader) return nullptr;
    return track(std::malloc(bytes + kHeader), bytes);
}

void* SLDCalloc(size_t count, size_t bytes) {
    if (SLDMemShouldFail()) return nullptr;
    if (!count) count = 1;
    if (!bytes) bytes = 1;
    // Zero sizes become 1, so the divisor is never zero; the test keeps count × bytes + kHeader
    // within size_t.
    if (count > (SIZE_MAX - kHeader) / bytes) return nullptr;
    const size_t total = count * bytes;
    return track(std::calloc(1, total + kHeader), total);
}

void SLDFree(void* p) {
    if (!p) return;
    void* raw = static_cast<char*>(p) - kHeader;
    const size_t bytes = *static_cast<size_t*>(raw);
    g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    g_liveBytes.fetch_sub((long long)bytes, std::memory_order_relaxed);
    std::free(raw);
}
