#include "LxHDRMerge.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <opencv2/photo.hpp>

namespace {

// Rows per merge band: the band's float temporaries stay around a megabyte,
// so they are recycled by the allocator instead of mapped and faulted afresh.
constexpr int kMergeBandRows = 32;

// Debevec's tables for 8-bit samples: the hat weight (1 at both ends, 128 in
// the middle) and the log of the linear response, whose 0 reads as 1.
struct MergeTables {
    float hat[256];
    float logZ[256];
    MergeTables() {
        for (int z = 0; z < 256; ++z) {
            hat[z] = z < 128 ? float(z + 1) : float(256 - z);
            logZ[z] = std::log(float(std::max(z, 1)));
        }
    }
};

const MergeTables& tables() {
    static const MergeTables t;
    return t;
}

// One band through OpenCV's own merge: the result of one call over the frame.
void mergeBandOpenCV(cv::MergeDebevec& merge, const std::vector<cv::Mat>& band,
                     const std::vector<float>& times, cv::Mat& out) {
    const uchar* before = out.data;
    merge.process(band, out, times);
    CV_Assert(out.data == before); // written in place, not reallocated
}

// One band of the weighted merge; weights[i] empty means full say.
void mergeBandWeighted(const std::vector<cv::Mat>& band, const std::vector<cv::Mat>& weights,
                       const std::vector<float>& logTimes, cv::Mat& out) {
    const MergeTables& t = tables();
    const size_t n = band.size();
    for (int y = 0; y < out.rows; ++y) {
        float* dst = out.ptr<float>(y);
        for (int x = 0; x < out.cols; ++x) {
            float sum[3] = {0.f, 0.f, 0.f}, weightSum = 0.f;
            for (size_t i = 0; i < n; ++i) {
                const uchar* z = band[i].ptr<uchar>(y) + 3 * x;
                float w = (t.hat[z[0]] + t.hat[z[1]] + t.hat[z[2]]) / 3.f;
                if (!weights[i].empty()) w *= weights[i].ptr<uchar>(y)[x] * (1.f / 255.f);
                for (int c = 0; c < 3; ++c)
                    sum[c] += w * (t.logZ[z[c]] - logTimes[i]);
                weightSum += w;
            }
            // The reference always has its say, so weightSum > 0.
            const float inv = 1.f / weightSum;
            for (int c = 0; c < 3; ++c)
                dst[3 * x + c] = std::exp(sum[c] * inv);
        }
    }
}

std::vector<cv::Mat> rowsOf(const std::vector<cv::Mat>& mats, const cv::Range& r) {
    std::vector<cv::Mat> band(mats.size());
    for (size_t i = 0; i < mats.size(); ++i)
        if (!mats[i].empty()) band[i] = mats[i].rowRange(r);
    return band;
}

} // namespace

void lxLiftClippedHighlights(cv::Mat& radiance, const cv::Mat& darkest, float darkestTime,
                             const cv::Mat& weight) {
    const float invTime = 1.f / darkestTime;
    const float invRamp = 1.f / float(kLiftFull - kLiftStart);
    for (int y = 0; y < radiance.rows; ++y) {
        float* r = radiance.ptr<float>(y);
        const uchar* z = darkest.ptr<uchar>(y);
        const uchar* w = weight.empty() ? nullptr : weight.ptr<uchar>(y);
        for (int x = 0; x < radiance.cols; ++x, r += 3, z += 3) {
            const int brightest = std::max({z[0], z[1], z[2]});
            if (brightest <= kLiftStart) continue;
            float s = std::min(1.f, float(brightest - kLiftStart) * invRamp);
            if (w) s *= w[x] * (1.f / 255.f);
            if (s <= 0.f) continue;
            for (int c = 0; c < 3; ++c) {
                const float alone = float(std::max<int>(z[c], 1)) * invTime;
                if (alone > r[c]) r[c] *= std::pow(alone / r[c], s);
            }
        }
    }
}

cv::Mat lxMergeExposures(const std::vector<cv::Mat>& aligned, const std::vector<float>& times,
                         const std::vector<cv::Mat>& weights) {
    CV_Assert(!aligned.empty() && aligned.size() == times.size());
    CV_Assert(weights.empty() || weights.size() == aligned.size());
    cv::Mat radiance(aligned.front().size(), CV_32FC3);
    std::vector<float> logTimes;
    for (float t : times)
        logTimes.push_back(std::log(t));
    const int rows = radiance.rows;
    const int bands = (rows + kMergeBandRows - 1) / kMergeBandRows;
    // The merge is a per-pixel formula, so bands of rows give exactly the map
    // of one call over the frame while the temporaries shrink to band size
    // and both cores share the work.
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        cv::Ptr<cv::MergeDebevec> merge = weights.empty() ? cv::createMergeDebevec() : nullptr;
        for (int b = range.start; b < range.end; ++b) {
            const cv::Range r(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
            const std::vector<cv::Mat> band = rowsOf(aligned, r);
            cv::Mat out = radiance.rowRange(r);
            if (merge) {
                mergeBandOpenCV(*merge, band, times, out);
                lxLiftClippedHighlights(out, band.front(), times.front());
            } else {
                const std::vector<cv::Mat> bandWeights = rowsOf(weights, r);
                mergeBandWeighted(band, bandWeights, logTimes, out);
                lxLiftClippedHighlights(out, band.front(), times.front(), bandWeights.front());
            }
        }
    });
    return radiance;
}
