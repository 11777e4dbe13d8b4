#include "LookKernels.h"

#include <algorithm>
#include <cstring>

// The plain build stays scalar: GCC would otherwise vectorise it too and the
// two paths could no longer be told apart in a test.
#if defined(__GNUC__) && !defined(__clang__)
#define LOOK_SCALAR __attribute__((optimize("no-tree-vectorize")))
#else
#define LOOK_SCALAR
#endif

namespace look {
namespace {

typedef float VecF __attribute__((vector_size(16)));
typedef int32_t VecI __attribute__((vector_size(16)));
typedef uint32_t VecU __attribute__((vector_size(16)));
constexpr int kLanes = 4;

template <typename V, typename T> V load(const T* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename V, typename T> void store(T* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// expNegative on four lanes, operation for operation.
VecF expNegative4(VecF x) {
    const VecF floor = {-87.0f, -87.0f, -87.0f, -87.0f};
    x = x < floor ? floor : x;
    const VecF t = x * 1.44269504088896341f;
    const VecI i = __builtin_convertvector(t - 0.5f, VecI);
    const VecF f = (t - __builtin_convertvector(i, VecF)) * 0.69314718055994531f;
    const VecF p =
        1.0f +
        f * (1.0f +
             f * (0.5f + f * (1.0f / 6 + f * (1.0f / 24 + f * (1.0f / 120 + f * (1.0f / 720))))));
    VecI bits;
    std::memcpy(&bits, &p, sizeof bits);
    bits += VecI(VecU(i) << 23);
    VecF out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

LOOK_SCALAR void recursePlain(float* cur, const float* prev, const float* factor, int n) {
    for (int i = 0; i < n; ++i)
        cur[i] += (prev[i] - cur[i]) * factor[i];
}

LOOK_SCALAR void feedbackPlain(float* factor, const float* step, int n, float logA) {
    for (int i = 0; i < n; ++i)
        factor[i] = expNegative(logA * (1.0f + step[i]));
}

LOOK_SCALAR void accumulatePlain(int channels, const int32_t* sum, const int32_t* const* pixel,
                                 int32_t* const* est, int32_t* weights, int n, const int32_t* table,
                                 int shift, int last) {
    for (int i = 0; i < n; ++i) {
        const int32_t w = table[std::min(sum[i] >> shift, last)];
        weights[i] += w;
        for (int c = 0; c < channels; ++c)
            est[c][i] += w * pixel[c][i];
    }
}

LOOK_SCALAR void boxPlain(int32_t* box, const int32_t* column, int n, int width) {
    for (int i = 0; i < n; ++i) {
        int32_t s = 0;
        for (int k = 0; k < width; ++k)
            s += column[i + k];
        box[i] = s;
    }
}

LOOK_SCALAR void slidePlain(int32_t* column, const int32_t* in, const int32_t* out, int n) {
    for (int i = 0; i < n; ++i)
        column[i] += in[i] - out[i];
}

LOOK_SCALAR void distancePlain(int channels, const int32_t* const* a, const int32_t* const* b,
                               int32_t* dist, int n) {
    for (int i = 0; i < n; ++i) {
        int32_t s = 0;
        for (int c = 0; c < channels; ++c) {
            const int32_t d = a[c][i] - b[c][i];
            s += d * d;
        }
        dist[i] = s;
    }
}

} // namespace

void recurseRow(float* cur, const float* prev, const float* factor, int n, LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector)
        for (; i + kLanes <= n; i += kLanes) {
            const VecF c = load<VecF>(cur + i);
            store(cur + i, c + (load<VecF>(prev + i) - c) * load<VecF>(factor + i));
        }
    recursePlain(cur + i, prev + i, factor + i, n - i);
}

void feedbackRow(float* factor, const float* step, int n, float logA, LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector)
        for (; i + kLanes <= n; i += kLanes)
            store(factor + i, expNegative4(logA * (1.0f + load<VecF>(step + i))));
    feedbackPlain(factor + i, step + i, n - i, logA);
}

void accumulateRow(int channels, const int32_t* sum, const int32_t* const* pixel,
                   int32_t* const* est, int32_t* weights, int n, const int32_t* table, int shift,
                   int last, LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector) {
        const VecI cap = {last, last, last, last};
        for (; i + kLanes <= n; i += kLanes) {
            VecI index = load<VecI>(sum + i) >> shift;
            index = index < cap ? index : cap;
            const VecI w = {table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
            store(weights + i, load<VecI>(weights + i) + w);
            for (int c = 0; c < channels; ++c)
                store(est[c] + i, load<VecI>(est[c] + i) + w * load<VecI>(pixel[c] + i));
        }
    }
    const int32_t* shiftedPixel[2] = {pixel[0] + i, channels > 1 ? pixel[1] + i : nullptr};
    int32_t* shiftedEst[2] = {est[0] + i, channels > 1 ? est[1] + i : nullptr};
    accumulatePlain(channels, sum + i, shiftedPixel, shiftedEst, weights + i, n - i, table, shift,
                    last);
}

void boxRow(int32_t* box, const int32_t* column, int n, int width, LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector)
        for (; i + kLanes <= n; i += kLanes) {
            VecI s = load<VecI>(column + i);
            for (int k = 1; k < width; ++k)
                s += load<VecI>(column + i + k);
            store(box + i, s);
        }
    boxPlain(box + i, column + i, n - i, width);
}

void slideColumns(int32_t* column, const int32_t* in, const int32_t* out, int n,
                  LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector)
        for (; i + kLanes <= n; i += kLanes)
            store(column + i, load<VecI>(column + i) + (load<VecI>(in + i) - load<VecI>(out + i)));
    slidePlain(column + i, in + i, out + i, n - i);
}

void squaredDistanceRow(int channels, const int32_t* const* a, const int32_t* const* b,
                        int32_t* dist, int n, LookKernels kernels) {
    int i = 0;
    if (kernels == LookKernels::Vector)
        for (; i + kLanes <= n; i += kLanes) {
            const VecI d0 = load<VecI>(a[0] + i) - load<VecI>(b[0] + i);
            VecI s = d0 * d0;
            if (channels > 1) {
                const VecI d1 = load<VecI>(a[1] + i) - load<VecI>(b[1] + i);
                s += d1 * d1;
            }
            store(dist + i, s);
        }
    const int32_t* restA[2] = {a[0] + i, channels > 1 ? a[1] + i : nullptr};
    const int32_t* restB[2] = {b[0] + i, channels > 1 ? b[1] + i : nullptr};
    distancePlain(channels, restA, restB, dist + i, n - i);
}

} // namespace look
