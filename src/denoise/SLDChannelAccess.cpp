/*
 * Moves samples between an image in a packed, planar or interleaved-chroma layout and separate
 * per-channel tile buffers, in the direction set by load. Each routine checks its arguments with
 * badRegion plus layout rules such as an even x, then walks the region row by row. Under SSE2 the
 * Y0 U Y1 V routines move 16 pixels per step and pass the rest of each row to the per-pixel code;
 * without SSE2 that per-pixel code covers every pixel. Plane stores use non-temporal stores closed
 * by one fence.
 */
#include "SLDChannelAccess.h"

#include "SLDStatus.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Rejects null image or tile pointers and negative positions or sizes; a zero w or h passes and
// moves nothing.
bool badRegion(const uint8_t* img, const uint8_t* Y, int x, int y, int w, int h) {
    return !img || !Y || x < 0 || y < 0 || w < 0 || h < 0;
}

// A tile written back is not read again by this tile: whole cache lines of the destination
// go around the cache (no read for ownership), the partial lines at both ends through it.
void copyRowStreaming(uint8_t* dst, const uint8_t* src, int n) {
#if defined(__SSE2__)
    // head counts the bytes up to dst's next 64-byte boundary: an address ending in 40 gives 24,
    // an aligned one 0. A row shorter than head + 64 holds no whole line and is copied plainly.
    const int head = int((64 - (reinterpret_cast<uintptr_t>(dst) & 63)) & 63);
    if (n < head + 64) {
        std::memcpy(dst, src, size_t(n));
        return;
    }
    std::memcpy(dst, src, size_t(head));
    int i = head;
    // _mm_stream_si128 needs the 16-byte alignment that dst + head gives; src may be unaligned and
    // is read with loadu.
    for (; i + 64 <= n; i += 64) {
        for (int k = 0; k < 64; k += 16)
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + k),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + k)));
    }
    std::memcpy(dst + i, src + i, size_t(n - i));
#else
    std::memcpy(dst, src, size_t(n));
#endif
}

// Orders the streaming stores before anything the caller writes or signals next.
inline void streamingDone() {
#if defined(__SSE2__)
    // Without the fence the non-temporal stores may become visible after later ordinary stores.
    _mm_sfence();
#endif
}

// One Y0 U Y1 V row: luminance always, chroma when U is non-null.
void yuyvRow(uint8_t* row, uint8_t* Y, uint8_t* U, uint8_t* V, int w, int load) {
    // Each 4-byte group holds pixels 2i and 2i + 1 and the one chroma pair they share at index i.
    const int pairs = w >> 1;
    for (int i = 0; i < pairs; ++i) {
        uint8_t* g = row + 4 * i;
        if (load) {
            Y[2 * i] = g[0];
            Y[2 * i + 1] = g[2];
            if (U) U[i] = g[1], V[i] = g[3];
        } else {
            g[0] = Y[2 * i];
            g[2] = Y[2 * i + 1];
            if (U) g[1] = U[i], g[3] = V[i];
        }
    }
    if (w & 1) {
        // A half pair at the end of an odd row: its V byte lies beyond the row and its chroma
        // beyond the chroma image (which the pyramid mirror-fills), so only Y0 moves.
        uint8_t* g = row + 4 * pairs;
        if (load)
            Y[w - 1] = g[0];
        else
            g[0] = Y[w - 1];
    }
}

#if defined(__SSE2__)
inline __m128i ld16(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void st16(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// 16 pixels of a Y0 U Y1 V row per step, with chroma; returns the pixels done.
int yuyvRowSimd(uint8_t* row, uint8_t* Y, uint8_t* U, uint8_t* V, int w, int load) {
    // lo keeps the low byte of each 16-bit lane, which in Y0 U Y1 V is the luminance byte.
    const __m128i lo = _mm_set1_epi16(0x00FF), zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= w; i += 16) {
        uint8_t* g = row + 2 * i;
        if (load) {
            // 32 image bytes hold 16 pixels: masking and packing gives the 16 Y; the high bytes
            // pack into U V U V..., split again into 8 U and 8 V, each written with an 8-byte
            // store.
            const __m128i a = ld16(g), b = ld16(g + 16);
            st16(Y + i, _mm_packus_epi16(_mm_and_si128(a, lo), _mm_and_si128(b, lo)));
            const __m128i c = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(U + i / 2),
                             _mm_packus_epi16(_mm_and_si128(c, lo), zero));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(V + i / 2),
                             _mm_packus_epi16(_mm_srli_epi16(c, 8), zero));
        } else {
            const __m128i y = ld16(Y + i);
            const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(U + i / 2));
            const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(V + i / 2));
            // U and V interleave into 8 pairs; interleaving Y with them rebuilds Y0 U Y1 V,
            // rewriting all 32 bytes.
            const __m128i c = _mm_unpacklo_epi8(u, v);
            st16(g, _mm_unpacklo_epi8(y, c));
            st16(g + 16, _mm_unpackhi_epi8(y, c));
        }
    }
    return i;
}

int lumaRowSimd(uint8_t* p, uint8_t* yr, int w, int load);
#else
// Without SSE2 the vector helpers handle no pixels, so the callers' per-pixel tail code covers the
// whole row.
int yuyvRowSimd(uint8_t*, uint8_t*, uint8_t*, uint8_t*, int, int) {
    return 0;
}
int lumaRowSimd(uint8_t*, uint8_t*, int, int) {
    return 0;
}
#endif
} // namespace

int AccessChannel_YC1YC2_C(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                           uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load) {
    // x must be even so the region starts on the Y0 byte of a pair; 2 x is the byte offset at two
    // bytes per pixel.
    if (badRegion(img, Y, x, y, w, h) || !U || !V || (x & 1)) return SLD_ERR_ARG;
    for (int r = 0; r < h; ++r) {
        uint8_t* row = img + size_t(y + r) * imgPitch + 2 * x;
        const bool even = (r & 1) == 0;
        // Loading skips the odd rows' chroma; storing repeats the even row's chroma.
        uint8_t* u = (even || !load) ? U + size_t(r >> 1) * uPitch : nullptr;
        // Row r shares chroma row r >> 1: rows 4 and 5 both use chroma row 2. V is read or written
        // only when u is non-null.
        uint8_t* v = V + size_t(r >> 1) * vPitch;
        yuyvRow(row, Y + size_t(r) * yPitch, u, v, w, load);
    }
    return SLD_OK;
}

int AccessChannel_YC1YC2(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                         uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load) {
    if (badRegion(img, Y, x, y, w, h) || !U || !V || (x & 1)) return SLD_ERR_ARG;
    for (int r = 0; r < h; ++r) {
        uint8_t* row = img + size_t(y + r) * imgPitch + 2 * x;
        const bool even = (r & 1) == 0;
        uint8_t* yr = Y + size_t(r) * yPitch;
        uint8_t* u = U + size_t(r >> 1) * uPitch;
        uint8_t* v = V + size_t(r >> 1) * vPitch;
        // Odd rows on load move only luminance. done is a multiple of 16, so done / 2 is the
        // tail's chroma index: w 37 gives done 32 and a tail of two pairs plus a half pair.
        const int done =
            (even || !load) ? yuyvRowSimd(row, yr, u, v, w, load) : lumaRowSimd(row, yr, w, load);
        // The remaining pixels, with the same chroma rule as the plain routine.
        uint8_t* uu = (even || !load) ? u + done / 2 : nullptr;
        yuyvRow(row + 2 * done, yr + done, uu, v + done / 2, w - done, load);
    }
    return SLD_OK;
}

int AccessChannel_YC1C2(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                        uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load) {
    if (badRegion(img, Y, x, y, w, h) || !U || !V) return SLD_ERR_ARG;
    for (int r = 0; r < h; ++r) {
        // Three bytes per pixel and chroma at full resolution, so the U and V rows follow r like
        // Y.
        uint8_t* p = img + size_t(y + r) * imgPitch + 3 * x;
        uint8_t* yr = Y + size_t(r) * yPitch;
        uint8_t* ur = U + size_t(r) * uPitch;
        uint8_t* vr = V + size_t(r) * vPitch;
        for (int i = 0; i < w; ++i, p += 3) {
            if (load)
                yr[i] = p[0], ur[i] = p[1], vr[i] = p[2];
            else
                p[0] = yr[i], p[1] = ur[i], p[2] = vr[i];
        }
    }
    return SLD_OK;
}

int AccessChannel_C1YC2Y(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                         uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load) {
    if (badRegion(img, Y, x, y, w, h) || !U || !V || (x & 1)) return SLD_ERR_ARG;
    for (int r = 0; r < h; ++r) {
        uint8_t* p = img + size_t(y + r) * imgPitch + 2 * x;
        uint8_t* yr = Y + size_t(r) * yPitch;
        uint8_t* ur = U + size_t(r) * uPitch;
        uint8_t* vr = V + size_t(r) * vPitch;
        for (int i = 0; i < w; ++i) {
            // g is the U Y0 V Y1 group of pixels i and i + 1; ys picks byte 1 for an even i, byte
            // 3 for an odd i.
            uint8_t* g = p + 4 * (i >> 1);
            uint8_t* ys = g + 1 + 2 * (i & 1);
            if (load)
                *yr = *ys;
            else
                *ys = *yr;
            ++yr;
            // A half pair at the end of an odd row has no V byte: only its Y moves.
            if ((i & 1) || i + 1 == w) continue;
            // Chroma moves once per pair, on its even pixel, into index i >> 1.
            if (load) {
                ur[i >> 1] = g[0];
                vr[i >> 1] = g[2];
            } else {
                g[0] = ur[i >> 1];
                g[2] = vr[i >> 1];
            }
        }
    }
    return SLD_OK;
}

int AccessChannel_C1C2(uint8_t* plane, int planePitch, int x, int y, uint8_t* C1, int c1Pitch,
                       uint8_t* C2, int c2Pitch, int w, int h, int load) {
    if (badRegion(plane, C1, x, y, w, h) || !C2 || (x & 1) || (y & 1)) return SLD_ERR_ARG;
    // Chroma size rounds up: w 5, h 3 gives 3 pairs in 2 rows. Each two-byte pair covers two
    // luminance columns, so x 6 is chroma column 3 at bytes 6 and 7.
    const int cw = (w + 1) >> 1, ch = (h + 1) >> 1;
    for (int r = 0; r < ch; ++r) {
        uint8_t* p = plane + size_t((y >> 1) + r) * planePitch + x;
        uint8_t* a = C1 + size_t(r) * c1Pitch;
        uint8_t* b = C2 + size_t(r) * c2Pitch;
        for (int i = 0; i < cw; ++i) {
            if (load)
                a[i] = p[2 * i], b[i] = p[2 * i + 1];
            else
                p[2 * i] = a[i], p[2 * i + 1] = b[i];
        }
    }
    return SLD_OK;
}

int AccessPlane(uint8_t* plane, int planePitch, int x, int y, uint8_t* buf, int bufPitch, int w,
                int h, int load) {
    if (badRegion(plane, buf, x, y, w, h)) return SLD_ERR_ARG;
    for (int r = 0; r < h; ++r) {
        uint8_t* p = plane + size_t(y + r) * planePitch + x;
        uint8_t* b = buf + size_t(r) * bufPitch;
        // Loads use memcpy; stores stream, since the written tile is not read again.
        if (load)
            std::memcpy(b, p, size_t(w));
        else
            copyRowStreaming(p, b, w);
    }
    streamingDone();
    return SLD_OK;
}

int AccessChannel(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch, int w, int h,
                  int step, int offset, int load) {
    if (badRegion(img, Y, x, y, w, h) || step < 1 || offset < 0 || offset >= step)
        return SLD_ERR_ARG;
    // step bytes per pixel plus the sample's offset within them: step 2, offset 1 reaches Y0 of U
    // Y0 V Y1, so x 4 starts at byte 9.
    uint8_t* base = img + size_t(y) * imgPitch + size_t(step) * x + offset;
    // Step 2, offset 0 is the Y0 U Y1 V luminance; base already points at the region's first
    // sample, as those routines expect.
    if (step == 2 && offset == 0) {
        AccessLuminChannel_YUYV_Simd(base, imgPitch, Y, yPitch, w, h, load);
        return SLD_OK;
    }
    for (int r = 0; r < h; ++r) {
        uint8_t* p = base + size_t(r) * imgPitch;
        uint8_t* yr = Y + size_t(r) * yPitch;
        for (int i = 0; i < w; ++i) {
            if (load)
                yr[i] = p[step * i];
            else
                p[step * i] = yr[i];
        }
    }
    return SLD_OK;
}

// Checks no arguments; img must point at the region's first luminance byte.
void AccessLuminChannel_YUYV_C(uint8_t* img, int imgPitch, uint8_t* Y, int yPitch, int w, int h,
                               int load) {
    for (int r = 0; r < h; ++r) {
        uint8_t* p = img + size_t(r) * imgPitch;
        uint8_t* yr = Y + size_t(r) * yPitch;
        for (int i = 0; i < w; ++i) {
            if (load)
                yr[i] = p[2 * i];
            else
                p[2 * i] = yr[i];
        }
    }
}

#if defined(__SSE2__)
namespace {
// 16 luminance samples per step: even bytes of 32 image bytes.
int lumaRowSimd(uint8_t* p, uint8_t* yr, int w, int load) {
    const __m128i lo = _mm_set1_epi16(0x00FF);
    int i = 0;
    for (; i + 16 <= w; i += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * i + 16));
        if (load) {
            __m128i y = _mm_packus_epi16(_mm_and_si128(a, lo), _mm_and_si128(b, lo));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(yr + i), y);
        } else {
            __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(yr + i));
            __m128i ya = _mm_unpacklo_epi8(y, _mm_setzero_si128());
            __m128i yb = _mm_unpackhi_epi8(y, _mm_setzero_si128());
            // Store: andnot keeps the image's chroma in the odd bytes and or puts the
            // zero-extended Y into the even bytes, leaving chroma unchanged.
            a = _mm_or_si128(_mm_andnot_si128(lo, a), ya);
            b = _mm_or_si128(_mm_andnot_si128(lo, b), yb);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * i + 16), b);
        }
    }
    return i;
}
} // namespace

void AccessLuminChannel_YUYV_Simd(uint8_t* img, int imgPitch, uint8_t* Y, int yPitch, int w, int h,
                                  int load) {
    for (int r = 0; r < h; ++r) {
        uint8_t* p = img + size_t(r) * imgPitch;
        uint8_t* yr = Y + size_t(r) * yPitch;
        // The vector helper covers a multiple of 16 samples; the plain routine with h 1 finishes
        // the row.
        const int done = lumaRowSimd(p, yr, w, load);
        // The last odd sample would read a byte past the row in 32-byte steps.
        AccessLuminChannel_YUYV_C(p + 2 * done, imgPitch, yr + done, yPitch, w - done, 1, load);
    }
}
#else
// Without SSE2 the whole region goes to the plain routine.
void AccessLuminChannel_YUYV_Simd(uint8_t* img, int imgPitch, uint8_t* Y, int yPitch, int w, int h,
                                  int load) {
    AccessLuminChannel_YUYV_C(img, imgPitch, Y, yPitch, w, h, load);
}
#endif
