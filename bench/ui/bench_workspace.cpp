// The editing page with a real window offscreen, on the 12 MP museum photo
// and on a 24 MP image made from it, as the user works:
// - BM_LookFirstImage: a click on each look, timed to the first image on
//   screen (the preview);
// - BM_SliderDrag: a 2 s Saturation drag (40 steps, then the release) with a
//   look active, counting the images shown during the drag;
// - BM_ReleaseToFullResult: a colour slider with no look active, timed from
//   the release to the full-resolution image, against one run of the same
//   chain alone in the same process.
// Every benchmark records the longest stretch the GUI thread went without
// processing events (a 1 ms timer probe); BM_IdleProbe gives that figure
// for an idle page, the floor on a shared machine.
#include "LxAdjustingFrame.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "QContinuesSlider.h"
#include "QSliderWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cmath>

namespace {
const QString kPhoto = QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg");
constexpr int kSteps = 40;
constexpr int kDragMs = 2000;
constexpr int kSettleMs = 600000;

// The working image as the analysis hands it over (width divisible by 4,
// even height), at about `megapixels`: the photo itself for 12, enlarged
// for more.
QImage workingPhoto(int megapixels) {
    static QImage photo;
    if (photo.isNull()) {
        QImageReader reader(kPhoto);
        reader.setAutoTransform(true);
        photo = reader.read().convertToFormat(QImage::Format_RGB888);
    }
    if (photo.isNull()) return photo;
    const double grow = std::sqrt(megapixels * 1e6 / (double(photo.width()) * photo.height()));
    QImage image = grow > 1.05 ? photo.scaled(int(photo.width() * grow), int(photo.height() * grow),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               : photo;
    return image.copy(0, 0, image.width() / 4 * 4, image.height() / 2 * 2);
}

// The page in a window of a laptop's size, on screen, with a photo loaded,
// and a probe of the GUI thread's longest stall.
struct Session {
    LxAdjustingFrame page;
    QElapsedTimer clock;
    QTimer probe;
    qint64 lastTick = 0;
    qint64 maxGap = 0;
    int shown = 0;
    int fullShown = 0;
    qint64 lastShown = -1;
    qint64 lastFull = -1;

    explicit Session(const QImage& photo) {
        page.resize(1280, 800);
        page.show();
        (void)QTest::qWaitForWindowExposed(&page);
        page.setImage(photo, photo);
        // The user looks at the photo for a moment first: its buffers are made.
        waitFor([this] { return page.isIdle(); });
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            maxGap = std::max(maxGap, now - lastTick);
            lastTick = now;
        });
        QObject::connect(&page, &LxAdjustingFrame::resultShown, &page, [this](int stage) {
            ++shown;
            lastShown = clock.nsecsElapsed();
            if (stage == 1) {
                ++fullShown;
                lastFull = lastShown;
            }
        });
        clock.start();
        probe.start();
    }
    void resetGap() {
        lastTick = clock.nsecsElapsed();
        maxGap = 0;
    }
    // Runs the event loop until `done` or the time is up.
    template <typename Done> bool waitFor(Done done, int msecs = kSettleMs) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < msecs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return done();
    }
    bool settle() {
        return waitFor([this] { return page.isIdle() && page.resultIsCurrent(); });
    }
    void clickLook(int look) {
        auto* list = page.findChild<QListWidget*>(QStringLiteral("effectListWidget"));
        list->scrollToItem(list->item(look));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(look)).center());
    }
    // A handle drag as the mouse makes it: kSteps steps over kDragMs, then
    // the release. Returns the release's time.
    qint64 drag(const char* property, int from, int to) {
        QContinuesSlider* slider = page.slider(QLatin1String(property))->slider();
        int step = 0;
        qint64 released = -1;
        QTimer mover;
        mover.setInterval(kDragMs / kSteps);
        QObject::connect(&mover, &QTimer::timeout, [&] {
            ++step;
            slider->setSliderDown(true);
            slider->setSliderPosition(from + (to - from) * step / kSteps);
            if (step == kSteps) {
                slider->setSliderDown(false);
                emit slider->valueChanged(slider->value()); // the release
                released = clock.nsecsElapsed();
                mover.stop();
            }
        });
        mover.start();
        waitFor([&] { return released >= 0; });
        return released;
    }
};

void BM_LookFirstImage(benchmark::State& state) {
    const QImage photo = workingPhoto(int(state.range(0)));
    const int look = int(state.range(1));
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double firstMs = 0, fullMs = 0, gapMs = 0;
    for (auto _ : state) {
        Session s(photo);
        s.resetGap();
        const qint64 clicked = s.clock.nsecsElapsed();
        s.clickLook(look);
        if (!s.waitFor([&] { return s.shown > 0; })) {
            state.SkipWithError("no image within the time limit");
            return;
        }
        firstMs = (s.lastShown - clicked) / 1e6;
        gapMs = std::max(gapMs, s.maxGap / 1e6);
        s.settle();
        fullMs = (s.lastFull - clicked) / 1e6;
        state.SetIterationTime(firstMs / 1e3);
    }
    state.counters["first_image_ms"] = firstMs;
    state.counters["full_result_ms"] = fullMs;
    state.counters["max_gap_ms"] = gapMs;
    state.SetLabel(QStringLiteral("%1 MP, %2")
                       .arg(state.range(0))
                       .arg(QLatin1String(LxEffect::effectName(HDR_EFFECT(look)))
                                .toString()
                                .replace(QLatin1Char(' '), QLatin1Char('_')))
                       .toStdString());
}

void BM_SliderDrag(benchmark::State& state) {
    const QImage photo = workingPhoto(int(state.range(0)));
    const int look = int(state.range(1));
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double images = 0, gapMs = 0;
    for (auto _ : state) {
        Session s(photo);
        if (look != Original) {
            s.clickLook(look);
            s.settle();
        }
        s.shown = 0;
        s.resetGap();
        const qint64 start = s.clock.nsecsElapsed();
        s.drag(SATURATION_NAME, 0, 60);
        images = s.shown;
        gapMs = std::max(gapMs, s.maxGap / 1e6);
        state.SetIterationTime((s.clock.nsecsElapsed() - start) / 1e9);
        s.settle();
    }
    state.counters["images_in_2s_drag"] = images;
    state.counters["max_gap_ms"] = gapMs;
    state.SetLabel(QStringLiteral("%1 MP, %2")
                       .arg(state.range(0))
                       .arg(QLatin1String(LxEffect::effectName(HDR_EFFECT(look)))
                                .toString()
                                .replace(QLatin1Char(' '), QLatin1Char('_')))
                       .toStdString());
}

void BM_ReleaseToFullResult(benchmark::State& state) {
    const QImage photo = workingPhoto(int(state.range(0)));
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double releaseMs = 0, singleMs = 0, gapMs = 0;
    bool matches = true;
    for (auto _ : state) {
        Session s(photo);
        s.resetGap();
        const qint64 released = s.drag(SATURATION_NAME, 0, 60);
        s.settle();
        releaseMs = (s.lastFull - released) / 1e6;
        gapMs = std::max(gapMs, s.maxGap / 1e6);

        // The same records through a fresh controller, once.
        LxEffectController single(photo);
        single.setLomoEngineParam(s.page.lomoParameters());
        single.setDenoiseEngineParam(s.page.denoiseParameters());
        single.setCVEngineParam(s.page.cvParameters(), LX_CHANGE_COLOUR);
        QElapsedTimer singleClock;
        singleClock.start();
        const QImage reference = single.runEngine();
        singleMs = singleClock.nsecsElapsed() / 1e6;
        matches = matches && s.page.afterImage() == reference.convertToFormat(QImage::Format_RGB32);
        state.SetIterationTime(std::max(0.0, releaseMs) / 1e3);
    }
    state.counters["release_to_full_ms"] = releaseMs;
    state.counters["single_full_run_ms"] = singleMs;
    state.counters["ratio"] = singleMs > 0 ? releaseMs / singleMs : 0;
    state.counters["max_gap_ms"] = gapMs;
    state.counters["final_matches"] = matches ? 1 : 0;
    state.SetLabel(QStringLiteral("%1 MP").arg(state.range(0)).toStdString());
}

// Baseline: the same page and probe for the length of a drag with nothing to
// do. On a shared machine the scheduler alone leaves gaps; this is the floor.
void BM_IdleProbe(benchmark::State& state) {
    const QImage photo = workingPhoto(12);
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double gapMs = 0;
    for (auto _ : state) {
        Session s(photo);
        s.resetGap();
        s.waitFor([] { return false; }, kDragMs);
        gapMs = std::max(gapMs, s.maxGap / 1e6);
        state.SetIterationTime(kDragMs / 1e3);
    }
    state.counters["max_gap_ms"] = gapMs;
}

void everyLook(benchmark::internal::Benchmark* b) {
    for (int megapixels : {12, 24})
        for (int look = 0; look < LxEffect::effectCount; ++look)
            b->Args({megapixels, look});
}

BENCHMARK(BM_IdleProbe)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ReleaseToFullResult)
    ->Arg(12)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_SliderDrag)
    ->Apply(everyLook)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_LookFirstImage)
    ->Apply(everyLook)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
