// Coloured non-local means: the photo's 8-bit Lab (OpenCV's fixed-point
// conversion of linear B-G-R) is denoised in tiles, lightness with h and the
// two chroma channels together with hColour, then converted back.
//
// Within a tile the search runs offset by offset: for one offset (dy, dx) the
// squared differences of each row against the shifted row are summed down a
// sliding template column and then across, giving every pixel's template
// distance at that offset in a few vector operations; its weight then goes
// into the running sums of both pixels it joins (the distance is symmetric),
// so half the offsets are visited. The distances are exact integers, the
// weights come from the same table OpenCV builds, and the mean is divided
// the same way, so only the colour conversion back can differ (a level).
#include "LookColour.h"
#include "LookKernels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int kTileWidth = 256;
constexpr int kTileHeight = 64;
constexpr int kRowsPerJob = 16;

// Weight per "almost average" distance (the template's distance sum shifted
// right by `shift`, the power of two nearest above the template's area, in
// place of a division). Weights are in 1/fixedPoint (below 2^15 for search
// windows of 17 and more); those below 0.001 are 0, and as the weight falls
// with the distance every index from `last` on has weight 0.
struct WeightTable {
    std::vector<int16_t> weight;
    std::vector<int32_t> wide; // the same in 32 bits
    int shift = 0;
    int last = 0;

    WeightTable(float h, int channels, int templateWindow, int searchWindow) {
        const int fixedPoint = INT_MAX / (searchWindow * searchWindow * 255);
        const int area = templateWindow * templateWindow;
        while ((1 << shift) < area)
            ++shift;
        const double toDistance = double(1 << shift) / area;
        const int size = int(255 * 255 * channels / toDistance + 1);
        const double spread = double(h * h * float(channels));
        for (int almost = 0; almost < size; ++almost) {
            const double w = std::exp(-almost * toDistance / spread);
            long value = std::lrint(fixedPoint * w);
            if (double(value) < 0.001 * fixedPoint) value = 0;
            weight.push_back(int16_t(value));
            if (value == 0) break;
        }
        last = int(weight.size()) - 1;
        wide.assign(weight.begin(), weight.end());
    }
};

struct Geometry {
    int width, height;
    int half;   // template half size
    int search; // search half size
    int border() const { return half + search; }
};

// One worker's tile: bordered planes (L, a, b), running sums and the rows of
// the sliding template sum.
struct TileScratch {
    int planeWidth = 0, planeHeight = 0;
    std::vector<int16_t> planes;
    std::vector<int32_t> est, weights;
    std::vector<int32_t> ring, incoming, column, box, zeros;
    std::vector<int16_t> weightOf;
    std::vector<int> columnOf;
    std::vector<uint8_t> lightMeans, lab;

    explicit TileScratch(const Geometry& g) {
        planeWidth = kTileWidth + 2 * g.border();
        planeHeight = kTileHeight + 2 * g.border();
        // Template sums run over the tile widened by the search offset.
        const size_t wide = size_t(kTileWidth + g.search);
        const size_t rowLength = wide + 2 * size_t(g.half);
        planes.resize(size_t(3) * planeWidth * planeHeight);
        est.resize(size_t(2) * kTileWidth * kTileHeight);
        weights.resize(size_t(kTileWidth) * kTileHeight);
        ring.resize(size_t(2 * g.half + 1) * rowLength);
        incoming.resize(rowLength);
        column.resize(rowLength);
        zeros.resize(rowLength);
        box.resize(wide);
        weightOf.resize(wide);
        columnOf.resize(size_t(planeWidth));
        lightMeans.resize(size_t(kTileWidth) * kTileHeight);
        lab.resize(size_t(3) * kTileWidth);
    }
    int16_t* plane(int c) { return planes.data() + size_t(c) * planeWidth * planeHeight; }
};

class Denoiser {
public:
    Denoiser(const uint8_t* lab, const Geometry& g, const WeightTable& light,
             const WeightTable& colour, const LxStopFlag* stop, LookKernels kernels)
        : lab(lab), g(g), light(light), colour(colour), stop(stop), kernels(kernels) {}

    // Denoises the tile at (x0, y0) into destination; false when stopped.
    bool tile(int x0, int y0, TileScratch& s, uint8_t* destination, int pitch) const {
        const int tw = std::min(kTileWidth, g.width - x0),
                  th = std::min(kTileHeight, g.height - y0);
        fillPlanes(x0, y0, tw, th, s);
        const int32_t* est = s.est.data();
        const int area = tw * th;
        // Lightness, then both chroma channels with one weight.
        if (!search(1, 0, light, tw, th, s)) return false;
        for (int i = 0; i < area; ++i)
            s.lightMeans[size_t(i)] = mean(est[i], s.weights[size_t(i)]);
        if (!search(2, 1, colour, tw, th, s)) return false;
        uint8_t* row = s.lab.data();
        for (int y = 0; y < th; ++y) {
            for (int x = 0; x < tw; ++x) {
                const int i = y * tw + x;
                row[3 * x] = s.lightMeans[size_t(i)];
                row[3 * x + 1] = mean(est[i], s.weights[i]);
                row[3 * x + 2] = mean(est[area + i], s.weights[i]);
            }
            look::linearBgrOfLab(row, destination + size_t(y0 + y) * pitch + 3 * x0, tw);
        }
        return true;
    }

private:
    const uint8_t* lab;
    const Geometry g;
    const WeightTable& light;
    const WeightTable& colour;
    const LxStopFlag* stop;
    const LookKernels kernels;

    // The weighted mean, rounded half up; weights > 0 as the pixel itself
    // always weighs in fully.
    static uint8_t mean(int32_t sum, int32_t weights) {
        return uint8_t(std::min(255u, (uint32_t(sum) + uint32_t(weights / 2)) / uint32_t(weights)));
    }

    void fillPlanes(int x0, int y0, int tw, int th, TileScratch& s) const {
        const int b = g.border();
        for (int px = 0; px < tw + 2 * b; ++px)
            s.columnOf[size_t(px)] = look::reflect101(x0 + px - b, g.width);
        for (int py = 0; py < th + 2 * b; ++py) {
            const uint8_t* row =
                lab + size_t(look::reflect101(y0 + py - b, g.height)) * g.width * 3;
            for (int c = 0; c < 3; ++c) {
                int16_t* p = s.plane(c) + size_t(py) * s.planeWidth;
                for (int px = 0; px < tw + 2 * b; ++px)
                    p[px] = row[3 * s.columnOf[size_t(px)] + c];
            }
        }
    }

    // Weighted sums over the search window for channels first..first+channels-1
    // into s.est (channel c at c * area) and s.weights. The template distance
    // of p at offset o is that of p + o at -o, so only half the offsets are
    // summed: each sum weighs the sample at p + o into p and the sample at p
    // into p + o. For that the sums cover the tile widened by o.
    bool search(int channels, int first, const WeightTable& table, int tw, int th,
                TileScratch& s) const {
        const int area = tw * th, b = g.border(), t = g.half, k = 2 * t + 1;
        const int pw = s.planeWidth;
        const int16_t* planes[2] = {s.plane(first), channels > 1 ? s.plane(first + 1) : nullptr};
        auto at = [&](int c, int y, int x) { return planes[c] + size_t(y + b) * pw + (x + b); };
        int32_t* est[2];
        for (int c = 0; c < channels; ++c)
            est[c] = s.est.data() + size_t(c) * area;
        // The offset (0, 0) weighs every pixel fully.
        std::fill(s.weights.begin(), s.weights.begin() + area, int32_t(table.weight[0]));
        for (int c = 0; c < channels; ++c)
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    est[c][y * tw + x] = table.weight[0] * *at(c, y, x);
        std::vector<int32_t*> ring(static_cast<size_t>(k));
        for (int dy = 0; dy <= g.search; ++dy) {
            if (lxStopRequested(stop)) return false;
            for (int dx = dy == 0 ? 1 : -g.search; dx <= g.search; ++dx) {
                // Sums for p in rows -dy .. th - 1, columns x0 .. x1 - 1.
                const int x0 = std::min(0, -dx), x1 = std::max(tw, tw - dx), n = x1 - x0;
                const int length = n + 2 * t;
                for (int r = 0; r < k; ++r)
                    ring[size_t(r)] = s.ring.data() + size_t(r) * length;
                int32_t* incoming = s.incoming.data();
                auto distances = [&](int y, int32_t* out) {
                    const int16_t* a[2];
                    const int16_t* o[2];
                    for (int c = 0; c < channels; ++c) {
                        a[c] = at(c, y, x0 - t);
                        o[c] = at(c, y + dy, x0 - t + dx);
                    }
                    look::squaredDistanceRow(channels, a, o, out, length, kernels);
                };
                std::fill(s.column.begin(), s.column.begin() + length, 0);
                for (int r = 0; r < k; ++r) {
                    distances(-dy - t + r, ring[size_t(r)]);
                    look::slideColumns(s.column.data(), ring[size_t(r)], s.zeros.data(), length,
                                       kernels);
                }
                for (int y = -dy; y < th; ++y) {
                    if (y > -dy) {
                        // Row y + t comes in where row y - 1 - t leaves.
                        int32_t*& leaving = ring[size_t((y + dy - 1) % k)];
                        distances(y + t, incoming);
                        look::slideColumns(s.column.data(), incoming, leaving, length, kernels);
                        std::swap(leaving, incoming);
                    }
                    look::boxRow(s.box.data(), s.column.data(), n, k, kernels);
                    look::weightRow(s.box.data(), s.weightOf.data(), n, table.weight.data(),
                                    table.wide.data(), table.shift, table.last, kernels);
                    const int16_t* pixel[2];
                    int32_t* rowEst[2];
                    if (y >= 0) { // p in the tile takes the sample at p + o
                        for (int c = 0; c < channels; ++c) {
                            pixel[c] = at(c, y + dy, dx);
                            rowEst[c] = est[c] + size_t(y) * tw;
                        }
                        look::accumulateRow(channels, s.weightOf.data() - x0, pixel, rowEst,
                                            s.weights.data() + size_t(y) * tw, tw, kernels);
                    }
                    if (y + dy < th) { // p + o in the tile takes the sample at p
                        const int from = std::max(x0, -dx), to = std::min(x1, tw - dx);
                        for (int c = 0; c < channels; ++c) {
                            pixel[c] = at(c, y, from);
                            rowEst[c] = est[c] + size_t(y + dy) * tw + (from + dx);
                        }
                        look::accumulateRow(
                            channels, s.weightOf.data() + (from - x0), pixel, rowEst,
                            s.weights.data() + size_t(y + dy) * tw + from + dx, to - from, kernels);
                    }
                }
            }
        }
        return true;
    }
};

bool validWindows(int templateWindow, int searchWindow) {
    return templateWindow % 2 == 1 && searchWindow % 2 == 1 && templateWindow >= 1 &&
           templateWindow <= 15 && searchWindow >= 17 && searchWindow <= 45;
}

bool validStrength(float h) {
    return std::isfinite(h) && h > 0.0f;
}

} // namespace

int LookDenoiseColoured(LookImage source, uint8_t* destination, int destinationPitch, float h,
                        float hColour, int templateWindow, int searchWindow, const LxStopFlag* stop,
                        LookKernels kernels) {
    if (!look::validImage(source, destination, destinationPitch) ||
        !validWindows(templateWindow, searchWindow) || !validStrength(h) || !validStrength(hColour))
        return kLookRejected;
    if (lxStopRequested(stop)) return kLookStopped;
    const Geometry g{source.width, source.height, templateWindow / 2, searchWindow / 2};
    const int workers = look::workerCount();
    look::Plane<uint8_t> lab;
    std::vector<TileScratch> scratch;
    try {
        lab = look::makePlane<uint8_t>(size_t(g.width) * g.height * 3);
        scratch.reserve(size_t(workers));
        for (int w = 0; w < workers; ++w)
            scratch.emplace_back(g);
    } catch (const std::bad_alloc&) {
        return kLookRejected;
    }
    if (!lab) return kLookRejected;
    const WeightTable light(h, 1, templateWindow, searchWindow);
    const WeightTable colour(hColour, 2, templateWindow, searchWindow);
    const look::LinearLab8 toLab;
    const bool converted =
        look::runJobs((g.height + kRowsPerJob - 1) / kRowsPerJob, workers, [&](int job, int) {
            if (lxStopRequested(stop)) return false;
            for (int y = job * kRowsPerJob; y < std::min(g.height, (job + 1) * kRowsPerJob); ++y)
                toLab.toLab(source.pixels + size_t(y) * source.pitch,
                            lab.get() + size_t(y) * g.width * 3, g.width);
            return true;
        });
    if (!converted) return kLookStopped;
    const Denoiser denoiser(lab.get(), g, light, colour, stop, kernels);
    const int across = (g.width + kTileWidth - 1) / kTileWidth;
    const int down = (g.height + kTileHeight - 1) / kTileHeight;
    const bool done = look::runJobs(across * down, workers, [&](int job, int worker) {
        return denoiser.tile((job % across) * kTileWidth, (job / across) * kTileHeight,
                             scratch[size_t(worker)], destination, destinationPitch);
    });
    return done ? kLookDone : kLookStopped;
}
