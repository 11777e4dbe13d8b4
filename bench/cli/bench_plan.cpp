// Batch at scale, timed from the outside as a shell would see it.
//
// BM_PlanTwoThousandSets: `batch --plan --group auto` over 2,000 sets of
// three 64 x 48 JPEGs with capture time, exposure time and bias in EXIF
// (6,000 photos in one folder): wall time and peak memory of the process.
// Baseline in the same run: the same plan with `--group 3`, which reads no
// capture data. Targets: under 2 s and under 200 MB.
//
// BM_PlanUnderParallelVsBatch: eight sets of three 12 MP frames, once as one
// sequential `batch` and once as a plan run by `parallel -j2`, alternating on
// the same files. Target: parallel at most 1.0 x the batch's wall time.
// Each both with a process per set and with `parallel -X`, which hands each
// of the two processes half of the sets.
#include "benchchild.h"
#include "benchdata.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <fcntl.h>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs argv in dir with `input` on its standard input.
ChildRun timed(const std::vector<std::string>& argv, const std::string& dir,
               const std::string& input = std::string()) {
    return runChild(argv, dir, input);
}

int countFiles(const std::string& dir) {
    int count = 0;
    if (DIR* folder = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(folder))
            count += entry->d_type == DT_REG ? 1 : 0;
        closedir(folder);
    }
    return count;
}

std::string makeTempDir(const char* pattern) {
    std::string dir = pattern;
    return mkdtemp(dir.data()) ? dir : std::string();
}

// ---------------------------------------------------------------- planning

std::string smallDir;

// 2,000 brackets of 1/200, 1/100 and 1/50 s at -1, 0 and +1 EV, 2 s between
// frames and 30 s between sets, as a time-lapse bracketing writes them.
bool writeSmallSets(const std::string& dir, int sets) {
    std::vector<std::vector<uchar>> jpegs(3);
    for (int f = 0; f < 3; ++f) {
        cv::Mat frame(48, 64, CV_8UC3);
        for (int y = 0; y < frame.rows; ++y)
            for (int x = 0; x < frame.cols; ++x)
                frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar((x + y) << f), uchar(x << f), 90);
        cv::imencode(".jpg", frame, jpegs[size_t(f)], {cv::IMWRITE_JPEG_QUALITY, 90});
    }
    for (int s = 0; s < sets; ++s)
        for (int f = 0; f < 3; ++f) {
            auto image =
                Exiv2::ImageFactory::open(jpegs[size_t(f)].data(), long(jpegs[size_t(f)].size()));
            image->readMetadata();
            Exiv2::ExifData& exif = image->exifData();
            const int seconds = s * 36 + f * 2;
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "2026:05:%02d %02d:%02d:%02d", 1 + seconds / 86400,
                          seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
            exif["Exif.Image.Make"] = "Velmora";
            exif["Exif.Image.Model"] = "Bench";
            exif["Exif.Photo.DateTimeOriginal"] = std::string(stamp);
            exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, uint32_t(200 >> f));
            exif["Exif.Photo.ExposureBiasValue"] = Exiv2::Rational(f - 1, 1);
            image->writeMetadata();
            Exiv2::BasicIo& io = image->io();
            io.open();
            const Exiv2::DataBuf bytes = io.read(long(io.size()));
            io.close();
            char name[64];
            std::snprintf(name, sizeof name, "/IMG_%05d.jpg", s * 3 + f);
            std::ofstream file(dir + name, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.pData_), bytes.size_);
            if (!file) return false;
        }
    return true;
}

void BM_PlanTwoThousandSets(benchmark::State& state) {
    const int sets = int(state.range(0));
    if (smallDir.empty()) {
        smallDir = makeTempDir("/tmp/velmora_plan_benchXXXXXX");
        if (smallDir.empty() || mkdir((smallDir + "/in").c_str(), 0700) != 0 ||
            !writeSmallSets(smallDir + "/in", sets))
            return state.SkipWithError("the photos could not be written");
    }
    double autoTotal = 0, sizeTotal = 0, autoPeak = 0, sizePeak = 0;
    int runs = 0;
    for (auto _ : state) {
        const ChildRun byCapture = timed({VELMORA_EXECUTABLE, "batch", "--plan", "auto.jsonl",
                                          "--group", "auto", "-o", "out", "in"},
                                         smallDir);
        const ChildRun bySize = timed({VELMORA_EXECUTABLE, "batch", "--plan", "size.jsonl",
                                       "--group", "3", "-o", "out", "in"},
                                      smallDir);
        if (byCapture.seconds < 0 || bySize.seconds < 0)
            return state.SkipWithError("batch --plan failed");
        state.SetIterationTime(byCapture.seconds);
        autoTotal += byCapture.seconds;
        sizeTotal += bySize.seconds;
        autoPeak = std::max(autoPeak, byCapture.peakMiB);
        sizePeak = std::max(sizePeak, bySize.peakMiB);
        ++runs;
    }
    // The plan must hold every set: a grouping that found fewer is no figure.
    std::ifstream plan(smallDir + "/auto.jsonl");
    int lines = 0;
    for (std::string line; std::getline(plan, line);)
        lines += line.empty() ? 0 : 1;
    if (lines != sets) return state.SkipWithError("the plan does not hold every set");
    state.counters["auto_s"] = autoTotal / runs;
    state.counters["auto_peak_MiB"] = autoPeak;
    state.counters["group3_s"] = sizeTotal / runs;
    state.counters["group3_peak_MiB"] = sizePeak;
    state.SetLabel(std::to_string(sets) + " sets of 3 x 64x48 JPEG, --group auto");
}

// ------------------------------------------------------- parallel vs batch

std::string bigDir;

void BM_PlanUnderParallelVsBatch(benchmark::State& state) {
    const int sets = int(state.range(0));
    // 0: each task uses every core, as run does by default; else its thread count.
    const int threads = int(state.range(1));
    // 1: parallel -X hands each of its two processes half of the sets.
    const bool shared = state.range(2) != 0;
    if (bigDir.empty()) {
        bigDir = makeTempDir("/tmp/velmora_parallel_benchXXXXXX");
        const std::vector<cv::Mat> frames = benchdata::twelveMegapixelFrames();
        if (frames.empty()) return state.SkipWithError("test data absent");
        if (mkdir((bigDir + "/in").c_str(), 0700) != 0)
            return state.SkipWithError("no temporary folder");
        for (int s = 0; s < sets; ++s)
            for (size_t f = 0; f < frames.size(); ++f) {
                const std::string name =
                    bigDir + "/in/set" + std::to_string(s) + "_" + std::to_string(f) + ".jpg";
                cv::imwrite(name, frames[f], {cv::IMWRITE_JPEG_QUALITY, 95});
            }
    }
    const ChildRun plan = timed({VELMORA_EXECUTABLE, "batch", "--group", "3", "--plan",
                                 "plan.jsonl", "-o", "parallel", "in"},
                                bigDir);
    if (plan.seconds < 0) return state.SkipWithError("batch --plan failed");
    std::string numbers;
    for (int i = 1; i <= sets; ++i)
        numbers += std::to_string(i) + "\n";
    double parallelTotal = 0, batchTotal = 0, parallelPeak = 0, batchPeak = 0;
    int runs = 0;
    for (auto _ : state) {
        // Fresh folders each round: a finished set would be skipped.
        std::system(("rm -rf '" + bigDir + "/parallel' '" + bigDir + "/batch'").c_str());
        std::vector<std::string> task{"parallel", "--will-cite", "-j2"};
        if (shared) task.emplace_back("-X");
        task.insert(task.end(),
                    {VELMORA_EXECUTABLE, "run", "--plan", "plan.jsonl", "--task", "{}"});
        if (threads > 0) task.insert(task.end(), {"--threads", std::to_string(threads)});
        const ChildRun viaParallel = timed(task, bigDir, numbers);
        const ChildRun sequential =
            timed({VELMORA_EXECUTABLE, "batch", "--group", "3", "-o", "batch", "in"}, bigDir);
        if (viaParallel.seconds < 0) return state.SkipWithError("parallel failed (installed?)");
        if (sequential.seconds < 0) return state.SkipWithError("batch failed");
        if (countFiles(bigDir + "/parallel") != sets || countFiles(bigDir + "/batch") != sets)
            return state.SkipWithError("a set is missing from the results");
        state.SetIterationTime(viaParallel.seconds);
        parallelTotal += viaParallel.seconds;
        batchTotal += sequential.seconds;
        parallelPeak = std::max(parallelPeak, viaParallel.peakMiB);
        batchPeak = std::max(batchPeak, sequential.peakMiB);
        ++runs;
    }
    state.counters["parallel_s"] = parallelTotal / runs;
    state.counters["batch_s"] = batchTotal / runs;
    state.counters["ratio"] = parallelTotal / batchTotal;
    state.counters["batch_peak_MiB"] = batchPeak;
    state.SetLabel(std::to_string(sets) + " sets of 3 x 12 MP, parallel -j2" +
                   (shared ? " -X" : "") + " vs batch, " +
                   (threads > 0 ? "--threads " + std::to_string(threads) : "every core per task"));
}

} // namespace

BENCHMARK(BM_PlanTwoThousandSets)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PlanUnderParallelVsBatch)
    ->Args({8, 0, 0})
    ->Args({8, 1, 0})
    ->Args({8, 0, 1})
    ->Args({8, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3); // this host's timings wander: the ratio is of three alternations

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // VELMORA_BENCH_KEEP=1 leaves the photos and plans for a closer look.
    if (std::getenv("VELMORA_BENCH_KEEP")) {
        for (const std::string& dir : {smallDir, bigDir})
            if (!dir.empty()) std::printf("kept %s\n", dir.c_str());
        return 0;
    }
    for (const std::string& dir : {smallDir, bigDir})
        if (!dir.empty()) std::system(("rm -rf '" + dir + "'").c_str());
    return 0;
}
