#include "LxStretch.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <vector>

namespace {
// Weights are 8-bit fractions: 256 is a whole source pixel.
constexpr int kOne = 256;

// Where each output sample reads: the first of two neighbours and the weight
// of the second, pixel centres aligned as in OpenCV's linear resize.
struct Tap {
    int index;
    int weight;
};

std::vector<Tap> taps(int sourceLength, int targetLength) {
    std::vector<Tap> result(static_cast<size_t>(targetLength));
    const double scale = double(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        const double position = (i + 0.5) * scale - 0.5;
        int first = int(std::floor(position));
        int weight = int(std::lround((position - first) * kOne));
        if (weight == kOne) ++first, weight = 0;
        if (first < 0) first = 0, weight = 0;
        if (first >= sourceLength - 1) first = sourceLength - 1, weight = 0;
        result[size_t(i)] = {first, weight};
    }
    return result;
}

// One output row from one source row: 8-bit fixed point, rounded.
void stretchRow(const uchar* src, const std::vector<Tap>& xs, uchar* dst) {
    for (size_t x = 0; x < xs.size(); ++x) {
        const uchar* a = src + 4 * xs[x].index;
        const uchar* b = xs[x].weight ? a + 4 : a;
        const int w = xs[x].weight, v = kOne - w;
        dst[3 * x + 0] = uchar((a[2] * v + b[2] * w + kOne / 2) >> 8);
        dst[3 * x + 1] = uchar((a[1] * v + b[1] * w + kOne / 2) >> 8);
        dst[3 * x + 2] = uchar((a[0] * v + b[0] * w + kOne / 2) >> 8);
    }
}

// One output row blended from two source rows, `wy` of the lower one.
void stretchRows(const uchar* top, const uchar* bottom, int wy, const std::vector<Tap>& xs,
                 uchar* dst) {
    const int vy = kOne - wy;
    for (size_t x = 0; x < xs.size(); ++x) {
        const int off = 4 * xs[x].index, step = xs[x].weight ? 4 : 0;
        const int w = xs[x].weight, v = kOne - w;
        for (int c = 0; c < 3; ++c) {
            const int upper = top[off + c] * v + top[off + step + c] * w;
            const int lower = bottom[off + c] * v + bottom[off + step + c] * w;
            dst[3 * x + 2 - c] = uchar((upper * vy + lower * wy + kOne * kOne / 2) >> 16);
        }
    }
}
} // namespace

QImage lxStretchToRgb888(const QImage& source, const QSize& target) {
    if (source.isNull() || target.isEmpty()) return QImage();
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        return QImage();
    QImage out(target, QImage::Format_RGB888);
    if (out.isNull()) return out;
    const std::vector<Tap> xs = taps(source.width(), target.width());
    const std::vector<Tap> ys = taps(source.height(), target.height());
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    cv::parallel_for_(cv::Range(0, target.height()), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const Tap t = ys[size_t(y)];
            const uchar* top = bits + t.index * stride;
            uchar* dst = out.scanLine(y);
            if (t.weight == 0)
                stretchRow(top, xs, dst);
            else
                stretchRows(top, top + stride, t.weight, xs, dst);
        }
    });
    return out;
}
