/*
 * Qt Test cases for the median-threshold-bitmap aligner made by cv::createAlignIndexMTB, and for
 * its free helpers for pyramid depth, packed pyramids and grey conversion. Known shifts come from
 * cutting several windows out of one decoded photo with movedWindow, so the expected answer is
 * exact; photos missing from the test data turn into QSKIP. Some tests set the global switches
 * cv::alignMTBPlainPacking and cv::alignMTBNoAvx2 to run other code paths and compare them with
 * the default path. Each such test clears the switch again before any check that could end it, so
 * later tests start with both switches false.
 */
#include <QtTest>

#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <QImageReader>
#include <functional>
#include <opencv2/imgproc.hpp>
#include "velmoratestdata.h"

namespace {

// Resolves a path relative to the test-data root through velmoraTestData.
QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// A real photo as B, G, R, decoded at most `longSide` pixels long (JPEG
// decodes scaled, so large photos stay cheap); empty when missing.
cv::Mat loadBgr(const QString& rel, int longSide = 0) {
    QImageReader reader(testData(rel));
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // QImageReader::size() reports the stored orientation while auto-transform rotates the output,
    // so a quarter turn swaps width and height here; that way the scaled size fits the image as it
    // is returned.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    if (longSide > 0 && size.isValid() && std::max(size.width(), size.height()) > longSide)
        reader.setScaledSize(size.scaled(longSide, longSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    // A missing or undecodable file gives an empty Mat, which every caller turns into a skip.
    if (image.isNull()) return cv::Mat();
    return QCVHelper::QImage2cvMat(image.convertToFormat(QImage::Format_RGB888), true);
}

cv::Mat grey(const cv::Mat& bgr) {
    cv::Mat g;
    cv::cvtColor(bgr, g, cv::COLOR_RGB2GRAY);
    return g;
}

// Window of `big` whose content, moved by `shift`, lands on the window at
// `origin`: calculateShift(window at origin, this window) must return `shift`.
cv::Mat movedWindow(const cv::Mat& big, cv::Point origin, cv::Size size, cv::Point shift) {
    // Example: origin (40,30) and shift (7,-5) take the rectangle at (47,25); it must lie inside
    // `big`. The clone gives each window its own buffer, so a view returned by process() can be
    // traced back to one input through datastart and locateROI.
    return big(cv::Rect(origin + shift, size)).clone();
}

bool sameBytes(const cv::Mat& a, const cv::Mat& b) {
    // Size and type are compared first because cv::norm needs matching inputs; an infinity norm of
    // zero means every element is equal.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// Runs f and reports a thrown cv::Exception as "message @ function #code", or an empty string when
// nothing is thrown; other exception types pass through.
QString assertionText(const std::function<void()>& f) {
    try {
        f();
    } catch (const cv::Exception& e) {
        return QString::fromStdString(e.err) + QStringLiteral(" @ ") +
               QString::fromStdString(e.func) + QStringLiteral(" #") + QString::number(e.code);
    }
    return QString();
}

// Known offsets of the shifted-crop set, as (x, y) of each crop in the scene.
const cv::Point kCropOffsets[4] = {{0, 0}, {20, 32}, {38, 26}, {34, -4}};

} // namespace

// Each *_data slot fills a table whose rows run the test slot of the same name; the constructor
// arguments used throughout are max bits, exclude range, cut and reference index, in the order
// that persistence() reads back.
class TstAlign : public QObject {
    Q_OBJECT
private slots:
    void depth_data();
    void depth();
    void bitmapsOfFlatImage();
    void bitmapsThresholdAboveMedian();
    void shiftMatFillsUncoveredWithZeros_data();
    void shiftMatFillsUncoveredWithZeros();
    void referenceChoice_data();
    void referenceChoice();
    void cropToCommonArea();
    void identicalImagesKeepFullSize_data();
    void identicalImagesKeepFullSize();
    void realPhotoShiftRecovered_data();
    void realPhotoShiftRecovered();
    void knownCropOffsets();
    void realSetsKeepTheirSize_data();
    void realSetsKeepTheirSize();
    void tinyImages_data();
    void tinyImages();
    void mismatchedInputsAssert();
    void persistence();
    void packedPyramidMatchesBitmaps_data();
    void packedPyramidMatchesBitmaps();
    void greyOfWordPixelsIsOpenCVs_data();
    void greyOfWordPixelsIsOpenCVs();
};

void TstAlign::depth_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxBits");
    QTest::addColumn<int>("depth");
    // The coarsest level keeps at least 16 samples on its shorter side.
    QTest::newRow("600x400, 10 bits") << QSize(600, 400) << 10 << 5;
    QTest::newRow("4000x3000, 10 bits") << QSize(4000, 3000) << 10 << 8;
    QTest::newRow("4000x3000, 6 bits") << QSize(4000, 3000) << 6 << 6;
    QTest::newRow("1024x1024, 10 bits") << QSize(1024, 1024) << 10 << 7;
    QTest::newRow("200x113, 10 bits") << QSize(200, 113) << 10 << 3;
    QTest::newRow("16 rows") << QSize(640, 16) << 10 << 1;
    QTest::newRow("15 rows") << QSize(640, 15) << 10 << 0;
    QTest::newRow("1x1") << QSize(1, 1) << 10 << 0;
    QTest::newRow("empty") << QSize(0, 0) << 10 << 0;
    QTest::newRow("0 bits") << QSize(600, 400) << 0 << 0;
}

void TstAlign::depth() {
    QFETCH(QSize, size);
    QFETCH(int, maxBits);
    QFETCH(int, depth);
    QCOMPARE(cv::alignIndexMTBDepth(cv::Size(size.width(), size.height()), maxBits), depth);
}

void TstAlign::bitmapsOfFlatImage() {
    auto align = cv::createAlignIndexMTB(10, 6, true, -1);
    const cv::Mat flat(8, 8, CV_8UC1, cv::Scalar(100));
    cv::Mat tb, eb;
    // Threshold 101 with exclude range 6: 100 is not above 101, and |100 - 101| = 1 is inside the
    // band, so both bitmaps stay empty.
    align->computeBitmaps(flat, tb, eb); // median value 101: nothing above it, all inside the band
    QCOMPARE(cv::countNonZero(tb), 0);
    QCOMPARE(cv::countNonZero(eb), 0);
    QCOMPARE(tb.size(), flat.size());
}

void TstAlign::bitmapsThresholdAboveMedian() {
    auto align = cv::createAlignIndexMTB(10, 2, true, -1);
    // 10 pixels 0..9: half (5) is reached at bin 4, so the threshold is 5.
    cv::Mat ramp(1, 10, CV_8UC1);
    for (int i = 0; i < 10; ++i)
        ramp.at<uchar>(i) = uchar(i);
    cv::Mat tb, eb;
    align->computeBitmaps(ramp, tb, eb);
    // Only values strictly greater than the threshold 5 are set, so 6 to 9 give 255.
    const uchar tbWant[10] = {0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
    const uchar ebWant[10] = {255, 255, 255, 0, 0, 0, 0, 0, 255, 255}; // |v - 5| > 2
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(tb.at<uchar>(i), tbWant[i]);
        QCOMPARE(eb.at<uchar>(i), ebWant[i]);
    }
    // Everything at 255: threshold 256, which no pixel exceeds.
    align->computeBitmaps(cv::Mat(4, 4, CV_8UC1, cv::Scalar(255)), tb, eb);
    QCOMPARE(cv::countNonZero(tb), 0);
}

void TstAlign::shiftMatFillsUncoveredWithZeros_data() {
    QTest::addColumn<QPoint>("shift");
    QTest::newRow("none") << QPoint(0, 0);
    QTest::newRow("right, up") << QPoint(5, -3);
    QTest::newRow("left, down") << QPoint(-2, 4);
    QTest::newRow("beyond the image") << QPoint(40, 0);
}

// Expected output at (x, y) is the input at (x - dx, y - dy), so a positive x shift moves content
// right and a negative y shift moves it up; pixels with no source are zero.
void TstAlign::shiftMatFillsUncoveredWithZeros() {
    QFETCH(QPoint, shift);
    cv::Mat src(12, 16, CV_8UC3);
    cv::randu(src, 1, 256); // seeded by OpenCV's fixed default state; no zeros
    auto align = cv::createAlignIndexMTB();
    cv::Mat dst;
    align->shiftMat(src, dst, cv::Point(shift.x(), shift.y()));
    QCOMPARE(dst.size(), src.size());
    QCOMPARE(dst.type(), src.type());
    for (int y = 0; y < dst.rows; ++y) {
        for (int x = 0; x < dst.cols; ++x) {
            const int sx = x - shift.x(), sy = y - shift.y();
            // With shift (40, 0) no x in 0..15 has a source column, so the whole output must be
            // zero.
            const bool covered = sx >= 0 && sy >= 0 && sx < src.cols && sy < src.rows;
            const cv::Vec3b want = covered ? src.at<cv::Vec3b>(sy, sx) : cv::Vec3b(0, 0, 0);
            QCOMPARE(dst.at<cv::Vec3b>(y, x), want);
        }
    }
}

void TstAlign::referenceChoice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("reference");
    QTest::newRow("middle of three") << -1 << 1;
    QTest::newRow("explicit first") << 0 << 0;
    QTest::newRow("explicit last") << 2 << 2;
}

void TstAlign::referenceChoice() {
    QFETCH(int, index);
    QFETCH(int, reference);
    const cv::Mat big = loadBgr("brackets/frobisher_tripod_3/IMG_2601.jpg");
    if (big.empty()) QSKIP("test data absent: brackets/frobisher_tripod_3");
    // The three inputs are the same scene moved; the reference is the one whose
    // output is its own input cut to the common area, and the others match it.
    const cv::Size size(560, 360);
    // Index -1 picks the middle image, whose move is (0,0); the moves span 13 pixels in x (-6 to
    // 7) and 9 in y (-5 to 4), and that span is the crop checked below.
    const cv::Point origin(40, 30), moves[3] = {{-6, 4}, {0, 0}, {7, -5}};
    std::vector<cv::Mat> src;
    for (const cv::Point& m : moves)
        src.push_back(movedWindow(big, origin, size, m));
    std::vector<cv::Mat> dst;
    cv::createAlignIndexMTB(10, 6, true, index)->process(src, dst);
    QCOMPARE(int(dst.size()), 3);
    QCOMPARE(dst[0].size(), cv::Size(size.width - 13, size.height - 9));
    cv::Size whole;
    cv::Point ofs;
    // locateROI gives the offset of the output view inside its parent buffer, and the datastart
    // check shows that the reference output is a view into the reference input itself.
    dst[size_t(reference)].locateROI(whole, ofs);
    QCOMPARE(dst[size_t(reference)].datastart, src[size_t(reference)].datastart);
    // The reference is not moved: its view starts where the others' shifts
    // (move of the image less move of the reference) push the common area.
    int maxX = 0, maxY = 0;
    // Starting at 0 covers the reference's own zero shift. For reference 1 this gives (7,4); for
    // reference 0, whose move is (-6,4), the differences are 0, 6 and 13 in x and 0, -4 and -9 in
    // y, so the offset is (13,0).
    for (const cv::Point& m : moves) {
        maxX = std::max(maxX, m.x - moves[reference].x);
        maxY = std::max(maxY, m.y - moves[reference].y);
    }
    QCOMPARE(ofs.x, maxX);
    QCOMPARE(ofs.y, maxY);
    // All windows show the same scene, so every aligned output must be byte-identical to the
    // reference's.
    for (const cv::Mat& d : dst)
        QVERIFY(sameBytes(d, dst[size_t(reference)]));
}

void TstAlign::cropToCommonArea() {
    // Decoded at most 800 pixels long; origin 60 plus the largest shift 4 plus width 640 still
    // fits inside the photo.
    const cv::Mat big = loadBgr("photos/olympusEP3_museum_12MP.jpg", 800);
    if (big.empty()) QSKIP("test data absent: photos/olympusEP3_museum_12MP.jpg");
    // calculateShift answers (0,0), (4,-2) and (-3,1); the outputs span (4,1) .. (cols-3, rows-2).
    const cv::Size size(640, 400);
    const cv::Point origin(60, 60), shifts[3] = {{0, 0}, {4, -2}, {-3, 1}};
    std::vector<cv::Mat> src;
    for (const cv::Point& s : shifts)
        src.push_back(movedWindow(big, origin, size, s));
    std::vector<cv::Mat> dst;
    cv::createAlignIndexMTB(10, 6, true, 0)->process(src, dst);
    for (size_t i = 0; i < dst.size(); ++i) {
        cv::Size whole;
        cv::Point ofs;
        dst[i].locateROI(whole, ofs);
        // The common area loses 4 + 3 = 7 columns and 1 + 2 = 3 rows.
        QCOMPARE(dst[i].size(), cv::Size(size.width - 7, size.height - 3));
        // Example: image 1 was cut at shift (4,-2), so its view of the shared region starts at
        // (0,3) in its own buffer.
        QCOMPARE(ofs, cv::Point(4, 1) - shifts[i]); // a view of the unshifted source
        QVERIFY(sameBytes(dst[i], src[0](cv::Rect(4, 1, size.width - 7, size.height - 3))));
    }
}

void TstAlign::identicalImagesKeepFullSize_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("maxBits");
    QTest::newRow("window, 10 bits")
        << "brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_07.jpg" << 10;
    QTest::newRow("frobisher, 10 bits") << "brackets/frobisher_tripod_3/IMG_2600.jpg" << 10;
    QTest::newRow("crop, 6 bits") << "brackets/hdrmerge_shifted_crops_4/sample1.png" << 6;
    QTest::newRow("tiny night frame, 10 bits")
        << "brackets/rx100_tiny_autobracket_5/DSC08196.JPG" << 10;
}

void TstAlign::identicalImagesKeepFullSize() {
    QFETCH(QString, photo);
    QFETCH(int, maxBits);
    const cv::Mat img = loadBgr(photo);
    if (img.empty()) QSKIP("test data absent");
    auto align = cv::createAlignIndexMTB(maxBits, 6, true, -1);
    QCOMPARE(align->calculateShift(grey(img), grey(img)), cv::Point(0, 0));
    // The same buffer appears twice beside a clone, so aliased inputs with zero shift must keep
    // their full size.
    std::vector<cv::Mat> src{img, img.clone(), img}, dst;
    align->process(src, dst);
    for (const cv::Mat& d : dst)
        QCOMPARE(d.size(), img.size());
}

void TstAlign::realPhotoShiftRecovered_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<int>("maxBits");
    const char* photos[] = {
        "brackets/frobisher_tripod_3/IMG_2601.jpg",
        "brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_05.jpg",
        "brackets/stlouis_arch_4/StLouisArchMultExpEV+1.51.jpeg",
        "brackets/xperia_library_handheld_9/20240401_185022.JPG",
        "brackets/hdrmerge_shifted_crops_4/sample1.png",
        "photos/olympusEP3_museum_12MP.jpg",
        "photos/cactus_20MP_noexif.jpg",
    };
    // Seven photos, three shifts and two bit depths make 42 rows.
    const QPoint shifts[] = {{0, 0}, {5, -3}, {-12, 7}};
    for (const char* p : photos) {
        for (const QPoint& s : shifts) {
            for (int bits : {10, 6}) {
                const QString name = QStringLiteral("%1 by (%2,%3), %4 bits")
                                         .arg(QFileInfo(p).fileName())
                                         .arg(s.x())
                                         .arg(s.y())
                                         .arg(bits);
                QTest::newRow(qPrintable(name)) << QString(p) << s << bits;
            }
        }
    }
}

void TstAlign::realPhotoShiftRecovered() {
    QFETCH(QString, photo);
    QFETCH(QPoint, shift);
    QFETCH(int, maxBits);
    const cv::Mat big = loadBgr(photo, 800);
    if (big.empty()) QSKIP("test data absent");
    // The 16-pixel margin on every side keeps windows moved by up to 12 pixels inside the photo.
    const cv::Point origin(16, 16);
    const cv::Size size(big.cols - 32, big.rows - 32);
    const cv::Mat ref = grey(movedWindow(big, origin, size, {0, 0}));
    const cv::Mat moved = grey(movedWindow(big, origin, size, {shift.x(), shift.y()}));
    const cv::Point found =
        cv::createAlignIndexMTB(maxBits, 6, true, -1)->calculateShift(ref, moved);
    QCOMPARE(found, cv::Point(shift.x(), shift.y()));
    // Bits counted without the popcount instruction: the same search.
    cv::alignMTBPlainPacking = true;
    const cv::Point plain =
        cv::createAlignIndexMTB(maxBits, 6, true, -1)->calculateShift(ref, moved);
    cv::alignMTBPlainPacking = false;
    QCOMPARE(plain, found);
}

void TstAlign::knownCropOffsets() {
    std::vector<cv::Mat> crops;
    for (int i = 1; i <= 4; ++i) {
        crops.push_back(
            loadBgr(QStringLiteral("brackets/hdrmerge_shifted_crops_4/sample%1.png").arg(i)));
        // The check sits inside the loop so that a missing crop skips the test before it is used.
        if (crops.back().empty()) QSKIP("test data absent: brackets/hdrmerge_shifted_crops_4");
    }
    auto align = cv::createAlignIndexMTB(10, 6, true, 0);
    const cv::Mat ref = grey(crops[0]);
    for (int i = 1; i < 4; ++i) {
        const cv::Point found = align->calculateShift(ref, grey(crops[size_t(i)]));
        // Example: for the second crop the expected shift is (20,32) - (0,0) = (20,32).
        const cv::Point want = kCropOffsets[i] - kCropOffsets[0];
        qInfo() << "sample" << i + 1 << "found" << found.x << found.y;
        // The offsets are an outside estimate, good to about 2 pixels.
        QVERIFY2(
            std::abs(found.x - want.x) <= 2 && std::abs(found.y - want.y) <= 2,
            qPrintable(
                QStringLiteral("sample%1: found (%2,%3)").arg(i + 1).arg(found.x).arg(found.y)));
    }
}

void TstAlign::realSetsKeepTheirSize_data() {
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("maxBits");
    const QString w = "brackets/window_indoor_6/HDRI_Sample_Scene_Window_-_%1.jpg";
    const QString s = "brackets/stlouis_arch_4/StLouisArchMultExpEV%1.jpeg";
    const QString f = "brackets/frobisher_tripod_3/IMG_%1.jpg";
    const QString x = "brackets/xperia_library_handheld_9/20240401_%1.JPG";
    QTest::newRow("frobisher") << QStringList{f.arg(2600), f.arg(2601), f.arg(2602)} << 10;
    QTest::newRow("window 03 07 11") << QStringList{w.arg("03"), w.arg("07"), w.arg("11")} << 10;
    QTest::newRow("stlouis, darkest three")
        << QStringList{s.arg("-4.72"), s.arg("-1.82"), s.arg("+1.51")} << 10;
    QTest::newRow("xperia, hand-held three")
        << QStringList{x.arg("185055"), x.arg("185027"), x.arg("184958")} << 10;
    QTest::newRow("window, all six")
        << QStringList{w.arg("01"), w.arg("03"), w.arg("05"), w.arg("07"), w.arg("09"), w.arg("11")}
        << 6;
}

void TstAlign::realSetsKeepTheirSize() {
    QFETCH(QStringList, frames);
    QFETCH(int, maxBits);
    std::vector<cv::Mat> src, dst;
    for (const QString& f : frames) {
        src.push_back(loadBgr(f));
        if (src.back().empty()) QSKIP("test data absent");
    }
    cv::createAlignIndexMTB(maxBits, 6, true, -1)->process(src, dst);
    // Real shifts in these sets are below 10 pixels.
    for (const cv::Mat& d : dst) {
        // Shifts under 10 pixels in each direction give a spread under 20, so each side may lose
        // at most 20 pixels.
        QVERIFY2(d.cols >= src[0].cols - 20 && d.rows >= src[0].rows - 20,
                 qPrintable(QStringLiteral("cropped to %1 x %2").arg(d.cols).arg(d.rows)));
    }
}

void TstAlign::tinyImages_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("3x2") << QSize(3, 2);
    QTest::newRow("17x16") << QSize(17, 16);
}

void TstAlign::tinyImages() {
    QFETCH(QSize, size);
    cv::Mat a(size.height(), size.width(), CV_8UC3), b(a.size(), CV_8UC3);
    cv::randu(a, 0, 256);
    cv::randu(b, 0, 256);
    std::vector<cv::Mat> src{a, b, a}, dst;
    // These sizes give a pyramid depth of 0 or 1, so process() must still return three non-empty
    // outputs no larger than the inputs.
    cv::createAlignIndexMTB(10, 6, true, -1)->process(src, dst);
    QCOMPARE(int(dst.size()), 3);
    for (const cv::Mat& d : dst) {
        QVERIFY(!d.empty());
        QVERIFY(d.cols <= a.cols && d.rows <= a.rows);
    }
}

void TstAlign::mismatchedInputsAssert() {
    auto align = cv::createAlignIndexMTB();
    const cv::Mat g(32, 32, CV_8UC1, cv::Scalar(0));
    // A 16-bit image fails the type match, two 3-channel images fail the single-channel test, and
    // 32 by 33 (rows, columns) fails the size check; -215 is OpenCV's assertion error code.
    QCOMPARE(assertionText([&] { align->calculateShift(g, cv::Mat(32, 32, CV_16UC1)); }),
             QStringLiteral(
                 "img0.channels() == 1 && img0.type() == img1.type() @ calculateShift #-215"));
    QCOMPARE(assertionText([&] {
                 align->calculateShift(cv::Mat(32, 32, CV_8UC3), cv::Mat(32, 32, CV_8UC3));
             }),
             QStringLiteral(
                 "img0.channels() == 1 && img0.type() == img1.type() @ calculateShift #-215"));
    QCOMPARE(assertionText([&] { align->calculateShift(g, cv::Mat(32, 33, CV_8UC1)); }),
             QStringLiteral("img0.size() == img1.size() @ calculateShift #-215"));
}

void TstAlign::persistence() {
    auto written = cv::createAlignIndexMTB(7, 3, false, 2);
    // ".yml" with the MEMORY flag writes YAML into a string instead of a file.
    cv::FileStorage out(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    written->write(out);
    const std::string text = out.releaseAndGetString();
    QVERIFY(text.find("AlignIndexMTB") != std::string::npos);
    // The reference index is not part of the stored settings.
    QVERIFY(text.find("index") == std::string::npos);

    cv::FileStorage in(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    // Read into an instance with other settings, so the values checked next can only come from the
    // stored text.
    auto read = cv::createAlignIndexMTB(1, 1, true, 0);
    read->read(in.root());
    QCOMPARE(read->getMaxBits(), 7);
    QCOMPARE(read->getExcludeRange(), 3);
    QCOMPARE(read->getCut(), false);

    // Another algorithm's settings are refused, and nothing changes.
    cv::FileStorage other(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    // Same keys under another algorithm name; read() must assert on the name and leave max bits at
    // 7.
    other << "name"
          << "AlignMTB"
          << "max_bits" << 2 << "exclude_range" << 2 << "cut" << 1;
    cv::FileStorage otherIn(other.releaseAndGetString(),
                            cv::FileStorage::READ | cv::FileStorage::MEMORY);
    QCOMPARE(assertionText([&] { read->read(otherIn.root()); }),
             QStringLiteral("n.isString() && String(n) == name @ read #-215"));
    QCOMPARE(read->getMaxBits(), 7);
}

void TstAlign::packedPyramidMatchesBitmaps_data() {
    QTest::addColumn<cv::Mat>("bgr");
    // 1001 columns is not a multiple of 64, so each packed row ends in a partly used 64-bit word.
    cv::Mat noise(67, 1001, CV_8UC3);
    cv::randu(noise, 0, 256);
    QTest::newRow("noise, 1001 wide") << noise;
    cv::Mat dark(40, 130, CV_8UC3);
    cv::randu(dark, 0, 8); // median near 0: nothing below the band
    QTest::newRow("dark") << dark;
    QTest::newRow("white") << cv::Mat(40, 130, CV_8UC3, cv::Scalar::all(255));
    cv::Mat ramp(33, 257, CV_8UC3);
    for (int x = 0; x < ramp.cols; ++x)
        ramp.col(x).setTo(cv::Scalar::all(std::min(x, 255)));
    QTest::newRow("ramp, 257 wide") << ramp;
    cv::Mat tall(613, 131, CV_8UC3); // stripes that end inside a block of rows
    cv::randu(tall, 0, 256);
    QTest::newRow("noise, 613 high") << tall;
    const cv::Mat photo = loadBgr("photos/olympusEP3_museum_12MP.jpg", 900);
    // The photo row is added only when the test data is present.
    if (!photo.empty()) QTest::newRow("museum at 900") << photo;
}

// Each level of the packed pyramid, with SSE2 and without, made on one core
// or spread over several, holds the bits of the byte bitmaps of the
// decimated grey image, level by level.
void TstAlign::packedPyramidMatchesBitmaps() {
    QFETCH(cv::Mat, bgr);
    auto align = cv::createAlignIndexMTB(10, 6, true, -1);
    const cv::MTBPyramid fast = cv::alignIndexMTBPyramid(bgr, 10, 6);
    // The fourth argument requests the build spread over several cores; all three pyramids must
    // hold identical bits at every level.
    const cv::MTBPyramid spread = cv::alignIndexMTBPyramid(bgr, 10, 6, true);
    cv::alignMTBPlainPacking = true;
    const cv::MTBPyramid plain = cv::alignIndexMTBPyramid(bgr, 10, 6);
    cv::alignMTBPlainPacking = false;
    // The number of levels is the depth that depth() checks for the same size and bit count.
    QCOMPARE(int(fast.size()), cv::alignIndexMTBDepth(bgr.size(), 10));
    QVERIFY(!fast.empty());
    cv::Mat level = grey(bgr);
    for (size_t k = 0; k < fast.size(); ++k) {
        QVERIFY(fast[k].above == plain[k].above && fast[k].outside == plain[k].outside);
        QVERIFY(fast[k].above == spread[k].above && fast[k].outside == spread[k].outside);
        cv::Mat tb, eb;
        align->computeBitmaps(level, tb, eb);
        QCOMPARE(fast[k].rows, level.rows);
        QCOMPARE(fast[k].cols, level.cols);
        for (int y = 0; y < level.rows; ++y)
            for (int x = 0; x < level.cols; ++x) {
                // Pixel x of a row is bit x % 64 of 64-bit word x / 64, least significant bit
                // first.
                const bool above = (fast[k].aboveRow(y)[x / 64] >> (x % 64)) & 1;
                const bool outside = (fast[k].outsideRow(y)[x / 64] >> (x % 64)) & 1;
                if (above != (tb.at<uchar>(y, x) != 0) || outside != (eb.at<uchar>(y, x) != 0))
                    QFAIL(qPrintable(
                        QStringLiteral("level %1 differs at (%2, %3)").arg(k).arg(x).arg(y)));
            }
        // The next reference level keeps the even rows and columns, and the integer halving drops
        // a last odd row or column; the packed level must match this exactly.
        cv::Mat half(level.rows / 2, level.cols / 2, CV_8UC1); // every second pixel
        for (int y = 0; y < half.rows; ++y)
            for (int x = 0; x < half.cols; ++x)
                half.at<uchar>(y, x) = level.at<uchar>(2 * y, 2 * x);
        level = half;
    }
}

void TstAlign::greyOfWordPixelsIsOpenCVs_data() {
    QTest::addColumn<cv::Mat>("bgrx");
    // Every colour once, the fourth byte at random.
    cv::Mat every(4096, 4096, CV_8UC4);
    cv::randu(every, 0, 256);
    for (int y = 0; y < every.rows; ++y)
        for (int x = 0; x < every.cols; ++x) {
            // 4096 x 4096 is 2^24 pixels, so the low three bytes of c run through every 24-bit
            // colour exactly once.
            const int c = y * every.cols + x;
            cv::Vec4b& p = every.at<cv::Vec4b>(y, x);
            p[0] = uchar(c), p[1] = uchar(c >> 8), p[2] = uchar(c >> 16);
        }
    QTest::newRow("every colour") << every;
    cv::Mat odd(37, 4099, CV_8UC4); // rows end in a partial block of 16
    cv::randu(odd, 0, 256);
    QTest::newRow("4099 wide") << odd;
    cv::Mat wide(9, 120, CV_8UC4);
    cv::randu(wide, 0, 256);
    // colRange makes a 100-column view whose rows are 120 pixels apart, so the input is not
    // continuous.
    QTest::newRow("rows 100 of 120 wide") << cv::Mat(wide.colRange(7, 107));
}

// The grey of 32-bit pixels, with AVX2 (where the processor has it), with
// SSE2 alone and without either, is cvtColor's.
void TstAlign::greyOfWordPixelsIsOpenCVs() {
    QFETCH(cv::Mat, bgrx);
    cv::Mat expected, fast, sse2, plain;
    // COLOR_RGBA2GRAY is the reference; all three results must match it exactly, not just within
    // rounding.
    cv::cvtColor(bgrx, expected, cv::COLOR_RGBA2GRAY);
    cv::alignIndexMTBGrey(bgrx, fast);
    cv::alignMTBNoAvx2 = true;
    cv::alignIndexMTBGrey(bgrx, sse2);
    cv::alignMTBNoAvx2 = false;
    cv::alignMTBPlainPacking = true;
    cv::alignIndexMTBGrey(bgrx, plain);
    cv::alignMTBPlainPacking = false;
    // The checks come after both switches are cleared, so a failure cannot leave either one set.
    QCOMPARE(cv::norm(fast, expected, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(sse2, expected, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(plain, expected, cv::NORM_INF), 0.0);
}

// Builds a main() without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TstAlign)
#include "tst_align.moc"
