#include "LxHDRMerge.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <opencv2/core/utility.hpp>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows per merge band: each band is made and then raised to exp() while its
// rows are still in cache, and both cores share the bands.
constexpr int kMergeBandRows = 32;
// Bands a core takes at a time when frames lie in the map's memory (see
// lxMergeExposures).
constexpr int kRunBands = 8;

// OpenCV's Debevec merge with its linear response, fused: each output sample
// is made in one pass over the frames' pixels, with the same float
// operations in the same order, so the map is OpenCV's bit for bit without
// the frame-sized temporaries it zeroes and fills for every call (with the
// page faults, half the merge's time). The tables come from the same OpenCV
// calls it makes.
struct DebevecTables {
    float weight[256];         // the hat: z + 1 below 128, 256 - z from there
    float logResponse[3][256]; // log of the linear response, 1 for z = 0
    std::vector<float> logTimes;

    explicit DebevecTables(const std::vector<float>& times) {
        for (int z = 0; z < 256; ++z)
            weight[z] = z < 128 ? float(z) + 1.0f : float(256 - z);
        cv::Mat response(256, 1, CV_32FC3);
        for (int z = 0; z < 256; ++z)
            response.at<cv::Vec3f>(z) = cv::Vec3f::all(float(std::max(z, 1)));
        cv::Mat logs;
        cv::log(response, logs);
        for (int z = 0; z < 256; ++z)
            for (int c = 0; c < 3; ++c)
                logResponse[c][z] = logs.at<cv::Vec3f>(z)[c];
        cv::Mat t = cv::Mat(times, true), logT;
        cv::log(t, logT);
        logTimes.assign(logT.begin<float>(), logT.end<float>());
    }
};

// Each frame's log(response) - log(time) by channel and level, the
// difference the merge takes for every sample, made once.
std::vector<float> logExposureTables(const DebevecTables& tables) {
    std::vector<float> t(tables.logTimes.size() * 3 * 256);
    for (size_t i = 0; i < tables.logTimes.size(); ++i)
        for (int c = 0; c < 3; ++c)
            for (int z = 0; z < 256; ++z)
                t[(i * 3 + size_t(c)) * 256 + size_t(z)] =
                    tables.logResponse[c][z] - tables.logTimes[i];
    return t;
}

// Rows r of the radiance from the frames' rows r, before exp(). Each
// frame's pixels are `Step` bytes apart (B, G, R and maybe a fourth byte);
// `Count` frames when it is not 0 (the loop over them then unrolled), else
// any number.
template <int Step, int Count>
void mergeRows(const DebevecTables& tables, const std::vector<float>& logExposure,
               const std::vector<cv::Mat>& frames, const cv::Range& r, cv::Mat& out) {
    const float third = float(1.0 / 3.0);
    const size_t n = Count ? size_t(Count) : frames.size();
    std::vector<const uchar*> rows(n);
    const float* weight = tables.weight;
    for (int y = r.start; y < r.end; ++y) {
        for (size_t i = 0; i < n; ++i)
            rows[i] = frames[i].ptr<uchar>(y);
        float* o = out.ptr<float>(y - r.start);
        for (int x = 0; x < out.cols; ++x, o += 3) {
            float sum[3] = {0.0f, 0.0f, 0.0f}, weights = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                const uchar* z = rows[i] + Step * x;
                const float* e = logExposure.data() + i * 3 * 256;
                const float w = ((weight[z[0]] + weight[z[1]]) + weight[z[2]]) * third;
                sum[0] += w * e[z[0]];
                sum[1] += w * e[256 + z[1]];
                sum[2] += w * e[512 + z[2]];
                weights += w;
            }
            const float inverse = 1.0f / weights;
            for (int c = 0; c < 3; ++c)
                o[c] = sum[c] * inverse;
        }
    }
}

// The bytes a matrix's pixels span, from its first to its last.
std::pair<const uchar*, const uchar*> span(const cv::Mat& m) {
    if (m.empty()) return {nullptr, nullptr};
    return {m.data, m.ptr<uchar>(m.rows - 1) + size_t(m.cols) * m.elemSize()};
}

bool shareMemory(const cv::Mat& a, const cv::Mat& b) {
    const auto x = span(a), y = span(b);
    return x.first && y.first && x.first < y.second && y.first < x.second;
}

// Which bands have read their frame rows, and runs of bands handed out in
// order, one run to a core at a time.
class LxBandOrder {
public:
    explicit LxBandOrder(int bands) : m_read(size_t(bands), 0) {}
    // The first band of the next run of `length`.
    int nextRun(int length) { return m_next.fetch_add(length); }
    void markRead(int band) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_read[size_t(band)] = 1;
        m_changed.notify_all();
    }
    // Whether bands [from, to) have all read their frame rows.
    bool read(int from, int to) {
        std::lock_guard<std::mutex> guard(m_lock);
        return allRead(from, to);
    }
    void waitUntilRead(int from, int to) {
        std::unique_lock<std::mutex> guard(m_lock);
        m_changed.wait(guard, [&] { return allRead(from, to); });
    }

private:
    bool allRead(int from, int to) const {
        for (int b = std::max(from, 0); b < to; ++b)
            if (!m_read[size_t(b)]) return false;
        return true;
    }
    std::atomic<int> m_next{0};
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<char> m_read;
};

// The first row of the frames that memory from `start` on covers: the rows
// a map row written there may overwrite are this one and later ones. A
// frame row is read only by the map row of the same number.
int firstRowCovered(const std::vector<cv::Mat>& frames, const uchar* start) {
    int first = INT_MAX;
    for (const cv::Mat& f : frames) {
        const ptrdiff_t past = start - f.data - ptrdiff_t(f.cols * f.elemSize());
        const ptrdiff_t pitch = ptrdiff_t(f.step[0]);
        const ptrdiff_t row = past < 0 ? 0 : past / pitch + 1;
        if (row < f.rows) first = std::min(first, int(row));
    }
    return first;
}

} // namespace

void LxChannelRange::include(const LxChannelRange& other) {
    for (int c = 0; c < 3; ++c)
        lo[c] = std::min(lo[c], other.lo[c]), hi[c] = std::max(hi[c], other.hi[c]);
}

bool lxMergePlain = false;

namespace {
// Samples [from, to) of a row of B, G, R floats into `r`, one at a time.
void rangeOfSamplesPlain(const float* s, int from, int to, LxChannelRange& r) {
    for (int i = from; i < to; ++i)
        r.lo[i % 3] = std::min(r.lo[i % 3], s[i]), r.hi[i % 3] = std::max(r.hi[i % 3], s[i]);
}

#if defined(__SSE2__)
// Four pixels (twelve samples) at a time, in three registers whose lanes
// hold channels 0 1 2 0, 1 2 0 1 and 2 0 1 2, folded into their channels
// at the end: the plain loop's extremes (min and max pass over a NaN as it
// does). Returns how many samples it took.
int rangeOfSamplesSse2(const float* s, int samples, LxChannelRange& r) {
    __m128 lo[3], hi[3];
    for (int k = 0; k < 3; ++k)
        lo[k] = _mm_set1_ps(FLT_MAX), hi[k] = _mm_set1_ps(-FLT_MAX);
    const int whole = samples / 12 * 12;
    for (int i = 0; i < whole; i += 12)
        for (int k = 0; k < 3; ++k) {
            const __m128 v = _mm_loadu_ps(s + i + 4 * k);
            lo[k] = _mm_min_ps(v, lo[k]), hi[k] = _mm_max_ps(v, hi[k]);
        }
    alignas(16) float los[12], his[12];
    for (int k = 0; k < 3; ++k)
        _mm_store_ps(los + 4 * k, lo[k]), _mm_store_ps(his + 4 * k, hi[k]);
    for (int i = 0; i < 12; ++i)
        r.lo[i % 3] = std::min(r.lo[i % 3], los[i]), r.hi[i % 3] = std::max(r.hi[i % 3], his[i]);
    return whole;
}
#endif
} // namespace

LxChannelRange lxChannelRangeOfRows(const cv::Mat& rows) {
    LxChannelRange r;
    for (int y = 0; y < rows.rows; ++y) {
        const float* s = rows.ptr<float>(y);
        const int samples = rows.cols * 3;
        int done = 0;
#if defined(__SSE2__)
        if (!lxMergePlain) done = rangeOfSamplesSse2(s, samples, r);
#endif
        rangeOfSamplesPlain(s, done, samples, r);
    }
    return r;
}

void lxLiftClippedHighlights(cv::Mat& radiance, const cv::Mat& darkest, float darkestTime) {
    const int step = darkest.channels();
    const float invTime = 1.f / darkestTime;
    const float invRamp = 1.f / float(kLiftFull - kLiftStart);
    for (int y = 0; y < radiance.rows; ++y) {
        float* r = radiance.ptr<float>(y);
        const uchar* z = darkest.ptr<uchar>(y);
        for (int x = 0; x < radiance.cols; ++x, r += 3, z += step) {
            const int brightest = std::max({z[0], z[1], z[2]});
            if (brightest <= kLiftStart) continue;
            const float s = std::min(1.f, float(brightest - kLiftStart) * invRamp);
            for (int c = 0; c < 3; ++c) {
                const float alone = float(std::max<int>(z[c], 1)) * invTime;
                if (alone > r[c]) r[c] *= std::pow(alone / r[c], s);
            }
        }
    }
}

cv::Mat lxRadianceIn(const cv::Mat& store, cv::Size size) {
    const size_t samples = size_t(size.width) * size_t(size.height) * 3;
    if (store.type() != CV_32FC3 || !store.isContinuous() || size.empty() ||
        store.total() * 3 < samples || store.total() * 3 > size_t(INT_MAX))
        return cv::Mat(size, CV_32FC3);
    // The store as one row of floats, cut to length and folded into the
    // map's rows: a view that keeps the store's memory alive.
    return store.reshape(1, 1).colRange(0, int(samples)).reshape(3, size.height);
}

cv::Mat lxMergeExposures(const std::vector<cv::Mat>& aligned, const std::vector<float>& times,
                         LxChannelRange* range, const cv::Mat& into) {
    CV_Assert(!aligned.empty() && aligned.size() == times.size());
    const int type = aligned.front().type();
    CV_Assert(type == CV_8UC3 || type == CV_8UC4);
    for (const cv::Mat& frame : aligned)
        CV_Assert(frame.type() == type && frame.size() == aligned.front().size());
    const DebevecTables tables(times);
    const std::vector<float> logExposure = logExposureTables(tables);
    cv::Mat radiance = lxRadianceIn(into, aligned.front().size());
    const int rows = radiance.rows;
    const int bands = (rows + kMergeBandRows - 1) / kMergeBandRows;
    const bool inPlace = std::any_of(aligned.begin(), aligned.end(),
                                     [&](const cv::Mat& f) { return shareMemory(f, radiance); });
    std::vector<LxChannelRange> extremes(range ? size_t(bands) : 0);
    auto bandRows = [&](int b) {
        return cv::Range(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
    };
    // Rows r made, raised to exp() and lifted in `out`, their extremes
    // added to band b's.
    auto make = [&](int b, const cv::Range& r, cv::Mat& out) {
        const bool three = aligned.size() == 3;
        if (type == CV_8UC4)
            three ? mergeRows<4, 3>(tables, logExposure, aligned, r, out)
                  : mergeRows<4, 0>(tables, logExposure, aligned, r, out);
        else
            three ? mergeRows<3, 3>(tables, logExposure, aligned, r, out)
                  : mergeRows<3, 0>(tables, logExposure, aligned, r, out);
        cv::exp(out, out);
        lxLiftClippedHighlights(out, aligned.front().rowRange(r), times.front());
        if (range) extremes[size_t(b)].include(lxChannelRangeOfRows(out));
    };
    if (!inPlace) {
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& some) {
            for (int b = some.start; b < some.end; ++b) {
                cv::Mat out = radiance.rowRange(bandRows(b));
                make(b, bandRows(b), out);
            }
        });
    } else {
        // Frames lie in the map's memory (no frame row r beginning before
        // the map's row r): a map row written covers only frame rows of its
        // number or lower. Each core takes a run of bands and makes them in
        // order. A band whose rows cover frame rows that only bands already
        // made read (its own run's, mostly) is made a row at a time, each
        // row stored at once; any other (at the start of a run) is made
        // aside and stored when those bands are done.
        LxBandOrder order(bands);
        std::vector<int> firstReader(static_cast<size_t>(bands));
        for (int b = 0; b < bands; ++b) {
            const int row = firstRowCovered(aligned, radiance.ptr<uchar>(bandRows(b).start));
            firstReader[size_t(b)] = std::min(b, row / kMergeBandRows);
        }
        auto ready = [&](int b) { return order.read(firstReader[size_t(b)], b); };
        cv::parallel_for_(cv::Range(0, std::max(1, cv::getNumThreads())), [&](const cv::Range&) {
            std::vector<std::pair<int, cv::Mat>> waiting; // bands made aside, oldest first
            std::vector<cv::Mat> spare;                   // whole-band buffers
            cv::Mat row(1, radiance.cols, CV_32FC3);
            auto store = [&](bool wait) {
                for (size_t i = 0; i < waiting.size();) {
                    const int b = waiting[i].first;
                    if (!ready(b)) {
                        if (!wait) {
                            ++i;
                            continue;
                        }
                        order.waitUntilRead(firstReader[size_t(b)], b);
                    }
                    const cv::Range r = bandRows(b);
                    waiting[i].second.rowRange(0, r.size()).copyTo(radiance.rowRange(r));
                    spare.push_back(waiting[i].second);
                    waiting.erase(waiting.begin() + ptrdiff_t(i));
                }
            };
            for (int first = order.nextRun(kRunBands); first < bands;
                 first = order.nextRun(kRunBands)) {
                for (int b = first; b < std::min(bands, first + kRunBands); ++b) {
                    const cv::Range r = bandRows(b);
                    if (ready(b)) {
                        for (int y = r.start; y < r.end; ++y) {
                            make(b, cv::Range(y, y + 1), row);
                            row.copyTo(radiance.row(y));
                        }
                    } else {
                        if (spare.empty())
                            spare.emplace_back(kMergeBandRows, radiance.cols, CV_32FC3);
                        waiting.emplace_back(b, spare.back());
                        spare.pop_back();
                        cv::Mat out = waiting.back().second.rowRange(0, r.size());
                        make(b, r, out);
                    }
                    order.markRead(b);
                    store(false);
                }
            }
            store(true);
        });
    }
    if (range) {
        *range = LxChannelRange();
        for (const LxChannelRange& e : extremes)
            range->include(e);
    }
    return radiance;
}
