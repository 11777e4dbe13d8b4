#pragma once
// Agreement of two 8-bit images by PSNR and by the share of samples within a
// few levels: the bound our looks keep to OpenCV's. On failure both images
// are written to the temporary folder, side by side, for a look.
#include <QDir>
#include <QString>
#include <QTest>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

struct LookFidelity {
    double psnr = 0.0;
    double within = 0.0; // share of samples that differ by at most `levels`
};

inline LookFidelity lookFidelity(const cv::Mat& actual, const cv::Mat& expected, int levels = 3) {
    LookFidelity f;
    f.psnr = cv::PSNR(actual, expected);
    cv::Mat diff;
    cv::absdiff(actual, expected, diff);
    const cv::Mat close = diff.reshape(1) <= levels;
    f.within = double(cv::countNonZero(close)) / double(close.total());
    return f;
}

// PSNR at least 40 dB and 99 % of samples within 3 levels, else the images
// land in the temporary folder as name_actual.png and name_expected.png.
#define VELMORA_COMPARE_LOOK(actual, expected, name)                                               \
    do {                                                                                           \
        const LookFidelity fidelity_ = lookFidelity(actual, expected);                             \
        if (fidelity_.psnr < 40.0 || fidelity_.within < 0.99) {                                    \
            const QString base_ = QDir::temp().filePath(QString(name).replace('/', '_'));          \
            cv::imwrite((base_ + "_actual.png").toStdString(), actual);                            \
            cv::imwrite((base_ + "_expected.png").toStdString(), expected);                        \
            QFAIL(qPrintable(QStringLiteral("%1: PSNR %2 dB, %3 % within 3 levels; see %4_*.png")  \
                                 .arg(name)                                                        \
                                 .arg(fidelity_.psnr, 0, 'f', 2)                                   \
                                 .arg(fidelity_.within * 100.0, 0, 'f', 3)                         \
                                 .arg(base_)));                                                    \
        }                                                                                          \
    } while (false)
