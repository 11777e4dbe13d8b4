// B-G-R <-> YUYV round trip against OpenCV's BGR <-> YUV conversion on the
// same 12 MP buffer; the ratio of the two is the figure that matters.
#include "LxBGRData.h"
#include "LxMath.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <opencv2/imgproc.hpp>

namespace {
// 4000 x 3000, a 12 MP buffer that both benchmarks convert.
constexpr int kW = 4000, kH = 3000;

std::unique_ptr<LxBGRData> photoLike() {
    std::unique_ptr<LxBGRData> bgr(LxBGRData::bgrData(kW, kH));
    // The Mat wraps the LxBGRData pixels with its pitch as the row step, so the noise and blur
    // below write straight into that buffer.
    cv::Mat wrap(kH, kW, CV_8UC3, bgr->data, bgr->pitch);
    cv::randu(wrap, cv::Scalar::all(0), cv::Scalar::all(255));
    // Blurring the uniform noise makes neighbouring pixels alike, closer to a photo than to raw
    // noise.
    cv::GaussianBlur(wrap, wrap, cv::Size(7, 7), 0);
    return bgr;
}

void BM_LxMathRoundTrip(benchmark::State& state) {
    auto src = photoLike();
    std::unique_ptr<LxBGRData> dst(LxBGRData::bgrData(kW, kH));
    LxOffscreen off;
    off.pixelFormat = LX_PIXFMT_YUYV;
    off.width = kW;
    off.height = kH;
    // The YUYV buffer is made once, outside the timed loop.
    LxMath::allocOffscreen(&off);
    for (auto _ : state) {
        LxMath::BGR2YUYV(*src, &off);
        LxMath::YUYV2BGR(&off, *dst);
        benchmark::DoNotOptimize(dst->data[0]);
    }
    std::free(off.planes[0]);
}
BENCHMARK(BM_LxMathRoundTrip)->Unit(benchmark::kMillisecond);

void BM_OpenCVYuvRoundTrip(benchmark::State& state) {
    auto src = photoLike();
    // The first cvtColor calls allocate yuv and out; later iterations reuse them, so only
    // conversion is timed.
    cv::Mat in(kH, kW, CV_8UC3, src->data, src->pitch), yuv, out;
    for (auto _ : state) {
        cv::cvtColor(in, yuv, cv::COLOR_BGR2YUV);
        cv::cvtColor(yuv, out, cv::COLOR_YUV2BGR);
        benchmark::DoNotOptimize(out.data[0]);
    }
}
BENCHMARK(BM_OpenCVYuvRoundTrip)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
