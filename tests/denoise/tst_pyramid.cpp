/*
 * Tests the block pyramid code at three levels: the plain reduce, analysis and synthesis kernels
 * against hand-worked sums, the vectorised kernels and channel access routines against their plain
 * twins byte for byte, and whole tiles driven through IPB_Init_Ex, IPB_SetPosEx and
 * IPB_UpdateBlock. Buf supplies random, misaligned buffers whose entire memory, padding included,
 * is compared, so a routine that writes outside its area fails too. TilePyramid keeps the init,
 * place and load order a tile needs and releases it on scope exit; after IPB_Analysis,
 * synthesiseAll rebuilds G[0] from the coarsest level. The remaining tests cover mirrored margins,
 * detail saturation, tile sizing against a byte bound and cleanup after failed allocations.
 */
#include "tst_pyramid.h"
#include "velmoratestmain.h"

#include "SLDBlock.h"
#include "SLDChannelAccess.h"
#include "SLDKernels.h"
#include "SLDMem.h"
#include "testutil.h"

#include <QtTest>

namespace {
// A byte buffer whose first sample sits `skew` bytes past an aligned address, so that rows
// start unaligned.
struct Buf {
    // Holds w + 7 bytes per row for h rows plus 64 spare bytes, which covers the 16 + skew start
    // offset.
    std::vector<uint8_t> mem;
    // Rows start here and step by pitch; bytes before p and past the last row keep their random
    // values.
    uint8_t* p;
    int pitch;
    // Every byte gets pseudo-random content from seed, so two Bufs built with the same arguments
    // are identical before any routine runs, and comparing mem catches writes outside the area as
    // well as wrong values inside it.
    Buf(int w, int h, int skew, uint32_t seed) : mem(size_t(w + 7) * h + 64) {
        pitch = w + 7; // not a multiple of 4 either
        std::mt19937 rng(seed);
        for (auto& b : mem)
            b = uint8_t(rng());
        p = mem.data() + 16 + skew;
    }
};

// Creates, places, loads and analyses a single-tile pyramid over the whole image.
struct TilePyramid {
    SLDImgPyramid ip;
    int rc;
    TilePyramid(const SLDImg* img, int x, int y, int w, int h, int extMax, int levels,
                int chromaLevels, int margin = 8) {
        // Extension on each side is limited by extMax and by the distance to the image edge. For
        // example, a 32-wide tile at x = 0 in a 64-wide image with extMax 64 gets 0 on the left
        // and min(64, 32) = 32 on the right.
        const int ext[4] = {std::min(extMax, x), std::min(extMax, y),
                            std::min(extMax, img->width - x - w),
                            std::min(extMax, img->height - y - h)};
        rc = IPB_Init_Ex(&ip, img->format, img->width, img->height, w, h, ext, margin, levels,
                         chromaLevels);
        // On failure the tile is neither placed nor loaded, so callers check rc before using ip.
        if (rc != 0) return;
        IPB_SetPosEx(&ip, x, y, w, h, img->width, img->height);
        // The last argument 1 loads the image into the pyramid; the tests pass 0 to store the
        // pyramid back into an image.
        rc = IPB_UpdateBlock(&ip, img, 1);
    }
    ~TilePyramid() { IPB_Release(&ip); }
};

// Rebuilds every channel from its coarsest level down to G[0].
void synthesiseAll(SLDImgPyramid* ip) {
    for (int c = 0; c < ip->channels; ++c) {
        SLDPyramid* p = &ip->pyd[c];
        // Levels are rebuilt from coarse to fine because G[k] needs the already rebuilt G[k + 1].
        // The loop starts at levels - 2 because the top level has no detail layer of its own.
        for (int k = p->levels - 2; k >= 0; --k)
            CB_Synthesis(&p->G[k], &p->D[k], &p->G[k + 1]);
    }
}

// Luminance offsets of each layout: byte of sample x in row y (plane 0).
bool isLumaByte(uint32_t format, int byteInRow) {
    // Packed Y0 U Y1 V carries luma in even bytes, U Y0 V Y1 in odd bytes, and Y U V in every
    // third byte; planar layouts fall to the default because plane 0 holds only luma.
    switch (format) {
    case SLD_FMT_YUYV:
        return byteInRow % 2 == 0;
    case SLD_FMT_UYVY:
        return byteInRow % 2 == 1;
    case SLD_FMT_YUV444:
        return byteInRow % 3 == 0;
    default:
        return true;
    }
}
} // namespace

// The expected values apply weights 1 2 1 in both directions, 16 in all, rounded by + 8 >> 4, with
// the missing row or column above the image mirrored; the corner instead uses a rounded mean of
// four.
void TstPyramid::reduceWorkedValues() {
    // 4 x 4 source, values chosen so that every rounding is visible.
    const uint8_t src[16] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 161};
    uint8_t dst[4] = {0, 0, 0, 0};
    // With start (0, 0) and step 2, dst[0..3] come from the source samples (0, 0), (2, 0), (0, 2)
    // and (2, 2).
    SLDReduceBlock_U8_C(src, 4, 4, 4, 0, 0, dst, 2, 2, 2);
    // Corner: (10 + 20 + 50 + 60 + 2) >> 2.
    QCOMPARE(int(dst[0]), (10 + 20 + 50 + 60 + 2) >> 2);
    // Interior (2, 2): full 3 x 3 kernel.
    const int k = 60 + 2 * 70 + 80 + 2 * (100 + 2 * 110 + 120) + 140 + 2 * 150 + 161;
    // k is 280 + 880 + 601 = 1761, so dst[3] must be 1769 >> 4 = 110.
    QCOMPARE(int(dst[3]), (k + 8) >> 4);
    // Top edge (2, 0): rows -1 and 1 are the same row.
    const int v = [&](int c) { return 2 * src[c] + 2 * src[4 + c]; }(1) +
                  2 * (2 * src[2] + 2 * src[6]) + (2 * src[3] + 2 * src[7]);
    // v is 160 + 400 + 240 = 800 here, so dst[1] must be 808 >> 4 = 50.
    QCOMPARE(int(dst[1]), (v + 8) >> 4);
}

// Analysis stores fine minus the expanded coarse block as a signed byte, so with every fine sample
// at 100, e(i) recovers the expand itself: coarse samples land on even positions and odd positions
// take the truncating mean of their neighbours.
void TstPyramid::expandWorkedValues() {
    // Fine 4 x 4 of zero detail minus the expand of a 2 x 2 coarse block.
    const uint8_t coarse[4] = {11, 20, 31, 40};
    uint8_t fine[16];
    std::memset(fine, 100, sizeof(fine));
    SLDAnalysisBlock_U8_C(fine, 4, 4, 4, coarse, 2, 2, 2);
    // Reads the detail as a signed byte; for example, e(1) must be 31 / 2 = 15.
    auto e = [&](int i) { return 100 - int(int8_t(fine[i])); };
    QCOMPARE(e(0), 11);
    QCOMPARE(e(1), (11 + 20) / 2);
    QCOMPARE(e(4), (11 + 31) / 2);
    QCOMPARE(e(5), ((11 + 31) / 2 + (20 + 40) / 2) / 2);
    QCOMPARE(e(3), 20); // no coarse neighbour beyond: repeated
    // Synthesis adds the same expand back, so after analysis every sample must return to exactly
    // 100.
    SLDSynthesisBlock_U8_C(fine, 4, 4, 4, coarse, 2, 2, 2);
    for (uint8_t f : fine)
        QCOMPARE(int(f), 100);
}

// Sizes range from one sample to rows of 200, with skews 0 to 3 and starts of 0 or 1, so odd
// sizes, misaligned rows and an odd first sample all occur.
void TstPyramid::twinsAgree_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("skew");
    QTest::addColumn<int>("start");
    QTest::newRow("1x1") << 1 << 1 << 0 << 0;
    QTest::newRow("3x2 unaligned") << 3 << 2 << 1 << 0;
    QTest::newRow("33x7 offset start") << 33 << 7 << 2 << 1;
    QTest::newRow("64x33") << 64 << 33 << 0 << 0;
    QTest::newRow("97x40 unaligned") << 97 << 40 << 3 << 1;
    QTest::newRow("200x65") << 200 << 65 << 1 << 0;
}

// Plain and vectorised kernels on the same random data, including the edge columns and rows.
void TstPyramid::twinsAgree() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, skew);
    QFETCH(int, start);
    // The seed depends only on the size, so each row sees different data while reruns reproduce
    // it.
    const uint32_t seed = uint32_t(w * 131 + h);
    Buf src(w, h, skew, seed);
    // Clamping keeps the first sample inside the image whatever start is.
    const int s0 = std::min(start, w - 1), t0 = std::min(start, h - 1);
    // dw and dh count the samples at s0, s0 + 2, and so on up to w - 1. For example, w = 33 and s0
    // = 1 give 31 / 2 + 1 = 16 columns.
    const int dw = (w - 1 - s0) / 2 + 1, dh = (h - 1 - t0) / 2 + 1;
    // a and b share seed 1, so the bytes outside dw x dh match only if both kernels leave them
    // alone.
    Buf a(dw, dh, (skew + 1) & 3, 1), b(dw, dh, (skew + 1) & 3, 1);
    SLDReduceBlock_U8_C(src.p, src.pitch, w, h, s0, t0, a.p, a.pitch, dw, dh);
    SLDReduceBlock_U8_Simd(src.p, src.pitch, w, h, s0, t0, b.p, b.pitch, dw, dh);
    QVERIFY(a.mem == b.mem);

    // Expand: fine w x h over a coarse buffer of half the size (rounded up).
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    Buf coarse(cw, ch, skew, seed + 1);
    // Each pass starts from fresh fine buffers with equal content, because analysis and synthesis
    // both change the fine buffer in place.
    for (int pass = 0; pass < 2; ++pass) {
        Buf f1(w, h, skew, seed + 2), f2(w, h, skew, seed + 2);
        if (pass == 0) {
            SLDAnalysisBlock_U8_C(f1.p, f1.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
            SLDAnalysisBlock_U8_Simd(f2.p, f2.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
        } else {
            SLDSynthesisBlock_U8_C(f1.p, f1.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
            SLDSynthesisBlock_U8_Simd(f2.p, f2.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
        }
        QVERIFY2(f1.mem == f2.mem, pass == 0 ? "analysis" : "synthesis");
    }
}

namespace {
// The argument order matches the plain routines: source, pitch, size and start, then destination,
// pitch and size.
typedef void (*ReduceFn)(const uint8_t*, int, int, int, int, int, uint8_t*, int, int, int);
// Expand routines take the fine block they change in place, then the coarse block they read.
typedef void (*ExpandFn)(uint8_t*, int, int, int, const uint8_t*, int, int, int);
// Pairs a label, used in failure messages, with the three kernels of one instruction set.
struct Twin {
    const char* name;
    ReduceFn reduce;
    ExpandFn analysis, synthesis;
};
const Twin kTwins[] = {
    {"SSE2", SLDReduceBlock_U8_Sse2, SLDAnalysisBlock_U8_Sse2, SLDSynthesisBlock_U8_Sse2},
    {"AVX2", SLDReduceBlock_U8_Avx2, SLDAnalysisBlock_U8_Avx2, SLDSynthesisBlock_U8_Avx2},
};
} // namespace

// Widths sit around 64 and 128 and reach 642, with skews 0 to 3 and starts 0 or 1, so each twin
// meets short, long and misaligned rows.
void TstPyramid::eachTwinAgrees_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("skew");
    QTest::addColumn<int>("start");
    QTest::newRow("1x1") << 1 << 1 << 0 << 0;
    QTest::newRow("63x3 below one wide step") << 63 << 3 << 1 << 0;
    QTest::newRow("129x3 one step and a bit") << 129 << 3 << 0 << 0;
    QTest::newRow("130x4 last step reaches the end") << 130 << 4 << 2 << 1;
    QTest::newRow("150x5 overlapping last step") << 150 << 5 << 3 << 1;
    QTest::newRow("301x9 unaligned") << 301 << 9 << 1 << 1;
    QTest::newRow("642x6 tile-like row") << 642 << 6 << 0 << 0;
}

// Every vectorised twin (taken on its own, whatever the CPU) against the plain routine, with
// rows long enough for the widest steps and their overlapping last step.
void TstPyramid::eachTwinAgrees() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, skew);
    QFETCH(int, start);
    if (!SLDCpuHasAvx2()) qInfo("no AVX2 on this CPU: its twin runs the SSE2 one");
    const uint32_t seed = uint32_t(w * 977 + h);
    Buf src(w, h, skew, seed);
    const int s0 = std::min(start, w - 1), t0 = std::min(start, h - 1);
    const int dw = (w - 1 - s0) / 2 + 1, dh = (h - 1 - t0) / 2 + 1;
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    Buf coarse(cw, ch, skew, seed + 1);
    // ra, fa and fs hold the plain results, computed once; fa and fs start from the same seed as
    // each twin's fb and fc.
    Buf ra(dw, dh, (skew + 1) & 3, 1), fa(w, h, skew, seed + 2), fs(w, h, skew, seed + 2);
    SLDReduceBlock_U8_C(src.p, src.pitch, w, h, s0, t0, ra.p, ra.pitch, dw, dh);
    SLDAnalysisBlock_U8_C(fa.p, fa.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
    SLDSynthesisBlock_U8_C(fs.p, fs.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
    // Each twin gets fresh buffers, so its whole memory must equal the plain result, padding
    // included.
    for (const Twin& t : kTwins) {
        Buf rb(dw, dh, (skew + 1) & 3, 1), fb(w, h, skew, seed + 2), fc(w, h, skew, seed + 2);
        t.reduce(src.p, src.pitch, w, h, s0, t0, rb.p, rb.pitch, dw, dh);
        t.analysis(fb.p, fb.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
        t.synthesis(fc.p, fc.pitch, w, h, coarse.p, coarse.pitch, cw, ch);
        QVERIFY2(ra.mem == rb.mem, t.name);
        QVERIFY2(fa.mem == fb.mem, t.name);
        QVERIFY2(fs.mem == fc.mem, t.name);
    }
}

// Loading with last argument 1 takes luma from a packed row of 2 * w bytes into a w-wide plane;
// storing with 0 writes src back into the image.
void TstPyramid::lumAccessTwinsAgree() {
    for (int w : {1, 15, 16, 17, 47, 100}) {
        Buf img(2 * w, 5, 1, uint32_t(w)), img2(2 * w, 5, 1, uint32_t(w));
        Buf y1(w, 5, 2, 7), y2(w, 5, 2, 7);
        AccessLuminChannel_YUYV_C(img.p, img.pitch, y1.p, y1.pitch, w, 5, 1);
        AccessLuminChannel_YUYV_Simd(img.p, img.pitch, y2.p, y2.pitch, w, 5, 1);
        QVERIFY(y1.mem == y2.mem);
        // img and img2 start identical, so after both store src the whole buffers must match,
        // chroma and padding included.
        Buf src(w, 5, 3, 99);
        AccessLuminChannel_YUYV_C(img.p, img.pitch, src.p, src.pitch, w, 5, 0);
        AccessLuminChannel_YUYV_Simd(img2.p, img2.pitch, src.p, src.pitch, w, 5, 0);
        QVERIFY(img.mem == img2.mem);
    }
}

// The vectorised Y0 U Y1 V routine against its plain twin, odd sizes and offsets included.
void TstPyramid::yuyvAccessTwinsAgree() {
    for (int w : {2, 15, 16, 33, 64, 101}) {
        for (int h : {1, 4, 7}) {
            // The region starts 2 samples in and 1 row down, and pitch 2 * (w + x) + 3 is always
            // odd, so successive rows start at differing alignments.
            const int x = 2, y = 1, pitch = 2 * (w + x) + 3;
            // The routines are given pitch rather than img.pitch, so the region is read with that
            // stride inside the larger buffer.
            Buf img(pitch, h + y, 1, uint32_t(w * h)), img2(pitch, h + y, 1, uint32_t(w * h));
            Buf y1(w, h, 2, 1), y2(w, h, 2, 1), u1(w, h, 3, 2), u2(w, h, 3, 2), v1(w, h, 0, 3),
                v2(w, h, 0, 3);
            QCOMPARE(AccessChannel_YC1YC2_C(img.p, pitch, x, y, y1.p, y1.pitch, u1.p, u1.pitch,
                                            v1.p, v1.pitch, w, h, 1),
                     0);
            QCOMPARE(AccessChannel_YC1YC2(img.p, pitch, x, y, y2.p, y2.pitch, u2.p, u2.pitch, v2.p,
                                          v2.pitch, w, h, 1),
                     0);
            QVERIFY(y1.mem == y2.mem && u1.mem == u2.mem && v1.mem == v2.mem);
            // Fresh planes are stored into img and img2 by the two routines; the whole buffers,
            // bytes outside the region included, must then agree.
            Buf ys(w, h, 1, 4), us(w, h, 2, 5), vs(w, h, 3, 6);
            AccessChannel_YC1YC2_C(img.p, pitch, x, y, ys.p, ys.pitch, us.p, us.pitch, vs.p,
                                   vs.pitch, w, h, 0);
            AccessChannel_YC1YC2(img2.p, pitch, x, y, ys.p, ys.pitch, us.p, us.pitch, vs.p,
                                 vs.pitch, w, h, 0);
            QVERIFY(img.mem == img2.mem);
        }
    }
}

// An odd region width ends in half a pixel pair: nothing past the region's last byte moves.
void TstPyramid::oddWidthStaysInsideRow() {
    // Seven samples take 14 bytes, the last pair only half used; each row is followed by 4 bytes
    // of 0xEE that must survive.
    const int w = 7, h = 2, rowBytes = 2 * w, pitch = rowBytes + 4;
    for (bool uyvy : {false, true}) {
        std::vector<uint8_t> img(size_t(pitch) * h, 0xEE);
        for (int r = 0; r < h; ++r)
            std::fill_n(img.begin() + r * pitch, rowBytes, uint8_t(r + 1));
        // Y has 2 rows of pitch 8 and U and V 2 rows of pitch 4, enough for the chroma of the half
        // pair.
        uint8_t Y[2 * 8], U[2 * 4], V[2 * 4];
        auto move = [&](int load) {
            return uyvy
                       ? AccessChannel_C1YC2Y(img.data(), pitch, 0, 0, Y, 8, U, 4, V, 4, w, h, load)
                       : AccessChannel_YC1YC2(img.data(), pitch, 0, 0, Y, 8, U, 4, V, 4, w, h,
                                              load);
        };
        QCOMPARE(move(1), 0);
        // Overwriting the planes after loading makes the store write values that differ from what
        // the image held.
        std::memset(Y, 0x11, sizeof(Y)), std::memset(U, 0x22, sizeof(U)),
            std::memset(V, 0x33, sizeof(V));
        QCOMPARE(move(0), 0);
        // Only the bytes from rowBytes up to pitch are checked: a change there means the store
        // wrote past the region.
        for (int r = 0; r < h; ++r)
            for (int b = rowBytes; b < pitch; ++b)
                QCOMPARE(int(img[size_t(r) * pitch + b]), 0xEE);
    }
}

void TstPyramid::channelRoundTrip_data() {
    QTest::addColumn<uint32_t>("format");
    QTest::newRow("Y0 U Y1 V") << uint32_t(SLD_FMT_YUYV);
    QTest::newRow("Y U V") << uint32_t(SLD_FMT_YUV444);
    QTest::newRow("U Y0 V Y1") << uint32_t(SLD_FMT_UYVY);
    QTest::newRow("planar 4:2:0") << uint32_t(SLD_FMT_I420);
    QTest::newRow("semi-planar U/V") << uint32_t(SLD_FMT_NV12);
    QTest::newRow("semi-planar V/U") << uint32_t(SLD_FMT_NV21);
}

// Loads four tiles with extensions and stores them into a different image: every layout comes
// back byte for byte, except that Y0 U Y1 V odd rows take the chroma of the even row above.
void TstPyramid::channelRoundTrip() {
    QFETCH(uint32_t, format);
    // Four 32 x 16 tiles cover the 64 x 32 image; each is loaded from in with up to 8 samples of
    // extension and stored straight back into out at the same place, with no analysis in between.
    const int W = 64, H = 32;
    TestImage in(format, W, H, 5), out(format, W, H, 6);
    for (int ty = 0; ty < H; ty += 16) {
        for (int tx = 0; tx < W; tx += 32) {
            TilePyramid t(&in.img, tx, ty, 32, 16, 8, 2, 1);
            QCOMPARE(t.rc, 0);
            QCOMPARE(IPB_UpdateBlock(&t.ip, &out.img, 0), 0);
        }
    }
    TestImage expect(in);
    // Builds the expectation by copying each even row's odd bytes, the U and V samples of this
    // layout, onto the odd row below.
    if (format == SLD_FMT_YUYV) {
        for (int y = 1; y < H; y += 2)
            for (int x = 1; x < 2 * W; x += 2)
                expect.img.buffer[y * expect.img.pitches[0] + x] =
                    expect.img.buffer[(y - 1) * expect.img.pitches[0] + x];
    }
    // Compare only image bytes, not the padding at the end of each row.
    auto rows = [&](const SLDImg& im, int plane, int rowBytes, int n) {
        std::vector<uint8_t> v;
        for (int y = 0; y < n; ++y) {
            const uint8_t* r = im.planes[plane] + size_t(y) * im.pitches[plane];
            v.insert(v.end(), r, r + rowBytes);
        }
        return v;
    };
    const bool packed = !SLDFmtIsPlanar(format);
    // rowBytes is the length of a plane 0 row: 3 bytes per pixel for Y U V, 2 for the other packed
    // layouts and 1 for a planar luma plane, so W = 64 gives 192, 128 or 64.
    const int rowBytes = format == SLD_FMT_YUV444 ? 3 * W : (packed ? 2 * W : W);
    QVERIFY(rows(out.img, 0, rowBytes, H) == rows(expect.img, 0, rowBytes, H));
    // I420 has two chroma planes of W / 2 by H / 2; the semi-planar layouts have one interleaved
    // plane of W bytes by H / 2 rows.
    if (format == SLD_FMT_I420) {
        for (int p = 1; p < 3; ++p)
            QVERIFY(rows(out.img, p, W / 2, H / 2) == rows(expect.img, p, W / 2, H / 2));
    } else if (!packed) {
        QVERIFY(rows(out.img, 1, W, H / 2) == rows(expect.img, 1, W, H / 2));
    }
}

void TstPyramid::lumOnlyLeavesChroma_data() {
    // Runs over the same six formats.
    channelRoundTrip_data();
}

void TstPyramid::lumOnlyLeavesChroma() {
    QFETCH(uint32_t, format);
    const int W = 48, H = 16;
    TestImage in(format, W, H, 8), out(format, W, H, 9);
    const TestImage before(out);
    // With chromaLevels 0 the pyramid has one channel, luma only, so storing it must change luma
    // bytes alone.
    TilePyramid t(&in.img, 0, 0, W, H, 8, 2, 0);
    QCOMPARE(t.rc, 0);
    QCOMPARE(t.ip.channels, 1);
    QCOMPARE(IPB_UpdateBlock(&t.ip, &out.img, 0), 0);
    const int rowBytes = format == SLD_FMT_YUV444 ? 3 * W : (SLDFmtIsPlanar(format) ? W : 2 * W);
    for (int y = 0; y < H; ++y) {
        for (int b = 0; b < rowBytes; ++b) {
            // The offset comes from in's pitch and is used for out and before too, which were
            // built with the same format and size.
            const size_t at = size_t(y) * in.img.pitches[0] + b;
            const uint8_t want = isLumaByte(format, b) ? in.mem[at] : before.mem[at];
            QCOMPARE(out.mem[at], want);
        }
    }
    if (SLDFmtIsPlanar(format)) {
        // For planar layouts everything past plane 0, counted as pitch times H bytes, is chroma
        // and must equal before.
        const size_t chroma = size_t(in.img.pitches[0]) * H;
        QVERIFY(std::equal(out.mem.begin() + long(chroma), out.mem.end(),
                           before.mem.begin() + long(chroma)));
    }
}

void TstPyramid::flatImageHasNoDetail() {
    TestImage im(SLD_FMT_YUYV, 96, 64, 1);
    // Luma is a constant 100 and the chroma value 77, so every channel is flat.
    fillYuyv(
        &im.img, [](int, int) { return 100; }, 77);
    // Passing 3 for chroma levels gives the three channels read below.
    TilePyramid t(&im.img, 0, 0, 96, 64, 64, 4, 3);
    QCOMPARE(t.rc, 0);
    IPB_Analysis(&t.ip);
    for (int c = 0; c < 3; ++c) {
        const SLDPyramid& p = t.ip.pyd[c];
        const int g = c == 0 ? 100 : 77;
        // A flat channel must give zero detail at every level that has a detail layer, and its top
        // level must hold the flat value itself.
        for (int k = 0; k + 1 < p.levels; ++k)
            for (int y = 0; y < p.D[k].height; ++y)
                for (int x = 0; x < p.D[k].width; ++x)
                    QCOMPARE(int(*B_At(&p.D[k], x, y)), 0);
        const SLDChannelBlock& top = p.G[p.levels - 1];
        for (int y = 0; y < top.height; ++y)
            for (int x = 0; x < top.width; ++x)
                QCOMPARE(int(*B_At(&top, x, y)), g);
    }
    synthesiseAll(&t.ip);
    // BE_ValidAt is indexed here at image coordinates, 0..95 by 0..63, and every luma sample must
    // come back as 100.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            QCOMPARE(int(*BE_ValidAt(&t.ip.pyd[0].G[0], x, y)), 100);
}

// Detail within -128..127 everywhere: analysis and synthesis are exact inverses, on an
// interior tile (real extension) as on a border tile (mirrored margins).
void TstPyramid::smoothImageRebuildsExactly() {
    TestImage im(SLD_FMT_YUYV, 192, 128, 1);
    std::mt19937 rng(3);
    fillYuyv(&im.img, [&](int, int) { return 64 + int(rng() % 128); });
    // Both tiles sit at y = 64 in the 192 x 128 image, so the top extension is 64 and the bottom
    // 0. tx = 0 has no left extension and 64 on the right; tx = 64 has 64 on both sides.
    for (int tx : {0, 64}) {
        TilePyramid t(&im.img, tx, 64, 64, 64, 64, 4, 0);
        QCOMPARE(t.rc, 0);
        IPB_Analysis(&t.ip);
        synthesiseAll(&t.ip);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(int(*BE_ValidAt(&t.ip.pyd[0].G[0], x, y)),
                         int(im.img.buffer[(64 + y) * im.img.pitches[0] + 2 * (tx + x)]));
    }
}

void TstPyramid::leftEdgeTileMirrors() {
    TestImage im(SLD_FMT_YUYV, 64, 64, 11);
    TilePyramid t(&im.img, 0, 0, 32, 32, 64, 3, 0);
    QCOMPARE(t.rc, 0);
    const SLDChannelBlock& g = t.ip.pyd[0].G[0];
    QCOMPARE(g.left, 8); // extension 0 at the image border, margins stay 8
    QCOMPARE(g.top, 8);
    QCOMPARE(g.right, 32); // real samples on the right
    // The mirror axis is the first valid sample itself, which is not repeated: left - i takes left
    // + i, for i up to the margin of 8.
    for (int y = 0; y < g.height; ++y) {
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(*B_At(&g, g.left - i, y), *B_At(&g, g.left + i, y));
    }
    for (int x = 0; x < g.width; ++x)
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(*B_At(&g, x, g.top - i), *B_At(&g, x, g.top + i));
}

// Each row gives a block width and its in-image column range [x0, x1); the rows share one vertical
// layout, so only the horizontal fill changes.
void TstPyramid::mirrorFillMatchesReflection_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    QTest::newRow("margins of 8 both sides") << 64 << 8 << 56;
    QTest::newRow("wide margins, runs of 8 and a rest") << 120 << 21 << 99;
    QTest::newRow("left only") << 40 << 16 << 40;
    QTest::newRow("right only, 13 samples") << 45 << 0 << 32;
    QTest::newRow("in-image area narrower than the margins") << 30 << 12 << 17;
    QTest::newRow("area of 9: one run, then clamping") << 40 << 16 << 25;
    QTest::newRow("area of 8: no run reaches outside") << 40 << 17 << 25;
    QTest::newRow("single in-image column") << 20 << 9 << 10;
}

// The fill against the reflection rule written out sample by sample: sample x0 - 1 - i takes
// x0 + 1 + i and x1 + i takes x1 - 2 - i, clamped into the in-image area; rows likewise.
void TstPyramid::mirrorFillMatchesReflection() {
    QFETCH(int, w);
    QFETCH(int, x0);
    QFETCH(int, x1);
    // Rows 5..13 are in-image, leaving 5 rows to mirror above and 10 below. The 10 rows below
    // exceed the 9 in-image rows, so they clamp: row 14 takes 12, but row 23 would take 3 and is
    // clamped to 5.
    const int h = 24, y0 = 5, y1 = 14, pitch = w + 3;
    std::vector<uint8_t> mem(size_t(pitch) * h + 16);
    std::mt19937 rng(uint32_t(w * 31 + x0));
    for (auto& v : mem)
        v = uint8_t(rng());
    std::vector<uint8_t> want = mem;
    // The extra 1 matches b starting at mem.data() + 1, leaving a guard byte before the block that
    // must stay untouched.
    auto at = [&](std::vector<uint8_t>& m, int x, int y) -> uint8_t& {
        return m[size_t(y) * pitch + x + 1];
    };
    // Columns are filled first, in in-image rows only, then whole rows. The order matters because
    // the vertical copy also takes the already mirrored margins, which fills the corners.
    for (int y = y0; y < y1; ++y) {
        for (int i = 0; i < x0; ++i)
            at(want, x0 - 1 - i, y) = at(want, std::min(x0 + 1 + i, x1 - 1), y);
        for (int c = x1; c < w; ++c)
            at(want, c, y) = at(want, std::max(2 * x1 - 2 - c, x0), y);
    }
    for (int i = 0; i < y0; ++i)
        for (int x = 0; x < w; ++x)
            at(want, x, y0 - 1 - i) = at(want, x, std::min(y0 + 1 + i, y1 - 1));
    for (int r = y1; r < h; ++r)
        for (int x = 0; x < w; ++x)
            at(want, x, r) = at(want, x, std::max(2 * y1 - 2 - r, y0));
    SLDBlock b{mem.data() + 1, SLD_TYPE_U8, w, h, pitch};
    // The in-image area is passed as [x0, x1) by [y0, y1), the same bounds used to build want.
    MirrorFill(&b, x0, x1, y0, y1);
    QVERIFY(mem == want);
}

// One-sample lines of full height (a rise and a fall of 255 side by side) saturate the finest
// detail level at both ends; the rebuilt image then differs next to the lines only.
void TstPyramid::stepEdgeSaturates() {
    TestImage im(SLD_FMT_YUYV, 64, 32, 1);
    // Column 17 is a single 255 in a zero half and column 49 a single 0 in a 255 half.
    auto value = [](int x, int) { return x < 32 ? (x == 17 ? 255 : 0) : (x == 49 ? 0 : 255); };
    fillYuyv(&im.img, value);
    // Two levels give a single detail layer, D[0].
    TilePyramid t(&im.img, 0, 0, 64, 32, 64, 2, 0);
    QCOMPARE(t.rc, 0);
    IPB_Analysis(&t.ip);
    const SLDChannelBlock& d = t.ip.pyd[0].D[0];
    // lo and hi start at 0, so they record only the extremes below and above zero.
    int lo = 0, hi = 0;
    for (int x = 0; x < 64; ++x) {
        // Detail is read as a signed byte along in-image row 10.
        const int v = int8_t(*BE_ValidAt(&d, x, 10));
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    QCOMPARE(lo, -128);
    QCOMPARE(hi, 127);
    synthesiseAll(&t.ip);
    int differs = 0;
    for (int x = 0; x < 64; ++x) {
        // Where the detail was clipped, synthesis cannot restore the source value, and the check
        // below allows such differences only within one column of either line.
        if (*BE_ValidAt(&t.ip.pyd[0].G[0], x, 10) == value(x, 10)) continue;
        ++differs;
        QVERIFY2(std::abs(x - 17) <= 1 || std::abs(x - 49) <= 1, "changed away from the lines");
    }
    // At least one difference must exist, which shows that the clipping really lost information.
    QVERIFY(differs > 0);
}

// A negative tile count marks the case checked against the byte bound instead of a fixed count.
void TstPyramid::tileSize_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("tiles");
    QTest::newRow("16,383 pixels: one tile") << 127 << 129 << 1;
    QTest::newRow("16,384 pixels: two parts") << 128 << 128 << 2;
    QTest::newRow("small odd size: one tile") << 100 << 60 << 1;
    QTest::newRow("65,536 pixels: four parts") << 256 << 256 << 4;
    QTest::newRow("12 MP: bounded by memory") << 4000 << 3000 << -1;
}

void TstPyramid::tileSize() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, tiles);
    const uint8_t kinds[4] = {0x22, 0x22, 0x20, 0x20};
    int tw = 0, th = 0;
    SLDGetBlockStep(w, h, 4, 4, 3, kinds, kinds, SLD_FMT_YUYV, &tw, &th);
    // count is the number of tiles covering the image, found by ceiling division; for example, 128
    // x 128 with tw = 128 and th = 64 gives 1 * 2 = 2.
    const int count = ((w + tw - 1) / tw) * ((h + th - 1) / th);
    if (tiles > 0) QCOMPARE(count, tiles);
    QVERIFY(tw <= w && th <= h);
    // For the large image the step must be a multiple of 16 and fit the bound, and it must be the
    // largest such step: 16 more in each direction already exceeds the bound.
    if (tiles < 0) {
        QCOMPARE(tw % 16, 0);
        QCOMPARE(th % 16, 0);
        QVERIFY(SLDTotalMemBytes(tw, th, 4, 3, kinds, kinds, 64, SLD_FMT_YUYV) <= 0x37E000);
        QVERIFY(SLDTotalMemBytes(tw + 16, th + 16, 4, 3, kinds, kinds, 64, SLD_FMT_YUYV) >
                0x37E000);
        QVERIFY(count >= 4);
    }
}

void TstPyramid::allocationFailureLeavesNothing() {
    TestImage im(SLD_FMT_YUYV, 64, 64, 1);
    const int ext[4] = {0, 0, 16, 16};
    // The number of live blocks before the loop; every failed init must leave the count at this
    // value.
    const int blocks = SLDMemLiveBlocks();
    int failures = 0;
    // Raising n moves the injected failure one allocation later each round; the loop stops at the
    // first n for which init succeeds.
    for (int n = 0; n < 32; ++n) {
        SLDImgPyramid ip;
        SLDMemFailAfter(n);
        // With 4 levels and 3 chroma levels, init allocates 4 luma buffers and 3 for each of the
        // two chroma channels.
        const int rc = IPB_Init_Ex(&ip, SLD_FMT_YUYV, 64, 64, 32, 32, ext, 8, 4, 3);
        // Turning the injection off right after init keeps it away from IPB_Release and the checks
        // that follow.
        SLDMemFailAfter(-1);
        if (rc == 0) {
            IPB_Release(&ip);
            break;
        }
        ++failures;
        // Each failed init must report -201 and leave no block allocated.
        QCOMPARE(rc, -201);
        QCOMPARE(SLDMemLiveBlocks(), blocks);
    }
    QCOMPARE(failures, 4 + 3 + 3); // one buffer per level and channel
}

VELMORA_TEST_MAIN(TstPyramid)
