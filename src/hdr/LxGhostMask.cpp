#include "LxGhostMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Histograms read every second pixel of every second row: plenty for 256 bins.
constexpr int kHistogramStep = 2;
// Disagreement tolerance in reference levels beyond the width of the
// interval itself: JPEG artefacts and sensor noise of a few levels, with room.
constexpr float kNoise = 20.f;
// Values at or below kClipLow say only "this dark or darker", at or above
// kClipHigh only "this bright or brighter".
constexpr int kClipLow = 5;
constexpr int kClipHigh = 250;
// Disagreement is judged in blocks of kBlock x kBlock pixels: a block is a
// ghost when at least half of it disagrees.
constexpr int kBlock = 4;
constexpr double kBlockShare = 127.5;
// Cleaning on the block grid: an opening removes speckle narrower than three
// blocks, a dilation covers the soft edges of the moving thing, and a blur
// feathers the weight so that no seam shows where a frame gives way.
constexpr int kOpen = 3;
constexpr int kGrow = 7;
constexpr double kFeatherSigma = 1.0;
// Where a frame gives way, the reference's blindness at its bright end is
// eased in over this many levels below kClipHigh and blurred by this sigma
// in pixels: a hard switch draws the clipping contour of the reference (the
// edge of every bright vein or lamp) as a hard line through the substituted
// region. (No level ramp at the dark end: there the brighter frames carry
// the merge, and any say left to a ghost shows.)
constexpr int kBlindRampHigh = 20;
constexpr double kBlindSpreadSigma = 3.0;

using Histogram = std::array<double, 256>;

// Counts -> cumulative shares (all zero for no counts).
void toCumulative(Histogram& h) {
    for (size_t v = 1; v < 256; ++v)
        h[v] += h[v - 1];
    const double total = h[255];
    if (total > 0)
        for (double& v : h)
            v /= total;
}

// Luma of a B, G, R pixel, weights in 1/256: 29 + 150 + 77.
inline int luma(const uchar* p) {
    return (29 * p[0] + 150 * p[1] + 77 * p[2] + 128) >> 8;
}

// The reference has nothing to say where it is clipped or black.
bool referenceBlind(const uchar* r) {
    return luma(r) <= kClipLow || std::max({r[0], r[1], r[2]}) >= kClipHigh;
}

// The cumulative share of samples at or below each luma level.
Histogram cumulative(const cv::Mat& image) {
    Histogram h{};
    for (int y = 0; y < image.rows; y += kHistogramStep) {
        const uchar* p = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; x += kHistogramStep)
            h[size_t(luma(p + 3 * x))] += 1.0;
    }
    toCumulative(h);
    return h;
}

// The reference level (fractional) at cumulative share q: bin u holds the
// shares (cdf[u - 1], cdf[u]] and spans the levels u - 0.5 .. u + 0.5.
float levelAt(const Histogram& cdf, double q) {
    const size_t u = size_t(std::lower_bound(cdf.begin(), cdf.end(), q) - cdf.begin());
    if (u >= 256) return 255.5f;
    const double below = u ? cdf[u - 1] : 0.0;
    const double mass = cdf[u] - below;
    return float(u) - 0.5f + (mass > 0 ? float((q - below) / mass) : 0.f);
}

// For each luma of the frame, the reference lumas it agrees with.
struct Agreement {
    std::array<uchar, 256> lo, hi;
};

Agreement agreement(const cv::Mat& frame, const cv::Mat& reference) {
    const Histogram f = cumulative(frame), r = cumulative(reference);
    Agreement a;
    for (int v = 0; v < 256; ++v) {
        float lo = levelAt(r, v ? f[size_t(v) - 1] : 0.0);
        float hi = levelAt(r, f[size_t(v)]);
        // A value covering many reference levels is coarse, and its noise is
        // magnified as much: widen by half its width more. (Not by all of it:
        // a ghost's own pixels crowd its bin and would excuse themselves.)
        const float slack = kNoise + 0.5f * (hi - lo);
        lo = v <= kClipLow ? 0.f : lo - slack;
        hi += slack;
        a.lo[size_t(v)] = cv::saturate_cast<uchar>(std::floor(lo));
        a.hi[size_t(v)] = cv::saturate_cast<uchar>(std::ceil(hi));
    }
    return a;
}

// A frame's pixel with a clipped channel only says "this bright or
// brighter": it can prove the reference too dark, never too bright. Where
// the reference itself is clipped or black it has nothing to judge with (and
// glare around lamps would pass for motion), so every frame keeps its say.
bool disagrees(const Agreement& a, const uchar* f, const uchar* r) {
    if (referenceBlind(r)) return false;
    const int fl = luma(f), rl = luma(r);
    const bool frameClipped = std::max({f[0], f[1], f[2]}) >= kClipHigh;
    return rl < a.lo[size_t(fl)] || (rl > a.hi[size_t(fl)] && !frameClipped);
}

// Share of disagreeing pixels per kBlock x kBlock block (255 = all), judged
// on every second pixel of every second row: four samples a block are
// enough for a majority, at a quarter of the work of the full map.
cv::Mat blockShare(const cv::Mat& frame, const cv::Mat& reference) {
    const Agreement a = agreement(frame, reference);
    cv::Mat share((frame.rows + kBlock - 1) / kBlock, (frame.cols + kBlock - 1) / kBlock, CV_8U);
    cv::parallel_for_(cv::Range(0, share.rows), [&](const cv::Range& rows) {
        for (int by = rows.start; by < rows.end; ++by) {
            uchar* out = share.ptr<uchar>(by);
            for (int bx = 0; bx < share.cols; ++bx) {
                int samples = 0, off = 0;
                for (int y = by * kBlock; y < std::min(frame.rows, (by + 1) * kBlock); y += 2) {
                    const uchar* f = frame.ptr<uchar>(y);
                    const uchar* r = reference.ptr<uchar>(y);
                    for (int x = bx * kBlock; x < std::min(frame.cols, (bx + 1) * kBlock); x += 2)
                        ++samples, off += disagrees(a, f + 3 * x, r + 3 * x);
                }
                out[bx] = uchar((255 * off + samples / 2) / samples);
            }
        }
    });
    return share;
}

// Block shares -> cleaned, grown, feathered ghost map on the block grid
// (255 = ghost); empty when no block is a ghost.
cv::Mat ghostBlocks(const cv::Mat& share) {
    cv::Mat ghost;
    cv::threshold(share, ghost, kBlockShare, 255, cv::THRESH_BINARY);
    cv::morphologyEx(ghost, ghost, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(kOpen, kOpen)));
    if (cv::countNonZero(ghost) == 0) return cv::Mat();
    cv::dilate(ghost, ghost, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(kGrow, kGrow)));
    cv::GaussianBlur(ghost, ghost, cv::Size(), kFeatherSigma);
    return ghost;
}

// The frame's weight at frame size (255 = full say); empty when it agrees
// everywhere. `area`, when given, receives a rectangle outside which the
// weight is 255.
cv::Mat frameWeight(const cv::Mat& frame, const cv::Mat& reference, cv::Rect* area = nullptr) {
    const cv::Mat ghost = ghostBlocks(blockShare(frame, reference));
    if (ghost.empty()) return ghost;
    if (area) {
        // One block more each way: the resize below interpolates into it.
        const cv::Rect blocks = cv::boundingRect(ghost);
        *area = cv::Rect((blocks.x - 1) * kBlock, (blocks.y - 1) * kBlock,
                         (blocks.width + 2) * kBlock, (blocks.height + 2) * kBlock) &
                cv::Rect(cv::Point(), frame.size());
    }
    cv::Mat weight = 255 - ghost, full;
    cv::resize(weight, full, frame.size(), 0, 0, cv::INTER_LINEAR);
    return full;
}

} // namespace

cv::Mat lxGhostDisagreement(const cv::Mat& frame, const cv::Mat& reference) {
    CV_Assert(frame.type() == CV_8UC3 && reference.type() == CV_8UC3);
    CV_Assert(frame.size() == reference.size());
    const Agreement a = agreement(frame, reference);
    cv::Mat out(frame.size(), CV_8U);
    cv::parallel_for_(cv::Range(0, frame.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* f = frame.ptr<uchar>(y);
            const uchar* r = reference.ptr<uchar>(y);
            uchar* d = out.ptr<uchar>(y);
            for (int x = 0; x < frame.cols; ++x, f += 3, r += 3) {
                d[x] = disagrees(a, f, r) ? 255 : 0;
            }
        }
    });
    return out;
}

namespace {

// Per channel, the frame's level for each reference level: the reference's
// histogram matched onto the frame's, over the pixels where they agree (a
// ghost's own pixels would bend the match).
std::array<std::array<uchar, 256>, 3> reexposure(const cv::Mat& reference, const cv::Mat& frame,
                                                 const cv::Mat& weight) {
    std::array<Histogram, 3> r{}, f{};
    for (int y = 0; y < frame.rows; y += kHistogramStep) {
        const uchar* pr = reference.ptr<uchar>(y);
        const uchar* pf = frame.ptr<uchar>(y);
        const uchar* w = weight.ptr<uchar>(y);
        for (int x = 0; x < frame.cols; x += kHistogramStep)
            if (w[x] == 255)
                for (size_t c = 0; c < 3; ++c)
                    r[c][pr[3 * x + c]] += 1.0, f[c][pf[3 * x + c]] += 1.0;
    }
    std::array<std::array<uchar, 256>, 3> lut{};
    for (size_t c = 0; c < 3; ++c) {
        toCumulative(r[c]);
        toCumulative(f[c]);
        for (int u = 0; u < 256; ++u) {
            const double middle = 0.5 * ((u ? r[c][size_t(u) - 1] : 0.0) + r[c][size_t(u)]);
            lut[c][size_t(u)] = cv::saturate_cast<uchar>(levelAt(f[c], middle));
        }
    }
    return lut;
}

// How blind the reference is, 0..255, by its brightest channel: full at
// kClipHigh, easing to none kBlindRampHigh levels below.
std::array<uchar, 256> blindnessByMax() {
    std::array<uchar, 256> table{};
    for (int m = 0; m < 256; ++m)
        table[size_t(m)] =
            uchar(std::clamp((m - (kClipHigh - kBlindRampHigh)) * 255 / kBlindRampHigh, 0, 255));
    return table;
}

// The reference's blindness over `area`, faded in space as well. It is
// judged on a grid of 4 x 4 blocks, from four pixels of each, and blurred
// there: the fade only has to be smooth.
cv::Mat blindMap(const cv::Mat& reference, const cv::Rect& area) {
    static const std::array<uchar, 256> byMax = blindnessByMax();
    auto blindness = [&](const uchar* r) {
        return luma(r) <= kClipLow ? 255 : int(byMax[std::max({r[0], r[1], r[2]})]);
    };
    cv::Mat small((area.height + kBlock - 1) / kBlock, (area.width + kBlock - 1) / kBlock, CV_8U);
    cv::parallel_for_(cv::Range(0, small.rows), [&](const cv::Range& rows) {
        for (int by = rows.start; by < rows.end; ++by) {
            const int y0 = area.y + by * kBlock, y1 = std::min(y0 + 2, area.br().y - 1);
            const uchar* top = reference.ptr<uchar>(y0);
            const uchar* bottom = reference.ptr<uchar>(y1);
            uchar* out = small.ptr<uchar>(by);
            for (int bx = 0; bx < small.cols; ++bx) {
                const int x0 = area.x + bx * kBlock, x1 = std::min(x0 + 2, area.br().x - 1);
                out[bx] = uchar((blindness(top + 3 * x0) + blindness(top + 3 * x1) +
                                 blindness(bottom + 3 * x0) + blindness(bottom + 3 * x1) + 2) /
                                4);
            }
        }
    });
    cv::GaussianBlur(small, small, cv::Size(), kBlindSpreadSigma / kBlock);
    cv::Mat blind;
    cv::resize(small, blind, area.size(), 0, 0, cv::INTER_LINEAR);
    return blind;
}

// frame = (v frame + (255 - v) substitute) / 255, rounded, where the
// frame's say v is its weight raised towards 255 as far as the reference is
// blind: it keeps its own pixel where the reference has nothing to say.
// Outside `area` the weight is 255 and nothing changes.
void blendIn(cv::Mat& frame, const cv::Mat& reference, const cv::Mat& weight, const cv::Rect& area,
             const std::array<std::array<uchar, 256>, 3>& lut) {
    const cv::Mat blind = blindMap(reference, area);
    cv::parallel_for_(cv::Range(0, area.height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar* f = frame.ptr<uchar>(area.y + y) + 3 * area.x;
            const uchar* r = reference.ptr<uchar>(area.y + y) + 3 * area.x;
            const uchar* w = weight.ptr<uchar>(area.y + y) + area.x;
            const uchar* b = blind.ptr<uchar>(y);
            for (int x = 0; x < area.width; ++x, f += 3, r += 3) {
                if (w[x] == 255) continue;
                const int v = w[x] + ((255 - w[x]) * b[x] + 127) / 255;
                for (size_t c = 0; c < 3; ++c)
                    f[c] = uchar((v * f[c] + (255 - v) * lut[c][r[c]] + 127) / 255);
            }
        }
    });
}

} // namespace

std::vector<cv::Mat> lxGhostWeights(const std::vector<cv::Mat>& aligned, int reference) {
    CV_Assert(reference >= 0 && size_t(reference) < aligned.size());
    std::vector<cv::Mat> weights(aligned.size());
    for (size_t i = 0; i < aligned.size(); ++i) {
        if (int(i) == reference) continue;
        weights[i] = frameWeight(aligned[i], aligned[size_t(reference)]);
        if (weights[i].empty()) weights[i] = cv::Mat(aligned[i].size(), CV_8U, cv::Scalar(255));
    }
    return weights;
}

void lxRemoveGhosts(std::vector<cv::Mat>& aligned, int reference) {
    CV_Assert(reference >= 0 && size_t(reference) < aligned.size());
    const cv::Mat& ref = aligned[size_t(reference)];
    for (size_t i = 0; i < aligned.size(); ++i) {
        if (int(i) == reference) continue;
        cv::Rect area;
        const cv::Mat weight = frameWeight(aligned[i], ref, &area);
        if (weight.empty()) continue;
        blendIn(aligned[i], ref, weight, area, reexposure(ref, aligned[i], weight));
    }
}
