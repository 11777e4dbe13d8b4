#include "LxHdrMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <opencv2/core/utility.hpp>
#include <vector>

namespace LxHdrMapping {
namespace {

// SMPTE ST 2084 constants.
constexpr double kM1 = 2610.0 / 16384.0;
constexpr double kM2 = 2523.0 / 4096.0 * 128.0;
constexpr double kC1 = 3424.0 / 4096.0;
constexpr double kC2 = 2413.0 / 4096.0 * 32.0;
constexpr double kC3 = 2392.0 / 4096.0 * 32.0;

// The PQ formula without its clamp at 10000 cd/m². It stays increasing (and
// bounded) beyond, so the roll-off can be shaped for scenes whose scaled
// highlights lie past the end of PQ.
double pqUnclamped(double nits) {
    const double y = std::pow(std::max(nits, 0.0) / 10000.0, kM1);
    return std::pow((kC1 + kC2 * y) / (1.0 + kC3 * y), kM2);
}

// BT.709 luminance weights; the radiance map has the sRGB camera primaries.
constexpr double kWr = 0.2126, kWg = 0.7152, kWb = 0.0722;

// BT.709 to BT.2020 primaries in linear light (ITU-R BT.2087). Every
// coefficient is positive, so no colour of the map leaves BT.2020.
constexpr float kTo2020[3][3] = {{0.627404f, 0.329283f, 0.043313f},
                                 {0.069097f, 0.919540f, 0.011362f},
                                 {0.016391f, 0.088013f, 0.895595f}};

float floatOf(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t bitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// PQ code values of light by the float's exponent and top 10 mantissa bits:
// neighbouring entries differ by at most 1/1024 in light, a fifth of a code
// at the PQ curve's steepest (in log light), so a table lookup stays within
// rounding of the formula. Built once; light under 2^-20 cd/m² is code 0.
class PqTable {
public:
    static constexpr int kShift = 13; // 23 mantissa bits, 10 kept
    PqTable() {
        m_first = bitsOf(std::ldexp(1.0f, -20)) >> kShift;
        const uint32_t last = bitsOf(10000.0f) >> kShift;
        m_codes.resize(last - m_first + 1);
        for (uint32_t i = m_first; i <= last; ++i)
            m_codes[i - m_first] = uint16_t(std::lround(pqEncode(floatOf(i << kShift)) * 1023.0));
    }
    uint16_t code(float nits) const {
        if (!(nits > 0.0f)) return 0; // also NaN
        // Adding half a step rounds to the nearest entry instead of down.
        const uint32_t index = (bitsOf(nits) + (1u << (kShift - 1))) >> kShift;
        if (index < m_first) return 0;
        return m_codes[std::min<size_t>(index - m_first, m_codes.size() - 1)];
    }

private:
    uint32_t m_first = 0;
    std::vector<uint16_t> m_codes;
};

const PqTable& pqTable() {
    static const PqTable table;
    return table;
}

inline float luminance(const float* bgr) {
    return float(kWb) * bgr[0] + float(kWg) * bgr[1] + float(kWr) * bgr[2];
}

// Distribution of luminance over a map, binned by the float's exponent and
// top 11 mantissa bits: every positive float has a bin, each 1/2048 of its
// octave wide (a 2800th of a stop), so one pass needs no range first and no
// logarithm per sample.
struct LuminanceHistogram {
    static constexpr int kShift = 12;
    static constexpr uint32_t kBins = 0x7F800000u >> kShift; // up to infinity
    std::vector<uint32_t> counts = std::vector<uint32_t>(kBins, 0);
    uint64_t dark = 0; // samples without light (zero, negative, not a number)
    uint64_t total = 0;

    // Y at the quantile q (0..1), linear within the bin.
    double quantile(double q) const {
        const double rank = q * double(total);
        double seen = double(dark);
        if (rank < seen || total == dark) return 0.0;
        for (uint32_t i = 0; i < kBins; ++i) {
            if (counts[i] == 0) continue;
            const double next = seen + double(counts[i]);
            if (rank < next) {
                const double low = floatOf(i << kShift), high = floatOf((i + 1) << kShift);
                return low + (high - low) * (rank - seen) / double(counts[i]);
            }
            seen = next;
        }
        return 0.0;
    }
};

LuminanceHistogram histogramOf(const cv::Mat& radiance) {
    LuminanceHistogram histogram;
    histogram.total = uint64_t(radiance.total());
    std::mutex lock;
    // A few strips, each with its own counts, merged once.
    const int strips = std::max(1, std::min(cv::getNumThreads(), radiance.rows));
    cv::parallel_for_(cv::Range(0, strips), [&](const cv::Range& range) {
        std::vector<uint32_t> counts(LuminanceHistogram::kBins, 0);
        uint64_t dark = 0;
        for (int strip = range.start; strip < range.end; ++strip) {
            const int first = radiance.rows * strip / strips;
            const int last = radiance.rows * (strip + 1) / strips;
            for (int y = first; y < last; ++y) {
                const float* p = radiance.ptr<float>(y);
                for (int x = 0; x < radiance.cols; ++x, p += 3) {
                    const uint32_t bin = bitsOf(luminance(p)) >> LuminanceHistogram::kShift;
                    // Negative values have the sign bit set and land past the end.
                    if (bin == 0 || bin >= LuminanceHistogram::kBins)
                        ++dark;
                    else
                        ++counts[bin];
                }
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        histogram.dark += dark;
        for (uint32_t i = 0; i < LuminanceHistogram::kBins; ++i)
            histogram.counts[i] += counts[i];
    });
    return histogram;
}

// The roll-off's slope at its start, a / (1 - e^-a), as a function of its
// exponent a: 1 at a = 0, increasing, towards 0 and infinity at the ends.
double startSlope(double a) {
    return std::abs(a) < 1e-9 ? 1.0 : a / -std::expm1(-a);
}
} // namespace

double pqEncode(double nits) {
    return pqUnclamped(std::clamp(nits, 0.0, 10000.0));
}

double pqDecode(double signal) {
    const double p = std::pow(std::clamp(signal, 0.0, 1.0), 1.0 / kM2);
    return 10000.0 * std::pow(std::max(p - kC1, 0.0) / (kC2 - kC3 * p), 1.0 / kM1);
}

// In the PQ domain, with x running from 0 at kneeStart to 1 at kneeTop,
// the light follows (1 - e^(-a·x)) / (1 - e^(-a)) of the way from kneeStart
// to the peak. Its slope at the start is chosen to
// continue the straight part's, so the curve has no corner there; a > 0
// compresses highlights that lie beyond the peak, a < 0 spreads out those
// that fall short of it. Either way it rises steadily to exactly 1.
double Curve::displayLight(double scaled) const {
    if (!(scaled > 0.0)) return 0.0;
    if (!(kneeTop > kneeStart)) return std::min(scaled, peak);
    if (scaled <= kneeStart) return scaled;
    if (scaled >= kneeTop) return peak;
    const double s = pqUnclamped(kneeStart);
    const double x = (pqUnclamped(scaled) - s) / (pqUnclamped(kneeTop) - s);
    const double f = std::abs(shape) < 1e-9 ? x : std::expm1(-shape * x) / std::expm1(-shape);
    return pqDecode(s + (pqEncode(peak) - s) * f);
}

double medianLinearLuminance(const QImage& image) {
    if (image.isNull()) return -1.0;
    const QImage rgb = image.format() == QImage::Format_RGB888
                           ? image
                           : image.convertToFormat(QImage::Format_RGB888);
    std::array<double, 256> linear{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        linear[size_t(v)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    // Bins of 1/65536: far finer than the 8-bit steps themselves.
    constexpr int kBins = 65536;
    std::vector<uint32_t> counts(kBins + 1, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* p = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, p += 3) {
            const double value = kWr * linear[p[0]] + kWg * linear[p[1]] + kWb * linear[p[2]];
            ++counts[size_t(std::lround(value * kBins))];
        }
    }
    const uint64_t half = (uint64_t(rgb.width()) * uint64_t(rgb.height()) + 1) / 2;
    uint64_t seen = 0;
    for (int i = 0; i <= kBins; ++i) {
        seen += counts[size_t(i)];
        if (seen >= half) return double(i) / kBins;
    }
    return 1.0;
}

Curve curveFor(const cv::Mat& radiance, double referenceMedian, double peak) {
    Curve curve;
    curve.peak = std::clamp(peak, kMinPeak, kMaxPeak);
    CV_Assert(radiance.type() == CV_32FC3);
    const LuminanceHistogram histogram = histogramOf(radiance);
    const double median = histogram.quantile(0.5);
    // A dark 8-bit result still gets its shadows above black; a map whose
    // median is dark (night scenes) is scaled on what light it has.
    const double target = kReferenceWhite * std::clamp(referenceMedian, 1.0 / 1024.0, 1.0);
    const double base = median > 0.0 ? median : histogram.quantile(0.9);
    if (!(base > 0.0)) {
        curve.scale = 0.0;
        return curve;
    }
    curve.scale = target / base;
    curve.kneeTop = curve.scale * histogram.quantile(0.999);
    curve.kneeStart = std::min(kReferenceWhite, 0.5 * curve.kneeTop);
    if (curve.kneeTop > curve.kneeStart) {
        const double s = pqUnclamped(curve.kneeStart);
        const double wanted = (pqUnclamped(curve.kneeTop) - s) / (pqEncode(curve.peak) - s);
        // startSlope() increases: bisection finds its inverse.
        double low = -200.0, high = 200.0;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (low + high);
            (startSlope(mid) < wanted ? low : high) = mid;
        }
        curve.shape = 0.5 * (low + high);
    }
    return curve;
}

cv::Mat toPq10(const cv::Mat& radiance, const Curve& curve) {
    CV_Assert(radiance.type() == CV_32FC3);
    cv::Mat out(radiance.size(), CV_16UC3);
    const PqTable& table = pqTable();
    // The gain of the roll-off by k·Y, at the same float-bit steps as the
    // PQ table, from kneeStart to kneeTop; a few thousand entries.
    const bool rollOff = curve.kneeTop > curve.kneeStart;
    constexpr int kShift = PqTable::kShift;
    const uint32_t first = bitsOf(float(curve.kneeStart)) >> kShift;
    const uint32_t last = rollOff ? (bitsOf(float(curve.kneeTop)) >> kShift) + 1 : first;
    std::vector<float> gains(last - first + 1);
    for (uint32_t i = first; i <= last; ++i) {
        const double scaled = floatOf(i << kShift);
        gains[i - first] = float(curve.displayLight(scaled) / scaled);
    }
    const float k = float(curve.scale), peak = float(curve.peak);
    const float start = float(curve.kneeStart), top = float(curve.kneeTop);
    cv::parallel_for_(cv::Range(0, radiance.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float* p = radiance.ptr<float>(y);
            uint16_t* q = out.ptr<uint16_t>(y);
            for (int x = 0; x < radiance.cols; ++x, p += 3, q += 3) {
                const float b = std::max(p[0], 0.0f) * k, g = std::max(p[1], 0.0f) * k,
                            r = std::max(p[2], 0.0f) * k;
                const float scaled = luminance(p) * k;
                float gain = 1.0f;
                if (!rollOff) {
                    if (scaled > peak) gain = peak / scaled;
                } else if (scaled >= top) {
                    gain = peak / scaled;
                } else if (scaled > start) {
                    const uint32_t index = (bitsOf(scaled) + (1u << (kShift - 1))) >> kShift;
                    gain = gains[std::min<size_t>(index - first, gains.size() - 1)];
                }
                float c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = gain * (kTo2020[i][0] * r + kTo2020[i][1] * g + kTo2020[i][2] * b);
                const float brightest = std::max({c[0], c[1], c[2]});
                if (brightest > peak) {
                    const float dim = peak / brightest;
                    for (float& v : c)
                        v *= dim;
                }
                for (int i = 0; i < 3; ++i)
                    q[i] = table.code(c[i]);
            }
        }
    });
    return out;
}

} // namespace LxHdrMapping
