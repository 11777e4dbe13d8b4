#include <QtTest>

#include "LxHDREngineController.h"
#include "LxReinhard.h"
#include "QCVHelper.h"

#include <QDir>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include "velmoratestdata.h"

namespace {

QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// OpenCV's operator and 8-bit conversion, as an RGB888 image.
QImage openCVReinhard(const cv::Mat& hdr, float gamma, float intensity, float colorAdapt) {
    cv::Mat ldr, bytes;
    cv::createTonemapReinhard(gamma, intensity, 0.0f, colorAdapt)->process(hdr, ldr);
    ldr.convertTo(bytes, CV_8UC3, 255.0, 0);
    return QCVHelper::cvMat2QImage(bytes);
}

struct Differences {
    qint64 samples = 0, beyondOne = 0;
    int largest = 0;
};

Differences compare(const QImage& a, const QImage& b) {
    Differences d;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < 3 * a.width(); ++i) {
            const int diff = std::abs(int(p[i]) - int(q[i]));
            d.beyondOne += diff > 1;
            d.largest = std::max(d.largest, diff);
        }
    }
    d.samples = qint64(a.height()) * a.width() * 3;
    return d;
}

// A smooth synthetic radiance map spanning about twelve stops, tinted.
cv::Mat syntheticMap() {
    cv::Mat map(120, 160, CV_32FC3);
    cv::RNG rng(42);
    rng.fill(map, cv::RNG::UNIFORM, -6.0, 6.0);
    cv::GaussianBlur(map, map, cv::Size(9, 9), 3.0);
    map = map * 4.0;
    cv::exp(map, map);
    cv::multiply(map, cv::Scalar(0.6, 1.0, 1.5), map);
    return map;
}

} // namespace

class TstTonemap : public QObject {
    Q_OBJECT
private slots:
    void matchesOpenCVOnRealSets_data();
    void matchesOpenCVOnRealSets();
    void matchesOpenCVWithOtherParameters_data();
    void matchesOpenCVWithOtherParameters();
    void refusesWhatItDoesNotCompute();
    void writesIntoASpareFrame();
    void pictureOverTheMap_data();
    void pictureOverTheMap();
};

void TstTonemap::matchesOpenCVOnRealSets_data() {
    QTest::addColumn<QString>("set");
    const QDir brackets(testData("brackets"));
    for (const QString& set : brackets.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(set)) << set;
    if (brackets.isEmpty()) QTest::newRow("absent") << QString();
}

void TstTonemap::matchesOpenCVOnRealSets() {
    QFETCH(QString, set);
    if (set.isEmpty()) QSKIP("test data absent: ../shared/testdata/brackets");
    const QDir dir(testData("brackets/" + set));
    QStringList files;
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(f);
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    QList<QImage> images;
    QCOMPARE(c->beginAnalyse(files, images), int(LxHDRSuccess));
    const QImage ours = lxTonemapReinhard(c->hdr, 1.0f, 0.0f, 0.0f, 1.0f);
    const QImage theirs = openCVReinhard(c->hdr, 1.0f, 0.0f, 1.0f);
    c->hdr.release();
    QCOMPARE(ours.size(), theirs.size());
    QCOMPARE(ours.format(), QImage::Format_RGB888);
    const Differences d = compare(ours, theirs);
    const QByteArray seen = QStringLiteral("%1 of %2 samples beyond 1 level, largest %3")
                                .arg(d.beyondOne)
                                .arg(d.samples)
                                .arg(d.largest)
                                .toUtf8();
    qInfo("%s: %s", qPrintable(set), seen.constData());
    QVERIFY2(d.beyondOne * 1000 <= d.samples, seen.constData());
    QVERIFY2(d.largest <= 2, seen.constData());
}

void TstTonemap::matchesOpenCVWithOtherParameters_data() {
    QTest::addColumn<float>("gamma");
    QTest::addColumn<float>("intensity");
    QTest::addColumn<float>("colorAdapt");
    QTest::newRow("the analysis's own") << 1.0f << 0.0f << 1.0f;
    QTest::newRow("gamma 2.2") << 2.2f << 0.0f << 1.0f;
    QTest::newRow("brighter") << 1.0f << -1.5f << 1.0f;
    QTest::newRow("no colour adaptation") << 1.0f << 0.0f << 0.0f;
    QTest::newRow("half colour adaptation, gamma 0.8") << 0.8f << 0.5f << 0.5f;
}

void TstTonemap::matchesOpenCVWithOtherParameters() {
    QFETCH(float, gamma);
    QFETCH(float, intensity);
    QFETCH(float, colorAdapt);
    const cv::Mat map = syntheticMap();
    // Four pixels at a time with SSE2 or one at a time: the same bytes, on
    // a width that leaves pixels over.
    const cv::Mat odd = map(cv::Rect(0, 0, 157, 99)).clone();
    const QImage fast = lxTonemapReinhard(odd, gamma, intensity, 0.0f, colorAdapt);
    lxReinhardPlain = true;
    const QImage plain = lxTonemapReinhard(odd, gamma, intensity, 0.0f, colorAdapt);
    lxReinhardPlain = false;
    QVERIFY(!fast.isNull());
    QCOMPARE(fast, plain);
    const Differences d = compare(lxTonemapReinhard(map, gamma, intensity, 0.0f, colorAdapt),
                                  openCVReinhard(map, gamma, intensity, colorAdapt));
    QVERIFY2(d.largest <= 1, qPrintable(QString::number(d.largest)));
}

void TstTonemap::refusesWhatItDoesNotCompute() {
    const cv::Mat map = syntheticMap();
    QVERIFY(lxTonemapReinhard(cv::Mat(), 1, 0, 0, 1).isNull());
    QVERIFY(lxTonemapReinhard(cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(9)), 1, 0, 0, 1).isNull());
    // Light adaptation makes the adaptation per pixel: OpenCV's job.
    QVERIFY(lxTonemapReinhard(map, 1, 0, 0.5f, 1).isNull());
    // A flat map has no key; OpenCV divides by zero there, ours stays finite.
    const QImage flat = lxTonemapReinhard(cv::Mat(4, 4, CV_32FC3, cv::Scalar::all(2)), 1, 0, 0, 1);
    QVERIFY(!flat.isNull());
    const uchar first = flat.constScanLine(0)[0];
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 12; ++i)
            QCOMPARE(flat.constScanLine(y)[i], first);
    // Through the controller: the working size, a light-adapted map via OpenCV.
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    c->hdr = map(cv::Rect(0, 0, 157, 99)).clone();
    QCOMPARE(c->tonemapReinhard(1, 0, 0, 1).size(), QSize(160, 100));
    QCOMPARE(c->tonemapReinhard(1, 0, 0.5f, 1).size(), QSize(160, 100));
    c->hdr.release();
}

// The analysis hands the tone map a merged frame nothing reads any more:
// the picture is written there, the same bytes, and keeps it alive.
void TstTonemap::writesIntoASpareFrame() {
    const cv::Mat map = syntheticMap()(cv::Rect(0, 0, 157, 120)); // rows padded to 4 bytes
    const QImage fresh = lxTonemapReinhard(map, 1, 0, 0, 1);
    cv::Mat frame(120, 160, CV_8UC3, cv::Scalar::all(7));
    const uchar* memory = frame.datastart;
    QImage inFrame = lxTonemapReinhard(map, 1, 0, 0, 1, nullptr, frame(cv::Rect(3, 2, 150, 100)));
    QCOMPARE(inFrame.constBits(), memory);
    frame.release(); // the image alone holds it now
    QCOMPARE(inFrame, fresh);
    inFrame = QImage(); // and lets it go (the sanitizers watch)
    // Too small a frame is left alone.
    const cv::Mat small(100, 157, CV_8UC3);
    const QImage elsewhere = lxTonemapReinhard(map, 1, 0, 0, 1, nullptr, small);
    QVERIFY(elsewhere.constBits() != small.datastart);
    QCOMPARE(elsewhere, fresh);
}

void TstTonemap::pictureOverTheMap_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("spareRows"); // of the memory beyond the map
    QTest::addColumn<bool>("inMap");    // whether the picture fits there
    QTest::newRow("stretched both ways") << QSize(157, 119) << 1 << true;
    QTest::newRow("stretched across") << QSize(157, 120) << 0 << true;
    QTest::newRow("working size already") << QSize(156, 120) << 0 << true;
    QTest::newRow("no room for the extra row") << QSize(157, 119) << 0 << false;
}

// The command line's picture, made over the map it comes from: the same
// bytes as when it is made in memory of its own, and in the map's memory
// where the stretched rows fit.
void TstTonemap::pictureOverTheMap() {
    QFETCH(QSize, size);
    QFETCH(int, spareRows);
    QFETCH(bool, inMap);
    cv::Mat store(size.height() + spareRows, size.width(), CV_32FC3);
    syntheticMap()(cv::Rect(0, 0, size.width(), size.height() + spareRows)).copyTo(store);
    const cv::Mat map = lxRadianceIn(store, cv::Size(size.width(), size.height()));
    QCOMPARE(map.data, store.data);
    LxChannelRange range = lxChannelRangeOfRows(map);
    const QImage expected =
        LxHDREngineController::toWorkingImage(lxTonemapReinhard(map, 1, 0, 0, 1, &range));
    const uchar *from = store.datastart, *to = store.dataend;
    QImage picture = LxHDREngineController::pictureOverMap(map, range);
    store.release(); // the picture alone may hold it now
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    QCOMPARE(picture, expected);
    QCOMPARE(picture.constBits() >= from && picture.constBits() < to, inMap);
}

QTEST_GUILESS_MAIN(TstTonemap)
#include "tst_tonemap.moc"
