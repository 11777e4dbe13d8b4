/*
 * Builds one histogram of lightness per tile of a full-size photo, then turns them into
 * contrast-limited cumulative curves and applies them to any lightness plane of that photo,
 * including a shrunk preview, by placing each pixel on the photo's tile grid and blending the
 * curves of the four nearest tile centres. fromLightness makes the histograms once; apply can then
 * run with any clip limit, rebuilding the curves each call.
 */
#include "LxContrastReference.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

std::shared_ptr<const LxContrastReference>
LxContrastReference::fromLightness(const cv::Mat& lightness) {
    // Anything but a non-empty 8-bit single-channel plane gives null.
    if (lightness.empty() || lightness.type() != CV_8UC1) return nullptr;
    auto reference = std::shared_ptr<LxContrastReference>(new LxContrastReference);
    reference->size = lightness.size();
    // OpenCV pads a photo that does not divide into whole tiles by
    // mirroring, and then pads both sides, a whole tile where one divides.
    cv::Mat padded = lightness;
    // Padding only extends the bottom and right edges; with 8 tiles, 1001 columns would become
    // 1008, giving 126-pixel tiles.
    if (lightness.cols % tiles || lightness.rows % tiles)
        cv::copyMakeBorder(lightness, padded, 0, tiles - lightness.rows % tiles, 0,
                           tiles - lightness.cols % tiles, cv::BORDER_REFLECT_101);
    // Tiles are measured on the padded plane, so every histogram counts exactly tileSize.area()
    // pixels, which curve relies on.
    reference->tileSize = cv::Size(padded.cols / tiles, padded.rows / tiles);
    reference->histograms.assign(size_t(tiles) * tiles, Histogram{});
    // Each tile writes only its own histogram, so the parallel ranges share nothing mutable.
    cv::parallel_for_(cv::Range(0, tiles * tiles), [&](const cv::Range& range) {
        for (int t = range.start; t < range.end; ++t) {
            const cv::Size tile = reference->tileSize;
            const cv::Mat area = padded(cv::Rect(
                (t % tiles) * tile.width, (t / tiles) * tile.height, tile.width, tile.height));
            Histogram& h = reference->histograms[size_t(t)];
            for (int y = 0; y < area.rows; ++y) {
                const uchar* row = area.ptr<uchar>(y);
                for (int x = 0; x < area.cols; ++x)
                    ++h[row[x]];
            }
        }
    });
    return reference;
}

// One tile's curve: the histogram clipped, the excess spread evenly, summed.
LxContrastReference::Curve LxContrastReference::curve(const Histogram& histogram,
                                                      double clipLimit) const {
    Histogram h = histogram;
    const int area = tileSize.area();
    if (clipLimit > 0.0) {
        // The cap is a multiple of the mean bin count: clipLimit 2 on a 4096-pixel tile gives 2 *
        // 4096 / 256 = 32.
        const int limit = std::max(int(clipLimit * area / 256), 1);
        int clipped = 0;
        for (int& count : h)
            if (count > limit) {
                clipped += count - limit;
                count = limit;
            }
        // The clipped excess goes back evenly, then the remainder one count per bin every step
        // bins: 600 clipped gives 2 to each bin and 88 more to bins 0, 2, ..., 174.
        const int batch = clipped / 256;
        int residual = clipped - batch * 256;
        for (int& count : h)
            count += batch;
        if (residual != 0) {
            const int step = std::max(256 / residual, 1);
            for (int i = 0; i < 256 && residual > 0; i += step, --residual)
                ++h[size_t(i)];
        }
    }
    // The sum always ends at the tile's area, so this scale maps the curve onto 0..255.
    const float scale = 255.0f / float(area);
    Curve c;
    int sum = 0;
    for (int i = 0; i < 256; ++i) {
        sum += h[size_t(i)];
        c[size_t(i)] = cv::saturate_cast<uchar>(float(sum) * scale);
    }
    return c;
}

void LxContrastReference::apply(const cv::Mat& lightness, cv::Mat& dst, double clipLimit) const {
    CV_Assert(lightness.type() == CV_8UC1);
    std::vector<Curve> curves(histograms.size());
    for (size_t t = 0; t < histograms.size(); ++t)
        curves[t] = curve(histograms[t], clipLimit);
    dst.create(lightness.size(), CV_8UC1);
    // A pixel's place on the photo, in tiles, from the middle of its footprint.
    const double sx = double(size.width) / lightness.cols;
    const double sy = double(size.height) / lightness.rows;
    const float invTw = 1.0f / float(tileSize.width), invTh = 1.0f / float(tileSize.height);
    struct Column {
        int t1, t2;
        float a;
    };
    std::vector<Column> columns(size_t(lightness.cols));
    for (int x = 0; x < lightness.cols; ++x) {
        // Tile position relative to tile centres: a pixel on a centre gives a whole number and
        // weight 0; pixels before the first centre give t1 = -1, clamped so both taps use tile 0.
        const float txf = float((x + 0.5) * sx - 0.5) * invTw - 0.5f;
        const int t1 = int(std::floor(txf));
        columns[size_t(x)] = {std::max(t1, 0), std::min(t1 + 1, tiles - 1), txf - float(t1)};
    }
    cv::parallel_for_(cv::Range(0, lightness.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const float tyf = float((y + 0.5) * sy - 0.5) * invTh - 0.5f;
            const int t1 = int(std::floor(tyf));
            const float ya = tyf - float(t1), ya1 = 1.0f - ya;
            // The first curve of the upper and lower tile row; the columns' tile indices pick
            // within them.
            const Curve* top = &curves[size_t(std::max(t1, 0) * tiles)];
            const Curve* bottom = &curves[size_t(std::min(t1 + 1, tiles - 1) * tiles)];
            const uchar* in = lightness.ptr<uchar>(y);
            uchar* out = dst.ptr<uchar>(y);
            for (int x = 0; x < lightness.cols; ++x) {
                const Column& c = columns[size_t(x)];
                const size_t v = in[x];
                const float xa1 = 1.0f - c.a;
                // Bilinear blend of the four tiles' curves, each read at this pixel's own value.
                const float res = (top[c.t1][v] * xa1 + top[c.t2][v] * c.a) * ya1 +
                                  (bottom[c.t1][v] * xa1 + bottom[c.t2][v] * c.a) * ya;
                out[x] = cv::saturate_cast<uchar>(res);
            }
        }
    });
}
