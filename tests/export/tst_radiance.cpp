/*
 * Checks the export of floating-point radiance maps to Radiance .hdr and OpenEXR files. Each test
 * writes with LxImageExport::writeRadianceMap and reads the file back with OpenCV. A synthetic map
 * and a real three-frame merge are compared against what was written, within each format's
 * precision. The test also checks that refused writes report an error and leave no file, and that
 * a successful write leaves no stray file beside the target.
 */
#include <QtTest>

#include "LxHDREngineController.h"
#include "LxImageExport.h"

#include <QTemporaryDir>
#include <opencv2/imgcodecs.hpp>
#include "velmoratestdata.h"

namespace {
QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// A radiance map spanning the range a merge produces: deep shadow to
// highlights far above 1.0.
cv::Mat syntheticMap() {
    // An odd size, 53 × 37. The third channel reaches 52 × 36 / 40 + 0.01 = 46.81, while the first
    // stays between 0.001 and 0.053.
    cv::Mat map(37, 53, CV_32FC3);
    for (int y = 0; y < map.rows; ++y)
        for (int x = 0; x < map.cols; ++x)
            map.at<cv::Vec3f>(y, x) = cv::Vec3f(0.001f * float(1 + x), 0.05f * float(1 + y),
                                                float(x * y) / 40.0f + 0.01f);
    return map;
}

cv::Mat readBack(const QString& path) {
    if (path.endsWith(QLatin1String(".exr")))
        qputenv("OPENCV_IO_ENABLE_OPENEXR", "1"); // reading is off by default
    return cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED);
}

// Largest difference relative to the value's brightest channel: the
// shared-exponent format stores every channel against the largest one.
double worstRelativeError(const cv::Mat& expected, const cv::Mat& actual) {
    double worst = 0.0;
    for (int y = 0; y < expected.rows; ++y)
        for (int x = 0; x < expected.cols; ++x) {
            const cv::Vec3f e = expected.at<cv::Vec3f>(y, x);
            const cv::Vec3f a = actual.at<cv::Vec3f>(y, x);
            // The 1e-6 floor keeps an all-zero pixel from dividing by zero. For example, a pixel
            // (0.001, 0.05, 0.035) is scaled by 0.05.
            const float scale = std::max({e[0], e[1], e[2], 1e-6f});
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, double(std::abs(e[c] - a[c]) / scale));
        }
    return worst;
}
} // namespace

class TstRadiance : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void mergedMapRoundTrip();
};

void TstRadiance::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("tolerance");
    // RGBE keeps 8 mantissa bits against a shared exponent: 1/128 of the largest channel.
    QTest::newRow("radiance") << "map.hdr" << 1.0 / 128;
    // The suffix must be recognised whatever its case.
    QTest::newRow("radiance upper case") << "MAP.HDR" << 1.0 / 128;
    // 32-bit float channels hold the map exactly.
    QTest::newRow("openexr") << "map.exr" << 0.0;
}

void TstRadiance::roundTrip() {
    QFETCH(QString, name);
    QFETCH(double, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const cv::Mat map = syntheticMap();
    QString error;
    QVERIFY2(LxImageExport::writeRadianceMap(map, path, &error), qPrintable(error));
    // Read unchanged, so the file's float type comes back as is for the comparison.
    const cv::Mat back = readBack(path);
    QCOMPARE(back.type(), CV_32FC3);
    QCOMPARE(back.cols, map.cols);
    QCOMPARE(back.rows, map.rows);
    QVERIFY2(worstRelativeError(map, back) <= tolerance,
             qPrintable(QString::number(worstRelativeError(map, back))));
    // Exactly one file, the target, so nothing written on the way is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TstRadiance::refusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("emptyMap");
    QTest::newRow("not a radiance suffix") << "map.jpg" << false;
    QTest::newRow("no map yet") << "map.hdr" << true;
    QTest::newRow("missing folder") << "no/such/folder/map.exr" << false;
}

void TstRadiance::refusals() {
    QFETCH(QString, name);
    QFETCH(bool, emptyMap);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    // Each case must fail, explain why, and create no file at the path.
    QVERIFY(!LxImageExport::writeRadianceMap(emptyMap ? cv::Mat() : syntheticMap(), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void TstRadiance::mergedMapRoundTrip() {
    const QString first = testData("brackets/frobisher_tripod_3/IMG_2600.jpg");
    if (!QFileInfo::exists(first)) QSKIP("test data absent: ../shared/testdata");
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    QList<QImage> images;
    QCOMPARE(controller->beginAnalyse({first, testData("brackets/frobisher_tripod_3/IMG_2601.jpg"),
                                       testData("brackets/frobisher_tripod_3/IMG_2602.jpg")},
                                      images),
             int(LxHDRSuccess));
    // Tone mapping reads the map; it must still be there for an export afterwards.
    QVERIFY(!controller->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f).isNull());
    // The controller's merged map, read after tone mapping to confirm it is still there.
    const cv::Mat map = controller->hdr;
    QCOMPARE(map.type(), CV_32FC3);
    QTemporaryDir dir;
    for (const char* name : {"merge.hdr", "merge.exr"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QString error;
        QVERIFY2(LxImageExport::writeRadianceMap(map, path, &error), qPrintable(error));
        const cv::Mat back = readBack(path);
        QCOMPARE(back.size(), map.size());
        // RGBE rounds to 1/128 of the brightest channel, while EXR must be exact.
        QVERIFY(worstRelativeError(map, back) <= (path.endsWith(".hdr") ? 1.0 / 128 : 0.0));
    }
}

QTEST_GUILESS_MAIN(TstRadiance)
#include "tst_radiance.moc"
