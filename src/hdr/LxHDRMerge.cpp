#include "LxHDRMerge.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <opencv2/core/utility.hpp>
#include <utility>

namespace {

// Rows per merge band: each band is made and then raised to exp() while its
// rows are still in cache, and both cores share the bands.
constexpr int kMergeBandRows = 32;
// Bands a core may have made but not yet stored (see lxMergeExposures).
constexpr size_t kBandsAhead = 4;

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
// frame's pixels are `Step` bytes apart (B, G, R and maybe a fourth byte).
template <int Step>
void mergeRows(const DebevecTables& tables, const std::vector<float>& logExposure,
               const std::vector<cv::Mat>& frames, const cv::Range& r, cv::Mat& out) {
    const float third = float(1.0 / 3.0);
    const size_t n = frames.size();
    std::vector<const uchar*> rows(n);
    for (int y = r.start; y < r.end; ++y) {
        for (size_t i = 0; i < n; ++i)
            rows[i] = frames[i].ptr<uchar>(y);
        float* o = out.ptr<float>(y - r.start);
        for (int x = 0; x < out.cols; ++x, o += 3) {
            float sum[3] = {0.0f, 0.0f, 0.0f}, weights = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                const uchar* z = rows[i] + Step * x;
                const float* e = logExposure.data() + i * 3 * 256;
                const float w =
                    ((tables.weight[z[0]] + tables.weight[z[1]]) + tables.weight[z[2]]) * third;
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

// Bands handed out in order, and when a band may be stored: once every
// earlier band has read its frame rows. Frames lying in the map's own
// memory (no frame row r beginning before the map's row r, as the
// bracketing lays them out) leave a band's rows over frame rows that only
// earlier bands read.
class LxBandOrder {
public:
    explicit LxBandOrder(int bands) : m_read(size_t(bands), 0) {}
    int next() { return m_next++; }
    void markRead(int band) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_read[size_t(band)] = 1;
        while (m_readBefore < int(m_read.size()) && m_read[size_t(m_readBefore)])
            ++m_readBefore;
        m_changed.notify_all();
    }
    bool earlierRead(int band) {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_readBefore >= band;
    }
    void waitUntilEarlierRead(int band) {
        std::unique_lock<std::mutex> guard(m_lock);
        m_changed.wait(guard, [&] { return m_readBefore >= band; });
    }

private:
    std::atomic<int> m_next{0};
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<char> m_read;
    int m_readBefore = 0; // bands [0, m_readBefore) have all been read
};

} // namespace

void LxChannelRange::include(const LxChannelRange& other) {
    for (int c = 0; c < 3; ++c)
        lo[c] = std::min(lo[c], other.lo[c]), hi[c] = std::max(hi[c], other.hi[c]);
}

LxChannelRange lxChannelRangeOfRows(const cv::Mat& rows) {
    LxChannelRange r;
    for (int y = 0; y < rows.rows; ++y) {
        const float* s = rows.ptr<float>(y);
        for (int x = 0; x < rows.cols; ++x, s += 3)
            for (int c = 0; c < 3; ++c)
                r.lo[c] = std::min(r.lo[c], s[c]), r.hi[c] = std::max(r.hi[c], s[c]);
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
    // A band made, raised to exp() and lifted in `out`, its extremes taken.
    auto make = [&](int b, cv::Mat& out) {
        const cv::Range r(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
        if (type == CV_8UC4)
            mergeRows<4>(tables, logExposure, aligned, r, out);
        else
            mergeRows<3>(tables, logExposure, aligned, r, out);
        cv::exp(out, out);
        lxLiftClippedHighlights(out, aligned.front().rowRange(r), times.front());
        if (range) extremes[size_t(b)] = lxChannelRangeOfRows(out);
    };
    if (!inPlace) {
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& some) {
            for (int b = some.start; b < some.end; ++b) {
                cv::Mat out =
                    radiance.rowRange(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
                make(b, out);
            }
        });
    } else {
        // Each band is made aside and stored once the bands before it have
        // read the frame rows it overwrites; until then its core goes on
        // with the next band, a few at most.
        LxBandOrder order(bands);
        cv::parallel_for_(cv::Range(0, std::max(1, cv::getNumThreads())), [&](const cv::Range&) {
            std::vector<std::pair<int, cv::Mat>> waiting; // bands made, oldest first
            std::vector<cv::Mat> spare;                   // whole-band buffers
            auto storeReady = [&](size_t keep) {
                while (!waiting.empty()) {
                    const int b = waiting.front().first;
                    if (!order.earlierRead(b)) {
                        if (waiting.size() <= keep) return;
                        order.waitUntilEarlierRead(b);
                    }
                    const cv::Mat& made = waiting.front().second;
                    const int height =
                        std::min(rows, (b + 1) * kMergeBandRows) - b * kMergeBandRows;
                    made.rowRange(0, height).copyTo(
                        radiance.rowRange(b * kMergeBandRows, b * kMergeBandRows + height));
                    spare.push_back(made);
                    waiting.erase(waiting.begin());
                }
            };
            for (int b = order.next(); b < bands; b = order.next()) {
                if (spare.empty()) spare.emplace_back(kMergeBandRows, radiance.cols, CV_32FC3);
                const int height = std::min(rows, (b + 1) * kMergeBandRows) - b * kMergeBandRows;
                waiting.emplace_back(b, spare.back());
                spare.pop_back();
                cv::Mat out = waiting.back().second.rowRange(0, height);
                make(b, out);
                order.markRead(b);
                storeReady(kBandsAhead);
            }
            storeReady(0);
        });
    }
    if (range) {
        *range = LxChannelRange();
        for (const LxChannelRange& e : extremes)
            range->include(e);
    }
    return radiance;
}
