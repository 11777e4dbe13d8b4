/*
 * Converts between 8-bit B-G-R pixels and CIE Lab for the filters, through fixed-point tables
 * built once by the constructors. LinearLab8 turns bytes taken as linear light into Lab bytes with
 * integer weights and a cube-root table, and linearBgrOfLab inverts that in float. SrgbLab decodes
 * sRGB gamma while filling a coarse grid of Lab values, then reads any pixel's lightness or chroma
 * by trilinear interpolation between grid nodes. Its toPixel goes back through a matrix and an
 * encoding table. All lookups only read tables filled in a constructor, so that constructor must
 * have run first.
 */
#include "LookColour.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace look {
namespace {

// sRGB primaries to XYZ (rows X, Y, Z; columns R, G, B), the D65 white and
// the inverse matrix, as OpenCV defines them.
constexpr double kToXyz[9] = {0.412453, 0.357580, 0.180423, 0.212671, 0.715160,
                              0.072169, 0.019334, 0.119193, 0.950227};
constexpr double kToRgb[9] = {3.240479, -1.53715, -0.498535, -0.969256, 1.875991,
                              0.041556, 0.055648, -0.204043, 1.057311};
// Dividing by this white scales X and Z so that white maps to 1 on every axis.
constexpr double kWhite[3] = {0.950456, 1.0, 1.088754};

// Fixed point of the 8-bit forward path: XYZ weights in 1/2^12, samples in
// 1/2^3 of a level, so cube-root inputs reach 255 * 8 and the table has
// 256 * 3 / 2 * 8 entries; the cube roots are in 1/2^15.
constexpr int kXyzShift = 12;
constexpr int kSampleShift = 3;
// Weights times samples land in 1/2^15; descaling by kXyzShift leaves a table index in eighths of
// a level, 2040 for a full sample.
constexpr int kRootShift = kXyzShift + kSampleShift;

// Below kLinearBelow, Lab uses the straight segment kSlope * t + kOffset in place of the cube
// root; kLinearL is that segment's slope for L.
constexpr float kLinearBelow = 0.008856f;
constexpr float kSlope = 7.787f;
constexpr float kOffset = 16.0f / 116.0f;
constexpr float kLinearL = 903.3f;

// Rounds to nearest by adding half a unit before the shift, e.g. descale(12, 3) = (12 + 4) >> 3 =
// 2. Needs shift >= 1.
int descale(int v, int shift) {
    return (v + (1 << (shift - 1))) >> shift;
}

uint8_t clampByte(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}

// Inverse of the Lab f: at or below f(kLinearBelow), about 0.207, it undoes the straight segment,
// above it cubes.
float cubeOf(float f) {
    constexpr float below = kSlope * kLinearBelow + kOffset;
    return f <= below ? (f - kOffset) / kSlope : f * f * f;
}

} // namespace

// Each weight row is divided by the white component, and the columns are reversed so the weights
// apply to B, G, R samples in that order.
LinearLab8::LinearLab8() {
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) // column c of B, G, R is column 2 - c of R, G, B
            weights[row * 3 + c] =
                int(std::lrint(double(1 << kXyzShift) * kToXyz[row * 3 + 2 - c] / kWhite[row]));
    // Entry i holds f(i / 2040) in 1/2^15, so index 2040 is full scale; the lrint result is capped
    // at 65535 to fit uint16_t.
    for (int i = 0; i < 3072; ++i) {
        const double x = i / (255.0 * (1 << kSampleShift));
        const double f = x < 0.008856 ? x * 7.787 + 16.0 / 116.0 : std::cbrt(x);
        cubeRoot[i] = uint16_t(std::min(65535L, std::lrint(f * (1 << kRootShift))));
    }
}

void LinearLab8::toLab(const uint8_t* bgr, uint8_t* lab, int pixels) const {
    const int* w = weights;
    // lightScale is 296, about 116 * 2.55, and lightShift is -1336934, about -16 * 2.55 in 1/2^15,
    // giving L in 0..255. For white, fy = 32768: (296 * 32768 - 1336934 + 16384) >> 15 = 255.
    constexpr int lightScale = (116 * 255 + 50) / 100;
    constexpr int lightShift = -((16 * 255 * (1 << kRootShift) + 50) / 100);
    for (int i = 0; i < pixels; ++i, bgr += 3, lab += 3) {
        const int b = bgr[0] << kSampleShift, g = bgr[1] << kSampleShift,
                  r = bgr[2] << kSampleShift;
        const int fx = cubeRoot[descale(b * w[0] + g * w[1] + r * w[2], kXyzShift)];
        const int fy = cubeRoot[descale(b * w[3] + g * w[4] + r * w[5], kXyzShift)];
        const int fz = cubeRoot[descale(b * w[6] + g * w[7] + r * w[8], kXyzShift)];
        lab[0] = clampByte(descale(lightScale * fy + lightShift, kRootShift));
        // a and b are stored as Lab units plus 128, clamped to a byte.
        lab[1] = clampByte(descale(500 * (fx - fy) + (128 << kRootShift), kRootShift));
        lab[2] = clampByte(descale(200 * (fy - fz) + (128 << kRootShift), kRootShift));
    }
}

// Output bytes stay linear: no gamma encoding is applied, matching the linear input of LinearLab8.
void linearBgrOfLab(const uint8_t* lab, uint8_t* bgr, int pixels) {
    float m[9]; // rows B, G, R; columns X, Y, Z
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            m[row * 3 + c] = float(kToRgb[(2 - row) * 3 + c] * kWhite[c]);
    constexpr float lightBelow = kLinearBelow * kLinearL;
    for (int i = 0; i < pixels; ++i, lab += 3, bgr += 3) {
        const float l = lab[0] * (100.0f / 255.0f);
        const float a = float(lab[1] - 128), b = float(lab[2] - 128);
        float y, fy;
        // lightBelow is about 8, the L where the straight segment meets the cube root.
        if (l <= lightBelow) {
            y = l / kLinearL;
            fy = kSlope * y + kOffset;
        } else {
            fy = (l + 16.0f) / 116.0f;
            y = fy * fy * fy;
        }
        const float x = cubeOf(a / 500.0f + fy), z = cubeOf(fy - b / 200.0f);
        for (int c = 0; c < 3; ++c) {
            const float v = m[c * 3] * x + m[c * 3 + 1] * y + m[c * 3 + 2] * z;
            bgr[c] = clampByte(int(std::lrint(v * 255.0f)));
        }
    }
}

// Each node decodes sRGB gamma per channel and stores L / 100, (a + 128) / 256 and (b + 128) /
// 256, all in 1/2^14.
SrgbLab::SrgbLab() {
    constexpr int base = 1 << 14; // the grid's fixed point
    for (int ib = 0; ib < kGrid; ++ib)
        for (int ig = 0; ig < kGrid; ++ig)
            for (int ir = 0; ir < kGrid; ++ir) {
                const int v[3] = {ib, ig, ir};
                double lin[3];
                for (int c = 0; c < 3; ++c) {
                    const double x = v[c] / double(kGrid - 1);
                    lin[c] = x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
                }
                double f[3], y = 0.0;
                for (int row = 0; row < 3; ++row) {
                    double t = 0.0;
                    for (int c = 0; c < 3; ++c)
                        t += kToXyz[row * 3 + 2 - c] * lin[c];
                    t /= kWhite[row];
                    if (row == 1) y = t;
                    f[row] = t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
                }
                const double l = y > 0.008856 ? 116.0 * f[1] - 16.0 : 903.3 * y;
                int16_t* g = grid + ((ib * kGrid + ig) * kGrid + ir) * 3;
                g[0] = int16_t(std::lrint(base * l / 100.0));
                g[1] = int16_t(std::lrint(base * (500.0 * (f[0] - f[1]) + 128.0) / 256.0));
                g[2] = int16_t(std::lrint(base * (200.0 * (f[1] - f[2]) + 128.0) / 256.0));
            }
    const int stride[3] = {kGrid * kGrid * 3, kGrid * 3, 3};
    for (int v = 0; v < 256; ++v) {
        // A byte's position is a cell index (fixed >> 9, cells 512 units wide) plus a weight in
        // sixteenths of a cell. For v = 128: fixed = 8224, cell 16, weight[1] = (8224 >> 5) & 15 =
        // 1, weight[0] = 15.
        const int fixed = int(std::lrint(float(v) * (1.0f / 255.0f) * base));
        const int at = std::min(fixed >> 9, kGrid - 1);
        for (int c = 0; c < 3; ++c) {
            offset[c][v] = at * stride[c];
            // At the last node next is 0, so the upper corner reuses the same node.
            next[c][v] = at + 1 < kGrid ? stride[c] : 0;
        }
        weight[1][v] = (fixed >> 5) & 15;
        weight[0][v] = 16 - weight[1][v];
    }
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            toBgr[row * 3 + c] = float(kToRgb[(2 - row) * 3 + c] * kWhite[c]);
    // Maps linear light in 1/65535 steps to an sRGB-encoded byte.
    for (int i = 0; i < 65536; ++i) {
        const double x = i / 65535.0;
        const double e = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
        encode[i] = clampByte(int(std::lrint(e * 255.0)));
    }
}

namespace {

// Trilinear sum over the eight corners of a pixel's cell for the grid's
// channels first .. first + count - 1, in 1/2^12 of the grid's fixed point.
template <int First, int Count> void interpolate(const SrgbLab& t, const uint8_t* bgr, int sum[]) {
    // Each axis's two weights sum to 16, so the eight corner products sum to 4096, which is why
    // callers descale by 12.
    const int base = t.offset[0][bgr[0]] + t.offset[1][bgr[1]] + t.offset[2][bgr[2]];
    for (int c = 0; c < Count; ++c)
        sum[c] = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const int db = corner & 1, dg = (corner >> 1) & 1, dr = corner >> 2;
        const int16_t* g = t.grid + base + db * t.next[0][bgr[0]] + dg * t.next[1][bgr[1]] +
                           dr * t.next[2][bgr[2]];
        const int k = t.weight[db][bgr[0]] * t.weight[dg][bgr[1]] * t.weight[dr][bgr[2]];
        for (int c = 0; c < Count; ++c)
            sum[c] += g[First + c] * k;
    }
}

constexpr float kGridUnit = 1.0f / (1 << 14);

} // namespace

float SrgbLab::lightness(const uint8_t* bgr) const {
    int sum[1];
    interpolate<0, 1>(*this, bgr, sum);
    return float(descale(sum[0], 12)) * kGridUnit * 100.0f;
}

void SrgbLab::chroma(const uint8_t* bgr, float* a, float* b) const {
    int sum[2];
    interpolate<1, 2>(*this, bgr, sum);
    *a = float(descale(sum[0], 12)) * kGridUnit * 256.0f - 128.0f;
    *b = float(descale(sum[1], 12)) * kGridUnit * 256.0f - 128.0f;
}

// Does the same inverse as linearBgrOfLab, but takes L in 0..100 and encodes the sRGB output
// through the encode table.
void SrgbLab::toPixel(float lightness, float a, float b, uint8_t* bgr) const {
    // Products by reciprocals in place of OpenCV's divisions: an ulp apart,
    // and a division costs several products in this per-pixel path.
    float y, fy;
    if (lightness <= kLinearBelow * kLinearL) {
        y = lightness * (1.0f / kLinearL);
        fy = kSlope * y + kOffset;
    } else {
        fy = (lightness + 16.0f) * (1.0f / 116.0f);
        y = fy * fy * fy;
    }
    const float x = cubeOf(a * (1.0f / 500.0f) + fy), z = cubeOf(fy - b * (1.0f / 200.0f));
    for (int c = 0; c < 3; ++c) {
        const float v = toBgr[c * 3] * x + toBgr[c * 3 + 1] * y + toBgr[c * 3 + 2] * z;
        // Clamping to 0..1 keeps the index at most 65535.
        bgr[c] = encode[int(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f)];
    }
}

} // namespace look
