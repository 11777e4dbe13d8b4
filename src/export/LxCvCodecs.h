#pragma once
#include <opencv2/core.hpp>
#include <string>
#include <vector>

// OpenCV's file codecs, loaded with the first file that needs them. Linked
// into the program, their library and the hundred it pulls in (GDAL, DICOM,
// HEIF, ...) cost every start, a command line's too, about 0.15 s; only
// TIFF results and radiance maps use them.
namespace LxCvCodecs {

enum Status { Done = 0, Failed = 1, OutOfMemory = 2, Unavailable = 3 };

// cv::imencode(extension, image, bytes, params). message: OpenCV's own
// error text when it threw one.
Status encode(const char* extension, const cv::Mat& image, const std::vector<int>& params,
              std::vector<uchar>& bytes, std::string* message);
// cv::imwrite(path, image, params); errno tells why a refused write failed.
Status write(const std::string& path, const cv::Mat& image, const std::vector<int>& params,
             std::string* message);

} // namespace LxCvCodecs
