/*
 * Tests the exposure estimator in LxHDRHelper and the merge plan built from its times.
 * calcImageExposure is fed directly with a uniform-luma YUYV buffer wrapped in an LxOffscreen, and
 * its value is inverted to a time. exposureTime is fed QImages of several formats and sizes.
 * planMerge turns a vector of times into an order, a reference index and a bit count. The last
 * test estimates real bracket sets decoded small. It requires the plan order to equal the listed
 * order, which is darkest first by EXIF.
 */
#include <QtTest>

#include "LxHDRHelper.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <vector>
#include "velmoratestdata.h"

namespace {

QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// A YUYV record whose every luma byte is `luma` (chroma neutral).
struct UniformYuyv {
    std::vector<uint8_t> bytes;
    LxOffscreen off;
    // Two bytes per pixel, luma at even offsets and neutral 128 chroma at odd ones; a 64 x 32
    // frame holds 4096 bytes with a pitch of 128.
    UniformYuyv(int w, int h, uint8_t luma) : bytes(size_t(2) * w * h) {
        for (size_t i = 0; i < bytes.size(); i += 2) {
            bytes[i] = luma;
            bytes[i + 1] = 128;
        }
        off.pixelFormat = LX_PIXFMT_YUYV;
        off.width = w;
        off.height = h;
        off.planes[0] = bytes.data();
        off.pitches[0] = 2 * w;
    }
};

// The test turns the value into a time by taking 1 / value. value starts at -1, so a call that
// writes nothing returns a time of -1. For luma 128, table entry 884 gives 884 / 880.64 ≈ 1.0038.
double timeOfUniform(uint8_t luma) {
    UniformYuyv img(64, 32, luma);
    double value = -1.0;
    LxHDRHelper::calcImageExposure(&img.off, &value);
    return 1.0 / value;
}

// The photo decoded small (scaled JPEG decoding keeps the suite fast); the
// estimate is a mean over an 8 x 8 grid, which the scaling hardly moves.
QImage loadSmall(const QString& rel) {
    // Auto-transform applies the EXIF orientation. A frame whose long side exceeds 800 is scaled
    // to fit 800 x 800 with its aspect kept, e.g. 4000 x 3000 becomes 800 x 600.
    QImageReader reader(testData(rel));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > 800)
        reader.setScaledSize(size.scaled(800, 800, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

class TstExposure : public QObject {
    Q_OBJECT
private slots:
    void luminanceTable_data();
    void luminanceTable();
    void uniformMidGrey();
    void twiceTheLightTwiceTheTime();
    void blackFrameIsUnitValue();
    void otherFormatsLeftUntouched();
    void exposureTimeOfImages_data();
    void exposureTimeOfImages();
    void plan_data();
    void plan();
    void realBracketsOrderedLikeTheirExif_data();
    void realBracketsOrderedLikeTheirExif();
};

// Spot values of the luminance table: 0, 1, 2, 4 at the bottom, 884 at 128, 4095 at 255.
void TstExposure::luminanceTable_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("16") << 16 << 21;
    QTest::newRow("128") << 128 << 884;
    QTest::newRow("255") << 255 << 4095;
}

void TstExposure::luminanceTable() {
    QFETCH(int, index);
    QFETCH(int, value);
    QCOMPARE(int(LxHDRHelper::luminanceTable()[index]), value);
    const uint16_t* lum = LxHDRHelper::luminanceTable();
    // Every row also requires all 256 entries to be non-decreasing.
    QVERIFY(std::is_sorted(lum, lum + 256));
}

void TstExposure::uniformMidGrey() {
    // 884 / 880.64, the worked value of the estimator.
    QVERIFY(qAbs(timeOfUniform(128) - 884.0 / 880.64) < 1e-12);
    QVERIFY(qAbs(timeOfUniform(128) - 1.0038) < 1e-4);
}

// Finds the index whose table value is nearest 2 × lum[100], keeping the lower index on a tie. A
// uniform frame at that luma must then take twice the time of luma 100, within 0.03.
void TstExposure::twiceTheLightTwiceTheTime() {
    const uint16_t* lum = LxHDRHelper::luminanceTable();
    // The luma level whose linear light is closest to twice that of level 100.
    int twice = 0;
    for (int i = 0; i < 256; ++i)
        if (qAbs(lum[i] - 2 * lum[100]) < qAbs(lum[twice] - 2 * lum[100])) twice = i;
    const double ratio = timeOfUniform(uint8_t(twice)) / timeOfUniform(100);
    QVERIFY2(qAbs(ratio - 2.0) < 0.03, qPrintable(QString::number(ratio))); // one table step
}

// A frame of luma 0 must give value 1.0 exactly.
void TstExposure::blackFrameIsUnitValue() {
    UniformYuyv black(16, 16, 0);
    double value = -1.0;
    LxHDRHelper::calcImageExposure(&black.off, &value);
    QCOMPARE(value, 1.0);
}

// Changing only the pixel format away from LX_PIXFMT_YUYV, or passing a null record, must leave
// the output at -1; a null output pointer must be tolerated.
void TstExposure::otherFormatsLeftUntouched() {
    UniformYuyv img(16, 16, 128);
    img.off.pixelFormat = 0x502;
    double value = -1.0;
    LxHDRHelper::calcImageExposure(&img.off, &value);
    QCOMPARE(value, -1.0);
    LxHDRHelper::calcImageExposure(nullptr, &value);
    QCOMPARE(value, -1.0);
    img.off.pixelFormat = LX_PIXFMT_YUYV;
    LxHDRHelper::calcImageExposure(&img.off, nullptr); // must not crash
}

void TstExposure::exposureTimeOfImages_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("time");
    // Through BT.601 studio range: white is luma 235, black luma 16.
    const double white = LxHDRHelper::luminanceTable()[235] / 880.64;
    const double black = LxHDRHelper::luminanceTable()[16] / 880.64;
    QTest::newRow("white RGB32") << QSize(64, 48) << int(QImage::Format_RGB32) << QColor(Qt::white)
                                 << white;
    QTest::newRow("white RGB888") << QSize(64, 48) << int(QImage::Format_RGB888)
                                  << QColor(Qt::white) << white;
    QTest::newRow("black grey8") << QSize(64, 48) << int(QImage::Format_Grayscale8)
                                 << QColor(Qt::black) << black;
    // Odd and tiny frames: one sample stands for its whole 8 x 8 cell.
    QTest::newRow("3x2") << QSize(3, 2) << int(QImage::Format_RGB32) << QColor(Qt::white)
                         << white * 64 / 6;
    QTest::newRow("1x1") << QSize(1, 1) << int(QImage::Format_RGB32) << QColor(Qt::white)
                         << white * 64;
    QTest::newRow("9x9") << QSize(9, 9) << int(QImage::Format_ARGB32) << QColor(Qt::white)
                         << white * 4 * 64 / 81;
}

void TstExposure::exposureTimeOfImages() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(QColor, colour);
    QFETCH(double, time);
    QImage image(size, QImage::Format(format));
    image.fill(colour);
    // The tolerance is relative, 1e-9 of the expected time, so tiny and large times are held
    // equally tightly.
    QVERIFY(qAbs(LxHDRHelper::exposureTime(image) - time) < 1e-9 * time);
}

// order lists file indices by ascending time, and reference is a position within that order, -1
// where none is set. In these rows maxBits is 10 for two or three photos and 6 for four, five or
// nine.
void TstExposure::plan_data() {
    QTest::addColumn<QVector<double>>("times");
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("maxBits");
    QTest::newRow("sorted") << QVector<double>{0.26, 1.04, 3.9} << QVector<int>{0, 1, 2} << 1 << 10;
    QTest::newRow("reversed") << QVector<double>{3.9, 1.04, 0.26} << QVector<int>{2, 1, 0} << 1
                              << 10;
    QTest::newRow("shuffled") << QVector<double>{1.04, 3.9, 0.26} << QVector<int>{2, 0, 1} << 1
                              << 10;
    QTest::newRow("two photos") << QVector<double>{2.0, 0.5} << QVector<int>{1, 0} << 1 << 10;
    QTest::newRow("four photos") << QVector<double>{0.1, 0.4, 1.6, 6.4} << QVector<int>{0, 1, 2, 3}
                                 << 2 << 6;
    QTest::newRow("all dark: aligner takes the middle")
        << QVector<double>{0.5, 0.1, 0.9, 0.3, 0.7} << QVector<int>{1, 3, 0, 4, 2} << -1 << 6;
    QTest::newRow("exactly 1.0 is the reference")
        << QVector<double>{4.0, 1.0, 0.25} << QVector<int>{2, 1, 0} << 1 << 10;
    // Indices 0 and 2 share time 1.0 and keep their file order after index 1, so the order is 1,
    // 0, 2.
    QTest::newRow("equal times keep file order")
        << QVector<double>{1.0, 0.5, 1.0} << QVector<int>{1, 0, 2} << 1 << 10;
    QTest::newRow("nine photos") << QVector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1}
                                 << QVector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0} << 0 << 6;
}

void TstExposure::plan() {
    QFETCH(QVector<double>, times);
    QFETCH(QVector<int>, order);
    QFETCH(int, reference);
    QFETCH(int, maxBits);
    // planMerge takes a std::vector, and its order is copied back into a QVector for the
    // comparison.
    const LxMergePlan p = LxHDRHelper::planMerge(std::vector<double>(times.begin(), times.end()));
    QCOMPARE(QVector<int>(p.order.begin(), p.order.end()), order);
    QCOMPARE(p.reference, reference);
    QCOMPARE(p.maxBits, maxBits);
}

void TstExposure::realBracketsOrderedLikeTheirExif_data() {
    // Files darkest first by their EXIF exposure (time x ISO where the ISO varies).
    QTest::addColumn<QStringList>("files");
    const QString b = QStringLiteral("brackets/");
    QTest::newRow("frobisher_tripod_3")
        << QStringList{b + "frobisher_tripod_3/IMG_2600.jpg", b + "frobisher_tripod_3/IMG_2601.jpg",
                       b + "frobisher_tripod_3/IMG_2602.jpg"};
    QStringList window;
    for (const char* n : {"01", "03", "05", "07", "09", "11"})
        window << b + "window_indoor_6/HDRI_Sample_Scene_Window_-_" + n + ".jpg";
    QTest::newRow("window_indoor_6") << window;
    QStringList arch;
    for (const char* n : {"-4.72", "-1.82", "+1.51", "+4.09"})
        arch << b + "stlouis_arch_4/StLouisArchMultExpEV" + n + ".jpeg";
    QTest::newRow("stlouis_arch_4") << arch;
    QStringList iphone;
    for (int n = 3869; n <= 3877; ++n)
        iphone << b + QStringLiteral("iphone_xr_night_9_orient8/IMG_%1.jpeg").arg(n);
    QTest::newRow("iphone_xr_night_9_orient8") << iphone;
    QStringList xperia;
    for (const char* n :
         {"185055", "185047", "185036", "185032", "185027", "185022", "185011", "185005", "184958"})
        xperia << b + "xperia_library_handheld_9/20240401_" + n + ".JPG";
    QTest::newRow("xperia_library_handheld_9") << xperia;
    // Listed by exposure, which here is not the order of the file names.
    QStringList rx100;
    for (const char* n : {"08199", "08197", "08196", "08198", "08200"})
        rx100 << b + "rx100_tiny_autobracket_5/DSC" + n + ".JPG";
    QTest::newRow("rx100_tiny_autobracket_5") << rx100;
}

void TstExposure::realBracketsOrderedLikeTheirExif() {
    QFETCH(QStringList, files);
    std::vector<double> times;
    for (const QString& f : files) {
        const QImage image = loadSmall(f);
        // A frame that fails to decode skips the row as absent data.
        if (image.isNull()) QSKIP(qPrintable("test data absent: " + f));
        times.push_back(LxHDRHelper::exposureTime(image));
    }
    const LxMergePlan p = LxHDRHelper::planMerge(times);
    QStringList estimates;
    for (double t : times)
        estimates << QString::number(t, 'g', 3);
    // The order must be the identity 0, 1, 2 and so on. On failure the message lists every
    // estimate to three significant digits.
    for (size_t i = 0; i < p.order.size(); ++i)
        QVERIFY2(p.order[i] == int(i), qPrintable("estimated times " + estimates.join(", ")));
}

QTEST_GUILESS_MAIN(TstExposure)
#include "tst_exposure.moc"
