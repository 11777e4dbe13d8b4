/*
 * Checks the photo-filter operators on small BGR test images against hand-worked pixels and
 * per-pixel reference loops. Each slot with a _data twin runs once per row. The _data function
 * declares columns and rows, and the slot fetches them, builds a TestImage, runs one Execute call
 * and reads bytes back through bgrAt or px. Pixel triples from bgr are in blue, green, red order.
 * Successful calls return 1. Rejected ones return 0 and must leave the seeded image byte-identical
 * to a twin filled from the same seed.
 */
#include <QtTest>

#include "PhotoFilters.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

class TstPhotoFilters : public QObject {
    Q_OBJECT
private slots:
    // Rows are contrast, input grey and expected grey. At 100 a dark 64 halves to 32 while a
    // bright 192 moves out to 224, and at -100 both are pulled toward the middle, to 96 and 160.
    void contrast_data() {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("100: 64 -> 32") << 100 << 64 << 32;
        QTest::newRow("100: 192 -> 224") << 100 << 192 << 224;
        QTest::newRow("100: 32 -> 16") << 100 << 32 << 16;
        QTest::newRow("-100: 64 -> 96") << -100 << 64 << 96;
        QTest::newRow("-100: 192 -> 160") << -100 << 192 << 160;
        // The ends 0 and 255 and the middle 128 must come back unchanged at every contrast tried,
        // including the odd value -37.
        for (int c : {-100, -37, 100})
            for (int v : {0, 128, 255})
                QTest::addRow("%d keeps %d", c, v) << c << v << v;
        // Contrast 250 must give the same 32 as contrast 100, so contrast above the range is
        // clamped rather than refused, unlike out-of-range saturation.
        QTest::newRow("250 clamps to 100") << 250 << 64 << 32;
    }
    void contrast() {
        QFETCH(int, contrast);
        QFETCH(int, in);
        QFETCH(int, out);
        // A two-pixel row filled with one grey; saturation 0 isolates contrast, and the second
        // pixel is the one compared.
        TestImage img(2, 1);
        img.fill(in, in, in);
        QCOMPARE(ExecuteContrastSaturationImage(img.data(), 2, 1, img.pitch, contrast, 0), 1);
        QCOMPARE(bgrAt(img, 1, 0), bgr(out, out, out));
    }

    void saturation_data() {
        QTest::addColumn<int>("saturation");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // The channels keep the pixel's maximum, 200. At 100 each channel's distance below it
        // doubles (B 100 goes to 0, G 150 goes to 100). At -100 the distances vanish, and a grey
        // pixel has no distance to scale.
        QTest::newRow("100") << 100 << bgr(100, 150, 200) << bgr(0, 100, 200);
        QTest::newRow("-100 makes grey at the maximum")
            << -100 << bgr(100, 150, 200) << bgr(200, 200, 200);
        QTest::newRow("grey unchanged by 100") << 100 << bgr(77, 77, 77) << bgr(77, 77, 77);
        QTest::newRow("grey unchanged by -60") << -60 << bgr(200, 200, 200) << bgr(200, 200, 200);
    }
    void saturation() {
        QFETCH(int, saturation);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        TestImage img(1, 1);
        // The QByteArray holds B, G, R, and each char is cast back to uint8_t because char may be
        // signed.
        img.set(0, 0, uint8_t(in[0]), uint8_t(in[1]), uint8_t(in[2]));
        QCOMPARE(ExecuteContrastSaturationImage(img.data(), 1, 1, img.pitch, 0, saturation), 1);
        QCOMPARE(bgrAt(img, 0, 0), out);
    }

    // Saturation one step outside -100..100, in either direction, must be refused.
    void saturationOutOfRangeRejected_data() {
        QTest::addColumn<int>("saturation");
        QTest::newRow("101") << 101;
        QTest::newRow("-101") << -101;
    }
    void saturationOutOfRangeRejected() {
        QFETCH(int, saturation);
        TestImage img(5, 3), before(5, 3);
        img.fillSeeded(1);
        before.fillSeeded(1);
        // Contrast 50 on its own is valid, so the 0 return comes from saturation; the image must
        // stay exactly as seeded.
        QCOMPARE(ExecuteContrastSaturationImage(img.data(), 5, 3, img.pitch, 50, saturation), 0);
        QVERIFY(img.samePixels(before));
    }

    // The weights 306, 601 and 117 sum to 1024, so Y = (306 R + 601 G + 117 B) >> 10. Blue 255
    // gives 29835 >> 10 = 29, green gives 149, red gives 76 and white gives exactly 255.
    void blackAndWhite_data() {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<int>("y");
        QTest::newRow("blue") << bgr(255, 0, 0) << 29;
        QTest::newRow("green") << bgr(0, 255, 0) << 149;
        QTest::newRow("red") << bgr(0, 0, 255) << 76;
        QTest::newRow("white") << bgr(255, 255, 255) << 255;
    }
    void blackAndWhite() {
        QFETCH(QByteArray, in);
        QFETCH(int, y);
        TestImage img(1, 1);
        img.set(0, 0, uint8_t(in[0]), uint8_t(in[1]), uint8_t(in[2]));
        QCOMPARE(ExecuteBlackAndWhite(img.data(), 1, 1, img.pitch), 1);
        QCOMPARE(bgrAt(img, 0, 0), bgr(y, y, y));
    }

    void crossProcessing_data() {
        // Expected B, G, R; -1 marks a free node of the table, not checked.
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QList<int>>("out");
        QTest::newRow("black") << bgr(0, 0, 0) << QList<int>{0, 0, 0};
        // Grey 128 sits on a table node, so all three outputs must land exactly on that node.
        QTest::newRow("grey 128 on its node") << bgr(128, 128, 128) << QList<int>{100, 150, 126};
        // Diagonal nodes of the table, k = 1..15 at level 16 k.
        const int diag[3][16] = {
            {0, 5, 11, 15, 20, 32, 51, 65, 100, 144, 181, 211, 230, 242, 249, 252},
            {0, 8, 17, 26, 42, 66, 98, 127, 150, 178, 200, 221, 236, 247, 252, 255},
            {0, 12, 22, 34, 40, 59, 82, 97, 126, 154, 183, 205, 217, 232, 236, 246}};
        // Each grey 16 k must map to the diagonal entries for k, read per channel in B, G, R
        // order.
        for (int k = 1; k < 16; ++k)
            QTest::addRow("grey %d", 16 * k)
                << bgr(16 * k, 16 * k, 16 * k) << QList<int>{diag[0][k], diag[1][k], diag[2][k]};
        // Pure-colour axes: each output channel on its own axis node.
        QTest::newRow("blue 128") << bgr(128, 0, 0) << QList<int>{60, -1, -1};
        QTest::newRow("green 128") << bgr(0, 128, 0) << QList<int>{-1, 115, -1};
        QTest::newRow("red 128") << bgr(0, 0, 128) << QList<int>{-1, -1, 121};
    }
    void crossProcessing() {
        QFETCH(QByteArray, in);
        QFETCH(QList<int>, out);
        TestImage img(1, 1);
        img.set(0, 0, uint8_t(in[0]), uint8_t(in[1]), uint8_t(in[2]));
        QCOMPARE(ExecuteCrossProcessingImage(img.data(), 1, 1, img.pitch), 1);
        // Channels marked -1 are skipped; the others are compared as raw bytes through px, in B,
        // G, R order.
        for (int c = 0; c < 3; ++c)
            if (out[c] >= 0) QCOMPARE(int(img.px(0, 0)[c]), out[c]);
    }

    void photoFilter_data() {
        // Filter colour (R 255, G 128, B 0) throughout.
        QTest::addColumn<int>("opacity");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // Opacity 0 must leave the pixel untouched, whether or not luminosity is preserved.
        QTest::newRow("opacity 0") << 0 << true << bgr(10, 120, 230) << bgr(10, 120, 230);
        QTest::newRow("opacity 0, multiply")
            << 0 << false << bgr(10, 120, 230) << bgr(10, 120, 230);
        QTest::newRow("preserve, grey 128")
            << 50 << true << bgr(128, 128, 128) << bgr(97, 124, 146);
        QTest::newRow("preserve, grey 20") << 50 << true << bgr(20, 20, 20) << bgr(12, 19, 22);
        QTest::newRow("multiply, grey 128")
            << 50 << false << bgr(128, 128, 128) << bgr(62, 95, 126);
        QTest::newRow("multiply, white, opacity 100")
            << 100 << false << bgr(255, 255, 255) << bgr(0, 128, 251);
    }
    void photoFilter() {
        QFETCH(int, opacity);
        QFETCH(bool, preserve);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        TestImage img(1, 1);
        img.set(0, 0, uint8_t(in[0]), uint8_t(in[1]), uint8_t(in[2]));
        // After the pitch, the filter colour is passed as R, G, B, followed by opacity and the
        // preserve flag.
        QCOMPARE(
            ExecutePhotoFilterImage(img.data(), 1, 1, img.pitch, 255, 128, 0, opacity, preserve),
            1);
        QCOMPARE(bgrAt(img, 0, 0), out);
    }

    // On an all-white 41 x 31 image r2 = 21^2 + 16^2 = 697. The corner (0, 0) has d2 = 697, so t =
    // 1 and at amount 100 the factor is 2^(-4) x 1024 = 64, giving 255 x 64 >> 10 = 15.
    void vignetting() {
        TestImage img(41, 31);
        img.fill(255, 255, 255);
        QCOMPARE(ExecuteVignetting(img.data(), 41, 31, img.pitch, 100), 1);
        QCOMPARE(bgrAt(img, 0, 0), bgr(15, 15, 15));
        // Centre (cx, cy) = ((w + 1) >> 1, (h + 1) >> 1).
        QCOMPARE(bgrAt(img, 21, 16), bgr(255, 255, 255));
        // Factors fall monotonically from the centre along the row.
        for (int x = 1; x <= 21; ++x)
            QVERIFY(img.px(x, 16)[0] >= img.px(x - 1, 16)[0]);
        QVERIFY(img.guardsIntact());
    }

    void chunkedOperatorsMatchReference_data() {
        // Widths around the 256-pixel chunk the operators split rows into.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("amount");
        // Each row gives width, height and the vignetting amount. 256 fills exactly one chunk, 257
        // and 300 spill into a partial second chunk, and 17 and 1 stay inside one chunk.
        QTest::newRow("300 x 7, 100") << 300 << 7 << 100;
        QTest::newRow("257 x 4, 37") << 257 << 4 << 37;
        QTest::newRow("256 x 3, 1") << 256 << 3 << 1;
        QTest::newRow("17 x 9, 64") << 17 << 9 << 64;
        QTest::newRow("1 x 1, 100") << 1 << 1 << 100;
    }
    void chunkedOperatorsMatchReference() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, amount);
        // Both operator images start from the same seed as the reference, so any difference comes
        // from the operator alone.
        TestImage bw(width, height), vig(width, height), ref(width, height);
        bw.fillSeeded(71);
        vig.fillSeeded(71);

        // Black and white written out per pixel.
        ref.fillSeeded(71);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = ref.px(x, y);
                // These are the same 306/601/117 weights; the sum peaks at 1024 x 255, so after
                // the shift the value never exceeds 255.
                const uint8_t v =
                    static_cast<uint8_t>((306 * p[2] + 601 * p[1] + 117 * p[0]) >> 10);
                p[0] = p[1] = p[2] = v;
            }
        QCOMPARE(ExecuteBlackAndWhite(bw.data(), width, height, bw.pitch), 1);
        QVERIFY(bw.samePixels(ref));
        QVERIFY(bw.guardsIntact());

        // Vignetting written out per pixel from its definition.
        ref.fillSeeded(71);
        // The centre rounds up, and r2 is the squared distance from the centre to corner (0, 0).
        // No pixel lies farther from the centre, so t stays within 0..1.
        const long long cx = (width + 1) >> 1, cy = (height + 1) >> 1, r2 = cx * cx + cy * cy;
        int bits = 0;
        // bits ends as the bit length of r2; for example, 697 needs 10 bits.
        while ((r2 >> bits) != 0)
            ++bits;
        // At most 12 significant bits of distance are kept. For 300 x 7, r2 = 150^2 + 4^2 = 22516
        // has 15 bits, so d2 loses its low 3 bits before the division; when r2 is below 4096
        // nothing is dropped.
        const int shift = qMax(bits, 12) - 12;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const long long d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                const double t = double((d2 >> shift) << shift) / double(r2);
                // The factor is in 10-bit fixed point, 2^(-0.04 x amount x t) x 1024 rounded, so
                // it is 1024 at the centre and everywhere when amount is 0.
                const int m = int(std::pow(2.0, t * (-amount * 0.02) * 2.0) * 1024.0 + 0.5);
                uint8_t* p = ref.px(x, y);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>((p[c] * m) >> 10);
            }
        QCOMPARE(ExecuteVignetting(vig.data(), width, height, vig.pitch, amount), 1);
        QVERIFY(vig.samePixels(ref));
        QVERIFY(vig.guardsIntact());
    }

    // Amount 0 makes every factor 1024, so each byte is multiplied and shifted back to itself.
    void vignettingZeroChangesNothing() {
        TestImage img(8, 6), before(8, 6);
        img.fillSeeded(21);
        before.fillSeeded(21);
        QCOMPARE(ExecuteVignetting(img.data(), 8, 6, img.pitch, 0), 1);
        QVERIFY(img.samePixels(before));
    }

    // Each row breaks one precondition. Pitch 13 is valid for width 4, since the pitch only needs
    // to reach 3 x 4 = 12.
    void badInput_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("nullPixels");
        QTest::newRow("null pixels") << 4 << 3 << 13 << true;
        QTest::newRow("zero width") << 0 << 3 << 13 << false;
        QTest::newRow("negative width") << -4 << 3 << 13 << false;
        QTest::newRow("zero height") << 4 << 0 << 13 << false;
        QTest::newRow("pitch below 3 x width") << 4 << 3 << 11 << false;
        QTest::newRow("negative pitch") << 4 << 3 << -13 << false;
    }
    void badInput() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(bool, nullPixels);
        TestImage img(4, 3), before(4, 3);
        img.fillSeeded(6);
        before.fillSeeded(6);
        // All six operators, lens blur included, are given the same bad arguments and must return
        // 0 without touching the image.
        uint8_t* p = nullPixels ? nullptr : img.data();
        QCOMPARE(ExecuteContrastSaturationImage(p, width, height, pitch, 50, 50), 0);
        QCOMPARE(ExecuteBlackAndWhite(p, width, height, pitch), 0);
        QCOMPARE(ExecuteCrossProcessingImage(p, width, height, pitch), 0);
        QCOMPARE(ExecutePhotoFilterImage(p, width, height, pitch, 255, 0, 0, 50, true), 0);
        QCOMPARE(ExecuteVignetting(p, width, height, pitch, 50), 0);
        TestImage dst(4, 3);
        QCOMPARE(ExecuteLensBlur(p, width, height, pitch, dst.data(), 3, 50), 0);
        QVERIFY(img.samePixels(before));
        QVERIFY(img.guardsIntact());
    }
};

VELMORA_TEST_MAIN(TstPhotoFilters)

#include "tst_photofilters.moc"
