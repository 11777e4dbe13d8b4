#include "LxReinhard.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core/utility.hpp>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool lxReinhardPlain = false;

namespace {

// Rows per block of a pass. Partial results are kept per block and combined
// in block order, so the sums do not depend on how threads split the work.
constexpr int kBlockRows = 16;
// Grey levels below this read as this before the log, as in OpenCV.
constexpr float kLogFloor = 1e-4f;
// Weights of the grey image: OpenCV's RGB-to-grey applied to B, G, R data.
constexpr float kGrey0 = 0.299f, kGrey1 = 0.587f, kGrey2 = 0.114f;

// An affine map onto [0, 1]: OpenCV's linear tone map with gamma 1.
struct Normaliser {
    float offset = 0.f, scale = 1.f;
    Normaliser(double lo, double hi) {
        // A flat map is left as it is rather than divided by zero.
        if (hi - lo > DBL_EPSILON) offset = float(lo), scale = float(1.0 / (hi - lo));
    }
    float operator()(float v) const { return (v - offset) * scale; }
};

// What the key and the adaptation need from the normalised map.
struct GreyStats {
    double logSum = 0, channelSum[3] = {0, 0, 0}, greySum = 0;
    float greyLo = FLT_MAX, greyHi = -FLT_MAX;
};

int blockCount(int rows) {
    return (rows + kBlockRows - 1) / kBlockRows;
}

cv::Range blockRows(int block, int rows) {
    return cv::Range(block * kBlockRows, std::min(rows, (block + 1) * kBlockRows));
}

// Pass 1: per-channel extremes of the radiance.
LxChannelRange channelRange(const cv::Mat& hdr) {
    std::vector<LxChannelRange> parts(size_t(blockCount(hdr.rows)));
    cv::parallel_for_(cv::Range(0, int(parts.size())), [&](const cv::Range& blocks) {
        for (int b = blocks.start; b < blocks.end; ++b)
            parts[size_t(b)] = lxChannelRangeOfRows(hdr.rowRange(blockRows(b, hdr.rows)));
    });
    LxChannelRange all;
    for (const LxChannelRange& p : parts)
        all.include(p);
    return all;
}

// One row's share of the statistics: sums over four lanes (pixel x goes to
// lane x % 4), pixels past the last whole four kept apart.
struct RowLanes {
    float grey[4] = {0, 0, 0, 0}, channel[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    float lo = FLT_MAX, hi = -FLT_MAX;
};

// The normalised channels and the grey of one pixel.
inline float pixelGrey(const float* s, const Normaliser& norm, float v[3]) {
    v[0] = norm(s[0]), v[1] = norm(s[1]), v[2] = norm(s[2]);
    return v[0] * kGrey0 + v[1] * kGrey1 + v[2] * kGrey2;
}

inline float floored(float grey) {
    return kLogFloor > grey ? kLogFloor : grey;
}

// Pixels [0, whole) of a row into the lanes, one at a time; floored greys to l.
void rowLanesPlain(const float* s, int whole, const Normaliser& norm, float* l, RowLanes& r) {
    for (int x = 0; x < whole; ++x, s += 3) {
        float v[3];
        const float grey = pixelGrey(s, norm, v);
        l[x] = floored(grey);
        r.grey[x & 3] += grey;
        for (int c = 0; c < 3; ++c)
            r.channel[c][x & 3] += v[c];
        r.lo = std::min(r.lo, grey), r.hi = std::max(r.hi, grey);
    }
}

#if defined(__SSE2__)
// The same, four pixels (twelve samples) at a time: the same float
// operations on each pixel, added into the same lanes.
void rowLanesSse2(const float* s, int whole, const Normaliser& norm, float* l, RowLanes& r) {
    const __m128 offset = _mm_set1_ps(norm.offset), scale = _mm_set1_ps(norm.scale);
    const __m128 k0 = _mm_set1_ps(kGrey0), k1 = _mm_set1_ps(kGrey1), k2 = _mm_set1_ps(kGrey2);
    const __m128 floor = _mm_set1_ps(kLogFloor);
    __m128 grey = _mm_setzero_ps(), ch0 = grey, ch1 = grey, ch2 = grey;
    __m128 lo = _mm_set1_ps(FLT_MAX), hi = _mm_set1_ps(-FLT_MAX);
    for (int x = 0; x < whole; x += 4, s += 12) {
        const __m128 a = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(s), offset), scale);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(s + 4), offset), scale);
        const __m128 c = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(s + 8), offset), scale);
        // a = (0B 0G 0R 1B), b = (1G 1R 2B 2G), c = (2R 3B 3G 3R): by channel.
        const __m128 v0 = _mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)),
                                         _MM_SHUFFLE(2, 0, 3, 0));
        const __m128 v1 =
            _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)),
                           _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 v2 =
            _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)),
                           _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 0, 0)), _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 g =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(v0, k0), _mm_mul_ps(v1, k1)), _mm_mul_ps(v2, k2));
        _mm_storeu_ps(l + x, _mm_max_ps(floor, g));
        grey = _mm_add_ps(grey, g);
        ch0 = _mm_add_ps(ch0, v0), ch1 = _mm_add_ps(ch1, v1), ch2 = _mm_add_ps(ch2, v2);
        lo = _mm_min_ps(lo, g), hi = _mm_max_ps(hi, g);
    }
    _mm_storeu_ps(r.grey, grey);
    _mm_storeu_ps(r.channel[0], ch0), _mm_storeu_ps(r.channel[1], ch1);
    _mm_storeu_ps(r.channel[2], ch2);
    float los[4], his[4];
    _mm_storeu_ps(los, lo), _mm_storeu_ps(his, hi);
    for (int k = 0; k < 4; ++k)
        r.lo = std::min(r.lo, los[k]), r.hi = std::max(r.hi, his[k]);
}

// Sum of l[0, whole) over four lanes.
void logLanesSse2(const float* l, int whole, float lanes[4]) {
    __m128 sum = _mm_setzero_ps();
    for (int x = 0; x < whole; x += 4)
        sum = _mm_add_ps(sum, _mm_loadu_ps(l + x));
    _mm_storeu_ps(lanes, sum);
}
#endif

void logLanesPlain(const float* l, int whole, float lanes[4]) {
    for (int x = 0; x < whole; ++x)
        lanes[x & 3] += l[x];
}

// The lanes added pairwise, then the pixels left over one by one.
float combine(const float lanes[4], const float* rest, int count) {
    float sum = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    for (int i = 0; i < count; ++i)
        sum += rest[i];
    return sum;
}

// Pass 2: log-mean grey, grey extremes and channel means of the normalised map.
GreyStats greyStats(const cv::Mat& hdr, const Normaliser& norm) {
    std::vector<GreyStats> parts(size_t(blockCount(hdr.rows)));
    const int cols = hdr.cols, whole = cols / 4 * 4;
    cv::parallel_for_(cv::Range(0, int(parts.size())), [&](const cv::Range& blocks) {
        // The row's floored grey levels, then their logs: OpenCV's own
        // vectorised log, as its tone map takes, and a fifth of the time of
        // one call per sample. Then the leftover pixels' channels.
        cv::Mat logs(1, cols, CV_32F);
        float* l = logs.ptr<float>();
        float greys[3], channels[3][3];
        for (int b = blocks.start; b < blocks.end; ++b) {
            GreyStats& p = parts[size_t(b)];
            const cv::Range r = blockRows(b, hdr.rows);
            for (int y = r.start; y < r.end; ++y) {
                const float* s = hdr.ptr<float>(y);
                // Row sums in float are exact enough for a few thousand
                // samples; the frame-wide sums are double.
                RowLanes row;
#if defined(__SSE2__)
                if (!lxReinhardPlain)
                    rowLanesSse2(s, whole, norm, l, row);
                else
#endif
                    rowLanesPlain(s, whole, norm, l, row);
                for (int x = whole; x < cols; ++x) {
                    float v[3];
                    const float grey = pixelGrey(s + 3 * x, norm, v);
                    l[x] = floored(grey), greys[x - whole] = grey;
                    for (int c = 0; c < 3; ++c)
                        channels[c][x - whole] = v[c];
                    row.lo = std::min(row.lo, grey), row.hi = std::max(row.hi, grey);
                }
                cv::log(logs, logs);
                float logLanes[4] = {0, 0, 0, 0};
#if defined(__SSE2__)
                if (!lxReinhardPlain)
                    logLanesSse2(l, whole, logLanes);
                else
#endif
                    logLanesPlain(l, whole, logLanes);
                p.logSum += combine(logLanes, l + whole, cols - whole);
                p.greySum += combine(row.grey, greys, cols - whole);
                for (int c = 0; c < 3; ++c)
                    p.channelSum[c] += combine(row.channel[c], channels[c], cols - whole);
                p.greyLo = std::min(p.greyLo, row.lo), p.greyHi = std::max(p.greyHi, row.hi);
            }
        }
    });
    GreyStats all;
    for (const GreyStats& p : parts) {
        all.logSum += p.logSum, all.greySum += p.greySum;
        for (int c = 0; c < 3; ++c)
            all.channelSum[c] += p.channelSum[c];
        all.greyLo = std::min(all.greyLo, p.greyLo), all.greyHi = std::max(all.greyHi, p.greyHi);
    }
    return all;
}

// Reinhard's key: where the log-mean grey sits between the extremes, mapped
// to the exponent 0.3 .. 1.0 of the adaptation.
float mapKey(const GreyStats& g, double count) {
    const double logLo = std::log(std::max(g.greyLo, kLogFloor));
    const double logHi = std::log(std::max(g.greyHi, kLogFloor));
    const double logMean = g.logSum / count;
    // A flat grey has no key of its own; OpenCV divides by zero there.
    const float key = logHi > logLo ? float((logHi - logMean) / (logHi - logLo)) : 0.5f;
    return 0.3f + 0.7f * std::pow(key, 1.4f);
}

float curve(float x, float adaptation) {
    return x > 0.f ? x / (adaptation + x) : 0.f;
}

struct OutputMap {
    Normaliser in{0.0, 0.0};
    float adaptation[3];
    Normaliser out{0.0, 0.0};
    float invGamma = 1.f;
};

// Pixels [from, to) of a row, one at a time.
void writePixelsPlain(const float* s, uchar* d, int from, int to, const OutputMap& m) {
    for (int x = from; x < to; ++x) {
        for (int c = 0; c < 3; ++c) {
            float v = m.out(curve(m.in(s[3 * x + c]), m.adaptation[c]));
            if (m.invGamma != 1.f) v = std::pow(std::max(v, 0.f), m.invGamma);
            d[3 * x + 2 - c] = cv::saturate_cast<uchar>(v * 255.f);
        }
    }
}

#if defined(__SSE2__)
// A row without gamma, four pixels (twelve samples) at a time: the same
// float operations in the same order as the plain loop, and the same
// rounding (to nearest even) and saturation, so the bytes are identical.
// The samples are put in R, G, B order before the arithmetic, which is
// the same for each, so the packed bytes are stored as they stand.
// Returns how many pixels it wrote.
int writePixelsSse2(const float* s, uchar* d, int cols, const OutputMap& m) {
    const __m128 inOffset = _mm_set1_ps(m.in.offset), inScale = _mm_set1_ps(m.in.scale);
    const __m128 outOffset = _mm_set1_ps(m.out.offset), outScale = _mm_set1_ps(m.out.scale);
    const __m128 full = _mm_set1_ps(255.f), zero = _mm_setzero_ps();
    const float* a = m.adaptation;
    // The channels of output bytes 0-3, 4-7 and 8-11 of four pixels.
    const __m128 adapt[3] = {_mm_setr_ps(a[2], a[1], a[0], a[2]),
                             _mm_setr_ps(a[1], a[0], a[2], a[1]),
                             _mm_setr_ps(a[0], a[2], a[1], a[0])};
    const int whole = cols / 4 * 4;
    for (int x = 0; x < whole; x += 4, s += 12, d += 12) {
        // p = samples 0-3, q = 4-7, r = 8-11; out: 2 1 0 5 | 4 3 8 7 | 6 11 10 9.
        const __m128 p = _mm_loadu_ps(s), q = _mm_loadu_ps(s + 4), r = _mm_loadu_ps(s + 8);
        const __m128 s0055 = _mm_shuffle_ps(p, q, _MM_SHUFFLE(1, 1, 0, 0));
        const __m128 s4433 = _mm_shuffle_ps(q, p, _MM_SHUFFLE(3, 3, 0, 0));
        const __m128 s8877 = _mm_shuffle_ps(r, q, _MM_SHUFFLE(3, 3, 0, 0));
        const __m128 s6_11 = _mm_shuffle_ps(q, r, _MM_SHUFFLE(3, 3, 2, 2));
        const __m128 in[3] = {_mm_shuffle_ps(p, s0055, _MM_SHUFFLE(2, 0, 1, 2)),
                              _mm_shuffle_ps(s4433, s8877, _MM_SHUFFLE(2, 0, 2, 0)),
                              _mm_shuffle_ps(s6_11, r, _MM_SHUFFLE(1, 2, 2, 0))};
        __m128i words[3];
        for (int k = 0; k < 3; ++k) {
            const __m128 v = _mm_mul_ps(_mm_sub_ps(in[k], inOffset), inScale);
            const __m128 c =
                _mm_and_ps(_mm_cmpgt_ps(v, zero), _mm_div_ps(v, _mm_add_ps(adapt[k], v)));
            words[k] =
                _mm_cvtps_epi32(_mm_mul_ps(_mm_mul_ps(_mm_sub_ps(c, outOffset), outScale), full));
        }
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(words[0], words[1]),
                                               _mm_packs_epi32(words[2], words[2]));
        // Twelve bytes exactly: the next ones may be another thread's row.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), bytes);
        const int32_t last = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 8));
        std::memcpy(d + 8, &last, 4);
    }
    return whole;
}
#endif

// Pass 3: each channel through its curve and the final normalisation,
// swapped into R, G, B bytes.
void writeBytes(const cv::Mat& hdr, const OutputMap& m, QImage& image) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    cv::parallel_for_(cv::Range(0, blockCount(hdr.rows)), [&](const cv::Range& blocks) {
        for (int b = blocks.start; b < blocks.end; ++b) {
            const cv::Range r = blockRows(b, hdr.rows);
            for (int y = r.start; y < r.end; ++y) {
                const float* s = hdr.ptr<float>(y);
                uchar* d = bits + y * stride;
                int done = 0;
#if defined(__SSE2__)
                if (m.invGamma == 1.f && !lxReinhardPlain)
                    done = writePixelsSse2(s, d, hdr.cols, m);
#endif
                writePixelsPlain(s, d, done, hdr.cols, m);
            }
        }
    });
}

// An RGB888 image of w x h in the memory of `spare` when it holds one, the
// image keeping it alive; else a new image. When `spare` is the map, each
// row lies at the start of the map's row: a pixel's three bytes go where
// its own floats were, or before, after the whole row up to it is read.
QImage rgbImageIn(const cv::Mat& spare, const cv::Mat& hdr) {
    const int w = hdr.cols, h = hdr.rows;
    if (spare.data == hdr.data && hdr.step[0] % 4 == 0) {
        auto* keep = new cv::Mat(hdr);
        return QImage(
            hdr.data, w, h, qsizetype(hdr.step[0]), QImage::Format_RGB888,
            [](void* m) { delete static_cast<cv::Mat*>(m); }, keep);
    }
    const qsizetype line = (qsizetype(w) * 3 + 3) & ~qsizetype(3); // 32-bit aligned rows
    if (spare.empty() || spare.dataend - spare.datastart < line * h ||
        (uintptr_t(spare.datastart) & 3) != 0)
        return QImage(w, h, QImage::Format_RGB888);
    auto* keep = new cv::Mat(spare);
    return QImage(
        const_cast<uchar*>(spare.datastart), w, h, line, QImage::Format_RGB888,
        [](void* m) { delete static_cast<cv::Mat*>(m); }, keep);
}

} // namespace

QImage lxTonemapReinhard(const cv::Mat& hdr, float gamma, float intensity, float lightAdapt,
                         float colorAdapt, const LxChannelRange* known, const cv::Mat& spare) {
    if (hdr.empty() || hdr.type() != CV_32FC3 || lightAdapt != 0.f) return QImage();
    const LxChannelRange range = known ? *known : channelRange(hdr);
    OutputMap m;
    m.in = Normaliser(std::min({range.lo[0], range.lo[1], range.lo[2]}),
                      std::max({range.hi[0], range.hi[1], range.hi[2]}));
    const double count = double(hdr.rows) * hdr.cols;
    const GreyStats g = greyStats(hdr, m.in);
    const float key = mapKey(g, count);
    const float gain = std::exp(-intensity);
    const float greyMean = float(g.greySum / count);
    float lo = FLT_MAX, hi = -FLT_MAX;
    for (int c = 0; c < 3; ++c) {
        const float global =
            colorAdapt * float(g.channelSum[c] / count) + (1.f - colorAdapt) * greyMean;
        m.adaptation[c] = std::pow(gain * global, key);
        // The curve rises with x, so its extremes are those of the channel.
        lo = std::min(lo, curve(m.in(range.lo[c]), m.adaptation[c]));
        hi = std::max(hi, curve(m.in(range.hi[c]), m.adaptation[c]));
    }
    m.out = Normaliser(lo, hi);
    m.invGamma = 1.f / gamma;
    QImage image = rgbImageIn(spare, hdr);
    if (image.isNull()) return image;
    writeBytes(hdr, m, image);
    return image;
}
