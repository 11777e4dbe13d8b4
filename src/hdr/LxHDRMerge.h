#pragma once
#include <opencv2/core.hpp>
#include <vector>

// Merges aligned exposures (CV_8UC3, B, G, R, darkest first) with exposure
// times `times` into a CV_32FC3 radiance map: Debevec's weighted mean of
// log(z) - log(t) with a linear response and the hat weight. With no
// `weights` this is OpenCV's MergeDebevec bit for bit; otherwise weights[i]
// (CV_8U, frame size, 255 = full say, or empty for full) scales what frame i
// contributes, so the ghost-free merge keeps the frames that agree.
// Either way, where the darkest frame is at or near clipping the radiance is
// lifted to what that frame alone implies (see lxLiftClippedHighlights).
cv::Mat lxMergeExposures(const std::vector<cv::Mat>& aligned, const std::vector<float>& times,
                         const std::vector<cv::Mat>& weights = {});

// Clipped highlights: every frame reads about 255 there and each 255 stands
// for 255 over its own time, so the plain mean lands far below what the
// darkest frame implies and a clipped window comes out darker than the cloud
// beside it. Where the darkest frame's brightest channel is above
// kLiftStart the radiance moves (in log space) towards max(radiance,
// z / t) of that frame, reaching it at kLiftFull; below kLiftStart nothing
// changes. `weight` (CV_8U or empty) scales the lift, so a darkest frame
// ruled out as a ghost lifts nothing. All matrices cover the same rows.
void lxLiftClippedHighlights(cv::Mat& radiance, const cv::Mat& darkest, float darkestTime,
                             const cv::Mat& weight = cv::Mat());

// The darkest frame's brightest channel from which highlights are lifted
// (about a stop below clipping in sRGB) and where the lift is complete.
constexpr int kLiftStart = 192;
constexpr int kLiftFull = 250;
