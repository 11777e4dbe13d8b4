// Loading and storing the channels of a tile (IPB_UpdateBlock).
#include "SLDBlock.h"
#include "SLDIntMath.h"
#include "SLDChannelAccess.h"
#include "SLDStatus.h"

namespace {

// Region of a block that moves: on load the whole buffer clipped to the image, on store the
// valid area clipped to the image. Buffer columns [x0, x1), rows [y0, y1).
struct Region {
    int x0, x1, y0, y1;
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

Region moveRegion(const SLDChannelBlock* b, int load) {
    Region r;
    CB_InImage(b, &r.x0, &r.x1, &r.y0, &r.y1);
    if (!load) {
        r.x0 = imax(r.x0, b->left), r.x1 = imin(r.x1, b->left + BE_ValidW(b));
        r.y0 = imax(r.y0, b->top), r.y1 = imin(r.y1, b->top + BE_ValidH(b));
    }
    return r;
}

// Image coordinates of a buffer position of the block.
inline int imgX(const SLDChannelBlock* b, int bx) {
    return b->posX - b->left + bx;
}
inline int imgY(const SLDChannelBlock* b, int by) {
    return b->posY - b->top + by;
}

// Buffer position of the chroma block for luminance image position (ix, iy); false when the
// chroma block does not hold the whole subsampled region.
bool chromaAt(const SLDChannelBlock* c, int ix, int iy, int w, int h, int sx, int sy,
              uint8_t** at) {
    const int bx = (ix >> sx) - (c->posX - c->left), by = (iy >> sy) - (c->posY - c->top);
    const int cw = (w + (1 << sx) - 1) >> sx, ch = (h + (1 << sy) - 1) >> sy;
    if (bx < 0 || by < 0 || bx + cw > c->width || by + ch > c->height) return false;
    *at = B_At(c, bx, by);
    return true;
}

// Packed layouts: luminance region r of G[0] of channel 0, chroma alongside when present.
int updatePacked(SLDImgPyramid* ip, const SLDImg* img, const Region& r, int load) {
    SLDChannelBlock* y = &ip->pyd[0].G[0];
    const int ix = imgX(y, r.x0), iy = imgY(y, r.y0);
    uint8_t* yp = B_At(y, r.x0, r.y0);
    const uint32_t f = img->format;
    const int step = f == SLD_FMT_YUV444 ? 3 : 2, offset = f == SLD_FMT_UYVY ? 1 : 0;
    if (ip->channels == 1)
        return AccessChannel(img->buffer, img->pitches[0], ix, iy, yp, y->pitch, r.w(), r.h(), step,
                             offset, load);
    SLDChannelBlock* u = &ip->pyd[1].G[0];
    SLDChannelBlock* v = &ip->pyd[2].G[0];
    const int sx = ip->pyd[1].shiftX, sy = ip->pyd[1].shiftY;
    uint8_t *up, *vp;
    if (!chromaAt(u, ix, iy, r.w(), r.h(), sx, sy, &up) ||
        !chromaAt(v, ix, iy, r.w(), r.h(), sx, sy, &vp))
        return SLD_ERR_ARG;
    if (f == SLD_FMT_YUV444)
        return AccessChannel_YC1C2(img->buffer, img->pitches[0], ix, iy, yp, y->pitch, up, u->pitch,
                                   vp, v->pitch, r.w(), r.h(), load);
    if (f == SLD_FMT_UYVY)
        return AccessChannel_C1YC2Y(img->buffer, img->pitches[0], ix, iy, yp, y->pitch, up,
                                    u->pitch, vp, v->pitch, r.w(), r.h(), load);
    return AccessChannel_YC1YC2(img->buffer, img->pitches[0], ix, iy, yp, y->pitch, up, u->pitch,
                                vp, v->pitch, r.w(), r.h(), load);
}

// One plane of a planar image through its own channel block.
int updatePlane(SLDChannelBlock* b, uint8_t* plane, int pitch, int load) {
    const Region r = moveRegion(b, load);
    if (r.w() <= 0 || r.h() <= 0) return SLD_OK;
    return AccessPlane(plane, pitch, imgX(b, r.x0), imgY(b, r.y0), B_At(b, r.x0, r.y0), b->pitch,
                       r.w(), r.h(), load);
}

// Interleaved chroma plane of a semi-planar image, region taken from the first chroma block.
int updateSemiPlanarChroma(SLDImgPyramid* ip, const SLDImg* img, int load) {
    SLDChannelBlock* u = &ip->pyd[1].G[0];
    SLDChannelBlock* v = &ip->pyd[2].G[0];
    const Region r = moveRegion(u, load);
    if (r.w() <= 0 || r.h() <= 0) return SLD_OK;
    const int cx = imgX(u, r.x0), cy = imgY(u, r.y0);
    uint8_t* vp;
    if (!chromaAt(v, 2 * cx, 2 * cy, 2 * r.w(), 2 * r.h(), 1, 1, &vp)) return SLD_ERR_ARG;
    return AccessChannel_C1C2(img->planes[1], img->pitches[1], 2 * cx, 2 * cy, B_At(u, r.x0, r.y0),
                              u->pitch, vp, v->pitch, 2 * r.w(), 2 * r.h(), load);
}

int updatePlanar(SLDImgPyramid* ip, const SLDImg* img, int load) {
    if (!img->planes[0]) return SLD_ERR_ARG;
    int rc = updatePlane(&ip->pyd[0].G[0], img->planes[0], img->pitches[0], load);
    if (rc != SLD_OK || ip->channels == 1) return rc;
    if (img->format == SLD_FMT_I420) {
        if (!img->planes[1] || !img->planes[2]) return SLD_ERR_ARG;
        for (int c = 1; c < 3 && rc == SLD_OK; ++c)
            rc = updatePlane(&ip->pyd[c].G[0], img->planes[c], img->pitches[c], load);
        return rc;
    }
    if (!img->planes[1]) return SLD_ERR_ARG;
    return updateSemiPlanarChroma(ip, img, load);
}

bool knownFormat(uint32_t f) {
    return f == SLD_FMT_YUYV || f == SLD_FMT_YUV444 || f == SLD_FMT_UYVY || f == SLD_FMT_I420 ||
           f == SLD_FMT_NV12 || f == SLD_FMT_NV21;
}
} // namespace

int IPB_UpdateBlock(SLDImgPyramid* ip, const SLDImg* img, int load) {
    if (!ip || !img || ip->channels < 1) return SLD_ERR_ARG;
    if (!knownFormat(img->format)) return SLD_ERR_FORMAT;
    if (img->format != ip->format) return SLD_ERR_ARG;
    const SLDChannelBlock* y = &ip->pyd[0].G[0];
    if (!y->data || y->imgW > img->width || y->imgH > img->height) return SLD_ERR_ARG;
    int rc;
    if (SLDFmtIsPlanar(img->format)) {
        rc = updatePlanar(ip, img, load);
    } else {
        if (!img->buffer) return SLD_ERR_ARG;
        const Region r = moveRegion(y, load);
        rc = (r.w() > 0 && r.h() > 0) ? updatePacked(ip, img, r, load) : SLD_OK;
    }
    if (rc != SLD_OK || !load) return rc;
    for (int c = 0; c < ip->channels; ++c)
        CB_AutoMirrorFill(&ip->pyd[c].G[0]);
    return SLD_OK;
}
