// Our median-threshold-bitmap aligner against OpenCV's createAlignMTB on the
// same frames and the same settings (10 bits, exclusion 6, cut).
#include "benchdata.h"
#include "cvAlign/align.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>

namespace {

// Builds each set once into a static cache and hands out a reference to it. Set 0 is the three
// frames built from one photo, set 1 the nine real phone frames read from disk. An empty set is
// never cached, so every later call tries to build it again.
const std::vector<cv::Mat>& frames(int set) {
    static std::vector<cv::Mat> sets[2];
    if (sets[set].empty()) {
        if (set == 0) {
            sets[0] = benchdata::twelveMegapixelFrames();
        } else {
            for (const std::string& f : benchdata::largestBracketSet()) {
                cv::Mat m = cv::imread(f);
                // One unreadable file clears the whole set, and the empty vector makes run skip
                // the benchmark.
                if (m.empty()) return sets[1] = {}, sets[1];
                sets[1].push_back(m);
            }
        }
    }
    return sets[set];
}

void run(benchmark::State& state, const cv::Ptr<cv::AlignMTB>& align) {
    const std::vector<cv::Mat>& src = frames(int(state.range(0)));
    if (src.empty()) {
        state.SkipWithError("test data absent");
        return;
    }
    std::vector<cv::Mat> dst;
    for (auto _ : state) {
        // Every iteration aligns the same source frames into dst again, so only the last result
        // remains.
        align->process(src, dst);
        benchmark::DoNotOptimize(dst.data());
    }
    // The output size comes from the first aligned frame, or is 0 when nothing was produced.
    state.counters["out_w"] = dst.empty() ? 0 : dst[0].cols;
    state.counters["out_h"] = dst.empty() ? 0 : dst[0].rows;
    state.SetLabel(state.range(0) == 0 ? "3 x 12 MP, -2/0/+2 EV" : "9 x 12 MP phone set");
}

void BM_AlignIndexMTB(benchmark::State& state) {
    // Uses the same first three settings as the OpenCV aligner below: 10 bits, exclusion 6, cut.
    run(state, cv::createAlignIndexMTB(10, 6, true, -1));
}
void BM_OpenCVAlignMTB(benchmark::State& state) {
    run(state, cv::createAlignMTB(10, 6, true));
}

} // namespace

// Three iterations for each set, on both aligners.
BENCHMARK(BM_OpenCVAlignMTB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlignIndexMTB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
