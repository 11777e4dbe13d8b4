// Detail enhancement, the edge-preserving filter and coloured non-local means
// against OpenCV's own calls on real photos, and what must hold whatever the
// image: both kernel builds agree, odd sizes stay inside their buffers, in
// place equals apart, bad arguments leave the destination alone, and a raised
// stop flag ends a call.
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "LookFilters.h"
#include "LxStopFlag.h"
#include "guardedbuffer.h"
#include "lookfidelity.h"
#include "velmoratestdata.h"
#include "velmoratestmain.h"

namespace {

enum Look { Detail, Edge, Denoise };
const char* const kLookNames[] = {"detail", "edge", "denoise"};

// Ours with the tone stage's parameters.
int runOurs(Look look, const cv::Mat& src, uint8_t* dst, int pitch, const LxStopFlag* stop,
            LookKernels kernels = LookKernels::Vector) {
    const LookImage image{src.data, src.cols, src.rows, int(src.step)};
    switch (look) {
    case Detail:
        return LookDetailEnhance(image, dst, pitch, 100, 0.1f, stop, kernels);
    case Edge:
        return LookEdgePreserve(image, dst, pitch, 60, 0.4f, stop, kernels);
    case Denoise:
        return LookDenoiseColoured(image, dst, pitch, 5, 3, 7, 21, stop, kernels);
    }
    return kLookRejected;
}

cv::Mat ours(Look look, const cv::Mat& src, LookKernels kernels = LookKernels::Vector) {
    cv::Mat dst(src.size(), CV_8UC3);
    const int status = runOurs(look, src, dst.data, int(dst.step), nullptr, kernels);
    return status == kLookDone ? dst : cv::Mat();
}

cv::Mat opencv(Look look, const cv::Mat& src) {
    cv::Mat dst;
    switch (look) {
    case Detail:
        cv::detailEnhance(src, dst, 100, 0.1f);
        break;
    case Edge:
        cv::edgePreservingFilter(src, dst, cv::RECURS_FILTER, 60, 0.4f);
        break;
    case Denoise:
        cv::fastNlMeansDenoisingColored(src, dst, 5, 3, 7, 21);
        break;
    }
    return dst;
}

// Smooth gradients, an edge and seeded noise: photo-like, identical on every run.
cv::Mat photoLike(int width, int height, uint64_t seed = 7) {
    cv::Mat m(height, width, CV_8UC3);
    cv::RNG rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int noise = rng.uniform(-12, 13);
            const int edge = x > width / 2 ? 60 : 0;
            m.at<cv::Vec3b>(y, x) =
                cv::Vec3b(cv::saturate_cast<uchar>(255 * x / width + noise),
                          cv::saturate_cast<uchar>(255 * y / height - noise + edge),
                          cv::saturate_cast<uchar>(128 + noise * 4 - edge));
        }
    return m;
}

// A centred crop of about one megapixel of a test photo; empty when absent.
cv::Mat photoCrop(const QString& name) {
    const cv::Mat photo = cv::imread(velmoraTestData("photos/" + name).toStdString());
    if (photo.empty()) return photo;
    const int w = std::min(photo.cols, 1152), h = std::min(photo.rows, 864);
    return photo(cv::Rect((photo.cols - w) / 2, (photo.rows - h) / 2, w, h)).clone();
}

void addLookRows(const char* what) {
    QTest::addColumn<int>("look");
    for (int look = Detail; look <= Denoise; ++look)
        QTest::addRow("%s/%s", kLookNames[look], what) << look;
}

} // namespace

class TstLookFilters : public QObject {
    Q_OBJECT
private slots:
    void matchesOpenCVOnPhotos_data();
    void matchesOpenCVOnPhotos();
    void kernelBuildsAgree_data();
    void kernelBuildsAgree();
    void oddSizesStayInside_data();
    void oddSizesStayInside();
    void inPlaceEqualsApart_data() { addLookRows("in place"); }
    void inPlaceEqualsApart();
    void rejectsBadArguments();
    void previewMeasuresThePhoto_data();
    void previewMeasuresThePhoto();
    void stopRaisedBeforeStart_data() { addLookRows("before start"); }
    void stopRaisedBeforeStart();
    void stopRaisedMidRun_data() { addLookRows("mid run"); }
    void stopRaisedMidRun();
};

void TstLookFilters::matchesOpenCVOnPhotos_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("photo");
    const char* photos[] = {"olympusEP3_museum_12MP.jpg", "vivoX90_phone_12MP_indoor.jpg",
                            "cactus_20MP_noexif.jpg"};
    for (int look = Detail; look <= Denoise; ++look)
        for (const char* photo : photos)
            QTest::addRow("%s/%s", kLookNames[look], photo) << look << QString(photo);
}

// The bound the tone stage promises: PSNR >= 40 dB and 99 % of samples within
// 3 levels of OpenCV's call on a real photo (noise, texture, smooth sky).
void TstLookFilters::matchesOpenCVOnPhotos() {
    QFETCH(int, look);
    QFETCH(QString, photo);
    VELMORA_REQUIRE_TESTDATA(velmoraTestData("photos/" + photo));
    const cv::Mat crop = photoCrop(photo);
    QVERIFY(!crop.empty());
    const cv::Mat actual = ours(Look(look), crop);
    QVERIFY(!actual.empty());
    VELMORA_COMPARE_LOOK(actual, opencv(Look(look), crop), QTest::currentDataTag());
}

void TstLookFilters::kernelBuildsAgree_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Widths around the 4- and 8-lane steps, tiles and column blocks.
    const int sizes[][2] = {{1, 1}, {5, 3}, {13, 11}, {131, 67}, {257, 9}, {150, 140}};
    for (int look = Detail; look <= Denoise; ++look)
        for (const auto& s : sizes)
            QTest::addRow("%s/%dx%d", kLookNames[look], s[0], s[1]) << look << s[0] << s[1];
}

// The widest vector kernels (AVX2 where present), the SSE2 ones and the
// plain ones do the same arithmetic: identical bytes.
void TstLookFilters::kernelBuildsAgree() {
    QFETCH(int, look);
    QFETCH(int, width);
    QFETCH(int, height);
    const cv::Mat src = photoLike(width, height, 5);
    const cv::Mat plain = ours(Look(look), src, LookKernels::Plain);
    QVERIFY(!plain.empty());
    for (LookKernels kernels : {LookKernels::Vector, LookKernels::Baseline}) {
        const cv::Mat vector = ours(Look(look), src, kernels);
        QVERIFY(!vector.empty());
        QCOMPARE(cv::norm(vector, plain, cv::NORM_INF), 0.0);
    }
}

void TstLookFilters::oddSizesStayInside_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 7000}, {7000, 3}, {37, 29}, {129, 65}};
    for (int look = Detail; look <= Denoise; ++look)
        for (const auto& s : sizes)
            QTest::addRow("%s/%dx%d", kLookNames[look], s[0], s[1]) << look << s[0] << s[1];
}

// The destination ends where a guard page begins and its rows carry padding:
// a write past the last pixel or into the padding shows. Sizes where OpenCV's
// own call is well defined are held to the bound too.
void TstLookFilters::oddSizesStayInside() {
    QFETCH(int, look);
    QFETCH(int, width);
    QFETCH(int, height);
    const cv::Mat src = photoLike(width, height, 3);
    const int pitch = 3 * width + 5;
    GuardedBuffer out(size_t(pitch) * (height - 1) + 3 * size_t(width));
    QVERIFY(out.data());
    std::memset(out.data(), 0xA5, out.size());
    QCOMPARE(runOurs(Look(look), src, out.data(), pitch, nullptr), int(kLookDone));
    for (int y = 0; y + 1 < height; ++y)
        for (int i = 3 * width; i < pitch; ++i)
            QCOMPARE(int(out.data()[size_t(y) * pitch + i]), 0xA5);
    if (width >= 16 && height >= 16) {
        const cv::Mat actual(height, width, CV_8UC3, out.data(), size_t(pitch));
        VELMORA_COMPARE_LOOK(actual, opencv(Look(look), src), QTest::currentDataTag());
    }
}

// The tone stage runs each look on its own output.
void TstLookFilters::inPlaceEqualsApart() {
    QFETCH(int, look);
    const cv::Mat src = photoLike(150, 90, 11);
    const cv::Mat apart = ours(Look(look), src);
    cv::Mat inPlace = src.clone();
    QCOMPARE(runOurs(Look(look), inPlace, inPlace.data, int(inPlace.step), nullptr),
             int(kLookDone));
    QCOMPARE(cv::norm(apart, inPlace, cv::NORM_INF), 0.0);
}

// Rejected calls touch nothing.
void TstLookFilters::rejectsBadArguments() {
    const cv::Mat src = photoLike(20, 10);
    cv::Mat dst(src.size(), CV_8UC3, cv::Scalar::all(7));
    const LookImage good{src.data, 20, 10, int(src.step)};
    const int pitch = int(dst.step);
    struct Case {
        const char* what;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"null source",
         [&] {
             return LookEdgePreserve({nullptr, 20, 10, 60}, dst.data, pitch, 60, 0.4f, nullptr);
         }},
        {"zero width",
         [&] {
             return LookDetailEnhance({src.data, 0, 10, 60}, dst.data, pitch, 100, 0.1f, nullptr);
         }},
        {"short pitch",
         [&] {
             return LookDenoiseColoured({src.data, 20, 10, 59}, dst.data, pitch, 5, 3, 7, 21,
                                        nullptr);
         }},
        {"short destination pitch",
         [&] { return LookEdgePreserve(good, dst.data, 59, 60, 0.4f, nullptr); }},
        {"null destination",
         [&] { return LookDetailEnhance(good, nullptr, pitch, 100, 0.1f, nullptr); }},
        {"sigma 0", [&] { return LookEdgePreserve(good, dst.data, pitch, 0, 0.4f, nullptr); }},
        {"sigma NaN", [&] { return LookDetailEnhance(good, dst.data, pitch, 100, NAN, nullptr); }},
        {"even template",
         [&] { return LookDenoiseColoured(good, dst.data, pitch, 5, 3, 6, 21, nullptr); }},
        {"search too wide",
         [&] { return LookDenoiseColoured(good, dst.data, pitch, 5, 3, 7, 47, nullptr); }},
        {"h 0", [&] { return LookDenoiseColoured(good, dst.data, pitch, 0, 3, 7, 21, nullptr); }},
        {"no photo for a preview",
         [&] {
             return LookDetailEnhancePreview(good, {nullptr, 40, 20, 40}, dst.data, pitch, 100,
                                             0.1f, nullptr);
         }},
        {"photo smaller than its preview",
         [&] {
             return LookDetailEnhancePreview(good, {src.data, 19, 20, 60}, dst.data, pitch, 100,
                                             0.1f, nullptr);
         }},
    };
    for (const Case& c : cases) {
        QVERIFY2(c.call() == kLookRejected, c.what);
        QVERIFY2(cv::countNonZero(dst.reshape(1) != 7) == 0, c.what);
    }
}

void TstLookFilters::previewMeasuresThePhoto_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("preview");
    QTest::newRow("half") << QSize(640, 480) << QSize(320, 240);
    QTest::newRow("uneven, 0.64") << QSize(625, 469) << QSize(400, 300);
    QTest::newRow("one pixel larger") << QSize(38, 30) << QSize(37, 29);
    QTest::newRow("2 x 2 of 3 x 3") << QSize(3, 3) << QSize(2, 2);
}

// Detail enhancement of a preview, with the domain transform's distances
// measured on the photo it was made from, is closer to the photo's result
// made small than the preview measured on itself: its pixel noise, averaged
// away by the shrinking, no longer lets the base layer smooth across it.
void TstLookFilters::previewMeasuresThePhoto() {
    QFETCH(QSize, photo);
    QFETCH(QSize, preview);
    const cv::Mat full = photoLike(photo.width(), photo.height(), 5);
    cv::Mat lab, small, fullSmall;
    cv::cvtColor(full, lab, cv::COLOR_BGR2Lab);
    // Padded rows: the steps must read within each row of the photo.
    cv::Mat padded(full.rows, full.cols + 9, CV_8UC1, cv::Scalar(255));
    cv::Mat lightness = padded.colRange(0, full.cols);
    cv::extractChannel(lab, lightness, 0);
    const cv::Size size(preview.width(), preview.height());
    cv::resize(full, small, size, 0, 0, cv::INTER_AREA);
    cv::resize(ours(Detail, full), fullSmall, size, 0, 0, cv::INTER_AREA);
    const float sigma = 100.0f * float(preview.width()) / float(photo.width());
    const LookImage smallImage{small.data, small.cols, small.rows, int(small.step)};
    cv::Mat plain(size, CV_8UC3), measured(size, CV_8UC3);
    QCOMPARE(LookDetailEnhance(smallImage, plain.data, int(plain.step), sigma, 0.1f, nullptr),
             int(kLookDone));
    const LookImage photoLightness{lightness.data, lightness.cols, lightness.rows,
                                   int(lightness.step)};
    QCOMPARE(LookDetailEnhancePreview(smallImage, photoLightness, measured.data, int(measured.step),
                                      sigma, 0.1f, nullptr),
             int(kLookDone));
    if (preview.width() < 100) return; // too small to say which is closer
    const double ownDb = cv::PSNR(plain, fullSmall), photoDb = cv::PSNR(measured, fullSmall);
    qInfo("preview on its own %.2f dB, measured on the photo %.2f dB", ownDb, photoDb);
    QVERIFY(photoDb > ownDb + 3.0);
}

// A run superseded before it began returns at once and writes nothing.
void TstLookFilters::stopRaisedBeforeStart() {
    QFETCH(int, look);
    const cv::Mat src = photoLike(64, 48);
    cv::Mat dst(src.size(), CV_8UC3, cv::Scalar::all(7));
    LxStopFlag stop;
    stop.requestStop();
    QCOMPARE(runOurs(Look(look), src, dst.data, int(dst.step), &stop), int(kLookStopped));
    QCOMPARE(cv::countNonZero(dst.reshape(1) != 7), 0);
}

// Raised from another thread while a large image is being filtered, the flag
// ends the call well before it would have finished; the bound is generous
// (the promise is 150 ms) so a loaded machine does not fail it.
void TstLookFilters::stopRaisedMidRun() {
    QFETCH(int, look);
    const cv::Mat src = photoLike(2000, 1500, 17);
    cv::Mat dst(src.size(), CV_8UC3);
    LxStopFlag stop;
    std::atomic<qint64> raisedAt{0};
    QElapsedTimer clock;
    clock.start();
    std::thread raiser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        raisedAt = clock.elapsed();
        stop.requestStop();
    });
    const int status = runOurs(Look(look), src, dst.data, int(dst.step), &stop);
    const qint64 endedAt = clock.elapsed();
    raiser.join();
    if (status == kLookDone && raisedAt >= endedAt) QSKIP("finished before the flag went up");
    QCOMPARE(status, int(kLookStopped));
    QVERIFY2(endedAt - raisedAt < 1000, qPrintable(QString::number(endedAt - raisedAt)));
}

VELMORA_TEST_MAIN(TstLookFilters)
#include "tst_lookfilters.moc"
