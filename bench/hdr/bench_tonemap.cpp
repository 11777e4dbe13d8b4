// Tone mapping of a 12 MP radiance map into the working image, against the
// bare OpenCV operator and 8-bit conversion it is built on.
#include "LxHDREngineController.h"
#include "LxHeapReuse.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

namespace {
cv::Mat radianceMap(int w, int h) {
    cv::Mat map(h, w, CV_32FC3);
    cv::randu(map, cv::Scalar::all(0.0), cv::Scalar::all(4.0));
    cv::GaussianBlur(map, map, cv::Size(9, 9), 0);
    return map;
}

void BM_BareOpenCVReinhard(benchmark::State& state) {
    const cv::Mat hdr = radianceMap(4000, 3000);
    LxHeapReuse reuse;
    for (auto _ : state) {
        cv::Mat ldr, bytes;
        cv::createTonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f)->process(hdr, ldr);
        ldr.convertTo(bytes, CV_8UC3, 255.0, 0);
        benchmark::DoNotOptimize(bytes.data);
    }
}
BENCHMARK(BM_BareOpenCVReinhard)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ControllerTonemap(benchmark::State& state) {
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    controller->hdr = radianceMap(state.range(0), 3000);
    LxHeapReuse reuse;
    for (auto _ : state) {
        QImage image = controller->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
        benchmark::DoNotOptimize(image.constBits());
    }
    controller->hdr.release();
}
// 4000 is already aligned; 3998 needs the width rounded up.
BENCHMARK(BM_ControllerTonemap)->Arg(4000)->Arg(3998)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
