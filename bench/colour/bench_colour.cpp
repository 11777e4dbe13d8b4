// Colour operators on a 12 MP B-G-R buffer (4000 x 3000), single thread,
// each compared with an OpenCV baseline measured in the same run. After the
// runs a table prints every step's ratio against its target, from the thread
// CPU time of each benchmark's fastest repetition.
//
// The buffer is a real photo (cropped) when the test data is present,
// smooth gradients with noise otherwise. In-place steps restore the input
// before each iteration with the timer paused.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "LxLomoEngine.h"
#include "LxLomoEngineParam.h"
#include "PhotoFilters.h"

namespace {

// Every step and every row copy uses this pitch: 4000 pixels at 3 bytes each, packed with no
// padding.
const int kWidth = 4000, kHeight = 3000, kPitch = kWidth * 3; // 12000 is already 4-byte aligned

// The image is built once, on first use, and shared by every benchmark, so all steps and baselines
// see identical pixels.
const cv::Mat& sourceImage() {
    static const cv::Mat image = [] {
        cv::Mat m(kHeight, kWidth, CV_8UC3);
        QImage photo(QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg"));
        // A larger photo is cropped to its top-left 4000 x 3000 by copying only the first kPitch
        // bytes of each of the first kHeight rows.
        if (!photo.isNull() && photo.width() >= kWidth && photo.height() >= kHeight) {
            // BGR888 matches CV_8UC3's byte order. The copy goes row by row because QImage scan
            // lines may be padded while the Mat rows are packed.
            photo = photo.convertToFormat(QImage::Format_BGR888);
            for (int y = 0; y < kHeight; ++y)
                std::memcpy(m.ptr(y), photo.constScanLine(y), kPitch);
            std::fprintf(stderr, "input: olympusEP3_museum_12MP.jpg cropped to 4000 x 3000\n");
        } else {
            // A fixed seed makes the synthetic input the same on every run.
            cv::RNG rng(12345);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // The upper bound is exclusive, so the noise n lies in -6..6.
                    const int n = rng.uniform(-6, 7);
                    // Worked example with n = 0. At (0, 0) the pixel is B 40, G 30, R 220. At
                    // (3999, 2999) it is B 40 + 179 = 219, G 30 + 199 = 229, R 220 - 149 = 71.
                    // saturate_cast clamps the noisy value into 0..255.
                    m.at<cv::Vec3b>(y, x) =
                        cv::Vec3b(cv::saturate_cast<uchar>(40 + 180 * x / kWidth + n),
                                  cv::saturate_cast<uchar>(30 + 200 * y / kHeight + n),
                                  cv::saturate_cast<uchar>(220 - 150 * (x + y) / 7000 + n));
                }
            std::fprintf(stderr, "input: synthetic gradients (test photo missing)\n");
        }
        return m;
    }();
    return image;
}

// Runs one in-place step per iteration on a fresh copy of the input.
template <typename Step> void inPlace(benchmark::State& state, Step step) {
    const cv::Mat& src = sourceImage();
    // work is allocated once here. copyTo then reuses it each iteration, since size and type
    // match, so no allocation is timed.
    cv::Mat work = src.clone();
    for (auto _ : state) {
        state.PauseTiming();
        src.copyTo(work);
        state.ResumeTiming();
        step(work.data);
        // This forces the step's writes to memory to count as observed, so they cannot be dropped.
        benchmark::ClobberMemory();
    }
}

void engineStep(benchmark::State& state, const LxLomoEngineParam& param) {
    // The engine is constructed and configured once, outside the timed loop, so its set-up is not
    // in the figure.
    LxLomoEngine engine(kWidth, kHeight);
    engine.setEngineParam(param);
    inPlace(state, [&](uint8_t* d) { engine.runLomo(d, kWidth, kHeight, kPitch); });
}

// The setter is a plain function pointer, so each lambda passed in must capture nothing. Every
// parameter the lambda leaves alone keeps its default.
LxLomoEngineParam with(void (*set)(LxLomoEngineParam&)) {
    LxLomoEngineParam p;
    set(p);
    return p;
}

// Baselines.
void BM_cvLUT(benchmark::State& state) {
    const cv::Mat& src = sourceImage();
    // dst is allocated ahead of the loop, so cv::LUT only writes into it; the table inverts each
    // value (i maps to 255 - i).
    cv::Mat lut(1, 256, CV_8U), dst(src.size(), src.type());
    for (int i = 0; i < 256; ++i)
        lut.at<uchar>(i) = static_cast<uchar>(255 - i);
    for (auto _ : state) {
        cv::LUT(src, lut, dst);
        benchmark::ClobberMemory();
    }
}
void BM_cvGaussianLumaPlusLUT(benchmark::State& state) {
    const cv::Mat& src = sourceImage();
    cv::Mat luma, blurred, lut(1, 256, CV_8U), dst(src.size(), src.type());
    // The grey conversion happens once, outside the loop; only the blur and the LUT are timed.
    cv::cvtColor(src, luma, cv::COLOR_BGR2GRAY);
    for (int i = 0; i < 256; ++i)
        lut.at<uchar>(i) = static_cast<uchar>(255 - i);
    for (auto _ : state) {
        cv::GaussianBlur(luma, blurred, cv::Size(5, 5), 0);
        cv::LUT(src, lut, dst);
        benchmark::ClobberMemory();
    }
}
void BM_cvPyramid7(benchmark::State& state) {
    // Seven levels, as the lens blur builds at radius 7: pyrDown to each
    // coarser level and pyrUp back, for each of the three channels.
    std::vector<cv::Mat> planes;
    cv::split(sourceImage(), planes);
    std::vector<cv::Mat> down(7), up(6);
    for (auto _ : state) {
        for (const cv::Mat& plane : planes) {
            // down[0] shares the plane's data without copying. Sizes halve, rounding up, from 4000
            // x 3000 to 63 x 47 at level six.
            down[0] = plane;
            for (int k = 0; k < 6; ++k) {
                cv::pyrDown(down[k], down[k + 1]);
                // Passing down[k].size() makes pyrUp return to the exact finer size, for example
                // 63 x 47 back to 125 x 94.
                cv::pyrUp(down[k + 1], up[k], down[k].size());
            }
        }
        benchmark::ClobberMemory();
    }
}

// Steps.
void BM_gamma(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.gamma = 40; }));
}
void BM_contrast(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.contrast = 40; }));
}
void BM_brightness(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.brightness = 40; }));
}
void BM_blackAndWhite(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.filterMode = 2; }));
}
void BM_vignette(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.vignetting = 60; }));
}
void BM_whiteBalance(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) {
                   p.temperature = 6500;
                   p.tint = 0;
               }));
}
void BM_crossProcessing(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.filterMode = 1; }));
}
void BM_sharpness50(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.sharpness = 50; }));
}
void BM_lensBlur7(benchmark::State& state) {
    const cv::Mat& src = sourceImage();
    cv::Mat dst(src.size(), src.type());
    for (auto _ : state) {
        // The blur reads src and writes a separate dst, so, unlike the engine steps, it needs no
        // restore between iterations.
        ExecuteLensBlur(src.data, kWidth, kHeight, kPitch, dst.data, 7, 50);
        benchmark::ClobberMemory();
    }
}
void BM_vibrance(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.vibrance = 40; }));
}
void BM_saturation(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.saturation = 40; }));
}
void BM_sepia(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.filterMode = 3; }));
}
void BM_photoFilter(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) { p.colorFilterBlue = 0; }));
}
void BM_wholeEngine(benchmark::State& s) {
    engineStep(s, with([](LxLomoEngineParam& p) {
                   p.vibrance = 35;
                   p.contrast = 20;
                   p.saturation = -15;
                   p.brightness = 25;
                   p.sharpness = 60;
                   p.gamma = 10;
                   p.temperature = 6200;
                   p.tint = -20;
                   p.filterMode = 1;
                   p.colorFilterRed = 255;
                   p.colorFilterGreen = 160;
                   p.colorFilterBlue = 40;
                   p.colorFilterOpacity = 40;
                   p.blur = 100;
                   p.vignetting = 45;
               }));
}

// Five repetitions each; the ratios use the fastest, since other work on
// the machine can only add time to a run.
double fastest(const std::vector<double>& v) {
    // This is the "min" statistic over the repetitions' values, which is never called with an
    // empty vector.
    return *std::min_element(v.begin(), v.end());
}
// ComputeStatistics adds an aggregate named "min", which RatioReporter looks for.
#define COLOUR_BENCH(fn)                                                                           \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)                                                               \
        ->ComputeStatistics("min", fastest)
COLOUR_BENCH(BM_cvLUT);
COLOUR_BENCH(BM_cvGaussianLumaPlusLUT);
COLOUR_BENCH(BM_cvPyramid7);
COLOUR_BENCH(BM_gamma);
COLOUR_BENCH(BM_contrast);
COLOUR_BENCH(BM_brightness);
COLOUR_BENCH(BM_blackAndWhite);
COLOUR_BENCH(BM_vignette);
COLOUR_BENCH(BM_whiteBalance);
COLOUR_BENCH(BM_crossProcessing);
COLOUR_BENCH(BM_sharpness50);
COLOUR_BENCH(BM_lensBlur7);
COLOUR_BENCH(BM_vibrance);
COLOUR_BENCH(BM_saturation);
COLOUR_BENCH(BM_sepia);
COLOUR_BENCH(BM_photoFilter);
COLOUR_BENCH(BM_wholeEngine);

// Console output plus a record of each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    std::set<std::string> fastest;
    // With ReportAggregatesOnly, repeated benchmarks arrive only as aggregates, so the iteration
    // branch serves only benchmarks without repetitions.
    void ReportRuns(const std::vector<Run>& runs) override {
        // Thread CPU time in ms of the fastest repetition (the "min"
        // aggregate), or of the single run without repetitions.
        for (const Run& r : runs) {
            // Failed runs record nothing, so lookup later returns 0 for them and their row is left
            // out.
            if (r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            // Once a "min" has been stored for a name, a later plain run never overwrites it.
            if (r.run_type == Run::RT_Iteration && !fastest.count(name))
                ms[name] = r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
                ms[name] = r.GetAdjustedCPUTime();
                fastest.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Returns 0 for a name that was never recorded, which main takes to mean no figure.
double lookup(const RatioReporter& r, const std::string& name) {
    const auto it = r.ms.find(name);
    return it == r.ms.end() ? 0.0 : it->second;
}

} // namespace

int main(int argc, char** argv) {
    // One OpenCV thread keeps the baselines single-threaded like the steps, and thread CPU time
    // then covers all the work.
    cv::setNumThreads(1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    struct Target {
        const char* step;
        const char* baseline;
        double limit;
    };
    // Each step is compared with its baseline by step ms / baseline ms against the limit. For
    // example, gamma at 3.0 ms against a LUT at 2.5 ms gives 1.2, which is within 1.5, so the row
    // prints "ok".
    const Target targets[] = {
        {"BM_gamma", "BM_cvLUT", 1.5},
        {"BM_contrast", "BM_cvLUT", 1.5},
        {"BM_brightness", "BM_cvLUT", 1.5},
        {"BM_blackAndWhite", "BM_cvLUT", 1.5},
        {"BM_vignette", "BM_cvLUT", 1.5},
        {"BM_whiteBalance", "BM_cvLUT", 3.0},
        {"BM_crossProcessing", "BM_cvLUT", 4.0},
        {"BM_sharpness50", "BM_cvGaussianLumaPlusLUT", 1.5},
        {"BM_lensBlur7", "BM_cvPyramid7", 2.0},
    };
    std::printf("\n%-20s %10s %-26s %10s %7s %7s\n", "step", "ms", "baseline", "ms", "ratio",
                "target");
    for (const Target& t : targets) {
        const double a = lookup(reporter, t.step), b = lookup(reporter, t.baseline);
        // A step or baseline with no figure, such as one filtered out or one that failed, gets no
        // row.
        if (a <= 0 || b <= 0) continue;
        std::printf("%-20s %10.2f %-26s %10.2f %7.2f %6.1fx %s\n", t.step, a, t.baseline, b, a / b,
                    t.limit, a / b <= t.limit ? "ok" : "MISSED");
    }
    // The whole engine is printed against the LUT for scale only; it has no target.
    const double whole = lookup(reporter, "BM_wholeEngine"), lut = lookup(reporter, "BM_cvLUT");
    if (whole > 0 && lut > 0)
        std::printf("%-20s %10.2f %-26s %10.2f %7.2f\n", "BM_wholeEngine", whole, "BM_cvLUT", lut,
                    whole / lut);
    // The exit status is 0 even when a target is MISSED; the table is the only report of it.
    return 0;
}
