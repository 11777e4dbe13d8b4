/*
 * Estimates noise tables from an image. Each detail layer of the image's own pyramid becomes a
 * histogram over (reference luminance, 8 x 8 local variance), and each histogram becomes a
 * 256-entry table. EstLVTableFromImg cuts the image into tiles sized by SLDMemBytes_NoiseEst,
 * EstMultiLVTableFromBlock builds a pyramid per tile, and EstLVTableFromBlock counts each layer
 * through integral images. Counts add up across tiles in one SLDMultiLVTable, and one scratch
 * buffer serves all tiles. SLDImgNoiseConfigFromLVTable then fits the finer layers, derives the
 * coarser ones from a reference table and finishes every layer with SLDNoiseFinalTouch.
 */
#include "SLDNoiseEst.h"
#include "SLDIntMath.h"

#include "SLDMem.h"
#include "SLDStatus.h"
#include "SLDThreads.h"

#include <cstring>

namespace {
// Rounds a non-negative v up to a multiple of step: roundUp(601, 8) = 608.
inline int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}

// Estimate working-memory limit of one tile.
constexpr long kEstMemLimit = 0x360000;

// Shifts from chroma detail layer j to the reference level f (luminance samples).
void chromaShifts(uint32_t format, int f, int j, int* xs, int* ys) {
    // Chroma layer j of a format subsampled by sx sits at luminance resolution j + sx, so reaching
    // level f takes f - j - sx halvings: f = 3, j = 1, sx = 1 give 1.
    const int sx = SLDFmtChromaShiftX(format), sy = SLDFmtChromaShiftY(format);
    *xs = imax(0, f - j - sx);
    *ys = imax(0, f - j - sy);
}

// Counts the valid area of one integral-image region into the histogram.
struct CountArea {
    // Half-open ranges [xa, xb) x [ya, yb) of counted pixels in the block's coordinates.
    int xa, xb, ya, yb;
};

CountArea countArea(const SLDChannelBlock* D) {
    CountArea a;
    // Margins are at least 4 so that the 8 x 8 window, which spans x - 4 .. x + 3, stays inside
    // the block: width 100, left 0 and right 16 count columns 4..83.
    a.xa = imax(4, D->left), a.xb = D->width - imax(4, D->right);
    a.ya = imax(4, D->top), a.yb = D->height - imax(4, D->bottom);
    return a;
}

void countRows(SLDLVTable* lv, const SLDChannelBlock* D, const SLDChannelBlock* Y,
               const CountArea& a, int xs, int ys, int shift, const SLDNoiseEstScratch* s, int ip) {
    // With lumBits = 8, lumShift is 0 and the luminance sample is the level itself.
    const int maxV = 1 << lv->varBits, lumShift = 8 - lv->lumBits;
    // Offsets that line up the interior origin of D, scaled down by the shifts, with the interior
    // origin of Y.
    const int rx0 = (D->left >> xs) - Y->left, ry0 = (D->top >> ys) - Y->top;
    const int n = a.xb - a.xa;
    const int32_t* v = s->rowVar;
    // Locals, so that the count stores cannot be taken to alter the table's own fields.
    uint32_t* const counts = lv->counts;
    const int varBits = lv->varBits, ymax = Y->width - 1;
    uint32_t trash = 0; // out-of-range variances count here, keeping the loop free of branches
    for (int y = a.ya; y < a.yb; ++y) {
        // Integral row y - ya lies 4 rows above pixel y because the integral image starts at ya -
        // 4, so rows top and bottom bound the window of rows y - 4 .. y + 3.
        const long top = long(y - a.ya) * ip, bottom = top + 8L * ip;
        SLDVarianceRow(s->sum + top, s->sum + bottom, s->sq + top, s->sq + bottom, n, shift,
                       s->rowVar);
        const uint8_t* yrow = B_At(Y, 0, iclamp((y >> ys) - ry0, 0, Y->height - 1));
        // Runs of 2^xs pixels share one reference sample.
        for (int x0 = a.xa; x0 < a.xb;) {
            // End of the run whose pixels map to one reference sample: xs = 2 and x0 = 5 give x1 =
            // 8, so pixels 5, 6 and 7 share sample 1.
            const int x1 = imin(a.xb, ((x0 >> xs) + 1) << xs);
            const int L = yrow[iclamp((x0 >> xs) - rx0, 0, ymax)] >> lumShift;
            uint32_t* const base = counts + (L << varBits);
            for (int i = x0 - a.xa; i < x1 - a.xa; ++i) {
                const int vi = v[i];
                // Variances at or above maxV go into trash rather than a histogram bin.
                uint32_t* bin = vi < maxV ? base + vi : &trash;
                ++*bin;
            }
            x0 = x1;
        }
    }
}

// Sums of the mode analysis of one layer.
struct Modes {
    // Per luminance level, the mode's variance bin (bin) and the number of samples in it (count).
    int bin[256];
    uint32_t count[256];
};

void layerModes(const SLDLVTable* lv, Modes* m) {
    const int levels = 1 << lv->lumBits, bins = 1 << lv->varBits;
    for (int i = 0; i < 256; ++i)
        m->bin[i] = 0, m->count[i] = 0;
    // Levels beyond 2^lumBits keep bin and count 0, which fitLayer reads as empty levels.
    for (int i = 0; i < levels && i < 256; ++i)
        m->bin[i] = SLDHistMode(lv->counts + long(i) * bins, bins, &m->count[i]);
}

// Weight curve: 0 at black and white, largest in the mid-tones.
inline float weightCurve(int i) {
    // Examples: i = 0 gives 0, i = 128 gives 127 * 128 / 256 = 63.5, and i = 255 gives 0.
    return float((255 - i) * i) / 256.0f;
}

// Solves the 3 x 3 system by Cramer's rule; false when the determinant is below 1e-8.
bool solve3(const double A[3][3], const double r[3], double x[3]) {
    auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(A);
    // A negative determinant also fails here, not only a near-zero one.
    if (d < 1e-8) return false;
    // Cramer's rule: x[k] is the determinant with column k replaced by r, divided by d.
    for (int k = 0; k < 3; ++k) {
        double B[3][3];
        std::memcpy(B, A, sizeof(B));
        for (int row = 0; row < 3; ++row)
            B[row][k] = r[row];
        x[k] = det(B) / d;
    }
    return true;
}

// Weighted least squares of o = w (a i^2 + b i + c) over the 256 levels.
void fitLayer(SLDLayerNoise* layer, const Modes& m) {
    long N = 0, M = 0, K = 0;
    for (int i = 16; i < 256; ++i) {
        N += m.count[i];
        M += long(m.bin[i]) * m.count[i];
        K += long(double(m.count[i]) * weightCurve(i));
    }
    std::memset(layer->table, 0, sizeof(layer->table));
    // Up to 260 samples leave the table all zero.
    if (N <= 260) return; // too few samples to trust
    // S[k] sums t w^2 i^k and R[k] sums t w o i^k, which are the normal equations of minimising
    // the sum of t (w (a i^2 + b i + c) - o)^2.
    double S[5] = {0, 0, 0, 0, 0}, R[3] = {0, 0, 0};
    for (int i = 0; i < 256; ++i) {
        const double w = weightCurve(i);
        double o, t;
        if (m.count[i] > 0) {
            o = m.bin[i], t = m.count[i] / 256.0;
        } else {
            // Empty levels take a synthetic mode from integer ratios: N = 10000, M = 80000 and K =
            // 500000 at level 128 give 63 * 9 / 51 = 11, with weight t = 19 / 256.
            o = double(long(weightCurve(i)) * (M / N + 1) / (K / N + 1));
            t = double(N / 512) / 256.0;
        }
        double ik = 1.0;
        for (int k = 0; k < 5; ++k, ik *= i) {
            S[k] += t * w * w * ik;
            if (k < 3) R[k] += t * w * o * ik;
        }
    }
    // Unknowns in the order a, b, c; row 0 is the derivative with respect to a.
    const double A[3][3] = {{S[4], S[3], S[2]}, {S[3], S[2], S[1]}, {S[2], S[1], S[0]}};
    const double rhs[3] = {R[2], R[1], R[0]};
    double abc[3] = {0, 0, 0};
    // A singular system leaves a = b = c = 0, so the table becomes all zero.
    if (!solve3(A, rhs, abc)) abc[0] = abc[1] = abc[2] = 0;
    for (int i = 0; i < 256; ++i) {
        const double v = weightCurve(i) * (abc[0] * i * i + abc[1] * i + abc[2]);
        // Fitted entries are clamped to 0..63.
        layer->table[i] = uint8_t(v <= 0 ? 0 : (v >= 63 ? 63 : int(v)));
    }
}

// Scales the reference table by the ratio of this layer's modes to it.
void deriveLayer(SLDLayerNoise* layer, const Modes& m, const uint8_t* ref) {
    // The least-squares scale q that best maps ref[i] onto the mode bins is X / Y, with each level
    // weighted by its count.
    double N = 0, X = 0, Y = 0;
    for (int i = 0; i < 256; ++i) {
        N += m.count[i];
        X += double(m.bin[i]) * m.count[i] * ref[i];
        Y += double(m.count[i]) * ref[i] * ref[i];
    }
    std::memset(layer->table, 0, sizeof(layer->table));
    if (N < 260 || Y < 1e-6 || X < 1e-6) return;
    double q = X / Y;
    // Ratios above 5 fall back to q = 1. X and Y are both positive here, so v is never negative.
    if (q > 5.0) q = 1.0; // an implausible ratio: trust the reference as it is
    for (int i = 0; i < 256; ++i) {
        const double v = ref[i] * q;
        layer->table[i] = uint8_t(v >= 255 ? 255 : int(v));
    }
}

// Largest tile dimensions of the estimate for the rect, within the memory limit.
void estTileSize(int w, int h, uint32_t format, int f, int g, int* tw, int* th) {
    // Tiles are whole multiples of 2^S. While the memory estimate exceeds kEstMemLimit, one step
    // comes off the larger dimension (the height on a tie), down to one step each.
    const int S = imax(f, g), step = 1 << S, ext = 4 << S;
    *tw = roundUp(imax(w, 1), step), *th = roundUp(imax(h, 1), step);
    while (SLDMemBytes_NoiseEst(*tw, *th, format, f, g, ext, SLD_POOL_WORKERS) > kEstMemLimit &&
           (*tw > step || *th > step)) {
        if (*tw > *th)
            *tw -= step;
        else
            *th -= step;
        *tw = roundUp(imax(*tw, step), step), *th = roundUp(imax(*th, step), step);
    }
}
} // namespace

int CreateMultiLVTable(SLDMultiLVTable* lv, int channels, int lumLayers, int chromaLayers,
                       int lumBits, int varBits) {
    if (!lv) return SLD_ERR_ARG;
    // Zeroed before validation, so every counts pointer not allocated below is null when
    // ReleaseMultiLVTable runs, and a rejected call also leaves lv empty.
    std::memset(lv, 0, sizeof(*lv));
    if (channels < 1 || channels > SLD_NOISE_CHANNELS || lumLayers < 0 ||
        lumLayers > SLD_NOISE_LAYERS || chromaLayers < 0 || chromaLayers > SLD_NOISE_LAYERS ||
        lumBits < 1 || lumBits > 8 || varBits < 1 || varBits > 8)
        return SLD_ERR_ARG;
    lv->channels = channels;
    for (int c = 0; c < channels; ++c) {
        lv->layers[c] = c == 0 ? lumLayers : chromaLayers;
        for (int j = 0; j < lv->layers[c]; ++j) {
            SLDLVTable* t = &lv->tables[c][j];
            t->lumBits = lumBits, t->varBits = varBits;
            t->counts = static_cast<uint32_t*>(
                SLDCalloc(size_t(1) << (lumBits + varBits), sizeof(uint32_t)));
            if (!t->counts) {
                ReleaseMultiLVTable(lv);
                return SLD_ERR_MEMORY;
            }
        }
    }
    return SLD_OK;
}

void ReleaseMultiLVTable(SLDMultiLVTable* lv) {
    if (!lv) return;
    // Covers all slots rather than lv->channels and lv->layers, and nulls each pointer, so calling
    // it twice frees nothing twice.
    for (int c = 0; c < SLD_NOISE_CHANNELS; ++c)
        for (int j = 0; j < SLD_NOISE_LAYERS; ++j) {
            SLDFree(lv->tables[c][j].counts);
            lv->tables[c][j].counts = nullptr;
        }
    lv->channels = 0;
}

void SLDIntegral(const uint8_t* src, int pitch, int w, int h, int isSigned, uint16_t* sum,
                 uint32_t* sq, int ipitch) {
    // Row 0 of the integral images is zero; column 0 of each later row is zeroed below and never
    // changed by the second loop.
    std::memset(sum, 0, sizeof(uint16_t) * size_t(w + 1));
    std::memset(sq, 0, sizeof(uint32_t) * size_t(w + 1));
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = src + long(y) * pitch;
        const uint16_t* sa = sum + long(y) * ipitch;
        const uint32_t* qa = sq + long(y) * ipitch;
        uint16_t* sd = sum + long(y + 1) * ipitch;
        uint32_t* qd = sq + long(y + 1) * ipitch;
        uint16_t rs = 0;
        uint32_t rq = 0;
        sd[0] = 0, qd[0] = 0;
        // Row prefix sums first, then the row above added in a loop the compiler vectorises.
        for (int x = 0; x < w; ++x) {
            // Signed blocks read each byte as int8_t, so 0xFF counts as -1.
            const int v = isSigned ? int(int8_t(s[x])) : int(s[x]);
            rs = uint16_t(rs + v);
            rq += uint32_t(v * v);
            sd[x + 1] = rs;
            qd[x + 1] = rq;
        }
        for (int x = 1; x <= w; ++x) {
            sd[x] = uint16_t(sd[x] + sa[x]);
            qd[x] += qa[x];
        }
    }
}

int SLDCreateNoiseEstScratch(SLDNoiseEstScratch* s, int tileW, int tileH) {
    if (!s || tileW < 1 || tileH < 1) return SLD_ERR_ARG;
    // The largest counted region is a tile plus its 4-sample margins plus the 4-sample window
    // border on each side.
    s->capacity = long(tileW + 17) * (tileH + 17);
    s->sum = static_cast<uint16_t*>(SLDMalloc(sizeof(uint16_t) * size_t(s->capacity)));
    s->sq = static_cast<uint32_t*>(SLDMalloc(sizeof(uint32_t) * size_t(s->capacity)));
    // Counted row width (rw - 8) is checked against this in EstLVTableFromBlock before
    // SLDVarianceRow writes rowVar.
    s->rowCapacity = tileW + 17;
    s->rowVar = static_cast<int32_t*>(SLDMalloc(sizeof(int32_t) * size_t(s->rowCapacity)));
    if (!s->sum || !s->sq || !s->rowVar) {
        SLDReleaseNoiseEstScratch(s);
        return SLD_ERR_MEMORY;
    }
    return SLD_OK;
}

void SLDReleaseNoiseEstScratch(SLDNoiseEstScratch* s) {
    if (!s) return;
    SLDFree(s->sum);
    SLDFree(s->sq);
    SLDFree(s->rowVar);
    s->sum = nullptr, s->sq = nullptr, s->rowVar = nullptr, s->capacity = 0;
}

int EstLVTableFromBlock(SLDLVTable* lv, const SLDChannelBlock* D, const SLDChannelBlock* Y, int j,
                        int xshift, int yshift, SLDNoiseEstScratch* scratch) {
    if (!lv || !lv->counts || !D || !D->data || !Y || !Y->data || !scratch || j < 0)
        return SLD_ERR_ARG;
    const CountArea a = countArea(D);
    // An empty count area is not an error; nothing is counted.
    if (a.xa >= a.xb || a.ya >= a.yb) return SLD_OK;
    // Eight extra columns and rows cover the window border on both sides; ip adds the leading zero
    // column.
    const int rw = a.xb - a.xa + 8, rh = a.yb - a.ya + 8, ip = rw + 1;
    if (long(ip) * (rh + 1) > scratch->capacity || rw - 8 > scratch->rowCapacity)
        return SLD_ERR_ARG;
    const bool isSigned = D->type == SLD_TYPE_I8;
    // Starts 4 samples up and left of the first counted pixel, so the window of pixel (xa, ya)
    // begins at integral row and column 0.
    SLDIntegral(B_At(D, a.xa - 4, a.ya - 4), D->pitch, rw, rh, isSigned, scratch->sum, scratch->sq,
                ip);
    // 64 Q - S^2 equals 4096 times the window variance, so at j = 0 the signed bin is the variance
    // itself and the unsigned bin is variance / 8. Each coarser layer shifts one less: j = 2
    // unsigned gives 13.
    const int shift = imax(0, (isSigned ? 12 : 15) - j);
    countRows(lv, D, Y, a, imax(0, xshift), imax(0, yshift), shift, scratch, ip);
    return SLD_OK;
}

int EstMultiLVTableFromBlock(SLDMultiLVTable* lv, int x, int y, int w, int h, const SLDImg* img,
                             int lumLayers, int chromaLayers, SLDNoiseEstScratch* scratch) {
    if (!lv || !img || lumLayers < 1) return SLD_ERR_ARG;
    const int g = lv->channels > 1 ? chromaLayers : 0;
    // Context margin: lumLayers = 3 and g = 2 give 4 << 3 = 32 samples, cut short at the image
    // border by ext.
    const int E = 4 << (imax(lumLayers + 1, g + 1) - 1);
    const int ext[4] = {imin(E, x), imin(E, y), imin(E, img->width - (x + w)),
                        imin(E, img->height - (y + h))};
    SLDImgPyramid ip;
    int rc = IPB_Init_Ex(&ip, img->format, img->width, img->height, w, h, ext, 4, lumLayers + 1,
                         g > 0 ? g + 1 : 0);
    if (rc != SLD_OK) return rc;
    IPB_SetPosEx(&ip, x, y, w, h, img->width, img->height);
    rc = IPB_UpdateBlock(&ip, img, 1);
    // The pyramid is analysed only when the block update succeeded; otherwise rc skips the loops
    // below.
    if (rc == SLD_OK) IPB_Analysis(&ip);
    const SLDChannelBlock* Y = &ip.pyd[0].G[lumLayers];
    // The first failing layer stops both loops, and its code is returned after the pyramid is
    // released.
    for (int c = 0; c < ip.channels && c < lv->channels && rc == SLD_OK; ++c) {
        // The last level of each channel has no detail layer counted.
        for (int j = 0; j + 1 < ip.pyd[c].levels && j < lv->layers[c] && rc == SLD_OK; ++j) {
            // Luminance layer j is 2^(lumLayers - j) times finer than the reference: lumLayers = 3
            // and j = 0 give 8 layer pixels per reference sample.
            int xs = lumLayers - j, ys = lumLayers - j;
            if (c > 0) chromaShifts(img->format, lumLayers, j, &xs, &ys);
            rc = EstLVTableFromBlock(&lv->tables[c][j], &ip.pyd[c].D[j], Y, j, xs, ys, scratch);
        }
    }
    IPB_Release(&ip);
    return rc;
}

long SLDMemBytes_NoiseEst(int w, int h, uint32_t format, int f, int g, int ext, int threads) {
    (void)threads; // the integral term below already counts four working copies
    const int cap = 4 << imax(f, g);
    const int e = ext < cap ? ext : cap;
    // Histograms at their 16-bit size, so tiles are laid out as the memory budget intends; the
    // widened 32-bit histograms live once per estimate, not per tile.
    const long histBytes = long(sizeof(uint16_t)) << (SLD_LV_LUM_BITS + SLD_LV_VAR_BITS);
    long total = long(f + 2 * g) * histBytes;
    const int halves = SLDFmtChromaHalves(format);
    for (int i = 0; i <= f; ++i) {
        const int m = imax(8, 2 * (e >> i));
        total += long(m + (h >> i)) * alignMemLength(m + (w >> i));
    }
    for (int i = 0; g > 0 && i <= g; ++i) {
        const int m = imax(8, 2 * (e >> i));
        // Each chroma level is charged by the format's number of half planes, halved.
        total += long(m + (h >> i)) * alignMemLength(m + (w >> i)) * halves / 2;
    }
    const long long integ = 4LL * alignMemLength(w + 16) * (h + 16) * 6;
    // An integral term that does not fit in 31 bits is left out of the total.
    if (integ <= 0x7FFFFFFFLL) total += long(integ);
    return total;
}

int EstLVTableFromImg(SLDMultiLVTable* lv, int x, int y, int w, int h, const SLDImg* img,
                      int lumLayers, int chromaLayers) {
    if (!lv || !img || w < 1 || h < 1 || lumLayers < 1) return SLD_ERR_ARG;
    // g is 0 when either the tables or the image format have one channel, so no chroma layer is
    // counted.
    const int g = (lv->channels > 1 && SLDFmtChannels(img->format) > 1) ? chromaLayers : 0;
    int tw, th;
    estTileSize(w, h, img->format, lumLayers, g, &tw, &th);
    SLDNoiseEstScratch scratch;
    // One scratch buffer, sized for the largest tile, serves every tile; edge tiles are smaller.
    if (SLDCreateNoiseEstScratch(&scratch, tw, th) != SLD_OK) return SLD_ERR_MEMORY;
    int rc = SLD_OK;
    for (int ty = y; ty < y + h && ty < img->height && rc == SLD_OK; ty += th) {
        for (int tx = x; tx < x + w && tx < img->width && rc == SLD_OK; tx += tw) {
            // Edge tiles are clipped to both the rect and the image.
            const int cw = imin(imin(tw, x + w - tx), img->width - tx);
            const int ch = imin(imin(th, y + h - ty), img->height - ty);
            rc = EstMultiLVTableFromBlock(lv, tx, ty, cw, ch, img, lumLayers, g, &scratch);
        }
    }
    SLDReleaseNoiseEstScratch(&scratch);
    return rc;
}

int SLDHistMode(const uint32_t* row, int bins, uint32_t* count) {
    int best = 0;
    // A peak within bins 0..4 wins at once; the first scan keeps the lowest index on ties.
    for (int b = 1; b <= 10 && b < bins; ++b)
        if (row[b] > row[best]) best = b;
    int mode = -1;
    if (best <= 4 && row[best] > 0) mode = best;
    // Otherwise an 11-bin window slides up, and the first centre bin k + 5 equal to the window
    // maximum is the mode: a single peak at 20 is found at k = 15.
    for (int k = 0; mode < 0 && k + 10 < bins; ++k) {
        uint32_t mx = 0;
        for (int b = k; b <= k + 10; ++b)
            mx = row[b] > mx ? row[b] : mx;
        if (row[k + 5] == mx && mx > 0) mode = k + 5;
    }
    // Without a peak the mode is bins - 6, and 0 when that bin holds no samples.
    if (mode < 0) mode = imax(0, bins - 6);
    *count = row[mode];
    if (*count == 0) mode = 0;
    return mode;
}

int SLDNoiseRefLayer(long pixels) {
    // Images below 614400 samples use layer 0, those below 2457600 layer 1, larger ones layer 2.
    if (pixels < 614400) return 0;
    return pixels < 2457600 ? 1 : 2;
}

void SLDNoiseConfigFromLVTable(SLDLayerNoise* layer, const SLDLVTable* lv, const uint8_t* ref) {
    if (!layer) return;
    if (!lv || !lv->counts) {
        std::memset(layer->table, 0, sizeof(layer->table));
        return;
    }
    Modes m;
    layerModes(lv, &m);
    if (ref)
        deriveLayer(layer, m, ref);
    else
        fitLayer(layer, m);
}

void SLDNoiseFinalTouch(SLDLayerNoise* layer) {
    // Unusable (31) or out-of-range layers keep their table.
    if (layer->bits == SLD_NOISE_UNUSABLE_BITS || layer->bits < 0 || layer->bits > 8) return;
    const int n = 1 << layer->bits;
    int i = 0;
    while (i < n && layer->table[i] == 0)
        ++i;
    if (i == n) return; // an all-zero layer stays unfiltered
    // A table starting 0, 0, 0, 5 becomes 1, 1, 1, 5.
    for (int k = 0; k < i; ++k)
        layer->table[k] = 1;
}

int SLDImgNoiseConfigFromLVTable(SLDImgNoiseConfig* config, const SLDMultiLVTable* lv,
                                 long pixels) {
    if (!config || !lv) return SLD_ERR_ARG;
    const int lumLayers = config->channels[0].layerCount;
    const int chromaLayers = config->channelCount > 1 ? config->channels[1].layerCount : 0;
    // r is capped at the last luminance layer. Example: 4 luminance and 3 chroma layers at
    // 1,000,000 pixels give r = 1 and b = 0, so luminance layers 0 and 1 are fitted and 2 and 3
    // derived, while chroma layer 0 is fitted and 1 and 2 derived.
    const int r = imin(SLDNoiseRefLayer(pixels), imax(0, lumLayers - 1));
    const int b = imax(0, chromaLayers + r - lumLayers);
    const uint8_t* ref = config->channels[0].layers[r].table;
    for (int c = 0; c < config->channelCount; ++c) {
        SLDChannelNoise* ch = &config->channels[c];
        for (int j = 0; j < ch->layerCount; ++j) {
            const SLDLVTable* t =
                (c < lv->channels && j < lv->layers[c]) ? &lv->tables[c][j] : nullptr;
            // Channel 0 runs first, and within it j <= r comes before any derived layer, so the
            // reference table is filled before anything reads it.
            const bool derived = j > (c == 0 ? r : b);
            SLDNoiseConfigFromLVTable(&ch->layers[j], t, derived ? ref : nullptr);
        }
    }
    // The final touch runs only after all derivations, so the derived tables scale the reference
    // without its leading 1s.
    for (int c = 0; c < config->channelCount; ++c)
        for (int j = 0; j < config->channels[c].layerCount; ++j)
            SLDNoiseFinalTouch(&config->channels[c].layers[j]);
    return SLD_OK;
}

int SLDEstImgNoiseConfig(SLDImgNoiseConfig* config, const SLDImg* img) {
    // Expects an initialised config; the layer counts already stored in it decide how many tables
    // are estimated.
    if (!config || !img || config->channelCount < 1) return SLD_ERR_ARG;
    const int f = config->channels[0].layerCount;
    const int g = config->channelCount > 1 ? config->channels[1].layerCount : 0;
    if (f < 1) return SLD_ERR_ARG;
    SLDMultiLVTable lv;
    int rc = CreateMultiLVTable(&lv, config->channelCount, f, g, SLD_LV_LUM_BITS, SLD_LV_VAR_BITS);
    if (rc != SLD_OK) return rc;
    rc = EstLVTableFromImg(&lv, 0, 0, img->width, img->height, img, f, g);
    if (rc == SLD_OK)
        rc = SLDImgNoiseConfigFromLVTable(config, &lv, long(img->width) * img->height);
    ReleaseMultiLVTable(&lv);
    return rc;
}

int SLDNS_CreateFromImage(SLDImgNoiseConfig* config, const SLDImg* img, int lumLayers,
                          int chromaLayers) {
    if (!config || !img) return SLD_ERR_ARG;
    // The channel count comes from the image format, and both depths are fixed at 8 bits.
    const int rc = SLDInitImgNoiseConfig(config, SLDFmtChannels(img->format), lumLayers,
                                         SLD_NOISE_BITS, chromaLayers, SLD_NOISE_BITS);
    if (rc != SLD_OK) return rc;
    return SLDEstImgNoiseConfig(config, img);
}

void SLDVarianceRow(const uint16_t* st, const uint16_t* sb, const uint32_t* qt, const uint32_t* qb,
                    int n, int shift, int32_t* v) {
    for (int i = 0; i < n; ++i) {
        // Four corner reads give the 8 x 8 window sum, and the int16_t cast recovers its sign from
        // the wrapped 16-bit sums.
        const int S = int16_t(uint16_t(sb[i + 8] - sb[i] - st[i + 8] + st[i]));
        const uint32_t Q = qb[i + 8] - qb[i] - qt[i + 8] + qt[i];
        // 32-bit wrapping like the vectorised twin; real windows never come near the limit.
        v[i] = int32_t(Q * 64u - uint32_t(S * S)) >> shift;
    }
}
