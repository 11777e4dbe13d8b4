#pragma once
#include "LxOffscreen.h"
#include "SLDFilter.h"

#include <cstdint>

// Flat interface of the denoiser over offscreen images: user levels 0..100 are mapped onto the
// internal levels of an opaque handle. All functions return 0 on success.

// Offscreen formats the denoiser takes (the program passes only LX_PIXFMT_YUYV).
enum : uint32_t {
    LX_PIXFMT_YUV444 = 0x401,
    LX_PIXFMT_UYVY = 0x503,
    LX_PIXFMT_I420 = 0x601,
    LX_PIXFMT_NV12 = 0x801,
    LX_PIXFMT_NV21 = 0x802,
};

// Creates a handle (null memory context); -201 with *handle null on failure.
int CreateDenoiseEngine(void** handle);
// Releases a handle; null is ignored.
int ReleaseDenoieEngine(void* handle);
// 0 selects the four-kind filter set, 1 the six-kind set; any other value -401, type kept.
int SetDenoiserType(void* handle, int type);
// Strength grows linearly up to 50 (0 switches the channel off); above 50 the assumed noise
// grows as (level / 50)^2. Levels are clamped to 0..100. -2 for a null handle.
int SetDenoiseLuminLevel(void* handle, int level);
int SetDenoiseColorLevel(void* handle, int level);
int SetDenoiseLevel(void* handle, int level);
// Luminance sharp level: s x 20 / 50.
int SetDenoiseSharpLevel(void* handle, int level);
// Reads a 4096-byte noise configuration blob (null: forget the configuration).
int UpdateNoiseConfig(void* handle, const uint8_t* blob);
// Estimates the noise of the image; with a non-null blob copies the 4096-byte configuration
// into it. -2, -101 or the estimate's code.
int NoiseEstimation(void* handle, const LxOffscreen* image, uint8_t* blob);
// Denoises in into out: -2 for a null handle or image, -103 when format or size differ, -101
// for an unknown format, else the denoise's code.
int Denoise(void* handle, const LxOffscreen* in, const LxOffscreen* out, SLDProgressFunc progress,
            void* user);
