// Very large inputs: a generated 100 MP photo (the pixel count of today's
// largest medium-format sensors) through Single Photo Mode and one
// adjustment run, with the peak resident memory of each step; and a frame
// header over the pixel budget, which is refused before any decoding.
// Baseline in the same run: OpenCV decoding the same file on its own.
#include "LxEngineController.h"
#include "LxHDREngineController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <sys/resource.h>

namespace {
constexpr int kWidth = 11648, kHeight = 8736; // 101.8 MP

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A smooth gradient with some texture, written once per process as JPEG.
const QString& largePhoto() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("large.jpg"));
        QImage image(kWidth, kHeight, QImage::Format_RGB888);
        for (int y = 0; y < kHeight; ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                row[3 * x] = uchar(x * 255 / kWidth);
                row[3 * x + 1] = uchar(y * 255 / kHeight);
                row[3 * x + 2] = uchar(((x ^ y) & 15) * 8 + 64);
            }
        }
        QImageWriter writer(p, "jpeg");
        writer.setQuality(85);
        writer.write(image);
        return p;
    }();
    return path;
}

void BM_OpenCVDecodeBaseline(benchmark::State& state) {
    const std::string path = largePhoto().toStdString();
    for (auto _ : state) {
        cv::Mat m = cv::imread(path, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(m.data);
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void BM_SinglePhotoAndOneAdjustment(benchmark::State& state) {
    const QString path = largePhoto();
    double analysis = 0, adjustment = 0, peakAfterAnalysis = 0;
    for (auto _ : state) {
        QList<QImage> images;
        QElapsedTimer timer;
        timer.start();
        const int code = LxHDREngineController::globalInstance()->beginAnalyse({path}, images);
        analysis = timer.elapsed() / 1000.0;
        peakAfterAnalysis = peakRssMiB();
        if (code != LxHDRSuccess || images.isEmpty()) {
            state.SkipWithError("the analysis refused the 100 MP photo");
            return;
        }
        LxEffectController controller(images.takeFirst());
        LxLomoEngineParam lomo;
        lomo.brightness = 20;
        lomo.vibrance = 30;
        controller.setLomoEngineParam(lomo);
        LxCVParameters cv;
        cv.highlight = -30;
        cv.shadow = 40;
        controller.setCVEngineParam(cv, LX_CHANGE_TONE);
        LxDenoiseParameters denoise;
        denoise.luminanceLevel = 30;
        controller.setDenoiseEngineParam(denoise);
        timer.restart();
        const QImage result = controller.runEngine();
        adjustment = timer.elapsed() / 1000.0;
        if (result.isNull()) state.SkipWithError("the adjustment run gave no image");
    }
    state.counters["analysis_s"] = analysis;
    state.counters["peak_rss_after_analysis_MiB"] = peakAfterAnalysis;
    state.counters["adjustment_s"] = adjustment;
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void BM_OverBudgetRefusedBeforeDecoding(benchmark::State& state) {
    // The 100 MP file's header edited to 16384 x 16384 (268 MP).
    QFile in(largePhoto());
    in.open(QIODevice::ReadOnly);
    QByteArray bytes = in.readAll();
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    if (sof < 0) {
        state.SkipWithError("no baseline frame header");
        return;
    }
    bytes[sof + 5] = 0x40;
    bytes[sof + 6] = 0x00;
    bytes[sof + 7] = 0x40;
    bytes[sof + 8] = 0x00;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("forged.jpg"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    for (auto _ : state) {
        QList<QImage> images;
        const int code = LxHDREngineController::globalInstance()->beginAnalyse({path}, images);
        if (code != LxHDRTooLarge) state.SkipWithError("not refused");
    }
}
} // namespace

// Peak memory is per process: run the baseline, then the pipeline, in this order.
BENCHMARK(BM_OverBudgetRefusedBeforeDecoding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVDecodeBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglePhotoAndOneAdjustment)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
