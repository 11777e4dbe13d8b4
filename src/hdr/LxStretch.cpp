#include "LxStretch.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool LxRowStretch::plain = false;

// The taps are OpenCV's for its 8-bit linear resize: the source position
// of each pixel centre in float, weights of 11 fractional bits rounded
// from it, and the result (taps summed, >> 4, times the row weight 2048
// >> 16, + 2, >> 2) as its vertical pass takes it between equal rows.
LxRowStretch::LxRowStretch(int from, int to) {
    const double scale = 1. / (double(to) / from);
    int inner = to;
    m_source.resize(size_t(to) * 3);
    m_taps.resize(size_t(to) * 6);
    std::vector<int> shift(static_cast<size_t>(to));
    for (int x = 0; x < to; ++x) {
        float fx = float((x + 0.5) * scale - 0.5);
        int sx = cvFloor(fx);
        fx -= float(sx);
        if (sx < 0) fx = 0, sx = 0;
        if (sx + 1 >= from) {
            inner = std::min(inner, x);
            if (sx >= from - 1) fx = 0, sx = from - 1;
        }
        const short a0 = cv::saturate_cast<short>((1.f - fx) * 2048),
                    a1 = cv::saturate_cast<short>(fx * 2048);
        for (int c = 0; c < 3; ++c) {
            const size_t k = size_t(x) * 3 + size_t(c);
            m_source[k] = sx * 3 + c;
            m_taps[2 * k] = a0, m_taps[2 * k + 1] = a1;
        }
        shift[size_t(x)] = 3 * (x - sx);
    }
    m_inner = inner * 3;
    for (int x = 0; x < inner;) {
        int end = x + 1;
        while (end < inner && shift[size_t(end)] == shift[size_t(x)])
            ++end;
        m_runs.push_back({3 * x, 3 * end, shift[size_t(x)]});
        x = end;
    }
}

namespace {
// A sample's taps summed, as OpenCV keeps it between its passes (>> 4),
// or made final between two equal rows.
inline short kept(int sum) {
    return short(sum >> 4);
}
inline uchar fromTaps(int sum) {
    return uchar(((sum >> 9) + 2) >> 2);
}

#if defined(__SSE2__)
// Samples [k, end) of a run, eight at a time: each sample's two source
// bytes side by side, multiplied by its weights and added (madd), then
// kept (short) or made final (uchar). Returns the first sample it left.
template <class Out>
int stretchRunSse2(const uchar* src, Out* dst, const short* taps, int k, int end, int shift) {
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi32(2);
    for (; k + 8 <= end; k += 8) {
        const uchar* s = src + k - shift;
        const __m128i a =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)), zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 3)), zero);
        const __m128i* t = reinterpret_cast<const __m128i*>(taps + 2 * k);
        __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(a, b), _mm_loadu_si128(t));
        __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(a, b), _mm_loadu_si128(t + 1));
        if constexpr (std::is_same<Out, short>::value) {
            const __m128i sums = _mm_packs_epi32(_mm_srai_epi32(lo, 4), _mm_srai_epi32(hi, 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), sums);
        } else {
            lo = _mm_srai_epi32(_mm_add_epi32(_mm_srai_epi32(lo, 9), two), 2);
            hi = _mm_srai_epi32(_mm_add_epi32(_mm_srai_epi32(hi, 9), two), 2);
            const __m128i words = _mm_packs_epi32(lo, hi);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + k), _mm_packus_epi16(words, words));
        }
    }
    return k;
}
#endif
} // namespace

template <class Out> void LxRowStretch::stretch(const uchar* src, Out* dst) const {
    const short* taps = m_taps.data();
    for (const Run& run : m_runs) {
        int k = run.begin;
#if defined(__SSE2__)
        if (!plain) k = stretchRunSse2(src, dst, taps, k, run.end, run.shift);
#endif
        for (; k < run.end; ++k) {
            const int s = m_source[size_t(k)];
            const int sum = src[s] * taps[2 * k] + src[s + 3] * taps[2 * k + 1];
            if constexpr (std::is_same<Out, short>::value)
                dst[k] = kept(sum);
            else
                dst[k] = fromTaps(sum);
        }
    }
    // Past the last source pixel's centre: that pixel.
    for (size_t k = size_t(m_inner); k < m_source.size(); ++k) {
        if constexpr (std::is_same<Out, short>::value)
            dst[k] = kept(src[m_source[k]] * 2048);
        else
            dst[k] = src[m_source[k]];
    }
}

void LxRowStretch::operator()(const uchar* src, uchar* dst) const {
    stretch(src, dst);
}

void LxRowStretch::sums(const uchar* src, short* dst) const {
    stretch(src, dst);
}

bool LxHeightStretch::plain = false;

// OpenCV's vertical pass: each row's weight of 11 fractional bits from the
// float position of its centre, the source rows clamped at the edges.
LxHeightStretch::LxHeightStretch(int from, int to) {
    const double scale = 1. / (double(to) / from);
    m_upper.resize(size_t(to));
    m_lower.resize(size_t(to));
    m_weights.resize(size_t(to) * 2);
    for (int y = 0; y < to; ++y) {
        float fy = float((y + 0.5) * scale - 0.5);
        int sy = cvFloor(fy);
        fy -= float(sy);
        // Rows outside are the edge row, their weights left as they were.
        m_upper[size_t(y)] = std::clamp(sy, 0, from - 1);
        m_lower[size_t(y)] = std::clamp(sy + 1, 0, from - 1);
        m_weights[2 * size_t(y)] = cv::saturate_cast<short>((1.f - fy) * 2048);
        m_weights[2 * size_t(y) + 1] = cv::saturate_cast<short>(fy * 2048);
    }
}

namespace {
// A row's sample as OpenCV's vertical pass reads it: a byte of a row the
// horizontal pass left as it was is that byte times 2048 >> 4.
inline int keptOf(uchar v) {
    return v << 7;
}
inline int keptOf(short v) {
    return v;
}

#if defined(__SSE2__)
inline __m128i eightKept(const uchar* at) {
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    return _mm_slli_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), 7);
}
inline __m128i eightKept(const short* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
#endif

// Samples [0, samples) of a row from its two source rows: each kept
// sample times its row's weight >> 16, the two added, + 2, >> 2.
template <class In>
void mixRows(const In* upper, const In* lower, int b0, int b1, uchar* dst, int samples,
             bool plain) {
    int k = 0;
#if defined(__SSE2__)
    if (!plain) {
        const __m128i w0 = _mm_set1_epi16(short(b0)), w1 = _mm_set1_epi16(short(b1));
        const __m128i two = _mm_set1_epi16(2);
        auto mixed = [&](int at) {
            const __m128i sum = _mm_add_epi16(_mm_mulhi_epi16(eightKept(upper + at), w0),
                                              _mm_mulhi_epi16(eightKept(lower + at), w1));
            return _mm_srai_epi16(_mm_add_epi16(sum, two), 2);
        };
        for (; k + 16 <= samples; k += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k),
                             _mm_packus_epi16(mixed(k), mixed(k + 8)));
    }
#endif
    for (; k < samples; ++k)
        dst[k] =
            uchar((((b0 * keptOf(upper[k])) >> 16) + ((b1 * keptOf(lower[k])) >> 16) + 2) >> 2);
}
} // namespace

void LxHeightStretch::operator()(const uchar* upper, const uchar* lower, int y, uchar* dst,
                                 int bytes) const {
    mixRows(upper, lower, m_weights[2 * size_t(y)], m_weights[2 * size_t(y) + 1], dst, bytes,
            plain);
}

void LxHeightStretch::operator()(const short* upper, const short* lower, int y, uchar* dst,
                                 int samples) const {
    mixRows(upper, lower, m_weights[2 * size_t(y)], m_weights[2 * size_t(y) + 1], dst, samples,
            plain);
}
