#include "LxEngineController.h"

#include <QMutexLocker>
#include <cstdlib>
#include <cstring>
#include <new>
#include <opencv2/imgproc.hpp>

#include "LxCVEngine.h"
#include "LxDenoiseEngine.h"
#include "LxLomoEngine.h"
#include "LxMath.h"

namespace {

cv::Mat wrap(LxBGRData& image) {
    return cv::Mat(image.height, image.width, CV_8UC3, image.data, image.pitch);
}

// The pending change after another one: the whole tone stage outranks
// highlights/shadows, which outrank colour-only changes.
int mergeChangeKinds(int pending, int incoming) {
    if (pending == LX_CHANGE_TONE || incoming == LX_CHANGE_TONE) return LX_CHANGE_TONE;
    if (pending == LX_CHANGE_HIGHLIGHT_SHADOW || incoming == LX_CHANGE_HIGHLIGHT_SHADOW)
        return LX_CHANGE_HIGHLIGHT_SHADOW;
    return incoming;
}

void freePlanes(LxOffscreen& off) {
    std::free(off.planes[0]);
    off = LxOffscreen();
}

// Copies rows of equal width between buffers whose pitches may differ.
void copyRows(const LxBGRData& from, LxBGRData& to) {
    const size_t rowBytes = size_t(from.width) * 3;
    for (int y = 0; y < from.height; ++y)
        std::memcpy(to.data + size_t(y) * to.pitch, from.data + size_t(y) * from.pitch, rowBytes);
}

} // namespace

LxEngineController::LxEngineController(const QImage& image, QObject* parent) : QObject(parent) {
    // Runs are serialised by the lock anyway; one thread keeps them in order.
    adjustingPool.setMaxThreadCount(1);
    convertData(image);
    createEngines(image);
}

LxEngineController::~LxEngineController() {
    adjustingPool.clear();
    adjustingPool.waitForDone();
    releaseEngine();
    releaseInternalData();
}

void LxEngineController::convertData(const QImage& image) {
    QMutexLocker guard(&lock);
    releaseInternalData();
    if (image.isNull()) return;
    QImage input = image;
    const bool fourBytes =
        input.format() == QImage::Format_ARGB32 || input.format() == QImage::Format_RGB32;
    if (!fourBytes && input.format() != QImage::Format_RGB888)
        input = input.convertToFormat(QImage::Format_RGB888);
    if (input.isNull()) return;
    source.reset(LxBGRData::bgrData(input.width(), input.height()));
    if (!source) return;
    const cv::Mat from(input.height(), input.width(), fourBytes ? CV_8UC4 : CV_8UC3,
                       const_cast<uchar*>(input.constBits()), size_t(input.bytesPerLine()));
    cv::Mat to = wrap(*source);
    cv::cvtColor(from, to, fourBytes ? cv::COLOR_BGRA2BGR : cv::COLOR_RGB2BGR);
    toneResult.reset(source->clone());
    working.reset(source->clone());
    if (!toneResult || !working) {
        releaseInternalData();
        return;
    }
    // Packed 4:2:2 needs whole pixel pairs; an odd-width image skips the denoiser.
    if (source->width % 2 == 0) {
        yuvIn.pixelFormat = LX_PIXFMT_YUYV;
        yuvIn.width = source->width;
        yuvIn.height = source->height;
        LxMath::allocOffscreen(&yuvIn);
    }
}

void LxEngineController::createEngines(const QImage& image) {
    QMutexLocker guard(&lock);
    releaseEngine();
    lomoEngine = std::make_unique<LxLomoEngine>(image.width(), image.height());
    denoiseEngine = std::make_unique<LxDenoiseEngine>();
    cvEngine = std::make_unique<LxCVEngine>();
    cvEngine->setImage(source.get());
}

void LxEngineController::setLomoEngineParam(const LxLomoEngineParam& param) {
    QMutexLocker guard(&lock);
    lomoParam = param;
}

void LxEngineController::setDenoiseEngineParam(const LxDenoiseParameters& param) {
    QMutexLocker guard(&lock);
    denoiseParam = param;
}

void LxEngineController::setCVEngineParam(const LxCVParameters& param, int kind) {
    QMutexLocker guard(&lock);
    cvParam = param;
    changeKind = mergeChangeKinds(changeKind, kind);
}

QImage LxEngineController::runEngine() {
    QMutexLocker guard(&lock);
    if (!source || !toneResult || !working || !lomoEngine || !denoiseEngine || !cvEngine)
        return QImage();
    if (!runToneStage()) return QImage();

    // The result image is the chain's output buffer, so no extra copy is made;
    // the cached buffers are never touched by the later stages.
    QImage result(working->width, working->height, QImage::Format_BGR888);
    if (result.isNull()) return QImage();
    LxBGRData out(result.bits(), result.width(), result.height(), int(result.bytesPerLine()));
    std::unique_ptr<LxBGRData> packed;
    if (out.pitch != working->pitch) {
        packed.reset(working->clone());
        if (!packed) return QImage();
    } else {
        std::memcpy(out.data, working->data, size_t(working->pitch) * working->height);
    }
    LxBGRData& target = packed ? *packed : out;
    runDenoiseStage(target);
    lomoEngine->setEngineParam(lomoParam);
    lomoEngine->runLomo(target.data, target.width, target.height, target.pitch);
    if (packed) copyRows(*packed, out);
    return result;
}

bool LxEngineController::runToneStage() {
    const int kind = changeKind;
    if (kind != LX_CHANGE_TONE && kind != LX_CHANGE_HIGHLIGHT_SHADOW) return true;
    try {
        cvEngine->setEngineParam(cvParam);
        cv::Mat tone = wrap(*toneResult);
        if (kind == LX_CHANGE_TONE) cvEngine->runEngine(wrap(*source), tone);
        cv::Mat adjusted = wrap(*working);
        cvEngine->runHightlightAndShadow(tone, adjusted);
    } catch (const cv::Exception&) {
        // Out of memory inside OpenCV; the change stays pending for the next run.
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    changeKind = 0;
    return true;
}

void LxEngineController::runDenoiseStage(LxBGRData& out) {
    // Both levels at 0 filter nothing, and the 4:2:2 round trip alone would
    // blur colour edges, so the image passes untouched.
    if (denoiseParam.luminanceLevel == 0 && denoiseParam.chrominanceLevel == 0) return;
    if (!yuvIn.planes[0] || !LxMath::BGR2YUYV(out, &yuvIn)) return;
    if (!yuvOut.planes[0]) {
        yuvOut.pixelFormat = yuvIn.pixelFormat;
        yuvOut.width = yuvIn.width;
        yuvOut.height = yuvIn.height;
        LxMath::allocOffscreen(&yuvOut);
        if (!yuvOut.planes[0]) return;
    }
    denoiseEngine->setDenoiseLuminLevel(denoiseParam.luminanceLevel);
    denoiseEngine->setDenoiseColorLevel(denoiseParam.chrominanceLevel);
    if (denoiseEngine->denoise(&yuvIn, &yuvOut) == 0) LxMath::YUYV2BGR(&yuvOut, out);
}

void LxEngineController::startAdjusting() {
    adjustingPool.clear();
    adjustingPool.start([this] {
        const QImage image = runEngine();
        emit algorithmFinished(image);
    });
}

bool LxEngineController::waitForAdjusting(int msecs) {
    return adjustingPool.waitForDone(msecs);
}

void LxEngineController::releaseInternalData() {
    QMutexLocker guard(&lock);
    if (cvEngine) cvEngine->setImage(nullptr);
    source.reset();
    toneResult.reset();
    working.reset();
    freePlanes(yuvIn);
    freePlanes(yuvOut);
}

void LxEngineController::releaseEngine() {
    QMutexLocker guard(&lock);
    lomoEngine.reset();
    denoiseEngine.reset();
    cvEngine.reset();
}

LxEffectController::LxEffectController(const QImage& image, QObject* parent)
    : LxEngineController(image, parent) {}
