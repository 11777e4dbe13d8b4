#pragma once
#include "LxOffscreen.h"

#include <QImage>
#include <cstdint>
#include <vector>

// How a bracketed set is merged: the photos darkest first, the alignment
// reference among them and the aligner's pyramid bound.
struct LxMergePlan {
    std::vector<int> order; // input positions by ascending exposure time
    int reference = -1;     // position in `order`; -1 lets the aligner take the middle
    int maxBits = 10;
};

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
    // Relative exposure time of a decoded photo through a temporary YUYV copy.
    // Throws std::bad_alloc when the copy cannot be made.
    static double exposureTime(const QImage& decoded);
    // Ascending times (ties keep input order); the reference is the first time
    // of at least 1.0; fewer than four photos may be searched further (10 bits).
    static LxMergePlan planMerge(const std::vector<double>& times);
    // Pyramid levels the aligner may use for a set of `frames` photos.
    static int alignmentBits(size_t frames) { return frames < 4 ? 10 : 6; }
};
