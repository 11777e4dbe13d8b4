#pragma once
// Row kernels of the look filters in two builds: GCC vector extensions
// (4 lanes) and plain scalar loops kept out of the auto-vectoriser, so a test
// can hold them to identical results. Both do the same operations in the same
// order (no fused multiply-add), so the floats agree bit for bit.
#include "LookCommon.h"

namespace look {

// cur[i] += (prev[i] - cur[i]) * factor[i]: one step of the recursive filter.
void recurseRow(float* cur, const float* prev, const float* factor, int n, LookKernels kernels);

// factor[i] = e^(logA * (1 + step[i])): the feedback a^(1 + step) of the
// domain transform for steps step[i] >= 0 and logA = ln a < 0.
void feedbackRow(float* factor, const float* step, int n, float logA, LookKernels kernels);

// One row of one search offset of non-local means over n pixels:
//   weight = table[min(sum[i] >> shift, last)], est[c][i] += weight * pixel[c][i],
//   weights[i] += weight, for channels c < C (1 or 2).
void accumulateRow(int channels, const int32_t* sum, const int32_t* const* pixel,
                   int32_t* const* est, int32_t* weights, int n, const int32_t* table, int shift,
                   int last, LookKernels kernels);

// box[i] = sum of column[i .. i + width - 1]: the horizontal half of the
// template sum.
void boxRow(int32_t* box, const int32_t* column, int n, int width, LookKernels kernels);

// column[i] += in[i] - out[i] with in and out the squared differences of two
// template rows: the vertical half, slid down one row.
void slideColumns(int32_t* column, const int32_t* in, const int32_t* out, int n,
                  LookKernels kernels);

// dist[i] = sum over channels c < C (1 or 2) of (a[c][i] - b[c][i])^2.
void squaredDistanceRow(int channels, const int32_t* const* a, const int32_t* const* b,
                        int32_t* dist, int n, LookKernels kernels);

} // namespace look
