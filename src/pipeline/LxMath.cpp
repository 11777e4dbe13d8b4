#include "LxMath.h"

#include <QImage>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <libyuv.h>
#include <opencv2/core/utility.hpp>

namespace {
// Rows per strip: the scratch buffer stays in cache instead of spanning the frame.
constexpr int kStripRows = 16;

bool isYuyv(const LxOffscreen* off) {
    return off && off->pixelFormat == LX_PIXFMT_YUYV;
}

// Bytes of one YUYV row: whole pixel pairs, so an odd width ends with a
// full pair. libyuv always writes and reads that last pair.
int64_t yuyvRowBytes(int64_t width) {
    return 4 * ((width + 1) / 2);
}

// Rows are converted a strip at a time; libyuv runs a strip whose rows are
// contiguous as one long row, whose byte count must fit its int arithmetic.
constexpr int64_t kMaxWidth = std::numeric_limits<int>::max() / (4 * kStripRows);

// A record the conversions may touch: YUYV, allocated, and rows long enough
// for every pixel pair they hold.
bool usable(const LxOffscreen* off) {
    return isYuyv(off) && off->planes[0] && off->width > 0 && off->height > 0 &&
           off->width <= kMaxWidth && off->pitches[0] >= yuyvRowBytes(off->width);
}

// A B-G-R buffer holding at least width x height pixels.
bool usable(const LxBGRData& bgr, int width, int height) {
    return bgr.data && bgr.width >= width && bgr.height >= height &&
           int64_t(bgr.pitch) >= 3 * int64_t(width);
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
    if (!isYuyv(off) || off->width <= 0 || off->height <= 0 || off->width > kMaxWidth) return;
    off->pitches[0] = int(yuyvRowBytes(off->width));
    off->planes[0] = static_cast<uint8_t*>(std::malloc(size_t(off->pitches[0]) * off->height));
}

LxOffscreen* LxMath::image2Offscreen(const QImage& image, LxOffscreen* off) {
    if (!off) return nullptr;
    if (!usable(off) || image.depth() != 32 || image.width() < off->width ||
        image.height() < off->height)
        return off;
    const int stride = int(image.bytesPerLine());
    for (int y = 0; y < off->height; y += kStripRows)
        libyuv::ARGBToYUY2(image.constBits() + size_t(y) * stride, stride,
                           off->planes[0] + size_t(y) * off->pitches[0], off->pitches[0],
                           off->width, std::min(kStripRows, off->height - y));
    return off;
}

bool LxMath::BGR2YUYV(const LxBGRData& bgr, LxOffscreen* off) {
    if (!usable(off) || !usable(bgr, off->width, off->height)) return false;
    const int w = off->width;
    return forEachStrip(w, off->height, [&](int y, int rows, uint8_t* argb) {
        libyuv::RGB24ToARGB(bgr.data + size_t(y) * bgr.pitch, bgr.pitch, argb, 4 * w, w, rows);
        libyuv::ARGBToYUY2(argb, 4 * w, off->planes[0] + size_t(y) * off->pitches[0],
                           off->pitches[0], w, rows);
    });
}

bool LxMath::YUYV2BGR(const LxOffscreen* off, LxBGRData& bgr) {
    if (!usable(off) || !bgr.data || bgr.width <= 0 || bgr.height <= 0 || bgr.width > off->width ||
        bgr.height > off->height || !usable(bgr, bgr.width, bgr.height))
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
    const int step = 4 * off->width;
    for (int y = 0; y < off->height; y += kStripRows)
        libyuv::YUY2ToARGB(off->planes[0] + size_t(y) * off->pitches[0], off->pitches[0],
                           dst + size_t(y) * step, step, off->width,
                           std::min(kStripRows, off->height - y));
}
