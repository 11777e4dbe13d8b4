/*
 * Implements the shared helpers: the buffer check, plane allocation on 2 MB boundaries freed with
 * std::free, the worker count, and a job runner in which the caller and up to workers - 1 extra
 * threads take indices from one atomic counter.
 */
#include "LookCommon.h"
#include "LxThreadBudget.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <sys/mman.h>
#include <thread>
#include <vector>

namespace look {

bool validImage(const LookImage& source, const uint8_t* destination, int destinationPitch) {
    if (!source.pixels || !destination || source.width <= 0 || source.height <= 0) return false;
    // int64_t keeps 3 * width from overflowing int.
    if (int64_t(source.width) * 3 > source.pitch || int64_t(source.width) * 3 > destinationPitch)
        return false;
    // In place only over the very same rows.
    return source.pixels != destination || source.pitch == destinationPitch;
}

void* allocatePlane(size_t bytes) {
    constexpr size_t huge = size_t(2) << 20;
    // aligned_alloc needs a size that is a multiple of the alignment: 5 MB rounds up to 6 MB, and
    // 0 bytes to 2 MB.
    const size_t rounded = (std::max<size_t>(bytes, 1) + huge - 1) / huge * huge;
    void* p = std::aligned_alloc(huge, rounded);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, rounded, MADV_HUGEPAGE); // advice only: small pages work too
#endif
    return p;
}

void PlaneFree::operator()(void* p) const noexcept {
    std::free(p);
}

int workerCount() {
    return std::clamp(lxThreadBudget(), 1, 8);
}

bool runJobs(int jobs, int workers, const std::function<bool(int job, int worker)>& job) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&](int worker) {
        // next++ gives each index to one worker only; after a failure the others stop at their
        // next fetch, while jobs already running finish.
        for (int j = next++; j < jobs && !failed.load(std::memory_order_relaxed); j = next++)
            if (!job(j, worker)) failed = true;
    };
    // Zero jobs still leave one worker, whose loop finds nothing.
    workers = std::max(1, std::min(workers, jobs));
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers - 1));
    // A thread that cannot start leaves its share to the others.
    try {
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work, w);
    } catch (...) {
    }
    work(0);
    for (std::thread& t : threads)
        t.join();
    return !failed;
}

} // namespace look
