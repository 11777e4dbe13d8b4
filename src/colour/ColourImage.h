#pragma once
// Shared pieces of the colour operator library: the image descriptor that the
// white-balance and ACE (brightness, sharpness) operators take, the input
// checks every operator runs before touching memory, and the two 12-bit sRGB
// tables used in linear-light processing.
#include <cstdint>

// Pixel layout code of ColourImage::format: 8-bit B, G, R interleaved. The
// only layout the operators accept.
enum { COLOUR_FORMAT_BGR24 = 1 };

// Image descriptor built by the caller for each call; never owns the pixels.
// Pixel (x, y) lies at pixels + y * pitch + 3 * x.
struct ColourImage {
    int32_t width;
    int32_t height;
    int32_t format;
    int32_t pitch;
    uint8_t* pixels;
};

// Sizes of the linearisation table (8-bit code -> 12-bit linear) and of the
// encoding table (12-bit linear -> 8-bit code).
enum { COLOUR_LIN_SIZE = 256, COLOUR_ENC_SIZE = 4096, COLOUR_LIN_MAX = 4095 };

// True when a B-G-R buffer can be walked safely: non-null, positive size, and
// each row holds at least 3 * width bytes (pitch >= 3 * width, no overflow).
bool colourCheckBuffer(const uint8_t* pixels, int width, int height, int pitch);
// colourCheckBuffer on the descriptor's geometry plus format code 1.
bool colourCheckImage(const ColourImage* image);

// lin[i] = 12-bit linear light of sRGB code i (0 -> 0, 255 -> 4095); the
// curve's linear toe ends at 0.03928.
void colourBuildLinearTable(uint16_t lin[COLOUR_LIN_SIZE]);
// enc[j] = sRGB code of 12-bit linear j (0 -> 0, 4095 -> 255); the linear
// toe ends at 0.00304.
void colourBuildEncodeTable(uint8_t enc[COLOUR_ENC_SIZE]);

// Every byte v of the image's first 3 * width bytes per row becomes table[v].
// The caller has checked the buffer.
void colourApplyTable(uint8_t* pixels, int width, int height, int pitch, const uint8_t table[256]);
