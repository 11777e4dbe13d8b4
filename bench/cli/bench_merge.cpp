// The command line's merge of three 12 MP frames to a JPEG against what the
// application does with the same files: its analysis thread, then the export
// of the result (quality 95, the reference frame's EXIF). Both run as fresh
// processes timed from the outside, start to exit, alternating on the same
// files, so process start-up is in both figures. Target: at most 1.15 x.
#include "LxHDREngineController.h"
#include "LxHDRThread.h"
#include "LxImageExport.h"
#include "benchchild.h"
#include "benchdata.h"

#include <QCoreApplication>
#include <QtPlugin>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The application decodes with the RAW plug-in registered; so does this.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// Child: the application's road, files to exported JPEG.
int appChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QList<QString> paths;
    for (int i = 3; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    LxHDRThread thread(controller, paths);
    QImage result;
    QObject::connect(&thread, &LxHDRThread::threadFinished,
                     [&result](QImage, QImage after, int) { result = after; });
    thread.start();
    thread.wait();
    if (result.isNull()) return 1;
    LxExportOptions options;
    options.metadataSource = controller->referenceFile;
    return LxImageExport::writeImage(result, output, nullptr, options) ? 0 : 1;
}

std::string self;
std::string workDir;
std::vector<std::string> frames;

// Wall time of one child process, or a negative value when it failed.
double timed(const std::vector<std::string>& argv) {
    return runChild(argv).seconds;
}

void BM_MergeCommandVsApplication(benchmark::State& state) {
    if (frames.empty()) {
        char dir[] = "/tmp/velmora_cli_benchXXXXXX";
        if (!mkdtemp(dir)) return state.SkipWithError("no temporary folder");
        workDir = dir;
        frames = benchdata::writeTwelveMegapixelFiles(workDir);
    }
    if (frames.empty()) return state.SkipWithError("test data absent");
    const std::string appOut = workDir + "/app.jpg", cliOut = workDir + "/cli.jpg";
    std::vector<std::string> app{self, "--app", appOut};
    std::vector<std::string> cli{VELMORA_EXECUTABLE, "merge", "-o", cliOut};
    app.insert(app.end(), frames.begin(), frames.end());
    cli.insert(cli.end(), frames.begin(), frames.end());
    double appTotal = 0, cliTotal = 0;
    int runs = 0;
    for (auto _ : state) {
        const double a = timed(app);
        const double c = timed(cli);
        if (a < 0 || c < 0) return state.SkipWithError("a merge failed");
        appTotal += a;
        cliTotal += c;
        state.SetIterationTime(c);
        ++runs;
    }
    state.counters["cli_s"] = cliTotal / runs;
    state.counters["app_s"] = appTotal / runs;
    state.counters["ratio"] = cliTotal / appTotal;
    state.SetLabel("3 x 12 MP to JPEG q95");
}

} // namespace

BENCHMARK(BM_MergeCommandVsApplication)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--app") return appChild(argc, argv);
    self = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& f : frames)
        std::remove(f.c_str());
    std::remove((workDir + "/app.jpg").c_str());
    std::remove((workDir + "/cli.jpg").c_str());
    if (!workDir.empty()) rmdir(workDir.c_str());
    return 0;
}
