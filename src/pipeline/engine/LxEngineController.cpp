#include "LxEngineController.h"

#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>
#include <opencv2/imgproc.hpp>

#include "LxCVEngine.h"
#include "LxDenoiseEngine.h"
#include "LxImageBlocks.h"
#include "LxLomoEngine.h"
#include "LxMath.h"

namespace {

cv::Mat wrap(LxBGRData& image) {
    return cv::Mat(image.height, image.width, CV_8UC3, image.data, image.pitch);
}

void freePlanes(LxOffscreen& off) {
    std::free(off.planes[0]);
    off = LxOffscreen();
}

// Copies a whole buffer into another of the same geometry, in row bands on
// the worker threads.
void copyParallel(const LxBGRData& from, LxBGRData& to) {
    cv::parallel_for_(cv::Range(0, from.height), [&](const cv::Range& rows) {
        const size_t offset = size_t(rows.start) * from.pitch;
        std::memcpy(to.data + offset, from.data + offset,
                    size_t(rows.end - rows.start) * from.pitch);
    });
}

} // namespace

LxEngineController::LxEngineController(const QImage& image, QObject* parent) : QObject(parent) {
    convertData(image);
    createEngines(image);
}

LxEngineController::~LxEngineController() {
    releaseEngine();
    releaseInternalData();
}

QImage LxEngineController::newResultImage() {
    if (!resultBlocks) return QImage();
    return resultBlocks->newImage(source->width, source->height, source->pitch,
                                  QImage::Format_BGR888);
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
    resultBlocks = LxImageBlocks::create(size_t(source->pitch) * source->height);
    resultBlocks->prepare(1);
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
    cvEngine->setDetailScale(detailScale);
    try {
        cvEngine->setImage(source.get());
    } catch (const cv::Exception&) {
        // No memory for the masks: a controller without an image, whose runs
        // return a null image, rather than an exception in the caller's face.
        releaseInternalData();
    } catch (const std::bad_alloc&) {
        releaseInternalData();
    }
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
    changeKind = lxMergeChangeKinds(changeKind, kind);
}

void LxEngineController::setDetailScale(double scale) {
    QMutexLocker guard(&lock);
    detailScale = scale > 0.0 && scale < 1.0 ? scale : 1.0;
    if (cvEngine) cvEngine->setDetailScale(detailScale);
}

void LxEngineController::setFullSizeLightness(const cv::Mat& lightness) {
    QMutexLocker guard(&lock);
    if (cvEngine) cvEngine->setFullSizeLightness(lightness);
}

LxLomoEngineParam LxEngineController::scaledLomoParam() const {
    LxLomoEngineParam p = lomoParam;
    if (detailScale >= 1.0) return p;
    // The lens blur's radius is 0.07 pixels per unit of blur, and the
    // sharpening's 5 x 5 neighbourhood adds detail the photo's own
    // reduction would average away: both shrink with the pixels.
    p.blur = int(std::lround(p.blur * detailScale));
    p.sharpness = int(std::lround(p.sharpness * detailScale));
    return p;
}

QImage LxEngineController::runEngine(const LxStopFlag* stop, const LxRunProgress& progress) {
    QMutexLocker guard(&lock);
    if (!source || !toneResult || !working || !lomoEngine || !denoiseEngine || !cvEngine)
        return QImage();
    if (!runToneStage(stop, progress)) return QImage();

    // The chain's output buffer becomes the result image, so no extra copy
    // is made; the cached buffers are never touched by the later stages.
    QImage result = newResultImage();
    if (result.isNull()) return QImage();
    LxBGRData out(result.bits(), working->width, working->height, working->pitch);
    copyParallel(*working, out);
    if (!runDenoiseStage(out, stop, progress)) return QImage();
    if (progress) progress(LX_STEP_COLOUR, 90);
    lomoEngine->setEngineParam(scaledLomoParam());
    lomoEngine->runLomo(out.data, out.width, out.height, out.pitch, stop);
    if (lxStopRequested(stop)) return QImage();
    if (progress) progress(LX_STEP_COLOUR, 100);
    return result;
}

bool LxEngineController::runToneStage(const LxStopFlag* stop, const LxRunProgress& progress) {
    const int kind = changeKind;
    if (kind != LX_CHANGE_TONE && kind != LX_CHANGE_HIGHLIGHT_SHADOW) return true;
    try {
        cvEngine->setEngineParam(cvParam);
        cv::Mat tone = wrap(*toneResult);
        if (kind == LX_CHANGE_TONE) {
            if (progress) progress(LX_STEP_TONE, 0);
            if (!cvEngine->runEngine(wrap(*source), tone, stop)) return false;
        }
        if (progress) progress(LX_STEP_HIGHLIGHT_SHADOW, 40);
        cv::Mat adjusted = wrap(*working);
        if (!cvEngine->runHightlightAndShadow(tone, adjusted, stop)) return false;
    } catch (const cv::Exception&) {
        // Out of memory inside OpenCV; the change stays pending for the next run.
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    changeKind = 0;
    // The denoiser's input changed: its noise is measured again, so the
    // result never depends on which records came before.
    denoiseEngine->forgetNoiseEstimate();
    return true;
}

bool LxEngineController::runDenoiseStage(LxBGRData& out, const LxStopFlag* stop,
                                         const LxRunProgress& progress) {
    // Both levels at 0 filter nothing, and the 4:2:2 round trip alone would
    // blur colour edges, so the image passes untouched.
    if (denoiseParam.luminanceLevel == 0 && denoiseParam.chrominanceLevel == 0) return true;
    if (lxStopRequested(stop)) return false;
    if (progress) progress(LX_STEP_DENOISE, 50);
    if (!yuvIn.planes[0] || !LxMath::BGR2YUYV(out, &yuvIn)) return true;
    // The noise estimate ahead is not stoppable: stop before it if asked.
    if (lxStopRequested(stop)) return false;
    if (!yuvOut.planes[0]) {
        yuvOut.pixelFormat = yuvIn.pixelFormat;
        yuvOut.width = yuvIn.width;
        yuvOut.height = yuvIn.height;
        LxMath::allocOffscreen(&yuvOut);
        if (!yuvOut.planes[0]) return true;
    }
    denoiseEngine->setDenoiseLuminLevel(denoiseParam.luminanceLevel);
    denoiseEngine->setDenoiseColorLevel(denoiseParam.chrominanceLevel);
    std::function<void(int)> report;
    if (progress)
        report = [&progress](int percent) {
            progress(LX_STEP_DENOISE, 50 + std::clamp(percent, 0, 100) * 2 / 5);
        };
    const int rc = denoiseEngine->denoise(&yuvIn, &yuvOut, stop, report);
    if (lxStopRequested(stop)) return false;
    if (rc == 0) LxMath::YUYV2BGR(&yuvOut, out);
    return true;
}

void LxEngineController::releaseInternalData() {
    QMutexLocker guard(&lock);
    if (cvEngine) cvEngine->setImage(nullptr);
    source.reset();
    toneResult.reset();
    working.reset();
    freePlanes(yuvIn);
    freePlanes(yuvOut);
    if (resultBlocks) resultBlocks->close();
    resultBlocks.reset();
}

void LxEngineController::releaseEngine() {
    QMutexLocker guard(&lock);
    lomoEngine.reset();
    denoiseEngine.reset();
    cvEngine.reset();
}

LxEffectController::LxEffectController(const QImage& image, QObject* parent)
    : LxEngineController(image, parent) {}
