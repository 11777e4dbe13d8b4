/*
 * Tests the lens blur and its building blocks on small hand-computed cases: Reduce_2D halving,
 * Expand_2D doubling, FilterImage on a difference band, and LensBlurWeight. ExecuteLensBlur is
 * then compared byte for byte with referenceLensBlur, which rebuilds the blur from those public
 * steps. That rebuild is a per-channel pyramid of reduced levels with filtered difference bands,
 * reconstructed from the coarsest level up and mixed with the untouched source by a
 * position-dependent weight. Further cases cover radius 0 and 1, pyramids cut short by tiny
 * images, and a checkerboard losing contrast.
 */
#include <QtTest>

#include "PhotoFilters.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

namespace {

// The lens blur composed from its public pyramid steps exactly as defined,
// one channel at a time, to check the fused implementation byte for byte.
void referenceLensBlur(const TestImage& src, TestImage& dst, int radius, int centre) {
    const int w = src.width, h = src.height;
    // The pyramid has at most eight levels. Radius 1 leaves a single level, so no band is made,
    // level 0 stays the source, and the final mix returns the source bytes.
    int count = qMin(radius, 8);
    QList<QSize> size{QSize(w, h)};
    for (int i = 0; i + 1 < count; ++i) {
        // Once a level is narrower than 4 or has at most 3 rows, one more halved level is added
        // and the loop stops there. For example, 4 × 4 at radius 7: 4 × 4 passes, 2 × 2 sets count
        // to 3, and the levels are 4 × 4, 2 × 2 and 1 × 1.
        if (size[i].width() < 4 || size[i].height() <= 3) count = i + 2;
        // Each level halves both sides, rounding up: 37 → 19 → 10 → 5.
        size.append(QSize((size[i].width() + 1) >> 1, (size[i].height() + 1) >> 1));
    }
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<std::vector<uint8_t>> level(count), expanded(count);
        std::vector<std::vector<int16_t>> band(count);
        auto n = [&](int k) { return size[k].width() * size[k].height(); };
        level[0].resize(n(0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                level[0][y * w + x] = src.px(x, y)[ch];
        // Downward pass: the band holds the detail the next level loses, which is this level minus
        // the coarser level expanded back to this size. It is kept as int16 because it can be
        // negative, then filtered in place.
        for (int k = 0; k + 1 < count; ++k) {
            level[k + 1].resize(n(k + 1));
            QCOMPARE(
                Reduce_2D(level[k].data(), size[k].width(), size[k].height(), level[k + 1].data()),
                1);
            expanded[k].resize(n(k));
            QCOMPARE(Expand_2D(level[k + 1].data(), expanded[k].data(), size[k].width(),
                               size[k].height()),
                     1);
            band[k].resize(n(k));
            for (int i = 0; i < n(k); ++i)
                band[k][i] = static_cast<int16_t>(level[k][i] - expanded[k][i]);
            QCOMPARE(FilterImage(band[k].data(), size[k].width(), size[k].height()), 1);
        }
        // Upward pass, starting at the second-coarsest level. The coarsest level is never changed,
        // so its expansion from the downward pass is reused; every finer level must be re-expanded
        // from the level just rebuilt.
        for (int k = count - 2; k >= 0; --k) {
            if (k < count - 2)
                Expand_2D(level[k + 1].data(), expanded[k].data(), size[k].width(),
                          size[k].height());
            for (int i = 0; i < n(k); ++i)
                level[k][i] = static_cast<uint8_t>(qBound(0, expanded[k][i] + band[k][i], 255));
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The weight is taken once per 16 × 16 tile, at the tile's top-left corner (x = 37
                // uses 32), so all pixels of a tile share one mix.
                const int W = LensBlurWeight(16 * (x >> 4), 16 * (y >> 4), w, h, centre);
                // W out of 256 goes to the rebuilt value and the rest to the source; W = 0 would
                // give the source unchanged.
                dst.px(x, y)[ch] = static_cast<uint8_t>(
                    (W * level[0][y * w + x] + (256 - W) * src.px(x, y)[ch]) >> 8);
            }
    }
}

} // namespace

class TstLensBlur : public QObject {
    Q_OBJECT
private slots:
    void reduce_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("in");
        QTest::addColumn<QList<int>>("out");
        // The output size is ((w + 1) >> 1) × ((h + 1) >> 1): 2 × 2 for this row and the 3 × 3
        // row, and 1 × 1 for the 2 × 1 and 1 × 1 rows.
        QTest::newRow("4 x 4") << 4 << 4 << QList<int>{0,   16,  32,  48,  64,  80,  96,  112,
                                                       128, 144, 160, 176, 192, 208, 224, 240}
                               << QList<int>{40, 64, 136, 160};
        QTest::newRow("3 x 3, odd borders")
            << 3 << 3 << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}
            << QList<int>{30, 40, 60, 70};
        // The single output from 1 and 2 is 1, so halves are truncated, not rounded.
        QTest::newRow("2 x 1 truncates") << 2 << 1 << QList<int>{1, 2} << QList<int>{1};
        QTest::newRow("1 x 1") << 1 << 1 << QList<int>{77} << QList<int>{77};
    }
    void reduce() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, in);
        QFETCH(QList<int>, out);
        std::vector<uint8_t> src(in.begin(), in.end()), dst(out.size(), 0);
        QCOMPARE(Reduce_2D(src.data(), width, height, dst.data()), 1);
        QCOMPARE(QList<int>(dst.begin(), dst.end()), out);
    }

    void expand_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("out");
        // Coarse 2 x 2: 0 100 / 200 40.
        QTest::newRow("to 4 x 4, last row and column repeat")
            << 4 << 4
            << QList<int>{0, 50, 100, 100, 100, 85, 70, 70, 200, 120, 40, 40, 200, 120, 40, 40};
        QTest::newRow("to 3 x 3") << 3 << 3 << QList<int>{0, 50, 100, 100, 85, 70, 200, 120, 40};
    }
    void expand() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, out);
        // Even rows and columns copy the coarse values, and odd ones average their two neighbours;
        // in row 1 of the 4 × 4 result, (0 + 200) / 2 = 100 and (50 + 120) / 2 = 85. A last odd
        // row or column with no neighbour after it repeats the one before.
        const uint8_t coarse[4] = {0, 100, 200, 40};
        std::vector<uint8_t> fine(width * height, 0);
        QCOMPARE(Expand_2D(coarse, fine.data(), width, height), 1);
        QCOMPARE(QList<int>(fine.begin(), fine.end()), out);
    }

    void filterBand_data() {
        QTest::addColumn<int>("centre");
        QTest::addColumn<QList<int>>("out"); // inner 3 x 3 after filtering
        // The expected values equal the impulse times the 1-2-1 by 1-2-1 kernel, shifted right by
        // 8: 256 × 4 >> 8 = 4 at the centre.
        QTest::newRow("256") << 256 << QList<int>{1, 2, 1, 2, 4, 2, 1, 2, 1};
        // −100 × 4 >> 8 = −2 and −100 × 2 >> 8 = −1, because an arithmetic shift rounds toward
        // minus infinity.
        QTest::newRow("-100, arithmetic shifts")
            << -100 << QList<int>{-1, -1, -1, -1, -2, -1, -1, -1, -1};
    }
    void filterBand() {
        QFETCH(int, centre);
        QFETCH(QList<int>, out);
        std::vector<int16_t> band(25, 0);
        band[12] = static_cast<int16_t>(centre);
        QCOMPARE(FilterImage(band.data(), 5, 5), 1);
        QList<int> inner;
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 4; ++x)
                inner << band[y * 5 + x];
        QCOMPARE(inner, out);
        for (int i = 0; i < 25; ++i)
            if (i % 5 == 0 || i % 5 == 4 || i < 5 || i >= 20) QCOMPARE(int(band[i]), 0);
    }

    void weights_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("centreWeight");
        QTest::addColumn<int>("atCentre");
        QTest::addColumn<int>("atCorner");
        // Matching expected values at 4000 × 3000 and 64 × 32 mean the weight depends on position
        // relative to the image, not on its size. The corner stays at 230 for every centre weight,
        // while the centre falls from 230 at 0 to 51 at 100.
        QTest::newRow("4000 x 3000, 50") << 4000 << 3000 << 50 << 141 << 230;
        QTest::newRow("64 x 32, 50") << 64 << 32 << 50 << 141 << 230;
        QTest::newRow("64 x 32, 0") << 64 << 32 << 0 << 230 << 230;
        QTest::newRow("64 x 32, 100") << 64 << 32 << 100 << 51 << 230;
    }
    void weights() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, centreWeight);
        QFETCH(int, atCentre);
        QFETCH(int, atCorner);
        // (w + 1) >> 1 is the centre column, for example 32 for width 64.
        QCOMPARE(LensBlurWeight((width + 1) >> 1, (height + 1) >> 1, width, height, centreWeight),
                 atCentre);
        QCOMPARE(LensBlurWeight(0, 0, width, height, centreWeight), atCorner);
    }

    void radiusZeroCopies() {
        TestImage src(13, 7), dst(13, 7);
        src.fillSeeded(31);
        dst.fill(1, 2, 3);
        QCOMPARE(ExecuteLensBlur(src.data(), 13, 7, src.pitch, dst.data(), 0, 50), 1);
        // Radius 0 copies pitch × height bytes, so the destination's row padding also takes on the
        // source's.
        QVERIFY(memcmp(src.data(), dst.data(), size_t(src.pitch) * 7) == 0); // padding included
    }

    void radiusOneReproducesSource_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("40 x 30") << 40 << 30;
        // The 1 × 1 and 3 × 2 rows show that the one-level case has no minimum size.
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("3 x 2") << 3 << 2;
    }
    void radiusOneReproducesSource() {
        QFETCH(int, width);
        QFETCH(int, height);
        TestImage src(width, height), dst(width, height);
        src.fillSeeded(32);
        QCOMPARE(ExecuteLensBlur(src.data(), width, height, src.pitch, dst.data(), 1, 50), 1);
        QVERIFY(dst.samePixels(src));
        QVERIFY(dst.guardsIntact());
    }

    void matchesReference_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("centreWeight");
        for (int r = 2; r <= 9; ++r)
            QTest::addRow("37 x 29, radius %d", r) << 37 << 29 << r << 50;
        QTest::newRow("64 x 48, radius 7") << 64 << 48 << 7 << 50;
        QTest::newRow("33 x 40, radius 4, weight 0") << 33 << 40 << 4 << 0;
        QTest::newRow("50 x 17, radius 8, weight 100") << 50 << 17 << 8 << 100;
        QTest::newRow("301 x 203, radius 8") << 301 << 203 << 8 << 50;
        QTest::newRow("300 x 200, radius 5") << 300 << 200 << 5 << 50;
        // Too small for the requested pyramid: levels are cut short.
        const int tiny[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2},  {3, 3}, {4, 4},
                               {5, 3}, {7, 2}, {2, 9}, {16, 3}, {4, 5}};
        // These sizes trigger the cut-off in referenceLensBlur at different levels, down to a
        // single pixel.
        for (const auto& t : tiny)
            QTest::addRow("%d x %d, radius 7", t[0], t[1]) << t[0] << t[1] << 7 << 50;
    }
    void matchesReference() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, radius);
        QFETCH(int, centreWeight);
        TestImage src(width, height), dst(width, height), ref(width, height);
        src.fillPhotoLike(33);
        // The copy confirms that ExecuteLensBlur leaves its source unchanged, so referenceLensBlur
        // reads the same input.
        const TestImage before = src;
        QCOMPARE(
            ExecuteLensBlur(src.data(), width, height, src.pitch, dst.data(), radius, centreWeight),
            1);
        referenceLensBlur(src, ref, radius, centreWeight);
        QVERIFY(dst.samePixels(ref));
        QVERIFY(dst.guardsIntact());
        QVERIFY(src.samePixels(before));
    }

    void blursDetail() {
        // A checkerboard loses contrast toward the corners.
        TestImage src(64, 64), dst(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Horizontal neighbours differ by 150 before the run; the test compares that step
                // at (10, 10) and (11, 10) after it.
                const uint8_t v = ((x ^ y) & 1) ? 200 : 50;
                src.set(x, y, v, v, v);
            }
        QCOMPARE(ExecuteLensBlur(src.data(), 64, 64, src.pitch, dst.data(), 7, 50), 1);
        const int before = qAbs(src.px(10, 10)[0] - src.px(11, 10)[0]);
        const int after = qAbs(dst.px(10, 10)[0] - dst.px(11, 10)[0]);
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    }
};

VELMORA_TEST_MAIN(TstLensBlur)

#include "tst_lensblur.moc"
