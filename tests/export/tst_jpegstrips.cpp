/*
 * Checks that lxEncodeJpegInStrips, which codes an image in strips joined by restart markers,
 * decodes to exactly the pixels of one QImageWriter pass and reads back cleanly. It must also
 * decline small, empty or grayscale images and a one-thread limit without touching its output. The
 * export path must keep EXIF and the ICC profile in the joined stream. testImage builds a
 * repeatable input, onePass gives the reference stream, decoded brings both to RGB32 and
 * samePixels compares them byte for byte. init skips every test on one core.
 */
#include <QtTest>

#include "LxImageExport.h"
#include "LxJpegStrips.h"
#include "LxPhotoReader.h"
#include "LxThreadBudget.h"

#include <QBuffer>
#include <QImageWriter>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Noise over smooth gradients: every block codes something, and the chroma
// differs from row to row across strip edges.
QImage testImage(QSize size, QImage::Format format) {
    // The fixed seed 7 makes the image the same on every run; the blur with sigma 1.5 turns the
    // noise into smooth gradients.
    cv::Mat bgr(size.height(), size.width(), CV_8UC3);
    cv::RNG rng(7);
    rng.fill(bgr, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(bgr, bgr, cv::Size(0, 0), 1.5);
    QImage rgb(size, QImage::Format_RGB888);
    // Copied row by row because QImage scanlines are padded to four bytes: a width of 2001 takes
    // 6003 bytes but a 6004-byte line.
    for (int y = 0; y < size.height(); ++y)
        memcpy(rgb.scanLine(y), bgr.ptr(y), size_t(3 * size.width()));
    return rgb.convertToFormat(format);
}

QByteArray onePass(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // An empty array on failure makes the later pixel comparison fail rather than pass on nothing.
    return writer.write(image) ? bytes : QByteArray();
}

QImage decoded(const QByteArray& bytes) {
    // Both sides end as RGB32, four bytes a pixel, which samePixels relies on.
    return QImage::fromData(bytes, "jpeg").convertToFormat(QImage::Format_RGB32);
}

// Pixels alike, whatever the colour space tag says.
bool samePixels(const QImage& a, const QImage& b) {
    // The format check makes 4 · width bytes a valid length for each row of both images.
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), size_t(4 * a.width())) != 0)
            return false;
    return true;
}

int restartMarkers(const QByteArray& bytes) {
    int count = 0;
    // Counts 0xFF followed by 0xD0 to 0xD7, the JPEG restart markers RST0 to RST7; 0xFF inside
    // coded data is stuffed with 0x00, so it does not count.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        count +=
            uchar(bytes[i]) == 0xFF && uchar(bytes[i + 1]) >= 0xD0 && uchar(bytes[i + 1]) <= 0xD7;
    return count;
}

} // namespace

class TstJpegStrips : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // init runs before every test function, so each one is skipped on a single core.
        if (lxThreadBudget() < 2) QSKIP("one core: JPEGs are written in one pass");
    }
    void samePixelsAsOnePass_data();
    void samePixelsAsOnePass();
    void smallImagesAndOneThreadTakeOnePass();
    void exportedFileKeepsItsTagsAndDecodesCleanly();
};

void TstJpegStrips::samePixelsAsOnePass_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("quality");
    QTest::newRow("rows a multiple of 16, 95")
        << QSize(2000, 1008) << int(QImage::Format_RGB888) << 95;
    QTest::newRow("odd sizes, 75") << QSize(2001, 1003) << int(QImage::Format_RGB888) << 75;
    QTest::newRow("32-bit, the writer's default quality")
        << QSize(1731, 1201) << int(QImage::Format_RGB32) << -1;
    QTest::newRow("quality 100") << QSize(2048, 1030) << int(QImage::Format_RGB888) << 100;
    // 1500 MCUs a row: a strip of 336 rows is all one restart interval holds.
    QTest::newRow("very wide, many strips")
        << QSize(12000, 210) << int(QImage::Format_RGB888) << 90;
    QTest::newRow("tall and narrow") << QSize(333, 6100) << int(QImage::Format_RGB888) << 85;
}

// The joined stream decodes to exactly the pixels of one pass of the writer
// and cleanly: no decoder warning about missing or damaged data.
void TstJpegStrips::samePixelsAsOnePass() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(int, quality);
    const QImage image = testImage(size, QImage::Format(format));
    QByteArray strips;
    QVERIFY(lxEncodeJpegInStrips(image, quality, &strips));
    // A restart marker shows the strip path was taken, not a fallback single pass.
    QVERIFY(restartMarkers(strips) >= 1);
    const QImage joined = decoded(strips);
    QCOMPARE(joined.size(), size);
    // Exact equality: strips must not change a single decoded pixel against one pass at the same
    // quality.
    QVERIFY(samePixels(joined, decoded(onePass(image, quality))));

    QTemporaryDir dir;
    const QString path = dir.filePath("strips.jpg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(strips) == strips.size());
    file.close();
    const LxPhoto photo = lxReadPhoto(path);
    QCOMPARE(int(photo.status), int(LxPhoto::Ok));
}

void TstJpegStrips::smallImagesAndOneThreadTakeOnePass() {
    QByteArray out("untouched");
    // 1200×1000 is declined while 2000×1008 is accepted in the test above, so the size limit lies
    // between the two.
    QVERIFY(!lxEncodeJpegInStrips(testImage(QSize(1200, 1000), QImage::Format_RGB888), 90, &out));
    QVERIFY(!lxEncodeJpegInStrips(QImage(), 90, &out));
    // Only the formats the writer codes without a palette or alpha.
    QVERIFY(
        !lxEncodeJpegInStrips(testImage(QSize(2000, 1008), QImage::Format_Grayscale8), 90, &out));
    // lxThreadLimit returns a reference; one thread forces a decline, and it is set back to 0
    // because later tests run in the same process.
    lxThreadLimit() = 1;
    QVERIFY(!lxEncodeJpegInStrips(testImage(QSize(2000, 1008), QImage::Format_RGB888), 90, &out));
    lxThreadLimit() = 0;
    // None of the four declined calls wrote to out.
    QCOMPARE(out, QByteArray("untouched"));
}

// Through the export: the EXIF and profile go into the joined stream, and
// the file reads back as the same pixels.
void TstJpegStrips::exportedFileKeepsItsTagsAndDecodesCleanly() {
    const QImage image = testImage(QSize(2400, 1200), QImage::Format_RGB888);
    QTemporaryDir dir;
    const QString path = dir.filePath("export.jpg");
    LxExportOptions options;
    options.quality = 92;
    QString error;
    QVERIFY2(LxImageExport::writeImage(image, path, &error, options), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The export took the strip path, as the restart markers show.
    QVERIFY(restartMarkers(bytes) >= 1);
    // Exif and ICC_PROFILE are the identifiers of the JPEG APP1 and APP2 segments that carry the
    // EXIF and the colour profile.
    QVERIFY(bytes.contains("Exif"));
    QVERIFY(bytes.contains("ICC_PROFILE"));
    const LxPhoto photo = lxReadPhoto(path);
    QCOMPARE(int(photo.status), int(LxPhoto::Ok));
    // The reference is coded at 92, the same quality the export was given.
    QVERIFY(
        samePixels(photo.image.convertToFormat(QImage::Format_RGB32), decoded(onePass(image, 92))));
}

QTEST_GUILESS_MAIN(TstJpegStrips)
#include "tst_jpegstrips.moc"
