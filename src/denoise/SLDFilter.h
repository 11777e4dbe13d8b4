#pragma once
#include "SLDBlock.h"
#include "SLDImg.h"
#include "SLDNoiseConfig.h"
#include "SLDStatus.h"
#include "SLDThreads.h"

#include <cstdint>

// Pyramid non-local-means filter: the image is cut into tiles, every tile is decomposed into
// Laplacian pyramids, each layer is filtered block by block with weights that follow the local
// noise level, and the tile is rebuilt and stored. Tiles run four at a time on the worker pool.

enum {
    SLD_SLOTS = SLD_POOL_WORKERS,
    SLD_WORK_BYTES = 4096, // work buffer of one layer pass
};

// Filter kind byte: high nibble the family (0 unfiltered, 2 block non-local means), bit 0 a
// shorter distance scale without greedy steps, bit 1 blocks of 8 (else 4), bit 2 no search.
inline int SLDKindFamily(uint8_t kind) {
    return kind >> 4;
}

struct SLDTmpImgData;

// Parameters of one denoise, built from the handle for every call. Index [0] is luminance, [1]
// chrominance; fixed point in 1/256.
struct SLDFltParam {
    int noiseScale[2][4];    // multiplier of the noise tables
    int denoiseWeight[2][4]; // filter strength, 256 = full
    int detailGain[2][4];    // gain of the detail layers (and of their noise tables)
    int lumLayers, chromaLayers;
    uint8_t filterKinds[2][4];
    SLDTmpImgData* scratch;
    SLDThreadPool* pool;
};

// Noise values of one channel layer on the grid of the tile's coarsest luminance level, with a
// 4-sample border; (xs, ys) map a sample of the layer onto that grid.
struct SLDNoiseMap : SLDExtBlock {
    int32_t xs, ys;
    int32_t layerIndex;   // of the noise table the map was filled from
    int32_t capacityRows; // rows allocated; the geometry changes from tile to tile
};

// Texture measure per sample of the tile's coarsest luminance level (same geometry).
struct SLDEdgeMap : SLDExtBlock {
    int32_t capacityRows;
};

// Scratch of one worker slot: noise maps of the layers that are filtered, the edge map of the
// coarsest luminance level and the work buffer of the block filter.
struct SLDTmpSlot {
    SLDNoiseMap maps[SLD_MAX_CHANNELS][4];
    SLDEdgeMap edge;
    uint8_t* work;
};

struct SLDTmpImgData {
    SLDTmpSlot perSlot[SLD_SLOTS];
    int32_t tileW, tileH; // largest tile the maps hold
    int32_t lumLayers, chromaLayers, channels;
};

// Allocates the slots for tiles up to tileW x tileH: a noise map per channel layer whose kind
// is nonzero, an edge map and a work buffer each. 0, -2 or -201 (then nothing stays allocated).
int SLDCreateTmpImgData(SLDTmpImgData* tmp, int tileW, int tileH, int channels, int lumLayers,
                        int chromaLayers, const uint8_t lumKinds[4], const uint8_t chromaKinds[4]);
// Frees every slot; safe on a zeroed or already released record.
void SLDReleaseTmpImgData(SLDTmpImgData* tmp);

// Parameters of one layer pass.
struct SLDNLParam {
    int W;                   // share of the unfiltered sample kept, 0..256
    int thr;                 // distance scale
    int blk;                 // block size, 4 or 8
    int U;                   // flat-block factor, 0 turns the shortcut off
    int e;                   // radius of the exhaustive search
    int d;                   // steps of the greedy search
    const SLDExtBlock* edge; // texture of the coarsest luminance level, or null
    uint8_t* work;           // SLD_WORK_BYTES of scratch
};

// The 64-entry weight table: entry k = round(16 exp(-k / 16)).
extern const uint8_t g_DN_NLTable[64];
// Hands out the weight table and its length.
const uint8_t* SLDCreateNLTable(int* length);
void SLDReleaseNLTable(const uint8_t** table);

// s' = (s gain + 128) >> 8, saturated to -128..127, over the whole buffer of a signed block.
// 0, or -701 when the block is not of signed 8-bit samples.
int SLDImgMulti(SLDBlock* b, int gain);
int SLDImgMulti_C(SLDBlock* b, int gain);
int SLDImgMulti_Sse2(SLDBlock* b, int gain);

// Sum of absolute differences of two 8 x 8 patches (signed samples compared as signed), squared
// and divided by 64. The plain routine and its SSE2 twin give identical values.
uint32_t SLDDiffAbsSum(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB, int isSigned);
uint32_t SLDDiffAbsSum_C(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB, int isSigned);
uint32_t SLDDiffAbsSum_Sse2(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB,
                            int isSigned);

// Weighted sums of candidate blocks into accumulators (blk x blk, row-major, pitch blk).
// Unsigned samples as they are, signed ones offset by 128. The 16-bit routines need at most 16
// candidates of weight <= 16 in total per accumulator (16 x 16 x 255 < 65,536).
void SLDTwoWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, const uint8_t* b, int wb,
                            int pitch, int blk);
void SLDOneWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk);
void SLDOneWeightSum_I8_I16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk);
void SLDOneWeightSum_U8_U32(uint32_t* acc, const uint8_t* a, int wa, int pitch, int blk);
void SLDOneWeightSum_I8_I32(uint32_t* acc, const uint8_t* a, int wa, int pitch, int blk);
// Plain twins of the 16-bit routines.
void SLDTwoWeightSum_U8_U16_C(uint16_t* acc, const uint8_t* a, int wa, const uint8_t* b, int wb,
                              int pitch, int blk);
void SLDOneWeightSum_U8_U16_C(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk);
void SLDOneWeightSum_I8_I16_C(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk);

// Blend of the weighted mean (acc / S by a reciprocal multiply) with the block's own samples:
// out = (m 256 + W (x0 - m) + 128) >> 8, saturated. The block at dst (pitch) is rewritten.
void SLDImgFromSum_U8_U16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk);
void SLDImgFromSum_I8_I16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk);
void SLDImgFromSum_U8_U32(uint8_t* dst, int pitch, const uint32_t* acc, int S, int W, int blk);
void SLDImgFromSum_I8_I32(uint8_t* dst, int pitch, const uint32_t* acc, int S, int W, int blk);
void SLDImgFromSum_U8_U16_C(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk);
void SLDImgFromSum_I8_I16_C(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk);

// Candidates of a block around the 8 x 8 reference patch ref (pitch): the patch itself, the
// exhaustive search of radius e, then d greedy steps of three; distances and (dx, dy) offsets
// out (room for (2e + 1)^2 + 3d entries). Returns the count.
int SLDNLCandidates(const uint8_t* ref, int pitch, int e, int d, int isSigned, uint32_t* dist,
                    int32_t* offs);
// Position of the first block along an axis, counted from 8 samples before the valid area:
// blocks overhang the end of the valid area by at most half a block.
int SLDFirstBlock(int validLen, int blk);
// Layer pass parameters from the filter kind; 0 or -801.
int SLDNLParamFromKind(uint8_t kind, int cls, int layerNo, int layerIndex, int weight,
                       SLDNLParam* p);

// Flat-block shortcut for the block at (x, y) of the buffer: when the variance of the 8 x 8
// patch centred on it is at most thr, the block is blended toward the patch mean with W.
// Returns 1 when it handled the block.
int SLDPreFilter(SLDBlock* b, int x, int y, int blk, int thr, int W);
// Plain and SSE2 twins of the shortcut; identical results.
int SLDPreFilter_C(SLDBlock* b, int x, int y, int blk, int thr, int W);
int SLDPreFilter_Sse2(SLDBlock* b, int x, int y, int blk, int thr, int W);
// Non-local means of the block at (x, y) of the buffer (needs e + d + 4 samples around its
// 8 x 8 patch): candidates from the exhaustive and greedy searches, weights from the distance
// scaled by thr / N, blended with the unfiltered block by W.
void SLDNL_OneBlock(SLDBlock* b, int x, int y, const SLDNLParam* p, int N);
// The block loop of one layer, in place: noise value and edge value per block, shortcut, then
// non-local means. 0, or -2 when the block lacks the 8-sample margins the search reads.
int SLDFLT_NL(SLDExtBlock* layer, const SLDNoiseMap* map, const SLDNLParam* p);
// One layer pass for the channel class (0 luminance, 1 chrominance) and layer; builds
// SLDNLParam from the kind and the weight. 0, -1 without a noise map, -801 for a bad kind.
int SLDFlt_Block(SLDExtBlock* layer, const SLDNoiseMap* map, int cls, int layerNo, uint8_t kind,
                 int weight, const SLDExtBlock* edge, uint8_t* work);

// Progress callback: percent 0..100; a nonzero return stops the filter with that code.
typedef int (*SLDProgressFunc)(int percent, void* user);

// Filters src into dst (same format and size, evened already) with the scaled noise
// configuration; 0 or the first failing tile's code.
int SLDPyramid_Filter(const SLDImg* src, const SLDImg* dst, const SLDImgNoiseConfig* config,
                      const SLDFltParam* param, SLDProgressFunc progress, void* user);

struct SLDTileContext;
// Phase 1 of a tile: pyramid, detail gains, noise maps and edge map of slot (index mod 4).
int SLDLoadBlockFromImg(SLDTileContext** ctx, const SLDImg* src, int x, int y, int w, int h,
                        int tileIndex, const SLDImgNoiseConfig* config, const SLDFltParam* param);
// Phase 2 of a tile: filter and rebuild every channel, store the tile; always frees ctx.
int SLDFilterAndSaveBlock(SLDTileContext* ctx, const SLDImg* dst);

// Tile size of the filter for an image and its parameters.
void SLDFilterTileSize(const SLDImg* img, const SLDFltParam* param, int* tileW, int* tileH);
