#pragma once
#include <opencv2/core.hpp>
#include <string>
#include <vector>

// Inputs shared by the HDR benchmarks; empty when the test data is absent.
namespace benchdata {

// The largest real bracket set: nine 12 MP phone frames (EXIF-rotated).
std::vector<std::string> largestBracketSet();
// Three 4000 x 3000 frames of one real photo at -2, 0 and +2 EV, the dark and
// bright ones moved by a few pixels, B, G, R.
std::vector<cv::Mat> twelveMegapixelFrames();
// The same frames written as JPEG (quality 95) into `dir`; returns their paths.
std::vector<std::string> writeTwelveMegapixelFiles(const std::string& dir);

} // namespace benchdata
