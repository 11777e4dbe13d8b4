// AVX2 twins of the pyramid kernels. Only these functions are compiled for AVX2, so the library
// still runs on CPUs without it; SLDKernels.cpp takes them when the CPU reports AVX2.
#include "SLDKernels.h"

#include "SLDKernelsRow.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>

#define SLD_AVX2 __attribute__((target("avx2")))

using namespace sldrow;

namespace {
SLD_AVX2 inline __m256i load32(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
SLD_AVX2 inline void store32(uint8_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Vertical 1 2 1 sums of the even and odd bytes of 32 source columns from c, as 16-bit lanes in
// column order.
SLD_AVX2 inline void vsum(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int c,
                          __m256i* even, __m256i* odd) {
    const __m256i m = _mm256_set1_epi16(0x00FF);
    const __m256i a = load32(r0 + c), b = load32(r1 + c), d = load32(r2 + c);
    *even = _mm256_add_epi16(_mm256_add_epi16(_mm256_and_si256(a, m), _mm256_and_si256(d, m)),
                             _mm256_slli_epi16(_mm256_and_si256(b, m), 1));
    *odd = _mm256_add_epi16(_mm256_add_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(d, 8)),
                            _mm256_slli_epi16(_mm256_srli_epi16(b, 8), 1));
}

// Left neighbours: the odd sums moved up one lane across the two 128-bit halves, lane 0 taking
// the last lane of prev.
SLD_AVX2 inline __m256i leftOf(__m256i odd, __m256i prev) {
    return _mm256_alignr_epi8(odd, _mm256_permute2x128_si256(prev, odd, 0x21), 14);
}

// Sixteen reduced samples from the vertical sums of their left neighbours, centres and right
// neighbours.
SLD_AVX2 inline __m256i reduce16(__m256i le, __m256i ce, __m256i ri) {
    const __m256i s = _mm256_add_epi16(_mm256_add_epi16(le, ri), _mm256_slli_epi16(ce, 1));
    return _mm256_srli_epi16(_mm256_add_epi16(s, _mm256_set1_epi16(8)), 4);
}

// The odd vertical sum at source column c - 1, in the last lane.
SLD_AVX2 inline __m256i sumBefore(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int c) {
    return _mm256_insert_epi16(_mm256_setzero_si256(), r0[c - 1] + 2 * r1[c - 1] + r2[c - 1], 15);
}

// 32 reduced samples into d from source centres c, c + 2, .. (reads columns c .. c + 63; prev
// carries the sum at c - 1). Returns the carry for the chunk at c + 64.
SLD_AVX2 inline __m256i reduceChunk(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int c,
                                    __m256i prev, uint8_t* d) {
    __m256i e0, o0, e1, o1;
    vsum(r0, r1, r2, c, &e0, &o0);
    vsum(r0, r1, r2, c + 32, &e1, &o1);
    const __m256i lo = reduce16(leftOf(o0, prev), e0, o0);
    const __m256i hi = reduce16(leftOf(o1, o0), e1, o1);
    // packus works per 128-bit half: put the four 8-sample groups back in order.
    store32(d, _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
    return o1;
}

// One output row: plain from column 0 to xa (the reflected left edge), AVX2 chunks as far as
// their source reaches, plain for the rest.
SLD_AVX2 void reduceRowAvx2(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int srcW,
                            int sx0, uint8_t* d, int dstW, int xa) {
    int x = xa < dstW ? xa : dstW;
    reduceRowC(r0, r1, r2, srcW, sx0, d, 0, x);
    // Start of the last chunk that fits both the output row and the source row.
    const int last = dstW - 32 < (srcW - 64 - sx0) >> 1 ? dstW - 32 : (srcW - 64 - sx0) >> 1;
    if (last >= x) {
        __m256i prev = sumBefore(r0, r1, r2, sx0 + 2 * x);
        for (; x < last; x += 32)
            prev = reduceChunk(r0, r1, r2, sx0 + 2 * x, prev, d + x);
        // The last chunk may overlap the one before it; it writes the same values there.
        reduceChunk(r0, r1, r2, sx0 + 2 * last, sumBefore(r0, r1, r2, sx0 + 2 * last), d + last);
        x = last + 32;
    }
    reduceRowC(r0, r1, r2, srcW, sx0, d, x, dstW);
}

SLD_AVX2 void reduceBlockAvx2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0,
                              int sy0, uint8_t* dst, int dstPitch, int dstW, int dstH) {
    // Column 0 of a buffer-edge start reflects its left neighbour: left to the plain routine.
    const int xa = sx0 > 0 ? 0 : 1;
    for (int y = 0; y < dstH; ++y) {
        const uint8_t *r0, *r1, *r2;
        reduceRows(src, srcPitch, srcH, sy0, y, &r0, &r1, &r2);
        reduceRowAvx2(r0, r1, r2, srcW, sx0, dst + size_t(y) * dstPitch, dstW, xa);
    }
}

// Coarse samples are handled negated: for ~p and ~q the rounding-up average gives
// ~floor((p + q) / 2), so each floor half of the expand is one instruction.
SLD_AVX2 inline __m256i notLoad(const uint8_t* p) {
    return _mm256_xor_si256(load32(p), _mm256_set1_epi8(-1));
}

// Expanded samples of fine i .. i + 63 from coarse x = i / 2 .. x + 32, in fine order and
// biased by -128 (e ^ 0x80) for signed saturating arithmetic. Vertical: the fine row lies
// between coarse rows a and b.
template <bool Vertical>
SLD_AVX2 inline void expand64(const uint8_t* a, const uint8_t* b, int x, __m256i* e0, __m256i* e1) {
    __m256i c0, c1;
    if (Vertical) {
        c0 = _mm256_avg_epu8(notLoad(a + x), notLoad(b + x));
        c1 = _mm256_avg_epu8(notLoad(a + x + 1), notLoad(b + x + 1));
    } else {
        c0 = notLoad(a + x);
        c1 = notLoad(a + x + 1);
    }
    // ~e ^ 0x7F = e ^ 0x80.
    const __m256i bias = _mm256_set1_epi8(0x7F);
    const __m256i h = _mm256_xor_si256(_mm256_avg_epu8(c0, c1), bias);
    c0 = _mm256_xor_si256(c0, bias);
    const __m256i lo = _mm256_unpacklo_epi8(c0, h), hi = _mm256_unpackhi_epi8(c0, h);
    *e0 = _mm256_permute2x128_si256(lo, hi, 0x20);
    *e1 = _mm256_permute2x128_si256(lo, hi, 0x31);
}

// Analysis: (f - 128) - (e - 128) saturated is f - e saturated to -128..127. Synthesis:
// d + (e - 128) saturated, plus 128, is d + e saturated to 0..255.
template <bool Analysis> SLD_AVX2 inline __m256i combine(__m256i f, __m256i eb) {
    const __m256i s = _mm256_set1_epi8(char(0x80));
    return Analysis ? _mm256_subs_epi8(_mm256_xor_si256(f, s), eb)
                    : _mm256_xor_si256(_mm256_adds_epi8(f, eb), s);
}

template <bool Analysis, bool Vertical>
SLD_AVX2 inline void expandChunk(uint8_t* f, const uint8_t* a, const uint8_t* b, int i, __m256i f0,
                                 __m256i f1) {
    __m256i e0, e1;
    expand64<Vertical>(a, b, i >> 1, &e0, &e1);
    store32(f + i, combine<Analysis>(f0, e0));
    store32(f + i + 32, combine<Analysis>(f1, e1));
}

// Vectorised part of a fine row, in place; returns the first fine column left to the plain
// routine.
template <bool Analysis, bool Vertical>
SLD_AVX2 int expandRowAvx2(uint8_t* f, const uint8_t* a, const uint8_t* b, int fw, int cw) {
    // Start of the last chunk that fits the fine row and reads coarse samples up to x + 32.
    const int lastFine = (fw - 64) & ~1, lastCoarse = 2 * (cw - 33);
    const int last = lastFine < lastCoarse ? lastFine : lastCoarse;
    if (last < 0) return 0;
    // In place, so the last chunk, which may overlap the one before, reads its samples first.
    const __m256i t0 = load32(f + last), t1 = load32(f + last + 32);
    for (int i = 0; i < last; i += 64)
        expandChunk<Analysis, Vertical>(f, a, b, i, load32(f + i), load32(f + i + 32));
    expandChunk<Analysis, Vertical>(f, a, b, last, t0, t1);
    return last + 64;
}

template <bool Analysis>
SLD_AVX2 void expandBlockAvx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    for (int j = 0; j < fh; ++j) {
        const uint8_t *a, *b;
        coarseRows(coarse, coarsePitch, ch, j, &a, &b);
        uint8_t* f = fine + size_t(j) * finePitch;
        const int i = a == b ? expandRowAvx2<Analysis, false>(f, a, b, fw, cw)
                             : expandRowAvx2<Analysis, true>(f, a, b, fw, cw);
        if (Analysis)
            analysisRowC(f, a, b, cw, i, fw);
        else
            synthesisRowC(f, a, b, cw, i, fw);
    }
}
} // namespace

void SLDReduceBlock_U8_Avx2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH) {
    if (SLDCpuHasAvx2())
        reduceBlockAvx2(src, srcPitch, srcW, srcH, sx0, sy0, dst, dstPitch, dstW, dstH);
    else
        SLDReduceBlock_U8_Sse2(src, srcPitch, srcW, srcH, sx0, sy0, dst, dstPitch, dstW, dstH);
}

void SLDAnalysisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    if (SLDCpuHasAvx2())
        expandBlockAvx2<true>(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
    else
        SLDAnalysisBlock_U8_Sse2(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}

void SLDSynthesisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch) {
    if (SLDCpuHasAvx2())
        expandBlockAvx2<false>(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
    else
        SLDSynthesisBlock_U8_Sse2(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
#else
void SLDReduceBlock_U8_Avx2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH) {
    SLDReduceBlock_U8_Sse2(src, srcPitch, srcW, srcH, sx0, sy0, dst, dstPitch, dstW, dstH);
}
void SLDAnalysisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch) {
    SLDAnalysisBlock_U8_Sse2(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
void SLDSynthesisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch) {
    SLDSynthesisBlock_U8_Sse2(fine, finePitch, fw, fh, coarse, coarsePitch, cw, ch);
}
#endif
