/*
 * Tests the denoiser through three layers: the flat C interface (an opaque handle from
 * CreateDenoiseEngine, tuned by level setters), the handle layer (SL_ functions on
 * SLDenoiserHandle), and the LxDenoiseEngine class. Some tests read the filter parameters
 * SLDBuildFltParam derives from levels, type and image size, or the per-channel levels the setters
 * store, and compare them with worked tables. Others filter images held in guarded memory (Yuyv,
 * AnyOffscreen) and check error codes, output left untouched on failure, bytes outside the image,
 * determinism, and reuse of the cached noise estimate. SLDMemFailAfter, SLDMemLiveBlocks and
 * SLDThread_LiveThreads let the allocation tests fail each allocation in turn and count what is
 * left over.
 */
#include "tst_engine.h"
#include "velmoratestdata.h"
#include "velmoratestmain.h"

#include "LxDenoiseEngine.h"
#include "LxMath.h"
#include "SLDInterface.h"
#include "SLDMem.h"
#include "SLDThreads.h"
#include "SLDenoiser.h"

#include <QImage>
#include <QtTest>
#include <cmath>
#include <random>
#include <vector>

namespace {
// Fill value of every byte outside the image rows; a byte that no longer holds it was written by
// the code under test.
constexpr uint8_t kGuard = 0xA5;
constexpr int kGuardBytes = 64;

// A Y0 U Y1 V offscreen with guard bytes before, after and at the end of every row.
struct Yuyv {
    // Layout: kGuardBytes of guard, then h rows of pitch rowBytes + 8 whose last 8 bytes stay
    // guard, then kGuardBytes more; for 64 x 32 that is 128-byte rows, pitch 136 and 136 * 32 +
    // 128 = 4480 bytes.
    std::vector<uint8_t> mem;
    LxOffscreen off;
    int rowBytes;
    // The whole block starts as kGuard, so row padding and both ends keep the guard value unless
    // something writes there.
    Yuyv(int w, int h, uint32_t format = LX_PIXFMT_YUYV) {
        rowBytes = 2 * w;
        off.pixelFormat = format, off.width = w, off.height = h;
        off.pitches[0] = rowBytes + 8;
        mem.assign(size_t(off.pitches[0]) * h + 2 * kGuardBytes, kGuard);
        off.planes[0] = mem.data() + kGuardBytes;
    }
    // Points planes[0] into the copy's own vector; a member-wise copy would leave it pointing into
    // the source's memory, and tests that compare a copy with its original would then read the
    // same bytes twice.
    Yuyv(const Yuyv& o) : mem(o.mem), off(o.off), rowBytes(o.rowBytes) {
        off.planes[0] = mem.data() + kGuardBytes;
    }
    // Assignment would need the same re-pointing, so it is not offered.
    Yuyv& operator=(const Yuyv&) = delete;
    uint8_t* row(int y) const { return off.planes[0] + size_t(y) * off.pitches[0]; }
    // Smooth shading with seeded Gaussian noise in every sample.
    void fill(uint32_t seed, float sigma) {
        // Two normal draws per pixel in a fixed order, so the same seed, sigma and size always
        // give the same bytes.
        std::mt19937 rng(seed);
        std::normal_distribution<float> n(0.f, sigma);
        for (int y = 0; y < off.height; ++y)
            for (int x = 0; x < off.width; ++x) {
                // Luminance swings 50 levels either side of 100 along a diagonal sine; chroma gets
                // only 0.3 of the noise around 128, so it stays nearly neutral.
                const float base = 100.f + 50.f * std::sin(x * 0.07f + y * 0.03f);
                row(y)[2 * x] = uint8_t(std::clamp(int(base + n(rng)), 0, 255));
                row(y)[2 * x + 1] = uint8_t(std::clamp(int(128.f + 0.3f * n(rng)), 0, 255));
            }
    }
    // Checks both end guards and the 8 padding bytes after rowBytes in every row.
    bool guardsIntact() const {
        for (int i = 0; i < kGuardBytes; ++i)
            if (mem[size_t(i)] != kGuard || mem[mem.size() - 1 - size_t(i)] != kGuard) return false;
        for (int y = 0; y < off.height; ++y)
            for (int i = rowBytes; i < off.pitches[0]; ++i)
                if (row(y)[i] != kGuard) return false;
        return true;
    }
    // Bytes of the image at even (chroma) or odd (luminance) positions in a row.
    bool sameSamples(const Yuyv& o, bool chroma) const {
        // With chroma true this compares bytes at offsets 1, 3, 5 and so on; with false, offsets
        // 0, 2, 4 and so on.
        for (int y = 0; y < off.height; ++y)
            for (int i = chroma ? 1 : 0; i < rowBytes; i += 2)
                if (row(y)[i] != o.row(y)[i]) return false;
        return true;
    }
};

// A flat-interface handle at the engine's settings.
struct Flat {
    void* h = nullptr;
    // The colour level follows the luminance level unless a non-negative one is given; type 0 and
    // sharp level 0 are set before any parameters are built.
    explicit Flat(int lum, int colour = -1) {
        CreateDenoiseEngine(&h);
        SetDenoiserType(h, 0);
        SetDenoiseLuminLevel(h, lum);
        SetDenoiseColorLevel(h, colour < 0 ? lum : colour);
        SetDenoiseSharpLevel(h, 0);
    }
    ~Flat() { ReleaseDenoieEngine(h); }
    // Gives the tests access to the handle's fields and to the SL_ handle-layer calls.
    SLDenoiserHandle* handle() const { return static_cast<SLDenoiserHandle*>(h); }
};

// Builds the parameters a denoise of this format and size would use, without filtering anything.
SLDFltParam paramFor(const Flat& f, uint32_t format, int w, int h) {
    SLDFltParam p;
    SLDBuildFltParam(f.handle(), format, w, h, &p);
    return p;
}

// Compares every byte of each row, chroma and luminance alike, over a's height; the squared-error
// mean is floored at 1e-9, so identical images give about 138.1 dB instead of infinity.
double psnr(const Yuyv& a, const Yuyv& b) {
    double se = 0;
    long n = 0;
    for (int y = 0; y < a.off.height; ++y)
        for (int i = 0; i < a.rowBytes; ++i, ++n) {
            const double d = double(a.row(y)[i]) - b.row(y)[i];
            se += d * d;
        }
    return 10.0 * std::log10(255.0 * 255.0 / std::max(1e-9, se / double(n)));
}
} // namespace

// The noise scale stays 256 up to level 50 and then grows with the square of level / 50: 75 gives
// 256 * 2.25 = 576 and 100 gives 256 * 4 = 1024. The weights are halved at 25 (204 / 2 = 102, 230
// / 2 = 115) and hold from 50 up.
void TstEngine::fltParamWorkedValues_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("noiseScale");
    QTest::addColumn<int>("lumWeight");
    QTest::addColumn<int>("chromaWeight");
    QTest::newRow("0: filter off") << 0 << 256 << 0 << 0;
    QTest::newRow("25: half strength") << 25 << 256 << 102 << 115;
    QTest::newRow("50: full strength") << 50 << 256 << 204 << 230;
    QTest::newRow("75: noise x 2.25") << 75 << 576 << 204 << 230;
    QTest::newRow("100: noise x 4") << 100 << 1024 << 204 << 230;
}

// All four layers of both channels must match the row; the detail gains are the same at every
// level.
void TstEngine::fltParamWorkedValues() {
    QFETCH(int, level);
    QFETCH(int, noiseScale);
    QFETCH(int, lumWeight);
    QFETCH(int, chromaWeight);
    Flat f(level);
    const SLDFltParam p = paramFor(f, SLD_FMT_YUYV, 640, 480);
    const int lumGain[4] = {256, 256, 256, 205}, chromaGain[4] = {307, 307, 307, 256};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(p.noiseScale[0][i], noiseScale);
        QCOMPARE(p.noiseScale[1][i], noiseScale);
        QCOMPARE(p.denoiseWeight[0][i], lumWeight);
        QCOMPARE(p.denoiseWeight[1][i], chromaWeight);
        QCOMPARE(p.detailGain[0][i], lumGain[i]);
        QCOMPARE(p.detailGain[1][i], chromaGain[i]);
    }
    QCOMPARE(p.chromaLayers, level ? 3 : 0); // a colour level of 0 switches chroma off
}

// Layer counts grow with the pixel count: 76,800 pixels give 2 and 1, a few more pixels up to just
// under 307,200 give 3 and 2, and 640 x 480 gives 4 and 3. Unsubsampled chroma goes as deep as
// luminance, and 4:2:0 planar matches packed at 320 x 240.
void TstEngine::depths_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<uint>("format");
    QTest::addColumn<int>("lum");
    QTest::addColumn<int>("chroma");
    QTest::newRow("320 x 240 = 76,800") << 320 << 240 << uint(SLD_FMT_YUYV) << 2 << 1;
    QTest::newRow("322 x 240") << 322 << 240 << uint(SLD_FMT_YUYV) << 3 << 2;
    QTest::newRow("638 x 480") << 638 << 480 << uint(SLD_FMT_YUYV) << 3 << 2;
    QTest::newRow("640 x 480 = 307,200") << 640 << 480 << uint(SLD_FMT_YUYV) << 4 << 3;
    QTest::newRow("no chroma subsampling") << 640 << 480 << uint(SLD_FMT_YUV444) << 4 << 4;
    QTest::newRow("4:2:0 planar") << 320 << 240 << uint(SLD_FMT_I420) << 2 << 1;
}

// All rows use level 50, so only format and size change the depths.
void TstEngine::depths() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(uint, format);
    QFETCH(int, lum);
    QFETCH(int, chroma);
    Flat f(50);
    const SLDFltParam p = paramFor(f, format, w, h);
    QCOMPARE(p.lumLayers, lum);
    QCOMPARE(p.chromaLayers, chroma);
}

// Per-layer kind codes for luminance and chroma, compared with the built parameters exactly as
// listed.
void TstEngine::filterKinds_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QVector<int>>("lum");
    QTest::addColumn<QVector<int>>("chroma");
    QTest::addColumn<int>("gain0");
    QTest::newRow("type 0, depths 4 and 3")
        << 0 << 640 << 480 << QVector<int>{0x22, 0x22, 0x20, 0x20}
        << QVector<int>{0x22, 0x22, 0x20, 0x20} << 256;
    QTest::newRow("type 0, depths 2 and 1")
        << 0 << 320 << 240 << QVector<int>{0x22, 0x20, 0x20, 0x20}
        << QVector<int>{0x20, 0x20, 0x20, 0x20} << 256;
    QTest::newRow("type 1, depths 4 and 3")
        << 1 << 640 << 480 << QVector<int>{0x26, 0x22, 0x22, 0x21}
        << QVector<int>{0x26, 0x22, 0x21, 0x21} << 256;
    QTest::newRow("type 1, depths 3 and 2")
        << 1 << 400 << 300 << QVector<int>{0x26, 0x22, 0x21, 0x21}
        << QVector<int>{0x26, 0x21, 0x21, 0x21} << 256;
}

void TstEngine::filterKinds() {
    QFETCH(int, type);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QVector<int>, lum);
    QFETCH(QVector<int>, chroma);
    QFETCH(int, gain0);
    Flat f(50);
    // The type has to be set before paramFor, because the parameters are built from the handle's
    // current type.
    QCOMPARE(SetDenoiserType(f.h, type), 0);
    const SLDFltParam p = paramFor(f, SLD_FMT_YUYV, w, h);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(p.filterKinds[0][i]), lum[i]);
        QCOMPARE(int(p.filterKinds[1][i]), chroma[i]);
    }
    // The six-kind set leaves the finest detail layer at unit gain (chroma's sharp level is 20).
    QCOMPARE(p.detailGain[1][0], type == 1 ? gain0 : 307);
}

// Worked mappings: luminance 30 stores denoise 48 and noise 50, and 100 stores 80 and 100; colour
// 60 stores 90 and 60; sharp 50 stores 20 in both channels.
void TstEngine::levelMappings() {
    Flat f(0);
    SLDenoiserHandle* h = f.handle();
    QCOMPARE(SetDenoiseLuminLevel(f.h, 30), 0);
    QCOMPARE(h->levels[0].denoiseLevel, 48);
    QCOMPARE(h->levels[0].noiseLevel, 50);
    QCOMPARE(SetDenoiseLuminLevel(f.h, 100), 0);
    QCOMPARE(h->levels[0].denoiseLevel, 80);
    QCOMPARE(h->levels[0].noiseLevel, 100);
    QCOMPARE(SetDenoiseColorLevel(f.h, 60), 0);
    QCOMPARE(h->levels[1].denoiseLevel, 90);
    QCOMPARE(h->levels[1].noiseLevel, 60);
    QCOMPARE(SetDenoiseSharpLevel(f.h, 50), 0);
    QCOMPARE(h->levels[0].sharpLevel, 20);
    QCOMPARE(h->levels[1].sharpLevel, 20);
    // Out-of-range levels are held to the slider's range.
    QCOMPARE(SetDenoiseColorLevel(f.h, 250), 0);
    QCOMPARE(h->levels[1].noiseLevel, 100);
    QCOMPARE(SetDenoiseLuminLevel(f.h, -5), 0);
    QCOMPARE(h->levels[0].denoiseLevel, 0);
    // Handle-layer setters answer the previous value.
    QCOMPARE(SL_SetDenoiseLevel(h, 33, 1), 90);
    QCOMPARE(SL_SetSharpLevel(h, 7, 0), 20);
    QCOMPARE(SL_SetNoiseLevel(nullptr, 1, 0), -1);
    QCOMPARE(SetDenoiseLevel(nullptr, 50), -2);
}

// The stored type differs from the number passed in: setting 0 stores 4 and setting 1 stores 6.
// Unknown numbers return -401 and keep the earlier value, and the handle-layer setter takes the
// stored value and returns the one before it.
void TstEngine::rejectsUnknownType() {
    Flat f(50);
    QCOMPARE(f.handle()->denoiserType, 4);
    QCOMPARE(SetDenoiserType(f.h, 2), -401);
    QCOMPARE(f.handle()->denoiserType, 4);
    QCOMPARE(SetDenoiserType(f.h, 1), 0);
    QCOMPARE(SetDenoiserType(f.h, -1), -401);
    QCOMPARE(f.handle()->denoiserType, 6);
    QCOMPARE(SL_SetDenoiserType(nullptr, 4), -1);
    QCOMPARE(SL_SetDenoiserType(f.handle(), 4), 6);
}

// Null pointers, a null plane and too short a pitch give -2, mismatched input and output give
// -103, and an unknown format gives -101.
void TstEngine::badInput_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("null handle") << 0 << -2;
    QTest::newRow("null input") << 1 << -2;
    QTest::newRow("widths differ") << 2 << -103;
    QTest::newRow("formats differ") << 3 << -103;
    QTest::newRow("unknown format") << 4 << -101;
    QTest::newRow("null plane") << 5 << -2;
    QTest::newRow("pitch shorter than a row") << 6 << -2;
    QTest::newRow("handle layer: heights differ") << 7 << -2;
    QTest::newRow("estimate without handle") << 8 << -2;
    QTest::newRow("blob without handle") << 9 << -2;
    QTest::newRow("estimate of an unknown format") << 10 << -101;
}

void TstEngine::badInput() {
    QFETCH(int, fault);
    QFETCH(int, code);
    Flat f(50);
    // other is 62 wide so it differs from in only in width.
    Yuyv in(64, 32), out(64, 32), other(62, 32);
    in.fill(1, 5.f);
    // Copied through the copy constructor, so the later comparison covers guards and padding as
    // well as the image.
    const Yuyv before = out;
    LxOffscreen a = in.off, b = out.off;
    int rc = 0;
    switch (fault) {
    case 0:
        rc = Denoise(nullptr, &a, &b, nullptr, nullptr);
        break;
    case 1:
        rc = Denoise(f.h, nullptr, &b, nullptr, nullptr);
        break;
    case 2:
        rc = Denoise(f.h, &a, &other.off, nullptr, nullptr);
        break;
    case 3:
        b.pixelFormat = LX_PIXFMT_YUV444, rc = Denoise(f.h, &a, &b, nullptr, nullptr);
        break;
    case 4:
        a.pixelFormat = b.pixelFormat = 0x999;
        rc = Denoise(f.h, &a, &b, nullptr, nullptr);
        break;
    case 5:
        b.planes[0] = nullptr, rc = Denoise(f.h, &a, &b, nullptr, nullptr);
        break;
    case 6:
        // 100 is shorter than the 128 bytes one row of a 64-wide Y0 U Y1 V image needs.
        a.pitches[0] = b.pitches[0] = 100, rc = Denoise(f.h, &a, &b, nullptr, nullptr);
        break;
    case 7: {
        SLDImg s{}, d{};
        // Heights 32 and 30 with everything else equal, passed straight to the handle layer.
        s.width = d.width = 64, s.height = 32, d.height = 30;
        s.format = d.format = LX_PIXFMT_YUYV;
        s.buffer = in.off.planes[0], d.buffer = out.off.planes[0];
        s.pitches[0] = d.pitches[0] = in.off.pitches[0];
        rc = SL_Denoise(f.handle(), &s, &d, nullptr, nullptr);
        QCOMPARE(SL_Denoise(nullptr, &s, &s, nullptr, nullptr), -2);
        break;
    }
    case 8:
        rc = NoiseEstimation(nullptr, &a, nullptr);
        break;
    case 9:
        rc = UpdateNoiseConfig(nullptr, nullptr);
        break;
    case 10:
        a.pixelFormat = 0x123, rc = NoiseEstimation(f.h, &a, nullptr);
        break;
    }
    QCOMPARE(rc, code);
    // Every fault has to be found before any byte of the output is written.
    QVERIFY(out.mem == before.mem); // nothing written
    QCOMPARE(SL_NoiseConfigFromImage(f.handle(), nullptr), 0);
    QVERIFY(SL_AccessNoiseConfig(nullptr) == nullptr);
}

namespace {
// An offscreen of any of the six layouts in one guarded buffer: planes one after another, each
// row followed by padding, guard bytes around it all.
struct AnyOffscreen {
    // Plane byte widths: packed Y-U-V 3w, Y0 U Y1 V and U Y0 V Y1 2w, 4:2:0 planar w plus two w/2
    // by h/2 planes, semi-planar w plus one w by h/2 plane. Each row carries 5 guard bytes of
    // padding.
    std::vector<uint8_t> mem;
    LxOffscreen off;
    std::vector<std::pair<long, long>> used; // byte ranges [begin, end) the image owns
    AnyOffscreen(uint32_t format, int w, int h, uint32_t seed) {
        off.pixelFormat = format, off.width = w, off.height = h;
        struct Plane {
            int rowBytes, rows;
        };
        Plane planes[3];
        int count = 1;
        planes[0] = {w, h};
        if (format == LX_PIXFMT_YUV444) planes[0].rowBytes = 3 * w;
        if (format == LX_PIXFMT_YUYV || format == LX_PIXFMT_UYVY) planes[0].rowBytes = 2 * w;
        if (format == LX_PIXFMT_I420) planes[1] = planes[2] = {w / 2, h / 2}, count = 3;
        if (format == LX_PIXFMT_NV12 || format == LX_PIXFMT_NV21) planes[1] = {w, h / 2}, count = 2;
        // For 96 x 72 in 4:2:0 planar: 101 * 72 = 7272, plus 53 * 36 = 1908 twice, plus 128 guard
        // bytes, is 11216 bytes.
        long at = kGuardBytes;
        std::vector<long> starts;
        for (int i = 0; i < count; ++i) {
            starts.push_back(at);
            at += long(planes[i].rowBytes + 5) * planes[i].rows;
        }
        mem.assign(size_t(at + kGuardBytes), kGuard);
        std::mt19937 rng(seed);
        std::normal_distribution<float> n(0.f, 10.f);
        for (int i = 0; i < count; ++i) {
            off.planes[i] = mem.data() + starts[i];
            off.pitches[i] = planes[i].rowBytes + 5;
            for (int y = 0; y < planes[i].rows; ++y) {
                const long b = starts[i] + long(y) * off.pitches[i];
                // Only the rowBytes of each row are recorded, so the 5 padding bytes after it
                // count as guard.
                used.emplace_back(b, b + planes[i].rowBytes);
                for (int x = 0; x < planes[i].rowBytes; ++x)
                    mem[size_t(b + x)] = uint8_t(std::clamp(
                        int(120.f + 40.f * std::sin(x * 0.05f + y * 0.02f) + n(rng)), 0, 255));
            }
        }
    }
    // Marks every byte inside a recorded range; any other byte, whether end guard or row padding,
    // must still hold kGuard.
    bool guardsIntact() const {
        std::vector<bool> inside(mem.size(), false);
        for (auto& r : used)
            for (long i = r.first; i < r.second; ++i)
                inside[size_t(i)] = true;
        for (size_t i = 0; i < mem.size(); ++i)
            if (!inside[i] && mem[i] != kGuard) return false;
        return true;
    }
};
} // namespace

// Each of the six layouts at 96 x 72 and at 640 x 480.
void TstEngine::everyOffscreenFormat_data() {
    QTest::addColumn<uint>("format");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    for (int size : {96, 640}) {
        const int w = size, h = size * 3 / 4;
        const QByteArray s = QByteArray::number(w) + "x" + QByteArray::number(h);
        QTest::newRow("packed Y-U-V " + s) << uint(LX_PIXFMT_YUV444) << w << h;
        QTest::newRow("Y0 U Y1 V " + s) << uint(LX_PIXFMT_YUYV) << w << h;
        QTest::newRow("U Y0 V Y1 " + s) << uint(LX_PIXFMT_UYVY) << w << h;
        QTest::newRow("planar 4:2:0 " + s) << uint(LX_PIXFMT_I420) << w << h;
        QTest::newRow("U/V semi-planar " + s) << uint(LX_PIXFMT_NV12) << w << h;
        QTest::newRow("V/U semi-planar " + s) << uint(LX_PIXFMT_NV21) << w << h;
    }
}

// Every layout the flat interface takes filters inside its own bytes, deterministically.
void TstEngine::everyOffscreenFormat() {
    QFETCH(uint, format);
    QFETCH(int, w);
    QFETCH(int, h);
    // The three images are filled from different seeds, so out and again end up equal only if
    // every used byte is written the same way both times; out differing from in shows that level
    // 100 changed something.
    const AnyOffscreen in(format, w, h, 12);
    AnyOffscreen out(format, w, h, 13), again(format, w, h, 14);
    Flat f(100);
    QCOMPARE(NoiseEstimation(f.h, &in.off, nullptr), 0);
    QCOMPARE(Denoise(f.h, &in.off, &out.off, nullptr, nullptr), 0);
    QCOMPARE(Denoise(f.h, &in.off, &again.off, nullptr, nullptr), 0);
    QVERIFY(out.guardsIntact());
    QVERIFY(out.mem == again.mem);
    QVERIFY(out.mem != in.mem);
}

// Sizes down to a single pixel, with odd widths and heights.
void TstEngine::smallAndOddImages_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("2 x 2") << 2 << 2;
    QTest::newRow("9 x 9") << 9 << 9;
    QTest::newRow("13 x 7") << 13 << 7;
    QTest::newRow("33 x 17") << 33 << 17;
    QTest::newRow("64 x 3") << 64 << 3;
    QTest::newRow("321 x 241") << 321 << 241;
}

// Nothing is touched outside either image; what the evening of sizes drops is the input's.
void TstEngine::smallAndOddImages() {
    QFETCH(int, w);
    QFETCH(int, h);
    Yuyv in(w, h), out(w, h);
    in.fill(uint32_t(w * 100 + h), 12.f);
    const Yuyv inBefore = in;
    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(100);
    engine.setDenoiseColorLevel(100);
    QCOMPARE(engine.denoise(&in.off, &out.off), 0);
    QVERIFY(engine.hasNoiseBlob());
    QVERIFY(in.mem == inBefore.mem);
    QVERIFY(out.guardsIntact());
    // Rounded down to even: for 13 x 7, ew is 12 and eh is 6, so bytes 24 and 25 of rows 0 to 5,
    // and all 26 bytes of row 6, must equal the input.
    const int ew = w & ~1, eh = h & ~1;
    for (int y = 0; y < h; ++y)
        for (int i = (y < eh ? 2 * ew : 0); i < 2 * w; ++i)
            QCOMPARE(out.row(y)[i], in.row(y)[i]);
    // The second call reuses the cached estimate and has to reproduce the first output exactly.
    Yuyv again(w, h);
    QCOMPARE(engine.denoise(&in.off, &again.off), 0);
    QVERIFY(again.mem == out.mem);
}

// Both levels at 0: chroma is copied, luma decomposed and rebuilt, the estimate still made.
void TstEngine::bothLevelsZero() {
    // One small and one 4:3 VGA size.
    for (int w : {96, 640}) {
        const int h = w * 3 / 4;
        Yuyv in(w, h), out(w, h);
        in.fill(3, 8.f);
        LxDenoiseEngine engine;
        engine.setDenoiseLuminLevel(0);
        engine.setDenoiseColorLevel(0);
        QCOMPARE(engine.denoise(&in.off, &out.off), 0);
        QVERIFY(engine.hasNoiseBlob());
        // No detail of this gentle image saturates, so the rebuild is exact.
        QVERIFY(out.mem == in.mem);
    }
}

// At colour level 0 every chroma byte is copied unchanged, while at luminance level 100 some
// luminance byte must change.
void TstEngine::luminanceOnly() {
    Yuyv in(640, 480), out(640, 480);
    in.fill(4, 10.f);
    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(100);
    engine.setDenoiseColorLevel(0);
    QCOMPARE(engine.denoise(&in.off, &out.off), 0);
    QVERIFY(out.sameSamples(in, true));
    QVERIFY(!out.sameSamples(in, false));
}

// A later call uses the cached estimate of the first, even on different pixels.
void TstEngine::secondCallReusesEstimate() {
    Yuyv a(320, 240), c(320, 240), r1(320, 240), r2(320, 240), r3(320, 240);
    a.fill(5, 4.f);
    c.fill(6, 14.f);
    // Receives the estimate of the quieter image a from a handle that is released right after.
    std::vector<uint8_t> blob(4096);
    {
        Flat f(50);
        QCOMPARE(NoiseEstimation(f.h, &a.off, blob.data()), 0);
    }
    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(50);
    engine.setDenoiseColorLevel(50);
    QCOMPARE(engine.denoise(&a.off, &r1.off), 0);
    engine.setDenoiseLuminLevel(100);
    engine.setDenoiseColorLevel(100);
    // c is noisier, but this second call reuses the estimate made from a on the first call.
    QCOMPARE(engine.denoise(&c.off, &r1.off), 0);
    Flat f(100);
    // Loads a's estimate into a fresh handle, so its output on c at level 100 is the reference for
    // reuse.
    QCOMPARE(UpdateNoiseConfig(f.h, blob.data()), 0);
    QCOMPARE(Denoise(f.h, &c.off, &r2.off, nullptr, nullptr), 0);
    QVERIFY(r1.mem == r2.mem);
    // A fresh estimate of the noisier image would have filtered differently.
    LxDenoiseEngine fresh;
    fresh.setDenoiseLuminLevel(100);
    fresh.setDenoiseColorLevel(100);
    QCOMPARE(fresh.denoise(&c.off, &r3.off), 0);
    QVERIFY(r3.mem != r1.mem);
}

// The estimate made while the colour level is 0 still serves a colour level raised later.
void TstEngine::colourRaisedAfterFirstCall() {
    Yuyv in(640, 480), r1(640, 480), r2(640, 480);
    in.fill(7, 10.f);
    LxDenoiseEngine late, early;
    late.setDenoiseLuminLevel(0);
    late.setDenoiseColorLevel(0);
    // The estimate is made even with both levels at 0 and is kept for the next call.
    QCOMPARE(late.denoise(&in.off, &r1.off), 0);
    late.setDenoiseColorLevel(100);
    QCOMPARE(late.denoise(&in.off, &r1.off), 0);
    QVERIFY(!r1.sameSamples(in, true));
    early.setDenoiseLuminLevel(0);
    early.setDenoiseColorLevel(100);
    QCOMPARE(early.denoise(&in.off, &r2.off), 0);
    // Raising colour after the first call has to give the same bytes as colour 100 from the start.
    QVERIFY(r1.mem == r2.mem);
}

// With failure injected from the first allocation, the denoise returns -201 and keeps no estimate;
// once injection is off (-1), the next call estimates and succeeds.
void TstEngine::failedEstimateEstimatesAgain() {
    Yuyv in(160, 120), out(160, 120);
    in.fill(8, 6.f);
    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(50);
    engine.setDenoiseColorLevel(50);
    SLDMemFailAfter(0);
    const int rc = engine.denoise(&in.off, &out.off);
    SLDMemFailAfter(-1);
    QCOMPARE(rc, -201);
    QVERIFY(!engine.hasNoiseBlob());
    QCOMPARE(engine.denoise(&in.off, &out.off), 0);
    QVERIFY(engine.hasNoiseBlob());
}

// Each allocation of a denoise (estimate included) and of a handle fails in turn.
void TstEngine::allocationFailuresLeaveNothing() {
    Yuyv in(160, 120), out(160, 120);
    in.fill(9, 6.f);
    // Counted before the handle exists; the later check allows exactly the handle's four threads
    // on top.
    const int threads = SLDThread_LiveThreads();
    Flat f(100);
    // Counted after the handle is created, so its own blocks are part of the baseline.
    const int blocks = SLDMemLiveBlocks();
    int failures = 0;
    // Failure moves to each allocation in turn until a denoise succeeds; every failed attempt must
    // return -201 and free everything, and more than 10 failure points must be seen.
    for (int n = 0; n < 400; ++n) {
        SLDMemFailAfter(n);
        const int rc = Denoise(f.h, &in.off, &out.off, nullptr, nullptr);
        SLDMemFailAfter(-1);
        QCOMPARE(SLDMemLiveBlocks(), blocks);
        if (rc == 0) break;
        QCOMPARE(rc, -201);
        ++failures;
    }
    QVERIFY(failures > 10);
    for (int n = 0; n < 64; ++n) {
        // Starts non-null so a failed creation is seen to reset the handle to null.
        void* h = reinterpret_cast<void*>(0x1);
        SLDMemFailAfter(n);
        const int rc = CreateDenoiseEngine(&h);
        SLDMemFailAfter(-1);
        if (rc == 0) {
            ReleaseDenoieEngine(h);
            break;
        }
        QCOMPARE(rc, -201);
        QVERIFY(h == nullptr);
        QCOMPARE(SLDMemLiveBlocks(), blocks);
        QCOMPARE(SLDThread_LiveThreads(), threads + 4); // the fixture's own pool only
    }
}

// A crop of a real photo with noise of sigma 10 on every B-G-R sample: the PSNR of the
// Y0-U-Y1-V bytes against the clean crop rises clearly. The benchmark holds the exact figures;
// 2 dB here catches a filter that does nothing or harms.
void TstEngine::realPhotoDenoises() {
    const QString path = velmoraTestData(QStringLiteral("photos/vivoX90_phone_12MP_indoor.jpg"));
    QImage photo(path);
    if (photo.isNull()) QSKIP("test photo missing: ../shared/testdata/photos");
    const int w = 640, h = 480;
    QImage clean = photo.copy(photo.width() / 2 - w / 2, photo.height() / 2 - h / 2, w, h)
                       .convertToFormat(QImage::Format_RGB32);
    QImage noisy = clean.copy();
    std::mt19937 rng(10);
    std::normal_distribution<float> n(0.f, 10.f);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = noisy.scanLine(y);
        // Every fourth byte is the unused byte of an RGB32 pixel and gets no noise.
        for (int x = 0; x < 4 * w; ++x)
            if (x % 4 != 3) p[x] = uint8_t(std::clamp(int(std::lround(p[x] + n(rng))), 0, 255));
    }
    Yuyv ref(w, h), in(w, h);
    // Rows are packed at exactly 2w bytes, with no padding between them.
    ref.off.pitches[0] = in.off.pitches[0] = 2 * w;
    LxMath::image2Offscreen(clean, &ref.off);
    LxMath::image2Offscreen(noisy, &in.off);
    const double before = psnr(in, ref);
    for (int level : {50, 100}) {
        // The copy also takes the packed pitch, so out is laid out like in.
        Yuyv out = in;
        LxDenoiseEngine engine;
        engine.setDenoiseLuminLevel(level);
        engine.setDenoiseColorLevel(level);
        QCOMPARE(engine.denoise(&in.off, &out.off), 0);
        const double after = psnr(out, ref);
        QVERIFY2(after > before + 2.0,
                 qPrintable(QString("level %1: %2 -> %3 dB").arg(level).arg(before).arg(after)));
    }
}

// Expands to main(), running TstEngine under the shared fixed locale, paths and platform.
VELMORA_TEST_MAIN(TstEngine)
