// The whole Bracketing Mode, files to tone-mapped 8-bit image, against a
// pipeline written with OpenCV alone (imread, AlignMTB, MergeDebevec,
// TonemapReinhard, 8-bit conversion). Each run is a fresh child process of
// this program, so peak resident memory and page faults belong to one
// pipeline only; the pipelines alternate on the same files. Ours runs twice
// per round, without and with ghost removal.
#include "LxHDREngineController.h"
#include "LxHDRThread.h"
#include "benchdata.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/photo.hpp>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// The figures of one child process, parsed from the line it prints. The fields start at zero and
// ok at false, so a spawn that fails is rejected.
struct ChildResult {
    double seconds = 0; // pipeline wall time inside the child
    double maxRssMiB = 0;
    double minorFaults = 0;
    double sysSeconds = 0;
    bool ok = false;
};

int runOurs(const std::vector<std::string>& files, bool removeGhosts) {
    QList<QString> paths;
    for (const std::string& f : files)
        paths << QString::fromStdString(f);
    // The same road as the application: the analysis thread, start to report.
    LxHDRThread thread(LxHDREngineController::globalInstance(), paths, removeGhosts);
    QImage out;
    // A functor connected without a context object is a direct connection, so the lambda runs in
    // the worker thread before wait() returns. No event loop runs in the child, so a queued
    // connection would never deliver. Only the second image is kept.
    QObject::connect(&thread, &LxHDRThread::threadFinished,
                     [&out](QImage, QImage after, int) { out = after; });
    thread.start();
    thread.wait();
    // Reports failure when no image arrived.
    return out.isNull() ? 1 : 0;
}

int runReference(const std::vector<std::string>& files) {
    std::vector<cv::Mat> images;
    std::vector<float> times;
    for (const std::string& f : files) {
        images.push_back(cv::imread(f));
        if (images.back().empty()) return 1;
        // The exposure times start at 0.25 s and double with each file: 3 files give 0.25, 0.5 and
        // 1.0; 9 files end at 64.
        times.push_back(times.empty() ? 0.25f : times.back() * 2.0f);
    }
    std::vector<cv::Mat> aligned;
    // Fewer than four frames use 10 bits, more use 6: the 3-frame set gets 10 and the 9-frame set
    // gets 6.
    cv::createAlignMTB(images.size() < 4 ? 10 : 6, 6, true)->process(images, aligned);
    cv::Mat hdr, ldr, out;
    cv::createMergeDebevec()->process(aligned, hdr, times);
    cv::createTonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f)->process(hdr, ldr);
    // Scales the Reinhard result by 255 and saturates it into bytes.
    ldr.convertTo(out, CV_8UC3, 255.0, 0);
    return out.empty() ? 1 : 0;
}

// Child: run one pipeline and print "seconds maxrss_kib minflt sys_seconds".
int child(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // argv[1] is "--child", argv[2] the mode, and the rest are the files.
    const std::string mode = argv[2];
    std::vector<std::string> files(argv + 3, argv + argc);
    const auto t0 = std::chrono::steady_clock::now();
    // "reference" runs the OpenCV pipeline and "ghosts" runs ours with ghost removal. Any other
    // mode, "ours" included, runs ours without it.
    const int rc = mode == "reference" ? runReference(files) : runOurs(files, mode == "ghosts");
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    // The timer covers only the pipeline, but rusage covers the whole child process, start-up and
    // Qt set-up included.
    getrusage(RUSAGE_SELF, &ru);
    std::printf("%.6f %ld %ld %.6f\n", secs, ru.ru_maxrss, ru.ru_minflt,
                ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6);
    return rc;
}

std::string self;

// Runs this same program as a child through the shell, with each argument in single quotes, and
// reads its one output line.
ChildResult spawn(const std::string& mode, const std::vector<std::string>& files) {
    std::string cmd = "'" + self + "' --child " + mode;
    for (const std::string& f : files)
        cmd += " '" + f + "'";
    ChildResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    long rss = 0, flt = 0;
    const int n = std::fscanf(p, "%lf %ld %ld %lf", &r.seconds, &rss, &flt, &r.sysSeconds);
    // ok needs a zero exit status, which the child returns only when its pipeline succeeded, and
    // all four numbers parsed.
    r.ok = pclose(p) == 0 && n == 4;
    // ru_maxrss arrives in KiB: 524288 becomes 512 MiB.
    r.maxRssMiB = rss / 1024.0;
    r.minorFaults = double(flt);
    return r;
}

// Works on a copy, so the caller's order stays. For an even count it takes the upper middle: {1,
// 2, 3, 4} gives 3. An empty vector gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string syntheticDir;
std::vector<std::string> synthetic;

// Set 1 is the real phone set. Set 0 is written once as JPEG files into a new temporary directory;
// later calls reuse them, and main deletes them at exit.
std::vector<std::string> setFiles(int set) {
    if (set == 1) return benchdata::largestBracketSet();
    if (synthetic.empty()) {
        char dir[] = "/tmp/velmora_hdr_benchXXXXXX";
        if (!mkdtemp(dir)) return {};
        syntheticDir = dir;
        synthetic = benchdata::writeTwelveMegapixelFiles(dir);
    }
    return synthetic;
}

void BM_BracketingVsOpenCV(benchmark::State& state) {
    const std::vector<std::string> files = setFiles(int(state.range(0)));
    // Checks only that the first file is readable.
    if (files.empty() || access(files.front().c_str(), R_OK) != 0) {
        state.SkipWithError("test data absent");
        return;
    }
    ChildResult ours, ref, ghosts;
    // Same-round ratios: the load of a shared machine shifts a round as a whole.
    std::vector<double> timeRatios, ghostRatios;
    int runs = 0;
    // Each round runs the reference, ours and ours with ghost removal, in that order. One failed
    // child skips the whole benchmark.
    for (auto _ : state) {
        const ChildResult r = spawn("reference", files);
        const ChildResult o = spawn("ours", files);
        const ChildResult g = spawn("ghosts", files);
        if (!r.ok || !o.ok || !g.ok) {
            state.SkipWithError("a pipeline failed");
            return;
        }
        // Per-round ratios feed the medians, and the sums below feed the overall ratios.
        timeRatios.push_back(o.seconds / r.seconds);
        ghostRatios.push_back(g.seconds / o.seconds);
        ghosts.seconds += g.seconds;
        ghosts.maxRssMiB = std::max(ghosts.maxRssMiB, g.maxRssMiB);
        ref.seconds += r.seconds, ours.seconds += o.seconds;
        ref.sysSeconds += r.sysSeconds, ours.sysSeconds += o.sysSeconds;
        ref.minorFaults += r.minorFaults, ours.minorFaults += o.minorFaults;
        // Peak memory takes the maximum over rounds, not the sum.
        ref.maxRssMiB = std::max(ref.maxRssMiB, r.maxRssMiB);
        ours.maxRssMiB = std::max(ours.maxRssMiB, o.maxRssMiB);
        // The reported time is our child's own pipeline time only.
        state.SetIterationTime(o.seconds);
        ++runs;
    }
    state.counters["ours_s"] = ours.seconds / runs;
    state.counters["ref_s"] = ref.seconds / runs;
    // This is a ratio of sums, unlike the median. For rounds of 2/4 s and 3/5 s it gives 5/9 ≈
    // 0.56, while the median of {0.5, 0.6} gives 0.6.
    state.counters["time_ratio"] = ours.seconds / ref.seconds;
    state.counters["ghosts_s"] = ghosts.seconds / runs;
    state.counters["ghosts_ratio"] = ghosts.seconds / ours.seconds; // option on / off
    state.counters["ghosts_rss_MiB"] = ghosts.maxRssMiB;
    state.counters["time_ratio_median"] = median(timeRatios);
    state.counters["ghosts_ratio_median"] = median(ghostRatios);
    state.counters["ours_sys_s"] = ours.sysSeconds / runs;
    state.counters["ref_sys_s"] = ref.sysSeconds / runs;
    state.counters["ours_minflt"] = ours.minorFaults / runs;
    state.counters["ref_minflt"] = ref.minorFaults / runs;
    state.counters["ours_rss_MiB"] = ours.maxRssMiB;
    state.counters["ref_rss_MiB"] = ref.maxRssMiB;
    state.counters["rss_ratio"] = ours.maxRssMiB / ref.maxRssMiB;
    state.SetLabel(state.range(0) == 0 ? "3 x 12 MP, -2/0/+2 EV" : "9 x 12 MP phone set");
}

} // namespace

// Three rounds per set: nine child processes per set.
BENCHMARK(BM_BracketingVsOpenCV)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
    // Dispatches before benchmark::Initialize, so the benchmark flags parser never sees "--child"
    // or the file paths.
    if (argc >= 3 && std::string(argv[1]) == "--child") return child(argc, argv);
    // spawn relaunches this program through this path.
    self = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Deletes the synthetic files first, because rmdir removes only an empty directory.
    for (const std::string& f : synthetic)
        std::remove(f.c_str());
    if (!syntheticDir.empty()) rmdir(syntheticDir.c_str());
    return 0;
}
