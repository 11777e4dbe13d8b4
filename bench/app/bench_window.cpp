// From Next to the editable image in the real window (offscreen), against
// the command line's merge of the same files as a fresh process, in the same
// run: one 12 MP JPEG, one CR2, nine 12 MP phone frames and nine handheld
// frames. The window's figure is the analysis and the editing page's set-up
// (what the user waits for after Next); best of two each. Target: at most
// 1.2 x the command line.
#include "benchchild.h"
#include "LxHugePages.h"
#include "LxTilesFrame.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtPlugin>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The application decodes camera RAW through its plug-in; so does this.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

const QString kData = QStringLiteral(VELMORA_TESTDATA_DIR);

QStringList setFiles(int set) {
    switch (set) {
    case 0:
        return {kData + QStringLiteral("/photos/olympusEP3_museum_12MP.jpg")};
    case 1: {
        const QStringList raws = QDir(kData + QStringLiteral("/raw"))
                                     .entryList({QStringLiteral("*.CR2")}, QDir::Files, QDir::Name);
        return raws.isEmpty() ? QStringList()
                              : QStringList{kData + QStringLiteral("/raw/") + raws.first()};
    }
    default: {
        const QString dir =
            kData + (set == 2 ? QStringLiteral("/brackets/iphone_xr_night_9_orient8/")
                              : QStringLiteral("/brackets/xperia_library_handheld_9/"));
        QStringList files;
        for (const QString& name : QDir(dir).entryList(QDir::Files, QDir::Name))
            files << dir + name;
        return files;
    }
    }
}

const char* const kLabels[] = {"one 12 MP JPEG", "one CR2", "9 phone frames", "9 handheld frames"};

double commandLine(const QStringList& files) {
    std::vector<std::string> argv{VELMORA_EXECUTABLE, "merge", "-o",
                                  "/tmp/velmora_bench_window.jpg"};
    for (const QString& f : files)
        argv.push_back(f.toStdString());
    return runChild(argv).seconds;
}

void BM_WindowVsCommandLine(benchmark::State& state) {
    const QStringList files = setFiles(int(state.range(0)));
    if (files.isEmpty() || !QFileInfo::exists(files.first()))
        return state.SkipWithError("shared test data is not beside the clone");
    double window = 1e30, cli = 1e30;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            MainWindow w;
            w.resize(1280, 800);
            w.show();
            w.browserFrame()->openPaths(files);
            QElapsedTimer clock;
            clock.start();
            w.onHDRImageSelected(files); // returns once the page shows the image
            const double s = clock.nsecsElapsed() / 1e9;
            if (w.currentFrame() != MainWindow::AdjustingFrame)
                return state.SkipWithError("the window did not reach the editing page");
            window = std::min(window, s);
            const double c = commandLine(files);
            if (c < 0) return state.SkipWithError("the command line failed");
            cli = std::min(cli, c);
        }
        state.SetIterationTime(window);
    }
    state.counters["window_s"] = window;
    state.counters["cli_s"] = cli;
    state.counters["ratio"] = window / cli;
    state.SetLabel(kLabels[state.range(0)]);
}

} // namespace

BENCHMARK(BM_WindowVsCommandLine)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    lxRestartWithHugePages(argv); // as the program itself starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
