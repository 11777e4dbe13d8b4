#include "LxMath.h"

#include <QImage>
#include <atomic>
#include <cstdlib>
#include <libyuv.h>
#include <opencv2/core/utility.hpp>

namespace {
// Rows per strip: the scratch buffer stays in cache instead of spanning the frame.
constexpr int kStripRows = 16;

bool isYuyv(const LxOffscreen* off) {
    return off && off->pixelFormat == LX_PIXFMT_YUYV;
}

bool usable(const LxOffscreen* off) {
    return isYuyv(off) && off->planes[0] && off->width > 0 && off->height > 0;
}

// Runs convert(firstRow, rowCount, scratch) over strips of rows, in parallel;
// each worker owns one strip-sized 32-bit scratch buffer. False when no
// scratch memory could be had.
template <typename Convert> bool forEachStrip(int width, int height, Convert convert) {
    const int strips = (height + kStripRows - 1) / kStripRows;
    std::atomic<bool> ok{true};
    cv::parallel_for_(cv::Range(0, strips), [&](const cv::Range& range) {
        auto* argb = static_cast<uint8_t*>(std::malloc(size_t(4) * width * kStripRows));
        if (!argb) {
            ok = false;
            return;
        }
        for (int s = range.start; s < range.end; ++s) {
            const int y = s * kStripRows;
            convert(y, std::min(kStripRows, height - y), argb);
        }
        std::free(argb);
    });
    return ok;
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
    return forEachStrip(w, off->height, [&](int y, int rows, uint8_t* argb) {
        libyuv::RGB24ToARGB(bgr.data + size_t(y) * bgr.pitch, bgr.pitch, argb, 4 * w, w, rows);
        libyuv::ARGBToYUY2(argb, 4 * w, off->planes[0] + size_t(y) * off->pitches[0],
                           off->pitches[0], w, rows);
    });
}

bool LxMath::YUYV2BGR(const LxOffscreen* off, LxBGRData& bgr) {
    if (!usable(off) || !bgr.data || bgr.width > off->width || bgr.height > off->height)
        return false;
    const int w = bgr.width;
    return forEachStrip(w, bgr.height, [&](int y, int rows, uint8_t* argb) {
        libyuv::YUY2ToARGB(off->planes[0] + size_t(y) * off->pitches[0], off->pitches[0], argb,
                           4 * w, w, rows);
        libyuv::ARGBToRGB24(argb, 4 * w, bgr.data + size_t(y) * bgr.pitch, bgr.pitch, w, rows);
    });
}

void LxMath::offscreen2BGRAData(uint8_t* dst, const LxOffscreen* off) {
    if (!dst || !usable(off)) return;
    libyuv::YUY2ToARGB(off->planes[0], off->pitches[0], dst, 4 * off->width, off->width,
                       off->height);
}
