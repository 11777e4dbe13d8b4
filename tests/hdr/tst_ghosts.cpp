#include <QtTest>

#include "LxGhostMask.h"
#include "LxHDREngineController.h"
#include "LxHDRHelper.h"
#include "LxHDRThread.h"
#include "QCVHelper.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include "velmoratestdata.h"

namespace {

QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

const QString kFrob = QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg");
// EXIF exposure times of the frobisher set: 1/8 s, 1 s, 8 s.
const double kFrobTimes[3] = {0.125, 1.0, 8.0};
const int kPatch = 80;

double srgbToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double l) {
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}

// `patch` as a frame exposed `ratio` times as long as the reference records it.
cv::Mat exposed(const cv::Mat& patch, double ratio) {
    cv::Mat lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        lut.at<uchar>(i) = cv::saturate_cast<uchar>(
            255.0 * linearToSrgb(std::min(1.0, srgbToLinear(i / 255.0) * ratio)));
    cv::Mat out;
    cv::LUT(patch, lut, out);
    return out;
}

// A textured crop of another photo (museum interior), B, G, R.
cv::Mat texturePatch() {
    QImageReader reader(testData("photos/olympusEP3_museum_12MP.jpg"));
    reader.setClipRect(QRect(1800, 1200, 2 * kPatch, 2 * kPatch));
    const QImage crop = reader.read();
    if (crop.isNull()) return cv::Mat();
    return QCVHelper::QImage2cvMat(
        crop.scaled(kPatch, kPatch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888),
        true);
}

cv::Mat frobFrame(int i) {
    return QCVHelper::QImage2cvMat(LxHDREngineController::decodeImage(testData(kFrob.arg(2600 + i)))
                                       .convertToFormat(QImage::Format_RGB888),
                                   true);
}

// How this camera records in `frame` what it recorded as each level of
// `reference` (a tripod pair): per channel, the mean frame level over the
// pixels at that reference level, gaps filled and kept rising. An object
// pasted through it is exposed the way the real scene was.
cv::Mat cameraExposure(const cv::Mat& reference, const cv::Mat& frame) {
    cv::Mat lut(1, 256, CV_8UC3);
    for (int c = 0; c < 3; ++c) {
        double sum[256] = {}, count[256] = {};
        for (int y = 0; y < frame.rows; ++y)
            for (int x = 0; x < frame.cols; ++x) {
                const int u = reference.at<cv::Vec3b>(y, x)[c];
                sum[u] += frame.at<cv::Vec3b>(y, x)[c], count[u] += 1;
            }
        double last = 0;
        for (int u = 0; u < 256; ++u) {
            if (count[u] > 0) last = std::max(last, sum[u] / count[u]);
            lut.at<cv::Vec3b>(0, u)[c] = cv::saturate_cast<uchar>(last);
        }
    }
    return lut;
}

// The tripod set with the patch pasted at places[i] in frame i, as PNG; the
// patch is what frame `reference` records, carried to the others' exposures.
QStringList writeSet(const QTemporaryDir& dir, const QString& name, const cv::Mat& patch,
                     const QPoint places[3], int reference) {
    QStringList files;
    const cv::Mat referenceFrame = frobFrame(reference);
    for (int i = 0; i < 3; ++i) {
        cv::Mat frame = frobFrame(i), pasted;
        cv::LUT(patch, cameraExposure(referenceFrame, frame), pasted);
        pasted.copyTo(frame(cv::Rect(places[i].x(), places[i].y(), kPatch, kPatch)));
        files << dir.filePath(QStringLiteral("%1_%2.png").arg(name).arg(i));
        QCVHelper::cvMat2QImage(frame).save(files.last(), "PNG");
    }
    return files;
}

QImage analyse(const QStringList& files, bool removeGhosts) {
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    c->setRemoveGhosts(removeGhosts);
    QList<QImage> images;
    const int code = c->beginAnalyse(files, images);
    c->setRemoveGhosts(false);
    return code == LxHDRSuccess ? c->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f) : QImage();
}

// Mean absolute difference over the pixels where `mask` is set.
double meanDifference(const QImage& a, const QImage& b, const cv::Mat& mask) {
    const cv::Mat ma = QCVHelper::QImage2cvMat(a, true), mb = QCVHelper::QImage2cvMat(b, true);
    cv::Mat diff;
    cv::absdiff(ma, mb, diff);
    const cv::Scalar m = cv::mean(diff, mask);
    return (m[0] + m[1] + m[2]) / 3.0;
}

// Share of pixels with a channel more than `levels` apart.
double changedShare(const QImage& a, const QImage& b, int levels) {
    const cv::Mat ma = QCVHelper::QImage2cvMat(a, true), mb = QCVHelper::QImage2cvMat(b, true);
    cv::Mat diff, channelMax;
    cv::absdiff(ma, mb, diff);
    cv::Mat planes[3];
    cv::split(diff, planes);
    channelMax = cv::max(cv::max(planes[0], planes[1]), planes[2]);
    return double(cv::countNonZero(channelMax > levels)) / double(channelMax.total());
}

// A scene from dark to bright, left to right, with some texture and colour,
// as a frame exposed at `gain` times the light.
cv::Mat sceneFrame(double gain, cv::Size size) {
    cv::Mat texture(size, CV_8UC3);
    cv::RNG rng(7);
    rng.fill(texture, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(texture, texture, cv::Size(15, 15), 4.0);
    cv::Mat scene(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            for (int c = 0; c < 3; ++c)
                scene.at<cv::Vec3b>(y, x)[c] = cv::saturate_cast<uchar>(
                    15 + 225.0 * x / (size.width - 1) + (texture.at<cv::Vec3b>(y, x)[c] - 128) / 4);
    return exposed(scene, gain);
}

} // namespace

class TstGhosts : public QObject {
    Q_OBJECT
private slots:
    void exposureChangesAreNoGhost_data();
    void exposureChangesAreNoGhost();
    void movedObjectIsLeftOutWithFeatheredEdges();
    void ghostIsReplacedByTheReference();
    void noContourWhereTheReferenceClips();
    void syntheticGhostIsRemoved();
    void tripodSetsBarelyChange_data();
    void tripodSetsBarelyChange();
    void threadHandsTheOptionOn();
};

void TstGhosts::exposureChangesAreNoGhost_data() {
    QTest::addColumn<double>("gain");
    QTest::newRow("same exposure") << 1.0;
    QTest::newRow("two stops darker") << 0.25;
    QTest::newRow("two stops brighter, partly clipped") << 4.0;
    QTest::newRow("five stops darker, mostly black") << 1.0 / 32;
}

void TstGhosts::exposureChangesAreNoGhost() {
    QFETCH(double, gain);
    const cv::Size size(320, 240);
    const cv::Mat reference = sceneFrame(1.0, size), frame = sceneFrame(gain, size);
    const cv::Mat off = lxGhostDisagreement(frame, reference);
    QVERIFY2(cv::countNonZero(off) <= int(off.total() / 200),
             qPrintable(QString::number(cv::countNonZero(off))));
    const std::vector<cv::Mat> w = lxGhostWeights({frame, reference}, 1);
    QVERIFY(w[1].empty());
    double lo;
    cv::minMaxLoc(w[0], &lo);
    QCOMPARE(lo, 255.0); // scattered noise is cleaned away entirely
}

void TstGhosts::movedObjectIsLeftOutWithFeatheredEdges() {
    const cv::Size size(320, 240);
    const cv::Mat reference = sceneFrame(1.0, size);
    cv::Mat frame = sceneFrame(0.25, size);
    const cv::Rect object(190, 80, 64, 64);
    frame(object).setTo(cv::Scalar(12, 18, 15));        // something dark passed by
    frame.at<cv::Vec3b>(10, 10) = cv::Vec3b(255, 0, 0); // and a single hot pixel
    const std::vector<cv::Mat> w = lxGhostWeights({frame, reference}, 1);
    const cv::Mat& weight = w[0];
    QCOMPARE(weight.size(), size);
    // Inside: left out (the feather reaches in by a few per cent at most).
    // Well away: full say. Speckle: ignored.
    double inside;
    cv::minMaxLoc(weight(object), nullptr, &inside);
    QVERIFY2(inside <= 12, qPrintable(QString::number(inside)));
    QCOMPARE(cv::countNonZero(weight(object - cv::Point(-4, -4) - cv::Size(8, 8))), 0);
    QCOMPARE(int(weight.at<uchar>(10, 10)), 255);
    QCOMPARE(int(weight.at<uchar>(112, 20)), 255);
    // The edge is a ramp, not a step: the row through the middle rises
    // through intermediate values, never by more than a third at a time.
    const uchar* row = weight.ptr<uchar>(112);
    int steps = 0;
    for (int x = object.x; x > 0; --x) {
        QVERIFY(row[x - 1] >= row[x]);
        QVERIFY(row[x - 1] - row[x] <= 85);
        steps += row[x] > 0 && row[x] < 255;
    }
    QVERIFY(steps >= 6);
}

void TstGhosts::ghostIsReplacedByTheReference() {
    const cv::Size size(320, 240);
    const cv::Mat reference = sceneFrame(1.0, size), darker = sceneFrame(0.25, size);
    cv::Mat frame = darker.clone();
    const cv::Rect object(190, 80, 64, 64);
    frame(object).setTo(cv::Scalar(12, 18, 15));
    std::vector<cv::Mat> set{frame, reference.clone()};
    lxRemoveGhosts(set, 1);
    QCOMPARE(cv::norm(set[1], reference, cv::NORM_INF), 0.0); // the reference stays
    // Inside: what the frame would have recorded of the reference's scene,
    // within the histogram matching's few levels. Far off: untouched.
    cv::Mat diff;
    cv::absdiff(set[0](object), darker(object), diff);
    QVERIFY2(cv::mean(diff)[1] < 3.0, qPrintable(QString::number(cv::mean(diff)[1])));
    QCOMPARE(
        cv::norm(set[0](cv::Rect(0, 0, 120, 240)), darker(cv::Rect(0, 0, 120, 240)), cv::NORM_INF),
        0.0);
}

void TstGhosts::noContourWhereTheReferenceClips() {
    // Bright veins that clip in the reference, inside something that moved
    // in a darker frame. Where the reference is blind the frame keeps its own
    // dark pixels, around it the frame takes the reference's; the change
    // between the two must be a ramp, not a ring drawn along each vein's
    // clipping contour.
    const cv::Size size(640, 480);
    cv::Mat reference = sceneFrame(1.0, size);
    const cv::Point veins[] = {{330, 190}, {365, 205}, {340, 225}};
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            double glow = 0;
            for (const cv::Point& v : veins)
                glow += 200.0 * std::exp(-((x - v.x) * (x - v.x) + (y - v.y) * (y - v.y)) / 128.0);
            for (int c = 0; c < 3; ++c)
                reference.at<cv::Vec3b>(y, x)[c] =
                    cv::saturate_cast<uchar>(reference.at<cv::Vec3b>(y, x)[c] + glow);
        }
    cv::Mat frame = exposed(reference, 0.25);
    const cv::Rect object(300, 160, 100, 100);
    frame(object).setTo(cv::Scalar(12, 18, 15));
    std::vector<cv::Mat> set{frame, reference.clone()};
    lxRemoveGhosts(set, 1);
    int largest = 0;
    for (int y = 170; y < 250; ++y)
        for (int x = 310; x < 390; ++x)
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(set[0].at<cv::Vec3b>(y, x + 1)[c] -
                                                     set[0].at<cv::Vec3b>(y, x)[c]));
    QVERIFY2(largest <= 40, qPrintable(QString::number(largest)));
}

void TstGhosts::syntheticGhostIsRemoved() {
    if (!QFileInfo::exists(testData(kFrob.arg(2600))))
        QSKIP("test data absent: ../shared/testdata/brackets/frobisher_tripod_3");
    const cv::Mat patch = texturePatch();
    if (patch.empty()) QSKIP("test data absent: ../shared/testdata/photos");
    // The frame the aligner takes as its reference (the first estimated at
    // 1.0 or more), as the analysis will find it.
    std::vector<double> estimated;
    for (int i = 0; i < 3; ++i)
        estimated.push_back(LxHDRHelper::exposureTime(
            LxHDREngineController::decodeImage(testData(kFrob.arg(2600 + i)))));
    const LxMergePlan plan = LxHDRHelper::planMerge(estimated);
    QVERIFY(plan.reference >= 0);
    const int reference = plan.order[size_t(plan.reference)];

    // Three places on the walls; the reference frame's is the truth.
    const QPoint moving[3] = {QPoint(340, 60), QPoint(80, 260), QPoint(230, 120)};
    const QPoint still[3] = {moving[reference], moving[reference], moving[reference]};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList ghostSet = writeSet(dir, "ghost", patch, moving, reference);
    const QStringList truthSet = writeSet(dir, "truth", patch, still, reference);

    const QImage truth = analyse(truthSet, false);
    const QImage off = analyse(ghostSet, false);
    const QImage on = analyse(ghostSet, true);
    QVERIFY(!truth.isNull() && !off.isNull() && !on.isNull());
    QCOMPARE(off.size(), truth.size());
    QCOMPARE(on.size(), truth.size());
    cv::Mat places(truth.height(), truth.width(), CV_8U, cv::Scalar(0));
    for (const QPoint& p : moving)
        places(cv::Rect(p.x(), p.y(), kPatch, kPatch)).setTo(255);
    const double offError = meanDifference(off, truth, places);
    const double onError = meanDifference(on, truth, places);
    qInfo("mean difference from the truth over the patch places: off %.2f, on %.2f", offError,
          onError);
    QVERIFY(offError > 5.0); // the ghosts are there to remove
    QVERIFY(onError <= offError / 4);
}

void TstGhosts::tripodSetsBarelyChange_data() {
    QTest::addColumn<QStringList>("files");
    QStringList frob, window, arch;
    for (int n : {2600, 2601, 2602})
        frob << testData(kFrob.arg(n));
    for (const char* n : {"01", "03", "05", "07", "09", "11"})
        window << testData(
            QStringLiteral("brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_%1.jpg")
                .arg(QLatin1String(n)));
    for (const char* ev : {"+1.51", "+4.09", "-1.82", "-4.72"})
        arch << testData(QStringLiteral("brackets/stlouis_arch_4/StLouisArchMultExpEV%1.jpeg")
                             .arg(QLatin1String(ev)));
    QTest::newRow("frobisher_tripod_3") << frob;
    QTest::newRow("window_indoor_6") << window;
    QTest::newRow("stlouis_arch_4") << arch;
}

void TstGhosts::tripodSetsBarelyChange() {
    QFETCH(QStringList, files);
    for (const QString& f : files)
        if (!QFileInfo::exists(f)) QSKIP(qPrintable("test data absent: " + f));
    const QImage off = analyse(files, false);
    const QImage on = analyse(files, true);
    QVERIFY(!off.isNull());
    QCOMPARE(on.size(), off.size());
    const double share = changedShare(off, on, 2);
    qInfo("%.3f %% of pixels changed by more than 2 levels", 100 * share);
    QVERIFY(share <= 0.005);
}

void TstGhosts::threadHandsTheOptionOn() {
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    c->setRemoveGhosts(false);
    LxHDRThread thread(c, {testData("brackets/no_such_frame.jpg")}, true);
    thread.setAutoDelete(false);
    thread.start();
    QVERIFY(thread.wait(60000));
    QVERIFY(c->removeGhosts());
    c->setRemoveGhosts(false);
}

QTEST_GUILESS_MAIN(TstGhosts)
#include "tst_ghosts.moc"
