#pragma once
#include <atomic>

// Raised by the adjusting task when a newer request supersedes the run in
// progress. Long loops poll it every few rows and return early; whoever
// raised it throws the partial result away. Never lowered: each run gets a
// fresh flag, so a late poll can never resurrect stale work.
class LxStopFlag {
public:
    void requestStop() noexcept { stopped.store(true, std::memory_order_relaxed); }
    bool stopRequested() const noexcept { return stopped.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> stopped{false};
};

// A null flag never stops, so callers without a task pass nullptr.
inline bool lxStopRequested(const LxStopFlag* flag) noexcept {
    return flag != nullptr && flag->stopRequested();
}
