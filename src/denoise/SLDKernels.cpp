/*
 * Provides the plain and SSE2 versions of the pyramid reduce, analysis and synthesis kernels, plus
 * run-time dispatchers over them. Each block routine walks the rows and asks the shared row
 * helpers which source or coarse rows feed each row. The vector path covers interior columns,
 * while the plain row routine covers the left edge and the tail. The _Simd entry points choose
 * between the AVX2 and SSE2 versions once, on their first call.
 */
#include "SLDKernels.h"

#include "SLDKernelsRow.h"

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace sldrow;

// For each output row, reduceRows supplies the three source rows and the plain row routine fills
// columns 0 .. dstW.
void SLDReduceBlock_U8_C(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                         uint8_t* dst, int dstPitch, int dstW, int dstH) {
    for (int y = 0; y < dstH; ++y) {
        const uint8_t *r0, *r1, *r2;
        reduceRows(src, srcPitch, srcH, sy0, y, &r0, &r1, &r2);
        reduceRowC(r0, r1, r2, srcW, sx0, dst + size_t(y) * dstPitch, 0, dstW);
    }
}

void SLDAnalysisBlock_U8_C(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                           int coarsePitch, int cw, int ch) {
    for (int j = 0; j < fh; ++j) {
        const uint8_t *a, *b;
        // a and b are the coarse rows around fine row j; when they are equal, the row has no
        // vertical average.
        coarseRows(coarse, coarsePitch, ch, j, &a, &b);
        analysisRowC(fine + size_t(j) * finePitch, a, b, cw, 0, fw);
    }
}

void SLDSynthesisBlock_U8_C(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                            int coarsePitch, int cw, int ch) {
    for (int j = 0; j < fh; ++j) {
        const uint8_t *a, *b;
        coarseRows(coarse, coarsePitch, ch, j, &a, &b);
        synthesisRowC(fine + size_t(j) * finePitch, a, b, cw, 0, fw);
    }
}

#if defined(__SSE2__)
namespace {
inline __m128i load16(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void store16(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Vertical 1 2 1 sums of the even and odd bytes of 16 source columns, as 16-bit lanes.
inline void vsum(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int c, __m128i* even,
                 __m128i* odd) {
    // Each 16-bit lane holds an even column in its low byte and the next odd column in its high
    // byte. Masking and shifting therefore split 16 columns into 8 even and 8 odd sums, each at
    // most 1020.
    const __m128i m = _mm_set1_epi16(0x00FF);
    const __m128i a = load16(r0 + c), b = load16(r1 + c), d = load16(r2 + c);
    *even = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(a, m), _mm_and_si128(d, m)),
                          _mm_slli_epi16(_mm_and_si128(b, m), 1));
    *odd = _mm_add_epi16(_mm_add_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(d, 8)),
                         _mm_slli_epi16(_mm_srli_epi16(b, 8), 1));
}

// Eight reduced samples from the vertical sums of their centres (ce), right neighbours (ri) and
// left neighbours (le), 16-bit lanes.
inline __m128i reduce8(__m128i le, __m128i ce, __m128i ri) {
    const __m128i s = _mm_add_epi16(_mm_add_epi16(le, ri), _mm_slli_epi16(ce, 1));
    // le + 2 ce + ri is at most 4080, so lanes never overflow, and after >> 4 each lane is at most
    // 255 for the pack.
    return _mm_srli_epi16(_mm_add_epi16(s, _mm_set1_epi16(8)), 4);
}

// Left neighbours: the odd sums shifted up one lane, lane 0 taking the last odd sum before.
inline __m128i leftOf(__m128i odd, __m128i prevOdd) {
    // Lane k becomes odd sum k - 1, the column left of centre k. Lane 0 takes lane 7 of prevOdd,
    // the odd column just before this chunk.
    return _mm_or_si128(_mm_slli_si128(odd, 2), _mm_srli_si128(prevOdd, 14));
}

// Floor average of unsigned bytes.
inline __m128i favg(__m128i a, __m128i b) {
    // _mm_avg_epu8 rounds up; subtracting the low bit of a ^ b turns that into floor. For example,
    // 3 and 4 give 4 - 1 = 3, while 4 and 6 stay 5.
    return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
}

// Coarse samples x .. x + 15 and x + 1 .. x + 16 of a fine row's (vertically averaged) source.
inline void coarse16(const uint8_t* a, const uint8_t* b, int x, __m128i* c0, __m128i* c1) {
    *c0 = load16(a + x);
    *c1 = load16(a + x + 1);
    // Distinct rows mean the fine row lies between two coarse rows, so both column sets are first
    // averaged vertically with the same floor.
    if (a != b) {
        *c0 = favg(*c0, load16(b + x));
        *c1 = favg(*c1, load16(b + x + 1));
    }
}

// 32 expanded samples from coarse x .. x + 16.
inline void expand32(const uint8_t* a, const uint8_t* b, int x, __m128i* lo, __m128i* hi) {
    __m128i c0, c1;
    coarse16(a, b, x, &c0, &c1);
    // Interleaving puts c(x) at fine 2x and the floor half h at fine 2x + 1, so lo holds fine i ..
    // i + 15 and hi holds i + 16 .. i + 31.
    const __m128i h = favg(c0, c1);
    *lo = _mm_unpacklo_epi8(c0, h);
    *hi = _mm_unpackhi_epi8(c0, h);
}

inline __m128i subSatS8(__m128i g, __m128i e) {
    // At most one of the two differences is non-zero. Capped at 127 and 128 and subtracted as
    // bytes, they give the clamped signed result: g 10 with e 200 gives 0 - 128 = -128.
    const __m128i pos = _mm_min_epu8(_mm_subs_epu8(g, e), _mm_set1_epi8(127));
    const __m128i neg = _mm_min_epu8(_mm_subs_epu8(e, g), _mm_set1_epi8(char(128)));
    return _mm_sub_epi8(pos, neg);
}

inline __m128i addSatU8(__m128i d, __m128i e) {
    const __m128i zero = _mm_setzero_si128();
    // d is split into its positive part p and the magnitude n of a negative part (-128 gives 128).
    // Adding p and then subtracting n, both with unsigned saturation, clamps e + d to 0..255.
    const __m128i neg = _mm_cmpgt_epi8(zero, d);
    const __m128i p = _mm_andnot_si128(neg, d);
    const __m128i n = _mm_and_si128(neg, _mm_sub_epi8(zero, d));
    return _mm_subs_epu8(_mm_adds_epu8(e, p), n);
}

// Vectorised part of a fine row: returns the first fine column left to the plain routine.
template <bool Analysis>
int expandRowSse2(uint8_t* f, const uint8_t* a, const uint8_t* b, int fw, int cw) {
    int i = 0;
    // A chunk writes fine i .. i + 31 and reads coarse i / 2 .. i / 2 + 16, so both limits must
    // hold.
    for (; i + 32 <= fw && (i >> 1) + 17 <= cw; i += 32) {
        __m128i lo, hi;
        expand32(a, b, i >> 1, &lo, &hi);
        const __m128i g0 = load16(f + i), g1 = load16(f + i + 16);
        store16(f + i, Analysis ? subSatS8(g0, lo) : addSatU8(g0, lo));
        store16(f + i + 16, Analysis ? subSatS8(g1, hi) : addSatU8(g1, hi));
    }
    return i;
}

template <bool Analysis>
void expandBlockSse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                     int coarsePitch, int cw, int ch) {
    for (int j = 0; j < fh; ++j) {
        const uint8_t *a, *b;
        coarseRows(coarse, coarsePitch, ch, j, &a, &b);
        uint8_t* f = fine + size_t(j) * finePitch;
        const int i = expandRowSse2<Analysis>(f, a, b, fw, cw);
        // The plain routine finishes the row from i, or does the whole row when no chunk fitted.
        if (Analysis)
            analysisRowC(f, a, b, cw, i, fw);
        else
            synthesisRowC(f, a, b, cw, i, fw);
    }
}
} // namespace

void SLDReduceBlock_U8_Sse2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH) {
    // Output columns whose whole 3-column footprint and 16-byte loads stay inside the row.
    const int xa = sx0 > 0 ? 0 : 1;
    for (int y = 0; y < dstH; ++y) {
        const uint8_t *r0, *r1, *r2;
        reduceRows(src, srcPitch, srcH, sy0, y, &r0, &r1, &r2);
        uint8_t* d = dst + size_t(y) * dstPitch;
        // Clamped so that a row narrower than xa goes straight to the plain routine.
        int x = xa < dstW ? xa : dstW;
        reduceRowC(r0, r1, r2, srcW, sx0, d, 0, x);
        // A chunk reads source columns c - 1 .. c + 31, with c = sx0 + 2x. xa keeps c - 1 at 0 or
        // above, and the second test keeps c + 31 inside the row.
        if (x + 16 <= dstW && sx0 + 2 * x + 31 < srcW) {
            // The odd sum left of the first centre starts the carry from chunk to chunk.
            __m128i prev = _mm_insert_epi16(
                _mm_setzero_si128(),
                r0[sx0 + 2 * x - 1] + 2 * r1[sx0 + 2 * x - 1] + r2[sx0 + 2 * x - 1], 7);
            for (; x + 16 <= dstW && sx0 + 2 * x + 31 < srcW; x += 16) {
                const int c = sx0 + 2 * x;
                __m128i e0, o0, e1, o1;
                vsum(r0, r1, r2, c, &e0, &o0);
                vsum(r0, r1, r2, c + 16, &e1, &o1);
                const __m128i lo = reduce8(leftOf(o0, prev), e0, o0);
                const __m128i hi = reduce8(leftOf(o1, o0), e1, o1);
                store16(d + x, _mm_packus_epi16(lo, hi));
                // Lane 7 of o1 is the odd sum at c + 31, the left neighbour of the next chunk's
                // first centre c + 32.
                prev = o1;
            }
        }
        reduceRowC(r0, r1, r2, srcW, sx0, d, x, dstW);
    }
}

void SLDAnalysisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    expandBlockSse2<true>(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}

void SLDSynthesisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch) {
    expandBlockSse2<false>(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
#else
// Without SSE2 at compile time, the SSE2 names simply run the plain routines.
void SLDReduceBlock_U8_Sse2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH) {
    SLDReduceBlock_U8_C(src, srcPitch, srcW, srcH, sx0, sy0, dst, dstPitch, dstW, dstH);
}
void SLDAnalysisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    SLDAnalysisBlock_U8_C(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
void SLDSynthesisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch) {
    SLDSynthesisBlock_U8_C(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
#endif

// Run-time choice of the twin: the library is built for the baseline CPU, so the AVX2 twin is
// compiled for its own functions only and taken when the CPU reports it.
int SLDCpuHasAvx2() {
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
    // The lambda runs once, on the first call; later calls return the cached flag.
    static const int has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? 1 : 0;
    }();
    return has;
#else
    return 0;
#endif
}

void SLDReduceBlock_U8_Simd(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH) {
    // The static fixes the choice on the first call; the AVX2 version still checks the CPU itself
    // and falls back to SSE2.
    static const auto fn = SLDCpuHasAvx2() ? SLDReduceBlock_U8_Avx2 : SLDReduceBlock_U8_Sse2;
    fn(src, srcPitch, srcW, srcH, sx0, sy0, dst, dstPitch, dstW, dstH);
}

void SLDAnalysisBlock_U8_Simd(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    static const auto fn = SLDCpuHasAvx2() ? SLDAnalysisBlock_U8_Avx2 : SLDAnalysisBlock_U8_Sse2;
    fn(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}

void SLDSynthesisBlock_U8_Simd(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch) {
    static const auto fn = SLDCpuHasAvx2() ? SLDSynthesisBlock_U8_Avx2 : SLDSynthesisBlock_U8_Sse2;
    fn(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
