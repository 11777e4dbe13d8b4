#include "LxCVEngine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <random>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

namespace {

using Histogram = std::array<uint64_t, 256>;

// 0.299 rounded to single precision, the red weight of the masks' luma.
constexpr float kRedLuma = 0.29899999499320984f;
// Bias of the exponent-bits power: the upper word of 1.0 less the correction
// that centres the approximation's error.
constexpr double kPowBias = 1072632447.0;
// Cap of the curve exponent 1 / gamma; gamma reaches 0 at amount -100.
constexpr double kMaxExponent = 1e6;

// Gives dst src's geometry (a no-op for the caller's matching buffers).
void matchGeometry(const cv::Mat& src, cv::Mat& dst) {
    dst.create(src.size(), src.type());
}

// Writes result into dst's own memory; a fresh matrix in dst would leave the
// caller's buffer stale.
void copyInto(const cv::Mat& result, cv::Mat& dst) {
    uchar* const before = dst.data;
    result.copyTo(dst);
    CV_Assert(dst.data == before);
}

// One 256-bin histogram over every channel byte of an 8-bit image.
Histogram jointHistogram(const cv::Mat& src) {
    Histogram total{};
    std::mutex merge;
    const int rowBytes = src.cols * src.channels();
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        Histogram local{};
        for (int y = range.start; y < range.end; ++y) {
            const uchar* p = src.ptr<uchar>(y);
            for (int x = 0; x < rowBytes; ++x)
                ++local[p[x]];
        }
        std::lock_guard<std::mutex> guard(merge);
        for (int i = 0; i < 256; ++i)
            total[i] += local[i];
    });
    return total;
}

// dst = lut[src] byte by byte, in dst's memory.
void applyLut(const cv::Mat& src, cv::Mat& dst, const uchar lut[256]) {
    matchGeometry(src, dst);
    const cv::Mat table(1, 256, CV_8UC1, const_cast<uchar*>(lut));
    uchar* const before = dst.data;
    cv::LUT(src, table, dst);
    CV_Assert(dst.data == before);
}

// 32-bit uniform generator (splitmix64 output folded to 32 bits).
struct GrainRandom {
    uint64_t state;
    uint32_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
};

uchar clampByte(int v) {
    return uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// One channel byte through the curve: x^(1/gamma) scaled by 1 / (1 - offset).
uchar curveByte(double x, double exponent, double scale) {
    float v = float(LxCVEngine::fastPow(x, exponent) * scale);
    v = std::min(1.0f, std::max(0.0f, v));
    return uchar(std::floor(v * 255.0f));
}

double curveExponent(float gamma) {
    return gamma > 1.0 / kMaxExponent ? 1.0 / double(gamma) : kMaxExponent;
}

} // namespace

void LxCVEngine::setImage(LxBGRData* image) {
    if (!image || !image->data || image->width <= 0 || image->height <= 0) {
        sourceImage = cv::Mat();
    } else {
        sourceImage = cv::Mat(image->height, image->width, CV_8UC3, image->data, image->pitch);
    }
    calcMask();
}

void LxCVEngine::calcMask() {
    highlightMask = highlightWeight = shadowMask = shadowWeight = cv::Mat();
    highlightMean = shadowMean = cv::Scalar();
    if (sourceImage.empty()) return;
    const cv::Mat& src = sourceImage;
    highlightWeight.create(src.size(), CV_32FC1);
    shadowWeight.create(src.size(), CV_32FC1);
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const uchar* p = src.ptr<uchar>(y);
            float* hw = highlightWeight.ptr<float>(y);
            float* sw = shadowWeight.ptr<float>(y);
            for (int x = 0; x < src.cols; ++x, p += 3) {
                const float luma = (kRedLuma * p[2] + 0.587f * p[1] + 0.114f * p[0]) / 255.0f;
                hw[x] = luma * luma;
                sw[x] = (1.0f - luma) * (1.0f - luma);
            }
        }
    });
    highlightMean = cv::mean(highlightWeight);
    shadowMean = cv::mean(shadowWeight);
    cv::compare(highlightWeight, highlightMean[0], highlightMask, cv::CMP_GE);
    cv::compare(shadowWeight, shadowMean[0], shadowMask, cv::CMP_GE);
}

void LxCVEngine::runEngine(const cv::Mat& src, cv::Mat& dst) {
    if (src.data != dst.data) copyInto(src, dst);
    if (dst.empty()) return;
    if (params.colorCorrection) LCC(dst, dst);
    if (params.contrastEnhance) clahe(dst, dst, params.clipLimit, cv::Size(8, 8));
    if (params.colorEnhance) equalizer(dst, dst);
    if (params.colorEqualize) colorEqualization(dst, dst);
    // The photo filters read their source after writing parts of the output,
    // so they run into a temporary.
    cv::Mat filtered;
    if (params.detailEnhance) {
        cv::detailEnhance(dst, filtered, 100, 0.1f);
        copyInto(filtered, dst);
    }
    if (params.edgePreserve) {
        cv::edgePreservingFilter(dst, filtered, cv::RECURS_FILTER, 60, 0.4f);
        copyInto(filtered, dst);
    }
    if (params.colorDenoise) {
        cv::fastNlMeansDenoisingColored(dst, filtered, 5, 3, 7, 21);
        copyInto(filtered, dst);
    }
    if (params.grain) grainy(dst, dst, 25);
}

void LxCVEngine::runHightlightAndShadow(const cv::Mat& src, cv::Mat& dst) {
    if (src.data != dst.data) copyInto(src, dst);
    if (params.highlight != 0) highlight(dst, dst, params.highlight);
    if (params.shadow != 0) shadow(dst, dst, params.shadow);
}

void LxCVEngine::LCC(const cv::Mat& src, cv::Mat& dst) {
    CV_Assert(src.type() == CV_8UC3);
    // Inverted intensity (blue plus twice green; red is left out), blurred
    // into a neighbourhood brightness.
    cv::Mat mask(src.size(), CV_8UC1);
    for (int y = 0; y < src.rows; ++y) {
        const uchar* p = src.ptr<uchar>(y);
        uchar* m = mask.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, p += 3)
            m[x] = uchar(255 - (p[0] + 2 * p[1]) / 3);
    }
    cv::GaussianBlur(mask, mask, cv::Size(41, 41), 4.0, 0);
    // out = (v / 255)^e * 255 with e = 2^((128 - M) / 128): one table row per mask value.
    std::vector<uchar> table(256 * 256);
    for (int m = 0; m < 256; ++m) {
        const double e = float(std::pow(2.0, (128 - m) / 128.0));
        for (int v = 0; v < 256; ++v)
            table[m * 256 + v] = uchar(std::floor(std::pow(v / 255.0, e) * 255.0));
    }
    matchGeometry(src, dst);
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const uchar* p = src.ptr<uchar>(y);
            const uchar* m = mask.ptr<uchar>(y);
            uchar* d = dst.ptr<uchar>(y);
            for (int x = 0; x < src.cols; ++x, p += 3, d += 3) {
                const uchar* row = &table[m[x] * 256];
                d[0] = row[p[0]];
                d[1] = row[p[1]];
                d[2] = row[p[2]];
            }
        }
    });
}

void LxCVEngine::clahe(const cv::Mat& src, cv::Mat& dst, double clipLimit, cv::Size tileGridSize) {
    CV_Assert(src.type() == CV_8UC3);
    cv::Mat lab;
    cv::cvtColor(src, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    cv::Ptr<cv::CLAHE> equaliser = cv::createCLAHE(clipLimit, tileGridSize);
    equaliser->setClipLimit(clipLimit);
    cv::Mat lightness;
    equaliser->apply(planes[0], lightness);
    planes[0] = lightness;
    cv::merge(planes, lab);
    matchGeometry(src, dst);
    uchar* const before = dst.data;
    cv::cvtColor(lab, dst, cv::COLOR_Lab2BGR);
    CV_Assert(dst.data == before);
}

void LxCVEngine::equalizer(const cv::Mat& src, cv::Mat& dst) {
    CV_Assert(src.depth() == CV_8U);
    const Histogram h = jointHistogram(src);
    const float n = float(double(src.total()) * src.channels());
    uchar lut[256];
    float c = 0.0f;
    for (int i = 0; i < 256; ++i) {
        c += float(h[i]) / n;
        lut[i] = uchar(std::clamp(std::rint(255.0f * c + 0.5f), 0.0f, 255.0f));
    }
    applyLut(src, dst, lut);
}

void LxCVEngine::colorEqualization(const cv::Mat& src, cv::Mat& dst) {
    CV_Assert(src.depth() == CV_8U);
    const Histogram h = jointHistogram(src);
    const double n = double(src.total()) * src.channels();
    uchar lut[256];
    uint64_t sum = 0;
    for (int i = 0; i < 256; ++i) {
        sum += h[i];
        lut[i] = uchar(std::min(255.0, std::floor(double(sum) / n * 255.0)));
    }
    applyLut(src, dst, lut);
}

void LxCVEngine::grainy(const cv::Mat& src, cv::Mat& dst, int amount) {
    CV_Assert(src.depth() == CV_8U);
    const int g = std::clamp(amount, 0, 50);
    if (src.data != dst.data) copyInto(src, dst);
    if (g == 0) return;
    const uint64_t seed = (uint64_t(std::random_device{}()) << 32) | std::random_device{}();
    const int rowBytes = dst.cols * dst.channels();
    const uint32_t span = uint32_t(2 * g);
    cv::parallel_for_(cv::Range(0, dst.rows), [&](const cv::Range& range) {
        GrainRandom random{seed ^ (uint64_t(range.start) * 0xD1B54A32D192ED03ull)};
        for (int y = range.start; y < range.end; ++y) {
            uchar* p = dst.ptr<uchar>(y);
            for (int x = 0; x < rowBytes; ++x)
                p[x] = clampByte(p[x] + int(random.next() % span) - g);
        }
    });
}

void LxCVEngine::highlight(const cv::Mat& src, cv::Mat& dst, int amount) const {
    applyCurve(src, dst, amount, highlightMask, highlightWeight, highlightMean[0]);
}

void LxCVEngine::shadow(const cv::Mat& src, cv::Mat& dst, int amount) const {
    applyCurve(src, dst, amount, shadowMask, shadowWeight, shadowMean[0]);
}

double LxCVEngine::fastPow(double x, double e) {
    int64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const double upper = e * (double(int32_t(bits >> 32)) - kPowBias) + kPowBias;
    // Outside the integer range the power is 0 for every x < 1 (a huge
    // exponent); the curve treats the x = 1 end the same way.
    if (!(upper >= double(INT32_MIN) && upper <= double(INT32_MAX))) return 0.0;
    const int64_t word = int64_t(uint64_t(uint32_t(int32_t(upper))) << 32);
    double result;
    std::memcpy(&result, &word, sizeof result);
    return result;
}

void LxCVEngine::applyCurve(const cv::Mat& src, cv::Mat& dst, int amount, const cv::Mat& mask,
                            const cv::Mat& weight, double mean) const {
    CV_Assert(src.type() == CV_8UC3);
    if (src.data != dst.data) copyInto(src, dst);
    amount = std::clamp(amount, -100, 100);
    if (amount == 0 || mask.size() != src.size()) return;
    // t is the offset and 4t + 1 the exponent divisor at full strength (inside
    // the mask); outside it both grow with weight / mean.
    const float t = float(amount) / 100.0f * 0.25f;
    const float fullGamma = 4.0f * t + 1.0f;
    const double invMean = mean > 0.0 ? 1.0 / mean : 0.0;
    const double gammaSlope = (double(fullGamma) - 1.0) * invMean;
    double xs[256];
    for (int v = 0; v < 256; ++v)
        xs[v] = double(float(v) / 255.0f);
    uchar inside[256];
    const double insideExponent = curveExponent(fullGamma);
    const double insideScale = 1.0 / (1.0 - double(t));
    for (int v = 0; v < 256; ++v)
        inside[v] = curveByte(xs[v], insideExponent, insideScale);

    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const uchar* k = mask.ptr<uchar>(y);
            const float* w = weight.ptr<float>(y);
            uchar* d = dst.ptr<uchar>(y);
            for (int x = 0; x < src.cols; ++x, d += 3) {
                if (k[x] == 255) {
                    d[0] = inside[d[0]];
                    d[1] = inside[d[1]];
                    d[2] = inside[d[2]];
                    continue;
                }
                const float gamma = float(w[x] * gammaSlope + 1.0);
                const float offset = float(w[x] * invMean * t);
                const double exponent = curveExponent(gamma);
                const double scale = 1.0 / (1.0 - double(offset));
                d[0] = curveByte(xs[d[0]], exponent, scale);
                d[1] = curveByte(xs[d[1]], exponent, scale);
                d[2] = curveByte(xs[d[2]], exponent, scale);
            }
        }
    });
}
