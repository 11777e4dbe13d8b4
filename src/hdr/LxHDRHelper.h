#pragma once
#include "LxOffscreen.h"

#include <cstdint>

// Exposure estimation from pixels: bracketed photos are ordered and weighted
// by how bright they look, never by their metadata.
class LxHDRHelper {
public:
    // L[i] = 4095 x sRGB-decode(i / 255), rounded: linear light on a 12-bit scale.
    static const uint16_t* luminanceTable();
    // value = 880.64 / mean linear luma of an 8 x 8 sample grid (1.0 for a black
    // frame); the exposure time is its reciprocal. Only YUYV records are read:
    // for any other pixel format, or a null argument, `value` is left untouched.
    static void calcImageExposure(LxOffscreen* image, double* value);
};
