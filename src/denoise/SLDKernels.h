#pragma once
#include <cstdint>

// Pyramid kernels on 8-bit buffers. Each has a plain routine (_U8_C) and vectorised twins that
// give identical bytes: _U8_Sse2 (SSE2 interior, the plain routine on the edges and on CPUs
// without SSE2) and _U8_Avx2 (AVX2 interior; the SSE2 twin on CPUs without AVX2). _U8_Simd is
// the fastest twin the running CPU supports, chosen once.

// Reduce: dst(x, y) = (1 2 1 / 2 4 2 / 1 2 1 weighted sum around src(sx0 + 2x, sy0 + 2y) + 8)
// >> 4. A neighbour outside [0, srcW) x [0, srcH) is taken from the other side of the centre
// (index -1 reads 1, index srcW reads srcW - 2). Needs sx0 + 2 (dstW - 1) < srcW, likewise y.
void SLDReduceBlock_U8_C(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                         uint8_t* dst, int dstPitch, int dstW, int dstH);
void SLDReduceBlock_U8_Sse2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH);
void SLDReduceBlock_U8_Avx2(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH);
void SLDReduceBlock_U8_Simd(const uint8_t* src, int srcPitch, int srcW, int srcH, int sx0, int sy0,
                            uint8_t* dst, int dstPitch, int dstW, int dstH);

// Expand of a coarse buffer (cw x ch) whose sample (0, 0) sits under fine sample (0, 0), with
// floor halves: fine(2x+1) = (c(x) + c(x+1)) / 2, the odd rows likewise from the two coarse
// rows. A missing coarse neighbour (x + 1 = cw) repeats c(x). Needs fw <= 2 cw, fh <= 2 ch.

// Analysis in place: fine = fine - Expand(coarse), saturated to -128..127 (stored as int8).
void SLDAnalysisBlock_U8_C(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                           int coarsePitch, int cw, int ch);
void SLDAnalysisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch);
void SLDAnalysisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch);
void SLDAnalysisBlock_U8_Simd(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                              int coarsePitch, int cw, int ch);
// Synthesis in place: fine = (int8) fine + Expand(coarse), saturated to 0..255.
void SLDSynthesisBlock_U8_C(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                            int coarsePitch, int cw, int ch);
void SLDSynthesisBlock_U8_Sse2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch);
void SLDSynthesisBlock_U8_Avx2(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch);
void SLDSynthesisBlock_U8_Simd(uint8_t* fine, int finePitch, int fw, int fh, const uint8_t* coarse,
                               int coarsePitch, int cw, int ch);

// 1 when the running CPU (and its operating system) can execute the AVX2 twins.
int SLDCpuHasAvx2();
