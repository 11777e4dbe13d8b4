// The command line's merge against its floor: decoding the same files on two
// threads (the same reader, orientation applied) plus one JPEG encode of a
// frame-sized image, as a whole process. Sets: one 12 MP photo, three and
// nine 12 MP phone frames, and three frames enlarged to 24 and 48 MP. Both
// run as fresh processes on a warm cache, best of two, alternating; peak
// resident memory is the merge's. Target: merge at most 1.5 x the floor.
#include "benchchild.h"
#include "LxPhotoReader.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QtPlugin>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

const std::string kPhones = VELMORA_TESTDATA_DIR "/brackets/iphone_xr_night_9_orient8/";
const std::string kPhoto = VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg";

// Child: the floor, files decoded on two threads, then one JPEG written.
int floorChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[2]);
    std::vector<QImage> images(size_t(argc - 3));
    std::atomic<int> next{0};
    auto decode = [&] {
        for (int i; (i = next++) < int(images.size());)
            images[size_t(i)] = lxReadPhoto(QString::fromLocal8Bit(argv[3 + i])).image;
    };
    std::thread other(decode);
    decode();
    other.join();
    for (const QImage& image : images)
        if (image.isNull()) return 1;
    QImageWriter writer(output, "jpeg");
    writer.setQuality(95);
    return writer.write(images.front()) ? 0 : 1;
}

using Run = ChildRun;

Run timed(const std::vector<std::string>& argv) {
    return runChild(argv);
}

std::string self, workDir;

// Three phone frames enlarged to about `megapixels`, written once as JPEG.
std::vector<std::string> enlargedFrames(int megapixels) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const std::string path =
            workDir + "/f" + std::to_string(megapixels) + "_" + std::to_string(i) + ".jpg";
        if (access(path.c_str(), R_OK) != 0) {
            const cv::Mat frame = cv::imread(kPhones + "IMG_38" + std::to_string(69 + i) + ".jpeg");
            if (frame.empty()) return {};
            const double grow = std::sqrt(megapixels * 1e6 / double(frame.total()));
            cv::Mat big;
            cv::resize(frame, big, cv::Size(), grow, grow, cv::INTER_CUBIC);
            if (!cv::imwrite(path, big, {cv::IMWRITE_JPEG_QUALITY, 95})) return {};
        }
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> filesFor(int set) {
    switch (set) {
    case 0:
        return {kPhoto};
    case 1:
    case 2: {
        std::vector<std::string> files;
        for (int i = 0; i < (set == 1 ? 3 : 9); ++i)
            files.push_back(kPhones + "IMG_38" + std::to_string(69 + i) + ".jpeg");
        return files;
    }
    default:
        return enlargedFrames(set == 3 ? 24 : 48);
    }
}

const char* const kLabels[] = {"one 12 MP photo", "3 x 12 MP phone frames",
                               "9 x 12 MP phone frames", "3 frames at 24 MP", "3 frames at 48 MP"};

void BM_MergeVsDecodeFloor(benchmark::State& state) {
    const int set = int(state.range(0));
    if (access(kPhoto.c_str(), R_OK) != 0)
        return state.SkipWithError("shared test data is not beside the clone");
    const std::vector<std::string> files = filesFor(set);
    if (files.empty()) return state.SkipWithError("could not make the enlarged frames");
    std::vector<std::string> merge{VELMORA_EXECUTABLE, "merge", "-o", workDir + "/merge.jpg"};
    std::vector<std::string> floor{self, "--floor", workDir + "/floor.jpg"};
    merge.insert(merge.end(), files.begin(), files.end());
    floor.insert(floor.end(), files.begin(), files.end());
    timed(floor); // warm the cache
    Run bestMerge{1e30, 0}, bestFloor{1e30, 0};
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            const Run f = timed(floor);
            const Run m = timed(merge);
            if (f.seconds < 0 || m.seconds < 0) return state.SkipWithError("a run failed");
            if (f.seconds < bestFloor.seconds) bestFloor = f;
            if (m.seconds < bestMerge.seconds) bestMerge = m;
        }
        state.SetIterationTime(bestMerge.seconds);
    }
    state.counters["merge_s"] = bestMerge.seconds;
    state.counters["floor_s"] = bestFloor.seconds;
    state.counters["ratio"] = bestMerge.seconds / bestFloor.seconds;
    state.counters["merge_peak_MiB"] = bestMerge.peakMiB;
    state.SetLabel(kLabels[set]);
}

} // namespace

BENCHMARK(BM_MergeVsDecodeFloor)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--floor") return floorChild(argc, argv);
    self = argv[0];
    // The program asks for transparent huge pages (its launcher starts it
    // with glibc's tunables set); the floor's decoding gets them too, or it would
    // carry page faults the merge no longer has.
    if (!getenv("GLIBC_TUNABLES"))
        setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1:glibc.malloc.arena_max=1", 1);
    char dir[] = "/tmp/velmora_floorXXXXXX";
    if (!mkdtemp(dir)) return 1;
    workDir = dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::system(("rm -rf '" + workDir + "'").c_str());
    return 0;
}
