// Thumbnail decoding as the import page does it, against a full decode of the
// same file in the same run:
//   RAW: 240 x 240 request served from the embedded preview vs full demosaic;
//   JPEG: the largest test photo decoded at reduced size vs full decode + smooth scale.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtPlugin>

#include <benchmark/benchmark.h>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

const QString kTestData = QStringLiteral(VELMORA_TESTDATA_DIR);
const QSize kTile(240, 240);

const QStringList& rawFiles() {
    static const QStringList files{kTestData + QStringLiteral("/raw/Canon_EOS30D_IMG_5952.CR2"),
                                   kTestData +
                                       QStringLiteral("/raw/Canon_EOSD30_RAW_CANON_D30_SRGB.CRW")};
    return files;
}

// The largest JPEG of the test data by pixel count.
QString largestJpeg() {
    QString best;
    qint64 bestPixels = 0;
    QDirIterator it(kTestData,
                    {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.JPG")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/bad/"))) continue;
        const QSize size = QImageReader(path).size();
        if (qint64(size.width()) * size.height() > bestPixels) {
            bestPixels = qint64(size.width()) * size.height();
            best = path;
        }
    }
    return best;
}

// What the thumbnail list asks: the reported size fitted into the tile.
QImage thumbnail(const QString& path) {
    QImageReader reader(path);
    reader.setScaledSize(reader.size().scaled(kTile, Qt::KeepAspectRatio));
    return reader.read();
}

QImage fullThenScaled(const QString& path) {
    return QImageReader(path).read().scaled(kTile, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool present(benchmark::State& state, const QString& path) {
    if (QFileInfo::exists(path)) return true;
    state.SkipWithError("test data not found");
    return false;
}

void BM_RawThumbnailFromPreview(benchmark::State& state) {
    const QString path = rawFiles().at(state.range(0));
    if (!present(state, path)) return;
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        QImage image = thumbnail(path);
        if (image.isNull()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image);
    }
}

void BM_RawFullDecode(benchmark::State& state) {
    const QString path = rawFiles().at(state.range(0));
    if (!present(state, path)) return;
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        QImage image = QImageReader(path).read();
        if (image.isNull()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image);
    }
}

// 0: the largest JPEG (a progressive 20 MP file); 1: a baseline 12 MP camera JPEG.
QString jpegFile(int index) {
    static const QString largest = largestJpeg();
    return index == 0 ? largest
                      : kTestData + QStringLiteral("/photos/vivoX90_phone_12MP_indoor.jpg");
}

void BM_JpegThumbnailScaledDecode(benchmark::State& state) {
    const QString path = jpegFile(int(state.range(0)));
    if (!present(state, path)) return;
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        QImage image = thumbnail(path);
        benchmark::DoNotOptimize(image);
    }
}

void BM_JpegFullDecodeThenScale(benchmark::State& state) {
    const QString path = jpegFile(int(state.range(0)));
    if (!present(state, path)) return;
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    for (auto _ : state) {
        QImage image = fullThenScaled(path);
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

BENCHMARK(BM_RawThumbnailFromPreview)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFullDecode)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_JpegThumbnailScaledDecode)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegFullDecodeThenScale)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The plug-in's two diagnostic lines per decode would swamp the table.
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.rawplugin.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
