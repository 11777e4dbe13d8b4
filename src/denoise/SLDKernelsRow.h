#pragma once
// Plain row routines shared by the pyramid kernels and their vectorised twins, which hand them
// the edges and the columns their wide steps cannot reach. Internal to the kernel sources.
#include <cstddef>
#include <cstdint>

namespace sldrow {
// Neighbour index with reflection about the edge sample.
inline int reflectLow(int i) {
    return i < 0 ? -i : i;
}
inline int reflectHigh(int i, int n) {
    return i >= n ? 2 * n - 2 - i : i;
}
inline int neighbour(int i, int n) {
    const int r = reflectHigh(reflectLow(i), n);
    return r < 0 ? 0 : (r >= n ? n - 1 : r);
}

inline int floorHalf(int a, int b) {
    return (a + b) >> 1;
}

inline int clampS8(int v) {
    return v < -128 ? -128 : (v > 127 ? 127 : v);
}
inline int clampU8(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Reduce of one output sample at source centre (cx, cy) given the three source rows.
inline uint8_t reduceAt(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int cx, int srcW) {
    const int l = neighbour(cx - 1, srcW), r = neighbour(cx + 1, srcW);
    const int vl = r0[l] + 2 * r1[l] + r2[l];
    const int vc = r0[cx] + 2 * r1[cx] + r2[cx];
    const int vr = r0[r] + 2 * r1[r] + r2[r];
    return uint8_t((vl + 2 * vc + vr + 8) >> 4);
}

// Plain reduce of output columns [x0, x1) of one row.
inline void reduceRowC(const uint8_t* r0, const uint8_t* r1, const uint8_t* r2, int srcW, int sx0,
                       uint8_t* d, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        d[x] = reduceAt(r0, r1, r2, sx0 + 2 * x, srcW);
}

// The three source rows around output row y of a reduce (reflected at the buffer's ends).
inline void reduceRows(const uint8_t* src, int srcPitch, int srcH, int sy0, int y,
                       const uint8_t** r0, const uint8_t** r1, const uint8_t** r2) {
    const int cy = sy0 + 2 * y;
    *r0 = src + size_t(neighbour(cy - 1, srcH)) * srcPitch;
    *r1 = src + size_t(cy) * srcPitch;
    *r2 = src + size_t(neighbour(cy + 1, srcH)) * srcPitch;
}

// Expanded sample i of a coarse row (floor halves, repeat at the end).
inline int expandAt(const uint8_t* c, int cw, int i) {
    const int x = i >> 1;
    if (!(i & 1)) return c[x];
    return floorHalf(c[x], c[x + 1 < cw ? x + 1 : x]);
}

// Coarse rows under fine row j: the row itself and the next (repeated at the end).
inline void coarseRows(const uint8_t* coarse, int pitch, int ch, int j, const uint8_t** a,
                       const uint8_t** b) {
    const int y = j >> 1;
    *a = coarse + size_t(y) * pitch;
    *b = (j & 1) ? coarse + size_t(y + 1 < ch ? y + 1 : y) * pitch : *a;
}

// Expanded value of fine (i, j) from the two coarse rows of its row.
inline int expand2(const uint8_t* a, const uint8_t* b, int cw, int i) {
    if (a == b) return expandAt(a, cw, i);
    const int x = i >> 1, x1 = x + 1 < cw ? x + 1 : x;
    const int v0 = floorHalf(a[x], b[x]);
    if (!(i & 1)) return v0;
    return floorHalf(v0, floorHalf(a[x1], b[x1]));
}

inline void analysisRowC(uint8_t* f, const uint8_t* a, const uint8_t* b, int cw, int i0, int i1) {
    for (int i = i0; i < i1; ++i)
        f[i] = uint8_t(int8_t(clampS8(int(f[i]) - expand2(a, b, cw, i))));
}

inline void synthesisRowC(uint8_t* f, const uint8_t* a, const uint8_t* b, int cw, int i0, int i1) {
    for (int i = i0; i < i1; ++i)
        f[i] = uint8_t(clampU8(int(int8_t(f[i])) + expand2(a, b, cw, i)));
}
} // namespace sldrow
