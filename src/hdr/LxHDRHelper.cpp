#include "LxHDRHelper.h"

#include "LxMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>

namespace {
// Sampling step in both directions: one pixel in 64 is enough for a mean.
constexpr int kGrid = 8;
// 0.215 x 4096: the linear mean of a "normal" exposure, on L's 12-bit scale.
constexpr double kMiddleGrey = 880.64;

struct LuminanceTable {
    uint16_t v[256];
    LuminanceTable() {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            const double lin = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            v[i] = static_cast<uint16_t>(std::lround(4095.0 * lin));
        }
    }
};

struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};

bool isBgra32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}
} // namespace

const uint16_t* LxHDRHelper::luminanceTable() {
    static const LuminanceTable table;
    return table.v;
}

void LxHDRHelper::calcImageExposure(LxOffscreen* image, double* value) {
    if (!image || !value || image->pixelFormat != LX_PIXFMT_YUYV) return;
    const int w = image->width, h = image->height;
    if (w <= 0 || h <= 0 || !image->planes[0]) return;
    uint32_t hist[256] = {};
    for (int y = 0; y < h; y += kGrid) {
        const uint8_t* row = image->planes[0] + size_t(y) * image->pitches[0];
        for (int x = 0; x < w; x += kGrid)
            ++hist[row[2 * x]]; // luma of pixel x
    }
    const uint16_t* lum = luminanceTable();
    double sum = 0.0;
    for (int i = 0; i < 256; ++i)
        sum += double(lum[i]) * hist[i];
    // Scaled by the grid area, not by the sample count: sizes that are not
    // multiples of 8 read slightly bright, equally for every frame of a set.
    const double mean = sum * (kGrid * kGrid) / (double(w) * double(h));
    *value = mean > 0.0 ? kMiddleGrey / mean : 1.0;
}

double LxHDRHelper::exposureTime(const QImage& decoded) {
    if (decoded.isNull()) throw std::bad_alloc();
    // Only every kGrid-th row is read, so only those rows are converted: the
    // luma of a pixel depends on that pixel alone, so the sampled values are
    // those a conversion of the whole frame would give.
    const int w = decoded.width(), h = decoded.height();
    LxOffscreen off;
    off.pixelFormat = LX_PIXFMT_YUYV;
    // The converter writes whole pixel pairs: an odd row needs one pair more.
    off.width = (w + 1) & ~1;
    off.height = 1;
    LxMath::allocOffscreen(&off);
    std::unique_ptr<uint8_t, FreeDeleter> plane(off.planes[0]);
    if (!plane) throw std::bad_alloc();
    off.width = w;
    uint32_t hist[256] = {};
    for (int y = 0; y < h; y += kGrid) {
        const QImage row =
            isBgra32(decoded.format())
                ? QImage(decoded.constScanLine(y), w, 1, decoded.bytesPerLine(), decoded.format())
                : decoded.copy(0, y, w, 1).convertToFormat(QImage::Format_RGB32);
        if (row.isNull()) throw std::bad_alloc();
        LxMath::image2Offscreen(row, &off);
        for (int x = 0; x < w; x += kGrid)
            ++hist[off.planes[0][2 * x]];
    }
    const uint16_t* lum = luminanceTable();
    double sum = 0.0;
    for (int i = 0; i < 256; ++i)
        sum += double(lum[i]) * hist[i];
    const double mean = sum * (kGrid * kGrid) / (double(w) * double(h));
    const double value = mean > 0.0 ? kMiddleGrey / mean : 1.0;
    return 1.0 / value;
}

LxMergePlan LxHDRHelper::planMerge(const std::vector<double>& times) {
    LxMergePlan plan;
    plan.order.resize(times.size());
    std::iota(plan.order.begin(), plan.order.end(), 0);
    std::stable_sort(plan.order.begin(), plan.order.end(),
                     [&](int a, int b) { return times[size_t(a)] < times[size_t(b)]; });
    for (size_t k = 0; k < plan.order.size(); ++k) {
        if (times[size_t(plan.order[k])] >= 1.0) {
            plan.reference = int(k);
            break;
        }
    }
    plan.maxBits = alignmentBits(times.size());
    return plan;
}
