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
// bytes. Forward, OpenCV interpolates: exact Lab at a 33 x 33 x 33 grid over
// the sRGB cube, in 1/16384 of the L range (a and b offset by 128 over 256),
// trilinear between grid points with weights in 1/16 per axis (the input in
// 1/16384, rounded). That is up to 0.2 of an L unit off the formula, and the
// detail layer carries it, so we interpolate the same way. Back, the formula
// with sRGB encoding from a table in 1/65535.
struct SrgbLab {
    static constexpr int kGrid = 33;
    int16_t grid[kGrid * kGrid * kGrid * 3]; // (b, g, r) -> L, a, b fixed point
    int offset[3][256];    // byte of channel b, g, r -> its cell's offset into grid
    int next[3][256];      // -> distance to the cell's far corner (0 at the last point)
    int weight[2][256];    // byte -> weight of the near and the far corner, 16ths
    float toBgr[9];        // rows B, G, R; columns X, Y, Z, white point folded in
    uint8_t encode[65536]; // linear sample in 1/65535 -> sRGB byte, rounded

    SrgbLab();
    // L (0..100) of one pixel.
    float lightness(const uint8_t* bgr) const;
    // a and b of one pixel.
    void chroma(const uint8_t* bgr, float* a, float* b) const;
    // The pixel of Lab (lightness, a, b).
    void toPixel(float lightness, float a, float b, uint8_t* bgr) const;
};

} // namespace look
