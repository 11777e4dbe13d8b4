// A long editing session: 1,000 adjustment runs (VELMORA_LONGRUN_RUNS to
// change it) with random records on one 12 MP photo. After the first ten
// runs every buffer and engine has been made; from then on the resident
// memory must stay within 5 % of what it was. Baseline in the same run:
// the resident memory of the loaded photo alone. The slow OpenCV filters
// come on in one edit in 200 each (VELMORA_LONGRUN_SLOW_ONE_IN), so a
// thousand runs finish within the hour and still pass through each of them.
#include "LxAdjustingTask.h"
#include "randomrecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {
double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / (1 << 20) : 0;
}

QImage twelveMegapixels() {
    QImageReader reader(QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg"));
    QImage photo = reader.read();
    if (!photo.isNull()) return photo.convertToFormat(QImage::Format_RGB888);
    // No test photos: a generated 4032 x 3024 frame.
    photo = QImage(4032, 3024, QImage::Format_RGB888);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width() * 3; ++x)
            photo.scanLine(y)[x] = uchar((x * 7 + y * 3 + (x * y) % 23) & 255);
    return photo;
}

void BM_LongEditingRun(benchmark::State& state) {
    const int runs = qEnvironmentVariableIsSet("VELMORA_LONGRUN_RUNS")
                         ? qEnvironmentVariableIntValue("VELMORA_LONGRUN_RUNS")
                         : 1000;
    const int slowOneIn = qEnvironmentVariableIsSet("VELMORA_LONGRUN_SLOW_ONE_IN")
                              ? qMax(1, qEnvironmentVariableIntValue("VELMORA_LONGRUN_SLOW_ONE_IN"))
                              : 200;
    const QImage photo = twelveMegapixels();
    const double photoOnly = residentMiB();
    double afterTen = 0, last = 0, highest = 0;
    int slowRuns = 0;
    for (auto _ : state) {
        // The window's path: a screen-sized preview, then the photo.
        LxAdjustingTask task(photo);
        task.setPreviewLongEdge(1440);
        int fullResults = 0;
        QObject::connect(
            &task, &LxAdjustingTask::resultReady, &task,
            [&fullResults](const QImage& image, int stage) {
                fullResults += stage == LxAdjustingTask::Full && !image.isNull();
            },
            Qt::DirectConnection);
        QRandomGenerator random(1000);
        for (int i = 0; i < runs; ++i) {
            const RandomEdit edit = randomEdit(random, slowOneIn);
            slowRuns += edit.cv.detailEnhance || edit.cv.edgePreserve || edit.cv.colorDenoise;
            const int before = fullResults;
            task.request(LxEffect{edit.lomo, edit.cv, edit.denoise}, edit.changeKind);
            task.waitForIdle();
            if (fullResults != before + 1) {
                state.SkipWithError("a run gave no image");
                return;
            }
            last = residentMiB();
            if (i == 9) afterTen = last;
            if (i >= 10) highest = std::max(highest, last);
        }
    }
    state.counters["runs"] = runs;
    state.counters["runs_with_slow_filters"] = slowRuns;
    state.counters["photo_only_MiB"] = photoOnly;
    state.counters["rss_after_10_MiB"] = afterTen;
    state.counters["rss_highest_after_10_MiB"] = highest;
    state.counters["rss_end_MiB"] = last;
    state.counters["growth_pct"] = afterTen > 0 ? 100.0 * (highest - afterTen) / afterTen : 0;
    if (afterTen > 0 && highest > afterTen * 1.05)
        state.SkipWithError("resident memory grew more than 5 % after the first ten runs");
}
} // namespace

BENCHMARK(BM_LongEditingRun)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
