#pragma once
#include "SLDFilter.h"
#include "SLDImg.h"
#include "SLDNoiseConfig.h"
#include "SLDThreads.h"

#include <cstdint>

// Handle layer of the denoiser: levels, noise configuration, worker pool and per-call scratch,
// and one denoise from image to image. Images handed in carry the flat interface's format
// numbers (0x401, 0x501, 0x503, 0x601, 0x801, 0x802); SL_TransToInterior turns them into the
// internal codes.

// Internal levels of one channel class with their per-layer additions.
struct SLDLevelSet {
    int noiseLevel, denoiseLevel, sharpLevel;
    int noiseOffset[4], denoiseOffset[4], sharpOffset[4];
};

struct SLDenoiserHandle {
    void* memContext; // passed through; every allocation is a plain heap allocation
    SLDThreadPool* pool;
    SLDImgNoiseConfig* noiseConfig; // channel count 0 while invalid
    uint8_t* blob;                  // SLD_NOISE_BLOB_BYTES, filled by SL_AccessNoiseConfig
    int denoiserType;               // 4 or 6: selects the filter kinds
    SLDLevelSet levels[2];          // [0] luminance, [1] chrominance
    int lumLayers, chromaLayers;    // depths of the last denoise
    SLDTmpImgData scratch;
};

// Allocates a handle with its pool, an invalid noise configuration and the blob buffer. 0, or
// -201 with *out null and nothing left allocated.
int SL_CreateDnoiserHandle(void* memContext, SLDenoiserHandle** out);
// Releases everything the handle owns; null is ignored.
void SL_ReleaseDenoiserHandle(SLDenoiserHandle* h);
// Setters return the previous value, -1 for a null handle. Channel 0 is luminance, any other
// value chrominance.
int SL_SetDenoiserType(SLDenoiserHandle* h, int type);
int SL_SetNoiseLevel(SLDenoiserHandle* h, int value, int channel);
int SL_SetDenoiseLevel(SLDenoiserHandle* h, int value, int channel);
int SL_SetSharpLevel(SLDenoiserHandle* h, int value, int channel);
// Parses a 4096-byte blob into the configuration (null marks it invalid). 0, or -2 for a null
// handle or a blob that does not parse (the configuration is then invalid).
int SL_NoiseConfigFromMemory(SLDenoiserHandle* h, const uint8_t* blob);
// Serialises the configuration into the handle's buffer and returns it; null for a null handle.
const uint8_t* SL_AccessNoiseConfig(SLDenoiserHandle* h);
// Estimates the configuration from the image; -2 for a null handle, 0 without work for a null
// image, -101, or the estimate's code (the configuration is then invalid).
int SL_NoiseConfigFromImage(SLDenoiserHandle* h, const SLDImg* image);
// One denoise of in into out (same format and size). 0, -2, -101, -201, -1, -701, -801, or a
// nonzero code of the progress callback.
int SL_Denoise(SLDenoiserHandle* h, const SLDImg* in, const SLDImg* out, SLDProgressFunc progress,
               void* user);
// Copies the descriptor with the internal format code; -2 or -101.
int SL_TransToInterior(SLDImg* interior, const SLDImg* image);

// Plane pointers of a contiguous planar buffer (planes not given are derived from buffer).
// 0, -2, or -101 for a planar format outside the 4:2:0 class.
int SLDImgChunky2Plannar(SLDImg* img);
// Pyramid depths for an image of `pixels` pixels of the internal format.
void SLDPyramidDepths(long pixels, uint32_t format, int* lumLayers, int* chromaLayers);
// Width (and height for the classes subsampled vertically in the pyramid) rounded down to even.
void SLDEvenSize(uint32_t format, int* width, int* height);
// The parameters of a denoise of an evened w x h image of the internal format.
void SLDBuildFltParam(const SLDenoiserHandle* h, uint32_t format, int w, int h_,
                      SLDFltParam* param);
// Copies every sample of src into dst (same format and size).
int SLDImgCpy(const SLDImg* dst, const SLDImg* src);
