#include "LxHDREngineController.h"

#include "LxGhostMask.h"
#include "LxHDRHelper.h"
#include "LxHDRMerge.h"
#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <new>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <vector>

namespace {

// One chosen file while the set is read.
struct LxImageItem {
    QString path;
    double exposure = 0.0;
};

// One decoded photo, kept for the merge.
struct LxExposureRecord {
    QString path;
    cv::Mat image; // CV_8UC3, B, G, R
    double exposure;
};

// Exclusion band of the aligner around each photo's median, in grey levels.
constexpr int kExcludeRange = 6;
// The decoded photo as a B, G, R matrix owning its pixels.
cv::Mat toBgrMatrix(const QImage& decoded) {
    if (decoded.format() == QImage::Format_RGB32) {
        // The same bytes as the RGB888 route, in one pass with no
        // intermediate image: a 12 MP photo spares 36 MB and a copy.
        const cv::Mat bgra(decoded.height(), decoded.width(), CV_8UC4,
                           const_cast<uchar*>(decoded.constBits()), size_t(decoded.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    }
    const QImage rgb = decoded.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) throw std::bad_alloc();
    return QCVHelper::QImage2cvMat(rgb, true);
}

// Decodes, checks and estimates every file in order; stops at the first
// failure without touching the files after it. `decoded(n)` is told after
// each frame and stops the reading (cancelled) by returning false.
int readExposures(const QList<QString>& files, std::vector<LxExposureRecord>& records,
                  QString& refusal, const std::function<bool(int)>& decoded) {
    std::vector<LxImageItem> items;
    items.reserve(size_t(files.size()));
    for (const QString& path : files)
        items.push_back({path, 0.0});
    records.reserve(items.size());
    QSize referenceSize;
    for (LxImageItem& item : items) {
        int code = LxHDRReadFailed;
        QImage image = LxHDREngineController::decodeImage(item.path, &refusal, &code);
        if (image.isNull()) return code;
        if (records.empty())
            referenceSize = image.size();
        else if (image.size() != referenceSize)
            return LxHDRSizeMismatch;
        item.exposure = LxHDRHelper::exposureTime(image);
        cv::Mat bgr = toBgrMatrix(image);
        // The decoded photo is not needed by anyone once its matrix exists.
        image = QImage();
        records.push_back({item.path, std::move(bgr), item.exposure});
        if (!decoded(int(records.size()))) return LxHDRCancelled;
    }
    return LxHDRSuccess;
}

} // namespace

int LxHDREngineController::initBracketingMode(QList<QImage>&) {
    // The decoded photos are not handed back: nothing reads them in this mode,
    // and keeping them would hold one more frame per photo through the merge.
    try {
        std::vector<LxExposureRecord> records;
        const int total = int(files.size());
        if (!reportStep(LxAnalysisStep::Decoding, 0, total)) return LxHDRCancelled;
        const int code = readExposures(files, records, failureText, [&](int done) {
            return reportStep(LxAnalysisStep::Decoding, done, total);
        });
        if (code != LxHDRSuccess) return code;
        if (!reportStep(LxAnalysisStep::Aligning, 0, 1)) return LxHDRCancelled;

        std::vector<double> estimates;
        for (const LxExposureRecord& r : records)
            estimates.push_back(r.exposure);
        const LxMergePlan plan = LxHDRHelper::planMerge(estimates);
        // The aligner takes the middle photo when no time reaches 1.0.
        const int reference = plan.reference >= 0 ? plan.reference : int(plan.order.size()) / 2;
        const QString referencePath = records[size_t(plan.order[size_t(reference)])].path;
        std::vector<float> times;
        std::vector<cv::Mat> matrices;
        for (int i : plan.order) {
            times.push_back(float(records[size_t(i)].exposure));
            matrices.push_back(records[size_t(i)].image);
        }
        records.clear();

        cv::Ptr<cv::AlignMTB> aligner =
            cv::createAlignIndexMTB(plan.maxBits, kExcludeRange, true, plan.reference);
        std::vector<cv::Mat> aligned(matrices);
        aligner->process(matrices, aligned);
        matrices.clear();

        // The previous map is replaced either way; dropping it first keeps
        // two radiance maps from living side by side.
        hdr.release();
        if (!reportStep(LxAnalysisStep::Merging, 0, 1)) return LxHDRCancelled;
        if (m_removeGhosts)
            lxRemoveGhosts(aligned, plan.reference >= 0 ? plan.reference : int(aligned.size()) / 2);
        hdr = lxMergeExposures(aligned, times);
        referenceFile = referencePath;
        return LxHDRSuccess;
    } catch (const std::exception&) {
        // cv::Exception and std::bad_alloc alike: every buffer above is owned
        // by a local, so unwinding has released it.
        hdr.release();
        return LxHDRError;
    }
}
