#pragma once
#include "SLDImg.h"

#include <cstdint>

// Buffers of one tile: 8-bit samples with margins, and the per-channel Laplacian pyramids.

// Rounds a row length up to a multiple of 4 samples.
inline int alignMemLength(int n) {
    return (n + 3) & ~3;
}

struct SLDBlock {
    uint8_t* data;
    uint32_t type; // SLD_TYPE_U8 or SLD_TYPE_I8
    int32_t width; // margins included
    int32_t height;
    int32_t pitch; // samples, multiple of 4
};

// Block with margins; the valid area is the buffer minus the margins.
struct SLDExtBlock : SLDBlock {
    int32_t left, top, right, bottom;
};

// Block placed in the image of its level: (posX, posY) is the valid area's top-left corner.
struct SLDChannelBlock : SLDExtBlock {
    int32_t posX, posY;
    int32_t imgW, imgH;
};

enum { SLD_MAX_LEVELS = 6 };

// One channel of a tile: Gaussian levels G[0..n-1]; detail levels D[0..n-2] are views into
// the G buffers (same valid area, filter margins), written in place by the analysis.
struct SLDPyramid {
    int32_t levels;
    SLDChannelBlock G[SLD_MAX_LEVELS];
    SLDChannelBlock D[SLD_MAX_LEVELS];
    // Geometry fixed at creation.
    int32_t margin;
    int32_t ext[SLD_MAX_LEVELS][4]; // G margins per level: left, top, right, bottom
    int32_t allocW[SLD_MAX_LEVELS], allocH[SLD_MAX_LEVELS];
    int32_t shiftX, shiftY; // subsampling of this channel against luminance
};

enum { SLD_MAX_CHANNELS = 3 };

struct SLDImgPyramid {
    int32_t channels; // 1 when chrominance is not processed
    uint32_t format;  // image format the tile is read from and written to
    SLDPyramid pyd[SLD_MAX_CHANNELS];
};

// Valid area of an extended block.
inline int BE_ValidW(const SLDExtBlock* b) {
    return b->width - b->left - b->right;
}
inline int BE_ValidH(const SLDExtBlock* b) {
    return b->height - b->top - b->bottom;
}
// Address of sample (x, y) counted from the buffer's top-left corner.
inline uint8_t* B_At(const SLDBlock* b, int x, int y) {
    return b->data + (long)y * b->pitch + x;
}
// Address of sample (x, y) counted from the valid area's top-left corner.
inline uint8_t* BE_ValidAt(const SLDExtBlock* b, int x, int y) {
    return B_At(b, x + b->left, y + b->top);
}

// Buffer columns [*x0, *x1) and rows [*y0, *y1) that lie inside the image of the block's level.
void CB_InImage(const SLDChannelBlock* b, int* x0, int* x1, int* y0, int* y1);
// Fills the buffer outside [x0, x1) x [y0, y1) by reflection without repeating the edge sample
// (sample x0 - 1 takes x0 + 1); samples reflection cannot reach repeat the nearest one.
void MirrorFill(SLDBlock* b, int x0, int x1, int y0, int y1);
// Mirror-fills every part of the buffer outside the image; 8-bit blocks only.
void CB_AutoMirrorFill(SLDChannelBlock* b);

// Reduce src (G[k]) into dst (G[k+1]) over every dst sample inside the image that src supplies.
void SLDReduceBlock(const SLDChannelBlock* src, SLDChannelBlock* dst);
// D[k] = G[k] - Expand(G[k+1]) in place over D's buffer, saturated to -128..127.
void SLDAnalysisBlock(SLDChannelBlock* d, const SLDChannelBlock* coarse);
// G[k] = D[k] + Expand(G[k+1]) in place over D's buffer, saturated to 0..255.
void SLDSynthesisBlock(SLDChannelBlock* d, const SLDChannelBlock* coarse);
// Synthesis of level k followed by the mirror fill of G[k].
void CB_Synthesis(SLDChannelBlock* g, SLDChannelBlock* d, const SLDChannelBlock* coarse);

// Sizes and allocates every level of one channel for tiles up to tileW x tileH, with the
// extension ext (left, top, right, bottom) and margins m. 0, -1 for bad levels, -201.
int PB_Init_Ex(SLDPyramid* p, int tileW, int tileH, const int ext[4], int margin, int levels);
// Places the tile (x, y, w, h) in an image of imgW x imgH (this channel's samples).
void PB_SetPosEx(SLDPyramid* p, int x, int y, int w, int h, int imgW, int imgH);
// Reduce, mirror fill and in-place detail for every level.
void PB_Analysis(SLDPyramid* p);
void PB_Release(SLDPyramid* p);

// Creates the pyramids of a tile: channel 0 with lumLevels, the chroma channels with
// chromaLevels (none when 0). The tile size, image size and extension are in luminance
// samples; chroma channels divide them by their subsampling. 0, -1, -2 or -201; on failure
// nothing stays allocated.
int IPB_Init_Ex(SLDImgPyramid* ip, uint32_t format, int imgW, int imgH, int tileW, int tileH,
                const int ext[4], int margin, int lumLevels, int chromaLevels);
// Places the tile (luminance samples) in the image.
void IPB_SetPosEx(SLDImgPyramid* ip, int x, int y, int w, int h, int imgW, int imgH);
// load = 1: reads G[0] of every channel (buffer clipped to the image) and mirror-fills it;
// load = 0: writes the valid area of every G[0] back. 0, -2 or -101.
int IPB_UpdateBlock(SLDImgPyramid* ip, const SLDImg* img, int load);
void IPB_Analysis(SLDImgPyramid* ip);
void IPB_Release(SLDImgPyramid* ip);

// Tile memory estimates and the tile size of the filter.
long SLDPydMemBytes(int tw, int th, int f, int g, int ext, uint32_t format);
long SLDTotalMemBytes(int tw, int th, int f, int g, const uint8_t lumKinds[4],
                      const uint8_t chromaKinds[4], int ext, uint32_t format);
// Tile width and height for the filter of an imgW x imgH image on `threads` workers.
void SLDGetBlockStep(int imgW, int imgH, int threads, int f, int g, const uint8_t lumKinds[4],
                     const uint8_t chromaKinds[4], uint32_t format, int* tileW, int* tileH);
