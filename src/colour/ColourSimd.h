#pragma once
// Conversions between interleaved B-G-R pixels and three channel rows, the
// step that lets the per-channel arithmetic of the operators run on
// contiguous bytes. Each has a plain version and, where the compiler targets
// SSE2, a vectorised one that gives identical bytes; the unsuffixed name
// picks the fastest available.
#include <cstdint>

// b[i], g[i], r[i] = bgr[3 i], bgr[3 i + 1], bgr[3 i + 2] for i < count.
void colourSplitBGR(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count);
void colourSplitBGR_plain(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count);
// bgr[3 i], bgr[3 i + 1], bgr[3 i + 2] = b[i], g[i], r[i] for i < count.
void colourMergeBGR(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr, int count);
void colourMergeBGR_plain(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr,
                          int count);

// Halves a row with the weights 1 2 1 around every even sample, scaled to a
// weight of 4 throughout: out[i] = row[2i - 1] + 2 row[2i] + row[2i + 1], and
// 2 (row[2i] + row[2i +- 1]) where the centre is the first sample or the last
// of an odd width (4 row[0] for a single sample). out has (width + 1) / 2
// entries, each at most 1020.
void colourHalveRow(const uint8_t* row, int width, uint16_t* out);
void colourHalveRow_plain(const uint8_t* row, int width, uint16_t* out);

#if defined(__SSE2__)
#define COLOUR_HAVE_SSE2 1
void colourSplitBGR_sse2(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count);
void colourMergeBGR_sse2(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr,
                         int count);
void colourHalveRow_sse2(const uint8_t* row, int width, uint16_t* out);
#endif

// Pixels per chunk for operators that split rows on the stack.
enum { COLOUR_CHUNK = 256 };
