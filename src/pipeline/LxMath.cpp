#include "LxMath.h"

#include <QImage>
#include <cstdlib>
#include <libyuv.h>

namespace {
// Rows per strip: the scratch buffer stays in cache instead of spanning the frame.
constexpr int kStripRows = 16;

bool isYuyv(const LxOffscreen* off) { return off && off->pixelFormat == LX_PIXFMT_YUYV; }

bool usable(const LxOffscreen* off) {
    return isYuyv(off) && off->planes[0] && off->width > 0 && off->height > 0;
}
} // namespace

void LxMath::allocOffscreen(LxOffscreen* off) {
    if (!isYuyv(off) || off->width <= 0 || off->height <= 0) return;
    off->pitches[0] = 2 * off->width;
    off->planes[0] = static_cast<uint8_t*>(std::malloc(size_t(off->pitches[0]) * off->height));
}

LxOffscreen* LxMath::image2Offscreen(const QImage& image, LxOffscreen* off) {
    if (!off) return nullptr;
    if (!usable(off) || image.depth() != 32 || image.width() < off->width ||
        image.height() < off->height)
        return off;
    libyuv::ARGBToYUY2(image.constBits(), int(image.bytesPerLine()), off->planes[0],
                       off->pitches[0], off->width, off->height);
    return off;
}

bool LxMath::BGR2YUYV(const LxBGRData& bgr, LxOffscreen* off) {
    if (!usable(off) || !bgr.data || bgr.width < off->width || bgr.height < off->height)
        return false;
    const int w = off->width;
    auto* argb = static_cast<uint8_t*>(std::malloc(size_t(4) * w * kStripRows));
    if (!argb) return false;
    for (int y = 0; y < off->height; y += kStripRows) {
        const int rows = std::min(kStripRows, off->height - y);
        libyuv::RGB24ToARGB(bgr.data + size_t(y) * bgr.pitch, bgr.pitch, argb, 4 * w, w, rows);
        libyuv::ARGBToYUY2(argb, 4 * w, off->planes[0] + size_t(y) * off->pitches[0],
                           off->pitches[0], w, rows);
    }
    std::free(argb);
    return true;
}

bool LxMath::YUYV2BGR(const LxOffscreen* off, LxBGRData& bgr) {
    if (!usable(off) || !bgr.data || bgr.width > off->width || bgr.height > off->height)
        return false;
    const int w = bgr.width;
    auto* argb = static_cast<uint8_t*>(std::malloc(size_t(4) * w * kStripRows));
    if (!argb) return false;
    for (int y = 0; y < bgr.height; y += kStripRows) {
        const int rows = std::min(kStripRows, bgr.height - y);
        libyuv::YUY2ToARGB(off->planes[0] + size_t(y) * off->pitches[0], off->pitches[0], argb,
                           4 * w, w, rows);
        libyuv::ARGBToRGB24(argb, 4 * w, bgr.data + size_t(y) * bgr.pitch, bgr.pitch, w, rows);
    }
    std::free(argb);
    return true;
}

void LxMath::offscreen2BGRAData(uint8_t* dst, const LxOffscreen* off) {
    if (!dst || !usable(off)) return;
    libyuv::YUY2ToARGB(off->planes[0], off->pitches[0], dst, 4 * off->width, off->width,
                       off->height);
}
