// The denoise engine on a real 12 MP photo against OpenCV's coloured non-local means, in the same
// run. The photo gets Gaussian noise of sigma 10 on every B-G-R sample (fixed seed), goes through
// the pipeline's conversions (B-G-R -> Y0-U-Y1-V -> engine -> B-G-R) and is compared with the
// clean photo taken through the same conversions. Targets:
// - levels 100 / 100 raise the PSNR by at least 4 dB over the noisy image;
// - a denoise with the estimate cached takes at most 1/50 of the OpenCV call, the first call
//   (estimate included) at most 1/30;
// - the denoiser's own memory at its peak stays under 64 MiB beyond the two images.
// Quality rows report PSNR and SSIM (both against the clean reference) and their gain.
// VELMORA_BENCH_PHOTO overrides the photo; VELMORA_BENCH_SKIP_OPENCV=1 skips the slow baseline.
#include "LxBGRData.h"
#include "LxDenoiseEngine.h"
#include "LxMath.h"
#include "SLDMem.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {
std::string photoPath() {
    if (const char* p = std::getenv("VELMORA_BENCH_PHOTO")) return p;
    return std::string(VELMORA_TESTDATA_DIR) + "/photos/vivoX90_phone_12MP_indoor.jpg";
}

// One Y0-U-Y1-V record with its own memory.
struct Yuyv {
    LxOffscreen off;
    Yuyv(int w, int h) {
        off.pixelFormat = LX_PIXFMT_YUYV, off.width = w, off.height = h;
        LxMath::allocOffscreen(&off);
    }
    ~Yuyv() { std::free(off.planes[0]); }
    Yuyv(const Yuyv&) = delete;
    Yuyv& operator=(const Yuyv&) = delete;
};

void toYuyv(cv::Mat& bgr, Yuyv& y) {
    LxBGRData d(bgr.data, bgr.cols, bgr.rows, int(bgr.step));
    LxMath::BGR2YUYV(d, &y.off);
}

cv::Mat fromYuyv(const Yuyv& y) {
    cv::Mat bgr(y.off.height, y.off.width, CV_8UC3);
    LxBGRData d(bgr.data, bgr.cols, bgr.rows, int(bgr.step));
    LxMath::YUYV2BGR(&y.off, d);
    return bgr;
}

// Mean SSIM over the three channels, 11 x 11 Gaussian window of sigma 1.5.
double ssim(const cv::Mat& a, const cv::Mat& b) {
    const double C1 = 6.5025, C2 = 58.5225;
    cv::Mat x, y;
    a.convertTo(x, CV_32F);
    b.convertTo(y, CV_32F);
    auto blur = [](const cv::Mat& m) {
        cv::Mat r;
        cv::GaussianBlur(m, r, cv::Size(11, 11), 1.5);
        return r;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat mx2 = mx.mul(mx), my2 = my.mul(my), mxy = mx.mul(my);
    const cv::Mat sx = blur(x.mul(x)) - mx2, sy = blur(y.mul(y)) - my2, sxy = blur(x.mul(y)) - mxy;
    cv::Mat num = (2 * mxy + C1).mul(2 * sxy + C2), den = (mx2 + my2 + C1).mul(sx + sy + C2);
    cv::Mat map;
    cv::divide(num, den, map);
    const cv::Scalar s = cv::mean(map);
    return (s[0] + s[1] + s[2]) / 3.0;
}

struct Scene {
    bool ok = false;
    cv::Mat clean, noisy, reference; // reference: the clean photo through the conversions
    cv::Mat noisyRound;              // the noisy photo through the conversions
    double noisyPsnr = 0, noisySsim = 0;
    double opencvSeconds = 0;
    Scene() {
        cv::Mat img = cv::imread(photoPath(), cv::IMREAD_COLOR);
        if (img.empty()) return;
        // Working images have a width divisible by 4 and an even height.
        clean = img(cv::Rect(0, 0, img.cols & ~3, img.rows & ~1)).clone();
        cv::Mat noise(clean.size(), CV_32FC3);
        cv::RNG rng(20261213);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 10.0);
        cv::Mat f;
        clean.convertTo(f, CV_32FC3);
        cv::Mat(f + noise).convertTo(noisy, CV_8UC3); // saturating
        Yuyv a(clean.cols, clean.rows), b(clean.cols, clean.rows);
        toYuyv(clean, a);
        reference = fromYuyv(a);
        toYuyv(noisy, b);
        noisyRound = fromYuyv(b);
        noisyPsnr = cv::PSNR(noisyRound, reference);
        noisySsim = ssim(noisyRound, reference);
        ok = true;
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

double seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// OpenCV's coloured non-local means (h 10, hColor 10, windows 7 and 21) on the noisy photo.
void BM_OpenCvFastNlMeansColored(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) return state.SkipWithError("test photo missing");
    if (std::getenv("VELMORA_BENCH_SKIP_OPENCV")) return state.SkipWithError("skipped");
    cv::Mat out;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        cv::fastNlMeansDenoisingColored(s.noisy, out, 10, 10, 7, 21);
        s.opencvSeconds = seconds(t0);
    }
    Yuyv y(out.cols, out.rows);
    toYuyv(out, y);
    const cv::Mat round = fromYuyv(y);
    state.counters["psnr"] = cv::PSNR(round, s.reference);
    state.counters["psnr_gain"] = cv::PSNR(round, s.reference) - s.noisyPsnr;
    state.counters["ssim"] = ssim(round, s.reference);
    state.counters["noisy_psnr"] = s.noisyPsnr;
    state.counters["noisy_ssim"] = s.noisySsim;
}
BENCHMARK(BM_OpenCvFastNlMeansColored)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One engine per image, as the pipeline holds it: the first call estimates, later ones reuse.
void engineRun(benchmark::State& state, int level, int colorLevel, bool cached) {
    Scene& s = scene();
    if (!s.ok) return state.SkipWithError("test photo missing");
    Yuyv in(s.clean.cols, s.clean.rows), out(s.clean.cols, s.clean.rows);
    toYuyv(s.noisy, in);
    double best = 1e9;
    long long peak = 0;
    int rc = 0;
    for (auto _ : state) {
        LxDenoiseEngine engine;
        engine.setDenoiseLuminLevel(level);
        engine.setDenoiseColorLevel(colorLevel);
        if (cached) rc |= engine.denoise(&in.off, &out.off);
        SLDMemResetPeak();
        const long long before = SLDMemLiveBytes();
        const auto t0 = std::chrono::steady_clock::now();
        rc |= engine.denoise(&in.off, &out.off);
        const double t = seconds(t0);
        state.SetIterationTime(t);
        best = std::min(best, t);
        peak = std::max(peak, SLDMemPeakBytes() - before);
    }
    if (rc) return state.SkipWithError("denoise failed");
    const cv::Mat result = fromYuyv(out);
    if (const char* dir = std::getenv("VELMORA_BENCH_DUMP")) {
        // A 600 x 400 crop from the middle of the photo, for looking at.
        const cv::Rect r(result.cols / 2 - 300, result.rows / 2 - 200, 600, 400);
        const std::string base =
            std::string(dir) + "/level" + std::to_string(level) + "_" + std::to_string(colorLevel);
        cv::imwrite(base + "_result.png", result(r));
        cv::imwrite(base + "_noisy.png", s.noisyRound(r));
        cv::imwrite(base + "_reference.png", s.reference(r));
    }
    state.counters["psnr"] = cv::PSNR(result, s.reference);
    state.counters["psnr_gain"] = cv::PSNR(result, s.reference) - s.noisyPsnr;
    state.counters["ssim"] = ssim(result, s.reference);
    state.counters["peak_MiB"] = double(peak) / (1024.0 * 1024.0);
    state.counters["best_s"] = best;
    if (s.opencvSeconds > 0) state.counters["opencv_over_this"] = s.opencvSeconds / best;
}

void BM_EngineFirstCall(benchmark::State& state) {
    engineRun(state, int(state.range(0)), int(state.range(1)), false);
}
BENCHMARK(BM_EngineFirstCall)
    ->Args({100, 100})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EngineCached(benchmark::State& state) {
    engineRun(state, int(state.range(0)), int(state.range(1)), true);
}
// Luminance and colour levels; the one-sided rows show what each channel contributes.
BENCHMARK(BM_EngineCached)
    ->Args({0, 0})
    ->Args({25, 25})
    ->Args({50, 50})
    ->Args({100, 100})
    ->Args({100, 0})
    ->Args({0, 100})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
