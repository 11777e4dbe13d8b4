#pragma once
// Shared by the look filters: argument checks, the worker pool, the border
// rule and the colour formulas both Lab paths use.
#include "LookFilters.h"
#include "LxStopFlag.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace look {

// An image-sized working plane. Backed by 2 MB pages where the system offers
// them: a 12 MP plane otherwise faults in 18,000 pages one by one, which cost
// the edge-preserving filter a sixth of its time on a virtual machine.
struct PlaneFree {
    void operator()(void* p) const noexcept;
};
template <typename T> using Plane = std::unique_ptr<T[], PlaneFree>;
void* allocatePlane(size_t bytes); // null when memory runs out
template <typename T> Plane<T> makePlane(size_t count) {
    return Plane<T>(static_cast<T*>(allocatePlane(count * sizeof(T))));
}

// True when the image and destination describe usable buffers.
bool validImage(const LookImage& source, const uint8_t* destination, int destinationPitch);

// Worker threads a call uses: the cores, at most 8.
int workerCount();

// Runs job(index, worker) for every index < jobs on up to workers threads
// (the caller is worker 0), handing indices out in order. A job returns false
// to stop the run; then the remaining indices are skipped and the result is
// false.
bool runJobs(int jobs, int workers, const std::function<bool(int job, int worker)>& job);

// OpenCV's default border (reflect without repeating the edge: gfedcb|abcdefgh|gfedcba)
// for index p of a row or column of length n.
inline int reflect101(int p, int n) {
    if (n == 1) return 0;
    while (p < 0 || p >= n)
        p = p < 0 ? -p : 2 * (n - 1) - p;
    return p;
}

// e^x for x <= 0 (clamped at -87): x log2 e split into the nearest integer and
// a fraction in [-0.5, 0.5], whose power of two is a degree-6 Taylor
// polynomial (relative error below 2e-7). Branch-free, so loops over it
// vectorise.
inline float expNegative(float x) {
    x = x < -87.0f ? -87.0f : x;
    const float t = x * 1.44269504088896341f;
    const int i = int(t - 0.5f);
    const float f = (t - float(i)) * 0.69314718055994531f;
    const float p =
        1.0f +
        f * (1.0f +
             f * (0.5f + f * (1.0f / 6 + f * (1.0f / 24 + f * (1.0f / 120 + f * (1.0f / 720))))));
    int32_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    bits += int32_t(uint32_t(i) << 23);
    float out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

} // namespace look
