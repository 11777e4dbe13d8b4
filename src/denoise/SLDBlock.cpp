/*
 * Builds the per-tile Laplacian pyramids of the denoiser. IPB_Init_Ex allocates one SLDPyramid per
 * processed channel, scaling the extension and tile size by chroma subsampling. IPB_SetPosEx then
 * places every level in its own level's image. IPB_Analysis goes level by level: reduce into the
 * next G, mirror fill, in-place detail D[k] = G[k] - expand(G[k+1]), then another mirror fill.
 * Detail blocks are views into the G buffers, so only G data is allocated and freed.
 */
#include "SLDBlock.h"
#include "SLDIntMath.h"

#include "SLDChannelAccess.h"
#include "SLDKernels.h"
#include "SLDMem.h"
#include "SLDStatus.h"

#include <cstring>

namespace {
// Ceiling of v / 2^k, the image size at level k: 1001 at k = 2 gives (1001 + 3) >> 2 = 251.
inline int ceilShift(int v, int k) {
    return (v + (1 << k) - 1) >> k;
}
// Floor of v / 2 also for negative v, where integer division rounds toward zero: -3 gives -2, not
// -1.
inline int floorHalf(int v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}
// Requires samples and bits 4..7 of type equal to 1; every entry point below returns without work
// otherwise.
inline bool is8Bit(const SLDBlock* b) {
    return b->data && ((b->type >> 4) & 0xF) == 1;
}

// First buffer column of a channel block in image coordinates of its level.
inline int originX(const SLDChannelBlock* b) {
    return b->posX - b->left;
}
inline int originY(const SLDChannelBlock* b) {
    return b->posY - b->top;
}

// Output range [*o0, *o1) of a reduce along one axis: inside the coarse image and fed by a
// source centre inside the source buffer.
void reduceRange(int dstOrigin, int dstLen, int dstImg, int off, int srcLen, int* o0, int* o1) {
    *o0 = imax(imax(0, -dstOrigin), off < 0 ? (-off + 1) / 2 : 0);
    *o1 = imin(imin(dstLen, dstImg - dstOrigin), (srcLen - 1 - off) / 2 + 1);
}

// Fine start (even image coordinate), the coarse index under it and the lengths of an expand.
struct ExpandAxis {
    int f0, c0, fLen, cLen;
};

// The fine start moves to an even image coordinate so it sits over a coarse sample. If the coarse
// buffer begins later, the fine start advances two samples per missing coarse one. Example:
// fineOrigin -6, coarseOrigin -2 gives c0 = -3 + 2 = -1, hence f0 = 2 and c0 = 0.
ExpandAxis expandAxis(int fineOrigin, int fineLen, int coarseOrigin, int coarseLen) {
    ExpandAxis a;
    a.f0 = (fineOrigin & 1) ? 1 : 0;
    a.c0 = floorHalf(fineOrigin + a.f0) - coarseOrigin;
    if (a.c0 < 0) {
        a.f0 += -2 * a.c0;
        a.c0 = 0;
    }
    a.cLen = coarseLen - a.c0;
    a.fLen = imin(fineLen - a.f0, 2 * a.cLen);
    return a;
}

typedef void (*ExpandKernel)(uint8_t*, int, int, int, const uint8_t*, int, int, int);

void expandBlock(SLDChannelBlock* d, const SLDChannelBlock* coarse, ExpandKernel kernel) {
    if (!is8Bit(d) || !is8Bit(coarse)) return;
    const ExpandAxis ax = expandAxis(originX(d), d->width, originX(coarse), coarse->width);
    const ExpandAxis ay = expandAxis(originY(d), d->height, originY(coarse), coarse->height);
    // No work when the buffers do not overlap on either axis.
    if (ax.fLen <= 0 || ay.fLen <= 0 || ax.cLen <= 0 || ay.cLen <= 0) return;
    kernel(B_At(d, ax.f0, ay.f0), d->pitch, ax.fLen, ay.fLen, B_At(coarse, ax.c0, ay.c0),
           coarse->pitch, ax.cLen, ay.cLen);
}

// Eight samples in reverse order: a reflected run of the mirror fill.
inline void reverse8(uint8_t* to, const uint8_t* from) {
    // memcpy lets the 8 bytes be read and written at any alignment; the byte swap reverses their
    // order.
    uint64_t v;
    std::memcpy(&v, from, 8);
    v = __builtin_bswap64(v);
    std::memcpy(to, &v, 8);
}

// Row samples [0, x0) reflected from [x0 + 1, ..), eight at a time while the source stays
// inside [x0, x1); the rest one by one, repeating the last in-image sample.
void fillLeft(uint8_t* r, int x0, int x1) {
    int i = 0;
    // Each block writes r[x0-8-i .. x0-1-i] from r[x0+1+i .. x0+8+i] reversed, while the last
    // source stays inside the image. Example: x0 = 3, x1 = 5 runs only the scalar loop, giving
    // r[2] = r[4], and r[1] and r[0] clamp to r[4].
    for (; i + 8 <= x0 && x0 + 8 + i < x1; i += 8)
        reverse8(r + x0 - 8 - i, r + x0 + 1 + i);
    for (; i < x0; ++i)
        r[x0 - 1 - i] = r[imin(x0 + 1 + i, x1 - 1)];
}

// Row samples [x1, width) reflected from [.., x1 - 2], likewise.
void fillRight(uint8_t* r, int x0, int x1, int width) {
    int c = x1;
    // Reflects about x1 - 1, so sample c takes 2*x1 - 2 - c. A block copies sources 2*x1-9-c ..
    // 2*x1-2-c reversed, and the scalar loop clamps to x0.
    for (; c + 8 <= width && 2 * x1 - 9 - c >= x0; c += 8)
        reverse8(r + c, r + 2 * x1 - 9 - c);
    for (; c < width; ++c)
        r[c] = r[imax(2 * x1 - 2 - c, x0)];
}

void copyRow(SLDBlock* b, int to, int from) {
    std::memcpy(B_At(b, 0, to), B_At(b, 0, from), size_t(b->width));
}

// Places level k of one channel: G margins from creation, D a view with the filter margins.
void placeLevel(SLDPyramid* p, int k, int x, int y, int w, int h, int imgW, int imgH) {
    SLDChannelBlock* g = &p->G[k];
    const int* mk = p->ext[k];
    // Level sizes come from right shifts and round down: w = 101 at k = 1 gives 50.
    const int wk = w >> k, hk = h >> k, px = x >> k, py = y >> k;
    g->posX = px, g->posY = py;
    g->imgW = ceilShift(imgW, k), g->imgH = ceilShift(imgH, k);
    g->left = mk[0], g->top = mk[1];
    // The buffer stops at the image edge when the valid area overhangs it, and never exceeds the
    // allocated pitch or rows.
    g->width = imin(mk[0] + wk + mk[2] - imax(0, px + wk - g->imgW), g->pitch);
    g->height = imin(mk[1] + hk + mk[3] - imax(0, py + hk - g->imgH), p->allocH[k]);
    g->right = g->width - g->left - wk;
    g->bottom = g->height - g->top - hk;
    // The coarsest level has no detail block.
    if (k == p->levels - 1) return;
    SLDChannelBlock* d = &p->D[k];
    const int m = p->margin;
    *d = *g;
    d->type = SLD_TYPE_I8;
    // D starts m samples before G's valid area. G's margins were clamped to at least margin at
    // creation, so this stays inside G's buffer.
    d->data = B_At(g, g->left - m, g->top - m);
    d->left = d->top = m;
    d->right = imax(0, imin(m, g->right));
    d->bottom = imax(0, imin(m, g->bottom));
    d->width = m + wk + d->right;
    d->height = m + hk + d->bottom;
}
} // namespace

void CB_InImage(const SLDChannelBlock* b, int* x0, int* x1, int* y0, int* y1) {
    *x0 = imax(0, b->left - b->posX);
    *x1 = imin(b->width, b->left + b->imgW - b->posX);
    *y0 = imax(0, b->top - b->posY);
    *y1 = imin(b->height, b->top + b->imgH - b->posY);
}

void MirrorFill(SLDBlock* b, int x0, int x1, int y0, int y1) {
    x0 = imax(0, x0), y0 = imax(0, y0);
    x1 = imin(b->width, x1), y1 = imin(b->height, y1);
    if (x0 >= x1 || y0 >= y1) return;
    // Rows inside the image are completed sideways first, so the whole-row copies below also fill
    // the corners.
    for (int y = y0; y < y1; ++y) {
        uint8_t* r = B_At(b, 0, y);
        fillLeft(r, x0, x1);
        fillRight(r, x0, x1, b->width);
    }
    // Row y0-1-i takes row y0+1+i, clamped to the last in-image row; rows below y1 reflect about
    // y1-1, clamped to y0.
    for (int i = 0; i < y0; ++i)
        copyRow(b, y0 - 1 - i, imin(y0 + 1 + i, y1 - 1));
    for (int r = y1; r < b->height; ++r)
        copyRow(b, r, imax(2 * y1 - 2 - r, y0));
}

void CB_AutoMirrorFill(SLDChannelBlock* b) {
    if (!is8Bit(b)) return;
    int x0, x1, y0, y1;
    CB_InImage(b, &x0, &x1, &y0, &y1);
    MirrorFill(b, x0, x1, y0, y1);
}

void SLDReduceBlock(const SLDChannelBlock* src, SLDChannelBlock* dst) {
    if (!is8Bit(src) || !is8Bit(dst) || src->type != SLD_TYPE_U8) return;
    // Dst column o is coarse image coordinate originX(dst) + o. Its fine centre is src column offX
    // + 2*o. reduceRange keeps the o whose coordinate lies inside the coarse image and whose
    // centre lies inside src's buffer.
    const int offX = 2 * originX(dst) - originX(src);
    const int offY = 2 * originY(dst) - originY(src);
    int x0, x1, y0, y1;
    reduceRange(originX(dst), dst->width, dst->imgW, offX, src->width, &x0, &x1);
    reduceRange(originY(dst), dst->height, dst->imgH, offY, src->height, &y0, &y1);
    if (x1 <= x0 || y1 <= y0) return;
    SLDReduceBlock_U8_Simd(src->data, src->pitch, src->width, src->height, offX + 2 * x0,
                           offY + 2 * y0, B_At(dst, x0, y0), dst->pitch, x1 - x0, y1 - y0);
}

void SLDAnalysisBlock(SLDChannelBlock* d, const SLDChannelBlock* coarse) {
    expandBlock(d, coarse, SLDAnalysisBlock_U8_Simd);
}

void SLDSynthesisBlock(SLDChannelBlock* d, const SLDChannelBlock* coarse) {
    expandBlock(d, coarse, SLDSynthesisBlock_U8_Simd);
}

// The mirror fill overwrites G outside the image with reflections of the newly synthesised
// samples.
void CB_Synthesis(SLDChannelBlock* g, SLDChannelBlock* d, const SLDChannelBlock* coarse) {
    SLDSynthesisBlock(d, coarse);
    CB_AutoMirrorFill(g);
}

int PB_Init_Ex(SLDPyramid* p, int tileW, int tileH, const int ext[4], int margin, int levels) {
    // Zeroed first, so every early return leaves null data pointers and zero levels.
    std::memset(p, 0, sizeof(*p));
    if (levels < 1 || levels > SLD_MAX_LEVELS) return SLD_ERR_FAIL;
    if (tileW < 1 || tileH < 1 || margin < 0) return SLD_ERR_ARG;
    p->levels = levels;
    p->margin = margin;
    int e[4] = {ext[0], ext[1], ext[2], ext[3]};
    int aw = tileW, ah = tileH;
    for (int k = 0; k < levels; ++k) {
        int* mk = p->ext[k];
        for (int s = 0; s < 4; ++s)
            mk[s] = imax(e[s], margin);
        SLDChannelBlock* g = &p->G[k];
        g->type = SLD_TYPE_U8;
        g->pitch = alignMemLength(mk[0] + aw + mk[2]);
        p->allocW[k] = aw, p->allocH[k] = mk[1] + ah + mk[3];
        g->data = static_cast<uint8_t*>(SLDMalloc(size_t(g->pitch) * p->allocH[k]));
        if (!g->data) {
            // Frees the levels allocated so far.
            PB_Release(p);
            return SLD_ERR_MEMORY;
        }
        e[0] = mk[0] / 2, e[1] = mk[1] / 2, e[2] = (mk[2] + 1) / 2, e[3] = (mk[3] + 1) / 2;
        aw = (aw + 1) / 2, ah = (ah + 1) / 2;
    }
    return SLD_OK;
}

void PB_SetPosEx(SLDPyramid* p, int x, int y, int w, int h, int imgW, int imgH) {
    for (int k = 0; k < p->levels; ++k)
        placeLevel(p, k, x, y, w, h, imgW, imgH);
}

void PB_Analysis(SLDPyramid* p) {
    // G[k] must be reduced before the analysis overwrites its D[k] area with detail. G[k+1] is
    // mirror-filled before the expand reads its margins.
    for (int k = 0; k + 1 < p->levels; ++k) {
        SLDReduceBlock(&p->G[k], &p->G[k + 1]);
        CB_AutoMirrorFill(&p->G[k + 1]);
        SLDAnalysisBlock(&p->D[k], &p->G[k + 1]);
        CB_AutoMirrorFill(&p->D[k]);
    }
}

void PB_Release(SLDPyramid* p) {
    for (int k = 0; k < SLD_MAX_LEVELS; ++k) {
        // D blocks are views into G, so their pointers are only cleared.
        SLDFree(p->G[k].data);
        p->G[k].data = nullptr;
        p->D[k].data = nullptr;
    }
    p->levels = 0;
}

int IPB_Init_Ex(SLDImgPyramid* ip, uint32_t format, int imgW, int imgH, int tileW, int tileH,
                const int ext[4], int margin, int lumLevels, int chromaLevels) {
    // Zeroed so IPB_Release can walk every pyramid after any failure.
    std::memset(ip, 0, sizeof(*ip));
    if (!ext || imgW < 1 || imgH < 1 || SLDFmtBytes(format) != 1) return SLD_ERR_ARG;
    if (lumLevels < 1 || chromaLevels < 0) return SLD_ERR_FAIL;
    ip->format = format;
    // Without chroma levels only channel 0 is built, whatever the format's channel count.
    ip->channels = chromaLevels > 0 ? SLDFmtChannels(format) : 1;
    if (ip->channels < 1 || ip->channels > SLD_MAX_CHANNELS) return SLD_ERR_FORMAT;
    const int sx = SLDFmtChromaShiftX(format), sy = SLDFmtChromaShiftY(format);
    for (int c = 0; c < ip->channels; ++c) {
        // Channel 0 is unshifted; chroma channels shift extension and tile size by the format's
        // subsampling, keeping tiles at least 1 sample.
        const int cx = c ? sx : 0, cy = c ? sy : 0;
        const int e[4] = {ext[0] >> cx, ext[1] >> cy, ext[2] >> cx, ext[3] >> cy};
        const int rc = PB_Init_Ex(&ip->pyd[c], imax(1, tileW >> cx), imax(1, tileH >> cy), e,
                                  margin, c ? chromaLevels : lumLevels);
        // Set after PB_Init_Ex, which zeroes the pyramid.
        ip->pyd[c].shiftX = cx, ip->pyd[c].shiftY = cy;
        if (rc != SLD_OK) {
            IPB_Release(ip);
            return rc;
        }
    }
    return SLD_OK;
}

void IPB_SetPosEx(SLDImgPyramid* ip, int x, int y, int w, int h, int imgW, int imgH) {
    for (int c = 0; c < ip->channels; ++c) {
        SLDPyramid* p = &ip->pyd[c];
        const int sx = p->shiftX, sy = p->shiftY;
        // Shifts round down: with 2x subsampling, x = 101, w = 64 become 50 and 32.
        PB_SetPosEx(p, x >> sx, y >> sy, w >> sx, h >> sy, imgW >> sx, imgH >> sy);
    }
}

void IPB_Analysis(SLDImgPyramid* ip) {
    for (int c = 0; c < ip->channels; ++c)
        PB_Analysis(&ip->pyd[c]);
}

void IPB_Release(SLDImgPyramid* ip) {
    for (int c = 0; c < SLD_MAX_CHANNELS; ++c)
        PB_Release(&ip->pyd[c]);
    ip->channels = 0;
}
