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
constexpr double kWhite[3] = {0.950456, 1.0, 1.088754};

// Fixed point of the 8-bit forward path: XYZ weights in 1/2^12, samples in
// 1/2^3 of a level, so cube-root inputs reach 255 * 8 and the table has
// 256 * 3 / 2 * 8 entries; the cube roots are in 1/2^15.
constexpr int kXyzShift = 12;
constexpr int kSampleShift = 3;
constexpr int kRootShift = kXyzShift + kSampleShift;

constexpr float kLinearBelow = 0.008856f;
constexpr float kSlope = 7.787f;
constexpr float kOffset = 16.0f / 116.0f;
constexpr float kLinearL = 903.3f;

int descale(int v, int shift) {
    return (v + (1 << (shift - 1))) >> shift;
}

uint8_t clampByte(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}

// Cube root of v > 0 to about 4e-7 without a division: a first guess of
// v^(-1/3) from the exponent bits, three Newton steps on r^-3 = v, then
// v r^2. libm's cbrtf took a quarter of detail enhancement.
float cubeRoot(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = 0x54a2fa8cu - bits / 3;
    float r;
    std::memcpy(&r, &bits, sizeof r);
    for (int i = 0; i < 3; ++i)
        r = r * (4.0f - v * r * r * r) * (1.0f / 3);
    return v * r * r;
}

float rootOf(float v) {
    return v > kLinearBelow ? cubeRoot(v) : kSlope * v + kOffset;
}

float cubeOf(float f) {
    constexpr float below = kSlope * kLinearBelow + kOffset;
    return f <= below ? (f - kOffset) * (1.0f / kSlope) : f * f * f;
}

} // namespace

LinearLab8::LinearLab8() {
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) // column c of B, G, R is column 2 - c of R, G, B
            weights[row * 3 + c] =
                int(std::lrint(double(1 << kXyzShift) * kToXyz[row * 3 + 2 - c] / kWhite[row]));
    for (int i = 0; i < 3072; ++i) {
        const double x = i / (255.0 * (1 << kSampleShift));
        const double f = x < 0.008856 ? x * 7.787 + 16.0 / 116.0 : std::cbrt(x);
        cubeRoot[i] = uint16_t(std::min(65535L, std::lrint(f * (1 << kRootShift))));
    }
}

void LinearLab8::toLab(const uint8_t* bgr, uint8_t* lab, int pixels) const {
    const int* w = weights;
    constexpr int lightScale = (116 * 255 + 50) / 100;
    constexpr int lightShift = -((16 * 255 * (1 << kRootShift) + 50) / 100);
    for (int i = 0; i < pixels; ++i, bgr += 3, lab += 3) {
        const int b = bgr[0] << kSampleShift, g = bgr[1] << kSampleShift,
                  r = bgr[2] << kSampleShift;
        const int fx = cubeRoot[descale(b * w[0] + g * w[1] + r * w[2], kXyzShift)];
        const int fy = cubeRoot[descale(b * w[3] + g * w[4] + r * w[5], kXyzShift)];
        const int fz = cubeRoot[descale(b * w[6] + g * w[7] + r * w[8], kXyzShift)];
        lab[0] = clampByte(descale(lightScale * fy + lightShift, kRootShift));
        lab[1] = clampByte(descale(500 * (fx - fy) + (128 << kRootShift), kRootShift));
        lab[2] = clampByte(descale(200 * (fy - fz) + (128 << kRootShift), kRootShift));
    }
}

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

SrgbLab::SrgbLab() {
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        linear[v] = float(x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4));
    }
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) {
            toXyz[row * 3 + c] = float(kToXyz[row * 3 + 2 - c] / kWhite[row]);
            toBgr[row * 3 + c] = float(kToRgb[(2 - row) * 3 + c] * kWhite[c]);
        }
    for (int i = 0; i < 65536; ++i) {
        const double x = i / 65535.0;
        const double s = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
        encode[i] = clampByte(int(std::lrint(s * 255.0)));
    }
}

void SrgbLab::roots(const uint8_t* bgr, float f[3], float* lightness) const {
    const float b = linear[bgr[0]], g = linear[bgr[1]], r = linear[bgr[2]];
    const float* m = toXyz;
    const float y = m[3] * b + m[4] * g + m[5] * r;
    f[0] = rootOf(m[0] * b + m[1] * g + m[2] * r);
    f[1] = rootOf(y);
    f[2] = rootOf(m[6] * b + m[7] * g + m[8] * r);
    *lightness = y > kLinearBelow ? 116.0f * f[1] - 16.0f : kLinearL * y;
}

float SrgbLab::lightness(const uint8_t* bgr) const {
    const float y =
        toXyz[3] * linear[bgr[0]] + toXyz[4] * linear[bgr[1]] + toXyz[5] * linear[bgr[2]];
    return y > kLinearBelow ? 116.0f * cubeRoot(y) - 16.0f : kLinearL * y;
}

void SrgbLab::pixelWithLightness(const float f[3], float newLightness, uint8_t* bgr) const {
    // a / 500 + fy and fy - b / 200 with a, b of the original pixel; products
    // by reciprocals stand in for the divisions (an ulp apart).
    float y, fy;
    if (newLightness <= kLinearBelow * kLinearL) {
        y = newLightness * (1.0f / kLinearL);
        fy = kSlope * y + kOffset;
    } else {
        fy = (newLightness + 16.0f) * (1.0f / 116.0f);
        y = fy * fy * fy;
    }
    const float x = cubeOf(f[0] - f[1] + fy), z = cubeOf(fy - (f[1] - f[2]));
    for (int c = 0; c < 3; ++c) {
        const float v = toBgr[c * 3] * x + toBgr[c * 3 + 1] * y + toBgr[c * 3 + 2] * z;
        bgr[c] = encode[int(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f)];
    }
}

} // namespace look
