/*
 * Turns the flat offscreen interface into calls on the denoiser handle. Each entry point checks
 * its pointers, maps user levels 0..100 onto internal strengths and noise levels, and converts
 * offscreens into SLDImg descriptors before estimating or denoising. The handle from
 * CreateDenoiseEngine is the only state involved.
 */
#include "SLDInterface.h"

#include "SLDenoiser.h"
#include "SLDStatus.h"

#include <cstring>

namespace {
inline SLDenoiserHandle* asHandle(void* handle) {
    return static_cast<SLDenoiserHandle*>(handle);
}

inline int clampLevel(int level) {
    return level < 0 ? 0 : (level > 100 ? 100 : level);
}

bool knownOffscreen(uint32_t code) {
    return code == LX_PIXFMT_YUV444 || code == LX_PIXFMT_YUYV || code == LX_PIXFMT_UYVY ||
           code == LX_PIXFMT_I420 || code == LX_PIXFMT_NV12 || code == LX_PIXFMT_NV21;
}

// The offscreen as a descriptor of the handle layer (format still the offscreen code).
int fromOffscreen(const LxOffscreen* off, SLDImg* img) {
    // Zeroed first, so unused planes stay null with pitch 0 and a rejected format returns an
    // all-zero descriptor.
    std::memset(img, 0, sizeof(*img));
    if (!knownOffscreen(off->pixelFormat)) return SLD_ERR_FORMAT;
    img->width = off->width, img->height = off->height;
    img->format = off->pixelFormat;
    img->buffer = off->planes[0];
    // Planarity is judged by value: I420, NV12 and NV21 are 0x601 and above, while YUV444 and UYVY
    // are below. So YUV444 and UYVY copy only plane 0 and its pitch.
    const bool planar = off->pixelFormat >= LX_PIXFMT_I420;
    for (int p = 0; p < (planar ? 3 : 1); ++p) {
        img->planes[p] = off->planes[p];
        img->pitches[p] = off->pitches[p];
    }
    return SLD_OK;
}

// Strength up to 50, assumed noise above.
void setChannelLevel(SLDenoiserHandle* h, int level, int channel, int fullStrength) {
    level = clampLevel(level);
    // For luminance (full 80), level 25 gives strength 25 x 80 / 50 = 40 and noise 50. Level 80
    // gives strength 80 and noise 80, and level -5 clamps to 0 for strength 0.
    SL_SetDenoiseLevel(h, level > 50 ? fullStrength : level * fullStrength / 50, channel);
    SL_SetNoiseLevel(h, level > 50 ? level : 50, channel);
}
} // namespace

int CreateDenoiseEngine(void** handle) {
    if (!handle) return SLD_ERR_ARG;
    SLDenoiserHandle* h = nullptr;
    const int rc = SL_CreateDnoiserHandle(nullptr, &h);
    *handle = h;
    return rc;
}

int ReleaseDenoieEngine(void* handle) {
    SL_ReleaseDenoiserHandle(asHandle(handle));
    return SLD_OK;
}

int SetDenoiserType(void* handle, int type) {
    if (!handle) return SLD_ERR_ARG;
    if (type != 0 && type != 1) return SLD_ERR_TYPE;
    SL_SetDenoiserType(asHandle(handle), type == 0 ? 4 : 6);
    return SLD_OK;
}

int SetDenoiseLuminLevel(void* handle, int level) {
    if (!handle) return SLD_ERR_ARG;
    setChannelLevel(asHandle(handle), level, 0, 80);
    return SLD_OK;
}

int SetDenoiseColorLevel(void* handle, int level) {
    if (!handle) return SLD_ERR_ARG;
    setChannelLevel(asHandle(handle), level, 1, 90);
    return SLD_OK;
}

int SetDenoiseLevel(void* handle, int level) {
    const int rc = SetDenoiseLuminLevel(handle, level);
    // The colour level is set only when the luminance call succeeded, so a null handle reports its
    // error once.
    return rc != SLD_OK ? rc : SetDenoiseColorLevel(handle, level);
}

int SetDenoiseSharpLevel(void* handle, int level) {
    if (!handle) return SLD_ERR_ARG;
    // Not clamped, and integer division truncates: 50 gives 20, 100 gives 40 and 3 gives 1.
    SL_SetSharpLevel(asHandle(handle), level * 20 / 50, 0);
    return SLD_OK;
}

int UpdateNoiseConfig(void* handle, const uint8_t* blob) {
    return SL_NoiseConfigFromMemory(asHandle(handle), blob);
}

int NoiseEstimation(void* handle, const LxOffscreen* image, uint8_t* blob) {
    if (!handle || !image) return SLD_ERR_ARG;
    SLDImg img;
    int rc = fromOffscreen(image, &img);
    if (rc == SLD_OK) rc = SL_NoiseConfigFromImage(asHandle(handle), &img);
    // The blob is copied only after a successful estimate; a null blob just skips the copy.
    if (rc == SLD_OK && blob)
        std::memcpy(blob, SL_AccessNoiseConfig(asHandle(handle)), SLD_NOISE_BLOB_BYTES);
    return rc;
}

int Denoise(void* handle, const LxOffscreen* in, const LxOffscreen* out, SLDProgressFunc progress,
            void* user) {
    if (!handle || !in || !out) return SLD_ERR_ARG;
    // Format and size are compared before either conversion, so a mismatch reports
    // SLD_ERR_MISMATCH even for an unknown format.
    if (in->pixelFormat != out->pixelFormat || in->width != out->width || in->height != out->height)
        return SLD_ERR_MISMATCH;
    SLDImg src, dst;
    int rc = fromOffscreen(in, &src);
    if (rc == SLD_OK) rc = fromOffscreen(out, &dst);
    if (rc != SLD_OK) return rc;
    return SL_Denoise(asHandle(handle), &src, &dst, progress, user);
}
