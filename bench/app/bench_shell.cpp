// Single-photo analysis against a bare decode of the same file, and the cost
// of building and showing the main window.
#include "LxHDREngineController.h"
#include "LxLanguage.h"
#include "MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {
// Every benchmark here that needs test data reads this one file, and they skip together when it is
// absent.
const char* const kLargestJpeg = VELMORA_TESTDATA_DIR "/photos/cactus_20MP_noexif.jpg";

// When the file is missing, this marks the benchmark as skipped with an error, and the caller must
// return before entering its timing loop.
bool haveData(benchmark::State& state) {
    if (QFileInfo::exists(QString::fromUtf8(kLargestJpeg))) return true;
    state.SkipWithError("shared test data is not beside the clone");
    return false;
}

void BM_BareReadToRGB888(benchmark::State& state) {
    if (!haveData(state)) return;
    // A limit of 0 lifts QImageReader's allocation limit for the whole process, so the size of the
    // decoded image cannot make read() refuse it.
    QImageReader::setAllocationLimit(0);
    for (auto _ : state) {
        // The reader is built inside the loop, so each iteration opens and decodes the file
        // afresh, and the conversion to RGB888 is part of the timed cost.
        QImageReader reader(QString::fromUtf8(kLargestJpeg));
        QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareReadToRGB888)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SinglePhotoAnalysis(benchmark::State& state) {
    if (!haveData(state)) return;
    // The controller is one shared instance reused across iterations; each call hands it a fresh,
    // empty list to fill.
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    const QList<QString> files{QString::fromUtf8(kLargestJpeg)};
    for (auto _ : state) {
        QList<QImage> images;
        controller->beginAnalyse(files, images);
        benchmark::DoNotOptimize(images.first().constBits());
    }
}
BENCHMARK(BM_SinglePhotoAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

// This benchmark needs no test data, so it does not check for it.
void BM_MainWindowConstructAndShow(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new MainWindow;
        window->show();
        QCoreApplication::processEvents();
        // Deleting the window, and the events that deletion posts, happen with the timer paused,
        // so only construction, show and one event pass are measured.
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowConstructAndShow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is constructed, or the platform plug-in has already
    // been chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode points QStandardPaths at test locations, so anything the window writes stays out
    // of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    initLanguage(&app);
    // QApplication has already taken its own options out of argc and argv, so the benchmark
    // library sees only the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
