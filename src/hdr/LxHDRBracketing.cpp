#include "LxHDREngineController.h"

#include "LxGhostMask.h"
#include "LxHDRHelper.h"
#include "LxHDRMerge.h"
#include "LxThreadBudget.h"
#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <new>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One decoded photo, kept for the merge.
struct LxExposureRecord {
    QString path;
    cv::Mat image; // CV_8UC3, B, G, R
    double exposure;
    cv::MTBPyramid bitmaps; // the aligner's of `image`
};

// Exclusion band of the aligner around each photo's median, in grey levels.
constexpr int kExcludeRange = 6;
// The decoded photo as a B, G, R matrix owning its pixels. (Packing the
// decoded image where it lies was tried: on huge pages a fresh matrix is
// faster, and the packed image's heap stayed in pieces, 100 MB higher at
// the peak of nine frames. So was turning it upright in the same pass as
// the packing: no faster than the toolkit's turn, and 50 MB higher.)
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

// One frame as a decoding worker leaves it.
struct LxDecodedFrame {
    bool done = false;
    int code = LxHDRSuccess; // of its decode
    QString refusal;
    QSize size;
    LxExposureRecord record;
};

// Decodes, checks and estimates every file. Frames are decoded side by side
// (each decoder is single-threaded), but judged in order: the first frame
// that fails, or differs in size from the first, decides the result, as a
// reading one by one would. Nothing new is started once a frame failed or
// the reading was cancelled. `decoded(n)` is told, on the calling thread,
// once the first n frames are in and stops the reading by returning false.
int readExposures(const QList<QString>& files, std::vector<LxExposureRecord>& records,
                  QString& refusal, const std::function<bool(int)>& decoded) {
    const int count = int(files.size());
    std::vector<LxDecodedFrame> frames(static_cast<size_t>(count));
    std::mutex lock;
    std::condition_variable changed;
    int next = 0;
    bool stop = false;
    auto work = [&] {
        for (;;) {
            int index = 0;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (stop || next >= count) return;
                index = next++;
            }
            LxDecodedFrame frame;
            try {
                QImage image =
                    LxHDREngineController::decodeImage(files[index], &frame.refusal, &frame.code);
                if (!image.isNull()) {
                    frame.code = LxHDRSuccess;
                    frame.size = image.size();
                    frame.record.path = files[index];
                    frame.record.exposure = LxHDRHelper::exposureTime(image);
                    frame.record.image = toBgrMatrix(image);
                    image = QImage();
                    // The aligner's bitmaps of each frame are made here, while
                    // the other frames decode, and not after the last one.
                    frame.record.bitmaps = cv::alignIndexMTBPyramid(
                        frame.record.image, LxHDRHelper::alignmentBits(size_t(count)),
                        kExcludeRange);
                }
            } catch (const std::exception&) {
                frame.code = LxHDRError;
            }
            frame.done = true;
            std::lock_guard<std::mutex> guard(lock);
            if (frame.code != LxHDRSuccess) stop = true;
            frames[size_t(index)] = std::move(frame);
            changed.notify_all();
        }
    };
    // One frame in flight per core: each holds a decoded photo beside its
    // matrix for a moment.
    const int workers = std::min(count, lxThreadBudget());
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);
    auto finish = [&](int code) {
        {
            std::lock_guard<std::mutex> guard(lock);
            stop = true;
        }
        for (std::thread& t : threads)
            t.join();
        return code;
    };
    int code = LxHDRSuccess;
    QSize firstSize;
    records.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return frames[size_t(i)].done || (stop && next <= i); });
        if (!frames[size_t(i)].done) break; // never started: an earlier frame failed
        LxDecodedFrame frame = std::move(frames[size_t(i)]);
        guard.unlock();
        if (frame.code != LxHDRSuccess) {
            refusal = frame.refusal;
            code = frame.code;
            break;
        }
        if (records.empty()) {
            firstSize = frame.size;
        } else if (frame.size != firstSize) {
            code = LxHDRSizeMismatch;
            break;
        }
        records.push_back(std::move(frame.record));
        if (!decoded(int(records.size()))) {
            code = LxHDRCancelled;
            break;
        }
    }
    return finish(code);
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
        // Chosen once, for the aligner, the ghost mask and the EXIF: the
        // frame that first reaches 1.0, else the middle one.
        const int reference = plan.reference >= 0 ? plan.reference : int(plan.order.size()) / 2;
        // One list, darkest first, taking the frames over.
        std::vector<float> times;
        std::vector<LxExposureRecord> ordered;
        for (int i : plan.order) {
            times.push_back(float(records[size_t(i)].exposure));
            ordered.push_back(std::move(records[size_t(i)]));
        }
        records.clear();
        const QString referencePath = ordered[size_t(reference)].path;

        // Each frame's shift onto the reference, the frames side by side.
        const int n = int(ordered.size());
        std::vector<cv::Point> shifts(size_t(n), cv::Point(0, 0));
        cv::parallel_for_(cv::Range(0, n), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                if (i != reference)
                    shifts[size_t(i)] = cv::alignIndexMTBShift(ordered[size_t(reference)].bitmaps,
                                                               ordered[size_t(i)].bitmaps);
        });
        std::vector<cv::Mat> matrices;
        for (LxExposureRecord& r : ordered)
            matrices.push_back(std::move(r.image));
        ordered.clear();
        std::vector<cv::Mat> aligned = cv::alignIndexMTBCut(matrices, shifts);
        matrices.clear();

        // The previous map is replaced either way; dropping it first keeps
        // two radiance maps from living side by side.
        hdr.release();
        m_mergedRange.reset();
        if (!reportStep(LxAnalysisStep::Merging, 0, 1)) return LxHDRCancelled;
        if (m_removeGhosts) lxRemoveGhosts(aligned, reference);
        LxChannelRange range;
        hdr = lxMergeExposures(aligned, times, &range);
        m_mergedRange = range;
        referenceFile = referencePath;
        return LxHDRSuccess;
    } catch (const std::exception&) {
        // cv::Exception and std::bad_alloc alike: every buffer above is owned
        // by a local, so unwinding has released it.
        hdr.release();
        return LxHDRError;
    }
}
