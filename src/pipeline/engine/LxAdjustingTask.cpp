#include "LxAdjustingTask.h"
#include "LxCVEngine.h"
#include "LxImageBlocks.h"

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <opencv2/imgproc.hpp>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// The full-resolution run starts once the requests pause this long: during
// a drag the previews follow the hand back to back; a release (finishNow)
// starts it at once.
constexpr int kFullRunDelayMs = 120;

// The worker and the threads it starts (OpenCV's and the denoiser's pools
// inherit it) yield to the GUI thread, so a run never makes the window
// stutter; on an idle machine they still get every core.
void lowerWorkerPriority() {
#ifdef __linux__
    (void)setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 3);
#endif
}

QSize previewSizeFor(QSize photo, int edge) {
    edge = std::min(edge, LxAdjustingTask::maxPreviewEdge);
    const int longEdge = std::max(photo.width(), photo.height());
    if (edge <= 0 || photo.isEmpty() || edge >= longEdge) return QSize();
    const double scale = double(edge) / longEdge;
    // An even width keeps the denoiser's 4:2:2 pairs whole, as in the photo.
    int width = std::max(2, int(std::lround(photo.width() * scale)) & ~1);
    int height = std::max(1, int(std::lround(photo.height() * scale)));
    return QSize(width, height);
}

} // namespace

QImage LxAdjustingTask::shrink(const QImage& photo, QSize size) {
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    QImage small(size, QImage::Format_RGB888);
    if (rgb.isNull() || small.isNull()) return QImage();
    const cv::Mat from(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat to(small.height(), small.width(), CV_8UC3, small.bits(), size_t(small.bytesPerLine()));
    cv::resize(from, to, to.size(), 0, 0, cv::INTER_AREA);
    return small;
}

namespace {

// The lightness of an RGB888 photo as the engine's contrast step computes
// it, converted in bands so no full-size Lab image is made; empty when
// memory runs out (a preview then equalises on its own).
cv::Mat lightnessOf(const QImage& rgb) {
    if (rgb.isNull()) return cv::Mat();
    const cv::Mat from(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    constexpr int kBand = 32;
    try {
        LxCVEngine::prepareLab(); // before the bands convert at once
        cv::Mat lightness(from.size(), CV_8UC1);
        cv::parallel_for_(cv::Range(0, (from.rows + kBand - 1) / kBand), [&](const cv::Range& r) {
            cv::Mat lab;
            for (int band = r.start; band < r.end; ++band) {
                const cv::Range rows(band * kBand, std::min(from.rows, (band + 1) * kBand));
                cv::cvtColor(from.rowRange(rows), lab, cv::COLOR_RGB2Lab);
                cv::extractChannel(lab, lightness.rowRange(rows), 0);
            }
        });
        return lightness;
    } catch (const cv::Exception&) {
        return cv::Mat();
    }
}

// Display blocks for images of `size`, made anew when the size changed.
void fitDisplayBlocks(std::shared_ptr<LxImageBlocks>& blocks, QSize size, int prepared = 0) {
    const size_t bytes = size_t(size.width()) * 4 * size_t(size.height());
    if (blocks && blocks->blockBytes() == bytes) return;
    if (blocks) blocks->close();
    blocks = LxImageBlocks::create(bytes);
    blocks->prepare(prepared);
}

// Where 32-bit pixels are B-G-R-X in memory, OpenCV's vectorised, parallel
// conversion makes them from 24-bit ones; Qt's own takes about 100 ms at
// 12 MP, one pixel at a time.
bool convertsFast(const QImage& image) {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
           (image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888);
}

void convertInto(const QImage& from, QImage& to) {
    const cv::Mat in(from.height(), from.width(), CV_8UC3, const_cast<uchar*>(from.constBits()),
                     size_t(from.bytesPerLine()));
    cv::Mat out(to.height(), to.width(), CV_8UC4, to.bits(), size_t(to.bytesPerLine()));
    cv::cvtColor(in, out,
                 from.format() == QImage::Format_BGR888 ? cv::COLOR_BGR2BGRA : cv::COLOR_RGB2BGRA);
}

// The chain's result in the display format, on a recycled block.
QImage toDisplay(const QImage& result, std::shared_ptr<LxImageBlocks>& blocks) {
    if (!convertsFast(result)) return result.convertToFormat(LxAdjustingTask::displayFormat);
    fitDisplayBlocks(blocks, result.size());
    QImage image = blocks->newImage(result.width(), result.height(), result.width() * 4,
                                    LxAdjustingTask::displayFormat);
    if (!image.isNull()) convertInto(result, image);
    return image;
}

} // namespace

LxAdjustingTask::LxAdjustingTask(const QImage& image, int previewLongEdge, QObject* parent)
    : QObject(parent), photo(image), previewEdge(std::max(0, previewLongEdge)) {
    running = true; // making the buffers, until the worker says otherwise
    worker = std::thread([this] { work(); });
}

LxAdjustingTask::~LxAdjustingTask() {
    {
        std::lock_guard<std::mutex> guard(mutex);
        quitting = true;
        if (currentStop) currentStop->requestStop();
    }
    wake.notify_all();
    worker.join();
}

void LxAdjustingTask::setPreviewLongEdge(int pixels) {
    std::lock_guard<std::mutex> guard(mutex);
    previewEdge = std::max(0, pixels);
}

QSize LxAdjustingTask::previewSize() const {
    std::lock_guard<std::mutex> guard(mutex);
    return previewSizeFor(photo.size(), previewEdge);
}

quint64 LxAdjustingTask::request(const LxEffect& records, int changeKind) {
    std::lock_guard<std::mutex> guard(mutex);
    pending.records = records;
    pending.serial = ++serial;
    hasPending = true;
    previewKind = lxMergeChangeKinds(previewKind, changeKind);
    fullKind = lxMergeChangeKinds(fullKind, changeKind);
    // The first image of a run is only given up for a new look or tone
    // switch, so a stream of slider requests still shows pictures; the
    // full-resolution image of stale records is never worth finishing.
    if (currentStop && (!runningFirstImage || changeKind == LX_CHANGE_TONE))
        currentStop->requestStop();
    wake.notify_one();
    return pending.serial;
}

void LxAdjustingTask::finishNow() {
    {
        std::lock_guard<std::mutex> guard(mutex);
        hurried = serial;
    }
    wake.notify_one();
}

void LxAdjustingTask::cancel() {
    std::lock_guard<std::mutex> guard(mutex);
    hasPending = false;
    if (currentStop) currentStop->requestStop();
}

bool LxAdjustingTask::waitForIdle(int msecs) {
    std::unique_lock<std::mutex> guard(mutex);
    auto done = [this] { return !hasPending && !running; };
    if (msecs < 0) {
        settled.wait(guard, done);
        return true;
    }
    return settled.wait_for(guard, std::chrono::milliseconds(msecs), done);
}

bool LxAdjustingTask::isIdle() const {
    std::lock_guard<std::mutex> guard(mutex);
    return !hasPending && !running;
}

quint64 LxAdjustingTask::latestRequest() const {
    std::lock_guard<std::mutex> guard(mutex);
    return serial;
}

QImage LxAdjustingTask::toDisplayFormat(const QImage& image) {
    if (image.format() == displayFormat || !convertsFast(image))
        return image.convertToFormat(displayFormat);
    QImage converted(image.size(), displayFormat);
    if (!converted.isNull()) convertInto(image, converted);
    return converted;
}

const char* LxAdjustingTask::stepName(int step) {
    switch (step) {
    case LX_STEP_TONE:
        return QT_TRANSLATE_NOOP("LxAdjustingTask", "Tone");
    case LX_STEP_HIGHLIGHT_SHADOW:
        return QT_TRANSLATE_NOOP("LxAdjustingTask", "Highlights and shadows");
    case LX_STEP_DENOISE:
        return QT_TRANSLATE_NOOP("LxAdjustingTask", "Noise reduction");
    case LX_STEP_COLOUR:
        return QT_TRANSLATE_NOOP("LxAdjustingTask", "Colour");
    default:
        return nullptr;
    }
}

void LxAdjustingTask::makePreviewController(QSize size) {
    previewController.reset();
    previewControllerSize = QSize();
    if (size.isEmpty()) return;
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    const QImage small = LxAdjustingTask::shrink(rgb, size);
    if (small.isNull()) return;
    previewController = std::make_unique<LxEffectController>(small);
    previewController->setDetailScale(double(size.width()) / photo.width());
    if (photoLightness.empty()) photoLightness = lightnessOf(rgb);
    previewController->setFullSizeLightness(photoLightness);
    // Fresh buffers: the whole chain runs the first time.
    previewController->setCVEngineParam(LxCVParameters(), LX_CHANGE_TONE);
    previewControllerSize = size;
}

bool LxAdjustingTask::runStage(LxEngineController& controller, const Pending& job, int stage,
                               int kind, const LxStopFlag* stop) {
    controller.setLomoEngineParam(job.records.lomoParam);
    controller.setDenoiseEngineParam(job.records.denoiseParam);
    controller.setCVEngineParam(job.records.cvParam, kind);
    int lastStep = -1, lastPercent = -1;
    const LxRunProgress progress = [&](LxAdjustingStep step, int percent) {
        if (step == lastStep && percent == lastPercent) return;
        lastStep = step, lastPercent = percent;
        emit progressChanged(stage, step, percent, job.serial);
    };
    const QImage result = controller.runEngine(stop, progress);
    if (result.isNull() || lxStopRequested(stop)) return false;
    // Converted here, off the GUI thread, once for screen, histogram and Save.
    QImage image = toDisplay(result, displayBlocks[stage]);
    if (image.isNull() || lxStopRequested(stop)) return false;
    emit resultReady(image, stage, job.serial);
    return true;
}

void LxAdjustingTask::work() {
    lowerWorkerPriority();
    std::unique_lock<std::mutex> guard(mutex);
    // The buffers and engines are made before the first edit asks for them,
    // the preview's first as it is wanted first; an edit that comes in the
    // meantime runs as soon as the one in the making is done.
    const QSize firstPreview = previewSizeFor(photo.size(), previewEdge);
    guard.unlock();
    if (!firstPreview.isEmpty()) {
        makePreviewController(firstPreview);
        fitDisplayBlocks(displayBlocks[Preview], firstPreview, 1);
    }
    guard.lock();
    if (!quitting && !hasPending) {
        guard.unlock();
        fullController = std::make_unique<LxEffectController>(photo);
        fitDisplayBlocks(displayBlocks[Full], photo.size(), 1);
        guard.lock();
        fullKind = LX_CHANGE_TONE; // fresh buffers: the whole chain runs
    }
    running = false;
    if (!hasPending) settled.notify_all();
    for (;;) {
        wake.wait(guard, [this] { return quitting || hasPending; });
        if (quitting) break;
        const Pending job = pending;
        hasPending = false;
        running = true;
        auto stop = std::make_shared<LxStopFlag>();
        currentStop = stop;
        const QSize wantedPreview = previewSizeFor(photo.size(), previewEdge);

        // The preview, when the photo is larger than the screen asks for.
        if (!wantedPreview.isEmpty()) {
            runningStage = Preview;
            runningFirstImage = true;
            int kind = previewKind;
            previewKind = 0;
            guard.unlock();
            if (wantedPreview != previewControllerSize) makePreviewController(wantedPreview);
            if (previewController) runStage(*previewController, job, Preview, kind, stop.get());
            guard.lock();
        }

        // The photo itself, unless a newer request comes first.
        if (!wantedPreview.isEmpty())
            wake.wait_for(guard, std::chrono::milliseconds(kFullRunDelayMs),
                          [&] { return quitting || hasPending || hurried >= job.serial; });
        if (!quitting && !hasPending && !stop->stopRequested()) {
            runningStage = Full;
            runningFirstImage = wantedPreview.isEmpty();
            int kind = fullKind;
            fullKind = 0;
            guard.unlock();
            if (!fullController) {
                fullController = std::make_unique<LxEffectController>(photo);
                kind = LX_CHANGE_TONE; // fresh buffers: the whole chain runs
            }
            runStage(*fullController, job, Full, kind, stop.get());
            guard.lock();
        }
        running = false;
        currentStop.reset();
        if (!hasPending) settled.notify_all();
    }
    running = false;
    settled.notify_all();
    guard.unlock();
    // Made on this thread, so freed on it too.
    previewController.reset();
    fullController.reset();
    for (auto& blocks : displayBlocks)
        if (blocks) blocks->close();
}
