#include "LxEngineController.h"

#include <QMutexLocker>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>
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

} // namespace

// Pixel blocks of result images, recycled between runs. A slider drag makes
// one full-size image per run; a fresh block is faulted in page by page,
// which costs more than the colour stage itself. Images hand their block
// back when the last copy of them goes, on whatever thread that is; blocks
// outlive the controller through the images that hold them.
class LxResultBlocks {
public:
    explicit LxResultBlocks(size_t blockBytes) : bytes(blockBytes) {}
    ~LxResultBlocks() {
        for (uint8_t* block : spare)
            std::free(block);
    }

    uint8_t* take() {
        {
            std::lock_guard<std::mutex> guard(mutex);
            if (!spare.empty()) {
                uint8_t* block = spare.back();
                spare.pop_back();
                return block;
            }
        }
        return static_cast<uint8_t*>(std::malloc(bytes));
    }
    void give(uint8_t* block) {
        std::lock_guard<std::mutex> guard(mutex);
        // The image on screen and the one being made: two blocks cover a drag.
        if (open && spare.size() < 2)
            spare.push_back(block);
        else
            std::free(block);
    }
    // The controller is gone: blocks handed back from now on are freed.
    void close() {
        std::lock_guard<std::mutex> guard(mutex);
        open = false;
        for (uint8_t* block : spare)
            std::free(block);
        spare.clear();
    }

private:
    const size_t bytes;
    std::mutex mutex;
    std::vector<uint8_t*> spare;
    bool open = true;
};

namespace {

struct BlockTicket {
    std::shared_ptr<LxResultBlocks> blocks;
    uint8_t* block;
};

void returnBlock(void* info) {
    auto* ticket = static_cast<BlockTicket*>(info);
    ticket->blocks->give(ticket->block);
    delete ticket;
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

QImage LxEngineController::newResultImage() {
    uint8_t* block = resultBlocks ? resultBlocks->take() : nullptr;
    if (!block) return QImage();
    auto* ticket = new BlockTicket{resultBlocks, block};
    QImage image(block, source->width, source->height, source->pitch, QImage::Format_BGR888,
                 returnBlock, ticket);
    if (image.isNull()) returnBlock(ticket); // an image that failed never calls it
    return image;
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
    resultBlocks = std::make_shared<LxResultBlocks>(size_t(source->pitch) * source->height);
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
    changeKind = mergeChangeKinds(changeKind, kind);
}

QImage LxEngineController::runEngine() {
    QMutexLocker guard(&lock);
    if (!source || !toneResult || !working || !lomoEngine || !denoiseEngine || !cvEngine)
        return QImage();
    if (!runToneStage()) return QImage();

    // The chain's output buffer becomes the result image, so no extra copy
    // is made; the cached buffers are never touched by the later stages.
    QImage result = newResultImage();
    if (result.isNull()) return QImage();
    LxBGRData out(result.bits(), working->width, working->height, working->pitch);
    copyParallel(*working, out);
    runDenoiseStage(out);
    lomoEngine->setEngineParam(lomoParam);
    lomoEngine->runLomo(out.data, out.width, out.height, out.pitch);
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
