#pragma once
#include <algorithm>
#include <atomic>
#include <thread>

// The threads one process's pools keep busy at once: the cores, unless the
// process was given fewer, as a plan task is when a scheduler runs several
// side by side (processes with a pool per core each would fight over the
// cores and lose time switching). Pools read it when they start work.
inline std::atomic<int>& lxThreadLimit() {
    static std::atomic<int> limit{0}; // 0: no limit
    return limit;
}

inline int lxThreadBudget() {
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    const int limit = lxThreadLimit().load(std::memory_order_relaxed);
    return limit > 0 ? std::min(limit, cores) : cores;
}
