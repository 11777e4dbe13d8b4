/*
 * Provides the inputs of the HDR benchmarks. One part lists the paths of the real nine-frame
 * bracket set. Another makes three exposures of one photo by cropping shifted windows and passing
 * each through an sRGB exposure table. A third writes those frames as JPEG and returns their
 * paths.
 */
#include "benchdata.h"

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace benchdata {

namespace {
const std::string kData = VELMORA_TESTDATA_DIR;

// sRGB byte -> linear light -> times `gain` -> sRGB byte.
cv::Mat exposureLut(double gain) {
    // Each entry goes byte, then linear light, then times gain, then back to a byte. With gain 4,
    // byte 128 gives linear ≈ 0.216, then 0.863, then byte 239.
    cv::Mat lut(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        double lin = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        // Clips at 1 so that brightened values saturate at 255 instead of wrapping.
        lin = std::min(1.0, lin * gain);
        const double e = lin <= 0.0031308 ? lin * 12.92 : 1.055 * std::pow(lin, 1 / 2.4) - 0.055;
        lut.at<uchar>(i) = cv::saturate_cast<uchar>(e * 255.0);
    }
    return lut;
}
} // namespace

std::vector<std::string> largestBracketSet() {
    std::vector<std::string> files;
    // Nine paths, IMG_3869 to IMG_3877; none is checked for existence.
    for (int n = 3869; n <= 3877; ++n)
        files.push_back(kData + "/brackets/iphone_xr_night_9_orient8/IMG_" + std::to_string(n) +
                        ".jpeg");
    return files;
}

std::vector<cv::Mat> twelveMegapixelFrames() {
    const cv::Mat photo = cv::imread(kData + "/photos/olympusEP3_museum_12MP.jpg");
    // The largest window reaches 16 + 4 + 4000 = 4020 by 12 + 3 + 3000 = 3015, which this size
    // check covers.
    if (photo.empty() || photo.cols < 4032 || photo.rows < 3024) return {};
    // Gains of 1/4, 1 and 4 are -2, 0 and +2 EV.
    const double gains[3] = {0.25, 1.0, 4.0};
    const cv::Point moves[3] = {{-5, 3}, {0, 0}, {4, -6}};
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 3; ++i) {
        const cv::Mat window = photo(cv::Rect(cv::Point(16, 12) + moves[i], cv::Size(4000, 3000)));
        cv::Mat frame;
        // The window only views the photo; LUT writes a new matrix, so each frame owns its pixels.
        cv::LUT(window, exposureLut(gains[i]), frame);
        frames.push_back(frame);
    }
    return frames;
}

std::vector<std::string> writeTwelveMegapixelFiles(const std::string& dir) {
    std::vector<std::string> files;
    const std::vector<cv::Mat> frames = twelveMegapixelFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        files.push_back(dir + "/frame" + std::to_string(i) + ".jpg");
        cv::imwrite(files.back(), frames[i], {cv::IMWRITE_JPEG_QUALITY, 95});
    }
    return files;
}

} // namespace benchdata
