/*
 * Checks what the image export writes besides pixels: EXIF tags taken from a source photo, an sRGB
 * ICC profile, TIFF compression and JPEG quality, and an optional image identifier. It also checks
 * how capture times and exposures are read back through LxMetadata, and that embedding tags into a
 * JPEG from its head alone gives the same bytes as the whole-file path. Each test writes through
 * LxImageExport or LxMetadata into a temporary folder, then reopens the result with Exiv2 through
 * readTags. Tests that need the shared photos skip when those files are absent.
 */
#include <QtTest>

#include "LxHDREngineController.h"
#include "LxImageExport.h"
#include "LxJpegStrips.h"
#include "LxMetadata.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include "velmoratestdata.h"

namespace {
// Resolves a path relative to the shared test data folder. Callers check that the result exists
// before relying on it.
QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// A deterministic gradient with no metadata of its own. For example, pixel (70, 60) gets red 280 %
// 256 = 24, green 300 % 256 = 44 and blue 90.
QImage sample(QSize size = QSize(64, 48)) {
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 4 % 256, y * 5 % 256, 90));
    return image;
}

// The written file's tags as text, keyed like "Exif.Image.Model".
struct Tags {
    Exiv2::ExifData exif;
    bool hasIcc = false;
    // A key that is not present gives a null QString, so isEmpty() in the tests means "tag
    // absent". Trimming removes any padding around the tag's text, so values compare as plain
    // text.
    QString operator[](const char* key) const {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        return it == exif.end() ? QString() : QString::fromStdString(it->toString()).trimmed();
    }
};

// Reads both the EXIF block and whether an ICC profile is embedded, so one call covers everything
// the tests compare.
Tags readTags(const QString& path) {
    Tags tags;
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    tags.exif = image->exifData();
    tags.hasIcc = image->iccProfileDefined();
    return tags;
}

// Source photos are read with the same routine as exports, so both sides of each comparison are
// formatted the same way.
Tags sourceTags(const QString& path) {
    return readTags(path);
}
} // namespace

class TstMetadata : public QObject {
    Q_OBJECT
private slots:
    void keepsSourceExif_data();
    void keepsSourceExif();
    void sourceWithoutExif_data();
    void sourceWithoutExif();
    void jpegQuality();
    void tiffCompression_data();
    void tiffCompression();
    void mergeCarriesReferenceFrame();
    void captureInfo();
    void captureTimeAcrossClockChanges();
    void setIdentifier_data();
    void setIdentifier();
    void jpegHeadAloneMatchesWholeFile_data();
    void jpegHeadAloneMatchesWholeFile();
};

// Six rows in all: the JPEG source and the RAW source, each exported to JPEG, PNG and TIFF.
void TstMetadata::keepsSourceExif_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("suffix");
    const QString jpeg = QStringLiteral("orientation/canonSX60_real_orient6.jpg");
    const QString cr2 = QStringLiteral("raw/Canon_EOS30D_IMG_5952.CR2");
    for (const char* suffix : {"jpg", "png", "tif"}) {
        QTest::addRow("jpeg source to %s", suffix) << jpeg << suffix;
        QTest::addRow("cr2 source to %s", suffix) << cr2 << suffix;
    }
}

void TstMetadata::keepsSourceExif() {
    QFETCH(QString, source);
    QFETCH(QString, suffix);
    const QString path = testData(source);
    if (!QFileInfo::exists(path)) QSKIP("test data absent: ../shared/testdata");
    const Tags original = sourceTags(path);
    // Without a model in the source, the comparisons below could pass on two empty strings.
    QVERIFY(!original["Exif.Image.Model"].isEmpty());

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.") + suffix);
    LxExportOptions options;
    options.metadataSource = path;
    // Taller than wide: the pixel size written must be the export's, not the source's.
    QString error;
    QVERIFY2(LxImageExport::writeImage(sample(QSize(48, 64)), out, &error, options),
             qPrintable(error));
    // The pixel size must be the one the export was given, not the source photo's.
    QCOMPARE(QImage(out).size(), QSize(48, 64));

    const Tags written = readTags(out);
    QCOMPARE(written["Exif.Image.Model"], original["Exif.Image.Model"]);
    QCOMPARE(written["Exif.Image.Make"], original["Exif.Image.Make"]);
    QCOMPARE(written["Exif.Photo.DateTimeOriginal"], original["Exif.Photo.DateTimeOriginal"]);
    QCOMPARE(written["Exif.Photo.ExposureTime"], original["Exif.Photo.ExposureTime"]);
    QCOMPARE(written["Exif.Photo.FNumber"], original["Exif.Photo.FNumber"]);
    // The pixels are written as given, so the orientation tag is expected to be 1 whatever the
    // source carried.
    QCOMPARE(written["Exif.Image.Orientation"], QStringLiteral("1"));
    QCOMPARE(written["Exif.Photo.PixelXDimension"], QStringLiteral("48"));
    QCOMPARE(written["Exif.Photo.PixelYDimension"], QStringLiteral("64"));
    QVERIFY(written["Exif.Image.Software"].startsWith(QLatin1String("Velmora HDR")));
    // Nothing of the source's layout may survive: a RAW's strips or a
    // JPEG's thumbnail would point into the wrong file.
    QVERIFY(written["Exif.Image.StripOffsets"].isEmpty() || suffix == QLatin1String("tif"));
    QVERIFY(written["Exif.Thumbnail.JPEGInterchangeFormat"].isEmpty());
    // The profile must be present and must read back as sRGB.
    QVERIFY(written.hasIcc);
    QCOMPARE(QImage(out).colorSpace(), QColorSpace(QColorSpace::SRgb));
}

// The four rows are: no path at all, a path that does not exist, a photo with no EXIF, and a RAW
// that Exiv2 cannot read. Every one must still export.
void TstMetadata::sourceWithoutExif_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("no source") << QString();
    QTest::newRow("missing file") << QStringLiteral("/no/such/photo.jpg");
    QTest::newRow("photo without exif") << testData("photos/cactus_20MP_noexif.jpg");
    QTest::newRow("raw exiv2 cannot read") << testData("raw/stripped/exiftool_Sigma.x3f");
}

void TstMetadata::sourceWithoutExif() {
    QFETCH(QString, source);
    QTemporaryDir dir;
    // BMP is included only to check that the write succeeds. Its tags are never read (see the
    // continue below).
    for (const char* suffix : {"jpg", "png", "tif", "bmp"}) {
        const QString out = dir.filePath(QStringLiteral("out.") + QLatin1String(suffix));
        LxExportOptions options;
        options.metadataSource = source;
        QString error;
        QVERIFY2(LxImageExport::writeImage(sample(), out, &error, options), qPrintable(error));
        QCOMPARE(QImage(out).size(), QSize(64, 48));
        if (QLatin1String(suffix) == QLatin1String("bmp")) continue;
        const Tags written = readTags(out);
        // With no usable source, no camera tags are copied, yet orientation and pixel size are
        // still written.
        QVERIFY(written["Exif.Image.Model"].isEmpty());
        QCOMPARE(written["Exif.Image.Orientation"], QStringLiteral("1"));
        QCOMPARE(written["Exif.Photo.PixelXDimension"], QStringLiteral("64"));
    }
}

void TstMetadata::tiffCompression_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("tag"); // TIFF Compression: 1 none, 5 LZW, 8 Adobe Deflate
    // The data column holds the option's value; the tag column holds the TIFF Compression code
    // expected for it.
    QTest::newRow("none") << 0 << "1";
    QTest::newRow("LZW") << 1 << "5";
    QTest::newRow("Deflate") << 2 << "8";
}

// Lossless whatever the compression, and tagged like every TIFF export.
void TstMetadata::tiffCompression() {
    QFETCH(int, choice);
    QFETCH(QString, tag);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.tif"));
    LxExportOptions options;
    options.tiffCompression = choice;
    // An odd size, so a compressor's row or strip handling cannot hide behind even dimensions.
    const QImage image = sample(QSize(61, 37));
    QString error;
    QVERIFY2(LxImageExport::writeImage(image, path, &error, options), qPrintable(error));
    QImage back = QImage(path).convertToFormat(QImage::Format_RGB888);
    back.setColorSpace(image.colorSpace()); // the sRGB tag is checked below
    QCOMPARE(back, image);
    const Tags tags = readTags(path);
    QCOMPARE(tags["Exif.Image.Compression"], tag);
    QCOMPARE(tags["Exif.Image.Software"], LxImageExport::softwareName());
    QVERIFY(tags.hasIcc);
}

void TstMetadata::jpegQuality() {
    // A noisy photo-like frame, where quality shows in the file size.
    QImage noisy(256, 256, QImage::Format_RGB888);
    // A fixed-seed linear congruential generator, so the frame is identical on every run.
    quint32 seed = 7;
    for (int y = 0; y < noisy.height(); ++y) {
        uchar* row = noisy.scanLine(y);
        for (int x = 0; x < noisy.width() * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // seed >> 28 adds noise from 0 to 15 on top of a diagonal ramp. For example, x = 30, y
            // = 0 gives 10 plus the noise. Sums above 255 wrap when cast to uchar.
            row[x] = uchar((x + y) / 3 + (seed >> 28));
        }
    }
    QTemporaryDir dir;
    LxExportOptions low;
    low.quality = 75;
    // No options, so the export's default quality applies; the next write forces quality 75.
    QVERIFY(LxImageExport::writeImage(noisy, dir.filePath("default.jpg"), nullptr));
    QVERIFY(LxImageExport::writeImage(noisy, dir.filePath("q75.jpg"), nullptr, low));
    // The default must be more than half as large again. For instance, if q75.jpg is 10000 bytes,
    // default.jpg must exceed 15000 bytes.
    QVERIFY(QFileInfo(dir.filePath("default.jpg")).size() >
            QFileInfo(dir.filePath("q75.jpg")).size() * 3 / 2);
    // Closer to the original than the toolkit's default quality.
    auto error = [&noisy](const QString& path) {
        const QImage back = QImage(path).convertToFormat(QImage::Format_RGB888);
        qint64 sum = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width() * 3; ++x)
                sum += qAbs(int(back.constScanLine(y)[x]) - int(noisy.constScanLine(y)[x]));
        return sum;
    };
    QVERIFY(error(dir.filePath("default.jpg")) < error(dir.filePath("q75.jpg")));
}

void TstMetadata::mergeCarriesReferenceFrame() {
    const QString first = testData("brackets/frobisher_tripod_3/IMG_2600.jpg");
    if (!QFileInfo::exists(first)) QSKIP("test data absent: ../shared/testdata");
    // Darkest in the middle of the list: the reference is found by exposure, not position.
    const QList<QString> files{testData("brackets/frobisher_tripod_3/IMG_2602.jpg"), first,
                               testData("brackets/frobisher_tripod_3/IMG_2601.jpg")};
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    QList<QImage> images;
    // beginAnalyse returns a status code, compared here against the success value.
    QCOMPARE(controller->beginAnalyse(files, images), int(LxHDRSuccess));
    // Whatever exposure it picks, the reference must be one of the given files.
    QVERIFY(files.contains(controller->referenceFile));
    const QImage result = controller->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
    QVERIFY(!result.isNull());

    QTemporaryDir dir;
    LxExportOptions options;
    // The merged image takes its tags from the frame the controller chose as reference.
    options.metadataSource = controller->referenceFile;
    const QString out = dir.filePath("merge.jpg");
    QVERIFY(LxImageExport::writeImage(result, out, nullptr, options));
    const Tags written = readTags(out);
    const Tags reference = sourceTags(controller->referenceFile);
    QCOMPARE(written["Exif.Photo.ExposureTime"], reference["Exif.Photo.ExposureTime"]);
    QCOMPARE(written["Exif.Photo.DateTimeOriginal"], reference["Exif.Photo.DateTimeOriginal"]);
    QCOMPARE(written["Exif.Image.Model"], reference["Exif.Image.Model"]);
    // The dimension tags describe the tone-mapped result, not the reference frame.
    QCOMPARE(written["Exif.Photo.PixelXDimension"], QString::number(result.width()));
    QCOMPARE(written["Exif.Photo.PixelYDimension"], QString::number(result.height()));

    // A failed analysis leaves no reference behind for the next export.
    QCOMPARE(controller->beginAnalyse({QStringLiteral("/no/such.jpg")}, images),
             int(LxHDRReadFailed));
    // The reference must be cleared, not left over from the merge above.
    QVERIFY(controller->referenceFile.isEmpty());
}

void TstMetadata::captureInfo() {
    const QString path = testData("brackets/frobisher_tripod_3/IMG_2600.jpg");
    if (!QFileInfo::exists(path)) QSKIP("test data absent: ../shared/testdata");
    // IMG_2600 and IMG_2601 are consecutive frames of one bracket, so their times and exposures
    // must differ.
    const LxCaptureInfo a = LxMetadata::captureInfo(path);
    const LxCaptureInfo b =
        LxMetadata::captureInfo(testData("brackets/frobisher_tripod_3/IMG_2601.jpg"));
    QVERIFY(a.time.isValid());
    QVERIFY(a.time < b.time);
    QVERIFY(!a.exposure.isEmpty());
    QVERIFY(a.exposure != b.exposure);
    QCOMPARE(a.shutterMs, qint64(125)); // 1/8 s
    // 1000 ms, which is a 1 s exposure.
    QCOMPARE(b.shutterMs, qint64(1000));
    QCOMPARE(a.exposureSeconds, 0.125);
    QCOMPARE(a.biasEv, 0.0);
    // "Canon" "Canon EOS 5D Mark II": the make is not said twice.
    QCOMPARE(a.camera, QStringLiteral("Canon EOS 5D Mark II"));
    // With no EXIF there is no time (an invalid QDateTime) and no exposure text.
    const LxCaptureInfo none = LxMetadata::captureInfo(testData("photos/cactus_20MP_noexif.jpg"));
    QVERIFY(!none.time.isValid());
    QVERIFY(none.exposure.isEmpty());
}

// Capture times are the camera's: a phone's offset puts two frames either
// side of a daylight saving change 4 s apart, and a stamp in the hour the
// change skips is a valid time whatever this machine's zone.
void TstMetadata::captureTimeAcrossClockChanges() {
    QTemporaryDir dir;
    // Saves a plain sample, then writes DateTimeOriginal and, when offset is non-empty,
    // OffsetTimeOriginal. It returns an empty path if the save fails.
    auto stamped = [&](const char* name, const char* stamp, const char* offset) {
        const QString path = dir.filePath(QLatin1String(name));
        if (!sample().save(path)) return QString();
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        image->exifData()["Exif.Photo.DateTimeOriginal"] = stamp;
        // Dereferencing the pointer tests for an empty C string, so "" writes no offset tag.
        if (*offset) image->exifData()["Exif.Photo.OffsetTimeOriginal"] = offset;
        image->writeMetadata();
        return path;
    };
    const LxCaptureInfo before =
        LxMetadata::captureInfo(stamped("a.jpg", "2026:03:29 01:59:58", "+01:00"));
    const LxCaptureInfo after =
        LxMetadata::captureInfo(stamped("b.jpg", "2026:03:29 03:00:02", "+02:00"));
    // With their offsets applied, 01:59:58 at +01:00 is 00:59:58 UTC and 03:00:02 at +02:00 is
    // 01:00:02 UTC, which is 4000 ms apart.
    QCOMPARE(before.time.msecsTo(after.time), qint64(4000));
    QCOMPARE(after.time.time(), QTime(3, 0, 2)); // shown as the camera showed it
    const QString skipped = stamped("c.jpg", "2026:03:29 02:30:00", "");
    // TZ is set only around this one call and is unset right after, so the zone does not leak into
    // later tests.
    qputenv("TZ", "Europe/Berlin");
    const LxCaptureInfo inGap = LxMetadata::captureInfo(skipped);
    qunsetenv("TZ");
    // The stamp is expected as written, read as UTC: 02:30, even though that hour does not exist
    // locally.
    QCOMPARE(inGap.time, QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC));
    // Month 13 cannot be parsed, so no valid time is returned.
    QVERIFY(!LxMetadata::captureInfo(stamped("d.jpg", "2026:13:29 02:30:00", "")).time.isValid());
}

void TstMetadata::setIdentifier_data() {
    QTest::addColumn<QString>("suffix");
    // One row per format the batch writes; each row's name is its suffix.
    for (const char* suffix : {"jpg", "png", "tif"})
        QTest::newRow(suffix) << suffix;
}

// A batch set's identifier is read back from every format batch writes; a
// source's own ImageUniqueID, which names the source, never reaches an export.
void TstMetadata::setIdentifier() {
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const QString source = dir.filePath("source.jpg");
    QVERIFY(sample().save(source));
    {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(source).toStdString());
        image->readMetadata();
        // The source's own identifier. The export below must not carry it.
        image->exifData()["Exif.Photo.ImageUniqueID"] = "00112233445566778899aabbccddeeff";
        image->exifData()["Exif.Image.Model"] = "Source";
        image->writeMetadata();
    }
    LxExportOptions options;
    options.metadataSource = source;
    const QString plain = dir.filePath("plain." + suffix);
    QVERIFY(LxImageExport::writeImage(sample(), plain, nullptr, options));
    // Without options.imageId the export has no identifier, even though the source had one, while
    // the model tag is still copied (next line).
    QCOMPARE(LxMetadata::imageId(plain), QString());
    QCOMPARE(readTags(plain)["Exif.Image.Model"], QStringLiteral("Source"));
    // The same options, now with an identifier, which must read back unchanged.
    options.imageId = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString marked = dir.filePath("marked." + suffix);
    QVERIFY(LxImageExport::writeImage(sample(), marked, nullptr, options));
    QCOMPARE(LxMetadata::imageId(marked), options.imageId);
}

void TstMetadata::jpegHeadAloneMatchesWholeFile_data() {
    QTest::addColumn<QString>("kind");
    // The three rows cover a file from the image writer with a colour profile, a camera's file
    // with existing tags, and a file encoded in strips.
    QTest::newRow("the writer's, with a colour profile") << QStringLiteral("writer");
    QTest::newRow("a camera's, with its own tags") << QStringLiteral("camera");
    QTest::newRow("encoded in strips") << QStringLiteral("strips");
}

// Tags are put into a JPEG through Exiv2 with only the file's head: the
// same bytes as Exiv2 makes of the whole file.
void TstMetadata::jpegHeadAloneMatchesWholeFile() {
    QFETCH(QString, kind);
    const QString source = testData("brackets/frobisher_tripod_3/IMG_2600.jpg");
    const QString camera = testData("orientation/canonSX60_real_orient6.jpg");
    if (!QFileInfo::exists(source) || !QFileInfo::exists(camera))
        QSKIP("test data absent: ../shared/testdata");
    QByteArray encoded;
    QSize size(64, 48);
    // The camera file is embedded into as it is, with its real size.
    if (kind == QLatin1String("camera")) {
        QFile file(camera);
        QVERIFY(file.open(QIODevice::ReadOnly));
        encoded = file.readAll();
        size = QImage(camera).size();
    } else if (kind == QLatin1String("strips")) {
        // lxEncodeJpegInStrips returns false when the machine cannot split the work, and the row
        // is skipped.
        size = QSize(1800, 1200);
        if (!lxEncodeJpegInStrips(sample(size), 90, &encoded))
            QSKIP("this machine encodes on one core only");
    } else {
        QImage image = sample(size);
        // Display P3, so the file already carries a profile before the sRGB one is embedded.
        image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        QBuffer buffer(&encoded);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(QImageWriter(&buffer, "jpeg").write(image));
    }
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    QString error;
    // Tagged with no room to spare, and with room for the tags reserved.
    QByteArray headAlone = encoded, roomy = encoded, whole = encoded;
    // 1 << 20 bytes, or 1 MiB, of spare capacity. The result must not depend on whether the buffer
    // can grow in place.
    roomy.reserve(encoded.size() + (1 << 20));
    QVERIFY2(LxMetadata::embed(headAlone, source, size, QStringLiteral("Velmora"), icc, &error),
             qPrintable(error));
    QVERIFY(LxMetadata::embed(roomy, source, size, QStringLiteral("Velmora"), icc, &error));
    // wholeFile is static state. It is switched back off before the QVERIFY2, because a failing
    // check returns at once and would otherwise leave it on for later tests.
    LxMetadata::wholeFile = true;
    const bool wholeDone =
        LxMetadata::embed(whole, source, size, QStringLiteral("Velmora"), icc, &error);
    LxMetadata::wholeFile = false;
    QVERIFY2(wholeDone, qPrintable(error));
    // Embedding must change the bytes, and all three routes must give identical results.
    QVERIFY(headAlone != encoded);
    QVERIFY(headAlone == whole);
    QVERIFY(roomy == whole);
}

// A test main without a GUI; the export under test runs in this process.
QTEST_GUILESS_MAIN(TstMetadata)
#include "tst_metadata.moc"
