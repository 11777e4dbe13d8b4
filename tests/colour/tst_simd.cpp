/*
 * Checks that the SSE2 row kernels produce exactly the bytes of their plain counterparts, and
 * checks the fixed weights of the row halver. Each length runs with two seeds, and split, merge
 * and halve are compared output for output. Every output buffer has one element more than needed,
 * prefilled with a marker, so a write past count shows up as a mismatch or a changed last element.
 * Without COLOUR_HAVE_SSE2 the comparison slot is skipped.
 */
#include <QtTest>

#include "ColourSimd.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

namespace {

// This is an xorshift32 stream with shifts 13, 17 and 5 that keeps the top byte of each state. A
// seed of 0 would stay 0, so only nonzero seeds are passed.
std::vector<uint8_t> seeded(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    uint32_t s = seed;
    for (auto& b : v) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        b = static_cast<uint8_t>(s >> 24);
    }
    return v;
}

} // namespace

// The vectorised row kernels against their plain versions: identical bytes
// for every length around the vector widths, including the extremes 0, 255.
class TstColourSimd : public QObject {
    Q_OBJECT
private slots:
    void twins_data() {
        QTest::addColumn<int>("count");
        for (int n :
             {0, 1, 2, 3, 5, 15, 16, 17, 18, 19, 20, 31, 32, 33, 47, 48, 49, 255, 256, 257, 1001})
            QTest::addRow("%d", n) << n;
    }
    void twins() {
        QFETCH(int, count);
#if !defined(COLOUR_HAVE_SSE2)
        QSKIP("no vectorised kernels on this target; the plain ones are the only ones");
#else
        for (uint32_t seed : {1u, 77u}) {
            // One spare byte follows the 3 x count pixel bytes. The first blue is forced to 255
            // and the last red to 0, so both extremes occur.
            std::vector<uint8_t> bgr = seeded(3 * size_t(count) + 1, seed);
            if (count > 0) {
                bgr[0] = 255;
                bgr[3 * count - 1] = 0;
            }
            // Split.
            std::vector<uint8_t> p[3], v[3];
            for (int c = 0; c < 3; ++c) {
                // Each plane has count + 1 entries prefilled with 0xCD, so comparing whole vectors
                // also requires both kernels to leave the spare entry alone.
                p[c].assign(count + 1, 0xCD);
                v[c].assign(count + 1, 0xCD);
            }
            colourSplitBGR_plain(bgr.data(), p[0].data(), p[1].data(), p[2].data(), count);
            colourSplitBGR_sse2(bgr.data(), v[0].data(), v[1].data(), v[2].data(), count);
            for (int c = 0; c < 3; ++c)
                QVERIFY(p[c] == v[c]);
            // The split order is B, G, R, so plane 1 must hold the middle byte of every triple.
            for (int i = 0; i < count; ++i)
                QCOMPARE(p[1][i], bgr[3 * i + 1]);
            // Merge back.
            std::vector<uint8_t> mp(3 * size_t(count) + 1, 0xEE), mv(3 * size_t(count) + 1, 0xEE);
            colourMergeBGR_plain(p[0].data(), p[1].data(), p[2].data(), mp.data(), count);
            colourMergeBGR_sse2(p[0].data(), p[1].data(), p[2].data(), mv.data(), count);
            QVERIFY(mp == mv);
            // Merging the split planes must rebuild the original pixel bytes exactly.
            QVERIFY(std::equal(mp.begin(), mp.begin() + 3 * count, bgr.begin()));
            QCOMPARE(mp.back(), uint8_t(0xEE)); // nothing written past the end
            // Halve.
            if (count > 0) {
                // Each output takes two input samples, and an odd sample left at the end rounds
                // the count up: 5 samples give 3 outputs.
                const int half = (count + 1) / 2;
                std::vector<uint16_t> hp(half + 1, 0xBEEF), hv(half + 1, 0xBEEF);
                colourHalveRow_plain(bgr.data(), count, hp.data());
                colourHalveRow_sse2(bgr.data(), count, hv.data());
                QVERIFY(hp == hv);
                QCOMPARE(hp.back(), uint16_t(0xBEEF));
            }
        }
#endif
    }

    void halveWeights() {
        // Inner samples 1 2 1, borders doubled 1 1, a single sample times 4.
        const uint8_t row[5] = {10, 20, 30, 40, 50};
        uint16_t out[3];
        colourHalveRow(row, 5, out);
        // Every output's weights sum to 4: here 2 + 2 at the border, 1 + 2 + 1 inside.
        QCOMPARE(out[0], uint16_t(2 * (10 + 20)));
        QCOMPARE(out[1], uint16_t(20 + 60 + 40));
        QCOMPARE(out[2], uint16_t(2 * (40 + 50)));
        colourHalveRow(row, 4, out);
        QCOMPARE(out[1], uint16_t(20 + 60 + 40));
        // A single sample carries all four weights: 10 x 4 = 40.
        colourHalveRow(row, 1, out);
        QCOMPARE(out[0], uint16_t(40));
    }
};

VELMORA_TEST_MAIN(TstColourSimd)

#include "tst_simd.moc"
