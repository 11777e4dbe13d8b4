#include "PhotoFilters.h"

#include <cmath>

#include "ColourImage.h"
#include "ColourSimd.h"
#include "CrossProcessTable.h"

namespace {

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline uint8_t clampByte(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Contrast curve: values move away from 128 (toward it for contrast < 0)
// by up to 64 * e at 64 and 192; 0, 128 and 255 stay fixed.
void buildContrastTable(uint8_t table[256], int contrast) {
    const float e = (static_cast<float>(contrast) / 200.0f + 1.0f) - 1.0f;
    for (int i = 0; i < 256; ++i) {
        int v;
        if (i <= 127)
            v = i - static_cast<int>(static_cast<float>(64 - std::abs(i - 64)) * e);
        else
            v = i + static_cast<int>(static_cast<float>(64 - std::abs(i - 192)) * e);
        table[i] = clampByte(v);
    }
}

// Saturation: each byte c of a non-grey pixel with maximum mx becomes
// (128 c - A[c] + A[mx]) >> 7 with A[v] = (50 - 128 s v) / 100, i.e. it moves
// by about s % of its distance from the maximum (away from it for s > 0).
// |A| <= 32640 + 1, so the sum stays far inside 32 bits.
void applySaturation(uint8_t* pixels, int width, int height, int pitch, int s) {
    int32_t a[256];
    for (int v = 0; v < 256; ++v)
        a[v] = (50 - 128 * s * v) / 100;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 3) {
            const int b = p[0], g = p[1], r = p[2];
            int mx = b > g ? b : g;
            mx = mx > r ? mx : r;
            int mn = b < g ? b : g;
            mn = mn < r ? mn : r;
            if (mx == mn) continue;
            const int am = a[mx];
            p[0] = clampByte((128 * b - a[b] + am) >> 7);
            p[1] = clampByte((128 * g - a[g] + am) >> 7);
            p[2] = clampByte((128 * r - a[r] + am) >> 7);
        }
    }
}

// Cross-processing nodes packed for SWAR interpolation: blue at bit 0, green
// at bit 21, red at bit 42. A weighted node sum stays below 255 * 4096 < 2^20
// per field, so the three fields never carry into each other.
struct PackedCrossTable {
    uint64_t node[CROSS_PLANE];
    PackedCrossTable() {
        for (int i = 0; i < CROSS_PLANE; ++i)
            node[i] = uint64_t(g_pTable[i]) | uint64_t(g_pTable[CROSS_PLANE + i]) << 21 |
                      uint64_t(g_pTable[2 * CROSS_PLANE + i]) << 42;
    }
};

} // namespace

int ExecuteContrastSaturationImage(uint8_t* pixels, int width, int height, int pitch, int contrast,
                                   int saturation) {
    if (!colourCheckBuffer(pixels, width, height, pitch) || saturation < -100 || saturation > 100)
        return 0;
    contrast = clampInt(contrast, -100, 100);
    if (contrast != 0) {
        uint8_t table[256];
        buildContrastTable(table, contrast);
        colourApplyTable(pixels, width, height, pitch, table);
    }
    if (saturation != 0) applySaturation(pixels, width, height, pitch, saturation);
    return 1;
}

int ExecuteBlackAndWhite(uint8_t* pixels, int width, int height, int pitch) {
    if (!colourCheckBuffer(pixels, width, height, pitch)) return 0;
    uint8_t b[COLOUR_CHUNK], g[COLOUR_CHUNK], r[COLOUR_CHUNK], lum[COLOUR_CHUNK];
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<long>(y) * pitch;
        for (int x0 = 0; x0 < width; x0 += COLOUR_CHUNK) {
            const int n = width - x0 < COLOUR_CHUNK ? width - x0 : COLOUR_CHUNK;
            colourSplitBGR(row + 3 * x0, b, g, r, n);
            for (int i = 0; i < n; ++i)
                lum[i] = static_cast<uint8_t>((306 * r[i] + 601 * g[i] + 117 * b[i]) >> 10);
            colourMergeBGR(lum, lum, lum, row + 3 * x0, n);
        }
    }
    return 1;
}

int ExecuteCrossProcessingImage(uint8_t* pixels, int width, int height, int pitch) {
    if (!colourCheckBuffer(pixels, width, height, pitch)) return 0;
    static const PackedCrossTable packed; // built once, thread-safe
    const uint64_t* t = packed.node;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 3) {
            const unsigned b = p[0], g = p[1], r = p[2];
            const uint64_t fb = b & 15, fg = g & 15, fr = r & 15;
            const uint64_t* n = t + (r >> 4) * 289 + (g >> 4) * 17 + (b >> 4);
            // Trilinear interpolation as three nested lerps in 1/16 steps,
            // each a * (16 - f) + b * f written 16 a + f (b - a): the packed
            // difference may borrow across fields, but every lerp's true
            // fields are non-negative and below 2^20, so the packed sums
            // (modulo 2^64) hold them exactly. The result is the sum of the
            // eight nodes weighted by the products of (16 - f) and f.
            const uint64_t n00 = (n[0] << 4) + fb * (n[1] - n[0]);
            const uint64_t n01 = (n[17] << 4) + fb * (n[18] - n[17]);
            const uint64_t n10 = (n[289] << 4) + fb * (n[290] - n[289]);
            const uint64_t n11 = (n[306] << 4) + fb * (n[307] - n[306]);
            const uint64_t n0 = (n00 << 4) + fg * (n01 - n00);
            const uint64_t n1 = (n10 << 4) + fg * (n11 - n10);
            const uint64_t s = (n0 << 4) + fr * (n1 - n0);
            p[0] = static_cast<uint8_t>(s >> 12);
            p[1] = static_cast<uint8_t>(s >> 33);
            p[2] = static_cast<uint8_t>(s >> 54);
        }
    }
    return 1;
}

int ExecutePhotoFilterImage(uint8_t* pixels, int width, int height, int pitch, uint8_t red,
                            uint8_t green, uint8_t blue, int opacity, bool preserveLuminosity) {
    if (!colourCheckBuffer(pixels, width, height, pitch)) return 0;
    opacity = clampInt(opacity, 0, 100);
    if (opacity == 0) return 1;
    const int yf = (306 * red + 601 * green + 117 * blue) >> 10;
    const int cbf = (513 * blue - 340 * green - 173 * red) >> 10;
    const int crf = (512 * red - 429 * green - 83 * blue) >> 10;
    const int h = static_cast<int>(opacity * 10.24 + 0.5); // density in 1/1024
    const int ih = 1024 - h;

    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 3) {
            const int b = p[0], g = p[1], r = p[2];
            const int s = 306 * r + 601 * g + 117 * b;
            const int lum = s >> 10;
            const int cb = (513 * b - 340 * g - 173 * r) >> 10;
            const int cr = (512 * r - 429 * g - 83 * b) >> 10;
            const int mcb = (cb * yf + lum * cbf) >> 8;
            const int mcr = (cr * yf + lum * crf) >> 8;
            int yq, cbo, cro;
            if (preserveLuminosity) {
                const int cb1 = (cb * ih + h * mcb) >> 10;
                const int cr1 = (cr * ih + h * mcr) >> 10;
                int k = (3 * lum) >> 1;
                k = k < 128 ? 128 : k;
                cbo = (cb * (k - 128) + cb1 * (384 - k)) >> 8;
                cro = (cr * (k - 128) + cr1 * (384 - k)) >> 8;
                yq = s & ~1023;
            } else {
                const int my = (lum * yf) >> 8;
                yq = (lum * ih + my * h) & ~1023;
                cbo = (cb * ih + mcb * h) >> 10;
                cro = (cr * ih + mcr * h) >> 10;
            }
            p[0] = clampByte((yq + 1812 * cbo) >> 10);
            p[1] = clampByte((yq - 731 * cro - 352 * cbo) >> 10);
            p[2] = clampByte((yq + 1437 * cro) >> 10);
        }
    }
    return 1;
}

int ExecuteVignetting(uint8_t* pixels, int width, int height, int pitch, int amount) {
    if (!colourCheckBuffer(pixels, width, height, pitch)) return 0;
    amount = clampInt(amount, 0, 100);
    if (amount == 0) return 1;
    const int64_t cx = (width + 1) >> 1, cy = (height + 1) >> 1;
    const int64_t r2 = cx * cx + cy * cy;
    int bits = 0;
    while ((r2 >> bits) != 0)
        ++bits;
    const int shift = (bits > 12 ? bits : 12) - 12; // (r2 >> shift) < 4096

    // Factor in 1/1024 by squared distance: 1024 * 2^(-0.04 a d^2 / r2).
    uint16_t factor[4096];
    const int64_t last = r2 >> shift;
    for (int64_t i = 0; i <= last; ++i) {
        const double t = static_cast<double>(i << shift) / static_cast<double>(r2);
        factor[i] = static_cast<uint16_t>(std::pow(2.0, t * (-amount * 0.02) * 2.0) * 1024.0 + 0.5);
    }

    // Per pixel (v * m) >> 10 with m <= 1024, as the high half of
    // (v << 1) * (m << 5): both factors fit in 16 bits, the product is
    // (v * m) << 6.
    uint16_t mul[COLOUR_CHUNK];
    uint8_t ch[3][COLOUR_CHUNK];
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<long>(y) * pitch;
        const int64_t dy2 = (y - cy) * (y - cy);
        for (int x0 = 0; x0 < width; x0 += COLOUR_CHUNK) {
            const int n = width - x0 < COLOUR_CHUNK ? width - x0 : COLOUR_CHUNK;
            for (int i = 0; i < n; ++i) {
                const int64_t dx = x0 + i - cx;
                mul[i] = static_cast<uint16_t>(factor[(dx * dx + dy2) >> shift] << 5);
            }
            colourSplitBGR(row + 3 * x0, ch[0], ch[1], ch[2], n);
            for (auto& c : ch)
                for (int i = 0; i < n; ++i)
                    c[i] = static_cast<uint8_t>(
                        (static_cast<uint32_t>(static_cast<uint16_t>(c[i] << 1)) * mul[i]) >> 16);
            colourMergeBGR(ch[0], ch[1], ch[2], row + 3 * x0, n);
        }
    }
    return 1;
}
