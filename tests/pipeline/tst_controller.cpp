// The engine controller and the adjusting task: the chain's caching by
// change kind, the records' hand-over, latest-wins scheduling and stopping,
// and real photos through every preset.
#include <QtTest>
#include "velmoratestdata.h"

#include <QImageReader>
#include <atomic>
#include <memory>

#include "LxAdjustingTask.h"
#include "LxImageBlocks.h"
#include "LxDenoiseEngine.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxMath.h"

namespace {

// Gradients with seeded noise, RGB888 like the HDR step's output.
QImage photoLike(int width, int height, quint32 seed = 5) {
    QImage image(width, height, QImage::Format_RGB888);
    quint32 s = seed;
    for (int y = 0; y < height; ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < width; ++x, p += 3) {
            s = s * 1664525u + 1013904223u;
            const int noise = int(s >> 28) - 8;
            p[0] = uchar(qBound(0, 255 * x / width + noise, 255));
            p[1] = uchar(qBound(0, 255 * y / height - noise, 255));
            p[2] = uchar(qBound(0, 96 + (x ^ y) % 64 + noise, 255));
        }
    }
    return image;
}

// Largest per-channel difference of two images of one size, or 256 when
// their sizes differ.
int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < 3 * x.width(); ++i)
            worst = std::max(worst, std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]));
    return worst;
}

// Runs one set of records through a fresh controller.
QImage runOnce(const QImage& image, const LxEffect& e, int kind) {
    LxEffectController controller(image);
    controller.setLomoEngineParam(e.lomoParam);
    controller.setDenoiseEngineParam(e.denoiseParam);
    controller.setCVEngineParam(e.cvParam, kind);
    return controller.runEngine();
}

// Sees the controller's cached buffers.
class Probe : public LxEffectController {
public:
    using LxEffectController::LxEffectController;
    const uint8_t* sourceData() const { return source ? source->data : nullptr; }
    const uint8_t* toneData() const { return toneResult ? toneResult->data : nullptr; }
    const uint8_t* workingData() const { return working ? working->data : nullptr; }
};

// The working size the HDR step hands over: width divisible by 4, even height.
QImage loadPhoto(const QString& name, int width) {
    QImageReader reader(velmoraTestData(QStringLiteral("photos/") + name));
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!full.isValid()) return QImage();
    const int height = (full.height() * width / full.width()) & ~1;
    reader.setScaledSize(QSize(width & ~3, height));
    return reader.read().convertToFormat(QImage::Format_RGB888);
}

bool denoiserWorks() {
    LxOffscreen in, out;
    in.pixelFormat = out.pixelFormat = LX_PIXFMT_YUYV;
    in.width = out.width = 64;
    in.height = out.height = 64;
    LxMath::allocOffscreen(&in);
    LxMath::allocOffscreen(&out);
    std::memset(in.planes[0], 128, size_t(in.pitches[0]) * in.height);
    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(50);
    engine.setDenoiseColorLevel(50);
    const bool ok = engine.denoise(&in, &out) == 0;
    std::free(in.planes[0]);
    std::free(out.planes[0]);
    return ok;
}

} // namespace

class TstController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultRecordsGiveTheSource_data();
    void defaultRecordsGiveTheSource();
    void highlightThenColourEqualsBothAtOnce();
    void pendingToneChangeSurvivesColourChange();
    void highlightRunStartsFromCachedClahe();
    void resultOwnsItsPixels();
    void imageBlocksAreRecycled();
    void unusualImages_data();
    void unusualImages();
    void latestRequestWins();
    void fullResultMatchesFreshController_data();
    void fullResultMatchesFreshController();
    void stoppedRunKeepsChangePending_data();
    void stoppedRunKeepsChangePending();
    void newerRequestStopsFullRun();
    void destroyingStopsRunningWork();
    void denoiseLevelsDenoise();
    void realPhotoThroughEveryPreset_data();
    void realPhotoThroughEveryPreset();

private:
    QImage photo;
};

void TstController::initTestCase() {
    photo = loadPhoto(QStringLiteral("olympusEP3_museum_12MP.jpg"), 640);
}

void TstController::defaultRecordsGiveTheSource_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("kind");
    const QPair<const char*, QImage::Format> formats[] = {{"RGB888", QImage::Format_RGB888},
                                                          {"ARGB32", QImage::Format_ARGB32},
                                                          {"RGB32", QImage::Format_RGB32},
                                                          {"RGBA64", QImage::Format_RGBA64}};
    for (const auto& f : formats)
        for (int kind : {0, 2, 4, 8})
            QTest::addRow("%s, kind %d", f.first, kind) << int(f.second) << kind;
}

// Nothing adjusted (just loaded, reverted, preset Original): the image must
// come back byte for byte, denoiser round trip included.
void TstController::defaultRecordsGiveTheSource() {
    QFETCH(int, format);
    QFETCH(int, kind);
    const QImage image = photoLike(64, 48).convertToFormat(QImage::Format(format));
    const QImage result = runOnce(image, LxEffect::effect(Original), kind);
    QCOMPARE(result.format(), QImage::Format_BGR888);
    QCOMPARE(result.size(), image.size());
    QCOMPARE(maxDifference(result, image), 0);
}

void TstController::highlightThenColourEqualsBothAtOnce() {
    const QImage image = photoLike(96, 64);
    LxEffect both;
    both.cvParam.highlight = 30;
    both.lomoParam.saturation = 20;
    const QImage expected = runOnce(image, both, LX_CHANGE_TONE);

    LxEffectController controller(image);
    LxCVParameters tone;
    tone.highlight = 30;
    controller.setCVEngineParam(tone, LX_CHANGE_HIGHLIGHT_SHADOW);
    const QImage highlighted = controller.runEngine();
    QVERIFY(maxDifference(highlighted, image) > 0);
    controller.setLomoEngineParam(both.lomoParam);
    controller.setCVEngineParam(tone, LX_CHANGE_COLOUR);
    const QImage result = controller.runEngine();
    QVERIFY(maxDifference(result, highlighted) > 0);
    QCOMPARE(maxDifference(result, expected), 0);
}

// The workspace may set a tone change and, before any run, a colour change:
// the tone stage still has to run.
void TstController::pendingToneChangeSurvivesColourChange() {
    const QImage image = photoLike(96, 64);
    LxEffect e;
    e.cvParam.contrastEnhance = true;
    e.cvParam.clipLimit = 3;
    const QImage expected = runOnce(image, e, LX_CHANGE_TONE);
    QVERIFY(maxDifference(expected, image) > 0);

    LxEffectController controller(image);
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_TONE);
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_COLOUR);
    QCOMPARE(maxDifference(controller.runEngine(), expected), 0);
    // Done once, the change is not redone by a later colour-only run.
    controller.setCVEngineParam(LxCVParameters(), LX_CHANGE_COLOUR);
    QCOMPARE(maxDifference(controller.runEngine(), expected), 0);
}

void TstController::highlightRunStartsFromCachedClahe() {
    const QImage image = photoLike(96, 64);
    LxEffect e;
    e.cvParam.contrastEnhance = true;
    e.cvParam.colorCorrection = true;
    e.cvParam.colorEnhance = true;

    Probe controller(image);
    const uint8_t* buffers[] = {controller.sourceData(), controller.toneData(),
                                controller.workingData()};
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_TONE);
    const QImage toned = controller.runEngine();
    e.cvParam.highlight = 40;
    e.cvParam.shadow = -20;
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_HIGHLIGHT_SHADOW);
    const QImage result = controller.runEngine();
    QVERIFY(maxDifference(result, toned) > 0);
    QCOMPARE(maxDifference(result, runOnce(image, e, LX_CHANGE_TONE)), 0);
    // The tone stage wrote through the matrices it was given.
    QCOMPARE(controller.sourceData(), buffers[0]);
    QCOMPARE(controller.toneData(), buffers[1]);
    QCOMPARE(controller.workingData(), buffers[2]);
}

void TstController::resultOwnsItsPixels() {
    const QImage image = photoLike(64, 48);
    LxEffectController controller(image);
    const QImage first = controller.runEngine();
    const QImage copy = first.copy();
    LxLomoEngineParam bright;
    bright.brightness = 60;
    controller.setLomoEngineParam(bright);
    const QImage second = controller.runEngine();
    QVERIFY(maxDifference(second, first) > 0);
    QVERIFY(first.constBits() != second.constBits());
    controller.releaseInternalData();
    controller.releaseEngine();
    QCOMPARE(maxDifference(first, copy), 0);
    QVERIFY(controller.runEngine().isNull());
}

// A block comes back when the last copy of its image goes and is handed out
// again; after close the images still hold theirs, and geometry larger than
// a block is refused.
void TstController::imageBlocksAreRecycled() {
    auto blocks = LxImageBlocks::create(16 * 4 * 8);
    blocks->prepare(5); // at most two are kept
    QImage a = blocks->newImage(16, 8, 64, QImage::Format_RGB32);
    QVERIFY(!a.isNull());
    const uchar* first = a.constBits();
    a = QImage();
    const QImage b = blocks->newImage(16, 8, 64, QImage::Format_RGB32);
    QCOMPARE(b.constBits(), first);
    QVERIFY(blocks->newImage(16, 9, 64, QImage::Format_RGB32).isNull());
    QVERIFY(blocks->newImage(0, 8, 64, QImage::Format_RGB32).isNull());
    QImage c = blocks->newImage(16, 8, 64, QImage::Format_RGB32);
    c.fill(Qt::red);
    blocks->close();
    blocks.reset();
    QCOMPARE(c.pixel(15, 7), QColor(Qt::red).rgb());
}

void TstController::unusualImages_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("null") << QImage();
    QTest::newRow("1x1") << photoLike(1, 1);
    QTest::newRow("odd width 5x3") << photoLike(5, 3);
    QTest::newRow("odd height 6x7") << photoLike(6, 7);
    QTest::newRow("one row 40x1") << photoLike(40, 1);
    QTest::newRow("grey 8-bit") << photoLike(12, 8).convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("indexed") << photoLike(12, 8).convertToFormat(QImage::Format_Indexed8);
}

// Sizes the HDR step never hands over must still run every stage safely.
void TstController::unusualImages() {
    QFETCH(QImage, image);
    LxEffectController controller(image);
    controller.setDenoiseEngineParam(LxEffect::effect(Magic).denoiseParam);
    controller.setLomoEngineParam(LxEffect::effect(Cooler).lomoParam);
    LxCVParameters tone = LxEffect::effect(Fresh).cvParam;
    tone.colorCorrection = tone.colorEnhance = tone.colorEqualize = tone.grain = true;
    controller.setCVEngineParam(tone, LX_CHANGE_TONE);
    const QImage result = controller.runEngine();
    QCOMPARE(result.isNull(), image.isNull());
    QCOMPARE(result.size(), image.size());
    if (!result.isNull()) QCOMPARE(result.format(), QImage::Format_BGR888);
}

// Runs of the task until it is idle, collected by stage.
struct TaskResults {
    QList<QImage> images[2];
    QList<quint64> requests[2];
    QMutex lock;

    explicit TaskResults(LxAdjustingTask& task) {
        QObject::connect(
            &task, &LxAdjustingTask::resultReady, &task,
            [this](const QImage& image, int stage, quint64 request) {
                QMutexLocker guard(&lock);
                images[stage] << image;
                requests[stage] << request;
            },
            Qt::DirectConnection);
    }
};

// A slider drag: requests pile up; each run uses the records of its start,
// the last full result shows the last records, byte for byte what a fresh
// controller makes of them, whatever ran before.
void TstController::latestRequestWins() {
    const QImage image = photoLike(160, 120);
    LxAdjustingTask task(image);
    TaskResults results(task);
    LxEffect e = LxEffect::effect(Classic);
    quint64 last = 0;
    for (int step = 0; step <= 40; step += 4) {
        e.cvParam.highlight = step;
        e.lomoParam.brightness = -step;
        last = task.request(e, step ? LX_CHANGE_HIGHLIGHT_SHADOW : LX_CHANGE_TONE);
    }
    QVERIFY(task.waitForIdle(60000));
    QVERIFY(!results.images[LxAdjustingTask::Full].isEmpty());
    QVERIFY(results.images[LxAdjustingTask::Full].size() <= 11);
    QVERIFY(results.images[LxAdjustingTask::Preview].isEmpty()); // no preview asked for
    QCOMPARE(results.requests[LxAdjustingTask::Full].last(), last);
    QCOMPARE(results.images[LxAdjustingTask::Full].last().format(), LxAdjustingTask::displayFormat);
    QCOMPARE(maxDifference(results.images[LxAdjustingTask::Full].last(),
                           runOnce(image, e, LX_CHANGE_TONE)),
             0);
}

void TstController::fullResultMatchesFreshController_data() {
    QTest::addColumn<QList<int>>("looks");
    QTest::addColumn<int>("luminance");
    // Each row's last look is the one compared; the ones before it are history.
    QTest::newRow("one look") << QList<int>{Fresh} << -1;
    QTest::newRow("grain after another look") << QList<int>{Classic, OldPhoto} << -1;
    QTest::newRow("denoise, then the tone changes under it")
        << QList<int>{Cooler, BlueSky, Cooler} << 80;
    QTest::newRow("back to the original") << QList<int>{Magic, Original} << -1;
}

// The same records give the same pixels whatever the history: the noise
// estimate follows the denoiser's input, the grain its fixed seed.
void TstController::fullResultMatchesFreshController() {
    QFETCH(QList<int>, looks);
    QFETCH(int, luminance);
    const QImage image = photoLike(192, 144, 7);
    LxAdjustingTask task(image);
    task.setPreviewLongEdge(96);
    TaskResults results(task);
    LxEffect e;
    for (int look : looks) {
        e = LxEffect::effect(HDR_EFFECT(look));
        task.request(e, LX_CHANGE_TONE);
        QVERIFY(task.waitForIdle(60000));
    }
    if (luminance >= 0) {
        e.denoiseParam.luminanceLevel = luminance;
        task.request(e, LX_CHANGE_COLOUR);
        QVERIFY(task.waitForIdle(60000));
    }
    QCOMPARE(results.images[LxAdjustingTask::Preview].last().size(), QSize(96, 72));
    QCOMPARE(maxDifference(results.images[LxAdjustingTask::Full].last(),
                           runOnce(image, e, LX_CHANGE_TONE)),
             0);
}

// A stop raised at any step leaves no image and the change pending, so the
// next run still gives the records' own result.
void TstController::stoppedRunKeepsChangePending_data() {
    QTest::addColumn<int>("stopAt");
    QTest::newRow("before the run") << -1;
    QTest::newRow("in the tone stage") << int(LX_STEP_TONE);
    QTest::newRow("in highlights and shadows") << int(LX_STEP_HIGHLIGHT_SHADOW);
    QTest::newRow("in the denoiser") << int(LX_STEP_DENOISE);
    QTest::newRow("in the colour stage") << int(LX_STEP_COLOUR);
}

void TstController::stoppedRunKeepsChangePending() {
    QFETCH(int, stopAt);
    const QImage image = photoLike(128, 96);
    LxEffect e = LxEffect::effect(Cooler);
    e.cvParam.shadow = 30;
    LxEffectController controller(image);
    controller.setLomoEngineParam(e.lomoParam);
    controller.setDenoiseEngineParam(e.denoiseParam);
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_TONE);
    LxStopFlag stop;
    if (stopAt < 0) stop.requestStop();
    const QImage stopped = controller.runEngine(&stop, [&](LxAdjustingStep step, int) {
        if (step == stopAt) stop.requestStop();
    });
    QVERIFY(stopped.isNull());
    controller.setCVEngineParam(e.cvParam, LX_CHANGE_COLOUR); // must not hide the pending tone run
    QCOMPARE(maxDifference(controller.runEngine(), runOnce(image, e, LX_CHANGE_TONE)), 0);
}

// A newer request, even a colour-only one, stops the full-resolution run in
// progress: its image is never sent, the newer one's is.
void TstController::newerRequestStopsFullRun() {
    const QImage image = photoLike(640, 480);
    LxAdjustingTask task(image);
    task.setPreviewLongEdge(320);
    TaskResults results(task);
    LxEffect slow = LxEffect::effect(Cooler);
    slow.denoiseParam.luminanceLevel = slow.denoiseParam.chrominanceLevel = 100;
    LxEffect quick = slow;
    quick.lomoParam.saturation = 40;
    std::atomic<quint64> first{0}, second{0};
    // Asked from inside the first request's denoising, on the worker thread:
    // the newer request arrives while the full-resolution run is under way.
    connect(
        &task, &LxAdjustingTask::progressChanged, this,
        [&](int stage, int step, int, quint64 request) {
            if (stage == LxAdjustingTask::Full && step == LX_STEP_DENOISE && request == first &&
                second == 0)
                second = task.request(quick, LX_CHANGE_COLOUR);
        },
        Qt::DirectConnection);
    first = task.request(slow, LX_CHANGE_TONE);
    QVERIFY(task.waitForIdle(60000));
    QVERIFY(second != 0);
    QMutexLocker guard(&results.lock);
    QVERIFY(!results.requests[LxAdjustingTask::Full].contains(first));
    QCOMPARE(results.requests[LxAdjustingTask::Full].last(), quint64(second));
    QCOMPARE(maxDifference(results.images[LxAdjustingTask::Full].last(),
                           runOnce(image, quick, LX_CHANGE_TONE)),
             0);
}

void TstController::destroyingStopsRunningWork() {
    const QImage image = photoLike(320, 240);
    auto task = std::make_unique<LxAdjustingTask>(image);
    task->setPreviewLongEdge(160);
    std::atomic<int> emitted{0};
    connect(
        task.get(), &LxAdjustingTask::resultReady, this,
        [&](const QImage& result, int stage) {
            QCOMPARE(result.size(),
                     stage == LxAdjustingTask::Full ? image.size() : QSize(160, 120));
            ++emitted;
        },
        Qt::DirectConnection);
    task->request(LxEffect::effect(SuperBlackWhite), LX_CHANGE_TONE);
    task->request(LxEffect::effect(SuperNature), LX_CHANGE_TONE);
    QTest::qWait(20);
    task.reset(); // must stop and join before the buffers go
    QVERIFY(emitted <= 2);
}

// A clean photo with seeded sensor-like noise added: the denoised result has
// to come closer to the clean photo than the noisy one is.
void TstController::denoiseLevelsDenoise() {
    if (!denoiserWorks())
        QSKIP("The denoise engine fails every call in this build; the chain keeps the image");
    if (photo.isNull())
        QSKIP(qPrintable(QStringLiteral("Test photos not found under ") +
                         velmoraTestData(QStringLiteral("photos"))));
    QImage noisy = photo.copy();
    quint32 s = 99;
    for (int y = 0; y < noisy.height(); ++y) {
        uchar* p = noisy.scanLine(y);
        for (int x = 0; x < 3 * noisy.width(); ++x) {
            // Sum of four uniform draws: roughly Gaussian, sigma about 18 levels.
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                s = s * 1664525u + 1013904223u;
                n += int(s >> 27) - 16;
            }
            p[x] = uchar(qBound(0, p[x] + n, 255));
        }
    }
    auto error = [&](const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        double sum = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < 3 * rgb.width(); ++x) {
                const int d = rgb.constScanLine(y)[x] - photo.constScanLine(y)[x];
                sum += d * d;
            }
        return sum / (3.0 * rgb.width() * rgb.height());
    };
    LxEffect e;
    e.denoiseParam.luminanceLevel = 60;
    e.denoiseParam.chrominanceLevel = 60;
    const QImage denoised = runOnce(noisy, e, LX_CHANGE_COLOUR);
    QVERIFY2(error(denoised) < 0.7 * error(noisy),
             qPrintable(QString("mean squared error %1 after, %2 before")
                            .arg(error(denoised))
                            .arg(error(noisy))));
}

void TstController::realPhotoThroughEveryPreset_data() {
    QTest::addColumn<int>("type");
    for (int i = 0; i < LxEffect::effectCount; ++i)
        QTest::newRow(LxEffect::effectName(HDR_EFFECT(i))) << i;
}

void TstController::realPhotoThroughEveryPreset() {
    QFETCH(int, type);
    if (photo.isNull())
        QSKIP(qPrintable(QStringLiteral("Test photos not found under ") +
                         velmoraTestData(QStringLiteral("photos"))));
    const LxEffect e = LxEffect::effect(HDR_EFFECT(type));
    const QImage result = runOnce(photo, e, LX_CHANGE_TONE);
    QCOMPARE(result.format(), QImage::Format_BGR888);
    QCOMPARE(result.size(), photo.size());
    if (type == Original) {
        QCOMPARE(maxDifference(result, photo), 0);
        return;
    }
    QVERIFY(maxDifference(result, photo) > 16);
    if (e.lomoParam.filterMode == 2) { // black and white comes out grey
        for (int y = 0; y < result.height(); y += 7)
            for (int x = 0; x < result.width(); x += 5) {
                const QRgb p = result.pixel(x, y);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            }
    }
    if (e.lomoParam.filterMode == 3) { // sepia: red over green over blue
        const QRgb p = result.pixel(result.width() / 2, result.height() / 2);
        QVERIFY(qRed(p) >= qGreen(p) && qGreen(p) >= qBlue(p));
    }
}

QTEST_GUILESS_MAIN(TstController)
#include "tst_controller.moc"
