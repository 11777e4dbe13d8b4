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

// Horizontal 1 2 1 sums of one source row for the 16 outputs whose centres are c, c + 2, ..,
// c + 30, as 16-bit lanes in output order (reads columns c - 1 .. c + 31). maddubs gives
// 2 r[c + 2k] + r[c + 2k + 1] per lane; the low byte of each lane of the row read from c - 1 is
// the left neighbour r[c + 2k - 1].
SLD_AVX2 inline __m256i hsum16(const uint8_t* r, int c) {
    const __m256i w = _mm256_set1_epi16(0x0102);
    return _mm256_add_epi16(_mm256_maddubs_epi16(load32(r + c), w),
                            _mm256_and_si256(load32(r + c - 1), _mm256_set1_epi16(0x00FF)));
}

// (h0 + 2 h1 + h2 + 8) >> 4 on 16-bit lanes (at most 4080).
SLD_AVX2 inline __m256i vsum16(__m256i h0, __m256i h1, __m256i h2) {
    const __m256i s = _mm256_add_epi16(_mm256_add_epi16(h0, h2), _mm256_slli_epi16(h1, 1));
    return _mm256_srli_epi16(_mm256_add_epi16(s, _mm256_set1_epi16(8)), 4);
}

// 32 output bytes from two vectors of 16 outputs each.
SLD_AVX2 inline void storeOutputs(uint8_t* d, __m256i lo, __m256i hi) {
    // packus works per 128-bit half: put the four 8-sample groups back in order.
    store32(d, _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
}

// 32 outputs of one row from source centre c (reads columns c - 1 .. c + 63).
SLD_AVX2 inline void reduceChunk(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int c,
                                 uint8_t* d) {
    storeOutputs(d, vsum16(hsum16(r0, c), hsum16(r1, c), hsum16(r2, c)),
                 vsum16(hsum16(r0, c + 32), hsum16(r1, c + 32), hsum16(r2, c + 32)));
}

// 32 outputs of each of two consecutive rows, whose source rows are a0 a1 a2 and a2 b1 b2: the
// horizontal sums of the shared row a2 are made once.
SLD_AVX2 inline void reduceChunk2(const uint8_t* a0, const uint8_t* a1, const uint8_t* a2,
                                  const uint8_t* b1, const uint8_t* b2, int c, uint8_t* d0,
                                  uint8_t* d1) {
    __m256i o0[2], o1[2];
    for (int k = 0; k < 2; ++k) {
        const int ck = c + 32 * k;
        const __m256i shared = hsum16(a2, ck);
        o0[k] = vsum16(hsum16(a0, ck), hsum16(a1, ck), shared);
        o1[k] = vsum16(shared, hsum16(b1, ck), hsum16(b2, ck));
    }
    storeOutputs(d0, o0[0], o0[1]);
    storeOutputs(d1, o1[0], o1[1]);
}

// Start of the last 32-output chunk that fits both the output row and the source row (it reads
// source columns up to its centre + 63); below x0 when none fits.
inline int lastChunk(int srcW, int sx0, int dstW) {
    const int bySource = (srcW - 64 - sx0) >> 1;
    return dstW - 32 < bySource ? dstW - 32 : bySource;
}

// One output row: plain from column 0 to xa (the reflected left edge), AVX2 chunks as far as
// their source reaches, plain for the rest. The last chunk may overlap the one before it; it
// writes the same values there.
SLD_AVX2 void reduceRowAvx2(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int srcW,
                            int sx0, uint8_t* d, int dstW, int xa) {
    int x = xa < dstW ? xa : dstW;
    reduceRowC(r0, r1, r2, srcW, sx0, d, 0, x);
    const int last = lastChunk(srcW, sx0, dstW);
    if (last >= x) {
        for (; x < last; x += 32)
            reduceChunk(r0, r1, r2, sx0 + 2 * x, d + x);
        reduceChunk(r0, r1, r2, sx0 + 2 * last, d + last);
        x = last + 32;
    }
    reduceRowC(r0, r1, r2, srcW, sx0, d, x, dstW);
}

// Two consecutive output rows sharing the source row a2, as reduceRowAvx2 does one.
SLD_AVX2 void reduceRowPairAvx2(const uint8_t* a0, const uint8_t* a1, const uint8_t* a2,
                                const uint8_t* b1, const uint8_t* b2, int srcW, int sx0,
                                uint8_t* d0, uint8_t* d1, int dstW, int xa) {
    int x = xa < dstW ? xa : dstW;
    reduceRowC(a0, a1, a2, srcW, sx0, d0, 0, x);
    reduceRowC(a2, b1, b2, srcW, sx0, d1, 0, x);
    const int last = lastChunk(srcW, sx0, dstW);
    if (last >= x) {
        for (; x < last; x += 32)
            reduceChunk2(a0, a1, a2, b1, b2, sx0 + 2 * x, d0 + x, d1 + x);
        reduceChunk2(a0, a1, a2, b1, b2, sx0 + 2 * last, d0 + last, d1 + last);
        x = last + 32;
    }
    reduceRowC(a0, a1, a2, srcW, sx0, d0, x, dstW);
    reduceRowC(a2, b1, b2, srcW, sx0, d1, x, dstW);
}

SLD_AVX2 void reduceBlockAvx2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0,
                              int sy0, uint8_t* dst, int dstPitch, int dstW, int dstH) {
    // Column 0 of a buffer-edge start reflects its left neighbour: left to the plain routine.
    const int xa = sx0 > 0 ? 0 : 1;
    int y = 0;
    for (; y + 2 <= dstH; y += 2) {
        const uint8_t *a0, *a1, *a2, *b0, *b1, *b2;
        reduceRows(src, srcPitch, srcH, sy0, y, &a0, &a1, &a2);
        reduceRows(src, srcPitch, srcH, sy0, y + 1, &b0, &b1, &b2);
        uint8_t* d = dst + size_t(y) * dstPitch;
        if (b0 == a2) {
            reduceRowPairAvx2(a0, a1, a2, b1, b2, srcW, sx0, d, d + dstPitch, dstW, xa);
        } else {
            reduceRowAvx2(a0, a1, a2, srcW, sx0, d, dstW, xa);
            reduceRowAvx2(b0, b1, b2, srcW, sx0, d + dstPitch, dstW, xa);
        }
    }
    if (y < dstH) {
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
