#pragma once

// Small integer helpers shared by the denoiser's sources.
inline int imax(int a, int b) {
    return a > b ? a : b;
}
inline int imin(int a, int b) {
    return a < b ? a : b;
}
inline int iclamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
