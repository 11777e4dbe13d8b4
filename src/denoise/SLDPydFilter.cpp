// Tiles of the pyramid filter: loading and analysis (phase 1), filtering, rebuilding and storing
// (phase 2), in batches of four on the worker pool.
#include "SLDFilter.h"
#include "SLDIntMath.h"

#include "SLDMem.h"
#include "SLDStatus.h"

#include <cstring>

namespace {

// Border of a noise map around the coarsest level's valid area, and the edge map's.
constexpr int kMapBorder = 4;
constexpr int kEdgeBorder = 8;

// Zeroes the whole record first, so every field not set here starts at 0 and a failed allocation
// leaves a null data pointer. Rows are exactly height, the pitch is width rounded up by
// alignMemLength, and the samples start at 0. Returns false only when the allocation fails.
template <typename Block> bool allocExtBlock(Block* b, int width, int height) {
    std::memset(b, 0, sizeof(*b));
    b->type = SLD_TYPE_U8;
    b->capacityRows = height;
    b->width = width, b->height = height;
    b->pitch = alignMemLength(width);
    b->data = static_cast<uint8_t*>(SLDCalloc(size_t(b->pitch) * height, 1));
    return b->data != nullptr;
}

// Channel 0 uses row 0 of every two-row parameter array; every other channel shares row 1.
inline int channelClass(int c) {
    return c ? 1 : 0;
}
} // namespace

int SLDCreateTmpImgData(SLDTmpImgData* tmp, int tileW, int tileH, int channels, int lumLayers,
                        int chromaLayers, const uint8_t lumKinds[4], const uint8_t chromaKinds[4]) {
    if (!tmp) return SLD_ERR_ARG;
    // Cleared before the argument checks, so a rejected record holds only null pointers and
    // SLDReleaseTmpImgData on it frees nothing.
    std::memset(tmp, 0, sizeof(*tmp));
    if (tileW < 1 || tileH < 1 || lumLayers < 1 || lumLayers > 4 || chromaLayers < 0 ||
        chromaLayers > 4 || channels < 1 || channels > SLD_MAX_CHANNELS || !lumKinds ||
        !chromaKinds)
        return SLD_ERR_ARG;
    tmp->tileW = tileW, tmp->tileH = tileH;
    tmp->lumLayers = lumLayers, tmp->chromaLayers = chromaLayers;
    // Without chroma layers only channel 0 gets noise maps.
    tmp->channels = chromaLayers > 0 ? channels : 1;
    // Maps and the edge map are sized from the coarsest luminance level, since every layer's map
    // is laid on that level. E.g. a 256 x 128 tile with four luminance layers gives 32 x 16, maps
    // of 40 x 24 and an edge map of 48 x 32.
    const int cw = tileW >> (lumLayers - 1), ch = tileH >> (lumLayers - 1);
    // One full set per slot, because the tiles of a batch run at once and each uses slot tileIndex
    // % SLD_SLOTS.
    for (int s = 0; s < SLD_SLOTS; ++s) {
        SLDTmpSlot* slot = &tmp->perSlot[s];
        bool ok = allocExtBlock(&slot->edge, cw + 2 * kEdgeBorder, ch + 2 * kEdgeBorder);
        slot->work = static_cast<uint8_t*>(SLDMalloc(SLD_WORK_BYTES));
        ok = ok && slot->work;
        for (int c = 0; c < tmp->channels && ok; ++c) {
            const uint8_t* kinds = c ? chromaKinds : lumKinds;
            // A map is allocated only for a layer with a nonzero filter kind. prepareLayers fails
            // with SLD_ERR_FAIL when a layer it filters has no map here, so these kinds must match
            // the parameters used later.
            for (int k = 0; k < (c ? chromaLayers : lumLayers) && ok; ++k)
                if (kinds[k])
                    ok = allocExtBlock(&slot->maps[c][k], cw + 2 * kMapBorder, ch + 2 * kMapBorder);
        }
        if (!ok) {
            SLDReleaseTmpImgData(tmp);
            return SLD_ERR_MEMORY;
        }
    }
    return SLD_OK;
}

// Walks every channel and layer, not only those created; the ones never allocated still hold the
// null data left by creation. Pointers are reset so a second release frees nothing again.
void SLDReleaseTmpImgData(SLDTmpImgData* tmp) {
    if (!tmp) return;
    for (int s = 0; s < SLD_SLOTS; ++s) {
        SLDTmpSlot* slot = &tmp->perSlot[s];
        for (int c = 0; c < SLD_MAX_CHANNELS; ++c)
            for (int k = 0; k < 4; ++k) {
                SLDFree(slot->maps[c][k].data);
                slot->maps[c][k].data = nullptr;
            }
        SLDFree(slot->edge.data);
        slot->edge.data = nullptr;
        SLDFree(slot->work);
        slot->work = nullptr;
    }
}

// The same parameters must reach every call: denoiseEven sizes the scratch with it, and
// SLDPyd_Flt_Parallel rejects a tile larger than that scratch.
void SLDFilterTileSize(const SLDImg* img, const SLDFltParam* param, int* tileW, int* tileH) {
    SLDGetBlockStep(img->width, img->height, SLDThread_GetCounts(), param->lumLayers,
                    param->chromaLayers, param->filterKinds[0], param->filterKinds[1], img->format,
                    tileW, tileH);
}

// State of one tile from loading to storing. It owns the pyramid ip and borrows slot from the
// shared scratch, which it never frees.
struct SLDTileContext {
    SLDImgPyramid ip;
    SLDTmpSlot* slot;
    int lumLayers, chromaLayers;
    const SLDFltParam* param;
    int tileIndex;
    int status;
};

namespace {
// Noise value per sample of the coarsest luminance level Y (plus the map's border), looked up
// in the layer's table by the co-located luminance.
int fillNoiseMap(SLDNoiseMap* map, const SLDChannelBlock* Y, const SLDLayerNoise* table, int xs,
                 int ys) {
    // The map covers the valid area of Y plus kMapBorder on each side; e.g. a 32 x 16 valid area
    // gives a 40 x 24 map.
    const int vw = BE_ValidW(Y), vh = BE_ValidH(Y);
    const int w = vw + 2 * kMapBorder, h = vh + 2 * kMapBorder;
    // Checked against the room SLDCreateTmpImgData gave the map.
    if (w > map->pitch || h > map->capacityRows) return SLD_ERR_ARG;
    map->width = w, map->height = h;
    map->left = map->top = map->right = map->bottom = kMapBorder;
    map->xs = xs, map->ys = ys;
    map->layerIndex = table->layerIndex;
    // A table of b bits is indexed by the top b bits of the luminance: with 6 bits the shift is 2
    // and luminance 200 reads entry 50. Bits outside 0..8 make every sample 0.
    const bool usable = table->bits >= 0 && table->bits <= 8;
    const int shift = usable ? 8 - table->bits : 0;
    for (int j = 0; j < h; ++j) {
        uint8_t* r = B_At(map, 0, j);
        if (!usable) {
            std::memset(r, 0, size_t(w)); // an unusable layer is never filtered
            continue;
        }
        // Map row j lies on Y row top - kMapBorder + j; rows and columns beyond Y's stored ones
        // repeat its nearest edge sample.
        const uint8_t* yr = B_At(Y, 0, iclamp(Y->top - kMapBorder + j, 0, Y->height - 1));
        for (int i = 0; i < w; ++i)
            r[i] = table->table[yr[iclamp(Y->left - kMapBorder + i, 0, Y->width - 1)] >> shift];
    }
    return SLD_OK;
}

// Texture of the coarsest luminance level: |vertical| + |horizontal| second differences, each
// smoothed across by [1 2 1], saturated at 255. Same geometry as the level; its outermost rows
// and columns hold 0.
int fillEdgeMap(SLDEdgeMap* e, const SLDChannelBlock* Y) {
    // Unlike the noise map, this takes Y's full stored size and borders, not only the valid area,
    // and fails when they exceed the allocation.
    if (Y->width > e->pitch || Y->height > e->capacityRows) return SLD_ERR_ARG;
    const int w = Y->width, h = Y->height;
    e->width = w, e->height = h;
    e->left = Y->left, e->top = Y->top, e->right = Y->right, e->bottom = Y->bottom;
    // Clearing the whole map leaves the outermost rows and columns, which the loops skip, at 0.
    std::memset(e->data, 0, size_t(e->pitch) * h);
    for (int y = 1; y + 1 < h; ++y) {
        const uint8_t* u = B_At(Y, 0, y - 1);
        const uint8_t* c = B_At(Y, 0, y);
        const uint8_t* d = B_At(Y, 0, y + 1);
        uint8_t* o = B_At(e, 0, y);
        for (int x = 1; x + 1 < w; ++x) {
            const int c0 = c[x], hs = c[x - 1] + c[x + 1], vs = u[x] + d[x];
            const int g = u[x - 1] + u[x + 1] + d[x - 1] + d[x + 1];
            // a is the vertical second difference u - 2c + d at columns x-1, x, x+1 weighted 1, 2,
            // 1; b is the horizontal one weighted down the rows the same way. Flat areas give 0,
            // and a step of 20 between columns x and x+1 gives a = 0, b = 80.
            const int a = g + 2 * vs - 2 * hs - 4 * c0, b = g + 2 * hs - 2 * vs - 4 * c0;
            const int v = (a < 0 ? -a : a) + (b < 0 ? -b : b);
            o[x] = uint8_t(v > 255 ? 255 : v);
        }
    }
    return SLD_OK;
}

// Shifts from layer k of channel c onto the coarsest luminance level.
void mapShifts(uint32_t format, int c, int f, int k, int* xs, int* ys) {
    // Layer k of luminance lies f - 1 - k halvings above the coarsest level. Chroma planes are
    // already reduced by the format's chroma shift, so that is taken off, never going below 0;
    // e.g. f = 4, k = 0 and a shift of 1 give 2.
    const int base = f - 1 - k;
    *xs = imax(0, base - (c ? SLDFmtChromaShiftX(format) : 0));
    *ys = imax(0, base - (c ? SLDFmtChromaShiftY(format) : 0));
}

// Gains, noise maps and the edge map of a loaded and analysed tile.
int prepareLayers(SLDTileContext* t, const SLDImgNoiseConfig* config) {
    const SLDFltParam* prm = t->param;
    SLDImgPyramid* ip = &t->ip;
    // Every noise map and the edge map are built on this coarsest luminance level, whichever
    // channel and layer they serve.
    const SLDChannelBlock* Yc = &ip->pyd[0].G[t->lumLayers - 1];
    for (int c = 0; c < ip->channels; ++c) {
        SLDPyramid* p = &ip->pyd[c];
        const int cls = channelClass(c);
        for (int k = p->levels - 1; k >= 0; --k) {
            // The coarsest level has no detail level to scale, and 256 is unity gain, which is
            // skipped.
            if (k < p->levels - 1 && prm->detailGain[cls][k] != 256) {
                const int rc = SLDImgMulti(&p->D[k], prm->detailGain[cls][k]);
                if (rc != SLD_OK) return rc;
            }
            if (k < 4 && prm->filterKinds[cls][k]) {
                SLDNoiseMap* map = &t->slot->maps[c][k];
                // A layer with a filter kind needs both its allocated map and a configuration
                // table for its channel and layer.
                if (!map->data || c >= config->channelCount || k >= config->channels[c].layerCount)
                    return SLD_ERR_FAIL;
                int xs, ys;
                mapShifts(ip->format, c, t->lumLayers, k, &xs, &ys);
                const int rc = fillNoiseMap(map, Yc, &config->channels[c].layers[k], xs, ys);
                if (rc != SLD_OK) return rc;
            }
            // Built once per tile, during channel 0's coarsest step.
            if (c == 0 && k == p->levels - 1) {
                const int rc = fillEdgeMap(&t->slot->edge, Yc);
                if (rc != SLD_OK) return rc;
            }
        }
    }
    return SLD_OK;
}

// One layer pass of the tile for channel c, layer k, on block b.
int filterLayer(SLDTileContext* t, int c, int k, SLDExtBlock* b) {
    const int cls = channelClass(c);
    // Layers from 4 on have no parameters and pass unfiltered.
    if (k >= 4) return SLD_OK;
    return SLDFlt_Block(b, &t->slot->maps[c][k], cls, k, t->param->filterKinds[cls][k],
                        t->param->denoiseWeight[cls][k], &t->slot->edge, t->slot->work);
}

// Coarse to fine: luminance filters its rebuilt Gaussian levels, chrominance its coarsest
// level and its detail levels before rebuilding.
int SLDFlt_OneBlock_Pyd(SLDTileContext* t) {
    SLDImgPyramid* ip = &t->ip;
    for (int c = 0; c < ip->channels; ++c) {
        SLDPyramid* p = &ip->pyd[c];
        const int n = p->levels;
        for (int k = n - 1; k >= 0; --k) {
            int rc;
            // Luminance rebuilds level k from its detail and the already filtered coarser level,
            // then filters the result. Every channel's coarsest level is filtered as it is.
            if (c == 0 || k == n - 1) {
                if (k < n - 1) CB_Synthesis(&p->G[k], &p->D[k], &p->G[k + 1]);
                rc = filterLayer(t, c, k, &p->G[k]);
            } else {
                // Chrominance filters the detail level before the synthesis, so the rebuilt level
                // carries the filtered detail.
                rc = filterLayer(t, c, k, &p->D[k]);
                CB_Synthesis(&p->G[k], &p->D[k], &p->G[k + 1]);
            }
            // In the chroma branch the synthesis has already run. A failure skips the finer
            // levels, and SLDFilterAndSaveBlock then stores nothing.
            if (rc != SLD_OK) return rc;
        }
    }
    return SLD_OK;
}

void releaseContext(SLDTileContext* t) {
    if (!t) return;
    IPB_Release(&t->ip);
    SLDFree(t);
}
} // namespace

int SLDLoadBlockFromImg(SLDTileContext** out, const SLDImg* src, int x, int y, int w, int h,
                        int tileIndex, const SLDImgNoiseConfig* config, const SLDFltParam* param) {
    if (!out) return SLD_ERR_ARG;
    *out = nullptr;
    if (!src || !config || !param || !param->scratch || w < 1 || h < 1 || param->lumLayers < 1)
        return SLD_ERR_ARG;
    auto* t = static_cast<SLDTileContext*>(SLDCalloc(1, sizeof(SLDTileContext)));
    if (!t) return SLD_ERR_MEMORY;
    // runBatches runs SLD_SLOTS consecutive tile indexes at a time, so the tiles of one batch get
    // different slots.
    t->slot = &param->scratch->perSlot[tileIndex % SLD_SLOTS];
    t->lumLayers = param->lumLayers, t->chromaLayers = param->chromaLayers;
    t->param = param, t->tileIndex = tileIndex;
    // The extension per side doubles with each layer of the deeper pyramid: 8 for one layer, 64
    // for four.
    const int L = imax(param->lumLayers, param->chromaLayers), E = 8 << (L - 1);
    // Each side is cut to the pixels the image has beyond the tile: a 256-wide tile at x = 0 in a
    // 300-wide image with E = 64 gets 0 on the left and 44 on the right.
    const int ext[4] = {imin(E, x), imin(E, y), imax(0, imin(E, src->width - x - w)),
                        imax(0, imin(E, src->height - y - h))};
    int rc = IPB_Init_Ex(&t->ip, src->format, src->width, src->height, w, h, ext, 8,
                         param->lumLayers, param->chromaLayers);
    if (rc == SLD_OK) {
        IPB_SetPosEx(&t->ip, x, y, w, h, src->width, src->height);
        // The flag is 1 where the tile is read from src here, and 0 where SLDFilterAndSaveBlock
        // writes it to dst.
        rc = IPB_UpdateBlock(&t->ip, src, 1);
    }
    if (rc == SLD_OK) {
        IPB_Analysis(&t->ip);
        rc = prepareLayers(t, config);
    }
    // On any failure the tile is freed here and *out stays null, so the caller has nothing to
    // release.
    if (rc != SLD_OK) {
        releaseContext(t);
        return rc;
    }
    *out = t;
    return SLD_OK;
}

int SLDFilterAndSaveBlock(SLDTileContext* t, const SLDImg* dst) {
    if (!t) return SLD_ERR_ARG;
    // t is released on every path, a null dst included, so the caller must not use it afterwards.
    int rc = dst ? SLDFlt_OneBlock_Pyd(t) : SLD_ERR_ARG;
    if (rc == SLD_OK) rc = IPB_UpdateBlock(&t->ip, dst, 0);
    releaseContext(t);
    return rc;
}

namespace {
// One tile's inputs, the context carried from phase1 to phase2, and the code of the last phase
// run.
struct SLDPydJob {
    int slot;
    const SLDImg* src;
    const SLDImg* dst;
    int x, y, w, h;
    const SLDImgNoiseConfig* config;
    const SLDFltParam* param;
    int tileIndex;
    SLDTileContext* ctx;
    int rc;
};

void phase1(void* arg) {
    auto* j = static_cast<SLDPydJob*>(arg);
    j->rc = SLDLoadBlockFromImg(&j->ctx, j->src, j->x, j->y, j->w, j->h, j->tileIndex, j->config,
                                j->param);
}

void phase2(void* arg) {
    auto* j = static_cast<SLDPydJob*>(arg);
    j->rc = SLDFilterAndSaveBlock(j->ctx, j->dst);
    // SLDFilterAndSaveBlock has freed the context, so the job stops pointing at it.
    j->ctx = nullptr;
}

// First nonzero code of a batch in job order.
int batchCode(SLDPydJob* jobs, int n) {
    // The lowest failing job wins, not the first to fail in time.
    for (int i = 0; i < n; ++i)
        if (jobs[i].rc != SLD_OK) return jobs[i].rc;
    return SLD_OK;
}

int runBatches(SLDPydJob* jobs, int count, SLDThreadPool* pool, SLDProgressFunc progress,
               void* user) {
    // Spreads 100 percent over full batches of four tiles. With 10 tiles each batch adds 40,
    // reported as 40 and 80; the partial last batch reports nothing, and SLDPyramid_Filter sends
    // the final 100. Beyond 400 tiles each batch still adds 1.
    const int stepPercent = imax(1, 400 / count);
    int percent = 0;
    for (int b = 0; b < count; b += SLD_SLOTS) {
        const int n = imin(SLD_SLOTS, count - b);
        void* args[SLD_SLOTS];
        for (int i = 0; i < n; ++i)
            args[i] = &jobs[b + i];
        // Each batch finishes both phases before the next starts. Phase 1 fills the slots' maps
        // and edge map that phase 2 reads, and the next batch's tiles reuse the same slots.
        SLDDoWork_Parallel(pool, phase1, args, n);
        int rc = batchCode(jobs + b, n);
        // Loads that succeeded in this batch are freed; failed ones left a null context, and
        // earlier batches are already stored.
        if (rc != SLD_OK) {
            for (int i = 0; i < n; ++i) {
                releaseContext(jobs[b + i].ctx);
                jobs[b + i].ctx = nullptr;
            }
            return rc;
        }
        SLDDoWork_Parallel(pool, phase2, args, n);
        rc = batchCode(jobs + b, n);
        // Phase 2 has freed every context of the batch, failed or not.
        if (rc != SLD_OK) return rc;
        if (progress && n == SLD_SLOTS) {
            percent = imin(100, percent + stepPercent);
            // Any nonzero answer stops the run with that code, leaving the output partly filtered.
            rc = progress(percent, user);
            if (rc != 0) return rc;
        }
    }
    return SLD_OK;
}

int SLDPyd_Flt_Parallel(const SLDImg* src, const SLDImg* dst, const SLDImgNoiseConfig* config,
                        const SLDFltParam* param, SLDProgressFunc progress, void* user) {
    int tw, th;
    SLDFilterTileSize(src, param, &tw, &th);
    if (tw < 1 || th < 1) return SLD_ERR_ARG;
    // The scratch must have been created for a tile at least this large.
    if (tw > param->scratch->tileW || th > param->scratch->tileH) return SLD_ERR_ARG;
    // Ceiling division: a 1000-wide image with 256-wide tiles gives 4 columns, the last 232 wide.
    const int cols = (src->width + tw - 1) / tw, rows = (src->height + th - 1) / th;
    const int count = cols * rows;
    auto* jobs = static_cast<SLDPydJob*>(SLDCalloc(size_t(count), sizeof(SLDPydJob)));
    if (!jobs) return SLD_ERR_MEMORY;
    for (int j = 0; j < count; ++j) {
        SLDPydJob* job = &jobs[j];
        job->slot = j % SLD_SLOTS;
        job->src = src, job->dst = dst, job->config = config, job->param = param;
        // Tiles are numbered row by row; edge tiles are clipped to the image.
        job->x = (j % cols) * tw, job->y = (j / cols) * th;
        job->w = imin(tw, src->width - job->x), job->h = imin(th, src->height - job->y);
        job->tileIndex = j;
    }
    const int rc = runBatches(jobs, count, param->pool, progress, user);
    SLDFree(jobs);
    return rc;
}
} // namespace

int SLDPyramid_Filter(const SLDImg* src, const SLDImg* dst, const SLDImgNoiseConfig* config,
                      const SLDFltParam* param, SLDProgressFunc progress, void* user) {
    int rc;
    // Mismatched or incomplete arguments fail, an empty image succeeds without work, and every
    // outcome still ends with the report below.
    if (!src || !dst || !config || !param || !param->scratch || !param->pool ||
        param->lumLayers < 1)
        rc = SLD_ERR_ARG;
    else if (src->width != dst->width || src->height != dst->height || src->format != dst->format)
        rc = SLD_ERR_ARG;
    else if (src->width < 1 || src->height < 1)
        rc = SLD_OK;
    else
        rc = SLDPyd_Flt_Parallel(src, dst, config, param, progress, user);
    if (progress) progress(100, user); // the end is reported after a failure too
    return rc;
}
