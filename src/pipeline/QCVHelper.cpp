/*
 * Moves 8-bit pixels between QImage and cv::Mat, choosing the path by the source's type or format
 * and passing its row step, so padded rows are read correctly.
 */
#include "QCVHelper.h"

#include <cstring>
#include <opencv2/imgproc.hpp>

QImage QCVHelper::cvMat2QImage(const cv::Mat& mat) {
    switch (mat.type()) {
    case CV_8UC4:
        // The wrapper borrows mat's memory, so copy() detaches it before the function returns.
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_ARGB32)
            .copy();
    // rgbSwapped() builds a new image, turning the matrix's B, G, R bytes into R, G, B.
    case CV_8UC3:
        return QImage(mat.data, mat.cols, mat.rows, qsizetype(mat.step), QImage::Format_RGB888)
            .rgbSwapped();
    case CV_8UC1: {
        QImage image(mat.cols, mat.rows, QImage::Format_Indexed8);
        if (image.isNull()) return image;
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, i, i);
        image.setColorTable(table);
        // Copied row by row because QImage pads each scanline to 4 bytes: a 5-pixel row takes 8
        // bytes, while mat's step may be 5.
        for (int y = 0; y < mat.rows; ++y)
            std::memcpy(image.scanLine(y), mat.ptr(y), mat.cols);
        return image;
    }
    default:
        return QImage();
    }
}

cv::Mat QCVHelper::QImage2cvMat(const QImage& image, bool clone) {
    // The const_cast only lets cv::Mat describe the memory; the RGB888 path
    // writes into its own copy, never into the image.
    auto* bits = const_cast<uchar*>(image.constBits());
    const size_t step = size_t(image.bytesPerLine());
    switch (image.format()) {
    case QImage::Format_Indexed8: {
        cv::Mat m(image.height(), image.width(), CV_8UC1, bits, step);
        return clone ? m.clone() : m;
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        cv::Mat m(image.height(), image.width(), CV_8UC4, bits, step);
        return clone ? m.clone() : m;
    }
    case QImage::Format_RGB888: {
        cv::Mat m(image.height(), image.width(), CV_8UC3, bits, step);
        cv::Mat bgr;
        // A new matrix is returned even when clone is false, since the swap always writes fresh
        // memory.
        cv::cvtColor(m, bgr, cv::COLOR_BGR2RGB);
        return bgr;
    }
    default:
        return cv::Mat();
    }
}
