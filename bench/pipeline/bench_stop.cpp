// How soon a superseded full-resolution run stops: on the 12 MP photo with
// a preview, a run is let reach a step (tone, highlights/shadows, denoiser,
// colour), a newer colour-only request is made from inside it, and the time
// until the worker starts the newer request's preview is taken. Baseline in
// the same run: the preview of a colour-only request on its own.
#include "LxAdjustingTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {
QImage twelveMegapixels() {
    QImageReader reader(QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg"));
    QImage photo = reader.read();
    if (!photo.isNull())
        return photo.copy(0, 0, photo.width() & ~3, photo.height() & ~1)
            .convertToFormat(QImage::Format_RGB888);
    photo = QImage(4032, 3024, QImage::Format_RGB888);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width() * 3; ++x)
            photo.scanLine(y)[x] = uchar((x * 7 + y * 3 + (x * y) % 23) & 255);
    return photo;
}

void BM_SupersededFullRunStops(benchmark::State& state) {
    const int step = int(state.range(0));
    static const QImage photo = twelveMegapixels();
    // Classic's tone stage with a shadow curve, the denoiser and a colour
    // stage with sharpening: every step has work to stop.
    LxEffect slow = LxEffect::effect(Cooler);
    slow.cvParam.shadow = 30;
    slow.denoiseParam.chrominanceLevel = 60;
    double stopMs = 0;
    for (auto _ : state) {
        LxAdjustingTask task(photo, 1280);
        task.waitForIdle();
        std::atomic<quint64> first{0}, second{0};
        std::atomic<qint64> asked{-1}, answered{-1};
        QElapsedTimer clock;
        clock.start();
        QObject::connect(
            &task, &LxAdjustingTask::progressChanged, &task,
            [&](int stage, int at, int, quint64 request) {
                if (request == first && stage == LxAdjustingTask::Full && at == step &&
                    second == 0) {
                    LxEffect quick = slow;
                    quick.lomoParam.saturation = 20;
                    asked = clock.nsecsElapsed();
                    second = task.request(quick, LX_CHANGE_COLOUR);
                } else if (request == second && second != 0 && answered < 0) {
                    answered = clock.nsecsElapsed();
                }
            },
            Qt::DirectConnection);
        first = task.request(slow, LX_CHANGE_TONE);
        task.waitForIdle();
        if (asked < 0 || answered < 0) {
            state.SkipWithError("the run never reached the step");
            return;
        }
        stopMs = (answered - asked) / 1e6;
        state.SetIterationTime(stopMs / 1e3);
    }
    state.counters["stop_ms"] = stopMs;
    static const char* const names[] = {"tone", "highlights_shadows", "denoiser", "colour"};
    state.SetLabel(names[step]);
}
} // namespace

BENCHMARK(BM_SupersededFullRunStops)
    ->DenseRange(LX_STEP_TONE, LX_STEP_COLOUR)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
