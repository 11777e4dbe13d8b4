/*
 * Tests the denoiser's block filter: its weight table, parameter derivation, block placement and
 * candidate search, the _C kernels checked against their vectorised twins, the flat-block shortcut
 * and detail gain, and whole SL_Denoise runs on generated images. Layer, ConstMap and EdgeMap
 * build a pyramid layer, a uniform noise map and an edge map on matching grids. Tests can then
 * call SLDFlt_Block and its pieces directly on known bytes. Handle wraps a denoiser handle for
 * end-to-end runs. Most checks compare bytes before and after a call, or between two
 * implementations given identical input.
 */
#include "tst_filter.h"
#include "velmoratestmain.h"

#include "SLDFilter.h"
#include "SLDInterface.h"
#include "SLDMem.h"
#include "SLDenoiser.h"
#include "testutil.h"

#include <QtTest>
#include <cmath>
#include <set>
#include <utility>

namespace {
// One pyramid layer with 8-sample margins on every side, filled from a seed.
struct Layer {
    std::vector<uint8_t> mem;
    SLDExtBlock b{};
    // The valid area is vw x vh with 8 samples of margin on each side, and the pitch rounds the
    // width up to a multiple of 4: vw = 37 gives width 53 and pitch 56. Every byte, margins and
    // pitch padding included, is drawn uniformly from [lo, hi], so lo = hi gives a constant layer.
    Layer(int vw, int vh, uint32_t type, uint32_t seed, int lo = 0, int hi = 255) {
        b.type = type;
        b.width = vw + 16, b.height = vh + 16;
        b.pitch = (b.width + 3) & ~3;
        b.left = b.top = b.right = b.bottom = 8;
        mem.resize(size_t(b.pitch) * b.height);
        std::mt19937 rng(seed);
        for (auto& v : mem)
            v = uint8_t(lo + int(rng() % unsigned(hi - lo + 1)));
        // data points into mem, so a copied Layer still points at the source's bytes until data is
        // set again.
        b.data = mem.data();
    }
};

// A noise map holding q everywhere, on the layer's own grid (no shifts).
struct ConstMap {
    std::vector<uint8_t> mem;
    SLDNoiseMap m{};
    // Margins are 4 here instead of the layer's 8, and every byte, margins included, holds q;
    // layerIndex names the pyramid layer the map is paired with.
    ConstMap(int vw, int vh, uint8_t q, int layerIndex) {
        m.type = SLD_TYPE_U8;
        m.width = vw + 8, m.height = vh + 8, m.pitch = (m.width + 3) & ~3;
        m.left = m.top = m.right = m.bottom = 4;
        m.layerIndex = layerIndex;
        m.capacityRows = m.height;
        mem.assign(size_t(m.pitch) * m.height, q);
        m.data = mem.data();
    }
};

struct EdgeMap {
    std::vector<uint8_t> mem;
    SLDEdgeMap e{};
    // Takes the whole geometry (size, pitch, margins) of the given block by assigning into the
    // SLDExtBlock base, then replaces type and data so the map has the layer's shape but its own
    // bytes, all equal to value.
    EdgeMap(const SLDExtBlock& like, uint8_t value) {
        static_cast<SLDExtBlock&>(e) = like;
        e.type = SLD_TYPE_U8;
        e.capacityRows = e.height;
        mem.assign(size_t(e.pitch) * e.height, value);
        e.data = mem.data();
    }
};

// A seeded Y0 U Y1 V image of the flat interface: smooth shading with Gaussian noise.
TestImage noisyYuyv(int w, int h, uint32_t seed, float sigma = 8.f) {
    // Luma goes to the even bytes of each row and chroma to the odd ones; chroma centres on 113
    // for even x and 148 for odd x, plus noise. base stays within 30..150 before noise, so
    // clamping only trims noise tails.
    TestImage t(SLD_FMT_YUYV, w, h, seed);
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.f, sigma);
    for (int y = 0; y < h; ++y) {
        uint8_t* r = t.img.buffer + size_t(y) * t.img.pitches[0];
        for (int x = 0; x < w; ++x) {
            const float base = 90.f + 60.f * std::sin(x * 0.05f) * std::cos(y * 0.04f);
            r[2 * x] = uint8_t(std::clamp(int(base + n(rng)), 0, 255));
            r[2 * x + 1] =
                uint8_t(std::clamp(int(128.f + (x & 1 ? 20.f : -15.f) + n(rng)), 0, 255));
        }
    }
    t.img.format = LX_PIXFMT_YUYV;
    return t;
}

// A handle at the engine's settings with both levels at `level`.
struct Handle {
    SLDenoiserHandle* h = nullptr;
    // Creation is not checked here, so tests that need the handle verify h themselves. Type 0 and
    // sharpness 0 stay fixed, and only the denoise level varies between tests.
    explicit Handle(int level) {
        SL_CreateDnoiserHandle(nullptr, &h);
        SetDenoiserType(h, 0);
        SetDenoiseLevel(h, level);
        SetDenoiseSharpLevel(h, 0);
    }
    // Runs when the test function returns, including the early return of a failed QCOMPARE.
    ~Handle() { SL_ReleaseDenoiserHandle(h); }
};

// Feeds the same inputs in the same order to the _C kernels (into plain) and to the unsuffixed
// ones (into simd), so the two accumulators must match byte for byte. The signed path adds two
// single-weight sums, and the unsigned path adds a two-weight sum followed by a single-weight sum.
void scalarAndSimdAccumulate(int blk, bool isSigned, const uint8_t* a, const uint8_t* b, int wa,
                             int wb, int pitch, uint16_t* plain, uint16_t* simd) {
    if (isSigned) {
        SLDOneWeightSum_I8_I16_C(plain, a, wa, pitch, blk);
        SLDOneWeightSum_I8_I16_C(plain, b, wb, pitch, blk);
        SLDOneWeightSum_I8_I16(simd, a, wa, pitch, blk);
        SLDOneWeightSum_I8_I16(simd, b, wb, pitch, blk);
    } else {
        SLDTwoWeightSum_U8_U16_C(plain, a, wa, b, wb, pitch, blk);
        SLDOneWeightSum_U8_U16_C(plain, a, wb, pitch, blk);
        SLDTwoWeightSum_U8_U16(simd, a, wa, b, wb, pitch, blk);
        SLDOneWeightSum_U8_U16(simd, a, wb, pitch, blk);
    }
}
} // namespace

void TstFilter::weightTable() {
    int n = 0;
    const uint8_t* t = SLDCreateNLTable(&n);
    QCOMPARE(n, 64);
    // Each entry is 16 e^(-k/16) rounded. k = 11 gives 8.04, so 8; k = 55 gives 0.51, so 1; k = 56
    // gives 0.48, so 0, and the tail from 56 on is zero.
    for (int k = 0; k < 64; ++k)
        QCOMPARE(int(t[k]), int(std::lround(16.0 * std::exp(-k / 16.0))));
    QCOMPARE(int(t[0]), 16);
    QCOMPARE(int(t[11]), 8);
    for (int k = 38; k <= 55; ++k)
        QCOMPARE(int(t[k]), 1);
    for (int k = 56; k < 64; ++k)
        QCOMPARE(int(t[k]), 0);
    // Release takes the pointer's address and clears it, as the next line checks.
    SLDReleaseNLTable(&t);
    QVERIFY(t == nullptr);
}

void TstFilter::paramFromKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QVector<int>>("expected"); // W, thr, blk, U, e, d
    // In every row W is 256 minus the weight: 256 - 204 = 52, 256 - 230 = 26, 256 - 115 = 141, and
    // weights 256 and 0 give 0 and 256. The other columns vary with kind, class and layer as
    // listed.
    QTest::newRow("0x22 luminance layer 0")
        << 0x22 << 0 << 0 << 204 << QVector<int>{52, 4, 8, 0, 1, 2};
    QTest::newRow("0x20 chroma layer 2")
        << 0x20 << 1 << 2 << 230 << QVector<int>{26, 16, 4, 4, 1, 2};
    QTest::newRow("0x22 chroma layer 0")
        << 0x22 << 1 << 0 << 230 << QVector<int>{26, 4, 8, 12, 1, 2};
    QTest::newRow("0x22 chroma layer 1")
        << 0x22 << 1 << 1 << 115 << QVector<int>{141, 8, 8, 8, 1, 2};
    QTest::newRow("0x21 layer 3: shorter scale, no greedy steps")
        << 0x21 << 1 << 3 << 230 << QVector<int>{26, 24, 4, 1, 1, 0};
    QTest::newRow("0x26: no search") << 0x26 << 0 << 0 << 204 << QVector<int>{52, 4, 8, 0, 0, 0};
    QTest::newRow("full weight keeps nothing")
        << 0x22 << 0 << 0 << 256 << QVector<int>{0, 4, 8, 0, 1, 2};
    QTest::newRow("zero weight keeps all")
        << 0x22 << 0 << 0 << 0 << QVector<int>{256, 4, 8, 0, 1, 2};
}

void TstFilter::paramFromKind() {
    QFETCH(int, kind);
    QFETCH(int, cls);
    QFETCH(int, layer);
    QFETCH(int, weight);
    QFETCH(QVector<int>, expected);
    SLDNLParam p;
    // The same value goes to both layer arguments.
    QCOMPARE(SLDNLParamFromKind(uint8_t(kind), cls, layer, layer, weight, &p), 0);
    QCOMPARE((QVector<int>{p.W, p.thr, p.blk, p.U, p.e, p.d}), expected);
    // Kind 0x32 is refused with -801 instead of yielding parameters.
    QCOMPARE(SLDNLParamFromKind(0x32, 0, 0, 0, 204, &p), -801);
}

void TstFilter::firstBlock_data() {
    QTest::addColumn<int>("validLen");
    QTest::addColumn<int>("blk");
    QTest::addColumn<int>("first");
    // The first block starts at the valid area (offset 8) unless validLen mod blk is under half a
    // block, in which case it starts blk/2 earlier: 13 mod 4 = 1 < 2 gives 8 - 2 = 6.
    QTest::newRow("13 mod 4 = 1 < 2: two samples early") << 13 << 4 << 6;
    QTest::newRow("14 mod 4 = 2: at the valid area") << 14 << 4 << 8;
    QTest::newRow("16 mod 8 = 0 < 4: four samples early") << 16 << 8 << 4;
    QTest::newRow("21 mod 8 = 5: at the valid area") << 21 << 8 << 8;
}

void TstFilter::firstBlock() {
    QFETCH(int, validLen);
    QFETCH(int, blk);
    QFETCH(int, first);
    QCOMPARE(SLDFirstBlock(validLen, blk), first);
    // Blocks cover the valid area [8, 8 + len) and overhang its end by at most half a block.
    int last = first;
    while (last + blk < validLen + 8)
        last += blk;
    QVERIFY(first <= 8);
    QVERIFY(last + blk >= validLen + 8);
    QVERIFY(last + blk - (validLen + 8) <= blk / 2);
}

// Horizontal stripes: every horizontal shift matches exactly, every vertical one does not. The
// first ring candidate of distance 0 is (-1, 0); the greedy walk goes on along the row.
void TstFilter::candidatesFollowTheBestRing() {
    // Each row holds a single value, y * 37 mod 251, and the values differ for rows 0..15, so only
    // shifts with a vertical part change the patch.
    uint8_t region[16 * 16];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            region[y * 16 + x] = uint8_t(y * 37 % 251);
    uint32_t dist[32];
    int32_t offs[64];
    // The reference block sits at row 3, column 4, which leaves room for x offsets down to -3 and
    // y offsets of plus or minus 1.
    const uint8_t* ref = region + 3 * 16 + 4;
    // With e = 1 and d = 2 the count is the centre, its 8 neighbours, then 3 candidates for each
    // of 2 greedy steps: 1 + 8 + 6 = 15.
    const int n = SLDNLCandidates(ref, 16, 1, 2, 0, dist, offs);
    QCOMPARE(n, 15);
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < n; ++i)
        got.emplace_back(offs[2 * i], offs[2 * i + 1]);
    const std::vector<std::pair<int, int>> expected = {
        {0, 0}, {-1, -1}, {0, -1},  {1, -1}, {-1, 0}, {1, 0},   {-1, 1}, {0, 1},
        {1, 1}, {-2, 0},  {-2, -1}, {-2, 1}, {-3, 0}, {-3, -1}, {-3, 1}};
    QCOMPARE(got, expected);
    QCOMPARE(dist[0], 0u);
    QCOMPARE(dist[9], 0u);  // (-2, 0)
    QVERIFY(dist[10] > 0u); // (-2, -1)
}

void TstFilter::distanceWorkedValues() {
    uint8_t a[64], b[64];
    std::memset(a, 10, 64);
    std::memset(b, 11, 64);
    // Sum of 64 differences of 1, squared, over 64.
    QCOMPARE(SLDDiffAbsSum_C(a, 8, b, 8, 0), 64u);
    QCOMPARE(SLDDiffAbsSum_Sse2(a, 8, b, 8, 0), 64u);
    // Signed samples 127 and -128 lie 255 apart; as bytes they are 0x7F and 0x80.
    std::memset(a, 0x7F, 64);
    std::memset(b, 0x80, 64);
    QCOMPARE(SLDDiffAbsSum_C(a, 8, b, 8, 1), (255u * 64 * 255 * 64) >> 6);
    QCOMPARE(SLDDiffAbsSum_Sse2(a, 8, b, 8, 1), (255u * 64 * 255 * 64) >> 6);
    // Read as unsigned, the same bytes are 127 and 128, one apart, so the result is 64 as in the
    // first case.
    QCOMPARE(SLDDiffAbsSum_Sse2(a, 8, b, 8, 0), 64u);
}

void TstFilter::kernelTwinsAgree_data() {
    QTest::addColumn<int>("blk");
    QTest::addColumn<bool>("isSigned");
    QTest::newRow("8 unsigned") << 8 << false;
    QTest::newRow("4 unsigned") << 4 << false;
    QTest::newRow("8 signed") << 8 << true;
    QTest::newRow("4 signed") << 4 << true;
}

// Plain and vectorised distance, weighted sums and blend on random data at odd pitches.
void TstFilter::kernelTwinsAgree() {
    QFETCH(int, blk);
    QFETCH(bool, isSigned);
    // Seeded from the row's values so each run draws the same data.
    std::mt19937 rng(uint32_t(blk * 7 + isSigned));
    for (int trial = 0; trial < 200; ++trial) {
        // Pitches of 8..20 and buffers of 8 rows plus 8 bytes leave room for an 8-wide block read
        // at a skew of up to 2.
        const int pitch = 8 + int(rng() % 13);
        std::vector<uint8_t> a(size_t(pitch) * 8 + 8), b(a.size()), d1(a.size());
        for (auto* v : {&a, &b, &d1})
            for (auto& x : *v)
                x = uint8_t(rng());
        // skew shifts a by 0..2 bytes so the vectorised distance also runs on rows at other byte
        // alignments.
        const int skew = int(rng() % 3);
        QCOMPARE(SLDDiffAbsSum_C(a.data() + skew, pitch, b.data(), pitch, isSigned),
                 SLDDiffAbsSum_Sse2(a.data() + skew, pitch, b.data(), pitch, isSigned));
        uint16_t plain[64] = {}, simd[64] = {};
        // Weights 0..16 span the range of the weight table.
        const int wa = int(rng() % 17), wb = int(rng() % 17);
        scalarAndSimdAccumulate(blk, isSigned, a.data(), b.data(), wa, wb, pitch, plain, simd);
        QVERIFY(std::memcmp(plain, simd, sizeof(plain)) == 0);
        // Blend: accumulators of up to 16 candidates with weights summing to S.
        const int S = 16 + int(rng() % 241), W = int(rng() % 257);
        uint16_t acc[64];
        for (auto& x : acc)
            x = uint16_t(rng() % (255u * S + 1));
        // d1 and d2 start equal, so any difference after the blend comes from the two kernels.
        std::vector<uint8_t> d2 = d1;
        if (isSigned) {
            SLDImgFromSum_I8_I16_C(d1.data(), pitch, acc, S, W, blk);
            SLDImgFromSum_I8_I16(d2.data(), pitch, acc, S, W, blk);
        } else {
            SLDImgFromSum_U8_U16_C(d1.data(), pitch, acc, S, W, blk);
            SLDImgFromSum_U8_U16(d2.data(), pitch, acc, S, W, blk);
        }
        QVERIFY(d1 == d2);
    }
    // Shortcut and detail gain on whole layers.
    for (int trial = 0; trial < 40; ++trial) {
        // Samples lie in a narrow band of at most 55 values, so some blocks fall under the
        // threshold and take the shortcut.
        const int lo = int(rng() % 200), hi = lo + 1 + int(rng() % 55);
        Layer l1(16 + int(rng() % 9), 16, isSigned ? SLD_TYPE_I8 : SLD_TYPE_U8, rng(), lo, hi);
        // The copy has its own mem, but b.data still points at l1's bytes until the next line.
        Layer l2 = l1;
        l2.b.data = l2.mem.data();
        const int thr = int(rng() % 400), W = int(rng() % 257);
        // Walks every whole block of the 16 valid rows (8..23) and the valid width, filtering l1
        // with _C and l2 with the vectorised version, and compares their return values.
        for (int y = 8; y + blk <= 24; y += blk)
            for (int x = 8; x + blk <= 8 + BE_ValidW(&l1.b); x += blk)
                QCOMPARE(SLDPreFilter_C(&l1.b, x, y, blk, thr, W),
                         SLDPreFilter_Sse2(&l2.b, x, y, blk, thr, W));
        // Both layers were changed in place block by block, so they must agree byte for byte.
        QVERIFY(l1.mem == l2.mem);
        if (isSigned) {
            // Gains from -100 to 599 cover negative, shrinking and amplifying values; only signed
            // layers take a gain, as detailGain shows.
            const int gain = int(rng() % 700) - 100;
            QCOMPARE(SLDImgMulti_C(&l1.b, gain), 0);
            QCOMPARE(SLDImgMulti_Sse2(&l2.b, gain), 0);
            QVERIFY(l1.mem == l2.mem);
        }
    }
}

// With W = 0 the output is the weighted mean; the reciprocal multiply may round it down by one
// (floor(65,535 / S) is a little below 65,536 / S), never more.
void TstFilter::weightedMeanIsAccurate() {
    for (int S : {16, 17, 100, 240, 256}) {
        for (int v = 0; v < 256; v += 15) {
            for (int isSigned = 0; isSigned < 2; ++isSigned) {
                uint16_t acc16[64];
                uint32_t acc32[64];
                for (int i = 0; i < 64; ++i)
                    acc16[i] = uint16_t(std::min(255 * S, v * S + (i % 3) * (S / 3))),
                    acc32[i] = acc16[i]; // sums of samples of at most 255
                uint8_t o16[64], o32[64];
                std::memset(o16, 0, 64), std::memset(o32, 0, 64);
                if (isSigned) {
                    // The same sums go through the 16-bit and 32-bit accumulator kernels, and both
                    // results must land within one of the rounded mean.
                    SLDImgFromSum_I8_I16(o16, 8, acc16, S, 0, 8);
                    SLDImgFromSum_I8_I32(o32, 8, acc32, S, 0, 8);
                } else {
                    SLDImgFromSum_U8_U16(o16, 8, acc16, S, 0, 8);
                    SLDImgFromSum_U8_U32(o32, 8, acc32, S, 0, 8);
                }
                for (int i = 0; i < 64; ++i) {
                    // Signed output sits 128 below the unsigned mean.
                    const double mean = double(acc16[i]) / S - (isSigned ? 128 : 0);
                    const int got16 = isSigned ? int(int8_t(o16[i])) : o16[i];
                    const int got32 = isSigned ? int(int8_t(o32[i])) : o32[i];
                    QVERIFY2(std::abs(got16 - std::lround(mean)) <= 1,
                             qPrintable(QString("S %1 acc %2").arg(S).arg(acc16[i])));
                    QVERIFY(std::abs(got32 - std::lround(mean)) <= 1);
                }
            }
        }
    }
}

void TstFilter::detailGain() {
    int8_t v[8] = {0, 1, -1, 50, -50, 100, -100, 127};
    // One row of 8 signed samples with pitch 8.
    SLDBlock b{reinterpret_cast<uint8_t*>(v), SLD_TYPE_I8, 8, 1, 8};
    // Worked: 50 * 307 + 128 = 15478, and >> 8 gives 60; 127 gives 152, which saturates to 127; -1
    // gives -179 >> 8 = -1.
    QCOMPARE(SLDImgMulti(&b, 307), 0);
    const int expected[8] = {0, 1, -1, 60, -60, 120, -120, 127}; // (s 307 + 128) >> 8, saturated
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(v[i]), expected[i]);
    // Gain 256 leaves samples as they are: (60 * 256 + 128) >> 8 = 60.
    QCOMPARE(SLDImgMulti(&b, 256), 0);
    QCOMPARE(int(v[3]), 60);
    b.type = SLD_TYPE_U8;
    // An unsigned block is refused with -701.
    QCOMPARE(SLDImgMulti(&b, 307), -701);
}

void TstFilter::layerLeftUnchanged_data() {
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("kind");
    // Each row switches filtering off through one input only, with the other two at working
    // values.
    QTest::newRow("denoise level 0 (W = 256)") << 0 << 40 << 0x22;
    QTest::newRow("noise value 0") << 204 << 0 << 0x22;
    QTest::newRow("kind family 0") << 204 << 40 << 0x02;
}

void TstFilter::layerLeftUnchanged() {
    QFETCH(int, weight);
    QFETCH(int, noise);
    QFETCH(int, kind);
    Layer l(37, 21, SLD_TYPE_U8, 5);
    const std::vector<uint8_t> before = l.mem;
    ConstMap m(37, 21, uint8_t(noise), 0);
    EdgeMap e(l.b, 0);
    std::vector<uint8_t> work(SLD_WORK_BYTES);
    // The call reports 0 even when it leaves the layer as it was.
    QCOMPARE(SLDFlt_Block(&l.b, &m.m, 1, 0, uint8_t(kind), weight, &e.e, work.data()), 0);
    QVERIFY(l.mem == before);
    // A nonzero kind needs its noise map.
    if (weight && noise)
        QCOMPARE(SLDFlt_Block(&l.b, nullptr, 0, 0, 0x22, weight, &e.e, work.data()), -1);
}

void TstFilter::flatShortcut() {
    // A perfectly flat chroma detail layer stays as it is.
    Layer flat(32, 16, SLD_TYPE_I8, 1, 0, 0);
    const std::vector<uint8_t> before = flat.mem;
    ConstMap m(32, 16, 20, 0);
    EdgeMap e(flat.b, 0);
    std::vector<uint8_t> work(SLD_WORK_BYTES);
    QCOMPARE(SLDFlt_Block(&flat.b, &m.m, 1, 0, 0x22, 230, &e.e, work.data()), 0);
    QVERIFY(flat.mem == before);

    // A block of small variance is blended toward its patch mean with W.
    Layer l(16, 16, SLD_TYPE_U8, 3, 100, 103);
    SLDBlock* b = &l.b;
    int S = 0;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            S += *B_At(b, 8 + i, 8 + j);
    // o is the rounded mean of the 64 samples of the block at (8, 8).
    const int o = (S + 32) >> 6, W = 64;
    std::vector<uint8_t> orig = l.mem;
    QCOMPARE(SLDPreFilter(b, 8, 8, 8, 0, W), 0); // variance above a zero threshold: not flat
    QVERIFY(l.mem == orig);
    // With threshold 10 the block counts as flat and the call returns 1.
    QCOMPARE(SLDPreFilter(b, 8, 8, 8, 10, W), 1);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const int x = orig[size_t(8 + j) * b->pitch + 8 + i];
            // Worked for x = 103, o = 101, W = 64: (2 * 64 + 25856 + 128) >> 8 = 102, so a quarter
            // of the deviation from the mean remains.
            QCOMPARE(int(*B_At(b, 8 + i, 8 + j)), ((x - o) * W + o * 256 + 128) >> 8);
        }
}

// Without search (kind 0x26) a chroma layer changes only through the shortcut, which an edge
// value of 255 switches off.
void TstFilter::saturatedEdgeSkipsShortcut() {
    // Each pass uses the same layer, map and kind, and only the edge value differs.
    for (int edgeValue : {0, 255}) {
        Layer l(24, 24, SLD_TYPE_U8, 9, 120, 124);
        const std::vector<uint8_t> before = l.mem;
        ConstMap m(24, 24, 50, 0);
        EdgeMap e(l.b, uint8_t(edgeValue));
        std::vector<uint8_t> work(SLD_WORK_BYTES);
        QCOMPARE(SLDFlt_Block(&l.b, &m.m, 1, 0, 0x26, 230, &e.e, work.data()), 0);
        // With edge 0 the layer must change, which shows the shortcut fires on this data; with 255
        // it must stay as it was.
        QCOMPARE(l.mem == before, edgeValue == 255);
    }
}

// A huge noise level puts every candidate at weight index 0 (weight 16): the block becomes the
// plain mean of its candidate blocks. Beyond 16 candidates the accumulators are 32-bit.
void TstFilter::identicalCandidatesGiveTheirMean_data() {
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<int>("count");
    QTest::newRow("e 1, d 2: 15 candidates, 16-bit") << 1 << 2 << false << 15;
    QTest::newRow("signed, 16-bit") << 1 << 2 << true << 15;
    QTest::newRow("e 2, d 2: 31 candidates, 32-bit") << 2 << 2 << false << 31;
    QTest::newRow("signed, 32-bit") << 2 << 2 << true << 31;
}

void TstFilter::identicalCandidatesGiveTheirMean() {
    QFETCH(int, e);
    QFETCH(int, d);
    QFETCH(bool, isSigned);
    QFETCH(int, count);
    // Signed samples -3..0 are the bytes 253..255 and 0.
    Layer l(16, 16, isSigned ? SLD_TYPE_I8 : SLD_TYPE_U8, 11, isSigned ? 253 : 100,
            isSigned ? 255 : 103);
    // Every fifth byte becomes 0, so signed layers hold 0 as well as -3..-1.
    if (isSigned)
        for (size_t i = 0; i < l.mem.size(); i += 5)
            l.mem[i] = 0;
    // Candidates are read from this copy because the filter overwrites l in place.
    const std::vector<uint8_t> orig = l.mem;
    SLDNLParam p{};
    // W = 0 keeps none of the original block, so the result is the candidate mean itself.
    p.W = 0, p.thr = 4, p.blk = 8, p.e = e, p.d = d;
    std::vector<uint8_t> work(SLD_WORK_BYTES);
    p.work = work.data();
    const int x = 12, y = 12;
    uint32_t dist[32];
    int32_t offs[64];
    const uint8_t* ref = orig.data() + size_t(y) * l.b.pitch + x;
    // Runs the same search the filter uses, to learn which offsets it averaged.
    const int n = SLDNLCandidates(ref, l.b.pitch, e, d, isSigned, dist, offs);
    QCOMPARE(n, count);
    // Largest distance 64 x 3 = 192 -> 192^2 / 64 = 576; N = 1270 makes F = 1, index 0.
    SLDNL_OneBlock(&l.b, x, y, &p, 1270);
    auto sample = [&](const uint8_t* v) { return isSigned ? int(int8_t(*v)) : int(*v); };
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            int sum = 0;
            for (int c = 0; c < n; ++c)
                sum += sample(
                    &orig[size_t(y + j + offs[2 * c + 1]) * l.b.pitch + x + i + offs[2 * c]]);
            const double mean = double(sum) / n;
            // Tolerance of one, as in weightedMeanIsAccurate.
            QVERIFY(std::abs(sample(B_At(&l.b, x + i, y + j)) - std::lround(mean)) <= 1);
        }
}

// The same input gives the same bytes run after run and with a single worker.
void TstFilter::deterministicOnAnyWorker() {
    const TestImage in = noisyYuyv(640, 480, 77);
    TestImage a = in, b = in, c = in;
    Handle h(100);
    QVERIFY(h.h);
    // No progress callback and no user data.
    QCOMPARE(SL_Denoise(h.h, &in.img, &a.img, nullptr, nullptr), 0);
    // The output differs from the input, so a filter that changed nothing could not pass the
    // comparisons below.
    QVERIFY(a.mem != in.mem); // it filtered
    QCOMPARE(SL_Denoise(h.h, &in.img, &b.img, nullptr, nullptr), 0);
    QVERIFY(a.mem == b.mem);
    // One worker runs every block on a single thread. The call with 0 comes before the comparison
    // because a failed QVERIFY returns at once.
    SLDThread_LimitWorkers(h.h->pool, 1);
    QCOMPARE(SL_Denoise(h.h, &in.img, &c.img, nullptr, nullptr), 0);
    SLDThread_LimitWorkers(h.h->pool, 0);
    QVERIFY(a.mem == c.mem);
}

namespace {
// Records each percentage reported; stopWith is returned from the first call only, and 0 after
// that.
struct Progress {
    std::vector<int> seen;
    int stopWith = 0;
};
int onProgress(int percent, void* user) {
    auto* p = static_cast<Progress*>(user);
    p->seen.push_back(percent);
    return p->seen.size() == 1 ? p->stopWith : 0;
}
} // namespace

void TstFilter::progressAndStop() {
    const TestImage in = noisyYuyv(640, 480, 78);
    TestImage out = in;
    Handle h(50);
    Progress run;
    // A full run must end at 100 with percentages that never decrease.
    QCOMPARE(SL_Denoise(h.h, &in.img, &out.img, onProgress, &run), 0);
    QVERIFY(!run.seen.empty());
    QCOMPARE(run.seen.back(), 100);
    for (size_t i = 1; i < run.seen.size(); ++i)
        QVERIFY(run.seen[i] >= run.seen[i - 1]);
    // A nonzero answer stops the filter with that code; the end is still reported.
    Progress stop;
    stop.stopWith = 7;
    // The live block count before the stopped run; the same count afterwards shows the stop path
    // freed everything it allocated.
    const int blocks = SLDMemLiveBlocks();
    // The callback's 7 comes back as the return code.
    QCOMPARE(SL_Denoise(h.h, &in.img, &out.img, onProgress, &stop), 7);
    QCOMPARE(stop.seen.back(), 100);
    QCOMPARE(SLDMemLiveBlocks(), blocks);
}

VELMORA_TEST_MAIN(TstFilter)
