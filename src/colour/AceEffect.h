#pragma once
// Brightness and sharpness (ACE) on an 8-bit B-G-R image, in place.
//
// Brightness bends the tone curve in 12-bit linear light with a power curve
// point-reflected through the centre of the range, so 0 and 255 stay fixed.
// Sharpness is an unsharp mask on luminance with a noise threshold.
//
// Status codes: 0 success, -2 bad argument, -201 allocation failure.
#include <cstdint>

#include "ColourImage.h"

enum { ACE_OK = 0, ACE_ERR_PARAM = -2, ACE_ERR_MEMORY = -201 };

struct ACE_CONTEXT {
    uint8_t* encTable;         // COLOUR_ENC_SIZE entries, 12-bit linear -> sRGB code
    uint16_t* linTable;        // COLOUR_LIN_SIZE entries, sRGB code -> 12-bit linear
    uint16_t* brightnessTable; // COLOUR_ENC_SIZE entries, 12-bit linear -> 12-bit linear
};

// Allocates a context with both sRGB tables filled and stores it in *owner
// only when everything succeeded (otherwise *owner is left as it was).
int ACE_EXP_Init(ACE_CONTEXT** owner);
// Frees every table and the context (null is accepted).
int ACE_EXP_Uninit(ACE_CONTEXT* context);

// Brightness amount -100..100 (clamped); 0 changes nothing. Rebuilds the
// context's brightness table, so one context must not run two at once.
int ACE_RunBrightnessEffectImage(ACE_CONTEXT* context, int amount, const ColourImage* image);
// Fills table (4096 entries) with the brightness curve for amount (clamped
// to -100..100; 0 gives the identity).
void ACE_BrighnessTable(uint16_t* table, int amount);

// Sharpness amount 0..100 (clamped); the context is not used.
int ACE_RunSharpnessEffectImage(ACE_CONTEXT* context, int amount, const ColourImage* image);
// Unsharp mask: luminance Y = (117 B + 601 G + 306 R) >> 10, 5x5 binomial
// blur, threshold 4 - amount / 25; a pixel whose |Y - blur| exceeds it gets
// ((Y - blur) * amount * 10) >> 8 added to its three bytes. The two-pixel
// border is never changed. Re-entrant (working memory per call).
int ACE_FixUnsharpMaskFilter(uint8_t* pixels, int width, int height, int pitch, int amount);
