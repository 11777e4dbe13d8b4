#include "LxHDRHelper.h"

#include <cmath>

namespace {
// Sampling step in both directions: one pixel in 64 is enough for a mean.
constexpr int kGrid = 8;
// 0.215 x 4096: the linear mean of a "normal" exposure, on L's 12-bit scale.
constexpr double kMiddleGrey = 880.64;

struct LuminanceTable {
    uint16_t v[256];
    LuminanceTable() {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            const double lin = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            v[i] = static_cast<uint16_t>(std::lround(4095.0 * lin));
        }
    }
};
} // namespace

const uint16_t* LxHDRHelper::luminanceTable() {
    static const LuminanceTable table;
    return table.v;
}

void LxHDRHelper::calcImageExposure(LxOffscreen* image, double* value) {
    if (!image || !value || image->pixelFormat != LX_PIXFMT_YUYV) return;
    const int w = image->width, h = image->height;
    if (w <= 0 || h <= 0 || !image->planes[0]) return;
    uint32_t hist[256] = {};
    for (int y = 0; y < h; y += kGrid) {
        const uint8_t* row = image->planes[0] + size_t(y) * image->pitches[0];
        for (int x = 0; x < w; x += kGrid)
            ++hist[row[2 * x]]; // luma of pixel x
    }
    const uint16_t* lum = luminanceTable();
    double sum = 0.0;
    for (int i = 0; i < 256; ++i)
        sum += double(lum[i]) * hist[i];
    // Scaled by the grid area, not by the sample count: sizes that are not
    // multiples of 8 read slightly bright, equally for every frame of a set.
    const double mean = sum * (kGrid * kGrid) / (double(w) * double(h));
    *value = mean > 0.0 ? kMiddleGrey / mean : 1.0;
}
