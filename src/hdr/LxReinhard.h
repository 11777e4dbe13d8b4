#pragma once
#include "LxHDRMerge.h"

#include <QImage>
#include <opencv2/core.hpp>

// Reinhard's global tone map of a CV_32FC3 radiance map (B, G, R), the same
// formula as OpenCV's TonemapReinhard with light adaptation 0 followed by the
// 8-bit conversion: normalise to [0, 1], key from the log-mean grey, each
// channel x -> x / ((intensity' x adaptation)^key + x) with a constant
// adaptation per channel, normalise again, 1/gamma power, x 255, rounded.
// Three passes over the map instead of a dozen full-size temporaries, written
// straight into an RGB888 image of the map's size. Null for an empty or
// non-CV_32FC3 map, for light adaptation other than 0 (the adaptation is then
// per pixel), or when memory runs out.
// `known`, when given, holds the map's extremes (as the merge gives them)
// and spares the first pass. The image is written into the memory of
// `spare` (a frame nothing reads any more) when it is large enough, and
// keeps it alive: pages already in use, not fresh ones the kernel zeroes.
// `spare` may be `hdr` itself, for a caller that needs the map no more:
// each row's bytes then go over the start of its own row of floats (the
// image's rows are as far apart as the map's).
QImage lxTonemapReinhard(const cv::Mat& hdr, float gamma, float intensity, float lightAdapt,
                         float colorAdapt, const LxChannelRange* known = nullptr,
                         const cv::Mat& spare = cv::Mat());

// Takes the statistics and writes the bytes without SSE2 even where it is
// there (for tests comparing the two).
extern bool lxReinhardPlain;
