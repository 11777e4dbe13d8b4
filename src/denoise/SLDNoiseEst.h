#pragma once
#include "SLDBlock.h"
#include "SLDImg.h"
#include "SLDNoiseConfig.h"

#include <cstdint>

// Noise estimation: per channel and detail layer a histogram of (reference luminance, local
// 8 x 8 variance) over the image's own Laplacian pyramid, the mode of the variance per
// luminance level, and a smooth table fitted through the modes.

enum { SLD_LV_LUM_BITS = 8, SLD_LV_VAR_BITS = 6 };

// Histogram of 2^lumBits luminance levels x 2^varBits variance bins. Counts are 32-bit: a
// large photo easily puts more than 65,535 flat samples into one bin.
struct SLDLVTable {
    uint32_t* counts; // counts[(L << varBits) + v]
    int32_t lumBits;
    int32_t varBits;
};

struct SLDMultiLVTable {
    int32_t channels;
    int32_t layers[SLD_NOISE_CHANNELS];
    SLDLVTable tables[SLD_NOISE_CHANNELS][SLD_NOISE_LAYERS];
};

// Zeroed tables, lumLayers for channel 0 and chromaLayers for the others; 0, -2 or -201 (then
// nothing is left allocated).
int CreateMultiLVTable(SLDMultiLVTable* lv, int channels, int lumLayers, int chromaLayers,
                       int lumBits, int varBits);
void ReleaseMultiLVTable(SLDMultiLVTable* lv);

// Integral images of a w x h region with a leading zero row and column ((w + 1) x (h + 1),
// pitch ipitch): sums of samples in 16 bits and of squares in 32 bits, both wrapping, which is
// exact for the differences over an 8 x 8 window. Signed samples when isSigned.
void SLDIntegral(const uint8_t* src, int pitch, int w, int h, int isSigned, uint16_t* sum,
                 uint32_t* sq, int ipitch);

// Variance bins of n consecutive pixels of one integral-image row pair: st/qt is the row of
// the window's top edge, sb/qb that of its bottom edge (8 rows below); pixel i uses columns i
// and i + 8. v[i] = (64 Q - S^2) >> shift, S taken as a signed 16-bit window sum, in 32-bit
// wrapping arithmetic. A loop the compiler vectorises on its own (a hand-written SSE2 version
// measured slower), so it has no separate twin.
void SLDVarianceRow(const uint16_t* st, const uint16_t* sb, const uint32_t* qt, const uint32_t* qb,
                    int n, int shift, int32_t* v);

// Working memory the estimate needs for integral images of tiles up to tileW x tileH.
struct SLDNoiseEstScratch {
    uint16_t* sum;
    uint32_t* sq;
    int32_t* rowVar; // variance bins of one counted row
    int rowCapacity;
    long capacity; // entries of each integral array
};
int SLDCreateNoiseEstScratch(SLDNoiseEstScratch* s, int tileW, int tileH);
void SLDReleaseNoiseEstScratch(SLDNoiseEstScratch* s);

// Counts detail layer D (layer j) into lv, with luminance from the reference block Y at
// (x >> xshift, y >> yshift). Variance bin v = (64 Q - S^2) >> (12 - j) for signed samples
// (15 - j unsigned), counted when below 2^varBits. 0 or -2.
int EstLVTableFromBlock(SLDLVTable* lv, const SLDChannelBlock* D, const SLDChannelBlock* Y, int j,
                        int xshift, int yshift, SLDNoiseEstScratch* scratch);
// Builds the pyramid of one tile (lumLayers + 1 levels, chromaLayers + 1 when chroma) and
// counts every detail layer; 0, -1, -2 or -201.
int EstMultiLVTableFromBlock(SLDMultiLVTable* lv, int x, int y, int w, int h, const SLDImg* img,
                             int lumLayers, int chromaLayers, SLDNoiseEstScratch* scratch);
// Tiles the rect so that each tile's working memory stays within 3,538,944 bytes and counts
// every tile in raster order; the first failing tile ends it with its code.
int EstLVTableFromImg(SLDMultiLVTable* lv, int x, int y, int w, int h, const SLDImg* img,
                      int lumLayers, int chromaLayers);
// Working-memory estimate of one tile of the estimate.
long SLDMemBytes_NoiseEst(int w, int h, uint32_t format, int f, int g, int ext, int threads);

// Mode of one histogram row of `bins` counts: returns the bin, its count in *count.
int SLDHistMode(const uint32_t* row, int bins, uint32_t* count);
// Reference layer of the derived tables for an image of `pixels` samples: 0, 1 or 2.
int SLDNoiseRefLayer(long pixels);
// One layer's table from its counts: fitted when ref is null, else derived from the reference
// table ref (256 entries).
void SLDNoiseConfigFromLVTable(SLDLayerNoise* layer, const SLDLVTable* lv, const uint8_t* ref);
// Leading zero entries become 1 unless the whole table is zero.
void SLDNoiseFinalTouch(SLDLayerNoise* layer);
// All tables of config from the counts of an image of `pixels` samples.
int SLDImgNoiseConfigFromLVTable(SLDImgNoiseConfig* config, const SLDMultiLVTable* lv, long pixels);
// Estimates every table of an initialised config from the whole image; 0 or the first error.
int SLDEstImgNoiseConfig(SLDImgNoiseConfig* config, const SLDImg* img);
// Initialises config for the image format and depths, then estimates it.
int SLDNS_CreateFromImage(SLDImgNoiseConfig* config, const SLDImg* img, int lumLayers,
                          int chromaLayers);
