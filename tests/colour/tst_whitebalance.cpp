/*
 * Checks the white-balance operator against worked colour-science values and against a per-pixel
 * reference built from the same quantised state. AWB_SetTemperature or AWB_SetParamTemperatureTint
 * fills an AWB_COLOUR_STATE. AWB_QuantiseState turns that state into an integer 3 x 3 matrix and
 * per-channel white caps. AWB_RunWhiteBalanceEffectImage applies the effect in place through a
 * context created by AWB_WHITEBALANCE_Init. Accepted calls return 0 and rejected input returns -2,
 * and the other slots cover the sRGB tables, clamping, the matrix helpers and two contexts running
 * at once.
 */
#include <QtTest>
#include <thread>

#include "WhiteBalance.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

namespace {

// Owns one operator context per scope, released on destruction even when a failed QCOMPARE returns
// from the slot early.
struct Context {
    AWB_CONTEXT* ctx = nullptr;
    Context() { AWB_WHITEBALANCE_Init(&ctx); }
    ~Context() { AWB_WHITEBALANCE_Uninit(ctx); }
};

// Describes a TestImage as a BGR24 ColourImage over its own pixels, which remain owned by the
// TestImage.
ColourImage describe(TestImage& img) {
    return {img.width, img.height, COLOUR_FORMAT_BGR24, img.pitch, img.data()};
}

// Straightforward per-pixel white balance from the quantised state, to
// check the operator's folded tables byte for byte.
void referenceWhiteBalance(TestImage& img, int temperature, int tint) {
    AWB_COLOUR_STATE state;
    QCOMPARE(AWB_SetParamTemperatureTint(AWB_MODE_MANUAL, temperature, tint, &state), 0);
    int32_t mq[3][3], white[3];
    // mq is fixed point with 1024 meaning 1.0, as the >> 10 below shows, and white holds a cap for
    // each linear channel.
    AWB_QuantiseState(&state, mq, white);
    uint16_t lin[COLOUR_LIN_SIZE];
    uint8_t enc[COLOUR_ENC_SIZE];
    colourBuildLinearTable(lin);
    colourBuildEncodeTable(enc);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t* p = img.px(x, y);
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = qMin<int>(lin[p[k]], white[k]);
            for (int i = 0; i < 3; ++i) {
                // Row i of mq produces output channel i, and the sum is in linear units times
                // 1024.
                const int32_t s = mq[i][0] * c[0] + mq[i][1] * c[1] + mq[i][2] * c[2];
                int idx = s >> 10;
                // Negative sums go to index 0 and sums past the 12-bit range go to 4095, so enc is
                // never indexed out of range.
                if (s < 0) idx = 0;
                if (idx > 4095) idx = 4095;
                p[i] = enc[idx];
            }
        }
}

} // namespace

class TstWhiteBalance : public QObject {
    Q_OBJECT
private slots:
    // lin maps the 256 codes onto 0..4095 and enc maps the 4096 linear values back onto 0..255;
    // both ends must be exact.
    void srgbTables() {
        uint16_t lin[COLOUR_LIN_SIZE];
        uint8_t enc[COLOUR_ENC_SIZE];
        colourBuildLinearTable(lin);
        colourBuildEncodeTable(enc);
        QCOMPARE(lin[0], uint16_t(0));
        QCOMPARE(lin[255], uint16_t(4095));
        QCOMPARE(enc[0], uint8_t(0));
        QCOMPARE(enc[4095], uint8_t(255));
        // Code 10: x = 0.0392 <= 0.03928 is still on the linear toe.
        QCOMPARE(lin[10], uint16_t(10 / 255.0 / 12.92 * 4095 + 0.5));
        // Linear 12: x = 0.00293 <= 0.00304 is still on the linear toe.
        QCOMPARE(enc[12], uint8_t(12.92 * 12 / 4095.0 * 255 + 0.5));
    }

    // Each row holds a temperature, its expected chromaticity, the quantised matrix in row-major
    // order and the camera white per channel.
    void workedValues_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QList<int>>("mq");
        QTest::addColumn<QList<double>>("white");
        QTest::newRow("5000K") << 5000 << 0.34510 << 0.35162
                               << QList<int>{1030, -4, 0, 1, 1093, 1, 1, -27, 1068}
                               << QList<double>{1.0000, 0.9342, 0.9826};
        QTest::newRow("6500K") << 6500 << 0.31353 << 0.32353
                               << QList<int>{1056, -35, -9, 8, 1436, -4, 21, 97, 1524}
                               << QList<double>{1.0000, 0.7093, 0.6134};
        QTest::newRow("3000K") << 3000 << 0.43610 << 0.40419
                               << QList<int>{3466, 159, 44, -34, 1813, 25, -94, -523, 1340}
                               << QList<double>{0.2573, 0.5562, 1.0000};
    }
    void workedValues() {
        QFETCH(int, temperature);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QList<int>, mq);
        QFETCH(QList<double>, white);
        const ISP_XY xy = ispGet_xy_coord(temperature, 0);
        // The worked values are quoted to 5 and 4 decimals.
        QVERIFY(qAbs(xy.x - x) < 5e-6);
        QVERIFY(qAbs(xy.y - y) < 5e-6);
        AWB_COLOUR_STATE state;
        QCOMPARE(AWB_SetTemperature(temperature, 0, &state), 0);
        int32_t q[3][3], w[3];
        AWB_QuantiseState(&state, q, w);
        // k / 3 and k % 3 walk the quantised matrix row by row, in the same order as the list.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(q[k / 3][k % 3], mq[k]);
        // The white is checked on the unquantised state, to half a unit in the fourth decimal.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(state.cameraWhite.v[c] - white[c]) < 5e-5,
                     qPrintable(QString::number(c)));
    }

    // At 5000 K with tint 10 the state is exactly neutral: the matrix is the identity, whose
    // diagonal sits at k = 0, 4 and 8, and white is 1 on every channel.
    void neutralPairIsIdentity() {
        AWB_COLOUR_STATE state;
        QCOMPARE(AWB_SetTemperature(5000, 10, &state), 0);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(state.cameraToBGR.m[k], k % 4 == 0 ? 1.0 : 0.0);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(state.cameraWhite.v[c], 1.0);
        // Every byte then only goes through linearisation and re-encoding.
        uint16_t lin[COLOUR_LIN_SIZE];
        uint8_t enc[COLOUR_ENC_SIZE];
        colourBuildLinearTable(lin);
        colourBuildEncodeTable(enc);
        TestImage img(256, 1);
        // All 256 codes are covered, with blue and red rising while green falls, so each channel
        // meets every value.
        for (int x = 0; x < 256; ++x)
            img.set(x, 0, x, 255 - x, x);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, 5000, 10}, &d), 0);
        for (int x = 0; x < 256; ++x)
            QCOMPARE(bgrAt(img, x, 0), bgr(enc[lin[x]], enc[lin[255 - x]], enc[lin[x]]));
    }

    void clamping_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("tint");
        QTest::addColumn<int>("sameTemperature");
        QTest::addColumn<int>("sameTint");
        // Out-of-range temperature and tint are clamped to 2000..12000 K and -150..150 rather than
        // refused, so each call must give the same bytes as the call at the limit.
        QTest::newRow("1500K as 2000K") << 1500 << 0 << 2000 << 0;
        QTest::newRow("20000K as 12000K") << 20000 << 0 << 12000 << 0;
        QTest::newRow("tint 400 as 150") << 6500 << 400 << 6500 << 150;
        QTest::newRow("tint -400 as -150") << 6500 << -400 << 6500 << -150;
    }
    void clamping() {
        QFETCH(int, temperature);
        QFETCH(int, tint);
        QFETCH(int, sameTemperature);
        QFETCH(int, sameTint);
        TestImage a(17, 5), b(17, 5);
        a.fillSeeded(7);
        b.fillSeeded(7);
        Context c;
        const ColourImage da = describe(a), db = describe(b);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, temperature, tint}, &da),
                 0);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, sameTemperature, sameTint},
                                                &db),
                 0);
        QVERIFY(a.samePixels(b));
    }

    void negativeRedWhiteIgnoresRed() {
        AWB_COLOUR_STATE state;
        QCOMPARE(AWB_SetTemperature(12000, 150, &state), 0);
        // At 12000 K and tint 150 the third white component, red in this BGR order, comes out
        // negative.
        QVERIFY(state.cameraWhite.v[2] < 0);
        int32_t q[3][3], w[3];
        AWB_QuantiseState(&state, q, w);
        // The quantised red cap is then 0, so the cap discards red input, and three pixels that
        // differ only in red must come out identical.
        QCOMPARE(w[2], 0);
        TestImage img(3, 1);
        img.set(0, 0, 90, 120, 0);
        img.set(1, 0, 90, 120, 128);
        img.set(2, 0, 90, 120, 255);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, 12000, 150}, &d), 0);
        QCOMPARE(bgrAt(img, 1, 0), bgrAt(img, 0, 0));
        QCOMPARE(bgrAt(img, 2, 0), bgrAt(img, 0, 0));
    }

    void whiteStaysWhite() {
        TestImage img(2, 2);
        img.fill(255, 255, 255);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, 6500, 0}, &d), 0);
        QCOMPARE(bgrAt(img, 1, 1), bgr(255, 255, 255));
    }

    void miredOnTableRow() {
        // 5000 K is 200 mired, row 14 exactly: the row's own Planckian point.
        const double u = 0.21142, v = 0.32312, den = u - 4 * v + 2;
        // The row's CIE 1960 u, v converts to x = 1.5 u / (u - 4 v + 2) and y = v / (u - 4 v + 2).
        // The 1e-12 tolerance requires that point to come back unchanged.
        const ISP_XY xy = ispGet_xy_coord(5000, 0);
        QVERIFY(qAbs(xy.x - 1.5 * u / den) < 1e-12);
        QVERIFY(qAbs(xy.y - v / den) < 1e-12);
    }

    void matrixHelpers() {
        const ISP_MATRIX m = ispMatrixInit(1, 2, 3, 4, 5, 6, 7, 8, 9);
        // Reversing both the row and the column order moves 9 to the top left and 1 to the bottom
        // right, while 5 stays in the centre.
        const ISP_MATRIX r = ispMatrixRGBtoBGR(&m);
        QCOMPARE(r.m[0], 9.0);
        QCOMPARE(r.m[4], 5.0);
        QCOMPARE(r.m[8], 1.0);
        ISP_MATRIX out = ispMatrixInit(7, 7, 7, 7, 7, 7, 7, 7, 7);
        // The rows 1 2 3, 4 5 6 and 7 8 9 have determinant 0, so inversion fails and the target
        // must keep its 7s.
        QCOMPARE(ispInvert(&out, &m), AWB_ERR_PARAM); // singular: target untouched
        QCOMPARE(out.m[0], 7.0);
        // The determinant is 2 x 12 + 1 x 1 = 25, so the matrix is invertible and a times its
        // inverse must give the identity within 1e-12.
        const ISP_MATRIX a = ispMatrixInit(2, 0, 1, 1, 3, 0, 0, 1, 4);
        QCOMPARE(ispInvert(&out, &a), 0);
        const ISP_MATRIX id = ispMultiMatrix(&a, &out);
        for (int k = 0; k < 9; ++k)
            QVERIFY(qAbs(id.m[k] - (k % 4 == 0 ? 1.0 : 0.0)) < 1e-12);
    }

    void pixelsMatchReference_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("tint");
        QTest::newRow("2000K tint -150") << 2000 << -150;
        QTest::newRow("3000K") << 3000 << 0;
        QTest::newRow("5000K tint 0") << 5000 << 0;
        QTest::newRow("6500K tint 40") << 6500 << 40;
        QTest::newRow("12000K tint 150") << 12000 << 150;
    }
    void pixelsMatchReference() {
        QFETCH(int, temperature);
        QFETCH(int, tint);
        TestImage img(31, 9), ref(31, 9);
        img.fillSeeded(11);
        ref.fillSeeded(11);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, temperature, tint}, &d),
                 0);
        referenceWhiteBalance(ref, temperature, tint);
        QVERIFY(img.samePixels(ref));
        QVERIFY(img.guardsIntact());
    }

    void badInput_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("nullPixels");
        QTest::addColumn<bool>("nullContext");
        // Each row breaks one input and every call must return -2. Pitch 13 is valid for width 4,
        // 11 is below 3 x 4, and format 2 and mode 0 are refused.
        QTest::newRow("null context") << 4 << 2 << 13 << 1 << 8 << false << true;
        QTest::newRow("null pixels") << 4 << 2 << 13 << 1 << 8 << true << false;
        QTest::newRow("zero width") << 0 << 2 << 13 << 1 << 8 << false << false;
        QTest::newRow("negative height") << 4 << -1 << 13 << 1 << 8 << false << false;
        QTest::newRow("pitch below 3 x width") << 4 << 2 << 11 << 1 << 8 << false << false;
        QTest::newRow("format 2") << 4 << 2 << 13 << 2 << 8 << false << false;
        QTest::newRow("mode 0") << 4 << 2 << 13 << 1 << 0 << false << false;
    }
    void badInput() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, format);
        QFETCH(int, mode);
        QFETCH(bool, nullPixels);
        QFETCH(bool, nullContext);
        TestImage img(4, 2);
        img.fillSeeded(3);
        TestImage before = img;
        Context c;
        const ColourImage d = {width, height, format, pitch, nullPixels ? nullptr : img.data()};
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(nullContext ? nullptr : c.ctx, {mode, 6500, 0}, &d),
                 -2);
        // A null image descriptor is refused as well, even with a valid context.
        QCOMPARE(AWB_RunWhiteBalanceEffectImage(c.ctx, {AWB_MODE_MANUAL, 6500, 0}, nullptr), -2);
        QVERIFY(img.samePixels(before));
    }

    void stateIsPerCall() {
        // Two threads balance to different whites at the same time; each
        // must get exactly what it gets alone.
        TestImage warm(64, 48), cold(64, 48), warmRef(64, 48), coldRef(64, 48);
        for (TestImage* t : {&warm, &cold, &warmRef, &coldRef})
            t->fillSeeded(5);
        referenceWhiteBalance(warmRef, 3000, 0);
        referenceWhiteBalance(coldRef, 9000, -60);
        Context c1, c2;
        // Each thread drives its own context 200 times on a freshly seeded image and keeps only
        // the last result. Return values are not checked inside the threads; the pixel comparison
        // after the joins covers them.
        auto loop = [](AWB_CONTEXT* ctx, TestImage* img, int t, int tint) {
            for (int i = 0; i < 200; ++i) {
                TestImage work(img->width, img->height);
                work.fillSeeded(5);
                const ColourImage d = describe(work);
                AWB_RunWhiteBalanceEffectImage(ctx, {AWB_MODE_MANUAL, t, tint}, &d);
                if (i == 199) *img = work;
            }
        };
        // The two contexts are distinct and run at the same time, so a call must not disturb the
        // other context's result.
        std::thread a(loop, c1.ctx, &warm, 3000, 0);
        std::thread b(loop, c2.ctx, &cold, 9000, -60);
        a.join();
        b.join();
        QVERIFY(warm.samePixels(warmRef));
        QVERIFY(cold.samePixels(coldRef));
    }
};

VELMORA_TEST_MAIN(TstWhiteBalance)

#include "tst_whitebalance.moc"
