#include "align.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define LX_ALIGN_AVX2 1
#endif
#include <array>
#include <cstdlib>
#include <functional>
#include <mutex>

namespace cv {

bool alignMTBPlainPacking = false;
bool alignMTBNoAvx2 = false;

namespace {

// A coarsest level shorter than this holds too few samples to compare: every
// candidate ties there, and the tie doubles into a large false shift.
constexpr int kMinCoarseSide = 16;

int floorLog2(int v) {
    int r = -1;
    for (; v > 0; v >>= 1)
        ++r;
    return r;
}

// One above the histogram bin where half of the `total` pixels are reached;
// 0 below two pixels.
int medianOf(const int64* hist, int64 total) {
    if (total < 2) return 0;
    const int64 half = total / 2;
    int64 sum = 0;
    for (int k = 0; k < 256; ++k) {
        sum += hist[k];
        if (sum >= half) return k + 1;
    }
    return 256;
}

int medianValue(const Mat& img) {
    int64 hist[256] = {};
    for (int y = 0; y < img.rows; ++y) {
        const uchar* p = img.ptr<uchar>(y);
        for (int x = 0; x < img.cols; ++x)
            ++hist[p[x]];
    }
    return medianOf(hist, int64(img.rows) * img.cols);
}

// Threshold and exclusion tables for one median: img > median, |img - median| > range.
void bitmapTables(int median, int exclude_range, Mat& tbLut, Mat& ebLut) {
    tbLut.create(1, 256, CV_8UC1);
    ebLut.create(1, 256, CV_8UC1);
    for (int v = 0; v < 256; ++v) {
        tbLut.at<uchar>(v) = v > median ? 255 : 0;
        ebLut.at<uchar>(v) = std::abs(v - median) > exclude_range ? 255 : 0;
    }
}

// Threshold bitmap and exclusion bitmap of one grey image, 64 pixels to a
// word, pixel x in bit x % 64; each row has one zero word beyond its last so
// a row can be read from any bit on. Two bits a pixel instead of a byte keep
// a frame's pyramid small enough to hold from its decoding to the search.
using BitLevel = MTBBitLevel;

// Grey rows [y0, y1) of an image, as a view or a converted block.
using GreyRows = std::function<void(int y0, int y1, Mat& block)>;
// Rows of grey converted at a time: no grey copy of the whole frame is made.
constexpr int kGreyBlock = 32;

// Level k of the pyramid is every 2^k-th pixel of every 2^k-th row of the
// grey image (each level halves the one before, rounding down, by taking
// every second pixel), so all levels are read from the grey rows directly.
struct LevelGrid {
    int rows, cols, step;
};

std::vector<LevelGrid> levelGrids(Size size, int depth) {
    std::vector<LevelGrid> grids;
    for (int k = 0; k < depth; ++k)
        grids.push_back({size.height >> k, size.width >> k, 1 << k});
    return grids;
}

// Calls `use(y, greyRow)` for every grey row of [from, to), a block
// converted at a time.
void forEachGreyRow(int from, int to, const GreyRows& rows,
                    const std::function<void(int, const uchar*)>& use) {
    Mat block;
    for (int y0 = from; y0 < to; y0 += kGreyBlock) {
        const int y1 = std::min(to, y0 + kGreyBlock);
        rows(y0, y1, block);
        for (int y = y0; y < y1; ++y)
            use(y, block.ptr<uchar>(y - y0));
    }
}

// Frames shorter than this are made on one core: the hand-over would cost
// more than it saves.
constexpr int kStripedRows = 512;

// Runs `pass(y0, y1)` over all `height` rows: with `overCores`, in stripes,
// a few a core, on the cores OpenCV may use; else on this core alone.
// Stripes start on grey blocks.
void overStripes(int height, bool overCores, const std::function<void(int, int)>& pass) {
    const int blocks = (height + kGreyBlock - 1) / kGreyBlock;
    const int stripes = std::min(blocks, 4 * getNumThreads());
    if (!overCores || height < kStripedRows || getNumThreads() <= 1) return pass(0, height);
    parallel_for_(Range(0, stripes), [&](const Range& r) {
        const int y0 = int(int64(blocks) * r.start / stripes) * kGreyBlock;
        const int y1 = std::min(height, int(int64(blocks) * r.end / stripes) * kGreyBlock);
        pass(y0, y1);
    });
}

// Packs `n` grey samples `step` apart into above/outside words.
void packRowPlain(const uchar* g, int n, int step, int median, int exclude_range, uint64* above,
                  uint64* outside) {
    for (int x0 = 0; x0 < n; x0 += 64) {
        const int count = std::min(64, n - x0);
        uint64 wa = 0, wo = 0;
        for (int i = 0; i < count; ++i) {
            const int v = g[size_t(x0 + i) * size_t(step)];
            wa |= uint64(v > median) << i;
            wo |= uint64(std::abs(v - median) > exclude_range) << i;
        }
        above[x0 / 64] = wa, outside[x0 / 64] = wo;
    }
}

#if defined(__SSE2__)
// The same for adjacent samples, 16 at a time with SSE2; the plain loop
// finishes the row's last partial word.
void packRowSse2(const uchar* g, int n, int median, int exclude_range, uint64* above,
                 uint64* outside) {
    // Unsigned comparisons as signed ones on bytes moved by 128. A median
    // of 255 or more has nothing above it, and none below 0 is outside.
    const __m128i flip = _mm_set1_epi8(char(0x80));
    const int aboveFrom = std::min(median, 255), highFrom = std::min(median + exclude_range, 255);
    const int lowTo = median - exclude_range; // outside below this
    const __m128i aboveT = _mm_set1_epi8(char(aboveFrom ^ 0x80));
    const __m128i highT = _mm_set1_epi8(char(highFrom ^ 0x80));
    const __m128i lowT = _mm_set1_epi8(char(std::max(lowTo, 0) ^ 0x80));
    const bool anyAbove = median < 255, anyHigh = median + exclude_range<255, anyLow = lowTo> 0;
    const int whole = n / 64 * 64;
    for (int x0 = 0; x0 < whole; x0 += 64) {
        uint64 wa = 0, wo = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i v = _mm_xor_si128(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + x0 + 16 * part)), flip);
            const uint64 a = anyAbove ? unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, aboveT))) : 0;
            const uint64 h = anyHigh ? unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, highT))) : 0;
            const uint64 l = anyLow ? unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, lowT))) : 0;
            wa |= a << (16 * part), wo |= (h | l) << (16 * part);
        }
        above[x0 / 64] = wa, outside[x0 / 64] = wo;
    }
    if (whole < n)
        packRowPlain(g + whole, n - whole, 1, median, exclude_range, above + whole / 64,
                     outside + whole / 64);
}
#endif

// The grey of 32-bit pixels as cvtColor's RGBA2GRAY makes it, the first
// byte weighted as red (the weights swapped on B, G, R data, as below):
// (9798 p0 + 19235 p1 + 3735 p2 + 2^14) >> 15, exactly.
constexpr int kGreyWeight[3] = {9798, 19235, 3735};
constexpr int kGreyShift = 15;

void greyRowPlain(const uchar* p, uchar* g, int n) {
    for (int x = 0; x < n; ++x, p += 4)
        g[x] = uchar((kGreyWeight[0] * p[0] + kGreyWeight[1] * p[1] + kGreyWeight[2] * p[2] +
                      (1 << (kGreyShift - 1))) >>
                     kGreyShift);
}

#if defined(__SSE2__)
// The same sums sixteen pixels at a time: each pixel's bytes widened to
// 16 bits, multiplied by the weights and added in pairs (madd), the pairs'
// sums then added. Returns how many pixels it did.
int greyRowSse2(const uchar* p, uchar* g, int n) {
    const __m128i weights =
        _mm_setr_epi16(short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0,
                       short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0);
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi32(1 << (kGreyShift - 1));
    // Four pixels to four 32-bit greys.
    auto four = [&](const uchar* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weights);
        const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weights);
        // Lanes 0 and 2 of each then hold a pixel's whole sum.
        const __m128i a = _mm_add_epi32(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m128i b = _mm_add_epi32(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m128i sums = _mm_unpacklo_epi64(_mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0)),
                                                _mm_shuffle_epi32(b, _MM_SHUFFLE(3, 1, 2, 0)));
        return _mm_srli_epi32(_mm_add_epi32(sums, half), kGreyShift);
    };
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const uchar* at = p + 4 * x;
        const __m128i first = _mm_packs_epi32(four(at), four(at + 16));
        const __m128i second = _mm_packs_epi32(four(at + 32), four(at + 48));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x), _mm_packus_epi16(first, second));
    }
    return x;
}
#endif

#if LX_ALIGN_AVX2
// Eight pixels' greys as greyRowSse2's four, in two 128-bit halves: the
// halves' madd pairs added horizontally.
__attribute__((target("avx2"))) inline __m256i eightGreys(const uchar* at, __m256i weights,
                                                          __m256i half) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi8(v, zero), weights);
    const __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi8(v, zero), weights);
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_hadd_epi32(lo, hi), half), kGreyShift);
}

// The same sums as greyRowSse2, with registers twice as wide: the grey
// pass is bound by arithmetic as much as by memory. Returns how many
// pixels it did.
__attribute__((target("avx2"))) int greyRowAvx2(const uchar* p, uchar* g, int n) {
    const __m256i weights =
        _mm256_setr_epi16(short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0,
                          short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0,
                          short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0,
                          short(kGreyWeight[0]), short(kGreyWeight[1]), short(kGreyWeight[2]), 0);
    const __m256i half = _mm256_set1_epi32(1 << (kGreyShift - 1));
    // Packing works within halves: pixels 0-3, 8-11 | 4-7, 12-15 come out
    // as 32-bit groups 0, 1 | 4, 5, put back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const uchar* at = p + 4 * x;
        const __m256i words =
            _mm256_packs_epi32(eightGreys(at, weights, half), eightGreys(at + 32, weights, half));
        const __m256i bytes = _mm256_packus_epi16(words, words);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(bytes, order)));
    }
    return x;
}

bool haveAvx2() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}
#endif

void packRow(const uchar* g, int n, int step, int median, int exclude_range, uint64* above,
             uint64* outside) {
#if defined(__SSE2__)
    if (step == 1 && !alignMTBPlainPacking)
        return packRowSse2(g, n, median, exclude_range, above, outside);
#endif
    packRowPlain(g, n, step, median, exclude_range, above, outside);
}

// Adds `n` samples `step` apart to `hist`; four partial tables let
// neighbouring equal samples count without waiting on each other.
void countRow(const uchar* g, int n, int step, int64* hist) {
    uint32_t part[4][256] = {};
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        ++part[0][g[size_t(x) * size_t(step)]];
        ++part[1][g[size_t(x + 1) * size_t(step)]];
        ++part[2][g[size_t(x + 2) * size_t(step)]];
        ++part[3][g[size_t(x + 3) * size_t(step)]];
    }
    for (; x < n; ++x)
        ++part[0][g[size_t(x) * size_t(step)]];
    for (int v = 0; v < 256; ++v)
        hist[v] += int64(part[0][v]) + part[1][v] + part[2][v] + part[3][v];
}

// Bitmaps from the finest level (0) to the coarsest (depth - 1), each
// thresholded at its own median: one pass counts, one pass packs.
std::vector<BitLevel> bitmapPyramid(Size size, int depth, int exclude_range, const GreyRows& rows,
                                    bool overCores = false) {
    const std::vector<LevelGrid> grids = levelGrids(size, depth);
    using Histograms = std::vector<std::array<int64, 256>>;
    Histograms hist(static_cast<size_t>(depth));
    for (auto& h : hist)
        h.fill(0);
    std::mutex adding;
    overStripes(size.height, overCores, [&](int from, int to) {
        Histograms part(hist.size());
        for (auto& h : part)
            h.fill(0);
        forEachGreyRow(from, to, rows, [&](int y, const uchar* g) {
            for (int k = 0; k < depth; ++k) {
                const LevelGrid& l = grids[size_t(k)];
                if (y % l.step != 0 || y / l.step >= l.rows) break;
                countRow(g, l.cols, l.step, part[size_t(k)].data());
            }
        });
        std::lock_guard<std::mutex> guard(adding);
        for (size_t k = 0; k < hist.size(); ++k)
            for (int v = 0; v < 256; ++v)
                hist[k][size_t(v)] += part[k][size_t(v)];
    });
    std::vector<BitLevel> levels(static_cast<size_t>(depth));
    std::vector<int> medians(static_cast<size_t>(depth));
    for (int k = 0; k < depth; ++k) {
        const LevelGrid& l = grids[size_t(k)];
        medians[size_t(k)] = medianOf(hist[size_t(k)].data(), int64(l.rows) * l.cols);
        BitLevel& b = levels[size_t(k)];
        b.rows = l.rows, b.cols = l.cols, b.words = (l.cols + 63) / 64 + 1;
        b.above.assign(size_t(b.rows) * size_t(b.words), 0);
        b.outside.assign(b.above.size(), 0);
    }
    // Every row of every level is packed from one grey row: stripes never
    // write the same words.
    overStripes(size.height, overCores, [&](int from, int to) {
        forEachGreyRow(from, to, rows, [&](int y, const uchar* g) {
            for (int k = 0; k < depth; ++k) {
                const LevelGrid& l = grids[size_t(k)];
                if (y % l.step != 0 || y / l.step >= l.rows) break;
                BitLevel& b = levels[size_t(k)];
                const size_t at = size_t(y / l.step) * size_t(b.words);
                packRow(g, l.cols, l.step, medians[size_t(k)], exclude_range, b.above.data() + at,
                        b.outside.data() + at);
            }
        });
    });
    return levels;
}

std::vector<BitLevel> bitmapPyramid(const Mat& grey, int depth, int exclude_range) {
    return bitmapPyramid(grey.size(), depth, exclude_range,
                         [&](int y0, int y1, Mat& block) { block = grey.rowRange(y0, y1); });
}

// Set bits of a word, where the processor has no popcount instruction.
inline int bitCount(uint64 v) {
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return int((v * 0x0101010101010101ULL) >> 56);
}

// 64 bits of a row from bit `first` on.
inline uint64 bitsFrom(const uint64* row, int first) {
    const int word = first >> 6, bit = first & 63;
    return bit ? (row[word] >> bit) | (row[word + 1] << (64 - bit)) : row[word];
}

// Differing, non-excluded bits between b0 and b1 moved by s; pixels the moved
// image does not cover agree, as they would against a zero-filled shift.
// `count` sets the bits of a word.
template <typename Count>
int64 differenceCounted(const BitLevel& b0, const BitLevel& b1, Point s, Count count) {
    const int w = b0.cols - std::abs(s.x), h = b0.rows - std::abs(s.y);
    if (w <= 0 || h <= 0) return 0;
    const int x0 = std::max(s.x, 0), y0 = std::max(s.y, 0);
    const int x1 = std::max(-s.x, 0), y1 = std::max(-s.y, 0);
    int64 total = 0;
    for (int r = 0; r < h; ++r) {
        const uint64 *a0 = b0.aboveRow(y0 + r), *o0 = b0.outsideRow(y0 + r);
        const uint64 *a1 = b1.aboveRow(y1 + r), *o1 = b1.outsideRow(y1 + r);
        for (int i = 0; i < w; i += 64) {
            uint64 differ = (bitsFrom(a0, x0 + i) ^ bitsFrom(a1, x1 + i)) & bitsFrom(o0, x0 + i) &
                            bitsFrom(o1, x1 + i);
            if (w - i < 64) differ &= (uint64(1) << (w - i)) - 1;
            total += count(differ);
        }
    }
    return total;
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same with the processor's popcount instruction (most since 2008).
__attribute__((target("popcnt"))) int64 differencePopcnt(const BitLevel& b0, const BitLevel& b1,
                                                         Point s) {
    return differenceCounted(b0, b1, s, [](uint64 v) { return __builtin_popcountll(v); });
}
#endif

int64 shiftedDifference(const BitLevel& b0, const BitLevel& b1, Point s) {
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt && !alignMTBPlainPacking) return differencePopcnt(b0, b1, s);
#endif
    return differenceCounted(b0, b1, s, bitCount);
}

// Coarse-to-fine 3 x 3 search; the doubled shift stays unless a candidate is strictly better.
Point searchShift(const std::vector<BitLevel>& ref, const std::vector<BitLevel>& img) {
    Point shift(0, 0);
    for (int level = int(ref.size()) - 1; level >= 0; --level) {
        shift *= 2;
        Point best = shift;
        int64 minErr = shiftedDifference(ref[level], img[level], shift);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const Point test = shift + Point(dx, dy);
                const int64 err = shiftedDifference(ref[level], img[level], test);
                if (err < minErr) {
                    best = test;
                    minErr = err;
                }
            }
        }
        shift = best;
    }
    return shift;
}

} // namespace

class AlignIndexMTBImpl final : public AlignMTB {
public:
    AlignIndexMTBImpl(int max_bits, int exclude_range, bool cut, int index)
        : name("AlignIndexMTB"), max_bits(max_bits), exclude_range(exclude_range), cut(cut),
          index(index) {}

    void process(InputArrayOfArrays src, std::vector<Mat>& dst, InputArray, InputArray) override {
        process(src, dst);
    }

    void process(InputArrayOfArrays src, std::vector<Mat>& dst) override;
    Point calculateShift(InputArray img0, InputArray img1) override;
    void shiftMat(InputArray src, OutputArray dst, const Point shift) override;
    void computeBitmaps(InputArray img, OutputArray tb, OutputArray eb) override;

    int getMaxBits() const override { return max_bits; }
    void setMaxBits(int val) override { max_bits = val; }
    int getExcludeRange() const override { return exclude_range; }
    void setExcludeRange(int val) override { exclude_range = val; }
    bool getCut() const override { return cut; }
    void setCut(bool val) override { cut = val; }

    void write(FileStorage& fs) const override {
        writeFormat(fs);
        fs << "name" << name << "max_bits" << max_bits << "exclude_range" << exclude_range << "cut"
           << static_cast<int>(cut);
    }

    void read(const FileNode& fn) override {
        FileNode n = fn["name"];
        CV_Assert(n.isString() && String(n) == name);
        max_bits = fn["max_bits"];
        exclude_range = fn["exclude_range"];
        int cut_val = fn["cut"];
        cut = (cut_val != 0);
    }

private:
    String name;
    int max_bits;
    int exclude_range;
    bool cut;
    int index;
};

void AlignIndexMTBImpl::process(InputArrayOfArrays _src, std::vector<Mat>& dst) {
    std::vector<Mat> src;
    _src.getMatVector(src);
    const int n = int(src.size());
    dst.resize(n);
    if (n == 0) return;
    const int r = index >= 0 ? index : n / 2;
    CV_Assert(r < n);
    for (const Mat& m : src)
        CV_Assert(m.size() == src[r].size() && m.type() == src[r].type());

    std::vector<Point> shifts(n, Point(0, 0));
    if (alignIndexMTBDepth(src[r].size(), max_bits) > 0) {
        const MTBPyramid ref = alignIndexMTBPyramid(src[r], max_bits, exclude_range);
        for (int i = 0; i < n; ++i)
            if (i != r)
                shifts[i] =
                    alignIndexMTBShift(ref, alignIndexMTBPyramid(src[i], max_bits, exclude_range));
    }
    if (!cut) {
        for (int i = 0; i < n; ++i) {
            if (i == r)
                dst[i] = src[i];
            else
                shiftMat(src[i], dst[i], shifts[i]);
        }
        return;
    }
    dst = alignIndexMTBCut(src, shifts);
}

Point AlignIndexMTBImpl::calculateShift(InputArray _img0, InputArray _img1) {
    Mat img0 = _img0.getMat();
    Mat img1 = _img1.getMat();
    CV_Assert(img0.channels() == 1 && img0.type() == img1.type());
    CV_Assert(img0.size() == img1.size());
    const int depth = alignIndexMTBDepth(img0.size(), max_bits);
    if (depth <= 0) return Point(0, 0);
    return searchShift(bitmapPyramid(img0, depth, exclude_range),
                       bitmapPyramid(img1, depth, exclude_range));
}

void AlignIndexMTBImpl::shiftMat(InputArray _src, OutputArray _dst, const Point shift) {
    Mat src = _src.getMat();
    Mat res = Mat::zeros(src.size(), src.type());
    const int w = src.cols - std::abs(shift.x), h = src.rows - std::abs(shift.y);
    // A shift beyond the image leaves nothing covered: all zeros.
    if (w > 0 && h > 0) {
        src(Rect(std::max(-shift.x, 0), std::max(-shift.y, 0), w, h))
            .copyTo(res(Rect(std::max(shift.x, 0), std::max(shift.y, 0), w, h)));
    }
    res.copyTo(_dst);
}

void AlignIndexMTBImpl::computeBitmaps(InputArray _img, OutputArray tb, OutputArray eb) {
    Mat img = _img.getMat();
    CV_Assert(img.type() == CV_8UC1);
    Mat tbLut, ebLut;
    bitmapTables(medianValue(img), exclude_range, tbLut, ebLut);
    LUT(img, tbLut, tb);
    LUT(img, ebLut, eb);
}

int alignIndexMTBDepth(Size size, int max_bits) {
    const int longer = std::max(size.width, size.height);
    const int shorter = std::min(size.width, size.height);
    if (longer <= 0) return 0;
    int depth = std::min(max_bits, floorLog2(longer));
    while (depth > 0 && (shorter >> (depth - 1)) < kMinCoarseSide)
        --depth;
    return std::max(depth, 0);
}

MTBPyramid alignIndexMTBPyramid(const Mat& bgr, int max_bits, int exclude_range, bool overCores) {
    const int depth = alignIndexMTBDepth(bgr.size(), max_bits);
    if (depth <= 0) return {};
    // The R and B weights are swapped on B, G, R data, as OpenCV's own MTB does.
    return bitmapPyramid(
        bgr.size(), depth, exclude_range,
        [&](int y0, int y1, Mat& block) {
            if (bgr.channels() == 4)
                alignIndexMTBGrey(bgr.rowRange(y0, y1), block);
            else
                cvtColor(bgr.rowRange(y0, y1), block, COLOR_RGB2GRAY);
        },
        overCores);
}

void alignIndexMTBGrey(const Mat& bgrx, Mat& grey) {
    CV_Assert(bgrx.type() == CV_8UC4);
    grey.create(bgrx.size(), CV_8UC1);
    for (int y = 0; y < bgrx.rows; ++y) {
        const uchar* p = bgrx.ptr<uchar>(y);
        uchar* g = grey.ptr<uchar>(y);
        int done = 0;
#if LX_ALIGN_AVX2
        if (!alignMTBPlainPacking && !alignMTBNoAvx2 && haveAvx2())
            done = greyRowAvx2(p, g, bgrx.cols);
#endif
#if defined(__SSE2__)
        if (!alignMTBPlainPacking) done += greyRowSse2(p + 4 * done, g + done, bgrx.cols - done);
#endif
        greyRowPlain(p + 4 * done, g + done, bgrx.cols - done);
    }
}

Point alignIndexMTBShift(const MTBPyramid& ref, const MTBPyramid& img) {
    CV_Assert(ref.size() == img.size());
    return ref.empty() ? Point(0, 0) : searchShift(ref, img);
}

std::vector<Mat> alignIndexMTBCut(const std::vector<Mat>& src, const std::vector<Point>& shifts) {
    CV_Assert(src.size() == shifts.size() && !src.empty());
    Point maxS(0, 0), minS(0, 0);
    for (const Point& s : shifts) {
        maxS = Point(std::max(maxS.x, s.x), std::max(maxS.y, s.y));
        minS = Point(std::min(minS.x, s.x), std::min(minS.y, s.y));
    }
    const Size size = src[0].size();
    const Rect common(maxS.x, maxS.y, minS.x + size.width - maxS.x, minS.y + size.height - maxS.y);
    if (common.width <= 0 || common.height <= 0)
        CV_Error(Error::StsOutOfRange, "the aligned images have no area in common");
    // A shifted image cut to the common area is the unshifted source seen
    // through a moved window, so no shifted copy is ever made.
    std::vector<Mat> dst(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        dst[i] = src[i](common - shifts[i]);
    return dst;
}

Ptr<AlignMTB> createAlignIndexMTB(int max_bits, int exclude_range, bool cut, int index) {
    return makePtr<AlignIndexMTBImpl>(max_bits, exclude_range, cut, index);
}

} // namespace cv
