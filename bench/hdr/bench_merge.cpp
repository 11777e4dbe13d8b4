// The merge of three 12 MP frames into a radiance map whose memory is
// already in use, so the figure is the merge's own work: frames of their
// own (B, G, R) and frames laid out in the map's rows (B, G, R, X), each on
// one core and on every core.
#include "LxHDRMerge.h"
#include "benchdata.h"

#include <benchmark/benchmark.h>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace {

void BM_Merge(benchmark::State& state) {
    const bool inMap = state.range(0) != 0;
    const int threads = int(state.range(1));
    const std::vector<cv::Mat> frames = benchdata::twelveMegapixelFrames();
    if (frames.size() != 3) return state.SkipWithError("test data absent");
    const int w = frames[0].cols, h = frames[0].rows;
    const std::vector<float> times{0.01f, 0.04f, 0.16f};
    cv::Mat store(h, w, CV_32FC3, cv::Scalar::all(0));
    const int before = cv::getNumThreads();
    cv::setNumThreads(threads);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<cv::Mat> input;
        for (int i = 0; i < 3; ++i) {
            if (!inMap) {
                input.push_back(frames[size_t(i)]);
                continue;
            }
            cv::Mat rows(h, w, CV_8UC4, store.data + size_t(4) * size_t(w) * size_t(i),
                         store.step[0]);
            cv::cvtColor(frames[size_t(i)], rows, cv::COLOR_BGR2BGRA);
            input.push_back(rows);
        }
        state.ResumeTiming();
        LxChannelRange range;
        const cv::Mat map = lxMergeExposures(input, times, &range, store);
        benchmark::DoNotOptimize(map.data);
    }
    cv::setNumThreads(before);
    state.SetLabel(std::string(inMap ? "frames in the map's rows" : "frames of their own") + ", " +
                   std::to_string(threads) + " thread(s)");
}
BENCHMARK(BM_Merge)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
