#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHDRMerge.h"
#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <cmath>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include "velmoratestdata.h"

namespace {

QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

const QString kFrob = QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg");

// What a linear camera records of a horizontal ramp of radiance 0.5 .. `top`
// (one step per column), exposed for `time`: z = min(255, round(L t)).
cv::Mat linearRamp(int width, float top, float time) {
    cv::Mat frame(2, width, CV_8UC3);
    for (int x = 0; x < width; ++x) {
        const float radiance = 0.5f + (top - 0.5f) * x / (width - 1);
        const int z = std::min(255, int(std::lround(radiance * time)));
        frame.at<cv::Vec3b>(0, x) = frame.at<cv::Vec3b>(1, x) = cv::Vec3b(z, z, z);
    }
    return frame;
}

// The mean of a rectangle of the tone-mapped result, B, G, R.
cv::Scalar regionMean(const QImage& rgb, const cv::Rect& r) {
    return cv::mean(QCVHelper::QImage2cvMat(rgb, true)(r));
}

double maxOf(const cv::Scalar& s) {
    return std::max({s[0], s[1], s[2]});
}

double spread(const cv::Scalar& s) {
    return maxOf(s) - std::min({s[0], s[1], s[2]});
}

QByteArray describe(const cv::Scalar& window, const cv::Scalar& cloud) {
    return QStringLiteral("window %1/%2/%3, cloud %4/%5/%6")
        .arg(window[0])
        .arg(window[1])
        .arg(window[2])
        .arg(cloud[0])
        .arg(cloud[1])
        .arg(cloud[2])
        .toUtf8();
}

// Each channel's extremes of a CV_32FC3 map, as OpenCV finds them.
LxChannelRange extremesOf(const cv::Mat& map) {
    std::vector<cv::Mat> channels;
    cv::split(map, channels);
    LxChannelRange r;
    for (int c = 0; c < 3; ++c) {
        double lo = 0, hi = 0;
        cv::minMaxLoc(channels[size_t(c)], &lo, &hi);
        r.lo[c] = float(lo), r.hi[c] = float(hi);
    }
    return r;
}

} // namespace

class TstMerge : public QObject {
    Q_OBJECT
private slots:
    void clippedWindowIsBrightestAndNeutral();
    void rampNeverFalls_data();
    void rampNeverFalls();
    void unclippedPixelsKeepOpenCVsMerge();
    void everyLevelMatchesOpenCV_data();
    void everyLevelMatchesOpenCV();
    void framesInTheMapsMemory_data();
    void framesInTheMapsMemory();
    void channelRangeWithAndWithoutSse2_data();
    void channelRangeWithAndWithoutSse2();
};

void TstMerge::clippedWindowIsBrightestAndNeutral() {
    if (!QFileInfo::exists(testData(kFrob.arg(2600))))
        QSKIP("test data absent: ../shared/testdata/brackets/frobisher_tripod_3");
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    QList<QImage> images;
    QCOMPARE(c->beginAnalyse(
                 {testData(kFrob.arg(2600)), testData(kFrob.arg(2601)), testData(kFrob.arg(2602))},
                 images),
             int(LxHDRSuccess));
    // The darkest frame reads 255 in the window and 210/237/249 in the cloud.
    const cv::Rect windowRect(150, 40, 21, 21), cloudRect(60, 40, 21, 21);
    const cv::Scalar window = cv::mean(c->hdr(windowRect)), cloud = cv::mean(c->hdr(cloudRect));
    QVERIFY(spread(window) < 0.01 * window[0]); // neutral radiance, as that frame shows it
    QVERIFY(window[0] > maxOf(cloud));

    // Through the tone map: the brightest part in every channel.
    const QImage result = c->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
    QVERIFY(!result.isNull());
    const cv::Scalar windowOut = regionMean(result, windowRect);
    const cv::Scalar cloudOut = regionMean(result, cloudRect);
    const QByteArray seen = describe(windowOut, cloudOut);
    for (int ch = 0; ch < 3; ++ch)
        QVERIFY2(windowOut[ch] >= maxOf(cloudOut), seen.constData());
    // Colour adaptation 1 gives each channel its own curve (a grey-world
    // balance of this warm room), which tints any neutral; without it the
    // neutral window must come out neutral in 8 bits too.
    const cv::Scalar neutralOut =
        regionMean(c->tonemapReinhard(1.0f, 0.0f, 0.0f, 0.0f), windowRect);
    QVERIFY2(spread(neutralOut) <= 3.0, describe(neutralOut, cloudOut).constData());
}

void TstMerge::rampNeverFalls_data() {
    QTest::addColumn<QVector<float>>("times");
    // The ramp runs to twice what the darkest frame can hold, so every frame clips.
    QTest::newRow("three frames, 2 EV apart") << QVector<float>{1.f, 4.f, 16.f};
    QTest::newRow("three frames, 4 EV apart") << QVector<float>{1.f, 16.f, 256.f};
    QTest::newRow("nine frames, 1 EV apart")
        << QVector<float>{1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 128.f, 256.f};
}

void TstMerge::rampNeverFalls() {
    QFETCH(QVector<float>, times);
    const int width = 2000;
    const float top = 2.f * 255.f / times.front();
    std::vector<cv::Mat> frames;
    for (float t : times)
        frames.push_back(linearRamp(width, top, t));
    const cv::Mat radiance =
        lxMergeExposures(frames, std::vector<float>(times.begin(), times.end()));
    // Compared from where the darkest frame reads 128: below that the
    // brighter frames' own clipping is Debevec's business and left as it was.
    const int from = int(std::ceil((128.f / times.front() - 0.5f) * (width - 1) / (top - 0.5f)));
    for (int x = from + 1; x < width; ++x) {
        const float before = radiance.at<cv::Vec3f>(0, x - 1)[1];
        const float now = radiance.at<cv::Vec3f>(0, x)[1];
        QVERIFY2(now >= before, qPrintable(QStringLiteral("column %1: %2 after %3, darkest %4")
                                               .arg(x)
                                               .arg(now)
                                               .arg(before)
                                               .arg(frames[0].at<cv::Vec3b>(0, x)[1])));
    }
    // Fully clipped, the darkest frame alone sets the radiance: 255 over its time.
    QCOMPARE(radiance.at<cv::Vec3f>(0, width - 1)[1], 255.f / times.front());
}

void TstMerge::unclippedPixelsKeepOpenCVsMerge() {
    if (!QFileInfo::exists(testData(kFrob.arg(2600))))
        QSKIP("test data absent: ../shared/testdata/brackets/frobisher_tripod_3");
    // A tripod set needs no alignment; sorted darkest first by their EXIF times.
    std::vector<cv::Mat> frames;
    for (int n : {2600, 2601, 2602})
        frames.push_back(
            QCVHelper::QImage2cvMat(LxHDREngineController::decodeImage(testData(kFrob.arg(n)))
                                        .convertToFormat(QImage::Format_RGB888),
                                    true));
    const std::vector<float> times{0.125f, 1.f, 8.f};
    cv::Mat opencv;
    cv::createMergeDebevec()->process(frames, opencv, times);
    const cv::Mat ours = lxMergeExposures(frames, times);
    int lifted = 0;
    for (int y = 0; y < ours.rows; ++y) {
        for (int x = 0; x < ours.cols; ++x) {
            const cv::Vec3b z = frames[0].at<cv::Vec3b>(y, x);
            const cv::Vec3f a = ours.at<cv::Vec3f>(y, x), b = opencv.at<cv::Vec3f>(y, x);
            if (std::max({z[0], z[1], z[2]}) <= kLiftStart) {
                if (a != b) QFAIL(qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
                continue;
            }
            for (int c = 0; c < 3; ++c)
                QVERIFY(a[c] >= b[c]);
            lifted += a != b;
        }
    }
    QVERIFY(lifted > 1000); // the window and the sky are lifted
}

void TstMerge::everyLevelMatchesOpenCV_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<float>>("times");
    QTest::newRow("3 frames, rows in no whole band")
        << QSize(37, 45) << QVector<float>{0.01f, 0.1f, 1.f};
    QTest::newRow("5 frames, uneven times")
        << QSize(64, 70) << QVector<float>{1 / 3.f, 0.7f, 2.f, 9.f, 30.f};
    QTest::newRow("2 frames, one row") << QSize(300, 1) << QVector<float>{0.5f, 4.f};
}

// Noise over every level in every frame: wherever the highlights are not
// lifted, each sample is OpenCV's Debevec merge bit for bit.
void TstMerge::everyLevelMatchesOpenCV() {
    QFETCH(QSize, size);
    QFETCH(QVector<float>, times);
    cv::RNG rng(11);
    std::vector<cv::Mat> frames;
    for (int i = 0; i < times.size(); ++i) {
        cv::Mat frame(size.height(), size.width(), CV_8UC3);
        rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
        frames.push_back(frame);
    }
    const std::vector<float> t(times.begin(), times.end());
    cv::Mat opencv;
    cv::createMergeDebevec()->process(frames, opencv, t);
    const cv::Mat ours = lxMergeExposures(frames, t);
    int compared = 0;
    for (int y = 0; y < ours.rows; ++y)
        for (int x = 0; x < ours.cols; ++x) {
            const cv::Vec3b z = frames[0].at<cv::Vec3b>(y, x);
            if (std::max({z[0], z[1], z[2]}) > kLiftStart) continue;
            ++compared;
            if (ours.at<cv::Vec3f>(y, x) != opencv.at<cv::Vec3f>(y, x))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
        }
    QVERIFY(size_t(compared) > ours.total() / 3);

    // The extremes the merge hands the tone map are the map's own.
    LxChannelRange range;
    QVERIFY(cv::norm(lxMergeExposures(frames, t, &range), ours, cv::NORM_INF) == 0);
    const LxChannelRange expected = extremesOf(ours);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(range.lo[c], expected.lo[c]);
        QCOMPARE(range.hi[c], expected.hi[c]);
    }
}

void TstMerge::framesInTheMapsMemory_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<QPoint>>("shifts"); // of each frame onto the reference
    QTest::addColumn<int>("threads");
    const QVector<QPoint> still{{0, 0}, {0, 0}, {0, 0}};
    const QVector<QPoint> moved{{3, -2}, {0, 0}, {-5, 7}};
    // Ten bands of rows, an odd width; the map cut narrower and shorter
    // than the frames when they were moved.
    QTest::newRow("still, one core") << QSize(203, 301) << still << 1;
    QTest::newRow("still, two cores") << QSize(203, 301) << still << 2;
    QTest::newRow("moved, two cores") << QSize(203, 301) << moved << 2;
    QTest::newRow("moved, four cores") << QSize(97, 650) << moved << 4;
    QTest::newRow("moved, rows in no whole band") << QSize(64, 20) << moved << 2;
}

// Three frames laid out row by row in the map's own memory (row y of frame
// i at byte 4 w i of the map's row y), the map written over them band by
// band: the same map as from frames of their own, and in that memory.
void TstMerge::framesInTheMapsMemory() {
    QFETCH(QSize, size);
    QFETCH(QVector<QPoint>, shifts);
    QFETCH(int, threads);
    const int before = cv::getNumThreads();
    cv::setNumThreads(threads);
    cv::Mat store(size.height(), size.width(), CV_32FC3);
    std::vector<cv::Mat> inStore, own;
    cv::RNG rng(5);
    for (int i = 0; i < 3; ++i) {
        cv::Mat frame(size.height(), size.width(), CV_8UC4, store.data + 4 * size.width() * i,
                      store.step[0]);
        rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
        cv::Mat bgr;
        cv::cvtColor(frame, bgr, cv::COLOR_BGRA2BGR);
        inStore.push_back(frame);
        own.push_back(bgr);
    }
    const std::vector<cv::Point> moves{{shifts[0].x(), shifts[0].y()},
                                       {shifts[1].x(), shifts[1].y()},
                                       {shifts[2].x(), shifts[2].y()}};
    const std::vector<float> t{0.02f, 0.1f, 0.5f};
    LxChannelRange expectedRange, range;
    const cv::Mat expected = lxMergeExposures(cv::alignIndexMTBCut(own, moves), t, &expectedRange);
    const cv::Mat merged = lxMergeExposures(cv::alignIndexMTBCut(inStore, moves), t, &range, store);
    cv::setNumThreads(before);
    QCOMPARE(merged.data, store.data);
    QCOMPARE(merged.size(), expected.size());
    QCOMPARE(cv::norm(merged, expected, cv::NORM_INF), 0.0);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(range.lo[c], expectedRange.lo[c]);
        QCOMPARE(range.hi[c], expectedRange.hi[c]);
    }
}

void TstMerge::channelRangeWithAndWithoutSse2_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withNaN");
    QTest::newRow("rows ending in part of four pixels") << QSize(37, 5) << false;
    QTest::newRow("one pixel a row") << QSize(1, 9) << false;
    QTest::newRow("a NaN among them") << QSize(64, 3) << true;
}

// The map's extremes, four pixels at a time or one: the same, and each
// channel's own (a NaN passed over).
void TstMerge::channelRangeWithAndWithoutSse2() {
    QFETCH(QSize, size);
    QFETCH(bool, withNaN);
    cv::Mat map(size.height(), size.width(), CV_32FC3);
    cv::RNG(3).fill(map, cv::RNG::UNIFORM, -1e6, 1e6);
    cv::multiply(map, cv::Scalar(1, 10, 100), map); // a range of its own per channel
    cv::Mat clean = map.clone();
    if (withNaN) map.at<cv::Vec3f>(1, 5)[1] = std::nanf("");
    const LxChannelRange fast = lxChannelRangeOfRows(map);
    lxMergePlain = true;
    const LxChannelRange plain = lxChannelRangeOfRows(map);
    lxMergePlain = false;
    if (withNaN) clean.at<cv::Vec3f>(1, 5)[1] = clean.at<cv::Vec3f>(1, 4)[1];
    const LxChannelRange expected = extremesOf(clean);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(fast.lo[c], expected.lo[c]);
        QCOMPARE(fast.hi[c], expected.hi[c]);
        QCOMPARE(plain.lo[c], fast.lo[c]);
        QCOMPARE(plain.hi[c], fast.hi[c]);
    }
}

QTEST_GUILESS_MAIN(TstMerge)
#include "tst_merge.moc"
