#pragma once
// Row kernels of the look filters in two builds: vector (SSE2, x86-64's
// baseline, and for non-local means AVX2 where the processor has it) and
// plain scalar loops kept out of the auto-vectoriser, so a test can hold
// them to identical results. Both do the same operations in the same order
// (no fused multiply-add), so even the floats agree bit for bit. Without SSE2
// the vector build is the plain one.
#include "LookCommon.h"

namespace look {

// cur[i] += (prev[i] - cur[i]) * factor[i]: one step of the recursive filter.
void recurseRow(float* cur, const float* prev, const float* factor, int n, LookKernels kernels);

// Both sweeps of the recursive filter along a row of count pixels whose
// `lanes` samples (8 or 12: several rows' channels interleaved) are
// independent: forward v[x] += (v[x - 1] - v[x]) * factor[x], then backward
// v[x] += (v[x + 1] - v[x]) * factor[x + 1]; arrays hold count * lanes
// floats. Interleaving rows turns one long dependency chain into several
// running side by side.
void recurseAlong(float* v, const float* factor, int count, int lanes, LookKernels kernels);

// factor[i] = e^(logA * (1 + step[i])): the feedback a^(1 + step) of the
// domain transform for steps step[i] >= 0 and logA = ln a < 0.
void feedbackRow(float* factor, const float* step, int n, float logA, LookKernels kernels);

// dist[i] = sum over channels c < C (1 or 2) of (a[c][i] - b[c][i])^2, samples 0..255.
void squaredDistanceRow(int channels, const int16_t* const* a, const int16_t* const* b,
                        int32_t* dist, int n, LookKernels kernels);

// column[i] += in[i] - out[i]: the template's column sums slid down one row.
void slideColumns(int32_t* column, const int32_t* in, const int32_t* out, int n,
                  LookKernels kernels);

// box[i] = column[i] + ... + column[i + width - 1]: the template sums.
void boxRow(int32_t* box, const int32_t* column, int n, int width, LookKernels kernels);

// weight[i] = table[min(sum[i] >> shift, last)]: the weights of one row of
// template sums. table[0] is the largest weight and below 2^15; wideTable
// holds the same weights in 32 bits for gathering.
void weightRow(const int32_t* sum, int16_t* weight, int n, const int16_t* table,
               const int32_t* wideTable, int shift, int last, LookKernels kernels);

// est[c][i] += weight[i] * pixel[c][i] for channels c < C (1 or 2), and
// weights[i] += weight[i]: one row of one search offset into the running sums.
void accumulateRow(int channels, const int16_t* weight, const int16_t* const* pixel,
                   int32_t* const* est, int32_t* weights, int n, LookKernels kernels);

} // namespace look
