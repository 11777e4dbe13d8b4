// Detail enhancement and the edge-preserving filter: three iterations of the
// recursive domain transform, each a horizontal and a vertical pass run
// forward then backward. Between passes the image lives in a 16-bit plane
// (values in 1/65535 of their range), so a pass reads and writes 2 bytes per
// sample and quantises once (below 0.01 of a level); within a pass the
// recursion runs in float. Horizontal passes split the rows among the
// workers, vertical passes split the columns, so no pass transposes.
#include "LookColour.h"
#include "LookKernels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int kIterations = 3;
constexpr int kRowsPerJob = 16;
constexpr int kColumnsPerJob = 512;
// Rows of a vertical pass between two polls of the stop flag.
constexpr int kPollRows = 64;

// sigma of iteration i: the iterations' variances add up to sigmaS^2, each
// a quarter of the one before.
float iterationSigma(float sigmaS, int i) {
    return float(sigmaS * std::sqrt(3.0) * std::pow(2.0, kIterations - (i + 1)) /
                 std::sqrt(std::pow(4.0, kIterations) - 1));
}

// ln a with a = e^(-sqrt 2 / sigma) rounded to float, as the feedback a^d
// is taken of the rounded a.
float logFeedback(float sigma) {
    return float(std::log(double(float(std::exp(-std::sqrt(2.0) / double(sigma))))));
}

// The image being filtered: C samples per pixel, values in 0..range held in
// 16 bits between passes, the guide that gives the steps of the domain
// transform and the sink of the final values. Filter supplies
//   float range; kSavedBytesPerPixel, kGuideBytesPerPixel;
//   void initialRow(int y, float* out) const;     // C * width values
//   const void* guideAt(int y, int x0) const;     // where the steps are read from
//   void stepsAcross(int y, float* step) const;   // step[x] between x - 1 and x, x >= 1
//   void stepsDown(int y, int x0, int n, const void* below, float* step) const;
//       // steps between rows y and y + 1 (below: row y + 1 saved, or null)
//   void saveRow(int y, int x0, int n, void* keep) const;
//   void emit(int y, int x0, int n, const float* values) const;
template <int C, class Filter> class Transform {
public:
    Transform(const Filter& filter, int width, int height, float sigmaS, float sigmaR,
              const LxStopFlag* stop, LookKernels kernels)
        : f(filter), w(width), h(height), sigmaS(sigmaS), sigmaR(sigmaR), stop(stop),
          kernels(kernels) {}

    int run() {
        try {
            plane = look::makePlane<uint16_t>(size_t(w) * h * C);
            if (!plane) return kLookRejected;
            scratch.resize(size_t(look::workerCount()));
            for (Scratch& s : scratch)
                s.allocate(w);
        } catch (const std::bad_alloc&) {
            return kLookRejected;
        }
        scale = 65535.0f / f.range;
        for (int i = 0; i < kIterations; ++i) {
            const float logA = logFeedback(iterationSigma(sigmaS, i));
            if (!across(i, logA) || !down(logA, i == kIterations - 1)) return kLookStopped;
        }
        return kLookDone;
    }

private:
    const Filter& f;
    const int w, h;
    const float sigmaS, sigmaR;
    const LxStopFlag* const stop;
    const LookKernels kernels;
    look::Plane<uint16_t> plane;
    float scale = 1.0f;

    // Rows of one worker, made once per call.
    static constexpr int kGroup = C == 1 ? 8 : 4; // rows filtered side by side (see recurseAlong)
    static constexpr int kLanes = kGroup * C;
    struct Scratch {
        std::vector<float> one, step, factor, lanes, factors; // across
        std::vector<float> prev, cur;                         // down
        std::vector<uint8_t> below;
        void allocate(int width) {
            const size_t wide = size_t(std::max(width, kColumnsPerJob));
            one.resize(wide * C);
            step.resize(wide * C);
            factor.resize(wide * C);
            lanes.resize(wide * kLanes);
            factors.resize(wide * kLanes);
            prev.resize(size_t(kColumnsPerJob) * C);
            cur.resize(size_t(kColumnsPerJob) * C);
            below.resize(size_t(kColumnsPerJob) * Filter::kSavedBytesPerPixel);
        }
    };
    std::vector<Scratch> scratch;

    uint16_t* row(int y) const { return plane.get() + size_t(y) * w * C; }
    void load(const uint16_t* q, float* v, int n) const {
        const float inverse = 1.0f / scale;
        for (int i = 0; i < n; ++i)
            v[i] = float(q[i]) * inverse;
    }
    void keep(const float* v, uint16_t* q, int n) const {
        for (int i = 0; i < n; ++i)
            q[i] = uint16_t(std::clamp(v[i] * scale + 0.5f, 0.0f, 65535.0f));
    }
    // Steps per pixel to feedback per sample.
    void feedback(float* factor, float* step, int pixels, float logA) const {
        look::feedbackRow(factor, step, pixels, logA, kernels);
        if (C > 1)
            for (int x = pixels - 1; x >= 0; --x)
                for (int c = C - 1; c >= 0; --c)
                    factor[x * C + c] = factor[x];
    }

    bool across(int iteration, float logA) {
        const int jobs = (h + kRowsPerJob - 1) / kRowsPerJob;
        return look::runJobs(jobs, int(scratch.size()), [&](int job, int worker) {
            if (lxStopRequested(stop)) return false;
            Scratch& s = scratch[size_t(worker)];
            float* const one = s.one.data();
            float* const step = s.step.data();
            float* const factor = s.factor.data();
            float* const lanes = s.lanes.data();
            float* const factors = s.factors.data();
            const int end = std::min(h, (job + 1) * kRowsPerJob);
            for (int y0 = job * kRowsPerJob; y0 < end; y0 += kGroup) {
                const int rows = std::min(kGroup, end - y0);
                for (int r = 0; r < kGroup; ++r) {
                    if (r < rows) {
                        if (iteration == 0)
                            f.initialRow(y0 + r, one);
                        else
                            load(row(y0 + r), one, w * C);
                        step[0] = 0.0f;
                        f.stepsAcross(y0 + r, step);
                        look::feedbackRow(factor, step, w, logA, kernels);
                    } else {
                        std::fill(one, one + size_t(w) * C, 0.0f);
                        std::fill(factor, factor + w, 0.0f);
                    }
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < C; ++c) {
                            lanes[size_t(x) * kLanes + r * C + c] = one[size_t(x) * C + c];
                            factors[size_t(x) * kLanes + r * C + c] = factor[size_t(x)];
                        }
                }
                look::recurseAlong(lanes, factors, w, kLanes, kernels);
                for (int r = 0; r < rows; ++r) {
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < C; ++c)
                            one[size_t(x) * C + c] = lanes[size_t(x) * kLanes + r * C + c];
                    keep(one, row(y0 + r), w * C);
                }
            }
            return true;
        });
    }

    // A vertical pass visits a new page on every row, where the hardware
    // prefetcher does not follow; asking for the rows a few ahead hid the
    // wait that took a third of the pass.
    static constexpr int kAhead = 4;
    void prefetch(int y, int x0, int n) const {
        const char* p = reinterpret_cast<const char*>(row(y) + size_t(x0) * C);
        for (size_t b = 0; b < size_t(n) * C * sizeof(uint16_t); b += 64)
            __builtin_prefetch(p + b);
        const char* g = static_cast<const char*>(f.guideAt(y, x0));
        for (size_t b = 0; b < size_t(n) * Filter::kGuideBytesPerPixel; b += 64)
            __builtin_prefetch(g + b);
    }

    bool down(float logA, bool last) {
        const int jobs = (w + kColumnsPerJob - 1) / kColumnsPerJob;
        return look::runJobs(jobs, int(scratch.size()), [&](int job, int worker) {
            const int x0 = job * kColumnsPerJob, n = std::min(kColumnsPerJob, w - x0);
            const int samples = n * C;
            Scratch& s = scratch[size_t(worker)];
            std::vector<float>& prev = s.prev;
            std::vector<float>& cur = s.cur;
            std::vector<float>& step = s.step;
            std::vector<float>& factor = s.factor;
            std::vector<uint8_t>& below = s.below;
            load(row(0) + x0 * C, prev.data(), samples);
            for (int y = 1; y < h; ++y) {
                if (y % kPollRows == 0 && lxStopRequested(stop)) return false;
                if (y + kAhead < h) prefetch(y + kAhead, x0, n);
                f.stepsDown(y - 1, x0, n, nullptr, step.data());
                feedback(factor.data(), step.data(), n, logA);
                load(row(y) + x0 * C, cur.data(), samples);
                look::recurseRow(cur.data(), prev.data(), factor.data(), samples, kernels);
                keep(cur.data(), row(y) + x0 * C, samples);
                prev.swap(cur);
            }
            // prev holds row h - 1; the backward sweep starts from it.
            if (last) {
                f.saveRow(h - 1, x0, n, below.data());
                f.emit(h - 1, x0, n, prev.data());
            }
            for (int y = h - 2; y >= 0; --y) {
                if (y % kPollRows == 0 && lxStopRequested(stop)) return false;
                if (y >= kAhead) prefetch(y - kAhead, x0, n);
                f.stepsDown(y, x0, n, last ? below.data() : nullptr, step.data());
                feedback(factor.data(), step.data(), n, logA);
                load(row(y) + x0 * C, cur.data(), samples);
                look::recurseRow(cur.data(), prev.data(), factor.data(), samples, kernels);
                if (last) {
                    f.saveRow(y, x0, n, below.data());
                    f.emit(y, x0, n, cur.data());
                } else {
                    keep(cur.data(), row(y) + x0 * C, samples);
                }
                prev.swap(cur);
            }
            return true;
        });
    }
};

// Edge-preserving filter: the B-G-R samples in 0..1 are both the values and
// the guide; a step is 1 + sigmaS / sigmaR times the L1 distance of
// neighbours. The last pass may overwrite the source (in place), so the
// backward sweep keeps the source row below it.
struct EdgeFilter {
    static constexpr int kSavedBytesPerPixel = 3;
    static constexpr int kGuideBytesPerPixel = 3;
    const uint8_t* src;
    int srcPitch;
    uint8_t* dst;
    int dstPitch;
    int width;
    float ratio; // sigmaS / sigmaR per level: (sigmaS / sigmaR) / 255
    float range = 1.0f;

    const uint8_t* at(int y) const { return src + size_t(y) * srcPitch; }
    const void* guideAt(int y, int x0) const { return at(y) + 3 * x0; }
    void initialRow(int y, float* out) const {
        const uint8_t* p = at(y);
        for (int i = 0; i < width * 3; ++i)
            out[i] = float(p[i]) * (1.0f / 255.0f);
    }
    static int distance(const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    void stepsAcross(int y, float* step) const {
        const uint8_t* p = at(y);
        for (int x = 1; x < width; ++x)
            step[x] = ratio * float(distance(p + 3 * x, p + 3 * (x - 1)));
    }
    void stepsDown(int y, int x0, int n, const void* below, float* step) const {
        const uint8_t* a = at(y) + 3 * x0;
        const uint8_t* b = below ? static_cast<const uint8_t*>(below) : at(y + 1) + 3 * x0;
        for (int x = 0; x < n; ++x)
            step[x] = ratio * float(distance(a + 3 * x, b + 3 * x));
    }
    void saveRow(int y, int x0, int n, void* keep) const {
        std::memcpy(keep, at(y) + 3 * x0, size_t(n) * 3);
    }
    void emit(int y, int x0, int n, const float* v) const {
        uint8_t* d = dst + size_t(y) * dstPitch + 3 * x0;
        for (int i = 0; i < n * 3; ++i)
            d[i] = uint8_t(std::min(255.0f, std::fabs(v[i]) * 255.0f + 0.5f));
    }
};

// A preview's domain-transform steps measured on the photo it was made
// from: between two preview pixels, the photo's lightness steps summed along
// the photo from one's centre to the other's, averaged across their
// footprint. Made small, a photo loses the fine texture whose steps keep
// the base layer from smoothing across it; summing the photo's own steps
// gives the preview the photo's distances (spatial sigma in preview pixels).
class PhotoSteps {
public:
    // photo: 8-bit lightness (255 = L 100), at least w x h.
    PhotoSteps(LookImage photo, int w, int h) : p(photo) {
        columnStart = bounds(w, photo.width);
        rowStart = bounds(h, photo.height);
        columnCentre = centres(w, photo.width);
        rowCentre = centres(h, photo.height);
    }

    // Summed photo steps between x - 1 and x, x >= 1, of preview row y.
    void across(int y, int w, float scale, float* step) const {
        std::vector<int32_t>& sums = rowSums(size_t(p.width));
        std::fill(sums.begin(), sums.end(), 0);
        const int r0 = rowStart[size_t(y)], r1 = rowStart[size_t(y) + 1];
        for (int r = r0; r < r1; ++r) {
            const uint8_t* g = p.pixels + size_t(r) * p.pitch;
            for (int u = 1; u < p.width; ++u)
                sums[size_t(u)] += std::abs(int(g[u]) - int(g[u - 1]));
        }
        for (int u = 1; u < p.width; ++u) // running sum: sums[u] = steps up to u
            sums[size_t(u)] += sums[size_t(u) - 1];
        const float perRow = scale / float(r1 - r0);
        for (int x = 1; x < w; ++x) {
            const int total =
                sums[size_t(columnCentre[size_t(x)])] - sums[size_t(columnCentre[size_t(x) - 1])];
            step[x] = perRow * float(total);
        }
    }

    // Summed photo steps between preview rows y and y + 1, columns x0..x0+n.
    void down(int y, int x0, int n, float scale, float* step) const {
        const int u0 = columnStart[size_t(x0)], u1 = columnStart[size_t(x0 + n)];
        std::vector<int32_t>& sums = rowSums(size_t(u1 - u0));
        std::fill(sums.begin(), sums.end(), 0);
        for (int r = rowCentre[size_t(y)] + 1; r <= rowCentre[size_t(y) + 1]; ++r) {
            const uint8_t* g = p.pixels + size_t(r) * p.pitch;
            const uint8_t* above = g - p.pitch;
            for (int u = u0; u < u1; ++u)
                sums[size_t(u - u0)] += std::abs(int(g[u]) - int(above[u]));
        }
        for (int x = 0; x < n; ++x) {
            const int a = columnStart[size_t(x0 + x)], b = columnStart[size_t(x0 + x + 1)];
            int total = 0;
            for (int u = a; u < b; ++u)
                total += sums[size_t(u - u0)];
            step[x] = scale * float(total) / float(b - a);
        }
    }

private:
    LookImage p;
    std::vector<int> columnStart, rowStart;   // footprints: [start[i], start[i + 1])
    std::vector<int> columnCentre, rowCentre; // the photo pixel at each centre

    static std::vector<int> bounds(int n, int photo) {
        std::vector<int> b(static_cast<size_t>(n) + 1);
        for (int i = 0; i <= n; ++i)
            b[size_t(i)] = int(int64_t(i) * photo / n);
        return b;
    }
    static std::vector<int> centres(int n, int photo) {
        std::vector<int> c(static_cast<size_t>(n));
        const double s = double(photo) / n;
        for (int i = 0; i < n; ++i)
            c[size_t(i)] = std::clamp(int(std::lround((i + 0.5) * s - 0.5)), 0, photo - 1);
        return c;
    }
    // One worker's sums; the workers are the pool's threads.
    static std::vector<int32_t>& rowSums(size_t n) {
        thread_local std::vector<int32_t> sums;
        if (sums.size() < n) sums.resize(n);
        return sums;
    }
};

// Detail enhancement: the value and the guide are the float Lab lightness
// (0..100, steps in units of L / 255); the result is L + 2 (L - base) with a
// and b of the source, written as sRGB bytes.
struct DetailFilter {
    static constexpr float kPhotoStep = 100.0f / 255.0f; // L per level of the photo's lightness
    static constexpr int kSavedBytesPerPixel = 0;
    static constexpr int kGuideBytesPerPixel = sizeof(float);
    const uint8_t* src;
    int srcPitch;
    uint8_t* dst;
    int dstPitch;
    int width;
    float ratio; // (sigmaS / sigmaR) / 255
    const float* lightness;
    const look::SrgbLab* lab;
    const PhotoSteps* photo; // null: the steps of the image itself
    float range = 100.0f;

    const float* light(int y) const { return lightness + size_t(y) * width; }
    const void* guideAt(int y, int x0) const { return light(y) + x0; }
    void initialRow(int y, float* out) const {
        std::memcpy(out, light(y), sizeof(float) * size_t(width));
    }
    void stepsAcross(int y, float* step) const {
        if (photo) return photo->across(y, width, ratio * kPhotoStep, step);
        const float* l = light(y);
        for (int x = 1; x < width; ++x)
            step[x] = ratio * std::fabs(l[x] - l[x - 1]);
    }
    void stepsDown(int y, int x0, int n, const void*, float* step) const {
        if (photo) return photo->down(y, x0, n, ratio * kPhotoStep, step);
        const float* a = light(y) + x0;
        const float* b = light(y + 1) + x0;
        for (int x = 0; x < n; ++x)
            step[x] = ratio * std::fabs(b[x] - a[x]);
    }
    void saveRow(int, int, int, void*) const {}
    void emit(int y, int x0, int n, const float* base) const {
        const uint8_t* s = src + size_t(y) * srcPitch + 3 * x0;
        uint8_t* d = dst + size_t(y) * dstPitch + 3 * x0;
        const float* l = light(y) + x0;
        for (int x = 0; x < n; ++x) {
            float a, b;
            lab->chroma(s + 3 * x, &a, &b);
            lab->toPixel(base[x] + 3.0f * (l[x] - base[x]), a, b, d + 3 * x);
        }
    }
};

bool validSigmas(float sigmaS, float sigmaR) {
    return std::isfinite(sigmaS) && std::isfinite(sigmaR) && sigmaS > 0.0f && sigmaR > 0.0f;
}

} // namespace

int LookEdgePreserve(LookImage source, uint8_t* destination, int destinationPitch, float sigmaS,
                     float sigmaR, const LxStopFlag* stop, LookKernels kernels) {
    if (!look::validImage(source, destination, destinationPitch) || !validSigmas(sigmaS, sigmaR))
        return kLookRejected;
    if (lxStopRequested(stop)) return kLookStopped;
    const EdgeFilter filter{source.pixels,    source.pitch, destination,
                            destinationPitch, source.width, (sigmaS / sigmaR) / 255.0f};
    return Transform<3, EdgeFilter>(filter, source.width, source.height, sigmaS, sigmaR, stop,
                                    kernels)
        .run();
}

namespace {

int detailEnhance(LookImage source, const LookImage* photo, uint8_t* destination,
                  int destinationPitch, float sigmaS, float sigmaR, const LxStopFlag* stop,
                  LookKernels kernels) {
    if (!look::validImage(source, destination, destinationPitch) || !validSigmas(sigmaS, sigmaR))
        return kLookRejected;
    if (lxStopRequested(stop)) return kLookStopped;
    const int w = source.width, h = source.height;
    look::Plane<float> lightness;
    std::unique_ptr<look::SrgbLab> lab;
    std::unique_ptr<PhotoSteps> steps;
    try {
        lightness = look::makePlane<float>(size_t(w) * h);
        lab.reset(new look::SrgbLab);
        if (photo) steps.reset(new PhotoSteps(*photo, w, h));
    } catch (const std::bad_alloc&) {
        return kLookRejected;
    }
    if (!lightness) return kLookRejected;
    const bool whole =
        look::runJobs((h + kRowsPerJob - 1) / kRowsPerJob, look::workerCount(), [&](int job, int) {
            if (lxStopRequested(stop)) return false;
            const int y1 = std::min(h, (job + 1) * kRowsPerJob);
            for (int y = job * kRowsPerJob; y < y1; ++y) {
                const uint8_t* p = source.pixels + size_t(y) * source.pitch;
                float* l = lightness.get() + size_t(y) * w;
                for (int x = 0; x < w; ++x)
                    l[x] = lab->lightness(p + 3 * x);
            }
            return true;
        });
    if (!whole) return kLookStopped;
    const DetailFilter filter{
        source.pixels,   source.pitch, destination, destinationPitch, w, (sigmaS / sigmaR) / 255.0f,
        lightness.get(), lab.get(),    steps.get()};
    return Transform<1, DetailFilter>(filter, w, h, sigmaS, sigmaR, stop, kernels).run();
}

} // namespace

int LookDetailEnhance(LookImage source, uint8_t* destination, int destinationPitch, float sigmaS,
                      float sigmaR, const LxStopFlag* stop, LookKernels kernels) {
    return detailEnhance(source, nullptr, destination, destinationPitch, sigmaS, sigmaR, stop,
                         kernels);
}

int LookDetailEnhancePreview(LookImage source, LookImage photoLightness, uint8_t* destination,
                             int destinationPitch, float sigmaS, float sigmaR,
                             const LxStopFlag* stop, LookKernels kernels) {
    const LookImage& p = photoLightness;
    if (!p.pixels || p.width < source.width || p.height < source.height || p.pitch < p.width)
        return kLookRejected;
    return detailEnhance(source, &p, destination, destinationPitch, sigmaS, sigmaR, stop, kernels);
}
