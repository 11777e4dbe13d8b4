#include "LxHDREngineController.h"

#include "LxPhotoReader.h"
#include "LxReinhard.h"
#include "LxPixelBudget.h"
#include "LxStretch.h"
#include "QCVHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

const char* lxHDRResultMessageKey(int code) {
    switch (code) {
    case LxHDRSizeMismatch:
        return QT_TRANSLATE_NOOP("MainWindow", "IDS_SAME_SIZE");
    case LxHDRReadFailed:
        return QT_TRANSLATE_NOOP("MainWindow", "IDS_READ_FAILED");
    default:
        return QT_TRANSLATE_NOOP("MainWindow", "IDS_ERROR");
    }
}

LxHDREngineController* LxHDREngineController::globalInstance() {
    static LxHDREngineController instance;
    return &instance;
}

bool LxHDREngineController::reportStep(LxAnalysisStep step, int done, int total) const {
    if (lxStopRequested(m_cancel)) return false;
    if (m_progress) m_progress(step, done, total);
    // The report may be what brings the stop (a dialog's Cancel).
    return !lxStopRequested(m_cancel);
}

LxAnalysisResult LxHDREngineController::analyse(const LxAnalysisRequest& request) {
    LxAnalysisResult result;
    result.files = request.files;
    m_progress = request.progress;
    m_cancel = request.cancel;
    // An exception must never leave the analysis: OpenCV and allocation
    // failures become an ordinary "cannot create HDR" result.
    try {
        setRemoveGhosts(request.removeGhosts);
        QList<QImage> images;
        result.code = beginAnalyse(request.files, images);
        if (result.code == LxHDRSuccess && request.files.size() >= 2) {
            images.clear();
            const bool overMap = !request.radianceMapWanted && !request.radianceMapOnly;
            if (!request.radianceMapOnly) {
                if (!reportStep(LxAnalysisStep::ToneMapping, 0, 1))
                    result.code = LxHDRCancelled;
                else if (!m_mergedRange)
                    result.image = tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
                else if (overMap)
                    result.image = pictureOverMap(hdr, *m_mergedRange);
                else
                    result.image = toWorkingImage(lxTonemapReinhard(hdr, 1.0f, 0.0f, 0.0f, 1.0f,
                                                                    &*m_mergedRange, m_spareFrame));
            }
            if (!overMap) result.radianceMap = hdr;
        } else if (result.code == LxHDRSuccess && !images.isEmpty()) {
            result.image = images.first();
        }
    } catch (const std::exception&) {
        result.code = LxHDRError;
    }
    hdr.release();
    m_mergedRange.reset();
    m_spareFrame.release();
    const bool failed =
        result.code != LxHDRSuccess ||
        (result.image.isNull() && !(request.radianceMapOnly && !result.radianceMap.empty()));
    if (failed) {
        result.image = QImage();
        result.radianceMap.release();
        if (result.code == LxHDRSuccess) result.code = LxHDRError;
        result.failureText = failureText;
    } else {
        result.referenceFile = referenceFile;
    }
    m_progress = nullptr;
    m_cancel = nullptr;
    return result;
}

int LxHDREngineController::beginAnalyse(const QList<QString>& paths, QList<QImage>& images) {
    files = paths;
    m_mergedRange.reset();
    m_spareFrame.release();
    failureText.clear();
    referenceFile.clear();
    if (files.isEmpty()) return LxHDRReadFailed;
    if (files.size() == 1) {
        const int code = initSingleMode(images);
        if (code == LxHDRSuccess) referenceFile = files.first();
        return code;
    }
    return initBracketingMode(images);
}

QImage LxHDREngineController::decodeImage(const QString& path, QString* failure, int* code) {
    LxPhoto photo = lxReadPhoto(path);
    if (photo.status == LxPhoto::Ok) return std::move(photo.image);
    if (failure) *failure = photo.failureText;
    if (code) *code = readFailureCode(photo.status);
    return QImage();
}

int LxHDREngineController::readFailureCode(LxPhoto::Status status) {
    return status == LxPhoto::TooLarge ? LxHDRTooLarge : LxHDRReadFailed;
}

QString LxHDREngineController::tooLargeText(const QString& path, const QSize& size) {
    return lxTooLargeText(path, size);
}

QSize LxHDREngineController::roundedSize(const QSize& size) {
    return QSize((size.width() + 3) / 4 * 4, (size.height() + 1) / 2 * 2);
}

QImage LxHDREngineController::pictureOverMap(const cv::Mat& hdr, const LxChannelRange& range) {
    QImage picture = lxTonemapReinhard(hdr, 1.0f, 0.0f, 0.0f, 1.0f, &range, hdr);
    const QSize target = roundedSize(picture.size());
    if (picture.isNull() || target == picture.size()) return picture;
    // The stretched rows go after the picture's in each row of the map, to
    // its end; they never cover a picture row the stretch reads.
    const size_t at = (size_t(picture.width()) * 3 + 15) & ~size_t(15);
    const size_t line = size_t(picture.bytesPerLine()), bytes = size_t(target.width()) * 3;
    const uchar* base = picture.constBits();
    if (at + bytes > line || base + at + line * size_t(target.height() - 1) + bytes > hdr.datalimit)
        return toWorkingImage(std::move(picture));
    auto* keep = new cv::Mat(hdr);
    QImage out(
        const_cast<uchar*>(base) + at, target.width(), target.height(), qsizetype(line),
        QImage::Format_RGB888, [](void* m) { delete static_cast<cv::Mat*>(m); }, keep);
    stretchInto(picture, out);
    return out;
}

void LxHDREngineController::stretchInto(const QImage& rgb, QImage& out) {
    if (out.height() == rgb.height()) {
        // Across alone, as a cut of a few columns needs: row by row, each
        // row while it is in cache.
        const LxRowStretch stretch(rgb.width(), out.width());
        uchar* to = out.bits();
        cv::parallel_for_(cv::Range(0, rgb.height()), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                stretch(rgb.constScanLine(y), to + qsizetype(y) * out.bytesPerLine());
        });
        return;
    }
    if (out.width() == rgb.width()) {
        // Down alone: each row from two.
        const LxHeightStretch stretch(rgb.height(), out.height());
        uchar* to = out.bits();
        cv::parallel_for_(cv::Range(0, out.height()), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                stretch(rgb.constScanLine(stretch.upperRow(y)),
                        rgb.constScanLine(stretch.lowerRow(y)), y,
                        to + qsizetype(y) * out.bytesPerLine(), 3 * out.width());
        });
        return;
    }
    // Both: each source row stretched across once (per core), kept as
    // long as the rows made next mix it.
    const LxRowStretch across(rgb.width(), out.width());
    const LxHeightStretch down(rgb.height(), out.height());
    const int samples = 3 * out.width();
    uchar* to = out.bits();
    cv::parallel_for_(cv::Range(0, out.height()), [&](const cv::Range& rows) {
        std::vector<short> kept[2] = {std::vector<short>(size_t(samples)),
                                      std::vector<short>(size_t(samples))};
        int keptRow[2] = {-1, -1};
        auto row = [&](int source, int other) -> const short* {
            for (int i = 0; i < 2; ++i)
                if (keptRow[i] == source) return kept[i].data();
            const int i = keptRow[0] == other ? 1 : 0; // keep the other one
            across.sums(rgb.constScanLine(source), kept[i].data());
            keptRow[i] = source;
            return kept[i].data();
        };
        for (int y = rows.start; y < rows.end; ++y) {
            const int upper = down.upperRow(y), lower = down.lowerRow(y);
            const short* u = row(upper, lower);
            const short* l = row(lower, upper);
            down(u, l, y, to + qsizetype(y) * out.bytesPerLine(), samples);
        }
    });
}

QImage LxHDREngineController::toWorkingImage(QImage image) {
    if (image.isNull()) return image;
    // Decoded photos are mostly 32-bit: stretch them straight into 24 bits.
    const QSize rounded = roundedSize(image.size());
    if (rounded != image.size() &&
        (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32))
        return lxStretchToRgb888(image, rounded);
    // Moving lets Qt convert in place when it can, instead of copying.
    QImage rgb = std::move(image).convertToFormat(QImage::Format_RGB888);
    const QSize target = roundedSize(rgb.size());
    if (rgb.isNull() || target == rgb.size()) return rgb;
    // A smooth (bilinear) stretch by at most three columns and one row.
    // OpenCV does it straight on the 24-bit rows; the toolkit's smooth scale
    // would detour through a 32-bit copy of the whole photo.
    QImage out(target, QImage::Format_RGB888);
    if (out.isNull()) return out;
    stretchInto(rgb, out);
    return out;
}

int LxHDREngineController::initSingleMode(QList<QImage>& images) {
    if (!reportStep(LxAnalysisStep::Decoding, 0, 1)) return LxHDRCancelled;
    int code = LxHDRReadFailed;
    QImage decoded = decodeImage(files.first(), &failureText, &code);
    if (decoded.isNull()) return code;
    if (!reportStep(LxAnalysisStep::Decoding, 1, 1)) return LxHDRCancelled;
    QImage image = toWorkingImage(std::move(decoded));
    if (image.isNull()) return LxHDRReadFailed;
    images.append(image);
    return LxHDRSuccess;
}

QImage LxHDREngineController::tonemapReinhard(float gamma, float intensity, float lightAdapt,
                                              float colorAdapt) {
    if (hdr.empty()) return QImage();
    // Global adaptation runs fused in three passes; per-pixel adaptation
    // (never asked for by the analysis) goes through OpenCV's operator.
    if (lightAdapt == 0.f)
        return toWorkingImage(lxTonemapReinhard(hdr, gamma, intensity, lightAdapt, colorAdapt));
    cv::Mat ldr;
    cv::createTonemapReinhard(gamma, intensity, lightAdapt, colorAdapt)->process(hdr, ldr);
    cv::Mat bytes;
    ldr.convertTo(bytes, CV_8UC3, 255.0, 0);
    ldr.release();
    return toWorkingImage(QCVHelper::cvMat2QImage(bytes));
}
