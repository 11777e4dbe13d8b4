#pragma once
#include <cfloat>
#include <opencv2/core.hpp>
#include <vector>

// Per-channel extremes of a radiance map (B, G, R).
struct LxChannelRange {
    float lo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float hi[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    void include(const LxChannelRange& other);
};

// The extremes of the rows of a CV_32FC3 map, on the calling thread.
LxChannelRange lxChannelRangeOfRows(const cv::Mat& rows);
// Takes the extremes without SSE2 even where it is there (for tests
// comparing the two).
extern bool lxMergePlain;

// Merges aligned exposures (all CV_8UC3 B, G, R or all CV_8UC4 B, G, R, X,
// darkest first) with exposure times `times` into a CV_32FC3 radiance map:
// Debevec's weighted mean of log(z) - log(t) with a linear response and the
// hat weight, OpenCV's MergeDebevec bit for bit, except where the darkest
// frame is at or near clipping: there the radiance is lifted to what that
// frame alone implies (see lxLiftClippedHighlights).
// When `range` is given it receives the map's extremes, taken band by band
// as the map is made, which spares the tone map a pass over it. The map is
// made in the memory of `into` when it is large enough (see lxRadianceIn).
// Frames may lie in that memory too, provided no frame's row y begins
// before the map's row y: the map overwrites them as it goes.
cv::Mat lxMergeExposures(const std::vector<cv::Mat>& aligned, const std::vector<float>& times,
                         LxChannelRange* range = nullptr, const cv::Mat& into = cv::Mat());

// A CV_32FC3 map of `size` in the memory of `store` (a continuous CV_32FC3
// matrix at least as large) sharing it, else a new one.
cv::Mat lxRadianceIn(const cv::Mat& store, cv::Size size);

// Clipped highlights: every frame reads about 255 there and each 255 stands
// for 255 over its own time, so the plain mean lands far below what the
// darkest frame implies and a clipped window comes out darker than the cloud
// beside it. Where the darkest frame's brightest channel is above
// kLiftStart the radiance moves (in log space) towards max(radiance,
// z / t) of that frame, reaching it at kLiftFull; below kLiftStart nothing
// changes. Both matrices cover the same rows.
void lxLiftClippedHighlights(cv::Mat& radiance, const cv::Mat& darkest, float darkestTime);

// The darkest frame's brightest channel from which highlights are lifted
// (about a stop below clipping in sRGB) and where the lift is complete.
constexpr int kLiftStart = 192;
constexpr int kLiftFull = 250;
