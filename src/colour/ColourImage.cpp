/*
 * Implements the shared input checks, fills both sRGB tables by evaluating the sRGB curve at each
 * index, and remaps image bytes in place through a 256-entry table.
 */
#include "ColourImage.h"

#include <climits>
#include <cmath>

bool colourCheckBuffer(const uint8_t* pixels, int width, int height, int pitch) {
    // The width <= INT_MAX / 3 test keeps 3 * width from overflowing int before it is compared
    // with pitch.
    return pixels && width > 0 && height > 0 && width <= INT_MAX / 3 && pitch >= 3 * width;
}

bool colourCheckImage(const ColourImage* image) {
    return image && image->format == COLOUR_FORMAT_BGR24 &&
           colourCheckBuffer(image->pixels, image->width, image->height, image->pitch);
}

void colourBuildLinearTable(uint16_t lin[COLOUR_LIN_SIZE]) {
    for (int i = 0; i < COLOUR_LIN_SIZE; ++i) {
        const double x = i * 0.00392156862745098; // 1 / 255
        const double l = x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        // Rounds to nearest: code 255 gives x = 1, l = 1, so 4095.
        lin[i] = static_cast<uint16_t>(l * 4095.0 + 0.5);
    }
}

void colourBuildEncodeTable(uint8_t enc[COLOUR_ENC_SIZE]) {
    for (int j = 0; j < COLOUR_ENC_SIZE; ++j) {
        const double x = j * 0.0002442002442002442; // 1 / 4095
        const double y = x <= 0.00304 ? 12.92 * x : 1.055 * std::pow(x, 0.4166666666666667) - 0.055;
        // Rounds to nearest, then clamps the result to a byte.
        int v = static_cast<int>(y * 255.0 + 0.5);
        enc[j] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
}

void colourApplyTable(uint8_t* pixels, int width, int height, int pitch, const uint8_t table[256]) {
    const long rowBytes = 3L * width;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<long>(y) * pitch;
        long i = 0;
        // Four independent look-ups per step keep the load ports busy.
        for (; i + 4 <= rowBytes; i += 4) {
            const uint8_t a = table[p[i]], b = table[p[i + 1]], c = table[p[i + 2]],
                          d = table[p[i + 3]];
            p[i] = a;
            p[i + 1] = b;
            p[i + 2] = c;
            p[i + 3] = d;
        }
        // Finishes the up to three bytes left when 3 * width is not a multiple of four.
        for (; i < rowBytes; ++i)
            p[i] = table[p[i]];
    }
}
