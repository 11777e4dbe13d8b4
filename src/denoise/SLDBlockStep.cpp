// Memory estimates of a filter tile and the tile size built on them.
#include "SLDBlock.h"
#include "SLDIntMath.h"

namespace {
// Rounds v up to a multiple of step: roundUp(70, 16) = 80; an exact multiple stays.
inline int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}

// Bytes of one pyramid level buffer of a tile (margins d per side).
long levelBytes(int tw, int th, int i, int ext) {
    // The margin halves with the level but stays at least 16: with ext 16, level 0 gets d = 32 and
    // level 2 gets 32 >> 2 = 8, raised to 16.
    const int d = imax(16, (2 * ext) >> i);
    return long(d + (th >> i)) * alignMemLength(d + (tw >> i));
}

int smallestDivisor(int n) {
    // Returns the smallest factor of n, or n itself when n is prime, so the caller splits 12 as 2,
    // 2, 3.
    for (int q = 2; q * q <= n; ++q)
        if (n % q == 0) return q;
    return n;
}

// Memory limit of one filter tile.
constexpr long kTileMemLimit = 0x37E000;
} // namespace

long SLDPydMemBytes(int tw, int th, int f, int g, int ext, uint32_t format) {
    long total = 0;
    for (int i = 0; i < f; ++i)
        total += levelBytes(tw, th, i, ext);
    const int halves = SLDFmtChromaHalves(format);
    for (int i = 0; i < g; ++i)
        total += levelBytes(tw, th, i, ext) * halves / 2;
    return total * imax(1, SLDFmtBytes(format));
}

long SLDTotalMemBytes(int tw, int th, int f, int g, const uint8_t lumKinds[4],
                      const uint8_t chromaKinds[4], int ext, uint32_t format) {
    if (f < 1) return 0;
    // s is the subsampling of the coarsest level and the margin passed on is capped at 8 s: f 3, g
    // 2 gives s 4, ext at most 32.
    const int s = 1 << (imax(f, g) - 1);
    long total = SLDPydMemBytes(tw, th, f, g, ext < 8 * s ? ext : 8 * s, format);
    total += long((tw >> (f - 1)) + 16) * ((th >> (f - 1)) + 16) + 16384;
    const long map = long(alignMemLength(tw / s + 8)) * (th / s + 8);
    for (int i = 0; i < f && i < 4; ++i)
        if (lumKinds && lumKinds[i]) total += map;
    for (int i = 0; i < g && i < 4; ++i)
        if (chromaKinds && chromaKinds[i]) total += 2 * map;
    return total;
}

void SLDGetBlockStep(int imgW, int imgH, int threads, int f, int g, const uint8_t lumKinds[4],
                     const uint8_t chromaKinds[4], uint32_t format, int* tileW, int* tileH) {
    int tw = imgW, th = imgH;
    int parts = threads;
    // At most one part per 16384 pixels: 640 x 480 allows 19, so 4 threads split it 4 ways,
    // halving tw to 320, then th to 240.
    const long byArea = long(imgW) * imgH / 16384 + 1;
    if (byArea < parts) parts = int(byArea);
    while (parts > 1) {
        const int q = smallestDivisor(parts);
        if (th < tw)
            tw /= q;
        else
            th /= q;
        parts /= q;
    }
    const int L = imax(f, g), step = 1 << L;
    const int ext = 8 * (1 << (L > 0 ? L - 1 : 0));
    tw = roundUp(imax(tw, 1), step), th = roundUp(imax(th, 1), step);
    // Shrinks the longer side by one step until the estimate fits or both sides are a single step.
    while (SLDTotalMemBytes(tw, th, f, g, lumKinds, chromaKinds, ext, format) > kTileMemLimit &&
           (tw > step || th > step)) {
        if (th < tw)
            tw -= step;
        else
            th -= step;
        tw = roundUp(imax(tw, step), step), th = roundUp(imax(th, step), step);
    }
    *tileW = tw < imgW ? tw : imgW;
    *tileH = th < imgH ? th : imgH;
}
