// A slider drag on the editing page with a 12 MP photo, offscreen, as the
// user makes it: 40 steps over 2 s, then the release. Measures the longest
// stretch without event processing on the GUI thread (timer probe), checks
// that the page ends on the image of the final value, and times release to
// final image against one run of the chain alone, in the same run.
#include "LxAdjustingFrame.h"
#include "LxEngineController.h"
#include "QContinuesSlider.h"
#include "QSliderWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
const QString kPhoto = QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg");
constexpr int kSteps = 40;
constexpr int kDragMs = 2000;

// The working image as the analysis hands it over: width divisible by 4, even height.
QImage workingPhoto() {
    QImageReader reader(kPhoto);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return image;
    return image.copy(0, 0, image.width() / 4 * 4, image.height() / 2 * 2)
        .convertToFormat(QImage::Format_RGB888);
}

struct Drag {
    const char* property;
    int from;
    int to;
};
const Drag kDrags[] = {
    {SATURATION_NAME, 0, 60}, // a colour slider
    {LUMINANCE_NAME, 0, 50},  // the denoise sliders
    {CHROMINANCE_NAME, 0, 50},
};

void BM_SliderDrag(benchmark::State& state) {
    const QImage photo = workingPhoto();
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    const Drag drag = kDrags[state.range(0)];
    double worstGap = 0, sumRelease = 0, sumSingle = 0;
    bool matches = true;
    for (auto _ : state) {
        LxAdjustingFrame page;
        page.resize(1280, 800);
        page.show();
        page.setImage(photo, photo);
        QCoreApplication::processEvents();
        QContinuesSlider* slider = page.slider(QLatin1String(drag.property))->slider();

        QElapsedTimer clock;
        qint64 lastTick = 0, maxGap = 0, lastResult = -1;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            maxGap = std::max(maxGap, now - lastTick);
            lastTick = now;
        });
        QObject::connect(&page, &LxAdjustingFrame::resultShown, &page, [&](int stage) {
            if (stage == 1) lastResult = clock.nsecsElapsed();
        });
        // One step every 50 ms, each a press-move-release of the handle as
        // the mouse makes it; the last one is the release.
        int step = 0;
        qint64 released = -1;
        QTimer mover;
        mover.setInterval(kDragMs / kSteps);
        QObject::connect(&mover, &QTimer::timeout, [&] {
            ++step;
            slider->setSliderDown(true);
            slider->setSliderPosition(drag.from + (drag.to - drag.from) * step / kSteps);
            if (step == kSteps) {
                slider->setSliderDown(false);
                emit slider->valueChanged(slider->value()); // the release
                released = clock.nsecsElapsed();
                mover.stop();
            }
        });
        probe.start();
        clock.start();
        mover.start();
        while (released < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Settle: the trailing run and any run in flight.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 10000 && !(lastResult > released && page.isIdle()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        probe.stop();

        // The same records through a fresh controller, once.
        LxEffectController single(photo);
        single.setLomoEngineParam(page.lomoParameters());
        single.setDenoiseEngineParam(page.denoiseParameters());
        single.setCVEngineParam(page.cvParameters(), LX_CHANGE_COLOUR);
        QElapsedTimer singleClock;
        singleClock.start();
        const QImage reference = single.runEngine();
        sumSingle += singleClock.nsecsElapsed() / 1e6;
        matches = matches && page.afterImage() == reference.convertToFormat(QImage::Format_RGB32);

        const double releaseMs = (lastResult - released) / 1e6;
        state.SetIterationTime(std::max(0.0, releaseMs) / 1e3);
        sumRelease += releaseMs;
        worstGap = std::max(worstGap, maxGap / 1e6);
    }
    const double n = double(state.iterations());
    state.counters["max_gap_ms"] = worstGap;
    state.counters["release_to_final_ms"] = sumRelease / n;
    state.counters["single_run_ms"] = sumSingle / n;
    state.counters["final_matches"] = matches ? 1 : 0;
    state.SetLabel(drag.property);
}
// Baseline: the same page and probe for the length of a drag with nothing to
// do. On a shared machine the scheduler alone leaves gaps; this is the floor.
void BM_IdleProbe(benchmark::State& state) {
    const QImage photo = workingPhoto();
    if (photo.isNull()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double worstGap = 0;
    for (auto _ : state) {
        LxAdjustingFrame page;
        page.resize(1280, 800);
        page.show();
        page.setImage(photo, photo);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        qint64 lastTick = 0, maxGap = 0;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            maxGap = std::max(maxGap, now - lastTick);
            lastTick = now;
        });
        probe.start();
        clock.start();
        while (clock.elapsed() < kDragMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        probe.stop();
        state.SetIterationTime(kDragMs / 1e3);
        worstGap = std::max(worstGap, maxGap / 1e6);
    }
    state.counters["max_gap_ms"] = worstGap;
}
BENCHMARK(BM_IdleProbe)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

BENCHMARK(BM_SliderDrag)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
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
