// What the three slow looks cost through the command line on the 12 MP
// photo, against OpenCV's own calls for those looks on the same image in the
// same run. Each look's cost is its merge time less the merge with
// "Original" (both fresh processes, best of two); OpenCV's is the call
// itself, in this process. Target: every look's cost at most 0.3 x its calls'.
#include "benchchild.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/photo.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kPhoto = VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg";

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Wall time of `velmora-hdr merge --effect look` on the photo; negative when it failed.
double merge(const std::string& look, const std::string& output) {
    return runChild({VELMORA_EXECUTABLE, "merge", "--effect", look, "-o", output, kPhoto}).seconds;
}

double bestMerge(const std::string& look, const std::string& output, int runs = 2) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double t = merge(look, output);
        if (t < 0) return t;
        best = std::min(best, t);
    }
    return best;
}

struct Look {
    const char* name;
    bool detail, edge, denoise;
};

void BM_LookCostVsOpenCV(benchmark::State& state) {
    const cv::Mat photo = cv::imread(kPhoto);
    if (photo.empty()) return state.SkipWithError("shared test data is not beside the clone");
    char dir[] = "/tmp/velmora_looks_cliXXXXXX";
    if (!mkdtemp(dir)) return state.SkipWithError("no temporary folder");
    const std::string output = std::string(dir) + "/out.jpg";
    const Look looks[] = {{"Super Nature", false, false, true},
                          {"Painterly", false, true, false},
                          {"Super B/W", true, false, true}};
    for (auto _ : state) {
        const double original = bestMerge("Original", output, 3);
        if (original < 0) return state.SkipWithError("the merge with Original failed");
        // OpenCV's three calls on the photo, once each.
        cv::Mat out;
        auto t0 = std::chrono::steady_clock::now();
        cv::detailEnhance(photo, out, 100, 0.1f);
        const double detail = seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::edgePreservingFilter(photo, out, cv::RECURS_FILTER, 60, 0.4f);
        const double edge = seconds(t0);
        t0 = std::chrono::steady_clock::now();
        cv::fastNlMeansDenoisingColored(photo, out, 5, 3, 7, 21);
        const double denoise = seconds(t0);
        state.counters["original_s"] = original;
        for (const Look& look : looks) {
            const double t = bestMerge(look.name, output);
            if (t < 0) return state.SkipWithError("a merge with a look failed");
            const double calls =
                (look.detail ? detail : 0) + (look.edge ? edge : 0) + (look.denoise ? denoise : 0);
            std::string key = look.name;
            for (char& c : key)
                if (c == ' ' || c == '/') c = '_';
            state.counters[key + "_added_s"] = t - original;
            state.counters[key + "_opencv_s"] = calls;
            state.counters[key + "_ratio"] = (t - original) / calls;
        }
    }
    std::remove(output.c_str());
    rmdir(dir);
}

} // namespace

BENCHMARK(BM_LookCostVsOpenCV)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
