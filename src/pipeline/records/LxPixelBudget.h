#pragma once
#include <cstdint>

// The largest photo the application decodes, in pixels. Today's largest
// camera sensors stay well below it; a forged frame header (65500 x 65500 in
// a 200 KB file) is far above it and would otherwise cost gigabytes and
// tens of seconds before failing. Checked on the header, before decoding.
constexpr int64_t kLxPixelBudget = 250000000;

// Decoders given no size up front (and the toolkit's own allocation check)
// get room for the budget at 8 bytes per pixel (16-bit RGBA), in MiB.
constexpr int kLxAllocationLimitMiB = int((kLxPixelBudget * 8 + (1 << 20) - 1) >> 20);

inline bool lxWithinPixelBudget(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kLxPixelBudget / height;
}
