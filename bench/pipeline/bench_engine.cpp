// The adjustment chain on a 12 MP photo, wall-clock time, against one
// cv::LUT pass over the same image measured in the same run:
//   kind-2 run (brightness moved)      target <= 10 x LUT
//   kind-8 run (highlight moved)       target <= 3 x the kind-2 run
//   kind-4 run with CLAHE only         target <= 6 x the kind-2 run
// plus each tone switch alone and each preset, so the workspace knows which
// looks need its waiting dialog. The counters x_lut and x_kind2 carry the
// ratios; the slow OpenCV filters run a single iteration.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "LxEffect.h"
#include "LxEngineController.h"

namespace {

const int kWidth = 4000, kHeight = 3000;

// The real 12 MP photo when the test data is present, smooth gradients with
// noise otherwise; RGB888 as the HDR step hands it over.
const QImage& photo() {
    static const QImage image = [] {
        QImage p(QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg"));
        if (!p.isNull() && p.width() >= kWidth && p.height() >= kHeight) {
            std::fprintf(stderr, "input: olympusEP3_museum_12MP.jpg cropped to 4000 x 3000\n");
            return p.copy(0, 0, kWidth, kHeight).convertToFormat(QImage::Format_RGB888);
        }
        std::fprintf(stderr, "input: synthetic 4000 x 3000 (test photos absent)\n");
        cv::Mat m(kHeight, kWidth, CV_8UC3);
        cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
        cv::GaussianBlur(m, m, cv::Size(9, 9), 0);
        QImage q(kWidth, kHeight, QImage::Format_RGB888);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(q.scanLine(y), m.ptr(y), size_t(kWidth) * 3);
        return q;
    }();
    return image;
}

double lutSeconds = 0, kind2Seconds = 0;

double processCpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// Times body() per iteration. Under a shared machine's load the fastest
// iteration is the steadiest figure, so the ratios to the baselines (x_lut,
// x_kind2) compare fastest iterations; best_ms is that time and cpu_ms the
// mean CPU time of all the process's threads per iteration.
template <typename Body> double timeRuns(benchmark::State& state, Body body) {
    double best = 1e30, cpu = 0;
    for (auto _ : state) {
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        body();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["best_ms"] = best * 1e3;
    state.counters["cpu_ms"] = cpu * 1e3 / double(state.iterations());
    if (lutSeconds > 0) state.counters["x_lut"] = best / lutSeconds;
    if (kind2Seconds > 0) state.counters["x_kind2"] = best / kind2Seconds;
    return best;
}

void BM_LutPass(benchmark::State& state) {
    const QImage& image = photo();
    cv::Mat src(kHeight, kWidth, CV_8UC3, const_cast<uchar*>(image.constBits()),
                size_t(image.bytesPerLine()));
    cv::Mat dst(src.size(), src.type()), lut(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i)
        lut.at<uchar>(i) = uchar(255 - i);
    lutSeconds = 0;
    lutSeconds = timeRuns(state, [&] {
        cv::LUT(src, lut, dst);
        benchmark::DoNotOptimize(dst.data);
    });
}
BENCHMARK(BM_LutPass)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LoadImage(benchmark::State& state) {
    timeRuns(state, [] {
        LxEffectController controller(photo());
        benchmark::DoNotOptimize(&controller);
    });
}
BENCHMARK(BM_LoadImage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Kind2Brightness(benchmark::State& state) {
    LxEffectController controller(photo());
    LxLomoEngineParam colour;
    int step = 0;
    kind2Seconds = 0;
    kind2Seconds = timeRuns(state, [&] {
        colour.brightness = 20 + (step++ % 10); // a drag: a new value each run
        controller.setLomoEngineParam(colour);
        controller.setCVEngineParam(LxCVParameters(), LX_CHANGE_COLOUR);
        benchmark::DoNotOptimize(controller.runEngine());
    });
}
BENCHMARK(BM_Kind2Brightness)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Kind8Highlight(benchmark::State& state) {
    LxEffectController controller(photo());
    LxLomoEngineParam colour;
    colour.brightness = 20;
    controller.setLomoEngineParam(colour);
    LxCVParameters tone;
    int step = 0;
    timeRuns(state, [&] {
        tone.highlight = 20 + (step++ % 10);
        controller.setCVEngineParam(tone, LX_CHANGE_HIGHLIGHT_SHADOW);
        benchmark::DoNotOptimize(controller.runEngine());
    });
}
BENCHMARK(BM_Kind8Highlight)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One tone switch alone (kind 4), or CLAHE with brightness for the target.
void BM_ToneSwitch(benchmark::State& state) {
    LxEffectController controller(photo());
    LxLomoEngineParam colour;
    colour.brightness = 20;
    controller.setLomoEngineParam(colour);
    LxCVParameters tone;
    bool* switches[] = {
        &tone.colorCorrection, &tone.contrastEnhance, &tone.colorEnhance, &tone.colorEqualize,
        &tone.detailEnhance,   &tone.edgePreserve,    &tone.colorDenoise, &tone.grain};
    *switches[state.range(0)] = true;
    timeRuns(state, [&] {
        controller.setCVEngineParam(tone, LX_CHANGE_TONE);
        benchmark::DoNotOptimize(controller.runEngine());
    });
}
BENCHMARK(BM_ToneSwitch)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ArgName("lcc_clahe_eq_coleq_detail_edge_nlm_grain")
    ->DenseRange(0, 3)
    ->Arg(7)
    ->Iterations(5);
BENCHMARK(BM_ToneSwitch)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ArgName("lcc_clahe_eq_coleq_detail_edge_nlm_grain")
    ->DenseRange(4, 6)
    ->Iterations(1);

// A whole look from a freshly loaded photo, as a click in the effect list.
void BM_Preset(benchmark::State& state) {
    LxEffectController controller(photo());
    const LxEffect e = LxEffect::effect(HDR_EFFECT(state.range(0)));
    timeRuns(state, [&] {
        controller.setLomoEngineParam(e.lomoParam);
        controller.setDenoiseEngineParam(e.denoiseParam);
        controller.setCVEngineParam(e.cvParam, LX_CHANGE_TONE);
        benchmark::DoNotOptimize(controller.runEngine());
    });
    state.SetLabel(LxEffect::effectName(HDR_EFFECT(state.range(0))));
}
BENCHMARK(BM_Preset)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->DenseRange(0, 10);

} // namespace

BENCHMARK_MAIN();
