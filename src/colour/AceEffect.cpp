/*
 * Brightness and unsharp-mask sharpening for 8-bit pixel buffers. ACE_EXP_Init allocates a context
 * with linear, encode and brightness tables; each brightness call rewrites the brightness table
 * for its amount and folds the three into one 256-entry table applied to the pixels. Sharpening
 * ignores the context and streams the image row by row through a five-row ring. ACE_EXP_Uninit
 * releases a context.
 */
#include "AceEffect.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ColourSimd.h"

namespace {

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

int ACE_EXP_Init(ACE_CONTEXT** owner) {
    if (!owner) return ACE_ERR_PARAM;
    // calloc leaves every table pointer null, so the failure path can free all three whichever
    // allocation failed; *owner is set only on success.
    auto* c = static_cast<ACE_CONTEXT*>(std::calloc(1, sizeof(ACE_CONTEXT)));
    if (!c) return ACE_ERR_MEMORY;
    c->encTable = static_cast<uint8_t*>(std::malloc(COLOUR_ENC_SIZE));
    c->linTable = static_cast<uint16_t*>(std::malloc(COLOUR_LIN_SIZE * sizeof(uint16_t)));
    c->brightnessTable = static_cast<uint16_t*>(std::malloc(COLOUR_ENC_SIZE * sizeof(uint16_t)));
    if (!c->encTable || !c->linTable || !c->brightnessTable) {
        ACE_EXP_Uninit(c);
        return ACE_ERR_MEMORY;
    }
    colourBuildEncodeTable(c->encTable);
    colourBuildLinearTable(c->linTable);
    for (int k = 0; k < COLOUR_ENC_SIZE; ++k)
        c->brightnessTable[k] = static_cast<uint16_t>(k);
    *owner = c;
    return ACE_OK;
}

int ACE_EXP_Uninit(ACE_CONTEXT* context) {
    if (context) {
        std::free(context->encTable);
        std::free(context->linTable);
        std::free(context->brightnessTable);
        std::free(context);
    }
    return ACE_OK;
}

void ACE_BrighnessTable(uint16_t* table, int amount) {
    amount = clampInt(amount, -100, 100);
    if (amount == 0) {
        for (int k = 0; k < COLOUR_ENC_SIZE; ++k)
            table[k] = static_cast<uint16_t>(k);
        return;
    }
    // Opposite amounts give reciprocal exponents: +50 gives p = 1.7 and -50 gives p = 1/1.7, about
    // 0.59, so they bend the curve equally in opposite directions.
    double p = amount * 0.014;
    p = amount < 0 ? 1.0 / (1.0 - p) : 1.0 + p;
    // Below 0.018 a straight line replaces the power, sloped to meet e^p at 0.018, so the curve
    // stays continuous without a steep start at zero.
    const double toe = std::pow(0.018, p) / 0.018;
    for (int k = 0; k < COLOUR_ENC_SIZE; ++k) {
        const double e = k / 4095.0;
        const double c = e <= 0.018 ? toe * e : std::pow(e, p);
        const int v = clampInt(static_cast<int>(c * 4095.0 + 0.5), 0, 65535);
        // Point reflection through the centre; v <= 4095 since c <= 1.
        table[COLOUR_LIN_MAX - k] =
            static_cast<uint16_t>(COLOUR_LIN_MAX - (v > COLOUR_LIN_MAX ? COLOUR_LIN_MAX : v));
    }
}

int ACE_RunBrightnessEffectImage(ACE_CONTEXT* context, int amount, const ColourImage* image) {
    if (!context || !context->encTable || !context->linTable || !context->brightnessTable ||
        !colourCheckImage(image))
        return ACE_ERR_PARAM;
    amount = clampInt(amount, -100, 100);
    // Zero leaves both the image and the context's brightness table untouched.
    if (amount == 0) return ACE_OK;
    // The curve goes into the context's own table, so one context must not serve two brightness
    // calls at once.
    ACE_BrighnessTable(context->brightnessTable, amount);
    // lin, curve and encoding compose into one byte table.
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = context->encTable[context->brightnessTable[context->linTable[v]]];
    colourApplyTable(image->pixels, image->width, image->height, image->pitch, table);
    return ACE_OK;
}

int ACE_RunSharpnessEffectImage(ACE_CONTEXT* context, int amount, const ColourImage* image) {
    (void)context;
    // Only the image is checked; a null context is accepted.
    if (!colourCheckImage(image)) return ACE_ERR_PARAM;
    return ACE_FixUnsharpMaskFilter(image->pixels, image->width, image->height, image->pitch,
                                    amount);
}

int ACE_FixUnsharpMaskFilter(uint8_t* pixels, int width, int height, int pitch, int amount) {
    if (!colourCheckBuffer(pixels, width, height, pitch)) return ACE_ERR_PARAM;
    const int m = clampInt(amount, 0, 100);
    // Images under 5 pixels on either side have no interior for the 5x5 kernel and are left
    // unchanged.
    if (m == 0 || width < 5 || height < 5) return ACE_OK;
    // Differences up to the threshold in size are left alone: m 10 gives 4, m 50 gives 2 and m 100
    // gives 0.
    const int16_t threshold = static_cast<int16_t>(4 - m / 25);
    // c = (d * m * 10) >> 8 as a high-half product: (d << 7) * (2 m 10) / 2^16,
    // with |d << 7| <= 32640 and 2 m 10 <= 2000 both inside 16 bits.
    const int16_t gain2 = static_cast<int16_t>(2 * m * 10);

    // Rows are handled top to bottom, each corrected row written back at
    // once. Every luminance row is computed from the pixels before any
    // correction touches them (row y + 2 when row y is corrected), so five
    // rows of luminance, of its horizontal blur and of the split pixels
    // (by row modulo 5) are all the filter keeps.
    const size_t w = static_cast<size_t>(width);
    uint8_t* block = static_cast<uint8_t*>(std::malloc(2 * w + 25 * w));
    if (!block) return ACE_ERR_MEMORY;
    int16_t* corr = reinterpret_cast<int16_t*>(block); // 1 row, first for its alignment
    uint8_t* lum = block + 2 * w;                      // 5 rows
    uint8_t* horiz = lum + 5 * w;                      // 5 rows
    uint8_t* split = horiz + 5 * w;                    // 5 rows x 3 channels
    // Row y uses ring slot y mod 5, so preparing row y + 2 overwrites row y - 3, which no later
    // row reads.
    auto plane = [&](int y, int c) { return split + ((y % 5) * 3 + c) * w; };

    auto prepareRow = [&](int y) {
        uint8_t* b = plane(y, 0);
        uint8_t* g = plane(y, 1);
        uint8_t* r = plane(y, 2);
        colourSplitBGR(pixels + static_cast<long>(y) * pitch, b, g, r, width);
        uint8_t* l = lum + (y % 5) * w;
        for (int x = 0; x < width; ++x)
            l[x] = static_cast<uint8_t>((117 * b[x] + 601 * g[x] + 306 * r[x]) >> 10);
        uint8_t* h = horiz + (y % 5) * w;
        for (int x = 2; x < width - 2; ++x) // at most 16 * 255: 16 bits
            h[x] = static_cast<uint8_t>(
                static_cast<uint16_t>(l[x - 2] + 4 * (l[x - 1] + l[x + 1]) + 6 * l[x] + l[x + 2]) >>
                4);
    };
    // Rows 0 to 3 are primed; the loop adds row 4 before correcting row 2.
    for (int y = 0; y < 4; ++y)
        prepareRow(y);

    // The two top and bottom rows and the two outer columns on each side are never corrected.
    for (int y = 2; y < height - 2; ++y) {
        prepareRow(y + 2);
        const uint8_t* h0 = horiz + ((y - 2) % 5) * w;
        const uint8_t* h1 = horiz + ((y - 1) % 5) * w;
        const uint8_t* h2 = horiz + (y % 5) * w;
        const uint8_t* h3 = horiz + ((y + 1) % 5) * w;
        const uint8_t* h4 = horiz + ((y + 2) % 5) * w;
        const uint8_t* l = lum + (y % 5) * w;
        for (int x = 2; x < width - 2; ++x) {
            const int16_t blur = static_cast<int16_t>(
                static_cast<uint16_t>(h0[x] + 4 * (h1[x] + h3[x]) + 6 * h2[x] + h4[x]) >> 4);
            const int16_t d = static_cast<int16_t>(l[x] - blur);
            // For m = 50, gain2 = 1000; d = 20 gives (2560 * 1000) >> 16 = 39, matching 20 * 50 *
            // 10 / 256.
            const int16_t c = static_cast<int16_t>(
                (static_cast<int32_t>(static_cast<int16_t>(d * 128)) * gain2) >> 16);
            corr[x] = (d > threshold || d < -threshold) ? c : static_cast<int16_t>(0);
        }
        // The single luminance correction is added to all three channels, each clamped to 0..255.
        for (int ch = 0; ch < 3; ++ch) {
            uint8_t* p = plane(y, ch);
            for (int x = 2; x < width - 2; ++x) {
                const int16_t v = static_cast<int16_t>(p[x] + corr[x]);
                p[x] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
            }
        }
        colourMergeBGR(plane(y, 0), plane(y, 1), plane(y, 2), pixels + static_cast<long>(y) * pitch,
                       width);
    }
    std::free(block);
    return ACE_OK;
}
