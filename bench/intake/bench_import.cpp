// Importing 500 photos into the import page offscreen, as the user would with
// a large folder: the longest stretch without event processing on the GUI
// thread (timer probe), and the time until the first screen of tiles is
// complete against decoding those same thumbnails alone, in the same run.
#include "LxImageFileItem.h"
#include "LxThumbsViewer.h"
#include "LxTilesFrame.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtPlugin>

#include <benchmark/benchmark.h>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {
const QString kTestData = QStringLiteral(VELMORA_TESTDATA_DIR);
constexpr int kPhotoCount = 500;

// Every readable photo of the test data; broken and metadata-only files are
// left out so the figures are about real photos.
QStringList samplePhotos() {
    QStringList result;
    QDirIterator it(kTestData, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/bad/")) || path.contains(QLatin1String("/stripped/")) ||
            path.endsWith(QLatin1String(".md")))
            continue;
        result << path;
    }
    result.sort();
    return result;
}

// 500 entries in a temporary folder, links to the sample photos in turn
// (the page reads them like copies without filling the disk).
QStringList linkPhotos(const QTemporaryDir& dir, const QStringList& samples) {
    QStringList result;
    for (int i = 0; i < kPhotoCount; ++i) {
        const QString& source = samples.at(i % samples.size());
        const QString link = dir.filePath(QStringLiteral("photo_%1.%2")
                                              .arg(i, 3, 10, QLatin1Char('0'))
                                              .arg(QFileInfo(source).suffix()));
        QFile::link(source, link);
        result << link;
    }
    return result;
}

bool isLoaded(QStandardItemModel* model, int row) {
    return model->index(row, 0).data(LxThumbsViewer::LoadedRole).toBool();
}

// Rows whose tiles show at least partly when the list is scrolled to the top.
QList<int> firstScreenRows(LxThumbsViewer* view) {
    QList<int> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            rows << row;
    return rows;
}

// Photos whose lone thumbnail decode stays under `budgetMs`: what the list
// itself adds to the longest gap shows once single slow decodes are out.
QStringList quickPhotos(const QStringList& samples, double budgetMs) {
    QStringList result;
    for (const QString& path : samples) {
        QElapsedTimer clock;
        clock.start();
        LxImageFileItem(path).thumbnail(QSize(120, 120));
        if (clock.nsecsElapsed() / 1e6 < budgetMs) result << path;
    }
    return result;
}

// Argument 0: every sample photo; 1: only those that decode quickly alone.
void BM_ImportPage(benchmark::State& state) {
    QStringList samples = samplePhotos();
    if (state.range(0) == 1) samples = quickPhotos(samples, 100);
    if (samples.isEmpty()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    QTemporaryDir dir;
    const QStringList paths = linkPhotos(dir, samples);
    double worstGap = 0, sumScreen = 0, sumDecode = 0, screenTiles = 0;
    for (auto _ : state) {
        LxTilesFrame page;
        page.resize(1280, 800);
        page.show();
        QCoreApplication::processEvents();
        auto* view = page.findChild<LxThumbsViewer*>(QStringLiteral("tileListView"));
        QStandardItemModel* model = view->sourceModel();

        // The probe ticks whenever the GUI thread gets to its timers.
        QElapsedTimer clock;
        qint64 lastTick = 0, maxGap = 0;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            maxGap = std::max(maxGap, now - lastTick);
            lastTick = now;
        });
        QList<int> screen;
        qint64 screenDone = -1;
        QObject::connect(model, &QAbstractItemModel::dataChanged, [&] {
            if (screenDone >= 0) return;
            if (screen.isEmpty()) screen = firstScreenRows(view);
            for (int row : screen)
                if (!isLoaded(model, row)) return;
            screenDone = clock.nsecsElapsed();
        });

        probe.start();
        clock.start();
        page.addFiles(paths);
        QCoreApplication::processEvents();
        probe.stop();
        if (screenDone < 0) {
            state.SkipWithError("first screen never completed");
            return;
        }

        // The same thumbnails decoded alone, at the size the list asks for.
        const int side = int(120 * view->devicePixelRatioF());
        QElapsedTimer decodeClock;
        decodeClock.start();
        for (int row : screen) {
            LxImageFileItem item(paths.at(row));
            benchmark::DoNotOptimize(item.thumbnail(QSize(side, side)));
        }
        const qint64 decodeOnly = decodeClock.nsecsElapsed();

        state.SetIterationTime(screenDone / 1e9);
        worstGap = std::max(worstGap, maxGap / 1e6);
        sumScreen += screenDone / 1e6;
        sumDecode += decodeOnly / 1e6;
        screenTiles = screen.size();
    }
    const double n = double(state.iterations());
    state.counters["max_gap_ms"] = worstGap;
    state.counters["first_screen_ms"] = sumScreen / n;
    state.counters["decode_only_ms"] = sumDecode / n;
    state.counters["screen_ratio"] = sumScreen / sumDecode;
    state.counters["screen_tiles"] = screenTiles;
}
BENCHMARK(BM_ImportPage)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Slowest single thumbnail decode among the sample photos: the floor under
// the longest gap, since one decode runs without event processing.
void BM_SlowestThumbnail(benchmark::State& state) {
    const QStringList samples = samplePhotos();
    if (samples.isEmpty()) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    double slowest = 0;
    QString which;
    for (auto _ : state) {
        for (const QString& path : samples) {
            QElapsedTimer clock;
            clock.start();
            LxImageFileItem item(path);
            benchmark::DoNotOptimize(item.thumbnail(QSize(120, 120)));
            const double ms = clock.nsecsElapsed() / 1e6;
            if (ms > slowest) {
                slowest = ms;
                which = QFileInfo(path).fileName();
            }
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(which.toStdString());
}
BENCHMARK(BM_SlowestThumbnail)->Unit(benchmark::kMillisecond)->Iterations(1);

// 0: the largest JPEG of the test data (progressive, 20 MP); 1: a baseline 12 MP photo.
QString jpegSample(int index) {
    return kTestData + (index == 0 ? QStringLiteral("/photos/cactus_20MP_noexif.jpg")
                                   : QStringLiteral("/photos/vivoX90_phone_12MP_indoor.jpg"));
}

// The list's own thumbnail of a JPEG, 240 x 240 as on a high-density screen.
void BM_ListJpegThumbnail(benchmark::State& state) {
    const QString path = jpegSample(int(state.range(0)));
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        LxImageFileItem item(path);
        benchmark::DoNotOptimize(item.thumbnail(QSize(240, 240)));
    }
}
BENCHMARK(BM_ListJpegThumbnail)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The baseline: decode the whole photo, then scale it smoothly to the tile.
void BM_JpegFullDecodeThenScale(benchmark::State& state) {
    const QString path = jpegSample(int(state.range(0)));
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("shared test data is not beside the clone");
        return;
    }
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        QImage image = QImageReader(path).read().scaled(QSize(240, 240), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_JpegFullDecodeThenScale)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
