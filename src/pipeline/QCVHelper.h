#pragma once
#include <QImage>
#include <opencv2/core.hpp>

// Conversions between QImage and cv::Mat. Colour matrices are B, G, R (, A).
class QCVHelper {
public:
    QCVHelper() = default;
    // A new image that never shares memory with mat; null for unsupported types.
    static QImage cvMat2QImage(const cv::Mat& mat);
    // A matrix over the image's pixels (a deep copy when clone is true); empty
    // for unsupported formats. RGB888 images come back in B, G, R order.
    static cv::Mat QImage2cvMat(const QImage& image, bool clone);
};
