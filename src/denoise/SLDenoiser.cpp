/*
 * Flat interface of the denoiser: a handle holds the worker pool, a noise configuration with its
 * blob, the denoiser type and one level set per channel class. SL_Denoise maps the flat format
 * code and pitches onto internal ones, fills missing plane pointers and checks the buffers. It
 * then trims the size to what the chroma layout allows and builds filter parameters from the
 * levels. denoiseEven creates the scratch, filters with a tuned copy of the noise configuration
 * and frees the scratch again; samples the trimming left out are copied from input to output. The
 * configuration is estimated from an image or read from a blob, and any failure marks it invalid
 * with a channel count of 0.
 */
#include "SLDenoiser.h"
#include "SLDIntMath.h"

#include "SLDMem.h"
#include "SLDNoiseEst.h"
#include "SLDStatus.h"

#include <cstring>

namespace {

struct FormatEntry {
    uint32_t flat, internal;
};
// Flat codes accepted by SL_TransToInterior, with their internal formats; any other code is
// SLD_ERR_FORMAT.
const FormatEntry kFormats[] = {
    {0x401, SLD_FMT_YUV444}, {0x501, SLD_FMT_YUYV}, {0x503, SLD_FMT_UYVY},
    {0x601, SLD_FMT_I420},   {0x801, SLD_FMT_NV12}, {0x802, SLD_FMT_NV21},
};

// Decides in SLDPyramidDepths whether chrominance gets one layer fewer.
bool hasSubsampledChroma(uint32_t f) {
    return (f & SLD_FMT_CLASS_MASK) != 0 || SLDFmtIsYUYVClass(f);
}

// Bytes of a row of w pixels in plane 0 of the layout.
long rowBytes(uint32_t f, int w) {
    // E.g. a 640-pixel row takes 1920 bytes in SLD_FMT_YUV444, 1280 in the two packed layouts and
    // 640 in any planar plane 0.
    if (f == SLD_FMT_YUV444) return 3L * w;
    if (f == SLD_FMT_YUYV || f == SLD_FMT_UYVY) return 2L * w;
    return w;
}

// Rows and row bytes of chroma plane p (1 or 2) of a planar layout; 0 bytes for none.
void chromaPlane(uint32_t f, int p, int w, int h, long* bytes, int* rows) {
    *rows = (h + 1) / 2;
    // E.g. w = 5, h = 3: I420 planes 1 and 2 each have 2 rows of 3 bytes; any other planar layout
    // has one chroma plane of 6 bytes.
    if (f == SLD_FMT_I420)
        *bytes = (w + 1) / 2;
    else
        *bytes = p == 1 ? 2L * ((w + 1) / 2) : 0;
}

// Buffers and pitches cover the whole image.
bool validBuffers(const SLDImg* img) {
    // Pitches here are in the units left by SL_TransToInterior.
    if (img->width < 1 || img->height < 1) return false;
    if (!SLDFmtIsPlanar(img->format))
        return img->buffer && img->pitches[0] >= rowBytes(img->format, img->width);
    if (!img->planes[0] || img->pitches[0] < img->width) return false;
    for (int p = 1; p <= 2; ++p) {
        long bytes;
        int rows;
        chromaPlane(img->format, p, img->width, img->height, &bytes, &rows);
        if (bytes && (!img->planes[p] || img->pitches[p] < bytes)) return false;
    }
    return true;
}

// Copies rows [y0, y1) of a plane, bytes [x0, x1) of each.
void copyPlaneRect(uint8_t* dst, int dPitch, const uint8_t* src, int sPitch, long x0, long x1,
                   int y0, int y1) {
    // Uses memmove, so source and destination may be the same buffer; an empty byte range copies
    // nothing.
    if (x1 <= x0) return;
    for (int y = y0; y < y1; ++y)
        std::memmove(dst + long(y) * dPitch + x0, src + long(y) * sPitch + x0, size_t(x1 - x0));
}

// Copies from src into dst what lies outside the evened ew x eh area.
void copyOutsideEven(const SLDImg* dst, const SLDImg* src, int ew, int eh) {
    const uint32_t f = src->format;
    const int w = src->width, h = src->height;
    if (ew >= w && eh >= h) return;
    uint8_t* d0 = SLDFmtIsPlanar(f) ? dst->planes[0] : dst->buffer;
    const uint8_t* s0 = SLDFmtIsPlanar(f) ? src->planes[0] : src->buffer;
    const long full = rowBytes(f, w), even = rowBytes(f, ew);
    // First the right strip of the kept rows, then every row below them in full. E.g. a packed 641
    // x 481 image trimmed to 640 x 480 copies bytes 1280..1281 of rows 0..479 and all of row 480.
    copyPlaneRect(d0, dst->pitches[0], s0, src->pitches[0], even, full, 0, eh);
    copyPlaneRect(d0, dst->pitches[0], s0, src->pitches[0], 0, full, eh, h);
    if (!SLDFmtIsPlanar(f)) return;
    for (int p = 1; p <= 2; ++p) {
        long bf, be;
        int rf, re;
        chromaPlane(f, p, w, h, &bf, &rf);
        // Chroma extents of the full and the trimmed size; for I420 at 641 x 481 against 640 x
        // 480, that is column 320 and row 240 of each chroma plane.
        chromaPlane(f, p, ew, eh, &be, &re);
        if (!bf) continue;
        copyPlaneRect(dst->planes[p], dst->pitches[p], src->planes[p], src->pitches[p], be, bf, 0,
                      re);
        copyPlaneRect(dst->planes[p], dst->pitches[p], src->planes[p], src->pitches[p], 0, bf, re,
                      rf);
    }
}

// Converts, splits and checks an image of the flat interface.
int interior(const SLDImg* image, SLDImg* out) {
    // Format and pitch mapping first, then plane pointers, then the buffer check.
    int rc = SL_TransToInterior(out, image);
    if (rc == SLD_OK) rc = SLDImgChunky2Plannar(out);
    if (rc == SLD_OK && !validBuffers(out)) rc = SLD_ERR_ARG;
    return rc;
}

// Filter kinds of the denoiser type, the coarsest layer in use taking the layer-3 kind.
void filterKinds(int type, int f, int g, uint8_t kinds[2][4]) {
    static const uint8_t k4[4] = {0x22, 0x22, 0x20, 0x20};
    static const uint8_t k6[4] = {0x26, 0x22, 0x22, 0x21};
    const uint8_t* k = type == 6 ? k6 : k4;
    const int depth[2] = {f, g};
    for (int cls = 0; cls < 2; ++cls) {
        std::memcpy(kinds[cls], k, 4);
        // Every kind from the layer at depth - 1 up to layer 2 is replaced by the table's layer-3
        // kind. Depth 2 keeps only layer 0's own kind, depth 4 keeps all four, depth 1 none. Type
        // 6 takes the second table, every other type the first.
        for (int i = imax(0, depth[cls] - 1); i < 3; ++i)
            kinds[cls][i] = k[3];
    }
}

void setLevels(SLDLevelSet* s, int noise, int denoise, int sharp) {
    // All offsets are 0 but layer 3's sharpness offset.
    std::memset(s, 0, sizeof(*s));
    s->noiseLevel = noise, s->denoiseLevel = denoise, s->sharpLevel = sharp;
    s->sharpOffset[3] = -20;
}

bool configValid(const SLDImgNoiseConfig* c) {
    // A channel count of 0 is how the handle marks a configuration as invalid.
    return c && c->channelCount > 0;
}
} // namespace

int SL_TransToInterior(SLDImg* interior, const SLDImg* image) {
    if (!interior || !image) return SLD_ERR_ARG;
    uint32_t code = 0;
    for (const FormatEntry& e : kFormats)
        if (e.flat == image->format) code = e.internal;
    // With no match, code stays 0 and the format is refused.
    if (!code) return SLD_ERR_FORMAT;
    *interior = *image;
    interior->format = code;
    // Pitches become counts of samples of the internal format, at least one byte per sample.
    const int bytes = imax(1, SLDFmtBytes(code));
    const int planes = SLDFmtIsPlanar(code) ? 3 : 1;
    for (int p = 0; p < planes; ++p)
        interior->pitches[p] = image->pitches[p] / bytes;
    return SLD_OK;
}

int SLDImgChunky2Plannar(SLDImg* img) {
    if (!img) return SLD_ERR_ARG;
    if (!SLDFmtIsPlanar(img->format)) return SLD_OK;
    // Only planar formats of class SLD_FMT_CLASS_HV are taken.
    if ((img->format & SLD_FMT_CLASS_MASK) != SLD_FMT_CLASS_HV) return SLD_ERR_FORMAT;
    if (!img->planes[0]) img->planes[0] = img->buffer;
    if (!img->planes[0]) return SLD_ERR_ARG;
    const int rows = (img->height + 1) / 2;
    // Missing planes are taken to follow one another: plane 1 after plane 0's height rows, and for
    // I420 plane 2 after plane 1's rounded-up half height. E.g. 640 x 480 with pitches 640 and 320
    // puts plane 1 at byte 307200 and plane 2 at 384000.
    if (!img->planes[1]) img->planes[1] = img->planes[0] + long(img->pitches[0]) * img->height;
    if (img->format == SLD_FMT_I420 && !img->planes[2])
        img->planes[2] = img->planes[1] + long(img->pitches[1]) * rows;
    return SLD_OK;
}

void SLDPyramidDepths(long pixels, uint32_t format, int* lumLayers, int* chromaLayers) {
    int f, g;
    // E.g. 640 x 480 is 307200 pixels and takes 4 luminance layers; chrominance gets 3 when
    // subsampled and 4 otherwise.
    if (pixels <= 76800)
        f = 2, g = 1;
    else if (pixels < 307200)
        f = 3, g = 2;
    else
        f = 4, g = 3;
    *lumLayers = f;
    *chromaLayers = hasSubsampledChroma(format) ? g : f;
}

void SLDEvenSize(uint32_t format, int* width, int* height) {
    const uint32_t cls = format & SLD_FMT_CLASS_MASK;
    // E.g. 641 x 481 becomes 640 x 480 in the first case and 640 x 481 in the second; other
    // layouts keep their size.
    if (SLDFmtIsYUYVClass(format) || cls == SLD_FMT_CLASS_HV) {
        *width &= ~1, *height &= ~1;
    } else if (cls == SLD_FMT_CLASS_H) {
        *width &= ~1;
    }
}

void SLDBuildFltParam(const SLDenoiserHandle* h, uint32_t format, int w, int h_,
                      SLDFltParam* param) {
    std::memset(param, 0, sizeof(*param));
    for (int cls = 0; cls < 2; ++cls) {
        const SLDLevelSet* s = &h->levels[cls];
        for (int i = 0; i < 4; ++i) {
            // Noise level 50 gives a scale of 256 and 25 gives 64. A denoise level of 80 gives a
            // weight of 204. A sharpness level of 20 gives a gain of 307, and with layer 3's
            // offset of -20 it gives 256, unity.
            const int n = imax(0, s->noiseLevel + s->noiseOffset[i]);
            param->noiseScale[cls][i] = n * n * 256 / 2500;
            param->denoiseWeight[cls][i] = (s->denoiseLevel + s->denoiseOffset[i]) * 256 / 100;
            param->detailGain[cls][i] = (s->sharpLevel + s->sharpOffset[i]) * 256 / 100 + 256;
        }
    }
    // Type 6 never sharpens layer 0.
    if (h->denoiserType == 6) param->detailGain[0][0] = param->detailGain[1][0] = 256;
    SLDPyramidDepths(long(w) * h_, format, &param->lumLayers, &param->chromaLayers);
    filterKinds(h->denoiserType, param->lumLayers, param->chromaLayers, param->filterKinds);
    const SLDLevelSet* c = &h->levels[1];
    // Chroma filtering is dropped, after the kinds were chosen, when either chroma level is 0 or
    // the format has one channel.
    if (c->noiseLevel == 0 || c->denoiseLevel == 0 || SLDFmtChannels(format) < 2)
        param->chromaLayers = 0;
}

int SLDImgCpy(const SLDImg* dst, const SLDImg* src) {
    if (!dst || !src || dst->format != src->format || dst->width != src->width ||
        dst->height != src->height)
        return SLD_ERR_ARG;
    const uint32_t f = src->format;
    const int w = src->width, h = src->height;
    uint8_t* d0 = SLDFmtIsPlanar(f) ? dst->planes[0] : dst->buffer;
    const uint8_t* s0 = SLDFmtIsPlanar(f) ? src->planes[0] : src->buffer;
    // Plane 0's row bytes first, then each chroma plane the layout has.
    copyPlaneRect(d0, dst->pitches[0], s0, src->pitches[0], 0, rowBytes(f, w), 0, h);
    if (!SLDFmtIsPlanar(f)) return SLD_OK;
    for (int p = 1; p <= 2; ++p) {
        long bytes;
        int rows;
        chromaPlane(f, p, w, h, &bytes, &rows);
        if (bytes)
            copyPlaneRect(dst->planes[p], dst->pitches[p], src->planes[p], src->pitches[p], 0,
                          bytes, 0, rows);
    }
    return SLD_OK;
}

int SL_CreateDnoiserHandle(void* memContext, SLDenoiserHandle** out) {
    if (!out) return SLD_ERR_ARG;
    *out = nullptr;
    // Zeroed, so SL_ReleaseDenoiserHandle can undo a partial creation.
    auto* h = static_cast<SLDenoiserHandle*>(SLDCalloc(1, sizeof(SLDenoiserHandle)));
    if (!h) return SLD_ERR_MEMORY;
    h->memContext = memContext;
    int rc = SLDThread_Init(&h->pool);
    if (rc == SLD_OK) rc = SLDCreateImgNoiseConfig(&h->noiseConfig);
    if (rc == SLD_OK) {
        h->blob = static_cast<uint8_t*>(SLDCalloc(SLD_NOISE_BLOB_BYTES, 1));
        if (!h->blob) rc = SLD_ERR_MEMORY;
    }
    if (rc != SLD_OK) {
        SL_ReleaseDenoiserHandle(h);
        // Every failure is reported as SLD_ERR_MEMORY, whatever the step returned.
        return SLD_ERR_MEMORY;
    }
    // The first SL_Denoise then estimates the noise from its own input.
    h->noiseConfig->channelCount = 0; // invalid until estimated or read
    h->denoiserType = 6;
    setLevels(&h->levels[0], 50, 80, 20);
    setLevels(&h->levels[1], 50, 90, 20);
    *out = h;
    return SLD_OK;
}

void SL_ReleaseDenoiserHandle(SLDenoiserHandle* h) {
    if (!h) return;
    SLDReleaseTmpImgData(&h->scratch);
    SLDFree(h->blob);
    SLDReleaseImgNoiseConfig(h->noiseConfig);
    SLDThread_UnInit(h->pool);
    SLDFree(h);
}

int SL_SetDenoiserType(SLDenoiserHandle* h, int type) {
    if (!h) return SLD_ERR_FAIL;
    // Returns the previous type; the new value is not checked.
    const int previous = h->denoiserType;
    h->denoiserType = type;
    return previous;
}

namespace {
int setLevel(SLDenoiserHandle* h, int SLDLevelSet::*field, int value, int channel) {
    if (!h) return SLD_ERR_FAIL;
    // Channel 0 selects the luminance set, any other the chroma set; the previous value is
    // returned.
    int& level = h->levels[channel ? 1 : 0].*field;
    const int previous = level;
    level = value;
    return previous;
}
} // namespace

int SL_SetNoiseLevel(SLDenoiserHandle* h, int value, int channel) {
    return setLevel(h, &SLDLevelSet::noiseLevel, value, channel);
}
int SL_SetDenoiseLevel(SLDenoiserHandle* h, int value, int channel) {
    return setLevel(h, &SLDLevelSet::denoiseLevel, value, channel);
}
int SL_SetSharpLevel(SLDenoiserHandle* h, int value, int channel) {
    return setLevel(h, &SLDLevelSet::sharpLevel, value, channel);
}

int SL_NoiseConfigFromMemory(SLDenoiserHandle* h, const uint8_t* blob) {
    if (!h) return SLD_ERR_ARG;
    // A null blob invalidates the configuration, so the next denoise estimates from its input.
    if (!blob) {
        h->noiseConfig->channelCount = 0;
        return SLD_OK;
    }
    const int rc = SLDReadImgNoiseConfigFromMem(h->noiseConfig, blob, SLD_NOISE_BLOB_BYTES);
    if (rc != SLD_OK) h->noiseConfig->channelCount = 0; // never filter with a stale estimate
    return rc;
}

const uint8_t* SL_AccessNoiseConfig(SLDenoiserHandle* h) {
    if (!h) return nullptr;
    // The returned buffer belongs to the handle and is rewritten by each call; a configuration
    // that cannot be saved comes back as zeros.
    if (SLDSaveMemFromImgNoiseConfig(h->noiseConfig, h->blob, SLD_NOISE_BLOB_BYTES) < 0)
        std::memset(h->blob, 0, SLD_NOISE_BLOB_BYTES); // an invalid configuration
    return h->blob;
}

int SL_NoiseConfigFromImage(SLDenoiserHandle* h, const SLDImg* image) {
    if (!h) return SLD_ERR_ARG;
    // A null image leaves the configuration as it was.
    if (!image) return SLD_OK;
    SLDImg img;
    int rc = interior(image, &img);
    if (rc != SLD_OK) return rc;
    SLDEvenSize(img.format, &img.width, &img.height);
    int f, g;
    // The estimate belongs to the image, not to the levels of the moment: chrominance is
    // measured even while its level is 0, so raising it later finds its tables.
    SLDPyramidDepths(long(img.width) * img.height, img.format, &f, &g);
    if (SLDFmtChannels(img.format) < 2) g = 0;
    // Trimming can leave nothing, e.g. for a 1-pixel-wide image of an evened layout.
    if (img.width < 1 || img.height < 1) {
        // Nothing to measure: tables of zeros leave every layer unfiltered.
        rc = SLDInitImgNoiseConfig(h->noiseConfig, SLDFmtChannels(img.format), f, 8, g, 8);
        for (int c = 0; c < SLD_NOISE_CHANNELS; ++c)
            for (int j = 0; j < SLD_NOISE_LAYERS; ++j)
                std::memset(h->noiseConfig->channels[c].layers[j].table, 0, 256);
    } else {
        rc = SLDNS_CreateFromImage(h->noiseConfig, &img, f, g);
    }
    if (rc != SLD_OK) h->noiseConfig->channelCount = 0;
    return rc;
}

namespace {
// Scratch, working configuration and filter of one evened pair of images.
int denoiseEven(SLDenoiserHandle* h, const SLDImg* in, const SLDImg* out, SLDFltParam* param,
                SLDProgressFunc progress, void* user) {
    // SLDPyramid_Filter requires both, and it recomputes the tile size, which must not exceed the
    // scratch made here.
    param->pool = h->pool;
    param->scratch = &h->scratch;
    int tw, th;
    SLDFilterTileSize(in, param, &tw, &th);
    int rc = SLDCreateTmpImgData(&h->scratch, tw, th, SLDFmtChannels(in->format), param->lumLayers,
                                 param->chromaLayers, param->filterKinds[0], param->filterKinds[1]);
    if (rc != SLD_OK) return rc;
    SLDImgNoiseConfig* work = nullptr;
    rc = SLDCreateImgNoiseConfig(&work);
    if (rc == SLD_OK) {
        // The stored configuration is copied so the tuning below never alters it. Without one, an
        // estimate from this input serves this call only.
        if (configValid(h->noiseConfig))
            rc = SLDCpyImgNoiseConfig(work, h->noiseConfig);
        else
            rc = SLDNS_CreateFromImage(work, in, param->lumLayers, param->chromaLayers);
    }
    if (rc == SLD_OK) {
        // The depths of the last run are kept in the handle.
        h->lumLayers = param->lumLayers, h->chromaLayers = param->chromaLayers;
        SLDTuneNoiseConfig(work, param->noiseScale[0], param->noiseScale[1]);
        SLDTuneNoiseConfig(work, param->detailGain[0], param->detailGain[1]);
        // With no chroma layers the scratch holds no chroma maps; the input is copied first so the
        // output already holds the input's chroma.
        if (param->chromaLayers == 0 && SLDFmtChannels(in->format) > 1) rc = SLDImgCpy(out, in);
    }
    if (rc == SLD_OK) rc = SLDPyramid_Filter(in, out, work, param, progress, user);
    SLDReleaseImgNoiseConfig(work);
    // The scratch lives for one call only, whatever its result.
    SLDReleaseTmpImgData(&h->scratch);
    return rc;
}
} // namespace

int SL_Denoise(SLDenoiserHandle* h, const SLDImg* in, const SLDImg* out, SLDProgressFunc progress,
               void* user) {
    if (!h || !in || !out) return SLD_ERR_ARG;
    // Compared before the formats are mapped.
    if (in->width != out->width || in->height != out->height || in->format != out->format)
        return SLD_ERR_ARG;
    SLDImg src, dst;
    int rc = interior(in, &src);
    if (rc == SLD_OK) rc = interior(out, &dst);
    if (rc != SLD_OK) return rc;
    SLDImg es = src, ed = dst;
    SLDEvenSize(src.format, &es.width, &es.height);
    SLDEvenSize(dst.format, &ed.width, &ed.height);
    // When trimming leaves nothing, nothing is filtered and the copy below passes the whole image.
    if (es.width >= 1 && es.height >= 1) {
        SLDFltParam param;
        SLDBuildFltParam(h, es.format, es.width, es.height, &param);
        rc = denoiseEven(h, &es, &ed, &param, progress, user);
    }
    // What the evening dropped passes unchanged, so the output has no undefined samples.
    if (rc == SLD_OK) copyOutsideEven(&dst, &src, imin(es.width, src.width), es.height);
    return rc;
}
