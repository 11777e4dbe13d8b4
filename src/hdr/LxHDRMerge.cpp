#include "LxHDRMerge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <opencv2/core/utility.hpp>

namespace {

// Rows per merge band: each band is made and then raised to exp() while its
// rows are still in cache, and both cores share the bands.
constexpr int kMergeBandRows = 32;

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

// Rows r of the radiance from the frames' rows r, before exp().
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
                const uchar* z = rows[i] + 3 * x;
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
    const float invTime = 1.f / darkestTime;
    const float invRamp = 1.f / float(kLiftFull - kLiftStart);
    for (int y = 0; y < radiance.rows; ++y) {
        float* r = radiance.ptr<float>(y);
        const uchar* z = darkest.ptr<uchar>(y);
        for (int x = 0; x < radiance.cols; ++x, r += 3, z += 3) {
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
    for (const cv::Mat& frame : aligned)
        CV_Assert(frame.type() == CV_8UC3 && frame.size() == aligned.front().size());
    const DebevecTables tables(times);
    const std::vector<float> logExposure = logExposureTables(tables);
    cv::Mat radiance = lxRadianceIn(into, aligned.front().size());
    const int rows = radiance.rows;
    const int bands = (rows + kMergeBandRows - 1) / kMergeBandRows;
    std::vector<LxChannelRange> extremes(range ? size_t(bands) : 0);
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& some) {
        for (int b = some.start; b < some.end; ++b) {
            const cv::Range r(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
            cv::Mat out = radiance.rowRange(r);
            mergeRows(tables, logExposure, aligned, r, out);
            cv::exp(out, out);
            lxLiftClippedHighlights(out, aligned.front().rowRange(r), times.front());
            if (range) extremes[size_t(b)] = lxChannelRangeOfRows(out);
        }
    });
    if (range) {
        *range = LxChannelRange();
        for (const LxChannelRange& e : extremes)
            range->include(e);
    }
    return radiance;
}
