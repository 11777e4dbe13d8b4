#pragma once
// Photo filters on an 8-bit B-G-R image (pixel (x, y) at
// pixels + y * pitch + 3 * x): contrast and saturation, black and white,
// cross-processing, colour filter, lens blur and vignetting. Each works in
// place (the lens blur from a source into a destination), uses integer
// fixed point per pixel and keeps no state between calls.
//
// Fixed-point colour conventions (weights in 1/1024):
//   Y  = (306 R + 601 G + 117 B) >> 10
//   Cb = (513 B - 340 G - 173 R) >> 10,  Cr = (512 R - 429 G - 83 B) >> 10
//   back from Yq = Y * 1024: R = (Yq + 1437 Cr) >> 10,
//   G = (Yq - 731 Cr - 352 Cb) >> 10, B = (Yq + 1812 Cb) >> 10, clamped.
//
// Results: 1 when the call did its work (or had nothing to do), 0 when it
// rejected its arguments (null or empty buffer, pitch < 3 * width, saturation
// outside -100..100, negative lens-blur radius) or could not allocate; on 0
// the image is untouched.
#include <cstdint>

// Contrast then saturation, each -100..100; 0 skips that step. Contrast
// outside the range is clamped; saturation outside it rejects the call.
int ExecuteContrastSaturationImage(uint8_t* pixels, int width, int height, int pitch, int contrast,
                                   int saturation);
// Every pixel's three bytes become its luminance Y.
int ExecuteBlackAndWhite(uint8_t* pixels, int width, int height, int pitch);
// Trilinear look-up in the 17 x 17 x 17 cross-processing table.
int ExecuteCrossProcessingImage(uint8_t* pixels, int width, int height, int pitch);
// Tints the image with the filter colour at opacity 0..100 (clamped; 0 does
// nothing). preserveLuminosity true keeps each pixel's luminance and fades
// the tint toward white; false multiplies pixel and filter colour.
int ExecutePhotoFilterImage(uint8_t* pixels, int width, int height, int pitch, uint8_t red,
                            uint8_t green, uint8_t blue, int opacity, bool preserveLuminosity);
// Radial lens blur from source into destination (same geometry, separate
// buffers): a Laplacian pyramid of up to min(radius, 8) levels per channel
// whose detail bands are smoothed and damped, blended with the source by a
// weight that grows from the centre (centreWeight 0..100, clamped) toward
// the corners. radius 0 copies pitch * height bytes; radius 1 reproduces the
// source. Returns 0 with the destination untouched when memory runs out.
int ExecuteLensBlur(const uint8_t* source, int width, int height, int pitch, uint8_t* destination,
                    int radius, int centreWeight);
// Lens-blur blend weight in 1/256 of the blurred image at the point
// (gx, gy) of an image of the given size: ((1 - x) * ((100 - c) * 0.9 +
// c * 0.2) / 100 + x * 0.9) with x the distance from the centre relative to
// the centre-to-corner distance (c = 50: 141 at the centre, 230 at the
// corners); limited to 0..256.
int LensBlurWeight(int gx, int gy, int width, int height, int centreWeight);
// Darkens toward the corners: factor 2^(-0.04 * amount * r^2 / R^2), in
// 1/1024; amount 0..100 (clamped), 0 does nothing.
int ExecuteVignetting(uint8_t* pixels, int width, int height, int pitch, int amount);

// Pyramid steps of the lens blur on single-channel planes whose rows are
// contiguous (stride = width).
// Reduce_2D: w x h -> ((w + 1) >> 1) x ((h + 1) >> 1), weights 1 2 1 per axis
// (1 1 at the borders), divisor applied as a shift.
int Reduce_2D(const uint8_t* src, int width, int height, uint8_t* dst);
// Expand_2D: coarse ((w + 1) >> 1) x ((h + 1) >> 1) -> fine w x h by
// copying even samples and averaging neighbours for odd ones.
int Expand_2D(const uint8_t* coarse, uint8_t* fine, int width, int height);
// FilterImage: 3x3 smoothing of a signed band in place, each pass
// (1 2 1) >> 4, so the band is also scaled to about 1/16; the outermost rows
// and columns stay as they are. Returns 0 when memory runs out.
int FilterImage(int16_t* band, int width, int height);
