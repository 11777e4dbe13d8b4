#include "LxHDRMerge.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <opencv2/photo.hpp>

namespace {

// Rows per merge band: the band's float temporaries stay around a megabyte,
// so they are recycled by the allocator instead of mapped and faulted afresh.
constexpr int kMergeBandRows = 32;

// One band through OpenCV's own merge: the result of one call over the frame.
void mergeBand(cv::MergeDebevec& merge, const std::vector<cv::Mat>& band,
               const std::vector<float>& times, cv::Mat& out) {
    const uchar* before = out.data;
    merge.process(band, out, times);
    CV_Assert(out.data == before); // written in place, not reallocated
}

std::vector<cv::Mat> rowsOf(const std::vector<cv::Mat>& mats, const cv::Range& r) {
    std::vector<cv::Mat> band(mats.size());
    for (size_t i = 0; i < mats.size(); ++i)
        band[i] = mats[i].rowRange(r);
    return band;
}

} // namespace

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

cv::Mat lxMergeExposures(const std::vector<cv::Mat>& aligned, const std::vector<float>& times) {
    CV_Assert(!aligned.empty() && aligned.size() == times.size());
    cv::Mat radiance(aligned.front().size(), CV_32FC3);
    const int rows = radiance.rows;
    const int bands = (rows + kMergeBandRows - 1) / kMergeBandRows;
    // The merge is a per-pixel formula, so bands of rows give exactly the map
    // of one call over the frame while the temporaries shrink to band size
    // and both cores share the work.
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        cv::Ptr<cv::MergeDebevec> merge = cv::createMergeDebevec();
        for (int b = range.start; b < range.end; ++b) {
            const cv::Range r(b * kMergeBandRows, std::min(rows, (b + 1) * kMergeBandRows));
            const std::vector<cv::Mat> band = rowsOf(aligned, r);
            cv::Mat out = radiance.rowRange(r);
            mergeBand(*merge, band, times, out);
            lxLiftClippedHighlights(out, band.front(), times.front());
        }
    });
    return radiance;
}
