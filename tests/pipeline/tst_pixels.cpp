/*
 * Checks the pixel-buffer layer one piece at a time: the row pitch and ownership of LxBGRData, the
 * channel order and copying of the QCVHelper conversions between cv::Mat and QImage, the YUYV
 * packing done by LxMath, and the big-page allocator. Each slot builds and frees its own small
 * buffers, so the slots share no state and need no order. Buffers from LxBGRData::bgrData are
 * released through std::unique_ptr, and planes from allocOffscreen with std::free.
 */
#include <QtTest>

#include "LxBGRData.h"
#include "LxBigPages.h"
#include "LxMath.h"
#include "QCVHelper.h"

#include <cstdlib>
#include <cstring>
#include <vector>

class TstPixels : public QObject {
    Q_OBJECT
private slots:
    void bgrDataPitch_data();
    void bgrDataPitch();
    void cloneOfWrappedBufferOwnsItsCopy();
    void matToImageChannelOrder();
    void imageToMatChannelOrderLeavesImage();
    void imageToMatUnsupportedFormats_data();
    void imageToMatUnsupportedFormats();
    void greyMatBecomesIndexedGrey();
    void yuyvRoundTrip();
    void yuyvStudioRange();
    void otherPixelFormatsUntouched();
    void bigPageBlocks_data();
    void bigPageBlocks();
};

// The expected pitch is three bytes per pixel rounded up to a multiple of four: 5 pixels give 15
// bytes, padded to 16, and 4001 give 12003, padded to 12004.
void TstPixels::bgrDataPitch_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pitch");
    QTest::newRow("5x2 pads to 16") << 5 << 2 << 16;
    QTest::newRow("4x1 is exact") << 4 << 1 << 12;
    QTest::newRow("1x1 pads to 4") << 1 << 1 << 4;
    QTest::newRow("4000x3000") << 4000 << 3000 << 12000;
    QTest::newRow("4001 pads") << 4001 << 2 << 12004;
}

void TstPixels::bgrDataPitch() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pitch);
    std::unique_ptr<LxBGRData> buffer(LxBGRData::bgrData(width, height));
    QVERIFY(buffer);
    QCOMPARE(buffer->pitch, pitch);
    QCOMPARE(buffer->pitch % 4, 0);
    QVERIFY(buffer->ownsData);
    // The whole block must be writable: touch its last byte.
    buffer->data[size_t(pitch) * height - 1] = 7;
    // A zero width or a negative height gives a null pointer instead of a buffer.
    QVERIFY(!LxBGRData::bgrData(0, 3));
    QVERIFY(!LxBGRData::bgrData(3, -1));
}

void TstPixels::cloneOfWrappedBufferOwnsItsCopy() {
    uint8_t bytes[32];
    for (int i = 0; i < 32; ++i)
        bytes[i] = uint8_t(i);
    {
        // Wraps the caller's 32 bytes as 5 x 2 pixels with the padded pitch of 16, so that pitch
        // times height covers the whole array.
        LxBGRData wrapped(bytes, 5, 2, 16);
        QVERIFY(!wrapped.ownsData);
        // The clone gets its own block and copies all pitch x height bytes, padding included,
        // which the memcmp over 32 bytes checks.
        std::unique_ptr<LxBGRData> copy(wrapped.clone());
        QVERIFY(copy->ownsData);
        QVERIFY(copy->data != bytes);
        QCOMPARE(copy->pitch, 16);
        QCOMPARE(std::memcmp(copy->data, bytes, 32), 0);
    }
    // Neither destructor freed or cleared the caller's memory.
    QCOMPARE(bytes[31], uint8_t(31));
}

void TstPixels::matToImageChannelOrder() {
    cv::Mat mat(2, 3, CV_8UC3, cv::Scalar(10, 20, 30));
    // Scalar(10, 20, 30) is read as B, G, R, so the RGB888 image must hold red 30, green 20, blue
    // 10.
    const QImage image = QCVHelper::cvMat2QImage(mat);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.pixel(0, 0), qRgb(30, 20, 10));
    mat.setTo(cv::Scalar(0, 0, 0));
    QCOMPARE(image.pixel(2, 1), qRgb(30, 20, 10)); // no shared memory

    // Four channels keep their alpha, and red and blue are still swapped.
    cv::Mat bgra(1, 1, CV_8UC4, cv::Scalar(1, 2, 3, 255));
    QCOMPARE(QCVHelper::cvMat2QImage(bgra).pixel(0, 0), qRgba(3, 2, 1, 255));
    // A float matrix has no image format here, so the result is a null image.
    QVERIFY(QCVHelper::cvMat2QImage(cv::Mat(2, 2, CV_32FC3)).isNull());
}

void TstPixels::imageToMatChannelOrderLeavesImage() {
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(30, 20, 10));
    // Converting an RGB888 image with the second argument true must give bytes in B, G, R order,
    // and the check at the end of this block shows that the swap leaves the source image
    // unchanged.
    const cv::Mat mat = QCVHelper::QImage2cvMat(image, true);
    QCOMPARE(mat.type(), CV_8UC3);
    QCOMPARE(mat.cols, 3);
    QCOMPARE(mat.rows, 2);
    QCOMPARE(int(mat.data[0]), 10);
    QCOMPARE(int(mat.data[1]), 20);
    QCOMPARE(int(mat.data[2]), 30);
    QCOMPARE(image.pixel(0, 0), qRgb(30, 20, 10));

    QImage argb(2, 2, QImage::Format_ARGB32);
    argb.fill(qRgba(30, 20, 10, 255));
    // An ARGB32 image gives four channels, and the first byte is blue.
    const cv::Mat m4 = QCVHelper::QImage2cvMat(argb, true);
    QCOMPARE(m4.type(), CV_8UC4);
    QCOMPARE(int(m4.data[0]), 10);
}

// For each of these formats QImage2cvMat gives an empty matrix rather than a guess.
void TstPixels::imageToMatUnsupportedFormats_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("grayscale8") << int(QImage::Format_Grayscale8);
    QTest::newRow("bgr888") << int(QImage::Format_BGR888);
    QTest::newRow("rgb16") << int(QImage::Format_RGB16);
}

void TstPixels::imageToMatUnsupportedFormats() {
    QFETCH(int, format);
    QImage image(4, 4, QImage::Format(format));
    image.fill(Qt::gray);
    QVERIFY(QCVHelper::QImage2cvMat(image, true).empty());
}

void TstPixels::greyMatBecomesIndexedGrey() {
    cv::Mat grey(2, 5, CV_8UC1);
    for (int i = 0; i < 10; ++i)
        grey.data[i] = uint8_t(i * 25);
    // Each grey byte becomes a palette index with a 256-entry grey table. Pixel (4, 1) is byte 1 x
    // 5 + 4 = 9, which holds 225, and converting back gives the index 225 again.
    const QImage image = QCVHelper::cvMat2QImage(grey);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    QCOMPARE(image.pixel(4, 1), qRgb(225, 225, 225));
    QCOMPARE(QCVHelper::QImage2cvMat(image, true).at<uint8_t>(1, 4), uint8_t(225));
}

namespace {
// A smooth colour ramp: chroma shared by pixel pairs costs little there.
std::unique_ptr<LxBGRData> ramp(int w, int h) {
    // The ranges stay inside a byte for any size: blue runs 40 to 189, green 60 to 179, and red
    // 200 down to 101.
    std::unique_ptr<LxBGRData> bgr(LxBGRData::bgrData(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = bgr->data + y * bgr->pitch + 3 * x;
            p[0] = uint8_t(40 + (x * 150) / w);
            p[1] = uint8_t(60 + (y * 120) / h);
            p[2] = uint8_t(200 - (x * 100) / w);
        }
    return bgr;
}

// Owns a YUYV plane sized by allocOffscreen, and the destructor frees it with std::free.
struct Yuyv {
    LxOffscreen off;
    Yuyv(int w, int h) {
        off.pixelFormat = LX_PIXFMT_YUYV;
        off.width = w;
        off.height = h;
        LxMath::allocOffscreen(&off);
    }
    ~Yuyv() { std::free(off.planes[0]); }
};
} // namespace

void TstPixels::yuyvRoundTrip() {
    // Odd row count and a row count above one strip exercise the strip loop's tail.
    const int w = 36, h = 37;
    auto src = ramp(w, h);
    Yuyv yuyv(w, h);
    // An even width fills whole pixel pairs with no extra pair: 36 pixels give 72 bytes.
    QCOMPARE(yuyv.off.pitches[0], 2 * w);
    QVERIFY(LxMath::BGR2YUYV(*src, &yuyv.off));
    std::unique_ptr<LxBGRData> back(LxBGRData::bgrData(w, h));
    QVERIFY(LxMath::YUYV2BGR(&yuyv.off, *back));
    // The worst absolute byte difference over every row, reading only the 3 x w pixel bytes so
    // that row padding is skipped.
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            worst = std::max(worst, std::abs(int(src->data[y * src->pitch + x]) -
                                             int(back->data[y * back->pitch + x])));
    // Studio-range quantisation and shared chroma cost a few levels, never more.
    QVERIFY2(worst <= 6, qPrintable(QString::number(worst)));
}

// Each row holds two black pixels (bytes 0 to 5) and two white ones (bytes 6 to 11), so each pixel
// pair is a single flat grey.
void TstPixels::yuyvStudioRange() {
    const int w = 4, h = 2;
    std::unique_ptr<LxBGRData> bgr(LxBGRData::bgrData(w, h));
    for (int y = 0; y < h; ++y) {
        std::memset(bgr->data + y * bgr->pitch, 0, 6);
        std::memset(bgr->data + y * bgr->pitch + 6, 255, 6);
    }
    Yuyv yuyv(w, h);
    QVERIFY(LxMath::BGR2YUYV(*bgr, &yuyv.off));
    // YUYV stores Y0, U, Y1, V for each pair, so row[0] is the first black luma, row[4] the first
    // white luma, and row[1] and row[3] the first pair's chroma.
    const uint8_t* row = yuyv.off.planes[0];
    QCOMPARE(int(row[0]), 16);  // black
    QCOMPARE(int(row[4]), 235); // white
    QCOMPARE(int(row[1]), 128); // grey pairs carry no chroma
    QCOMPARE(int(row[3]), 128);
}

void TstPixels::otherPixelFormatsUntouched() {
    // A pixel format other than YUYV.
    LxOffscreen off;
    off.pixelFormat = 0x100;
    off.width = 8;
    off.height = 2;
    // allocOffscreen leaves the plane null and the pitch zero, and every conversion below refuses
    // the record or, with no return value, leaves the destination bytes unwritten.
    LxMath::allocOffscreen(&off);
    QVERIFY(!off.planes[0]);
    QCOMPARE(off.pitches[0], 0);
    std::unique_ptr<LxBGRData> bgr(LxBGRData::bgrData(8, 2));
    QVERIFY(!LxMath::BGR2YUYV(*bgr, &off));
    QVERIFY(!LxMath::YUYV2BGR(&off, *bgr));
    QVERIFY(!LxMath::image2Offscreen(QImage(8, 2, QImage::Format_RGB32), nullptr));
    uint8_t dst[4] = {1, 2, 3, 4};
    LxMath::offscreen2BGRAData(dst, &off);
    QCOMPARE(int(dst[0]), 1);
}

// The sizes run from a few bytes to past five megabytes, with exact and near-miss sizes around
// one, two and four megabytes.
void TstPixels::bigPageBlocks_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("small") << qint64(24);
    QTest::newRow("just under a megabyte") << qint64((1 << 20) - 8);
    QTest::newRow("a megabyte") << qint64(1 << 20);
    QTest::newRow("one big page") << qint64(2 << 20);
    QTest::newRow("a byte past two") << qint64((4 << 20) + 1);
    QTest::newRow("odd size") << qint64(5 * (1 << 20) + 4093);
}

// Every byte of a block is its own and survives the neighbours' writes and
// frees, however the block was made.
void TstPixels::bigPageBlocks() {
    QFETCH(qint64, bytes);
    const size_t n = size_t(bytes);
    auto* a = static_cast<unsigned char*>(lxBigPagesAllocate(n));
    auto* b = static_cast<unsigned char*>(lxBigPagesAllocate(n));
    QVERIFY(a && b);
    // Two blocks of the same size must not overlap.
    QVERIFY(b >= a + n || a >= b + n);
    std::memset(a, 0x5A, n);
    std::memset(b, 0xA5, n);
    QCOMPARE(a[0], 0x5A);
    QCOMPARE(a[n - 1], 0x5A);
    // Freeing one block by its pointer and size must leave the other block's contents intact.
    lxBigPagesFree(b, n);
    QCOMPARE(a[n / 2], 0x5A);
    QCOMPARE(a[n - 1], 0x5A);
    lxBigPagesFree(a, n);
    // Freeing a null pointer must be accepted without a fault.
    lxBigPagesFree(nullptr, n);

    // As a vector's storage, growing across the sizes.
    std::vector<quint64, LxBigPageAllocator<quint64>> words(n / 8 + 1, 7);
    // Growing to 2 x size + 3 elements makes the vector reallocate through the allocator. The old
    // elements keep 7, index n / 8 is the last of them, and the new tail holds 9; for n = 24 that
    // is 4 elements grown to 11.
    words.resize(words.size() * 2 + 3, 9);
    QCOMPARE(words.front(), quint64(7));
    QCOMPARE(words[n / 8], quint64(7));
    QCOMPARE(words.back(), quint64(9));
}

QTEST_GUILESS_MAIN(TstPixels)
#include "tst_pixels.moc"
