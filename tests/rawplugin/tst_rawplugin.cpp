/*
 * Tests the statically linked RAW image plug-in in two ways: through QImageReader, as the
 * application reads, and directly through RawIOHandler. The tests cover the plug-in's metadata and
 * keys, its capabilities for each format and kind of data, the handler's options, decoding at full
 * and scaled sizes, orientation, two readers running at once, and refusal of damaged input.
 * initTestCase writes three damaged files into a temporary directory that the later slots read, so
 * it must run first. The helpers shrink decoded pictures to a small fixed size, so that a preview,
 * a half-size decode and a full decode can be compared despite their different resolutions and
 * tone.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QLocale>
#include <QPluginLoader>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtPlugin>
#include <QtTest>

#include <numeric>

#include "qrawplugin.h"
#include "rawiohandler.h"
#include "velmoratestdata.h"

// Registers the static plug-in, so that QImageReader and QPluginLoader::staticPlugins() find it
// without loading anything from disk.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// A namespace-scope constant, so it is computed once before main runs; every path below is built
// from it.
const QString kTestData = velmoraTestDataDir();
// The sizes noted beside these files are the values that decodes, options and orientation expect.
const QString kCr2 =
    QStringLiteral("raw/Canon_EOS30D_IMG_5952.CR2"); // 3522x2348, preview 1728x1152
const QString kCrw =
    QStringLiteral("raw/Canon_EOSD30_RAW_CANON_D30_SRGB.CRW"); // 2176x1448, preview 1440x960
const QString kDng =
    QStringLiteral("raw/Canon_KissX4_MagicLantern_colorchart.dng"); // 1734x1156, no preview

// With an empty relative path this gives the data directory plus a slash; capabilities builds such
// a path for its rows without a file but never opens it.
QString dataPath(const QString& relative) {
    return kTestData + QLatin1Char('/') + relative;
}

// Returns an empty array when the file cannot be opened, which callers treat as missing data.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The CR2 with its TIFF orientation tag rewritten to `exifOrientation`, so the
// portrait paths can be checked on a file whose pixels really decode.
QByteArray cr2WithOrientation(quint16 exifOrientation) {
    // Only a little-endian TIFF header ("II") is handled; any other header yields an empty result,
    // and the calling test then fails on isEmpty().
    QByteArray bytes = fileBytes(dataPath(kCr2));
    if (bytes.size() < 8 || !bytes.startsWith("II")) return {};
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    // Bytes 4 to 7 of a TIFF header give the offset of the first directory; its 16-bit entry count
    // comes first, followed by 12-byte entries (tag, type, count, value).
    const qsizetype ifd = qFromLittleEndian<quint32>(bytes.constData() + 4);
    for (int i = 0; i < u16(ifd); ++i) {
        // Entry i starts 2 bytes past the count; for example, with the directory at 16, entry 2
        // starts at 16 + 2 + 24 = 42.
        const qsizetype entry = ifd + 2 + 12 * i;
        // 0x0112 is the TIFF Orientation tag; a 16-bit value sits in the first two bytes of the
        // entry's value field, at offset 8.
        if (u16(entry) == 0x0112) {
            qToLittleEndian<quint16>(exifOrientation, bytes.data() + entry + 8);
            return bytes;
        }
    }
    // The tag was not in the first directory, so there is nothing to rewrite.
    return {};
}

// Holds the success flag from QImageReader::read and the image it filled; the image is only
// meaningful when ok is true.
struct ReadResult {
    bool ok = false;
    QImage image;
};

// An invalid scaledSize (the default) leaves the reader at the native size, which is how the
// full-size rows are requested.
ReadResult readFile(const QString& path, const QSize& scaledSize = QSize()) {
    QImageReader reader(path);
    if (scaledSize.isValid()) reader.setScaledSize(scaledSize);
    ReadResult result;
    result.ok = reader.read(&result.image);
    return result;
}

// Declared after the buffer, the reader is destroyed first, while its device still exists. The
// "cr2" hint makes the reader try the RAW handler for these in-memory bytes, which have no file
// name to go by.
ReadResult readBytes(const QByteArray& bytes, const QSize& scaledSize = QSize()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "cr2");
    if (scaledSize.isValid()) reader.setScaledSize(scaledSize);
    ReadResult result;
    result.ok = reader.read(&result.image);
    return result;
}

// Mean of each channel; a swapped channel order shows here.
QVector<double> channelMeans(const QImage& image) {
    // Smooth scaling to 64 x 64 averages the picture before the sums; each returned mean is in
    // 0..255, in the order red, green, blue.
    const QImage small = image.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const double n = double(small.width()) * small.height();
    return {r / n, g / n, b / n};
}

// Mean absolute difference per sample of two images brought to the same small size.
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures are brought to 48 x 48, so images of different sizes can be compared.
    const QSize size(48, 48);
    const QImage sa = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    const QImage sb = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // Divides by 3 x 48 x 48 = 6912 samples; for example, one channel that is off by 12 everywhere
    // gives 12 / 3 = 4.
    return sum / (3.0 * size.width() * size.height());
}

// Mean absolute difference of the grey levels of two images brought to the
// same small size, each taken relative to its own mean: compares the picture,
// not the tone curve or white balance.
double structureDifference(const QImage& a, const QImage& b) {
    // Subtracting each picture's own mean cancels a uniform change in brightness: a copy that is
    // 10 levels brighter everywhere scores 0. A change in contrast still counts.
    const QSize size(48, 48);
    auto grey = [&](const QImage& image) {
        const QImage small = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_Grayscale8);
        QVector<double> values;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                values << qGray(small.pixel(x, y));
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
        for (double& v : values)
            v -= mean;
        return values;
    };
    const QVector<double> ga = grey(a), gb = grey(b);
    double sum = 0;
    for (int i = 0; i < ga.size(); ++i)
        sum += qAbs(ga[i] - gb[i]);
    return sum / ga.size();
}

// Samples every seventh pixel in each direction against the top-left one, which is enough to catch
// a blank or single-colour decode.
bool isUniform(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first) return false;
    return true;
}

} // namespace

// QtTest runs the slots in the order they are declared; m_tmp lives as long as the test object, so
// the files made in initTestCase stay there for every later slot.
class TestRawPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void metadataMatchesKeys();
    void capabilities_data();
    void capabilities();
    void options();
    void otherFormatsStillDecode_data();
    void otherFormatsStillDecode();

    void decodes_data();
    void decodes();
    void previewMatchesFullDecode();
    void halfSizeDecodeMatchesFullDecode();
    void orientation_data();
    void orientation();
    void portraitFullDecode();

    void concurrentReaders();

    void unreadable_data();
    void unreadable();
    void canReadKeepsPosition_data();
    void canReadKeepsPosition();
    void jpegNamedDng();

private:
    QTemporaryDir m_tmp;
    // Paths of the generated damaged files; they are set only if initTestCase gets past its skip.
    QString m_randomNef, m_emptyCr2, m_truncatedCr2;
};

void TestRawPlugin::initTestCase() {
    // The C locale keeps locale-dependent formatting the same on every machine.
    QLocale::setDefault(QLocale::c());
    // Test mode sends any standard-path lookups to test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_tmp.isValid());
    // Skipping in initTestCase skips every test in the class.
    if (!QFile::exists(dataPath(kCr2)))
        QSKIP("RAW test data not found beside the repository (../shared/testdata/raw)");

    // Fixed seed: the same noise on every run.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(20240917);
    // fillRange takes a count of 32-bit words: 65536 / 4 = 16384 words fill the whole buffer.
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    m_randomNef = m_tmp.filePath(QStringLiteral("noise.nef"));
    m_emptyCr2 = m_tmp.filePath(QStringLiteral("empty.cr2"));
    m_truncatedCr2 = m_tmp.filePath(QStringLiteral("truncated.cr2"));
    QFile noiseFile(m_randomNef), emptyFile(m_emptyCr2), cutFile(m_truncatedCr2);
    QVERIFY(noiseFile.open(QIODevice::WriteOnly) && noiseFile.write(noise) == noise.size());
    // Opening for writing creates or truncates the file; nothing is written, so it stays at zero
    // bytes.
    QVERIFY(emptyFile.open(QIODevice::WriteOnly));
    // Cut inside the sensor data: header and preview intact, most pixels gone.
    const QByteArray cr2 = fileBytes(dataPath(kCr2));
    // Keeps the first half of the CR2 and checks that some bytes were written.
    QVERIFY(cutFile.open(QIODevice::WriteOnly) && cutFile.write(cr2.left(cr2.size() / 2)) > 0);
}

void TestRawPlugin::metadataMatchesKeys() {
    QJsonObject meta;
    // Finds this plug-in's entry by class name; if it is missing, meta stays empty and the key
    // count below compares 0 with 16.
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (plugin.metaData().value(QStringLiteral("className")).toString() ==
            QLatin1String("QRawPlugin"))
            meta = plugin.metaData().value(QStringLiteral("MetaData")).toObject();
    const QJsonArray keys = meta.value(QStringLiteral("Keys")).toArray();
    const QJsonArray mimes = meta.value(QStringLiteral("MimeTypes")).toArray();
    QCOMPARE(keys.size(), 16);
    QCOMPARE(mimes.size(), keys.size()); // Qt pairs them by position

    QStringList metaKeys;
    for (const auto& key : keys)
        metaKeys << key.toString();
    QStringList sortedKeys = QRawPlugin::keys();
    sortedKeys.sort();
    metaKeys.sort();
    // Sorting both lists compares them as sets, whatever order the metadata lists them in.
    QCOMPARE(metaKeys, sortedKeys);
    // The order of keys() itself is checked separately: it begins with crw and ends with raw.
    QCOMPARE(QRawPlugin::keys().first(), QStringLiteral("crw"));
    QCOMPARE(QRawPlugin::keys().last(), QStringLiteral("raw"));
    QVERIFY(QImageReader::supportedImageFormats().contains("nef"));
}

void TestRawPlugin::capabilities_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("canRead");

    // Rows without a file pass a null device, so the answer must come from the format key alone.
    QTest::newRow("key without looking at data") << QString() << QByteArray("nef") << true;
    QTest::newRow("every key") << QString() << QByteArray("x3f") << true;
    QTest::newRow("tif") << QString() << QByteArray("tif") << true;
    QTest::newRow("tiff") << QString() << QByteArray("tiff") << true;
    // Key matching is case-sensitive: "NEF" is refused even for real RAW data.
    QTest::newRow("upper-case key is not a key") << kCr2 << QByteArray("NEF") << false;
    QTest::newRow("other format") << kCr2 << QByteArray("jpg") << false;
    // With no format given, the answer must come from the data itself.
    QTest::newRow("empty format, RAW data") << kCrw << QByteArray() << true;
    QTest::newRow("empty format, JPEG data")
        << QStringLiteral("brackets/frobisher_tripod_3/IMG_2600.jpg") << QByteArray() << false;
    QTest::newRow("empty format, no device") << QString() << QByteArray() << false;
}

void TestRawPlugin::capabilities() {
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(bool, canRead);

    QFile device(dataPath(file));
    // The QFile object always exists, but it is opened only for rows that name a file.
    if (!file.isEmpty()) QVERIFY(device.open(QIODevice::ReadOnly));
    QRawPlugin plugin;
    const auto caps = plugin.capabilities(file.isEmpty() ? nullptr : &device, format);
    QCOMPARE(bool(caps & QImageIOPlugin::CanRead), canRead);
    // The plug-in never offers writing, whatever the input.
    QVERIFY(!(caps & QImageIOPlugin::CanWrite));
}

void TestRawPlugin::options() {
    QFile device(dataPath(kCr2));
    QVERIFY(device.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&device);

    QVERIFY(handler.supportsOption(QImageIOHandler::Size));
    QVERIFY(handler.supportsOption(QImageIOHandler::ScaledSize));
    QVERIFY(handler.supportsOption(QImageIOHandler::ImageFormat));
    QVERIFY(!handler.supportsOption(QImageIOHandler::ImageTransformation));
    QVERIFY(!handler.supportsOption(QImageIOHandler::Quality));

    QCOMPARE(handler.option(QImageIOHandler::ImageFormat).toInt(), int(QImage::Format_RGB32));
    // An unset scaled size reads back as an invalid QSize (-1, -1).
    QCOMPARE(handler.option(QImageIOHandler::ScaledSize).toSize(), QSize(-1, -1));
    handler.setOption(QImageIOHandler::ScaledSize, QSize(240, 160));
    QCOMPARE(handler.option(QImageIOHandler::ScaledSize).toSize(), QSize(240, 160));
    // Size reports the full decoded size even after a scaled size is set, so the two options are
    // independent.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(3522, 2348));
    QVERIFY(!handler.option(QImageIOHandler::Gamma).isValid());

    QVERIFY(handler.canRead());
    // The handler names its format "raw" even though the data here is a CR2.
    QCOMPARE(handler.format(), QByteArray("raw"));
}

void TestRawPlugin::otherFormatsStillDecode_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("tif") << QStringLiteral("tif");
    QTest::newRow("tiff") << QStringLiteral("tiff");
    QTest::newRow("jpg") << QStringLiteral("jpg");
    QTest::newRow("png") << QStringLiteral("png");
}

// The plug-in claims tif/tiff; ordinary files of those types must still reach
// their own decoders.
void TestRawPlugin::otherFormatsStillDecode() {
    QFETCH(QString, suffix);
    // A 64 x 48 gradient (red up to 252, green up to 235) survives JPEG well enough to stay under
    // the threshold below.
    QImage source(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    const QString path = m_tmp.filePath(QStringLiteral("plain.") + suffix);
    QImageWriter writer(path);
    // Skips formats this Qt installation cannot write, rather than failing on them.
    if (!writer.canWrite()) QSKIP("no writer for this format in the Qt installation");
    QVERIFY(writer.write(source));

    const ReadResult result = readFile(path);
    QVERIFY(result.ok);
    QCOMPARE(result.image.size(), source.size());
    QVERIFY(meanDifference(result.image, source) < 4.0); // JPEG loss only
}

void TestRawPlugin::decodes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("message");

    // The expected debug message tells which path decoded the picture. A request up to the
    // preview's size on both sides uses the embedded preview; for example, 240 x 160 and 100 x 300
    // both fit within 1728 x 1152.
    QTest::newRow("CR2 thumbnail from preview")
        << kCr2 << QSize(240, 160) << QSize(240, 160) << QStringLiteral("Using thumbnail");
    QTest::newRow("CRW thumbnail from preview")
        << kCrw << QSize(240, 160) << QSize(240, 160) << QStringLiteral("Using thumbnail");
    QTest::newRow("preview stretched to the requested shape")
        << kCr2 << QSize(100, 300) << QSize(100, 300) << QStringLiteral("Using thumbnail");
    QTest::newRow("larger than preview decodes sensor")
        << kCrw << QSize(1600, 1000) << QSize(1600, 1000) << QStringLiteral("Decoding raw data");
    // The preview is never enlarged: one side beyond it means a full decode.
    QTest::newRow("wider than preview decodes sensor")
        << kCrw << QSize(1600, 500) << QSize(1600, 500) << QStringLiteral("Decoding raw data");
    // The DNG has no preview, so even a small thumbnail comes from the sensor data.
    QTest::newRow("no preview decodes sensor")
        << kDng << QSize(240, 160) << QSize(240, 160) << QStringLiteral("Decoding raw data");
    QTest::newRow("CR2 full size")
        << kCr2 << QSize() << QSize(3522, 2348) << QStringLiteral("Decoding raw data");
    QTest::newRow("CRW full size")
        << kCrw << QSize() << QSize(2176, 1448) << QStringLiteral("Decoding raw data");
    QTest::newRow("DNG full size")
        << kDng << QSize() << QSize(1734, 1156) << QStringLiteral("Decoding raw data");
}

void TestRawPlugin::decodes() {
    QFETCH(QString, file);
    QFETCH(QSize, request);
    QFETCH(QSize, expected);
    QFETCH(QString, message);

    // ignoreMessage both silences the message and makes the test fail if it is not emitted, so
    // each row checks which decoding path was taken.
    QTest::ignoreMessage(QtDebugMsg, message.toLatin1().constData());
    const ReadResult result = readFile(dataPath(file), request);
    QVERIFY(result.ok);
    QCOMPARE(result.image.size(), expected);
    QCOMPARE(result.image.format(), QImage::Format_RGB32);
    QVERIFY2(!isUniform(result.image), "decoded picture is blank");
}

// The two paths must show the same picture: catches swapped channels, a
// turned preview or a decode that is not the photo at all.
void TestRawPlugin::halfSizeDecodeMatchesFullDecode() {
    // A thumbnail of a file without a preview skips the demosaic (one pixel
    // per 2 x 2 sensor cell): the same picture, in exactly the requested size.
    const ReadResult small = readFile(dataPath(kDng), QSize(240, 160));
    const ReadResult full = readFile(dataPath(kDng));
    QVERIFY(small.ok && full.ok);
    QCOMPARE(small.image.size(), QSize(240, 160));
    // The threshold of 10 is half the one used for the preview below, since both pictures here
    // come from the same sensor data.
    const double same = structureDifference(small.image, full.image);
    QVERIFY2(same < 10.0, qPrintable(QString::number(same)));
}

void TestRawPlugin::previewMatchesFullDecode() {
    const ReadResult preview = readFile(dataPath(kCr2), QSize(240, 160));
    const ReadResult full = readFile(dataPath(kCr2));
    QVERIFY(preview.ok && full.ok);
    // Camera JPEG and LibRaw tone curves differ by up to ~10 grey levels on
    // average here; a mirrored or unrelated picture differs by 40 or more.
    const double same = structureDifference(preview.image, full.image);
    QVERIFY2(same < 20.0, qPrintable(QString::number(same)));
    // mirrored(true, true) turns the picture by 180 degrees; it must differ more than twice as
    // much, so a wrongly turned preview cannot pass.
    QVERIFY(structureDifference(preview.image, full.image.mirrored(true, true)) > 2 * same);
    // Mostly sky: blue outweighs red in both, whatever the white balance.
    const QVector<double> p = channelMeans(preview.image), f = channelMeans(full.image);
    // Index 2 is blue and index 0 is red in the order that channelMeans returns.
    QVERIFY2(p[2] > p[0] + 10 && f[2] > f[0] + 10,
             qPrintable(QStringLiteral("R/B preview %1/%2, full %3/%4")
                            .arg(p[0])
                            .arg(p[2])
                            .arg(f[0])
                            .arg(f[2])));
}

void TestRawPlugin::orientation_data() {
    QTest::addColumn<int>("exifOrientation");
    QTest::addColumn<QSize>("defaultSize");
    // Orientations 6 and 8 swap width and height, from 3522 x 2348 to 2348 x 3522; orientation 3
    // keeps them.
    QTest::newRow("6: turned clockwise") << 6 << QSize(2348, 3522);
    QTest::newRow("8: turned anticlockwise") << 8 << QSize(2348, 3522);
    QTest::newRow("3: upside down") << 3 << QSize(3522, 2348);
}

// Reads the preview at its own size, so pixels can be compared exactly with
// the unturned preview.
void TestRawPlugin::orientation() {
    QFETCH(int, exifOrientation);
    QFETCH(QSize, defaultSize);
    const QByteArray turned = cr2WithOrientation(quint16(exifOrientation));
    QVERIFY(!turned.isEmpty());

    QBuffer buffer;
    buffer.setData(turned);
    buffer.open(QIODevice::ReadOnly);
    QImageReader sizeReader(&buffer, "cr2");
    // size() gives the turned size without decoding any pixels.
    QCOMPARE(sizeReader.size(), defaultSize);

    const QSize preview(1728, 1152);
    // A portrait default size asks for the transposed preview, 1152 x 1728, so the turned preview
    // is read at its own size with no scaling.
    const QSize turnedPreview =
        defaultSize.width() < defaultSize.height() ? preview.transposed() : preview;
    // The upright file read at exactly the preview size gives the reference pixels.
    const ReadResult upright = readFile(dataPath(kCr2), preview);
    const ReadResult result = readBytes(turned, turnedPreview);
    QVERIFY(upright.ok && result.ok);
    QCOMPARE(result.image.size(), turnedPreview);

    const int w = preview.width(), h = preview.height();
    const QList<QPoint> probes{{0, 0},         {w - 1, 0}, {0, h - 1},
                               {w - 1, h - 1}, {311, 97},  {1500, 1000}};
    for (const QPoint& p : probes) {
        QPoint at; // where the upright pixel p lands in the turned picture
        // Orientation 6 is a quarter turn clockwise: upright (x, y) lands at (h - 1 - y, x). With
        // w = 1728 and h = 1152, (0, 0) goes to (1151, 0) and (1500, 1000) goes to (151, 1500).
        if (exifOrientation == 6)
            at = QPoint(h - 1 - p.y(), p.x());
        else if (exifOrientation == 8)
            at = QPoint(p.y(), w - 1 - p.x());
        else
            at = QPoint(w - 1 - p.x(), h - 1 - p.y());
        QCOMPARE(result.image.pixel(at), upright.image.pixel(p));
    }
}

void TestRawPlugin::portraitFullDecode() {
    const QByteArray turned = cr2WithOrientation(6);
    QVERIFY(!turned.isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "Decoding raw data");
    // 1200 x 1800 is wider than the turned preview of 1152 x 1728, so this read must decode the
    // sensor data and then turn it.
    const ReadResult full = readBytes(turned, QSize(1200, 1800));
    QVERIFY(full.ok);
    QCOMPARE(full.image.size(), QSize(1200, 1800));

    // 240 x 360 fits within the turned preview, so this read comes from the preview path, giving
    // an independent picture to compare with.
    const ReadResult preview = readBytes(turned, QSize(240, 360));
    QVERIFY(preview.ok);
    const double same = structureDifference(full.image, preview.image);
    const double upsideDown = structureDifference(full.image, preview.image.mirrored(true, true));
    QVERIFY2(same < 20.0 && same * 2 < upsideDown,
             qPrintable(QStringLiteral("%1 vs %2").arg(same).arg(upsideDown)));
}

// Thumbnails decode on the GUI thread while the analysis decodes on a worker:
// two readers at once must give what each gives alone.
void TestRawPlugin::concurrentReaders() {
    // 867 x 578 is exactly half the DNG's 1734 x 1156, and the DNG has no preview, so the worker
    // decodes sensor data while the main thread reads CRW previews.
    const ReadResult fullAlone = readFile(dataPath(kDng), QSize(867, 578));
    const ReadResult previewAlone = readFile(dataPath(kCrw), QSize(240, 160));
    QVERIFY(fullAlone.ok && previewAlone.ok);

    ReadResult full;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { full = readFile(dataPath(kDng), QSize(867, 578)); }));
    worker->start();
    QList<QImage> previews;
    // The main thread keeps reading previews for as long as the worker runs, so that the two reads
    // overlap.
    while (!worker->isFinished())
        previews << readFile(dataPath(kCrw), QSize(240, 160)).image;
    // The wait also ensures the QThread has finished before unique_ptr destroys it.
    QVERIFY(worker->wait());
    QVERIFY(full.ok);
    // QImage equality compares the pixels, so any difference caused by the overlap fails the test.
    QCOMPARE(full.image, fullAlone.image);
    for (const QImage& preview : previews)
        QCOMPARE(preview, previewAlone.image);
}

void TestRawPlugin::unreadable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("request");

    // Each file gets one row per request: a full read and a 240 x 160 thumbnail.
    const QList<QSize> requests{QSize(), QSize(240, 160)};
    auto addBoth = [&](const QString& name, const QString& path) {
        for (const QSize& request : requests)
            QTest::newRow(qPrintable(name + (request.isValid() ? QStringLiteral(" thumbnail")
                                                               : QStringLiteral(" full"))))
                << path << request;
    };
    addBoth(QStringLiteral("random bytes named .nef"), m_randomNef);
    addBoth(QStringLiteral("zero-byte .cr2"), m_emptyCr2);
    // The truncated CR2 has only a full row: the cut leaves the header and preview intact, so only
    // a sensor decode has to fail.
    QTest::newRow("CR2 cut in half, full") << m_truncatedCr2 << QSize();
    // LibRaw 0.20 opens most of these and "decodes" blank or noise pictures.
    const QDir stripped(dataPath(QStringLiteral("raw/stripped")));
    // Sorting by name keeps the row order stable; a missing directory simply adds no rows.
    for (const QString& name : stripped.entryList(QDir::Files, QDir::Name))
        addBoth(QStringLiteral("stripped ") + name, stripped.filePath(name));
    const QDir bad(dataPath(QStringLiteral("bad")));
    for (const QString& name :
         bad.entryList({QStringLiteral("*.dng"), QStringLiteral("*.arw"), QStringLiteral("*.cr3"),
                        QStringLiteral("*.CR3"), QStringLiteral("*.crw"), QStringLiteral("*.rw2"),
                        QStringLiteral("*.raf")},
                       QDir::Files, QDir::Name))
        addBoth(QStringLiteral("bad ") + name, bad.filePath(name));
}

void TestRawPlugin::unreadable() {
    QFETCH(QString, path);
    QFETCH(QSize, request);
    QFile device(path);
    QVERIFY(device.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&device);
    if (request.isValid()) handler.setOption(QImageIOHandler::ScaledSize, request);
    // A red 8 x 8 image lets the comparison below show that a failed read leaves the caller's
    // image untouched.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!handler.read(&image));
    QCOMPARE(image.size(), QSize(8, 8)); // left as it was

    // Through the reader, as the application reads. Qt may hand a file our
    // handler refused to another decoder, which must fail as well.
    if (!QRawPlugin::keys().contains(QFileInfo(path).suffix().toLower()))
        return; // not ours: Qt's own decoders may guess at it
    QImageReader reader(path);
    if (request.isValid()) reader.setScaledSize(request);
    QVERIFY(!reader.read(&image));
}

void TestRawPlugin::canReadKeepsPosition_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("canRead");
    QTest::newRow("CR2") << dataPath(kCr2) << true;
    QTest::newRow("random bytes") << m_randomNef << false;
    QTest::newRow("truncated DNG")
        << dataPath(QStringLiteral("bad/truncated_LeicaM10_100000B.dng")) << false;
    QTest::newRow("truncated ARW")
        << dataPath(QStringLiteral("bad/truncated_SonyZVE10_100000B.arw")) << false;
    QTest::newRow("JPEG") << dataPath(QStringLiteral("brackets/frobisher_tripod_3/IMG_2600.jpg"))
                          << false;
}

void TestRawPlugin::canReadKeepsPosition() {
    QFETCH(QString, path);
    QFETCH(bool, canRead);
    QFile device(path);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Starting from a non-zero offset catches both a probe that rewinds to 0 and one that leaves
    // the position advanced.
    QVERIFY(device.seek(7));
    QCOMPARE(RawIOHandler::canRead(&device), canRead);
    QCOMPARE(device.pos(), qint64(7));

    // A null device and a zero-byte file must both be refused; these checks run again for every
    // row.
    QVERIFY(!RawIOHandler::canRead(nullptr));
    QFile empty(m_emptyCr2);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QVERIFY(!RawIOHandler::canRead(&empty));
}

void TestRawPlugin::jpegNamedDng() {
    const QString jpeg = dataPath(QStringLiteral("brackets/frobisher_tripod_3/IMG_2600.jpg"));
    const QString renamed = m_tmp.filePath(QStringLiteral("photo.dng"));
    QVERIFY(QFile::copy(jpeg, renamed));
    // The .dng suffix makes the reader try the RAW plug-in first, for data that is really a JPEG.
    const ReadResult result = readFile(renamed, QSize(240, 160));
    if (result.ok) // decoding it correctly is as good as refusing it
        QVERIFY(meanDifference(result.image, QImage(jpeg)) < 4.0);
}

// Runs without a GUI application; QImage decoding needs only QCoreApplication.
QTEST_GUILESS_MAIN(TestRawPlugin)
#include "tst_rawplugin.moc"
