#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHDRHelper.h"
#include "LxHDRMerge.h"
#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include "exiforientation.h"
#include "velmoratestdata.h"

namespace {

QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

bool haveTestData() {
    return QFileInfo::exists(testData("brackets/frobisher_tripod_3/IMG_2600.jpg"));
}

const QString kFrob = QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg");

// A fixed textured scene at `gain` times the light, written as PNG.
QString writeFrame(const QTemporaryDir& dir, const QString& name, QSize size, double gain,
                   QPoint move = QPoint()) {
    cv::Mat scene(size.height() + 96, size.width() + 96, CV_8UC3);
    cv::RNG rng(1234);
    rng.fill(scene, cv::RNG::UNIFORM, 0, 256);
    if (scene.rows > 8 && scene.cols > 8) cv::GaussianBlur(scene, scene, cv::Size(7, 7), 2.0);
    cv::Mat frame = scene(cv::Rect(48 + move.x(), 48 + move.y(), size.width(), size.height()));
    cv::Mat scaled;
    frame.convertTo(scaled, CV_8UC3, gain);
    const QString path = dir.filePath(name);
    QCVHelper::cvMat2QImage(scaled).save(path, "PNG");
    return path;
}

QString writeFlat(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// The whole Bracketing Mode done again from its public pieces, with one
// Debevec call over the full frame and the highlights lifted after it.
cv::Mat referenceMerge(const QStringList& files) {
    std::vector<cv::Mat> mats;
    std::vector<double> times;
    for (const QString& f : files) {
        const QImage image = LxHDREngineController::decodeImage(f);
        times.push_back(LxHDRHelper::exposureTime(image));
        mats.push_back(QCVHelper::QImage2cvMat(image.convertToFormat(QImage::Format_RGB888), true));
    }
    const LxMergePlan plan = LxHDRHelper::planMerge(times);
    std::vector<cv::Mat> sorted, aligned;
    std::vector<float> ftimes;
    for (int i : plan.order) {
        sorted.push_back(mats[size_t(i)]);
        ftimes.push_back(float(times[size_t(i)]));
    }
    cv::createAlignIndexMTB(plan.maxBits, 6, true, plan.reference)->process(sorted, aligned);
    cv::Mat hdr;
    cv::createMergeDebevec()->process(aligned, hdr, ftimes);
    lxLiftClippedHighlights(hdr, aligned.front(), ftimes.front());
    return hdr;
}

} // namespace

class TstBracketing : public QObject {
    Q_OBJECT
private slots:
    void failuresStopEarly_data();
    void failuresStopEarly();
    void realSetMergesAndToneMaps();
    void turnedFramesMergeAsUpright_data();
    void turnedFramesMergeAsUpright();
    void awkwardSetsEndWithACode_data();
    void awkwardSetsEndWithACode();
};

void TstBracketing::failuresStopEarly_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("code");
    const QString missing = testData("brackets/no_such_frame.jpg");
    // A missing file after the failing one would turn the answer into -1 if
    // it were read; a mismatched size after it would turn it into -2.
    QTest::newRow("first file missing")
        << QStringList{missing, testData(kFrob.arg(2600)),
                       testData("brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_07.jpg")}
        << int(LxHDRReadFailed);
    QTest::newRow("first file a damaged real JPEG")
        << QStringList{testData("bad/exiv2_issue_1833_poc.jpg"), testData(kFrob.arg(2600)),
                       testData("brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_07.jpg")}
        << int(LxHDRReadFailed);
    QTest::newRow("second file another size")
        << QStringList{testData(kFrob.arg(2600)),
                       testData("brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_07.jpg"),
                       missing}
        << int(LxHDRSizeMismatch);
    // Same stored size, but the EXIF rotation stands the second one upright.
    QTest::newRow("second file rotated by its EXIF")
        << QStringList{testData("brackets/stlouis_arch_4/StLouisArchMultExpEV-1.82.jpeg"),
                       testData("orientation/stlouis_arch_exiftool_orient6.jpg"), missing}
        << int(LxHDRSizeMismatch);
    QTest::newRow("third file missing")
        << QStringList{testData(kFrob.arg(2600)), testData(kFrob.arg(2601)), missing}
        << int(LxHDRReadFailed);
}

void TstBracketing::failuresStopEarly() {
    QFETCH(QStringList, files);
    QFETCH(int, code);
    if (!haveTestData()) QSKIP("test data absent: ../shared/testdata");
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    const cv::Mat previous(4, 4, CV_32FC3, cv::Scalar(1, 2, 3));
    c->hdr = previous;
    QList<QImage> images;
    QCOMPARE(c->beginAnalyse(files, images), code);
    QCOMPARE(c->hdr.data, previous.data); // the last radiance map stays
    QVERIFY(images.isEmpty());
}

void TstBracketing::realSetMergesAndToneMaps() {
    if (!haveTestData()) QSKIP("test data absent: ../shared/testdata");
    // Shuffled: the merge sorts by estimated exposure itself.
    const QStringList files{testData(kFrob.arg(2602)), testData(kFrob.arg(2600)),
                            testData(kFrob.arg(2601))};
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    QList<QImage> images;
    QCOMPARE(c->beginAnalyse(files, images), int(LxHDRSuccess));
    QCOMPARE(c->hdr.type(), CV_32FC3);
    // A tripod set: the common area loses at most a few pixels.
    QVERIFY(c->hdr.cols >= 636 && c->hdr.cols <= 640);
    QVERIFY(c->hdr.rows >= 422 && c->hdr.rows <= 426);
    QVERIFY(cv::checkRange(c->hdr, true, nullptr, 0.0, 1e30)); // finite, positive radiance
    // Merged in bands, yet exactly the map of one call over the whole frame.
    const cv::Mat whole = referenceMerge(files);
    QCOMPARE(whole.size(), c->hdr.size());
    QCOMPARE(cv::norm(whole, c->hdr, cv::NORM_INF), 0.0);

    const QImage result = c->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
    QVERIFY(!result.isNull());
    QCOMPARE(result.format(), QImage::Format_RGB888);
    QCOMPARE(result.width() % 4, 0);
    QCOMPARE(result.height() % 2, 0);
    const cv::Mat bgr = QCVHelper::QImage2cvMat(result, true);
    const cv::Scalar mean = cv::mean(bgr);
    for (int ch = 0; ch < 3; ++ch)
        QVERIFY2(mean[ch] > 30 && mean[ch] < 220, qPrintable(QString::number(mean[ch])));
    double lo, hi;
    cv::minMaxLoc(bgr.reshape(1), &lo, &hi);
    QVERIFY(hi - lo > 100); // neither flat black nor flat white
}

void TstBracketing::turnedFramesMergeAsUpright_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("grey");       // decoded as 8-bit grey, not 32-bit colour
    QTest::addColumn<bool>("middleOnly"); // the orientation on the middle frame alone
    // Odd in both sides and not square, so a wrong turn cannot match.
    for (int o = 1; o <= 8; ++o)
        QTest::newRow(qPrintable(QStringLiteral("EXIF orientation %1").arg(o)))
            << o << QSize(67, 45) << false << false;
    // Quarter turns are copied in tiles: several, cut at both edges.
    for (int o = 5; o <= 8; ++o)
        QTest::newRow(qPrintable(QStringLiteral("EXIF orientation %1, tiles").arg(o)))
            << o << QSize(197, 131) << false << false;
    for (int o : {3, 6, 7})
        QTest::newRow(qPrintable(QStringLiteral("EXIF orientation %1, grey").arg(o)))
            << o << QSize(67, 45) << true << false;
    // Upright frames stay in the map's rows; one turned frame moves them all out.
    for (int o : {2, 3})
        QTest::newRow(qPrintable(QStringLiteral("EXIF orientation %1, middle frame only").arg(o)))
            << o << QSize(67, 45) << false << true;
}

// Frames are decoded unturned (into the map's memory) and turned while they
// are packed: the map must be the one of the photos as the toolkit turns them.
void TstBracketing::turnedFramesMergeAsUpright() {
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(bool, grey);
    QFETCH(bool, middleOnly);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QImage frame(writeFrame(dir, QStringLiteral("f%1.png").arg(i), size, 0.5 * (i + 1)));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(QImageWriter(&buffer, "jpeg")
                    .write(grey ? frame.convertToFormat(QImage::Format_Grayscale8) : frame));
        QFile file(dir.filePath(QStringLiteral("t%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(withOrientation(jpeg, quint16(middleOnly && i != 1 ? 1 : orientation)));
        file.close();
        files << file.fileName();
    }
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    c->hdr.release();
    QList<QImage> images;
    QCOMPARE(c->beginAnalyse(files, images), int(LxHDRSuccess));
    const cv::Mat expected = referenceMerge(files); // decoded turned by the toolkit
    // (A lone turned frame no longer matches the others: the aligner moves it.)
    if (!middleOnly) QCOMPARE(c->hdr.cols, orientation >= 5 ? size.height() : size.width());
    QCOMPARE(c->hdr.size(), expected.size());
    QCOMPARE(cv::norm(c->hdr, expected, cv::NORM_INF), 0.0);
    c->hdr.release();
}

void TstBracketing::awkwardSetsEndWithACode_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("code");
    // Each row: file names made in init below, and the expected result.
    QTest::newRow("black, normal and white frames") << QStringList{"black", "n1", "white"} << 0;
    QTest::newRow("two identical exposures") << QStringList{"n1", "n1", "n4"} << 0;
    QTest::newRow("two files") << QStringList{"q1", "n4"} << 0;
    QTest::newRow("nine files") << QStringList{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"}
                                << 0;
    QTest::newRow("1x1 frames") << QStringList{"p1a", "p1b", "p1c"} << 0;
    QTest::newRow("3x2 frames") << QStringList{"p3a", "p3b", "p3c"} << 0;
    QTest::newRow("moved beyond the pyramid's reach") << QStringList{"f1", "far", "f4"} << 0;
    // Its rows would reach into the next frame's beside them in the map.
    QTest::newRow("second frame wider and lower")
        << QStringList{"n1", "wide", "n4"} << int(LxHDRSizeMismatch);
}

void TstBracketing::awkwardSetsEndWithACode() {
    QFETCH(QStringList, names);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QSize size(64, 48);
    QMap<QString, QString> made;
    made["black"] = writeFlat(dir, "black.png", size, Qt::black);
    made["white"] = writeFlat(dir, "white.png", size, Qt::white);
    for (int i = 1; i <= 9; ++i)
        made[QStringLiteral("n%1").arg(i)] =
            writeFrame(dir, QStringLiteral("n%1.png").arg(i), size, 0.3 * i);
    made["q1"] = writeFrame(dir, "q1.png", size, 0.25);
    made["p1a"] = writeFrame(dir, "p1a.png", QSize(1, 1), 0.5);
    made["p1b"] = writeFrame(dir, "p1b.png", QSize(1, 1), 1.0);
    made["p1c"] = writeFrame(dir, "p1c.png", QSize(1, 1), 2.0);
    made["p3a"] = writeFrame(dir, "p3a.png", QSize(3, 2), 0.5);
    made["p3b"] = writeFrame(dir, "p3b.png", QSize(3, 2), 1.0);
    made["p3c"] = writeFrame(dir, "p3c.png", QSize(3, 2), 2.0);
    // 200 x 113 reaches 7 pixels; this frame is moved by 40.
    made["f1"] = writeFrame(dir, "f1.png", QSize(200, 113), 0.5);
    made["far"] = writeFrame(dir, "far.png", QSize(200, 113), 1.0, QPoint(40, -30));
    made["f4"] = writeFrame(dir, "f4.png", QSize(200, 113), 2.0);
    made["wide"] = writeFrame(dir, "wide.png", QSize(128, 24), 1.0);

    QStringList files;
    for (const QString& n : names)
        files << made[n];
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    // Ghost removal meets the same odd sets: tiny, flat, moved far.
    for (bool removeGhosts : {false, true}) {
        c->setRemoveGhosts(removeGhosts);
        QList<QImage> images;
        QCOMPARE(c->beginAnalyse(files, images), code);
        if (code != LxHDRSuccess) continue;
        QVERIFY(!c->hdr.empty());
        const QImage result = c->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
        QVERIFY(!result.isNull());
        QCOMPARE(result.width() % 4, 0);
        QCOMPARE(result.height() % 2, 0);
    }
    c->setRemoveGhosts(false);
}

QTEST_GUILESS_MAIN(TstBracketing)
#include "tst_bracketing.moc"
