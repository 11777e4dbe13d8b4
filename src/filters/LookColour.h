#pragma once
// The Lab conversions of the looks, with OpenCV 4.6's constants (D65 white,
// the sRGB primaries' XYZ matrix, the 0.008856 / 7.787 / 903.3 linear
// segment).
#include <cstdint>

namespace look {

// 8-bit Lab of linear B-G-R in OpenCV's fixed point, bit for bit: XYZ weights
// in 1/4096 of the white point, samples in 1/8 of a level, the cube-root table
// in 1/32768; L scaled to 0..255, a and b offset by 128.
struct LinearLab8 {
    int weights[9]; // rows X, Y, Z; columns B, G, R
    uint16_t cubeRoot[3072];

    LinearLab8();
    void toLab(const uint8_t* bgr, uint8_t* lab, int pixels) const;
};

// 8-bit Lab back to linear B-G-R by the float formulas, rounded to the
// nearest level (OpenCV's integer inverse agrees within a level).
void linearBgrOfLab(const uint8_t* lab, uint8_t* bgr, int pixels);

// Float Lab of sRGB bytes as OpenCV's 32-bit path computes it, and back to
// bytes. The forward path keeps the three cube roots so that a change of L
// alone goes back without a second conversion.
struct SrgbLab {
    float linear[256];     // byte -> linear sample
    float toXyz[9];        // rows X / Xn, Y, Z / Zn; columns B, G, R
    float toBgr[9];        // rows B, G, R; columns X, Y, Z, white point folded in
    uint8_t encode[65536]; // linear sample in 1/65535 -> sRGB byte, rounded

    SrgbLab();
    // L (0..100) of one pixel.
    float lightness(const uint8_t* bgr) const;
    // f(X / Xn), f(Y), f(Z / Zn) and L (0..100) of one pixel.
    void roots(const uint8_t* bgr, float f[3], float* lightness) const;
    // The pixel whose Lab has lightness newLightness and the a, b of roots f.
    void pixelWithLightness(const float f[3], float newLightness, uint8_t* bgr) const;
};

} // namespace look
