#include "ColourSimd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void colourSplitBGR_plain(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count) {
    for (int i = 0; i < count; ++i, bgr += 3) {
        b[i] = bgr[0];
        g[i] = bgr[1];
        r[i] = bgr[2];
    }
}

void colourMergeBGR_plain(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr,
                          int count) {
    for (int i = 0; i < count; ++i, bgr += 3) {
        bgr[0] = b[i];
        bgr[1] = g[i];
        bgr[2] = r[i];
    }
}

void colourHalveRow_plain(const uint8_t* row, int width, uint16_t* out) {
    const int half = (width + 1) >> 1;
    if (width == 1) {
        out[0] = static_cast<uint16_t>(4 * row[0]);
        return;
    }
    out[0] = static_cast<uint16_t>(2 * (row[0] + row[1]));
    const int inner = (width & 1) ? half - 1 : half; // odd width: the last centre is a border one
    for (int i = 1; i < inner; ++i)
        out[i] = static_cast<uint16_t>(row[2 * i - 1] + 2 * row[2 * i] + row[2 * i + 1]);
    if (width & 1) out[half - 1] = static_cast<uint16_t>(2 * (row[width - 2] + row[width - 1]));
}

#if defined(__SSE2__)

void colourHalveRow_sse2(const uint8_t* row, int width, uint16_t* out) {
    if (width < 3) {
        colourHalveRow_plain(row, width, out);
        return;
    }
    out[0] = static_cast<uint16_t>(2 * (row[0] + row[1]));
    const int inner = (width & 1) ? ((width + 1) >> 1) - 1 : (width >> 1);
    // Eight outputs from the 16 bytes at 2i: as 16-bit lanes, the low byte is
    // row[2i + 2k] and the high byte row[2i + 2k + 1]; the high bytes of the
    // 16 bytes at 2i - 2 are row[2i + 2k - 1].
    const __m128i low = _mm_set1_epi16(0x00FF);
    int i = 1;
    for (; i + 8 <= inner && 2 * i + 16 <= width; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 2 * i));
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 2 * i - 2));
        const __m128i even = _mm_and_si128(v, low);
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_srli_epi16(p, 8), _mm_srli_epi16(v, 8)),
                                          _mm_add_epi16(even, even));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), sum);
    }
    for (; i < inner; ++i)
        out[i] = static_cast<uint16_t>(row[2 * i - 1] + 2 * row[2 * i] + row[2 * i + 1]);
    if (width & 1) out[inner] = static_cast<uint16_t>(2 * (row[width - 2] + row[width - 1]));
}

// 16 pixels are 48 bytes in three registers. Zipping the first 24 bytes with
// the last 24 moves byte q to 2q mod 47; four zips move it to 16q mod 47, so
// channel c of pixel p (q = 3p + c) lands at 16c + p: the three channel
// vectors. Merging runs the inverse (unzip: even bytes, then odd bytes) four
// times, moving 16c + p to 3p + c.
void colourSplitBGR_sse2(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count) {
    int i = 0;
    for (; i + 16 <= count; i += 16, bgr += 48) {
        __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr));
        __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 16));
        __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 32));
        for (int round = 0; round < 4; ++round) {
            const __m128i y0 = _mm_unpacklo_epi8(x0, _mm_unpackhi_epi64(x1, x1));
            const __m128i y1 = _mm_unpacklo_epi8(_mm_unpackhi_epi64(x0, x0), x2);
            const __m128i y2 = _mm_unpacklo_epi8(x1, _mm_unpackhi_epi64(x2, x2));
            x0 = y0;
            x1 = y1;
            x2 = y2;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + i), x0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g + i), x1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r + i), x2);
    }
    colourSplitBGR_plain(bgr, b + i, g + i, r + i, count - i);
}

void colourMergeBGR_sse2(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr,
                         int count) {
    const __m128i low = _mm_set1_epi16(0x00FF);
    int i = 0;
    for (; i + 16 <= count; i += 16, bgr += 48) {
        __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + i));
        __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i));
        for (int round = 0; round < 4; ++round) {
            const __m128i e0 = _mm_and_si128(x0, low), e1 = _mm_and_si128(x1, low),
                          e2 = _mm_and_si128(x2, low);
            const __m128i o0 = _mm_srli_epi16(x0, 8), o1 = _mm_srli_epi16(x1, 8),
                          o2 = _mm_srli_epi16(x2, 8);
            x0 = _mm_packus_epi16(e0, e1); // even bytes of the 48, first 16
            x1 = _mm_packus_epi16(e2, o0); // last 8 even bytes, first 8 odd bytes
            x2 = _mm_packus_epi16(o1, o2); // last 16 odd bytes
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bgr), x0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bgr + 16), x1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bgr + 32), x2);
    }
    colourMergeBGR_plain(b + i, g + i, r + i, bgr, count - i);
}

void colourSplitBGR(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count) {
    colourSplitBGR_sse2(bgr, b, g, r, count);
}

void colourHalveRow(const uint8_t* row, int width, uint16_t* out) {
    colourHalveRow_sse2(row, width, out);
}

void colourMergeBGR(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr, int count) {
    colourMergeBGR_sse2(b, g, r, bgr, count);
}

#else

void colourSplitBGR(const uint8_t* bgr, uint8_t* b, uint8_t* g, uint8_t* r, int count) {
    colourSplitBGR_plain(bgr, b, g, r, count);
}

void colourHalveRow(const uint8_t* row, int width, uint16_t* out) {
    colourHalveRow_plain(row, width, out);
}

void colourMergeBGR(const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* bgr, int count) {
    colourMergeBGR_plain(b, g, r, bgr, count);
}

#endif
