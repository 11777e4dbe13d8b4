/*
 * Implements the row kernels in up to three tiers. Most public functions start at index 0, let the
 * AVX2 helper take whole blocks of 8 or 16 when Vector is asked for and the processor reports
 * AVX2, let the SSE2 loop continue from there in blocks of 4 or 8 unless Plain is asked for, and
 * hand the rest to the scalar loop through a start index or offset pointers. Each element is thus
 * written by one tier, and the tiers do the same operations in the same order; recurseAlong
 * instead picks one build for the whole row.
 */
#include "LookKernels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#define LOOK_SSE2 1
#else
#define LOOK_SSE2 0
#endif
// x86-64 machines with AVX2 (most since 2013) run the non-local means
// kernels on eight lanes, chosen at run time; the build stays SSE2.
#if LOOK_SSE2 && defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define LOOK_AVX2 1
// Only functions carrying this attribute contain AVX2 instructions, and each is reached only after
// haveAvx2 says the processor has them, so the rest of the build runs on SSE2 machines.
#define LOOK_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define LOOK_AVX2 0
#endif

// The plain build stays scalar: GCC would otherwise vectorise it too and the
// two paths could no longer be told apart in a test.
#if defined(__GNUC__) && !defined(__clang__)
#define LOOK_SCALAR __attribute__((optimize("no-tree-vectorize")))
#else
#define LOOK_SCALAR
#endif

namespace look {
namespace {

LOOK_SCALAR void recursePlain(float* cur, const float* prev, const float* factor, int n) {
    for (int i = 0; i < n; ++i)
        cur[i] += (prev[i] - cur[i]) * factor[i];
}

// The backward sweep starts at count - 2 because the last pixel keeps its forward result; pixel x
// pulls from x + 1 with factor[x + 1], the feedback of the edge between them. A count of 0 or 1
// leaves v as it is.
LOOK_SCALAR void alongPlain(float* v, const float* factor, int count, int lanes) {
    for (int x = 1; x < count; ++x)
        for (int i = 0; i < lanes; ++i)
            v[x * lanes + i] += (v[(x - 1) * lanes + i] - v[x * lanes + i]) * factor[x * lanes + i];
    for (int x = count - 2; x >= 0; --x)
        for (int i = 0; i < lanes; ++i)
            v[x * lanes + i] +=
                (v[(x + 1) * lanes + i] - v[x * lanes + i]) * factor[(x + 1) * lanes + i];
}

// The argument logA * (1 + step) is at most 0 for logA < 0 and step >= 0, the range expNegative
// needs; logA = -0.1 and step 2 give e^-0.3, about 0.741.
LOOK_SCALAR void feedbackPlain(float* factor, const float* step, int n, float logA) {
    for (int i = 0; i < n; ++i)
        factor[i] = expNegative(logA * (1.0f + step[i]));
}

// Starts at from, the first index the vector loops left undone.
LOOK_SCALAR void distancePlain(int channels, const int16_t* const* a, const int16_t* const* b,
                               int32_t* dist, int n, int from) {
    for (int i = from; i < n; ++i) {
        int32_t s = 0;
        for (int c = 0; c < channels; ++c) {
            const int32_t d = a[c][i] - b[c][i];
            s += d * d;
        }
        dist[i] = s;
    }
}

LOOK_SCALAR void slidePlain(int32_t* column, const int32_t* in, const int32_t* out, int n,
                            int from) {
    for (int i = from; i < n; ++i)
        column[i] += in[i] - out[i];
}

// Reads column[i] through column[i + width - 1], so column must hold n + width - 1 sums: with
// width 7 and n 100, that is 106.
LOOK_SCALAR void boxPlain(int32_t* box, const int32_t* column, int n, int width, int from) {
    for (int i = from; i < n; ++i) {
        int32_t s = 0;
        for (int k = 0; k < width; ++k)
            s += column[i + k];
        box[i] = s;
    }
}

// The shift stands in for a division by the template area, and the cap keeps the index inside the
// table, so any distance past it gets table[last].
LOOK_SCALAR void weightPlain(const int32_t* sum, int16_t* weight, int n, const int16_t* table,
                             int shift, int last, int from) {
    for (int i = from; i < n; ++i)
        weight[i] = table[std::min(sum[i] >> shift, last)];
}

// The int16 weight is widened to 32 bits before the multiply, so the product does not overflow.
LOOK_SCALAR void accumulatePlain(int channels, const int16_t* weight, const int16_t* const* pixel,
                                 int32_t* const* est, int32_t* weights, int n, int from) {
    for (int i = from; i < n; ++i) {
        const int32_t w = weight[i];
        weights[i] += w;
        for (int c = 0; c < channels; ++c)
            est[c][i] += w * pixel[c][i];
    }
}

#if LOOK_SSE2
// Unaligned loads and stores, as rows and offsets start at any element.
__m128i loadI(const void* p) {
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
void storeI(void* p, __m128i v) {
    _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// expNegative on four lanes, operation for operation.
__m128 expNegative4(__m128 x) {
    x = _mm_max_ps(x, _mm_set1_ps(-87.0f));
    const __m128 t = _mm_mul_ps(x, _mm_set1_ps(1.44269504088896341f));
    // cvttps truncates toward zero as int() does, so i matches the scalar one: x = -0.9 gives t =
    // -1.298, i = int(-1.798) = -1, f = -0.207, p = e^f = 0.813, halved to 0.4066.
    const __m128i i = _mm_cvttps_epi32(_mm_sub_ps(t, _mm_set1_ps(0.5f)));
    const __m128 f =
        _mm_mul_ps(_mm_sub_ps(t, _mm_cvtepi32_ps(i)), _mm_set1_ps(0.69314718055994531f));
    // Horner steps from the innermost term out, the scalar polynomial's nesting, so every rounding
    // agrees; the last two steps add the two 1s of 1 + f(1 + f(...)).
    __m128 p = _mm_add_ps(_mm_set1_ps(1.0f / 120), _mm_mul_ps(f, _mm_set1_ps(1.0f / 720)));
    p = _mm_add_ps(_mm_set1_ps(1.0f / 24), _mm_mul_ps(f, p));
    p = _mm_add_ps(_mm_set1_ps(1.0f / 6), _mm_mul_ps(f, p));
    p = _mm_add_ps(_mm_set1_ps(0.5f), _mm_mul_ps(f, p));
    p = _mm_add_ps(_mm_set1_ps(1.0f), _mm_mul_ps(f, p));
    p = _mm_add_ps(_mm_set1_ps(1.0f), _mm_mul_ps(f, p));
    // Adding i << 23 to the bits adds i to the exponent, multiplying by 2^i; the clamp at -87
    // keeps i at -126 or above (t - 0.5 = -126.02 truncates to -126), so the result stays a normal
    // float.
    return _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(p), _mm_slli_epi32(i, 23)));
}

// recurseAlong with the previous pixel's Lanes samples held in registers.
template <int Lanes> void alongVector(float* v, const float* factor, int count) {
    constexpr int k = Lanes / 4;
    // prev[j] carries the result just written for the neighbouring pixel, so the chain never
    // reloads it; each update is c + (prev - c) * factor, the scalar expression with the same
    // rounding. Lanes must be a multiple of 4.
    __m128 prev[k];
    for (int j = 0; j < k; ++j)
        prev[j] = _mm_loadu_ps(v + 4 * j);
    for (int x = 1; x < count; ++x)
        for (int j = 0; j < k; ++j) {
            float* p = v + x * Lanes + 4 * j;
            const __m128 c = _mm_loadu_ps(p);
            const __m128 d = _mm_sub_ps(prev[j], c);
            prev[j] = _mm_add_ps(c, _mm_mul_ps(d, _mm_loadu_ps(factor + x * Lanes + 4 * j)));
            _mm_storeu_ps(p, prev[j]);
        }
    // The backward sweep begins with prev still holding pixel count - 1's forward result, which
    // the scalar sweep reads at v[count - 1].
    for (int x = count - 2; x >= 0; --x)
        for (int j = 0; j < k; ++j) {
            float* p = v + x * Lanes + 4 * j;
            const __m128 c = _mm_loadu_ps(p);
            const __m128 d = _mm_sub_ps(prev[j], c);
            prev[j] = _mm_add_ps(c, _mm_mul_ps(d, _mm_loadu_ps(factor + (x + 1) * Lanes + 4 * j)));
            _mm_storeu_ps(p, prev[j]);
        }
}

// Sum of column[i .. i + Width - 1] for four i.
template <int Width> __m128i box4(const int32_t* column) {
    // Width is a compile-time constant, so this loop unrolls.
    __m128i s = loadI(column);
    for (int k = 1; k < Width; ++k)
        s = _mm_add_epi32(s, loadI(column + k));
    return s;
}
#endif

#if LOOK_AVX2
bool haveAvx2() {
    // The static local runs the processor check once, on first call, and C++ makes that
    // initialisation thread-safe.
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

LOOK_TARGET_AVX2 __m256i load8(const void* p) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
LOOK_TARGET_AVX2 void store8(void* p, __m256i v) {
    _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}

LOOK_TARGET_AVX2 int distanceAvx2(int channels, const int16_t* const* a, const int16_t* const* b,
                                  int32_t* dist, int n) {
    // Takes whole blocks of 16 and returns where it stopped, for the SSE2 and scalar loops to
    // continue from.
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int c = 0; c < channels; ++c) {
            __m256i d = _mm256_sub_epi16(load8(a[c] + i), load8(b[c] + i));
            d = _mm256_mullo_epi16(d, d); // within 255^2: 16 bits unsigned
            // Zero-extension, not sign-extension: a square up to 65025 read as signed 16 bits
            // would turn negative.
            lo = _mm256_add_epi32(lo, _mm256_cvtepu16_epi32(_mm256_castsi256_si128(d)));
            hi = _mm256_add_epi32(hi, _mm256_cvtepu16_epi32(_mm256_extracti128_si256(d, 1)));
        }
        // d's low 128-bit half holds pixels i .. i + 7 and its high half i + 8 .. i + 15, so lo
        // and hi store in pixel order.
        store8(dist + i, lo);
        store8(dist + i + 8, hi);
    }
    return i;
}

LOOK_TARGET_AVX2 int slideAvx2(int32_t* column, const int32_t* in, const int32_t* out, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8)
        store8(column + i, _mm256_add_epi32(load8(column + i),
                                            _mm256_sub_epi32(load8(in + i), load8(out + i))));
    return i;
}

LOOK_TARGET_AVX2 int boxAvx2(int32_t* box, const int32_t* column, int n, int width) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = load8(column + i);
        for (int k = 1; k < width; ++k)
            s = _mm256_add_epi32(s, load8(column + i + k));
        store8(box + i, s);
    }
    return i;
}

LOOK_TARGET_AVX2 int weightAvx2(const int32_t* sum, int16_t* weight, int n, const int32_t* table,
                                int shift, int last) {
    const __m256i cap = _mm256_set1_epi32(last);
    // The all-capped shortcut below is exact only when table[last] is 0; otherwise capped lanes
    // still need their lookup.
    const bool lastIsZero = table[last] == 0;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i a = _mm256_min_epi32(_mm256_srai_epi32(load8(sum + i), shift), cap);
        const __m256i b = _mm256_min_epi32(_mm256_srai_epi32(load8(sum + i + 8), shift), cap);
        // Past `last` every weight is 0; away from flat areas most template
        // distances are, and a gather costs far more than this test.
        const __m256i beyond =
            _mm256_and_si256(_mm256_cmpeq_epi32(a, cap), _mm256_cmpeq_epi32(b, cap));
        // movemask_epi8 gives -1 only when all 32 bytes are set, that is when all 16 indices equal
        // last.
        if (lastIsZero && _mm256_movemask_epi8(beyond) == -1) {
            store8(weight + i, _mm256_setzero_si256());
            continue;
        }
        // Scale 4 reads 32-bit entries, hence the wide table. packs_epi32 leaves the 64-bit
        // quarters as wa0-3, wb0-3, wa4-7, wb4-7, and 0xD8 takes quarters 0, 2, 1, 3; its signed
        // saturation changes nothing while weights stay below 2^15.
        const __m256i wa = _mm256_i32gather_epi32(table, a, 4);
        const __m256i wb = _mm256_i32gather_epi32(table, b, 4);
        // packs works within 128-bit halves; the permute puts them in order.
        store8(weight + i, _mm256_permute4x64_epi64(_mm256_packs_epi32(wa, wb), 0xD8));
    }
    return i;
}

LOOK_TARGET_AVX2 int accumulateAvx2(int channels, const int16_t* weight,
                                    const int16_t* const* pixel, int32_t* const* est,
                                    int32_t* weights, int n) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i w16 = load8(weight + i);
        // A block of zero weights would add only zeros, so skipping it leaves the sums as the SSE2
        // and scalar loops leave them.
        if (_mm256_testz_si256(w16, w16)) continue; // nothing to add
        // Zero-extension gives the value because weights lie in 0 .. 2^15 - 1.
        const __m256i w0 = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(w16));
        const __m256i w1 = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(w16, 1));
        store8(weights + i, _mm256_add_epi32(load8(weights + i), w0));
        store8(weights + i + 8, _mm256_add_epi32(load8(weights + i + 8), w1));
        for (int c = 0; c < channels; ++c) {
            const __m256i p = load8(pixel[c] + i);
            // mullo and mulhi give the low and high 16 bits of each 32-bit product; unpacking them
            // side by side rebuilds the products.
            const __m256i lo = _mm256_mullo_epi16(w16, p), hi = _mm256_mulhi_epi16(w16, p);
            const __m256i l = _mm256_unpacklo_epi16(lo, hi), h = _mm256_unpackhi_epi16(lo, hi);
            int32_t* e = est[c] + i;
            // AVX2 unpacks work within 128-bit halves: l holds products 0-3 and 8-11, h holds 4-7
            // and 12-15; 0x20 joins the low halves into 0-7 and 0x31 the high halves into 8-15.
            store8(e, _mm256_add_epi32(load8(e), _mm256_permute2x128_si256(l, h, 0x20)));
            store8(e + 8, _mm256_add_epi32(load8(e + 8), _mm256_permute2x128_si256(l, h, 0x31)));
        }
    }
    return i;
}
#endif

} // namespace

// Four at a time with recursePlain's subtract, multiply and add; the n % 4 tail continues through
// offset pointers.
void recurseRow(float* cur, const float* prev, const float* factor, int n, LookKernels kernels) {
    int i = 0;
#if LOOK_SSE2
    if (kernels != LookKernels::Plain)
        for (; i + 4 <= n; i += 4) {
            const __m128 c = _mm_loadu_ps(cur + i);
            const __m128 d = _mm_sub_ps(_mm_loadu_ps(prev + i), c);
            _mm_storeu_ps(cur + i, _mm_add_ps(c, _mm_mul_ps(d, _mm_loadu_ps(factor + i))));
        }
#else
    (void)kernels;
#endif
    recursePlain(cur + i, prev + i, factor + i, n - i);
}

// Only 8 and 12 lanes have vector builds; any other lane count, or Plain, runs the scalar sweeps.
void recurseAlong(float* v, const float* factor, int count, int lanes, LookKernels kernels) {
#if LOOK_SSE2
    if (kernels != LookKernels::Plain && lanes == 8) return alongVector<8>(v, factor, count);
    if (kernels != LookKernels::Plain && lanes == 12) return alongVector<12>(v, factor, count);
#else
    (void)kernels;
#endif
    alongPlain(v, factor, count, lanes);
}

void feedbackRow(float* factor, const float* step, int n, float logA, LookKernels kernels) {
    int i = 0;
#if LOOK_SSE2
    // expNegative4 follows expNegative operation for operation, so the boundary between the vector
    // loop and the tail leaves no seam in the factors.
    if (kernels != LookKernels::Plain) {
        const __m128 scale = _mm_set1_ps(logA), one = _mm_set1_ps(1.0f);
        for (; i + 4 <= n; i += 4)
            _mm_storeu_ps(factor + i,
                          expNegative4(_mm_mul_ps(scale, _mm_add_ps(one, _mm_loadu_ps(step + i)))));
    }
#else
    (void)kernels;
#endif
    feedbackPlain(factor + i, step + i, n - i, logA);
}

void squaredDistanceRow(int channels, const int16_t* const* a, const int16_t* const* b,
                        int32_t* dist, int n, LookKernels kernels) {
    int i = 0;
#if LOOK_AVX2
    // For n = 45 the AVX2 loop covers 0 .. 31, the SSE2 loop 32 .. 39 and the scalar loop 40 ..
    // 44.
    if (kernels == LookKernels::Vector && haveAvx2()) i = distanceAvx2(channels, a, b, dist, n);
#endif
#if LOOK_SSE2
    if (kernels != LookKernels::Plain) {
        // Differences are within +-255, so a square fits 16 bits unsigned.
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= n; i += 8) {
            __m128i d = _mm_sub_epi16(loadI(a[0] + i), loadI(b[0] + i));
            d = _mm_mullo_epi16(d, d);
            // Unpacking with zero widens the unsigned squares to 32 bits.
            __m128i lo = _mm_unpacklo_epi16(d, zero), hi = _mm_unpackhi_epi16(d, zero);
            // This loop reads at most two planes, the one or two channels the header allows.
            if (channels > 1) {
                __m128i e = _mm_sub_epi16(loadI(a[1] + i), loadI(b[1] + i));
                e = _mm_mullo_epi16(e, e);
                lo = _mm_add_epi32(lo, _mm_unpacklo_epi16(e, zero));
                hi = _mm_add_epi32(hi, _mm_unpackhi_epi16(e, zero));
            }
            storeI(dist + i, lo);
            storeI(dist + i + 4, hi);
        }
    }
#else
    (void)kernels;
#endif
    distancePlain(channels, a, b, dist, n, i);
}

// With out a row of zeros this only adds in, which builds a column sum up from an empty one.
void slideColumns(int32_t* column, const int32_t* in, const int32_t* out, int n,
                  LookKernels kernels) {
    int i = 0;
#if LOOK_AVX2
    if (kernels == LookKernels::Vector && haveAvx2()) i = slideAvx2(column, in, out, n);
#endif
#if LOOK_SSE2
    if (kernels != LookKernels::Plain)
        for (; i + 4 <= n; i += 4)
            storeI(column + i,
                   _mm_add_epi32(loadI(column + i), _mm_sub_epi32(loadI(in + i), loadI(out + i))));
#else
    (void)kernels;
#endif
    slidePlain(column, in, out, n, i);
}

// Every tier reads column up to index n + width - 2.
void boxRow(int32_t* box, const int32_t* column, int n, int width, LookKernels kernels) {
    int i = 0;
#if LOOK_AVX2
    if (kernels == LookKernels::Vector && haveAvx2()) i = boxAvx2(box, column, n, width);
#endif
#if LOOK_SSE2
    if (kernels != LookKernels::Plain) {
        // Width 7 gets the unrolled box4; other widths take the loop with the same additions in
        // the same order.
        if (width == 7)
            for (; i + 4 <= n; i += 4)
                storeI(box + i, box4<7>(column + i));
        else
            for (; i + 4 <= n; i += 4) {
                __m128i s = loadI(column + i);
                for (int k = 1; k < width; ++k)
                    s = _mm_add_epi32(s, loadI(column + i + k));
                storeI(box + i, s);
            }
    }
#else
    (void)kernels;
#endif
    boxPlain(box, column, n, width, i);
}

void weightRow(const int32_t* sum, int16_t* weight, int n, const int16_t* table,
               const int32_t* wideTable, int shift, int last, LookKernels kernels) {
    int i = 0;
#if LOOK_AVX2
    if (kernels == LookKernels::Vector && haveAvx2())
        i = weightAvx2(sum, weight, n, wideTable, shift, last);
#else
    (void)wideTable;
#endif
#if LOOK_SSE2
    if (kernels != LookKernels::Plain) {
        // Shift and cap in lanes (SSE2 has no 32-bit minimum: compare and
        // select), then eight scalar table reads.
        const __m128i cap = _mm_set1_epi32(last);
        alignas(16) int32_t index[8];
        for (; i + 8 <= n; i += 8) {
            for (int h = 0; h < 2; ++h) {
                // An arithmetic shift of a non-negative sum: a division by 2^shift rounded down.
                const __m128i v = _mm_srai_epi32(loadI(sum + i + 4 * h), shift);
                // over is all ones where v exceeds last; and/andnot then take last there and v
                // elsewhere, giving the minimum.
                const __m128i over = _mm_cmpgt_epi32(v, cap);
                storeI(index + 4 * h,
                       _mm_or_si128(_mm_and_si128(over, cap), _mm_andnot_si128(over, v)));
            }
            // Eight scalar reads per block, whose indices the cap keeps at most last.
            for (int k = 0; k < 8; ++k)
                weight[i + k] = table[index[k]];
        }
    }
#else
    (void)kernels;
#endif
    weightPlain(sum, weight, n, table, shift, last, i);
}

void accumulateRow(int channels, const int16_t* weight, const int16_t* const* pixel,
                   int32_t* const* est, int32_t* weights, int n, LookKernels kernels) {
    int i = 0;
#if LOOK_AVX2
    if (kernels == LookKernels::Vector && haveAvx2())
        i = accumulateAvx2(channels, weight, pixel, est, weights, n);
#endif
#if LOOK_SSE2
    if (kernels != LookKernels::Plain) {
        const __m128i zero = _mm_setzero_si128();
        // Unlike the AVX2 loop, this one also adds zero weights; the sums come out the same.
        for (; i + 8 <= n; i += 8) {
            const __m128i w16 = loadI(weight + i);
            storeI(weights + i, _mm_add_epi32(loadI(weights + i), _mm_unpacklo_epi16(w16, zero)));
            storeI(weights + i + 4,
                   _mm_add_epi32(loadI(weights + i + 4), _mm_unpackhi_epi16(w16, zero)));
            for (int c = 0; c < channels; ++c) {
                // Weight and sample are both below 2^15: the 32-bit product
                // from its low and high halves.
                const __m128i p = loadI(pixel[c] + i);
                const __m128i lo = _mm_mullo_epi16(w16, p), hi = _mm_mulhi_epi16(w16, p);
                int32_t* e = est[c] + i;
                // Within one 128-bit register unpacklo gives products 0-3 and unpackhi 4-7,
                // already in order.
                storeI(e, _mm_add_epi32(loadI(e), _mm_unpacklo_epi16(lo, hi)));
                storeI(e + 4, _mm_add_epi32(loadI(e + 4), _mm_unpackhi_epi16(lo, hi)));
            }
        }
    }
#else
    (void)kernels;
#endif
    // The scalar loop finishes from wherever the vector tiers stopped.
    accumulatePlain(channels, weight, pixel, est, weights, n, i);
}

} // namespace look
