/*
 * Tests the brightness and sharpness effects of the ACE library on small BGR images, edited in
 * place. Brightness is checked against a table of fixed outputs and the shape of its 4096-entry
 * table. Sharpness is checked against `referenceSharpen`, a plain unsharp mask, for thresholds,
 * sizes and an untouched two-pixel border. Bad descriptions must return -2 and leave the pixels
 * alone. `Context` creates and releases an ACE context for each test, and `describe` points a
 * `ColourImage` at a `TestImage`'s own pixels, so the effects write into that image.
 */
#include <QtTest>

#include "AceEffect.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

namespace {

// Calls ACE_EXP_Init on construction and ACE_EXP_Uninit on destruction, so each test's context is
// released when the test returns.
struct Context {
    ACE_CONTEXT* ctx = nullptr;
    Context() { ACE_EXP_Init(&ctx); }
    ~Context() { ACE_EXP_Uninit(ctx); }
};

ColourImage describe(TestImage& img) {
    return {img.width, img.height, COLOUR_FORMAT_BGR24, img.pitch, img.data()};
}

// Unsharp mask written directly from its definition (whole planes, no ring).
void referenceSharpen(TestImage& img, int m) {
    const int w = img.width, h = img.height;
    if (m == 0 || w < 5 || h < 5) return;
    std::vector<int> Y(w * h), H(w * h), B(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = img.px(x, y);
            // The weights apply to B, G and R in that order and sum to 1024, so >> 10 maps a grey
            // pixel to its own value.
            Y[y * w + x] = (117 * p[0] + 601 * p[1] + 306 * p[2]) >> 10;
        }
    // The kernel sums to 16, so >> 4 keeps a flat area at its level. The horizontal pass fills
    // columns 2..w-3 and the vertical pass rows 2..h-3.
    const int k[5] = {1, 4, 6, 4, 1};
    for (int y = 0; y < h; ++y)
        for (int x = 2; x < w - 2; ++x) {
            int s = 0;
            for (int i = 0; i < 5; ++i)
                s += k[i] * Y[y * w + x + i - 2];
            H[y * w + x] = s >> 4;
        }
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            int s = 0;
            for (int i = 0; i < 5; ++i)
                s += k[i] * H[(y + i - 2) * w + x];
            B[y * w + x] = s >> 4;
        }
    // The threshold falls as the amount grows: 100 gives 0, 99 to 75 give 1, 74 to 50 give 2, 49
    // to 25 give 3, and below 25 gives 4.
    const int t = 4 - m / 25;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const int d = Y[y * w + x] - B[y * w + x];
            if (qAbs(d) <= t) continue;
            // The same change goes to all three channels. With d = 1 and m = 100, c = 1000 >> 8 =
            // 3; with d = -5 and m = 10, c = -500 >> 8 = -2, since the shift rounds down.
            const int c = (d * m * 10) >> 8;
            uint8_t* p = img.px(x, y);
            for (int i = 0; i < 3; ++i)
                p[i] = static_cast<uint8_t>(qBound(0, p[i] + c, 255));
        }
}

} // namespace

class TstAce : public QObject {
    Q_OBJECT
private slots:
    void brightnessCurve_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // Each row gives amount, input level and output level for a grey pixel. Positive amounts
        // raise the mid-tones, negative ones lower them, and 0 and 255 stay fixed for every
        // amount.
        const int rows[][3] = {{50, 1, 2},     {50, 16, 23},   {50, 64, 83},    {50, 128, 157},
                               {50, 192, 221}, {100, 64, 97},  {100, 128, 177}, {100, 192, 235},
                               {-50, 16, 10},  {-50, 64, 49},  {-50, 128, 102}, {-50, 192, 161},
                               {-100, 1, 0},   {-100, 64, 41}, {-100, 128, 88}, {-100, 192, 141}};
        for (const auto& r : rows)
            QTest::addRow("amount %d: %d -> %d", r[0], r[1], r[2]) << r[0] << r[1] << r[2];
        for (int a : {-100, -50, -1, 1, 50, 100}) {
            QTest::addRow("amount %d keeps 0", a) << a << 0 << 0;
            QTest::addRow("amount %d keeps 255", a) << a << 255 << 255;
        }
    }
    void brightnessCurve() {
        QFETCH(int, amount);
        QFETCH(int, in);
        QFETCH(int, out);
        TestImage img(1, 1);
        img.fill(in, in, in);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(ACE_RunBrightnessEffectImage(c.ctx, amount, &d), 0);
        QCOMPARE(bgrAt(img, 0, 0), bgr(out, out, out));
    }

    void brightnessTableShape() {
        uint16_t t[4096];
        // For amount 100 the ends stay 0 and 4095 and no inner entry falls below its index. For
        // -100 no inner entry rises above it.
        ACE_BrighnessTable(t, 100);
        QCOMPARE(t[0], uint16_t(0));
        QCOMPARE(t[4095], uint16_t(4095));
        for (int k = 1; k < 4095; ++k)
            QVERIFY(t[k] >= k);
        ACE_BrighnessTable(t, -100);
        for (int k = 1; k < 4095; ++k)
            QVERIFY(t[k] <= k);
    }

    void zeroAmountsChangeNothing() {
        TestImage img(9, 7), before(9, 7);
        // The same seed fills both images alike, so `before` is an exact copy to compare with.
        img.fillSeeded(2);
        before.fillSeeded(2);
        Context c;
        const ColourImage d = describe(img);
        QCOMPARE(ACE_RunBrightnessEffectImage(c.ctx, 0, &d), 0);
        QCOMPARE(ACE_RunSharpnessEffectImage(c.ctx, 0, &d), 0);
        QVERIFY(img.samePixels(before));
    }

    void badInput_data() {
        QTest::addColumn<bool>("nullContext");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("nullPixels");
        QTest::newRow("null context") << true << 1 << 6 << 19 << false;
        QTest::newRow("format 0") << false << 0 << 6 << 19 << false;
        QTest::newRow("format 3") << false << 3 << 6 << 19 << false;
        QTest::newRow("zero width") << false << 1 << 0 << 19 << false;
        // Pitch 17 is below 18, three bytes for each of 6 pixels; the valid rows use 19.
        QTest::newRow("pitch below 3 x width") << false << 1 << 6 << 17 << false;
        QTest::newRow("null pixels") << false << 1 << 6 << 19 << true;
    }
    void badInput() {
        QFETCH(bool, nullContext);
        QFETCH(int, format);
        QFETCH(int, width);
        QFETCH(int, pitch);
        QFETCH(bool, nullPixels);
        TestImage img(6, 6), before(6, 6);
        img.fillSeeded(4);
        before.fillSeeded(4);
        Context c;
        const ColourImage d = {width, 6, format, pitch, nullPixels ? nullptr : img.data()};
        QCOMPARE(ACE_RunBrightnessEffectImage(nullContext ? nullptr : c.ctx, 50, &d), -2);
        if (!nullContext) // sharpness does not use the context
            QCOMPARE(ACE_RunSharpnessEffectImage(c.ctx, 50, &d), -2);
        QVERIFY(img.samePixels(before));
    }

    void sharpnessThresholds_data() {
        // A grey 100 image (Y = 100) with one centre pixel raised by delta;
        // the centre's blur is 100 + ((6 * ((6 * delta) >> 4)) >> 4), so
        // d = delta - that. Columns: amount, delta, d, change of the centre.
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("change");
        QTest::newRow("100: t 0, d 1 -> 3") << 100 << 1 << 1 << 3;
        QTest::newRow("99: t 1, d 1 -> none") << 99 << 1 << 1 << 0;
        QTest::newRow("75: t 1, d 2 -> 5") << 75 << 2 << 2 << 5;
        QTest::newRow("74: t 2, d 2 -> none") << 74 << 2 << 2 << 0;
        QTest::newRow("50: t 2, d 3 -> 5") << 50 << 3 << 3 << 5;
        QTest::newRow("25: t 3, d 4 -> 3") << 25 << 4 << 4 << 3;
        QTest::newRow("24: t 4, d 4 -> none") << 24 << 4 << 4 << 0;
        QTest::newRow("10: t 4, d 4 -> none") << 10 << 4 << 4 << 0;
        QTest::newRow("10: t 4, d -5 -> -2") << 10 << -7 << -5 << -2;
    }
    void sharpnessThresholds() {
        QFETCH(int, amount);
        QFETCH(int, delta);
        QFETCH(int, d);
        QFETCH(int, change);
        // Worked for delta -7: (6 * -7) >> 4 = -3, 6 * -3 = -18, -18 >> 4 = -2, so the blur is 98
        // and d = 93 - 98 = -5.
        const int blur = 100 + ((6 * ((6 * delta) >> 4)) >> 4);
        QCOMPARE(100 + delta - blur, d);
        TestImage img(9, 9);
        img.fill(100, 100, 100);
        img.set(4, 4, 100 + delta, 100 + delta, 100 + delta);
        TestImage ref = img;
        Context c;
        const ColourImage desc = describe(img);
        QCOMPARE(ACE_RunSharpnessEffectImage(c.ctx, amount, &desc), 0);
        // The centre's new value is its raised level plus the expected change. The whole image
        // must also equal the reference.
        const int v = 100 + delta + change;
        QCOMPARE(bgrAt(img, 4, 4), bgr(v, v, v));
        referenceSharpen(ref, amount);
        QVERIFY(img.samePixels(ref));
    }

    void sharpnessMatchesReference_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (int m : {1, 30, 60, 100})
            QTest::addRow("amount %d", m) << m << 23 << 17;
        // 5 x 5 is the smallest size the reference changes, and only its centre pixel can move. 6
        // x 40 leaves just two inner columns.
        QTest::newRow("5 x 5") << 100 << 5 << 5;
        QTest::newRow("6 x 40") << 80 << 6 << 40;
    }
    void sharpnessMatchesReference() {
        QFETCH(int, amount);
        QFETCH(int, width);
        QFETCH(int, height);
        TestImage img(width, height), ref(width, height);
        img.fillSeeded(9);
        ref.fillSeeded(9);
        QCOMPARE(ACE_FixUnsharpMaskFilter(img.data(), width, height, img.pitch, amount), 0);
        referenceSharpen(ref, amount);
        QVERIFY(img.samePixels(ref));
        QVERIFY(img.guardsIntact());
    }

    void sharpnessLeavesImageAlone_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("flat");
        // A flat image gives d = 0, within even threshold 0. The other sizes are below 5 pixels in
        // one direction.
        QTest::newRow("flat 12 x 10") << 12 << 10 << true;
        QTest::newRow("4 pixels wide") << 4 << 20 << false;
        QTest::newRow("4 pixels high") << 20 << 4 << false;
        QTest::newRow("1 x 1") << 1 << 1 << false;
    }
    void sharpnessLeavesImageAlone() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, flat);
        TestImage img(width, height);
        if (flat)
            img.fill(30, 140, 220);
        else
            img.fillSeeded(8);
        TestImage before = img;
        QCOMPARE(ACE_FixUnsharpMaskFilter(img.data(), width, height, img.pitch, 100), 0);
        QVERIFY(img.samePixels(before));
    }

    void sharpnessBorderUntouched() {
        TestImage img(16, 12), before(16, 12);
        img.fillSeeded(12);
        before.fillSeeded(12);
        QCOMPARE(ACE_FixUnsharpMaskFilter(img.data(), 16, 12, img.pitch, 100), 0);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                if (x < 2 || y < 2 || x > 13 || y > 9)
                    QCOMPARE(bgrAt(img, x, y), bgrAt(before, x, y));
        // Something inside must change, or the border check above would pass on an image the
        // filter never touched.
        QVERIFY(!img.samePixels(before));
    }
};

VELMORA_TEST_MAIN(TstAce)

#include "tst_ace.moc"
