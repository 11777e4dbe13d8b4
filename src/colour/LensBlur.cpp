// Radial lens blur: a Laplacian pyramid per channel whose detail bands are
// smoothed and damped, rebuilt and blended with the sharp source by a weight
// that grows from the centre toward the corners.
//
// Level 0 is never stored: its rows are split from the interleaved source as
// they are needed, the band of level k is recomputed row by row from level k
// and the expansion of level k + 1 while level k is rebuilt, and the rebuilt
// full-size rows are blended and merged straight into the destination. Only
// the coarser levels (original and rebuilt, about 2/3 of the image) and a
// few rows live in memory, and the per-row kernels run on contiguous bytes.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ColourImage.h"
#include "ColourSimd.h"
#include "PhotoFilters.h"

namespace {

enum { kMaxLevels = 8 };

// --- Reduce ---------------------------------------------------------------

// Reduce_2D row by row: every input row is first halved horizontally
// (colourHalveRow, weights scaled to 4), then three halved rows are combined
// vertically with the same rule, border weights doubled to 4 as well, so
// every output is its weight-16 sum shifted right by 4 (at most 4080). The
// three halved rows an output needs are kept in a ring by row modulo 3.
struct Halver {
    uint16_t* ring[3];
    int next = 0; // first input row not yet halved

    // Makes halved rows up to r available; halve(row, out) halves one row.
    template <typename Halve> void upTo(int r, Halve halve) {
        for (; next <= r; ++next)
            halve(next, ring[next % 3]);
    }
    const uint16_t* row(int r) const { return ring[r % 3]; }
};

template <typename Halve>
void reduceRow(Halver& hv, Halve halve, int ow, int h, int j, uint8_t* out) {
    const int c = 2 * j;
    hv.upTo(c + 1 < h ? c + 1 : h - 1, halve);
    const uint16_t* mid = hv.row(c);
    if (h == 1) {
        for (int i = 0; i < ow; ++i)
            out[i] = static_cast<uint8_t>(static_cast<uint16_t>(4 * mid[i]) >> 4);
    } else if (c == 0 || c == h - 1) {
        const uint16_t* in = hv.row(c == 0 ? 1 : h - 2);
        for (int i = 0; i < ow; ++i)
            out[i] = static_cast<uint8_t>(static_cast<uint16_t>(2 * (mid[i] + in[i])) >> 4);
    } else {
        const uint16_t* a = hv.row(c - 1);
        const uint16_t* b = hv.row(c + 1);
        for (int i = 0; i < ow; ++i)
            out[i] = static_cast<uint8_t>(static_cast<uint16_t>(a[i] + 2 * mid[i] + b[i]) >> 4);
    }
}

// ring: three rows of at least (w + 1) / 2 halved samples.
void reducePlane(const uint8_t* src, int w, int h, uint8_t* dst, uint16_t* const ring[3]) {
    const int ow = (w + 1) >> 1, oh = (h + 1) >> 1;
    Halver hv{{ring[0], ring[1], ring[2]}};
    auto halve = [&](int r, uint16_t* out) {
        colourHalveRow(src + static_cast<size_t>(r) * w, w, out);
    };
    for (int j = 0; j < oh; ++j)
        reduceRow(hv, halve, ow, h, j, dst + static_cast<size_t>(j) * ow);
}

// --- Expand ---------------------------------------------------------------

// Fine row y (width fw) of Expand_2D from the coarse plane (stride
// (fw + 1) >> 1, ch rows). With s = coarse row j + coarse row j + 1 (the same
// row twice for even y or where row j + 1 does not exist), fine 2i is s >> 1
// and fine 2i + 1 is (s[i] + s[i + 1]) >> 2: exactly the copy, the two-sample
// and the four-sample means of the definition.
void expandRow(const uint8_t* coarse, int fw, int ch, int y, uint16_t* sum, uint8_t* out) {
    const int cw = (fw + 1) >> 1;
    const int j = y >> 1;
    const uint8_t* c0 = coarse + static_cast<size_t>(j) * cw;
    const uint8_t* c1 = ((y & 1) && j + 1 < ch) ? c0 + cw : c0;
    for (int i = 0; i < cw; ++i)
        sum[i] = static_cast<uint16_t>(c0[i] + c1[i]);
    for (int i = 0; i + 1 < cw; ++i) {
        out[2 * i] = static_cast<uint8_t>(sum[i] >> 1);
        out[2 * i + 1] = static_cast<uint8_t>((sum[i] + sum[i + 1]) >> 2);
    }
    out[2 * (cw - 1)] = static_cast<uint8_t>(sum[cw - 1] >> 1);
    if (!(fw & 1)) // even fine width: the last odd column repeats the last sample
        out[fw - 1] = static_cast<uint8_t>(sum[cw - 1] >> 1);
}

// --- Band filter ----------------------------------------------------------

// Horizontal pass: h[x] = (d[x - 1] + 2 d[x] + d[x + 1]) >> 4, 1 <= x <= w - 2.
void filterHorizontal(const int16_t* d, int w, int16_t* h) {
    // |d| <= 255, so the sums fit in 16 bits: written so the compiler keeps
    // 16-bit lanes.
    for (int x = 1; x < w - 1; ++x)
        h[x] = static_cast<int16_t>(static_cast<int16_t>(d[x - 1] + 2 * d[x] + d[x + 1]) >> 4);
}

// Vertical pass into out for 1 <= x <= w - 2; the end columns copy d.
void filterVertical(const int16_t* h0, const int16_t* h1, const int16_t* h2, const int16_t* d,
                    int w, int16_t* out) {
    out[0] = d[0];
    for (int x = 1; x < w - 1; ++x)
        out[x] = static_cast<int16_t>(static_cast<int16_t>(h0[x] + 2 * h1[x] + h2[x]) >> 4);
    out[w - 1] = d[w - 1];
}

void filterBand(int16_t* band, int w, int h, int16_t* ring) {
    if (w < 3 || h < 3) return;
    // ring: three horizontal rows (by row modulo 3) and one output row.
    int16_t* out = ring + 3 * w;
    auto hrow = [&](int y) {
        filterHorizontal(band + static_cast<size_t>(y) * w, w, ring + (y % 3) * w);
    };
    hrow(0);
    hrow(1);
    for (int y = 1; y < h - 1; ++y) {
        hrow(y + 1); // from the unfiltered row y + 1
        int16_t* d = band + static_cast<size_t>(y) * w;
        filterVertical(ring + ((y - 1) % 3) * w, ring + (y % 3) * w, ring + ((y + 1) % 3) * w, d, w,
                       out);
        std::memcpy(d, out, sizeof(int16_t) * w);
    }
}

// --- Rebuilding one level, row by row --------------------------------------

// Rebuilds level k (w x h) of one channel: row y becomes
// clamp(expand(rebuilt k + 1)(y) + filter(level k - expand(original k + 1))(y)).
// Rows of level k are fed in order, one ahead of the row emitted.
//
// Rows are kept split into their even and odd columns ("phases"): column 2i
// of an expanded row is s[i] >> 1 and column 2i + 1 is (s[i] + s[i + 1]) >> 2
// with s the sum of the two coarse rows (s[cw] repeating s[cw - 1], which
// gives the repeated last sample of an even width), and the horizontal
// filter pairs each phase with the other one's neighbours, so every loop runs
// over contiguous samples and only the rebuilt row is interleaved again.
struct Rebuilder {
    int w = 0, h = 0, ch = 0;          // level size, coarse height
    int cw = 0, ne = 0, no = 0;        // coarse width, even and odd column counts
    const uint8_t* original = nullptr; // level k + 1 as reduced
    const uint8_t* rebuilt = nullptr;  // level k + 1 rebuilt
    int16_t* band = nullptr;           // 3 rows of the unfiltered band (even phase, then odd)
    int16_t* horiz = nullptr;          // 3 rows of its horizontal pass, same layout
    int16_t* filtered = nullptr;       // 1 row, same layout
    uint16_t* sum = nullptr;           // cw + 1 sums of two coarse rows
    uint8_t* phase = nullptr;          // 1 row of bytes, even phase then odd

    // Scratch in int16 units needed for width w.
    static size_t scratch(int w) { return static_cast<size_t>(w) * 8 + 8; }
    void init(int width, int height, const uint8_t* orig, const uint8_t* rebuiltLevel,
              int16_t* mem) {
        w = width;
        h = height;
        ch = (height + 1) >> 1;
        cw = (width + 1) >> 1;
        ne = cw;
        no = width >> 1;
        original = orig;
        rebuilt = rebuiltLevel;
        band = mem;
        horiz = band + 3 * w;
        filtered = horiz + 3 * w;
        sum = reinterpret_cast<uint16_t*>(filtered + w);
        phase = reinterpret_cast<uint8_t*>(sum + cw + 1);
    }
    void sums(const uint8_t* coarse, int y) {
        const int j = y >> 1;
        const uint8_t* c0 = coarse + static_cast<size_t>(j) * cw;
        const uint8_t* c1 = ((y & 1) && j + 1 < ch) ? c0 + cw : c0;
        for (int i = 0; i < cw; ++i)
            sum[i] = static_cast<uint16_t>(c0[i] + c1[i]);
        sum[cw] = sum[cw - 1];
    }
    void feed(int r, const uint8_t* levelRow) {
        int16_t* de = band + (r % 3) * w;
        int16_t* dodd = de + ne;
        sums(original, r);
        for (int i = 0; i < ne; ++i)
            de[i] = static_cast<int16_t>(levelRow[2 * i] - (sum[i] >> 1));
        for (int i = 0; i < no; ++i)
            dodd[i] = static_cast<int16_t>(levelRow[2 * i + 1] -
                                           (static_cast<uint16_t>(sum[i] + sum[i + 1]) >> 2));
        // Horizontal pass for columns 1 .. w - 2; |d| <= 255 keeps the sums
        // inside 16 bits.
        int16_t* he = horiz + (r % 3) * w;
        int16_t* ho = he + ne;
        for (int i = 1; 2 * i <= w - 2; ++i)
            he[i] =
                static_cast<int16_t>(static_cast<int16_t>(dodd[i - 1] + 2 * de[i] + dodd[i]) >> 4);
        for (int i = 0; 2 * i + 1 <= w - 2; ++i)
            ho[i] =
                static_cast<int16_t>(static_cast<int16_t>(de[i] + 2 * dodd[i] + de[i + 1]) >> 4);
    }
    // The filtered band of row y: the vertical pass inside, the band itself
    // on the outermost rows and columns.
    const int16_t* detail(int y) {
        const int16_t* d = band + (y % 3) * w;
        if (w < 3 || h < 3 || y == 0 || y == h - 1) return d;
        const int16_t* a = horiz + ((y - 1) % 3) * w;
        const int16_t* b = horiz + (y % 3) * w;
        const int16_t* c = horiz + ((y + 1) % 3) * w;
        for (int i = 1; 2 * i <= w - 2; ++i)
            filtered[i] = static_cast<int16_t>(static_cast<int16_t>(a[i] + 2 * b[i] + c[i]) >> 4);
        for (int i = 0; 2 * i + 1 <= w - 2; ++i)
            filtered[ne + i] = static_cast<int16_t>(
                static_cast<int16_t>(a[ne + i] + 2 * b[ne + i] + c[ne + i]) >> 4);
        filtered[0] = d[0];
        const int last = (w & 1) ? ne - 1 : ne + no - 1; // column w - 1
        filtered[last] = d[last];
        return filtered;
    }
    // Rebuilt row y into out (natural column order).
    void emit(int y, uint8_t* out) {
        emitPhases(
            y, [](int, uint8_t r) { return r; }, [](int, uint8_t r) { return r; });
        interleave(out);
    }
    // Rebuilt row y blended with the source row into out: (w r + (256 - w) s)
    // >> 8 for the pixel's weight w (1/256), computed as s + ((r - s) w >> 8),
    // the product as the high half of ((r - s) << 7) * 2w (|(r - s) << 7| <=
    // 32640, 2w <= 512). weight2[i] holds 2w for columns 2i and 2i + 1, which
    // always share a 16-pixel weight cell.
    void emitBlended(int y, const uint8_t* source, const int16_t* weight2, uint8_t* out) {
        auto blend = [](uint8_t r, uint8_t s, int16_t w2) {
            const int16_t diff = static_cast<int16_t>((r - s) * 128);
            return static_cast<uint8_t>(
                s + static_cast<int16_t>((static_cast<int32_t>(diff) * w2) >> 16));
        };
        emitPhases(
            y, [=](int i, uint8_t r) { return blend(r, source[2 * i], weight2[i]); },
            [=](int i, uint8_t r) { return blend(r, source[2 * i + 1], weight2[i]); });
        interleave(out);
    }

private:
    // Both phases of rebuilt row y into phase, each byte passed through
    // even(i, r) or odd(i, r).
    template <typename Even, typename Odd> void emitPhases(int y, Even even, Odd odd) {
        const int16_t* f = detail(y);
        sums(rebuilt, y);
        uint8_t* pe = phase;
        uint8_t* po = phase + ne;
        auto clamp = [](int16_t v) {
            return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
        };
        for (int i = 0; i < ne; ++i)
            pe[i] = even(i, clamp(static_cast<int16_t>((sum[i] >> 1) + f[i])));
        for (int i = 0; i < no; ++i)
            po[i] = odd(i, clamp(static_cast<int16_t>(
                               (static_cast<uint16_t>(sum[i] + sum[i + 1]) >> 2) + f[ne + i])));
    }
    void interleave(uint8_t* out) const {
        const uint8_t* pe = phase;
        const uint8_t* po = phase + ne;
        for (int i = 0; i < no; ++i) {
            out[2 * i] = pe[i];
            out[2 * i + 1] = po[i];
        }
        if (w & 1) out[w - 1] = pe[ne - 1];
    }
};

void rebuildPlane(Rebuilder& r, const uint8_t* level, uint8_t* out) {
    auto row = [&](int y) { return level + static_cast<size_t>(y) * r.w; };
    r.feed(0, row(0));
    for (int y = 0; y < r.h; ++y) {
        if (y + 1 < r.h) r.feed(y + 1, row(y + 1));
        r.emit(y, out + static_cast<size_t>(y) * r.w);
    }
}

struct Level {
    int w, h;
    uint8_t* original[3]; // per channel, levels >= 1
    uint8_t* rebuilt[3];  // per channel, levels 1 .. count - 2; the coarsest is never changed
};

// Number of levels for radius n and the size of each.
int planLevels(int width, int height, int radius, Level* levels) {
    int count = radius < kMaxLevels ? radius : kMaxLevels;
    levels[0].w = width;
    levels[0].h = height;
    for (int i = 0; i + 1 < count; ++i) {
        if (levels[i].w < 4 || levels[i].h <= 3) count = i + 2; // this level is still reduced once
        levels[i + 1].w = (levels[i].w + 1) >> 1;
        levels[i + 1].h = (levels[i].h + 1) >> 1;
    }
    return count;
}

// Bump allocator over one block, keeping 16-byte alignment.
struct Arena {
    uint8_t* next;
    template <typename T> T* take(size_t n) {
        T* p = reinterpret_cast<T*>(next);
        next += (n * sizeof(T) + 15) & ~size_t(15);
        return p;
    }
    static size_t size(size_t n, size_t unit) { return (n * unit + 15) & ~size_t(15); }
};

} // namespace

int Reduce_2D(const uint8_t* src, int width, int height, uint8_t* dst) {
    if (!src || !dst || width <= 0 || height <= 0) return 0;
    const int half = (width + 1) >> 1;
    uint16_t* block = static_cast<uint16_t*>(std::malloc(sizeof(uint16_t) * 3 * half));
    if (!block) return 0;
    uint16_t* const ring[3] = {block, block + half, block + 2 * half};
    reducePlane(src, width, height, dst, ring);
    std::free(block);
    return 1;
}

int Expand_2D(const uint8_t* coarse, uint8_t* fine, int width, int height) {
    if (!coarse || !fine || width <= 0 || height <= 0) return 0;
    uint16_t* sum = static_cast<uint16_t*>(std::malloc(sizeof(uint16_t) * ((width + 1) >> 1)));
    if (!sum) return 0;
    const int ch = (height + 1) >> 1;
    for (int y = 0; y < height; ++y)
        expandRow(coarse, width, ch, y, sum, fine + static_cast<size_t>(y) * width);
    std::free(sum);
    return 1;
}

int FilterImage(int16_t* band, int width, int height) {
    if (!band || width <= 0 || height <= 0) return 0;
    int16_t* ring = static_cast<int16_t*>(std::malloc(sizeof(int16_t) * 4 * width));
    if (!ring) return 0;
    filterBand(band, width, height, ring);
    std::free(ring);
    return 1;
}

int LensBlurWeight(int gx, int gy, int width, int height, int centreWeight) {
    const int c = centreWeight < 0 ? 0 : (centreWeight > 100 ? 100 : centreWeight);
    const int cx = (width + 1) >> 1, cy = (height + 1) >> 1;
    const double norm = static_cast<double>(cx) * cx + static_cast<double>(cy) * cy;
    const double dx = static_cast<double>(gx) - cx, dy = static_cast<double>(gy) - cy;
    const double x = norm > 0 ? std::sqrt((dx * dx + dy * dy) / norm) : 0.0;
    const int w =
        static_cast<int>(((1.0 - x) * ((100 - c) * 0.9 + c * 0.2) * 0.01 + x * 0.9) * 256.0 + 0.5);
    return w < 0 ? 0 : (w > 256 ? 256 : w);
}

int ExecuteLensBlur(const uint8_t* source, int width, int height, int pitch, uint8_t* destination,
                    int radius, int centreWeight) {
    if (!colourCheckBuffer(source, width, height, pitch) || !destination || radius < 0) return 0;
    if (radius == 0) {
        std::memmove(destination, source, static_cast<size_t>(pitch) * height);
        return 1;
    }
    Level levels[kMaxLevels];
    const int count = planLevels(width, height, radius, levels);
    if (count < 2) {
        // One level: every channel is copied, and the blend of a pixel with
        // itself is the pixel.
        for (int y = 0; y < height; ++y)
            std::memmove(destination + static_cast<size_t>(y) * pitch,
                         source + static_cast<size_t>(y) * pitch, 3 * static_cast<size_t>(width));
        return 1;
    }
    const int c = centreWeight < 0 ? 0 : (centreWeight > 100 ? 100 : centreWeight);
    const int gw = (width + 31) >> 4, gh = (height + 31) >> 4;

    // One block, so that a failed allocation leaves nothing half done.
    size_t total = Arena::size(static_cast<size_t>(gw) * gh, 2) // weight grid
                   + 3 * 3 * Arena::size(width, 1) // split source rows: 3 rows x 3 channels
                   + 3 * Arena::size(width, 1)     // rebuilt full-size rows
                   + Arena::size(width, 2)         // weight per pixel
                   + 3 * 3 * Arena::size((width + 1) >> 1, 2) // halved rows: 3 rows x 3 channels
                   + 3 * Arena::size(Rebuilder::scratch(width), 2); // one rebuilder per channel
    for (int k = 1; k < count; ++k) {
        const size_t n = static_cast<size_t>(levels[k].w) * levels[k].h;
        total += 3 * Arena::size(n, 1) * (k + 1 < count ? 2 : 1);
    }
    uint8_t* block = static_cast<uint8_t*>(std::malloc(total));
    if (!block) return 0;
    Arena arena{block};
    uint16_t* weights = arena.take<uint16_t>(static_cast<size_t>(gw) * gh);
    uint8_t* split[3][3]; // [row modulo 3][channel]
    for (auto& row : split)
        for (auto& ch : row)
            ch = arena.take<uint8_t>(width);
    uint8_t* out[3];
    for (auto& o : out)
        o = arena.take<uint8_t>(width);
    int16_t* pixelWeight2 = arena.take<int16_t>(width);
    Halver halver[3];
    for (Halver& hv : halver)
        for (auto& r : hv.ring)
            r = arena.take<uint16_t>((width + 1) >> 1);
    int16_t* rebuilderMem[3];
    for (auto& m : rebuilderMem)
        m = arena.take<int16_t>(Rebuilder::scratch(width));
    for (int k = 1; k < count; ++k) {
        const size_t n = static_cast<size_t>(levels[k].w) * levels[k].h;
        for (int ch = 0; ch < 3; ++ch) {
            levels[k].original[ch] = arena.take<uint8_t>(n);
            levels[k].rebuilt[ch] = k + 1 < count ? arena.take<uint8_t>(n) : levels[k].original[ch];
        }
    }

    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i)
            weights[j * gw + i] =
                static_cast<uint16_t>(LensBlurWeight(16 * i, 16 * j, width, height, c));

    // Source row r split into channels, kept in slot r % 3.
    int splitUpTo = -1;
    auto splitRow = [&](int r) {
        while (splitUpTo < r) {
            ++splitUpTo;
            uint8_t** s = split[splitUpTo % 3];
            colourSplitBGR(source + static_cast<size_t>(splitUpTo) * pitch, s[0], s[1], s[2],
                           width);
        }
        return split[r % 3];
    };

    // Level 1 of every channel, reduced from the split source rows.
    for (int j = 0; j < levels[1].h; ++j)
        for (int ch = 0; ch < 3; ++ch) {
            auto halve = [&](int r, uint16_t* out) { colourHalveRow(splitRow(r)[ch], width, out); };
            reduceRow(halver[ch], halve, levels[1].w, height, j,
                      levels[1].original[ch] + static_cast<size_t>(j) * levels[1].w);
        }
    // Coarser levels, then every level down to 1 rebuilt, per channel.
    for (int ch = 0; ch < 3; ++ch) {
        for (int k = 1; k + 1 < count; ++k)
            reducePlane(levels[k].original[ch], levels[k].w, levels[k].h,
                        levels[k + 1].original[ch], halver[0].ring);
        for (int k = count - 2; k >= 1; --k) {
            Rebuilder r;
            r.init(levels[k].w, levels[k].h, levels[k + 1].original[ch], levels[k + 1].rebuilt[ch],
                   rebuilderMem[0]);
            rebuildPlane(r, levels[k].original[ch], levels[k].rebuilt[ch]);
        }
    }

    // Level 0: rebuild each row of the three channels, blend it with the
    // source by its cell's weight and merge it into the destination.
    splitUpTo = -1;
    Rebuilder full[3];
    for (int ch = 0; ch < 3; ++ch) {
        full[ch].init(width, height, levels[1].original[ch], levels[1].rebuilt[ch],
                      rebuilderMem[ch]);
        full[ch].feed(0, splitRow(0)[ch]);
    }
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height) {
            uint8_t** next = splitRow(y + 1);
            for (int ch = 0; ch < 3; ++ch)
                full[ch].feed(y + 1, next[ch]);
        }
        if ((y & 15) == 0) { // weights change every 16 rows
            const uint16_t* wrow = weights + (y >> 4) * gw;
            for (int i = 0; i < (width + 1) >> 1; ++i)
                pixelWeight2[i] = static_cast<int16_t>(2 * wrow[i >> 3]);
        }
        uint8_t** src = split[y % 3];
        for (int ch = 0; ch < 3; ++ch)
            full[ch].emitBlended(y, src[ch], pixelWeight2, out[ch]);
        colourMergeBGR(out[0], out[1], out[2], destination + static_cast<size_t>(y) * pitch, width);
    }
    std::free(block);
    return 1;
}
