#include <QtTest>

#include "LxBGRData.h"
#include "LxMath.h"
#include "guardedbuffer.h"

#include <cstring>

namespace {
// A YUYV record over guarded memory of exactly pitch x height bytes.
struct GuardedYuyv {
    GuardedYuyv(int width, int height, int pitch) : memory(size_t(pitch) * size_t(height)) {
        off.pixelFormat = LX_PIXFMT_YUYV;
        off.width = width;
        off.height = height;
        off.planes[0] = memory.data();
        off.pitches[0] = pitch;
    }
    GuardedBuffer memory;
    LxOffscreen off;
};

// A B-G-R buffer over guarded memory of exactly pitch x height bytes.
struct GuardedBgr {
    GuardedBgr(int width, int height)
        : pitch((width * 24 + 31) / 32 * 4), memory(size_t(pitch) * size_t(height)),
          bgr(memory.data(), width, height, pitch) {}
    int pitch;
    GuardedBuffer memory;
    LxBGRData bgr;
};

int pairBytes(int width) {
    return 4 * ((width + 1) / 2);
}
} // namespace

// Every conversion stays inside records made by allocOffscreen, at any size:
// the rows of an odd width end with a whole pixel pair, which libyuv writes
// and reads. Memory ends at a guard page, so an overrun of even two bytes
// faults here in a plain build.
class TstOddSizes : public QObject {
    Q_OBJECT
private slots:
    void conversionsStayInside_data();
    void conversionsStayInside();
    void shortPitchRefused_data();
    void shortPitchRefused();
};

void TstOddSizes::conversionsStayInside_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1x1") << 1 << 1;
    QTest::newRow("2x1") << 2 << 1;
    QTest::newRow("3x1") << 3 << 1;
    QTest::newRow("1x7") << 1 << 7;
    QTest::newRow("5x3 odd area") << 5 << 3;
    QTest::newRow("7x2 odd width") << 7 << 2;
    QTest::newRow("33x17 past one strip") << 33 << 17;
    QTest::newRow("64x33 even") << 64 << 33;
}

void TstOddSizes::conversionsStayInside() {
    QFETCH(int, width);
    QFETCH(int, height);

    LxOffscreen made;
    made.pixelFormat = LX_PIXFMT_YUYV;
    made.width = width;
    made.height = height;
    LxMath::allocOffscreen(&made);
    QVERIFY(made.planes[0]);
    std::free(made.planes[0]);
    // Whole pairs: 2 x width when even, one pair more when odd.
    QCOMPARE(made.pitches[0], pairBytes(width));

    GuardedBgr source(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = source.memory.data() + y * source.pitch + 3 * x;
            p[0] = uint8_t(40 + 3 * x);
            p[1] = uint8_t(90 + 5 * y);
            p[2] = uint8_t(120);
        }
    GuardedYuyv yuyv(width, height, made.pitches[0]);
    QVERIFY(LxMath::BGR2YUYV(source.bgr, &yuyv.off));

    GuardedBgr back(width, height);
    QVERIFY(LxMath::YUYV2BGR(&yuyv.off, back.bgr));
    // The round trip is lossy (shared chroma per pair); studio-range luma
    // keeps every channel within a few levels on this gentle ramp.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3 * width; ++x) {
            const int a = source.memory.data()[y * source.pitch + x];
            const int b = back.memory.data()[y * back.pitch + x];
            QVERIFY2(std::abs(a - b) <= 6,
                     qPrintable(QStringLiteral("%1,%2: %3 vs %4").arg(x / 3).arg(y).arg(a).arg(b)));
        }

    GuardedBuffer bgra(size_t(4) * width * height);
    LxMath::offscreen2BGRAData(bgra.data(), &yuyv.off);
    QCOMPARE(int(bgra.data()[size_t(4) * width * height - 1]), 255); // opaque last pixel

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    GuardedYuyv fromImage(width, height, made.pitches[0]);
    QCOMPARE(LxMath::image2Offscreen(image, &fromImage.off), &fromImage.off);
    GuardedBgr decoded(width, height);
    QVERIFY(LxMath::YUYV2BGR(&fromImage.off, decoded.bgr));
    const uint8_t* last = decoded.memory.data() + (height - 1) * decoded.pitch + 3 * (width - 1);
    QVERIFY(std::abs(last[2] - 200) <= 3 && std::abs(last[1] - 100) <= 3 &&
            std::abs(last[0] - 50) <= 3);
}

void TstOddSizes::shortPitchRefused_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pitch");
    QTest::newRow("odd width, 2 x width") << 5 << 10;
    QTest::newRow("even width, one short") << 6 << 11;
    QTest::newRow("zero pitch") << 4 << 0;
    QTest::newRow("negative pitch") << 4 << -8;
}

void TstOddSizes::shortPitchRefused() {
    QFETCH(int, width);
    QFETCH(int, pitch);
    const int height = 3;
    const size_t bytes = size_t(std::max(pitch, 1)) * height;
    GuardedBuffer plane(bytes);
    std::memset(plane.data(), 0xA5, bytes);
    LxOffscreen off;
    off.pixelFormat = LX_PIXFMT_YUYV;
    off.width = width;
    off.height = height;
    off.planes[0] = plane.data();
    off.pitches[0] = pitch;

    GuardedBgr bgr(width, height);
    QVERIFY(!LxMath::BGR2YUYV(bgr.bgr, &off));
    QVERIFY(!LxMath::YUYV2BGR(&off, bgr.bgr));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    LxMath::image2Offscreen(image, &off);
    GuardedBuffer bgra(size_t(4) * width * height);
    std::memset(bgra.data(), 0, bgra.size());
    LxMath::offscreen2BGRAData(bgra.data(), &off);
    for (size_t i = 0; i < bytes; ++i)
        QCOMPARE(int(plane.data()[i]), 0xA5);
    for (size_t i = 0; i < bgra.size(); ++i)
        QCOMPARE(int(bgra.data()[i]), 0);
}

QTEST_GUILESS_MAIN(TstOddSizes)
#include "tst_oddsizes.moc"
