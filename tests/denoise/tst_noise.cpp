/*
 * Tests the noise estimator. It counts detail samples into per-level variance histograms, picks
 * histogram modes, fits per-layer noise tables, derives coarse layers from a reference layer,
 * tunes tables, and saves and reads the configuration blob. Small fixtures build histograms by
 * hand, while LVGuard and ConfigGuard release tables and configurations when a test returns, even
 * after a failed check. Allocation failure is injected through SLDMemFailAfter, and leaks are
 * checked with SLDMemLiveBlocks. The last test runs the estimator end to end on a cropped photo
 * with added noise.
 */
#include "tst_noise.h"
#include "velmoratestdata.h"
#include "velmoratestmain.h"

#include "SLDMem.h"
#include "SLDNoiseEst.h"
#include "testutil.h"

#include <QImage>
#include <QtTest>
#include <cmath>

namespace {
struct LVGuard {
    SLDMultiLVTable lv{};
    ~LVGuard() { ReleaseMultiLVTable(&lv); }
};

struct ConfigGuard {
    SLDImgNoiseConfig* cfg = nullptr;
    ConfigGuard() { SLDCreateImgNoiseConfig(&cfg); }
    ~ConfigGuard() { SLDReleaseImgNoiseConfig(cfg); }
};

// One histogram table holding `n` samples at variance bin `bin` of luminance level `level`.
struct OneTable {
    // Indexed as level * 64 + bin: 256 luminance levels by 64 variance bins.
    std::vector<uint32_t> counts = std::vector<uint32_t>(256 * 64, 0);
    SLDLVTable t{counts.data(), 8, 6};
    void add(int level, int bin, uint32_t n) { counts[size_t(level) * 64 + bin] += n; }
};

// Sum of a layer's 256 table entries; 0 means nothing was fitted.
int tableSum(const SLDLayerNoise& l) {
    int s = 0;
    for (uint8_t v : l.table)
        s += v;
    return s;
}

// Luminance-weighted Y0 U Y1 V conversion of a 32-bit image region (BT.601, full range).
TestImage toYuyv(const QImage& src, int x0, int y0, int w, int h) {
    TestImage out(SLD_FMT_YUYV, w, h, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y0 + y)) + x0;
        uint8_t* d = out.img.buffer + size_t(y) * out.img.pitches[0];
        for (int x = 0; x < w; x += 2) {
            const int r = qRed(s[x]), g = qGreen(s[x]), b = qBlue(s[x]);
            const int r1 = qRed(s[x + 1]), g1 = qGreen(s[x + 1]), b1 = qBlue(s[x + 1]);
            d[2 * x] = uint8_t((77 * r + 150 * g + 29 * b + 128) >> 8);
            d[2 * x + 2] = uint8_t((77 * r1 + 150 * g1 + 29 * b1 + 128) >> 8);
            d[2 * x + 1] = uint8_t(qBound(0, ((-43 * r - 85 * g + 128 * b + 128) >> 8) + 128, 255));
            d[2 * x + 3] = uint8_t(qBound(0, ((128 * r - 107 * g - 21 * b + 128) >> 8) + 128, 255));
        }
    }
    return out;
}

// Adds noise only to the luma bytes at even offsets and clamps them to 0..255, leaving chroma as
// it was.
void addGaussianNoise(SLDImg* img, double sigma, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma);
    for (int y = 0; y < img->height; ++y) {
        uint8_t* r = img->buffer + size_t(y) * img->pitches[0];
        for (int x = 0; x < img->width; ++x)
            r[2 * x] = uint8_t(qBound(0, int(std::lround(r[2 * x] + n(rng))), 255));
    }
}

// Every estimate in this file passes the same two settings, 4 and 3.
int estimate(const SLDImg* img, SLDImgNoiseConfig* cfg) {
    return SLDNS_CreateFromImage(cfg, img, 4, 3);
}
} // namespace

// Every detail sample of a flat image is 0: all counts land in variance bin 0 of the one grey
// level, and with 76,800 samples a 16-bit count would have wrapped.
void TstNoise::flatImageCountsIntoOneBin() {
    TestImage im(SLD_FMT_YUYV, 320, 240, 1);
    fillYuyv(
        &im.img, [](int, int) { return 100; }, 128);
    LVGuard g;
    QCOMPARE(CreateMultiLVTable(&g.lv, 3, 2, 1, 8, 6), 0);
    QCOMPARE(EstLVTableFromImg(&g.lv, 0, 0, 320, 240, &im.img, 2, 1), 0);
    // Channel 0 counts every pixel at layer 0 and a quarter as many at layer 1; the other channels
    // count 160 x 120 at layer 0 and none at layer 1.
    const long expect[3][2] = {{320L * 240, 160L * 120}, {160L * 120, 0}, {160L * 120, 0}};
    for (int c = 0; c < 3; ++c) {
        for (int j = 0; j < g.lv.layers[c]; ++j) {
            const uint32_t* counts = g.lv.tables[c][j].counts;
            for (int i = 0; i < 256 * 64; ++i) {
                // Level 100, bin 0 is the only nonzero entry in each table.
                if (i == 100 * 64)
                    QCOMPARE(long(counts[i]), expect[c][j]);
                else
                    QCOMPARE(counts[i], 0u);
            }
        }
    }
}

void TstNoise::modeSearch_data() {
    QTest::addColumn<QVector<int>>("bins"); // pairs: bin, count
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("empty row") << QVector<int>{} << 0 << 0;
    QTest::newRow("maximum in bins 0..4") << QVector<int>{3, 50, 7, 20} << 3 << 50;
    QTest::newRow("first of equal maxima") << QVector<int>{2, 9, 4, 9} << 2 << 9;
    QTest::newRow("window centre") << QVector<int>{20, 40, 22, 10} << 20 << 40;
    QTest::newRow("peak at bin 8 via window") << QVector<int>{8, 30, 1, 5} << 8 << 30;
    QTest::newRow("only near the end: bin 58") << QVector<int>{62, 5} << 0 << 0;
    QTest::newRow("peak in last window") << QVector<int>{58, 5, 60, 3} << 58 << 5;
}

void TstNoise::modeSearch() {
    QFETCH(QVector<int>, bins);
    QFETCH(int, mode);
    QFETCH(int, count);
    uint32_t row[64] = {};
    // Pairs set chosen bins, and every other bin stays 0.
    for (int i = 0; i + 1 < bins.size(); i += 2)
        row[bins[i]] = uint32_t(bins[i + 1]);
    // Starting at 99 shows the count is written even for an empty row, where both results are 0.
    uint32_t n = 99;
    QCOMPARE(SLDHistMode(row, 64, &n), mode);
    QCOMPARE(int(n), count);
}

void TstNoise::sampleThreshold_data() {
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("260 samples: too few") << 260 << false;
    QTest::newRow("261 samples: fitted") << 261 << true;
}

// Mode counts over levels 16..255 decide whether a layer is fitted; levels below 16 never
// count, however many samples they hold.
void TstNoise::sampleThreshold() {
    QFETCH(int, samples);
    QFETCH(bool, fitted);
    OneTable t;
    const int levels = 13;
    // 260 / 13 = 20 samples on each of levels 40, 55, ..., 220; 261 adds one more sample at level
    // 40.
    for (int i = 0; i < levels; ++i)
        t.add(40 + 15 * i, 6, uint32_t(samples / levels));
    t.add(40, 6, uint32_t(samples % levels));
    t.add(5, 6, 100000); // the darkest sixteenth is ignored
    SLDLayerNoise layer{};
    // Filled with 0xAA so an unfitted layer passes only if the call cleared its table.
    std::memset(layer.table, 0xAA, sizeof(layer.table));
    SLDNoiseConfigFromLVTable(&layer, &t.t, nullptr);
    QCOMPARE(tableSum(layer) > 0, fitted);
    if (!fitted) return;
    // Without the heavy dark level (it still weighs in the fit) the curve follows the modes.
    t.counts[size_t(5) * 64 + 6] = 0;
    SLDNoiseConfigFromLVTable(&layer, &t.t, nullptr);
    QVERIFY(layer.table[0] == 0 && layer.table[255] == 0); // the weight curve ends at 0
    // Levels 40, 85, 130, 175 and 220 lie in the populated range, where the fitted value is within
    // one of bin 6.
    for (int i = 40; i <= 220; i += 45)
        QVERIFY(qAbs(int(layer.table[i]) - 6) <= 1);
    for (uint8_t v : layer.table)
        QVERIFY(v <= 63);
}

void TstNoise::referenceLayer_data() {
    QTest::addColumn<long>("pixels");
    QTest::addColumn<int>("layer");
    // The boundaries fall exactly at 614,400 and 4 x 614,400 = 2,457,600 pixels.
    QTest::newRow("614,399") << 614399L << 0;
    QTest::newRow("614,400") << 614400L << 1;
    QTest::newRow("2,457,599") << 2457599L << 1;
    QTest::newRow("2,457,600") << 2457600L << 2;
}

void TstNoise::referenceLayer() {
    QFETCH(long, pixels);
    QFETCH(int, layer);
    QCOMPARE(SLDNoiseRefLayer(pixels), layer);
}

// A layer above the reference keeps the shape of the reference table, scaled by the ratio of
// its own modes; at or below the reference it is fitted from its own counts.
void TstNoise::layersAboveReferenceAreDerived() {
    ConfigGuard g;
    QCOMPARE(SLDInitImgNoiseConfig(g.cfg, 1, 4, 8, 0, 8), 0);
    LVGuard lv;
    QCOMPARE(CreateMultiLVTable(&lv.lv, 1, 4, 0, 8, 6), 0);
    for (int j = 0; j < 4; ++j)
        for (int i = 16; i < 256; ++i)
            lv.lv.tables[0][j].counts[i * 64 + 4 * (j + 1)] = 100;    // mode 4, 8, 12, 16
    QCOMPARE(SLDImgNoiseConfigFromLVTable(g.cfg, &lv.lv, 614400), 0); // reference layer 1
    const uint8_t* ref = g.cfg->channels[0].layers[1].table;
    QVERIFY(tableSum(g.cfg->channels[0].layers[1]) > 0);
    for (int j = 2; j < 4; ++j) {
        // Derived: entry = R x (sum m n R / sum n R^2); here every mode is the same.
        double X = 0, Y = 0;
        for (int i = 0; i < 256; ++i) {
            const int n = i >= 16 ? 100 : 0;
            X += 4.0 * (j + 1) * n * ref[i], Y += double(n) * ref[i] * ref[i];
        }
        // A ratio above 5 is replaced by 1.
        const double q = X / Y > 5.0 ? 1.0 : X / Y;
        for (int i = 128; i < 130; ++i)
            QCOMPARE(int(g.cfg->channels[0].layers[j].table[i]), int(ref[i] * q));
    }
}

void TstNoise::finalTouch() {
    SLDLayerNoise l{};
    l.bits = 8;
    // Indices 0..4 form the leading run of zeros before the first nonzero entry, the 3 at index 5.
    l.table[5] = 3, l.table[6] = 0, l.table[7] = 4;
    SLDNoiseFinalTouch(&l);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(int(l.table[i]), 1);
    QCOMPARE(int(l.table[6]), 0); // only the leading run
    SLDLayerNoise z{};
    z.bits = 8;
    // An all-zero table has no nonzero entry to stop at, so it stays zero.
    SLDNoiseFinalTouch(&z);
    QCOMPARE(tableSum(z), 0);
}

void TstNoise::blobRoundTrip() {
    ConfigGuard a, b;
    std::mt19937 rng(17);
    // Channel 0 gets 4 layers and channels 1 and 2 get 3 each, as the layerCount check below
    // confirms.
    QCOMPARE(SLDInitImgNoiseConfig(a.cfg, 3, 4, 8, 3, 8), 0);
    for (auto& ch : a.cfg->channels)
        for (auto& l : ch.layers)
            for (auto& v : l.table)
                v = uint8_t(rng());
    a.cfg->channels[2].layers[1].layerIndex = 3; // indices travel as they are
    uint8_t blob[SLD_NOISE_BLOB_BYTES];
    // The blob holds a 4-byte channel count, then for each channel a 4-byte layer count followed
    // by 264 bytes per layer: 4 + (4 + 4 * 264) + 2 * (4 + 3 * 264) = 2,656.
    QCOMPARE(SLDSaveMemFromImgNoiseConfig(a.cfg, blob, sizeof(blob)),
             4 + 4 + 4 * 264 + 2 * 4 + 2 * 3 * 264);
    QCOMPARE(SLDInitImgNoiseConfig(b.cfg, 0, 0, 8, 0, 8), 0);
    QCOMPARE(SLDReadImgNoiseConfigFromMem(b.cfg, blob, sizeof(blob)), 0);
    QCOMPARE(b.cfg->channelCount, 3);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(b.cfg->channels[c].layerCount, c == 0 ? 4 : 3);
        for (int j = 0; j < b.cfg->channels[c].layerCount; ++j) {
            const SLDLayerNoise &x = a.cfg->channels[c].layers[j],
                                &y = b.cfg->channels[c].layers[j];
            QCOMPARE(y.bits, x.bits);
            QCOMPARE(y.layerIndex, x.layerIndex);
            QVERIFY(std::memcmp(x.table, y.table, 256) == 0);
        }
    }
    // The largest configuration takes 3,184 bytes.
    QCOMPARE(SLDInitImgNoiseConfig(a.cfg, 3, 4, 8, 4, 8), 0);
    // 3,184 = 4 + 3 * (4 + 4 * 264).
    QCOMPARE(SLDSaveMemFromImgNoiseConfig(a.cfg, blob, sizeof(blob)), 3184);
    // A blob with no channels reads as an invalid configuration.
    std::memset(blob, 0, 4);
    // Zero channels reads without error and leaves channelCount at 0.
    QCOMPARE(SLDReadImgNoiseConfigFromMem(b.cfg, blob, sizeof(blob)), 0);
    QCOMPARE(b.cfg->channelCount, 0);
}

void TstNoise::blobRejectsBadCounts_data() {
    QTest::addColumn<int>("offset"); // 32-bit field to overwrite
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("size");
    // Offsets 0, 4 and 8 are the channel count, channel 0's layer count and the first layer's
    // bits.
    QTest::newRow("4 channels") << 0 << 4 << 4096;
    QTest::newRow("negative channels") << 0 << -1 << 4096;
    QTest::newRow("5 layers") << 4 << 5 << 4096;
    QTest::newRow("7 bits") << 8 << 7 << 4096;
    QTest::newRow("31 bits") << 8 << 31 << 4096;
    // This three-channel configuration needs 2,656 bytes, far more than the 1,000 passed.
    QTest::newRow("blob ends inside a table") << 0 << 3 << 1000;
}

void TstNoise::blobRejectsBadCounts() {
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, size);
    ConfigGuard a, b;
    QCOMPARE(SLDInitImgNoiseConfig(a.cfg, 3, 4, 8, 3, 8), 0);
    uint8_t blob[SLD_NOISE_BLOB_BYTES];
    QVERIFY(SLDSaveMemFromImgNoiseConfig(a.cfg, blob, sizeof(blob)) > 0);
    for (int i = 0; i < 4; ++i)
        blob[offset + i] = uint8_t(uint32_t(value) >> (8 * i));
    // A sentinel in b shows that a refused blob writes nothing.
    b.cfg->channels[1].layers[2].table[7] = 42;
    QCOMPARE(SLDReadImgNoiseConfigFromMem(b.cfg, blob, size), -2);
    QCOMPARE(b.cfg->channelCount, 3); // untouched
    QCOMPARE(int(b.cfg->channels[1].layers[2].table[7]), 42);
}

void TstNoise::tuning_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QVector<int>>("in");
    QTest::addColumn<QVector<int>>("out");
    QTest::newRow("256 keeps") << 256 << QVector<int>{0, 1, 63, 200, 255}
                               << QVector<int>{0, 1, 63, 200, 255};
    QTest::newRow("512 doubles, floor 1")
        << 512 << QVector<int>{0, 1, 63, 127, 128, 200} << QVector<int>{1, 2, 126, 254, 255, 255};
    // Worked: factor 128 maps 3 to (384 + 128) >> 8 = 2 and 255 to 128, while factor 512 maps 128
    // to 256, which is capped at 255.
    QTest::newRow("128 halves, rounds")
        << 128 << QVector<int>{0, 1, 3, 255} << QVector<int>{0, 1, 2, 128};
}

void TstNoise::tuning() {
    QFETCH(int, factor);
    QFETCH(QVector<int>, in);
    QFETCH(QVector<int>, out);
    ConfigGuard g;
    QCOMPARE(SLDInitImgNoiseConfig(g.cfg, 3, 4, 8, 2, 8), 0);
    for (auto& ch : g.cfg->channels)
        for (auto& l : ch.layers)
            for (int i = 0; i < in.size(); ++i)
                l.table[i] = uint8_t(in[i]);
    // Luma layers are scaled by factor and chroma layers by 256.
    const int lf[4] = {factor, factor, factor, factor}, cf[4] = {256, 256, 256, 256};
    SLDTuneNoiseConfig(g.cfg, lf, cf);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < in.size(); ++i) {
            QCOMPARE(int(g.cfg->channels[0].layers[j].table[i]), out[i]);
            QCOMPARE(int(g.cfg->channels[1].layers[j].table[i]), j < 2 ? in[i] : in[i]);
        }
}

void TstNoise::estimateFailsCleanly() {
    TestImage im(SLD_FMT_YUYV, 128, 96, 4);
    ConfigGuard g;
    const int blocks = SLDMemLiveBlocks();
    int failures = 0;
    for (int n = 0; n < 200; ++n) {
        // n rises until the estimate succeeds; failure injection is switched off with -1 before
        // any check, since a failed QCOMPARE returns at once.
        SLDMemFailAfter(n);
        const int rc = estimate(&im.img, g.cfg);
        SLDMemFailAfter(-1);
        if (rc == 0) break;
        ++failures;
        QCOMPARE(rc, -201);
        QCOMPARE(SLDMemLiveBlocks(), blocks);
    }
    // More than 5 distinct allocation points were reached, and each one failed with -201 and no
    // leaked blocks.
    QVERIFY(failures > 5);
    SLDImg bad = im.img;
    // An unrecognised format value is refused with -101.
    bad.format = 0x12345613;
    QCOMPARE(estimate(&bad, g.cfg), -101);
}

// A real photo with and without added Gaussian noise of known strength: the luminance tables of
// the fine layers must grow with the noise.
void TstNoise::realPhotoNoiseGrows() {
    const QString path = velmoraTestData(QStringLiteral("photos/cactus_20MP_noexif.jpg"));
    QImage photo(path);
    // The test is skipped, not failed, when the photo is missing.
    if (photo.isNull()) QSKIP("test photo photos/cactus_20MP_noexif.jpg not available");
    photo = photo.convertToFormat(QImage::Format_RGB32);
    // A 640 x 480 crop of sky and plant, to keep the test small.
    const int w = 640, h = 480;
    // A centred crop, which needs a photo of at least 640 x 480.
    TestImage clean = toYuyv(photo, (photo.width() - w) / 2, (photo.height() - h) / 2, w, h);
    TestImage noisy(clean), noisier(clean);
    // Separate seeds for the two noise strengths.
    addGaussianNoise(&noisy.img, 4.0, 1);
    addGaussianNoise(&noisier.img, 10.0, 2);
    ConfigGuard c0, c1, c2;
    QCOMPARE(estimate(&clean.img, c0.cfg), 0);
    QCOMPARE(estimate(&noisy.img, c1.cfg), 0);
    QCOMPARE(estimate(&noisier.img, c2.cfg), 0);
    // Only layers 0 and 1 of channel 0 are compared.
    for (int j = 0; j < 2; ++j) {
        const int s0 = tableSum(c0.cfg->channels[0].layers[j]);
        const int s1 = tableSum(c1.cfg->channels[0].layers[j]);
        const int s2 = tableSum(c2.cfg->channels[0].layers[j]);
        qInfo("layer %d luminance table sums: clean %d, sigma 4: %d, sigma 10: %d", j, s0, s1, s2);
        QVERIFY(s1 > s0);
        QVERIFY(s2 > s1);
    }
}

VELMORA_TEST_MAIN(TstNoise)
