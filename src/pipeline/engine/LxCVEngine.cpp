#include "LxCVEngine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>
#include <new>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "LookFilters.h"

namespace {

using Histogram = std::array<uint64_t, 256>;

// 0.299 rounded to single precision, the red weight of the masks' luma.
constexpr float kRedLuma = 0.29899999499320984f;
// Bias of the exponent-bits power: the upper word of 1.0 less the correction
// that centres the approximation's error.
constexpr double kPowBias = 1072632447.0;
// Cap of the curve exponent 1 / gamma; gamma reaches 0 at amount -100.
constexpr double kMaxExponent = 1e6;

// The highlight and shadow curves take their strength in steps: a step plane
// holds kInsideStep inside the mask and the step of r = weight / mean
// (0 <= r < 1) elsewhere. Evaluating x^(1/gamma) three times per pixel would
// cost several times the rest of a highlight drag; one of the 255 steps moves
// gamma by at most 1/255, under a level at everyday amounts and well inside
// the 4 % of the power approximation itself.
constexpr int kInsideStep = 255;

cv::Mat curveSteps(const cv::Mat& mask, const cv::Mat& weight, double mean) {
    cv::Mat steps(mask.size(), CV_8UC1);
    const double perWeight = mean > 0.0 ? kInsideStep / mean : 0.0;
    cv::parallel_for_(cv::Range(0, mask.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const uchar* k = mask.ptr<uchar>(y);
            const float* w = weight.ptr<float>(y);
            uchar* s = steps.ptr<uchar>(y);
            // Outside the mask weight < mean; the bound only guards rounding.
            for (int x = 0; x < mask.cols; ++x)
                s[x] = k[x] == 255 ? uchar(kInsideStep)
                                   : uchar(std::min(w[x] * perWeight, kInsideStep - 1.0));
        }
    });
    return steps;
}

// Gives dst src's geometry (a no-op for the caller's matching buffers).
void matchGeometry(const cv::Mat& src, cv::Mat& dst) {
    dst.create(src.size(), src.type());
}

// Writes result into dst's own memory; a fresh matrix in dst would leave the
// caller's buffer stale.
void copyInto(const cv::Mat& result, cv::Mat& dst) {
    uchar* const before = dst.data;
    result.copyTo(dst);
    CV_Assert(before == nullptr || dst.data == before);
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

// The grain of photo byte column x (pixel column times 3 plus channel) in
// row y: a splitmix64 hash of the position, so any pixel's grain is known
// without drawing everything before it.
constexpr uint64_t kGrainSeed = 0x76656C6D6F7261ull;

int grainAt(uint64_t y, uint64_t x, uint32_t span, int g) {
    uint64_t z = kGrainSeed + ((y << 32) | x) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    const uint32_t r = uint32_t((z ^ (z >> 31)) >> 32);
    // r * span / 2^32: uniform in 0 .. span - 1 like r mod span, without a division.
    return int((uint64_t(r) * span) >> 32) - g;
}

// Photo pixels [first, end) that pixel i of an image at the given scale
// stands for; at least one.
void footprint(int i, double perPixel, int& first, int& end) {
    first = int(i * perPixel);
    end = std::max(first + 1, int((i + 1) * perPixel));
}

uchar clampByte(int v) {
    return uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// v / 255 in single precision, widened: the curve's input per byte value.
struct CurveInputs {
    double x[256];
    CurveInputs() {
        for (int v = 0; v < 256; ++v)
            x[v] = double(float(v) / 255.0f);
    }
};
const CurveInputs curveInputs;

double curveExponent(float gamma) {
    return gamma > 1.0 / kMaxExponent ? 1.0 / double(gamma) : kMaxExponent;
}

// One channel byte through the curve: x^(1/gamma) scaled by 1 / (1 - offset),
// limited to 0..1; the truncation is the floor as the value is not negative.
uchar curveByte(uchar value, double exponent, double scale) {
    float v = float(LxCVEngine::fastPow(curveInputs.x[value], exponent) * scale);
    v = std::min(1.0f, std::max(0.0f, v));
    return uchar(v * 255.0f);
}

// A highlight or shadow curve prepared for one amount: one byte table per
// strength step of the engine's step plane (see curveSteps).
struct Curve {
    const cv::Mat* steps = nullptr;
    std::vector<uchar> tables; // 256 steps by 256 values

    const uchar* table(int step) const { return &tables[size_t(step) * 256]; }

    // False when the curve changes nothing (amount 0, or no masks for this size).
    bool prepare(int amount, const cv::Mat& stepPlane, cv::Size size) {
        amount = std::clamp(amount, -100, 100);
        if (amount == 0 || stepPlane.size() != size) return false;
        steps = &stepPlane;
        tables.resize(256 * 256);
        const float t = float(amount) / 100.0f * 0.25f;
        const float fullGamma = 4.0f * t + 1.0f;
        for (int step = 0; step < 256; ++step) {
            // Outside the mask gamma = r (Gamma - 1) + 1 and offset = r t with
            // r = weight / mean; inside (the last step) r is 1.
            const bool inside = step == kInsideStep;
            const double r = (step + 0.5) / kInsideStep;
            const float gamma = inside ? fullGamma : float(r * (double(fullGamma) - 1.0) + 1.0);
            const float offset = inside ? t : float(r * t);
            const double exponent = curveExponent(gamma);
            const double scale = 1.0 / (1.0 - double(offset));
            for (int v = 0; v < 256; ++v)
                tables[size_t(step) * 256 + v] = curveByte(uchar(v), exponent, scale);
        }
        return true;
    }
};

// Writes src through the curves, in order, into dst; one pass gives the same
// bytes as one pass per curve. src may be dst.
template <int Count>
void curveRows(const cv::Mat& src, cv::Mat& dst, const Curve* curves, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const uchar* p = src.ptr<uchar>(y);
        uchar* d = dst.ptr<uchar>(y);
        const uchar* first = curves[0].steps->ptr<uchar>(y);
        const uchar* second = curves[Count - 1].steps->ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, p += 3, d += 3) {
            const uchar* a = curves[0].table(first[x]);
            uchar b = a[p[0]], g = a[p[1]], r = a[p[2]];
            if (Count > 1) {
                const uchar* c = curves[1].table(second[x]);
                b = c[b], g = c[g], r = c[r];
            }
            d[0] = b, d[1] = g, d[2] = r;
        }
    }
}

// Rows between two polls of the stop flag: a few milliseconds of work.
constexpr int kRowsPerPoll = 32;

// False when the stop flag ended it early.
bool applyCurves(const cv::Mat& src, cv::Mat& dst, const Curve* curves, int count,
                 const LxStopFlag* stop = nullptr) {
    matchGeometry(src, dst);
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; y += kRowsPerPoll) {
            if (lxStopRequested(stop)) return;
            const int end = std::min(range.end, y + kRowsPerPoll);
            if (count > 1)
                curveRows<2>(src, dst, curves, y, end);
            else
                curveRows<1>(src, dst, curves, y, end);
        }
    });
    return !lxStopRequested(stop);
}

} // namespace

void LxCVEngine::prepareLab() {
    static const bool filled = [] {
        cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar::all(0)), lab, back;
        cv::cvtColor(pixel, lab, cv::COLOR_BGR2Lab);
        cv::cvtColor(lab, back, cv::COLOR_Lab2BGR);
        return true;
    }();
    (void)filled;
}

void LxCVEngine::setImage(LxBGRData* image) {
    if (!image || !image->data || image->width <= 0 || image->height <= 0) {
        sourceImage = cv::Mat();
    } else {
        sourceImage = cv::Mat(image->height, image->width, CV_8UC3, image->data, image->pitch);
    }
    highlightMask = highlightWeight = shadowMask = shadowWeight = cv::Mat();
    highlightSteps = shadowSteps = cv::Mat();
    sourceLab = sourceLightness = cv::Mat();
    scratch = LxCVScratch();
    highlightMean = shadowMean = cv::Scalar();
    masksDue = !sourceImage.empty();
}

void LxCVEngine::ensureMasks() {
    if (masksDue) calcMask();
}

void LxCVEngine::calcMask() {
    masksDue = false;
    highlightMask = highlightWeight = shadowMask = shadowWeight = cv::Mat();
    highlightSteps = shadowSteps = cv::Mat();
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
    highlightSteps = curveSteps(highlightMask, highlightWeight, highlightMean[0]);
    shadowSteps = curveSteps(shadowMask, shadowWeight, shadowMean[0]);
}

bool LxCVEngine::runEngine(const cv::Mat& src, cv::Mat& dst, const LxStopFlag* stop) {
    if (src.empty()) return true;
    CV_Assert(src.type() == CV_8UC3);
    matchGeometry(src, dst);
    // The first step reads src and writes dst, the rest work on dst, so no
    // step pays for a copy of the photo first.
    const cv::Mat* in = &src;
    // For a preview, the full-size photo's lightness of what `in` holds, as
    // long as it is known.
    const bool ofSource = src.data == sourceImage.data;
    const cv::Mat* photoLightness =
        ofSource && fullSizeLightness.size() != src.size() && !fullSizeLightness.empty()
            ? &fullSizeLightness
            : nullptr;
    if (params.colorCorrection) {
        LCC(*in, dst, &scratch, detailScale);
        in = &dst;
        photoLightness = nullptr;
    }
    if (lxStopRequested(stop)) return false;
    if (params.contrastEnhance) {
        if (in == &src && ofSource) {
            photoLightness = claheOfSource(dst);
        } else {
            clahe(*in, dst, params.clipLimit, cv::Size(8, 8), &scratch);
            photoLightness = nullptr;
        }
        in = &dst;
    }
    if (lxStopRequested(stop)) return false;
    if (params.colorEnhance) {
        equalizer(*in, dst);
        in = &dst;
        photoLightness = nullptr;
    }
    if (lxStopRequested(stop)) return false;
    if (params.colorEqualize) {
        colorEqualization(*in, dst);
        in = &dst;
        photoLightness = nullptr;
    }
    if (lxStopRequested(stop) || !runLooks(in, dst, photoLightness, stop) || lxStopRequested(stop))
        return false;
    if (params.grain) {
        grainy(*in, dst, 25, detailScale);
        in = &dst;
    }
    if (in == &src && src.data != dst.data) copyInto(src, dst);
    return true;
}

bool LxCVEngine::runLooks(const cv::Mat*& in, cv::Mat& dst, const cv::Mat* photoLightness,
                          const LxStopFlag* stop) const {
    if (looks == Looks::OpenCVReference) {
        referenceLooks(in, dst);
        return true;
    }
    // Ours read and write in place, so every step goes straight into dst.
    auto done = [&](int status) {
        if (status == kLookRejected) throw std::bad_alloc();
        in = &dst;
        return status == kLookDone;
    };
    auto image = [&] { return LookImage{in->data, in->cols, in->rows, int(in->step)}; };
    const int pitch = int(dst.step);
    // The domain transform's spatial sigma is in pixels: a preview smooths
    // over the same share of the scene as the photo does.
    const float sigmaScale = float(detailScale);
    if (params.detailEnhance) {
        const int status =
            photoLightness
                ? LookDetailEnhancePreview(image(),
                                           LookImage{photoLightness->data, photoLightness->cols,
                                                     photoLightness->rows,
                                                     int(photoLightness->step)},
                                           dst.data, pitch, 100 * sigmaScale, 0.1f, stop)
                : LookDetailEnhance(image(), dst.data, pitch, 100 * sigmaScale, 0.1f, stop);
        if (!done(status)) return false;
    }
    if (params.edgePreserve &&
        !done(LookEdgePreserve(image(), dst.data, pitch, 60 * sigmaScale, 0.4f, stop)))
        return false;
    if (params.colorDenoise &&
        !done(LookDenoiseColoured(image(), dst.data, pitch, 5, 3, 7, 21, stop)))
        return false;
    return true;
}

void LxCVEngine::referenceLooks(const cv::Mat*& in, cv::Mat& dst) const {
    // The photo filters read their source after writing parts of the output,
    // so they run into a temporary.
    cv::Mat filtered;
    if (params.detailEnhance) {
        cv::detailEnhance(*in, filtered, 100, 0.1f);
        copyInto(filtered, dst);
        in = &dst;
    }
    if (params.edgePreserve) {
        cv::edgePreservingFilter(*in, filtered, cv::RECURS_FILTER, 60, 0.4f);
        copyInto(filtered, dst);
        in = &dst;
    }
    if (params.colorDenoise) {
        cv::fastNlMeansDenoisingColored(*in, filtered, 5, 3, 7, 21);
        copyInto(filtered, dst);
        in = &dst;
    }
}

bool LxCVEngine::runHightlightAndShadow(const cv::Mat& src, cv::Mat& dst, const LxStopFlag* stop) {
    CV_Assert(src.type() == CV_8UC3);
    if (params.highlight != 0 || params.shadow != 0) ensureMasks();
    // Shadow applies to the result of highlight, pixel by pixel.
    Curve curves[2];
    int count = 0;
    if (curves[count].prepare(params.highlight, highlightSteps, src.size())) ++count;
    if (curves[count].prepare(params.shadow, shadowSteps, src.size())) ++count;
    if (count == 0) {
        if (src.data != dst.data) copyInto(src, dst);
        return true;
    }
    uchar* const before = dst.data;
    const bool done = applyCurves(src, dst, curves, count, stop);
    CV_Assert(before == nullptr || dst.data == before);
    return done;
}

void LxCVEngine::LCC(const cv::Mat& src, cv::Mat& dst, LxCVScratch* scratch, double scale) {
    CV_Assert(src.type() == CV_8UC3);
    LxCVScratch local;
    cv::Mat& mask = (scratch ? *scratch : local).mask;
    // Inverted intensity (blue plus twice green; red is left out), blurred
    // into a neighbourhood brightness.
    mask.create(src.size(), CV_8UC1);
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const uchar* p = src.ptr<uchar>(y);
            uchar* m = mask.ptr<uchar>(y);
            for (int x = 0; x < src.cols; ++x, p += 3)
                m[x] = uchar(255 - (p[0] + 2 * p[1]) / 3);
        }
    });
    // 41 x 41, sigma 4 on the photo; a preview blurs over the same share of the scene.
    if (!(scale > 0.0 && scale < 1.0)) scale = 1.0;
    const int side = 2 * int(20.0 * scale + 0.5) + 1;
    cv::GaussianBlur(mask, mask, cv::Size(side, side), 4.0 * scale, 0);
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

void LxCVEngine::clahe(const cv::Mat& src, cv::Mat& dst, double clipLimit, cv::Size tileGridSize,
                       LxCVScratch* scratch) {
    CV_Assert(src.type() == CV_8UC3);
    LxCVScratch local;
    LxCVScratch& s = scratch ? *scratch : local;
    prepareLab();
    cv::cvtColor(src, s.lab, cv::COLOR_BGR2Lab);
    cv::extractChannel(s.lab, s.lightness, 0);
    cv::Ptr<cv::CLAHE> equaliser = cv::createCLAHE(clipLimit, tileGridSize);
    equaliser->setClipLimit(clipLimit);
    equaliser->apply(s.lightness, s.equalised);
    cv::insertChannel(s.equalised, s.lab, 0);
    matchGeometry(src, dst);
    uchar* const before = dst.data;
    cv::cvtColor(s.lab, dst, cv::COLOR_Lab2BGR);
    CV_Assert(dst.data == before);
}

const cv::Mat* LxCVEngine::claheOfSource(cv::Mat& dst) {
    if (sourceLightness.empty()) {
        cv::cvtColor(sourceImage, sourceLab, cv::COLOR_BGR2Lab);
        cv::extractChannel(sourceLab, sourceLightness, 0);
    }
    cv::Ptr<cv::CLAHE> equaliser = cv::createCLAHE(params.clipLimit, cv::Size(8, 8));
    equaliser->setClipLimit(params.clipLimit);
    const bool preview =
        !fullSizeLightness.empty() && fullSizeLightness.size() != sourceImage.size();
    if (preview) {
        equaliser->apply(fullSizeLightness, scratch.fullSizeEqualised);
        cv::resize(scratch.fullSizeEqualised, scratch.equalised, sourceImage.size(), 0, 0,
                   cv::INTER_AREA);
    } else {
        equaliser->apply(sourceLightness, scratch.equalised);
    }
    cv::insertChannel(scratch.equalised, sourceLab, 0);
    matchGeometry(sourceImage, dst);
    uchar* const before = dst.data;
    cv::cvtColor(sourceLab, dst, cv::COLOR_Lab2BGR);
    CV_Assert(dst.data == before);
    return preview ? &scratch.fullSizeEqualised : nullptr;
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

void LxCVEngine::grainy(const cv::Mat& src, cv::Mat& dst, int amount, double scale) {
    CV_Assert(src.depth() == CV_8U);
    const int g = std::clamp(amount, 0, 50);
    if (src.data != dst.data) copyInto(src, dst);
    if (g == 0) return;
    const int channels = dst.channels();
    const uint32_t span = uint32_t(2 * g);
    const double perPixel = scale > 0.0 && scale < 1.0 ? 1.0 / scale : 1.0;
    cv::parallel_for_(cv::Range(0, dst.rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            uchar* p = dst.ptr<uchar>(y);
            if (perPixel == 1.0) {
                for (int x = 0; x < dst.cols * channels; ++x)
                    p[x] = clampByte(p[x] + grainAt(uint64_t(y), uint64_t(x), span, g));
                continue;
            }
            int y0, y1;
            footprint(y, perPixel, y0, y1);
            for (int x = 0; x < dst.cols; ++x) {
                int x0, x1;
                footprint(x, perPixel, x0, x1);
                const int count = (y1 - y0) * (x1 - x0);
                for (int c = 0; c < channels; ++c) {
                    int sum = 0;
                    for (int fy = y0; fy < y1; ++fy)
                        for (int fx = x0; fx < x1; ++fx)
                            sum += grainAt(uint64_t(fy), uint64_t(fx * channels + c), span, g);
                    const int mean = int(std::lround(double(sum) / count));
                    p[x * channels + c] = clampByte(p[x * channels + c] + mean);
                }
            }
        }
    });
}

void LxCVEngine::highlight(const cv::Mat& src, cv::Mat& dst, int amount) const {
    applyCurve(src, dst, amount, highlightSteps);
}

void LxCVEngine::shadow(const cv::Mat& src, cv::Mat& dst, int amount) const {
    applyCurve(src, dst, amount, shadowSteps);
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

void LxCVEngine::applyCurve(const cv::Mat& src, cv::Mat& dst, int amount,
                            const cv::Mat& steps) const {
    CV_Assert(src.type() == CV_8UC3);
    Curve curve;
    if (curve.prepare(amount, steps, src.size()))
        applyCurves(src, dst, &curve, 1);
    else if (src.data != dst.data)
        copyInto(src, dst);
}
