// Block-matching non-local means of one pyramid layer, with its flat-block shortcut.
#include "SLDFilter.h"
#include "SLDIntMath.h"

#include "SLDStatus.h"

#include <cassert>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Weight per scaled patch distance. SLDNL_OneBlock indexes it with k = (distance × F) >> 13, gives
// any k >= 64 weight 0, and drops candidates whose weight is 0. Entry 0 is 16, which is the weight
// of the reference block itself, since its distance is always 0.
const uint8_t g_DN_NLTable[64] = {16, 15, 14, 13, 12, 12, 11, 10, 10, 9, 9, 8, 8, 7, 7, 6,
                                  6,  6,  5,  5,  5,  4,  4,  4,  4,  3, 3, 3, 3, 3, 2, 2,
                                  2,  2,  2,  2,  2,  2,  1,  1,  1,  1, 1, 1, 1, 1, 1, 1,
                                  1,  1,  1,  1,  1,  1,  1,  1,  0,  0, 0, 0, 0, 0, 0, 0};

namespace {
inline int sign(int v) {
    return (v > 0) - (v < 0);
}
inline int signNonZero(int v) {
    return v < 0 ? -1 : 1;
}
inline int iabs(int v) {
    return v < 0 ? -v : v;
}

// Work buffer layout of one block (P = 16 covers e + d <= 4): accumulators, distances,
// offsets, the local copy of the search region.
constexpr int kP = 16;
// Work buffer carve-up: accumulators for up to 64 samples, then 256 uint32 distances, then 256
// (dx, dy) int32 pairs, then the local copy with pitch kP from kLocalOffset = 3,328 on. With e + d
// <= 4 the candidate search yields at most (2 × 4 + 1)² = 81 entries, well within the 256 slots.
constexpr int kAccBytes = 256;
constexpr int kDistBytes = kP * kP * 4;
constexpr int kOffsBytes = kP * kP * 8;
constexpr int kLocalOffset = kAccBytes + kDistBytes + kOffsBytes;
constexpr int kLocalRows = (SLD_WORK_BYTES - kLocalOffset) / kP;
static_assert(kLocalOffset + kLocalRows * kP <= SLD_WORK_BYTES, "work buffer layout");
static_assert(kAccBytes >= 64 * 4, "accumulators of an 8 x 8 block in 32 bits");
// SLDNL_OneBlock clamps e to 4 and d to 4 - e, so the copied region is at most 8 + 2 × 4 = 16
// samples wide, exactly kP.
constexpr int kMaxReach = 4; // e + d the layout holds: rows 8 + 2 x 4 <= kLocalRows
static_assert(8 + 2 * kMaxReach <= kLocalRows, "search rows fit the local copy");

inline int satU8(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}
inline int satS8(int v) {
    return v < -128 ? -128 : (v > 127 ? 127 : v);
}
// Output blend with rounding; arithmetic shift for negative (signed) values.
inline int blend(int m, int x0, int W) {
    // Returns m + W (x0 - m) / 256 rounded, so W = 0 keeps the filtered mean m and W = 256 keeps
    // the original x0. Example m = 100, x0 = 120, W = 64: (25,600 + 1,280 + 128) >> 8 = 105.
    return (m * 256 + W * (x0 - m) + 128) >> 8;
}
} // namespace

// Hands out the static table and its 64 entries without a copy, so the matching release only
// clears the caller's pointer.
const uint8_t* SLDCreateNLTable(int* length) {
    if (length) *length = 64;
    return g_DN_NLTable;
}

void SLDReleaseNLTable(const uint8_t** table) {
    if (table) *table = nullptr;
}

// Scales each signed sample by gain / 256, adding 128 before a shift that floors, then saturates
// to -128..127. Example: sample -50 at gain 128 gives (-6,400 + 128) >> 8 = -25. Only I8 blocks
// are accepted, and gain 256 is the identity, so it returns at once.
int SLDImgMulti_C(SLDBlock* b, int gain) {
    if (!b || !b->data || b->type != SLD_TYPE_I8) return SLD_ERR_GAIN_TYPE;
    if (gain == 256) return SLD_OK;
    for (int y = 0; y < b->height; ++y) {
        uint8_t* r = B_At(b, 0, y);
        for (int x = 0; x < b->width; ++x)
            r[x] = uint8_t(int8_t(satS8((int(int8_t(r[x])) * gain + 128) >> 8)));
    }
    return SLD_OK;
}

#if defined(__SSE2__)
int SLDImgMulti_Sse2(SLDBlock* b, int gain) {
    if (!b || !b->data || b->type != SLD_TYPE_I8) return SLD_ERR_GAIN_TYPE;
    if (gain == 256) return SLD_OK;
    // The vector path holds the gain in 16-bit lanes, so gains outside that range go to the plain
    // loop.
    if (gain < -32768 || gain > 32767) return SLDImgMulti_C(b, gain);
    const __m128i g = _mm_set1_epi16(short(gain)), round = _mm_set1_epi32(128);
    for (int y = 0; y < b->height; ++y) {
        uint8_t* r = B_At(b, 0, y);
        int x = 0;
        for (; x + 16 <= b->width; x += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + x));
            __m128i out[2];
            for (int h = 0; h < 2; ++h) {
                // Unpacking the bytes with themselves puts each sample in a lane's high byte, and
                // the arithmetic shift by 8 then sign-extends it. The low and high product halves
                // interleaved below rebuild the full 32-bit products, and the two saturating packs
                // give the same result as satS8.
                const __m128i bytes = h ? _mm_unpackhi_epi8(v, v) : _mm_unpacklo_epi8(v, v);
                const __m128i s = _mm_srai_epi16(bytes, 8); // sign-extended samples
                const __m128i lo = _mm_mullo_epi16(s, g), hi = _mm_mulhi_epi16(s, g);
                const __m128i p0 =
                    _mm_srai_epi32(_mm_add_epi32(_mm_unpacklo_epi16(lo, hi), round), 8);
                const __m128i p1 =
                    _mm_srai_epi32(_mm_add_epi32(_mm_unpackhi_epi16(lo, hi), round), 8);
                out[h] = _mm_packs_epi32(p0, p1);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(r + x), _mm_packs_epi16(out[0], out[1]));
        }
        for (; x < b->width; ++x)
            r[x] = uint8_t(int8_t(satS8((int(int8_t(r[x])) * gain + 128) >> 8)));
    }
    return SLD_OK;
}
#else
int SLDImgMulti_Sse2(SLDBlock* b, int gain) {
    return SLDImgMulti_C(b, gain);
}
#endif

// Always goes through the SSE2 entry, which itself falls back to the plain loop when SSE2 is
// absent; the same holds for the other dispatchers below.
int SLDImgMulti(SLDBlock* b, int gain) {
    return SLDImgMulti_Sse2(b, gain);
}

// ---- patch distance -------------------------------------------------------------------------

uint32_t SLDDiffAbsSum_C(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB, int isSigned) {
    // SAD of the two 8 × 8 patches, returned as sad² / 64. Example: sad 80 gives 6,400 >> 6 = 100.
    // The largest SAD, 64 × 255 = 16,320, squares to 266,342,400, which still fits in 32 bits.
    const int flip = isSigned ? 0x80 : 0; // signed order equals unsigned order of s ^ 0x80
    uint32_t sad = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sad += uint32_t(iabs(int(a[y * pitchA + x] ^ flip) - int(b[y * pitchB + x] ^ flip)));
    return (sad * sad) >> 6;
}

#if defined(__SSE2__)
namespace {
inline __m128i twoRows(const uint8_t* p, int pitch) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)));
}

// The 8 x 8 reference patch in four registers, sign bits flipped for signed samples (their
// order as unsigned values is then the signed order).
struct RefPatch {
    __m128i rows[4];
    __m128i flip;
};

// Keeps rows 0-1, 2-3, 4-5 and 6-7 of the reference in one register each, so each candidate costs
// four paired loads and four SAD instructions.
inline void loadRef(RefPatch* r, const uint8_t* p, int pitch, int isSigned) {
    r->flip = _mm_set1_epi8(isSigned ? char(0x80) : 0);
    for (int k = 0; k < 4; ++k)
        r->rows[k] = _mm_xor_si128(twoRows(p + 2 * k * pitch, pitch), r->flip);
}

inline uint32_t sadToRef(const RefPatch& r, const uint8_t* p, int pitch) {
    __m128i s = _mm_sad_epu8(_mm_xor_si128(twoRows(p, pitch), r.flip), r.rows[0]);
    for (int k = 1; k < 4; ++k)
        s = _mm_add_epi64(
            s, _mm_sad_epu8(_mm_xor_si128(twoRows(p + 2 * k * pitch, pitch), r.flip), r.rows[k]));
    // _mm_sad_epu8 leaves one partial sum in each 64-bit half, and the low 32 bits of both halves
    // are added. The candidate gets the same flip as the reference, so each absolute difference
    // equals the plain version's.
    const uint32_t sad = uint32_t(_mm_cvtsi128_si32(s) + _mm_cvtsi128_si32(_mm_srli_si128(s, 8)));
    return (sad * sad) >> 6;
}
} // namespace

// Uses b as the reference and a as the candidate; the SAD is symmetric, so the result matches
// SLDDiffAbsSum_C.
uint32_t SLDDiffAbsSum_Sse2(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB,
                            int isSigned) {
    RefPatch r;
    loadRef(&r, b, pitchB, isSigned);
    return sadToRef(r, a, pitchA);
}
#else
uint32_t SLDDiffAbsSum_Sse2(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB,
                            int isSigned) {
    return SLDDiffAbsSum_C(a, pitchA, b, pitchB, isSigned);
}
#endif

uint32_t SLDDiffAbsSum(const uint8_t* a, int pitchA, const uint8_t* b, int pitchB, int isSigned) {
    return SLDDiffAbsSum_Sse2(a, pitchA, b, pitchB, isSigned);
}

// ---- weighted sums --------------------------------------------------------------------------

void SLDTwoWeightSum_U8_U16_C(uint16_t* acc, const uint8_t* a, int wa, const uint8_t* b, int wb,
                              int pitch, int blk) {
    // Accumulators hold blk × blk entries, row-major and packed, while source rows are pitch
    // apart. Sums wrap modulo 65,536 through the uint16_t cast, so callers must keep the totals
    // below that.
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x)
            acc[y * blk + x] =
                uint16_t(acc[y * blk + x] + wa * a[y * pitch + x] + wb * b[y * pitch + x]);
}

void SLDOneWeightSum_U8_U16_C(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x)
            acc[y * blk + x] = uint16_t(acc[y * blk + x] + wa * a[y * pitch + x]);
}

// Signed samples enter as s + 128 (0..255), so the same unsigned accumulators serve both kinds,
// and SLDImgFromSum_I8_* later removes the 128 S offset.
void SLDOneWeightSum_I8_I16_C(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x)
            acc[y * blk + x] =
                uint16_t(acc[y * blk + x] + wa * (int(int8_t(a[y * pitch + x])) + 128));
}

// 32-bit variants for blocks with more than 16 weighted candidates; they have no vector form.
void SLDOneWeightSum_U8_U32(uint32_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x)
            acc[y * blk + x] += uint32_t(wa * a[y * pitch + x]);
}

void SLDOneWeightSum_I8_I32(uint32_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x)
            acc[y * blk + x] += uint32_t(wa * (int(int8_t(a[y * pitch + x])) + 128));
}

#if defined(__SSE2__)
namespace {
// Eight samples of a block as 16-bit lanes: one row of an 8-block, two rows of a 4-block.
inline __m128i lanes8(const uint8_t* p, int pitch, int blk, int row) {
    __m128i v;
    // A 4-block contributes rows row and row + 1, four bytes each, which are accumulator entries
    // i..i+7 of the packed 4 × 4 layout. For this reason the callers advance row by rowsPerLane
    // and i by 8 together.
    if (blk == 8) {
        v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + row * pitch));
    } else {
        int lo, hi;
        std::memcpy(&lo, p + row * pitch, 4);
        std::memcpy(&hi, p + (row + 1) * pitch, 4);
        v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(lo), _mm_cvtsi32_si128(hi));
    }
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
// Rows of the block consumed per eight lanes.
inline int rowsPerLane(int blk) {
    return blk == 8 ? 1 : 2;
}
inline __m128i ldAcc(const uint16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void stAcc(uint16_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
} // namespace

void SLDTwoWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, const uint8_t* b, int wb,
                            int pitch, int blk) {
    // Weights go into 16-bit lanes, and products and sums wrap at 16 bits, matching the uint16_t
    // wrap of the plain versions.
    const __m128i va = _mm_set1_epi16(short(wa)), vb = _mm_set1_epi16(short(wb));
    const int step = rowsPerLane(blk);
    for (int row = 0, i = 0; row < blk; row += step, i += 8) {
        __m128i s = _mm_add_epi16(_mm_mullo_epi16(lanes8(a, pitch, blk, row), va),
                                  _mm_mullo_epi16(lanes8(b, pitch, blk, row), vb));
        stAcc(acc + i, _mm_add_epi16(ldAcc(acc + i), s));
    }
}

void SLDOneWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    const __m128i va = _mm_set1_epi16(short(wa));
    const int step = rowsPerLane(blk);
    for (int row = 0, i = 0; row < blk; row += step, i += 8)
        stAcc(acc + i,
              _mm_add_epi16(ldAcc(acc + i), _mm_mullo_epi16(lanes8(a, pitch, blk, row), va)));
}

void SLDOneWeightSum_I8_I16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    // s + 128 of a signed sample is the unsigned value of s ^ 0x80.
    const __m128i va = _mm_set1_epi16(short(wa)), flip = _mm_set1_epi16(0x80);
    const int step = rowsPerLane(blk);
    for (int row = 0, i = 0; row < blk; row += step, i += 8) {
        const __m128i v = _mm_xor_si128(lanes8(a, pitch, blk, row), flip);
        stAcc(acc + i, _mm_add_epi16(ldAcc(acc + i), _mm_mullo_epi16(v, va)));
    }
}
#else
void SLDTwoWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, const uint8_t* b, int wb,
                            int pitch, int blk) {
    SLDTwoWeightSum_U8_U16_C(acc, a, wa, b, wb, pitch, blk);
}
void SLDOneWeightSum_U8_U16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    SLDOneWeightSum_U8_U16_C(acc, a, wa, pitch, blk);
}
void SLDOneWeightSum_I8_I16(uint16_t* acc, const uint8_t* a, int wa, int pitch, int blk) {
    SLDOneWeightSum_I8_I16_C(acc, a, wa, pitch, blk);
}
#endif

// ---- weighted mean and blend ----------------------------------------------------------------

// 16-bit accumulators hold at most 255 S with S <= 256, so acc + S/2 < 65,536 and the
// reciprocal floor(65,535 / S) keeps the product within 32 bits (and the high half of a
// 16 x 16-bit product).
void SLDImgFromSum_U8_U16_C(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    // R = floor(65,535 / S), and ((acc + S/2) R) >> 16 approximates acc / S rounded. Example S =
    // 48, acc = 4,800: R = 1,365, and 4,824 × 1,365 = 6,584,760, which shifted by 16 gives 100.
    const uint32_t R = 65535u / uint32_t(S), half = uint32_t(S) / 2;
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x) {
            uint8_t* p = dst + y * pitch + x;
            const int m = int(((acc[y * blk + x] + half) * R) >> 16);
            *p = uint8_t(satU8(blend(m, *p, W)));
        }
}

void SLDImgFromSum_I8_I16_C(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    // The accumulator holds Σ w (s + 128) = Σ w s + 128 S, so bias removes 128 S and adds S/2 for
    // rounding, and the arithmetic shift floors negative results. Example S = 16 with every sample
    // -10: acc = 1,888, bias = -2,040, R = 4,095, and (-152 × 4,095) >> 16 = -10.
    const int R = int(65535u / uint32_t(S)), bias = S / 2 - 128 * S;
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x) {
            uint8_t* p = dst + y * pitch + x;
            const int m = ((int(acc[y * blk + x]) + bias) * R) >> 16;
            *p = uint8_t(int8_t(satS8(blend(m, int(int8_t(*p)), W))));
        }
}

// Used past 16 candidates, where the sums may exceed 16 bits: it does the same rounded division
// with a 2^32 reciprocal and a 64-bit product.
void SLDImgFromSum_U8_U32(uint8_t* dst, int pitch, const uint32_t* acc, int S, int W, int blk) {
    const uint64_t R = 0xFFFFFFFFull / uint64_t(S), half = uint64_t(S) / 2;
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x) {
            uint8_t* p = dst + y * pitch + x;
            const int m = int(((acc[y * blk + x] + half) * R) >> 32);
            *p = uint8_t(satU8(blend(m, *p, W)));
        }
}

void SLDImgFromSum_I8_I32(uint8_t* dst, int pitch, const uint32_t* acc, int S, int W, int blk) {
    const int64_t R = int64_t(0xFFFFFFFFull / uint64_t(S)), bias = S / 2 - int64_t(128) * S;
    for (int y = 0; y < blk; ++y)
        for (int x = 0; x < blk; ++x) {
            uint8_t* p = dst + y * pitch + x;
            const int m = int(((int64_t(acc[y * blk + x]) + bias) * R) >> 32);
            *p = uint8_t(int8_t(satS8(blend(m, int(int8_t(*p)), W))));
        }
}

#if defined(__SSE2__)
namespace {
// Eight destination samples of a block (one row of 8, two rows of 4) and their store.
inline __m128i loadDst(const uint8_t* p, int pitch, int blk, int row) {
    if (blk == 8) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + row * pitch));
    int lo, hi;
    std::memcpy(&lo, p + row * pitch, 4);
    std::memcpy(&hi, p + (row + 1) * pitch, 4);
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(lo), _mm_cvtsi32_si128(hi));
}
inline void storeDst(uint8_t* p, int pitch, int blk, int row, __m128i v8) {
    if (blk == 8) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + row * pitch), v8);
        return;
    }
    const int lo = _mm_cvtsi128_si32(v8), hi = _mm_cvtsi128_si32(_mm_srli_si128(v8, 4));
    std::memcpy(p + row * pitch, &lo, 4);
    std::memcpy(p + (row + 1) * pitch, &hi, 4);
}
} // namespace

void SLDImgFromSum_U8_U16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    const __m128i R = _mm_set1_epi16(short(65535 / S)), half = _mm_set1_epi16(short(S / 2));
    const __m128i keep = _mm_set1_epi16(short(256 - W)), w = _mm_set1_epi16(short(W));
    const __m128i round = _mm_set1_epi16(128), zero = _mm_setzero_si128();
    const int step = rowsPerLane(blk);
    for (int row = 0, i = 0; row < blk; row += step, i += 8) {
        // _mm_mulhi_epu16 returns (acc + S/2) × R >> 16, the same rounded mean as the plain
        // version. The blend below is rewritten as m (256 - W) + W x0, so both products stay
        // non-negative.
        const __m128i m = _mm_mulhi_epu16(_mm_add_epi16(ldAcc(acc + i), half), R);
        const __m128i x0 = _mm_unpacklo_epi8(loadDst(dst, pitch, blk, row), zero);
        // m (256 - W) + W x0 + 128 <= 255 x 256 + 128 fits 16 unsigned bits.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(m, keep), _mm_mullo_epi16(x0, w));
        t = _mm_srli_epi16(_mm_add_epi16(t, round), 8);
        storeDst(dst, pitch, blk, row, _mm_packus_epi16(t, zero));
    }
}

void SLDImgFromSum_I8_I16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    const __m128i R = _mm_set1_epi16(short(65535 / S));
    const __m128i bias = _mm_set1_epi16(short(S / 2 - 128 * S));
    const __m128i keep = _mm_set1_epi16(short(256 - W)), w = _mm_set1_epi16(short(W));
    const __m128i round = _mm_set1_epi16(128);
    const int step = rowsPerLane(blk);
    for (int row = 0, i = 0; row < blk; row += step, i += 8) {
        // acc - 128 S + S/2 lies within -128 S .. 127.5 S: 16 signed bits for S <= 255.
        const __m128i m = _mm_mulhi_epi16(_mm_add_epi16(ldAcc(acc + i), bias), R);
        const __m128i s = loadDst(dst, pitch, blk, row);
        // Each destination byte is placed in a lane's high byte and shifted back arithmetically,
        // which gives the sign-extended sample.
        const __m128i x0 = _mm_srai_epi16(_mm_unpacklo_epi8(s, s), 8);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(m, keep), _mm_mullo_epi16(x0, w));
        // The arithmetic shift floors negative blends as blend() does, and _mm_packs_epi16
        // saturates to -128..127 like satS8.
        t = _mm_srai_epi16(_mm_add_epi16(t, round), 8);
        storeDst(dst, pitch, blk, row, _mm_packs_epi16(t, t));
    }
}
#else
void SLDImgFromSum_U8_U16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    SLDImgFromSum_U8_U16_C(dst, pitch, acc, S, W, blk);
}
void SLDImgFromSum_I8_I16(uint8_t* dst, int pitch, const uint16_t* acc, int S, int W, int blk) {
    SLDImgFromSum_I8_I16_C(dst, pitch, acc, S, W, blk);
}
#endif

// ---- one block ------------------------------------------------------------------------------

int SLDPreFilter_C(SLDBlock* b, int x, int y, int blk, int thr, int W) {
    const bool isSigned = b->type == SLD_TYPE_I8;
    // The statistics come from the 8 × 8 patch centred on the block. o8 is 2 for a 4-block and 0
    // for an 8-block, so the patch starts two samples up and to the left of a 4-block.
    const int o8 = (8 - blk) / 2;
    int S = 0;
    long long Q = 0;
    for (int j = 0; j < 8; ++j) {
        const uint8_t* r = B_At(b, x - o8, y - o8 + j);
        for (int i = 0; i < 8; ++i) {
            const int v = isSigned ? int(int8_t(r[i])) : int(r[i]);
            S += v, Q += v * v;
        }
    }
    // V = 64 Q - S² is 64² times the patch variance, so the test against thr << 12 (thr × 4,096)
    // rejects patches whose variance exceeds thr. Those blocks are left untouched and 0 is
    // returned.
    const long long V = 64 * Q - (long long)S * S;
    if (V > ((long long)thr << 12)) return 0;
    // Flat patches move toward the rounded mean o: each sample becomes o + W (v - o) / 256,
    // rounded and saturated. Example: a patch of all 100 gives V = 0 and o = (6,400 + 32) >> 6 =
    // 100, and every sample stays 100.
    const int o = (S + 32) >> 6;
    for (int j = 0; j < blk; ++j) {
        uint8_t* r = B_At(b, x, y + j);
        for (int i = 0; i < blk; ++i) {
            if (isSigned) {
                const int v = ((int(int8_t(r[i])) - o) * W + o * 256 + 128) >> 8;
                r[i] = uint8_t(int8_t(satS8(v)));
            } else {
                r[i] = uint8_t(satU8(((int(r[i]) - o) * W + o * 256 + 128) >> 8));
            }
        }
    }
    return 1;
}

#if defined(__SSE2__)
int SLDPreFilter_Sse2(SLDBlock* b, int x, int y, int blk, int thr, int W) {
    const bool isSigned = b->type == SLD_TYPE_I8;
    const int o8 = (8 - blk) / 2;
    // Signed samples as s + 128; the sums are corrected back below.
    const __m128i flip = _mm_set1_epi8(isSigned ? char(0x80) : 0), zero = _mm_setzero_si128();
    __m128i sum = zero, sq = zero;
    for (int j = 0; j < 8; j += 2) {
        const __m128i v = _mm_xor_si128(twoRows(B_At(b, x - o8, y - o8 + j), b->pitch), flip);
        sum = _mm_add_epi64(sum, _mm_sad_epu8(v, zero));
        const __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        sq = _mm_add_epi32(sq, _mm_add_epi32(_mm_madd_epi16(lo, lo), _mm_madd_epi16(hi, hi)));
    }
    sq = _mm_add_epi32(sq, _mm_srli_si128(sq, 8));
    sq = _mm_add_epi32(sq, _mm_srli_si128(sq, 4));
    long long Su = _mm_cvtsi128_si32(sum) + _mm_cvtsi128_si32(_mm_srli_si128(sum, 8));
    long long Q = uint32_t(_mm_cvtsi128_si32(sq));
    // Samples were read as u = s + 128, so Σu² = Σs² + 256 Σs + 64 × 16,384 and Σu = Σs + 8,192.
    // Solving these gives Q - 256 Σu + 1,048,576 for Σs² and Σu - 8,192 for Σs.
    if (isSigned) Q += -256 * Su + 64 * 16384, Su -= 64 * 128;
    const int S = int(Su);
    const long long V = 64 * Q - (long long)S * S;
    if (V > ((long long)thr << 12)) return 0;
    const int o = (S + 32) >> 6;
    // (x - o) W + o 256 + 128 = x W + o (256 - W) + 128, within 16 bits for both sample kinds.
    const __m128i w = _mm_set1_epi16(short(W)), base = _mm_set1_epi16(short(o * (256 - W) + 128));
    // A 4-block is handled two rows at a time, eight samples per register, as in the weighted
    // sums.
    for (int j = 0; j < blk; j += (blk == 8 ? 1 : 2)) {
        uint8_t* r = B_At(b, x, y + j);
        __m128i v;
        if (blk == 8) {
            v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r));
        } else {
            int lo, hi;
            std::memcpy(&lo, r, 4);
            std::memcpy(&hi, r + b->pitch, 4);
            v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(lo), _mm_cvtsi32_si128(hi));
        }
        __m128i s16, res;
        if (isSigned) {
            s16 = _mm_srai_epi16(_mm_unpacklo_epi8(v, v), 8);
            res = _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, w), base), 8);
            res = _mm_packs_epi16(res, res);
        } else {
            s16 = _mm_unpacklo_epi8(v, zero);
            res = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, w), base), 8);
            res = _mm_packus_epi16(res, res);
        }
        if (blk == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(r), res);
        } else {
            const int lo = _mm_cvtsi128_si32(res), hi = _mm_cvtsi128_si32(_mm_srli_si128(res, 4));
            std::memcpy(r, &lo, 4);
            std::memcpy(r + b->pitch, &hi, 4);
        }
    }
    return 1;
}
#else
int SLDPreFilter_Sse2(SLDBlock* b, int x, int y, int blk, int thr, int W) {
    return SLDPreFilter_C(b, x, y, blk, thr, W);
}
#endif

int SLDPreFilter(SLDBlock* b, int x, int y, int blk, int thr, int W) {
    return SLDPreFilter_Sse2(b, x, y, blk, thr, W);
}

namespace {
// Appends candidates to arrays owned by the caller. n counts the entries, dist[n] holds the
// distance of the patch shifted by (dx, dy) from ref, and offs holds the shift. With SSE2 the
// reference patch is loaded once into patch, so each distance only loads the candidate.
struct Candidates {
    int n;
    uint32_t* dist;
    int32_t* offs; // pairs (dx, dy)
    const uint8_t* ref;
    int pitch;
    int isSigned;
#if defined(__SSE2__)
    RefPatch patch;
    uint32_t distance(int dx, int dy) const {
        return sadToRef(patch, ref + dy * pitch + dx, pitch);
    }
#else
    uint32_t distance(int dx, int dy) const {
        return SLDDiffAbsSum_C(ref + dy * pitch + dx, pitch, ref, pitch, isSigned);
    }
#endif

    uint32_t add(int dx, int dy) {
        const uint32_t D = distance(dx, dy);
        dist[n] = D;
        offs[2 * n] = dx, offs[2 * n + 1] = dy;
        ++n;
        return D;
    }
};
} // namespace

// Entry 0 is the reference itself, at distance 0. Next, every shift in the (2e + 1)² window except
// the centre is added, and the lowest distance on the window's outer ring is remembered. Each of
// the d steps moves one further out from that best point, tests it plus two neighbours, and
// continues from the lowest of the three. The count returned is (2e + 1)² + 3d, for example 15 for
// e = 1, d = 2.
int SLDNLCandidates(const uint8_t* ref, int pitch, int e, int d, int isSigned, uint32_t* dist,
                    int32_t* offs) {
    Candidates c;
    c.n = 1, c.dist = dist, c.offs = offs, c.ref = ref, c.pitch = pitch, c.isSigned = isSigned;
#if defined(__SSE2__)
    loadRef(&c.patch, ref, pitch, isSigned);
#endif
    dist[0] = 0, offs[0] = 0, offs[1] = 0;
    int bx = 0, by = 0;
    // Strict comparisons keep the first ring point in scan order on ties. With e = 0 the ring is
    // empty and the steps start from (0, 0).
    uint32_t best = 0x7FFFFFFFu;
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
            if (!dx && !dy) continue;
            const uint32_t D = c.add(dx, dy);
            if ((iabs(dx) == e || iabs(dy) == e) && D < best) best = D, bx = dx, by = dy;
        }
    for (int step = 0; step < d; ++step) {
        // No coordinate grows by more than one per step, so no offset exceeds e + d per axis,
        // which is the region SLDNL_OneBlock copies. Off the diagonal, the two extra points lie on
        // either side across the minor axis; on it, each is one back along one axis.
        const int ax = bx + sign(bx), ay = by + sign(by);
        int px, py, qx, qy;
        if (iabs(ay) < iabs(ax))
            px = ax, py = ay - 1, qx = ax, qy = ay + 1;
        else if (iabs(ax) < iabs(ay))
            px = ax - 1, py = ay, qx = ax + 1, qy = ay;
        else
            px = ax - signNonZero(ax), py = ay, qx = ax, qy = ay - signNonZero(ay);
        const uint32_t DA = c.add(ax, ay), DB = c.add(px, py), DC = c.add(qx, qy);
        bx = ax, by = ay;
        // Ties keep A, and B wins over C.
        uint32_t m = DA;
        if (DB < m) bx = px, by = py, m = DB;
        if (DC < m) bx = qx, by = qy;
    }
    return c.n;
}

void SLDNL_OneBlock(SLDBlock* b, int x, int y, const SLDNLParam* p, int N) {
    // e is capped at 4 and d at 4 - e so the region fits the kP-wide local copy. r rounds the
    // reach up to a multiple of 4 (0 or 4) for the copied width.
    const int blk = p->blk, e = imin(p->e, kMaxReach), d = imin(p->d, kMaxReach - e);
    const int reach = e + d;
    const int r = (reach + 3) & ~3, o8 = (8 - blk) / 2;
    const int isSigned = b->type == SLD_TYPE_I8;
    uint8_t* work = p->work;
    uint32_t* dist = reinterpret_cast<uint32_t*>(work + kAccBytes);
    int32_t* offs = reinterpret_cast<int32_t*>(work + kAccBytes + kDistBytes);
    uint8_t* local = work + kLocalOffset;
    // Local copy of the search region around the 8 x 8 reference patch, pitch kP.
    const int px = x - o8, py = y - o8;
    // Copies 8 + 2 × reach rows of 8 + 2r samples, so candidates are read from this snapshot while
    // the block in b is overwritten below. The layer must therefore hold reach rows and r columns
    // around the patch.
    for (int j = 0; j < 8 + 2 * reach; ++j)
        std::memcpy(local + j * kP, B_At(b, px - r, py - reach + j), size_t(8 + 2 * r));
    const uint8_t* ref = local + reach * kP + r;
    const int n = SLDNLCandidates(ref, kP, e, d, isSigned, dist, offs);

    // F = round(thr × 256 / N), and k = (dist × F) >> 13 shrinks distances as the noise level N
    // rises, so noisier blocks keep more candidates. Example thr = 16, N = 64: F = 4,128 / 64 =
    // 64, and dist 1,000 gives k = 64,000 >> 13 = 7.
    const uint32_t F = (uint32_t(p->thr) * 256u + uint32_t(N) / 2) / uint32_t(N);
    int S = 0, used = 0;
    const uint8_t* blocks[kP * kP];
    int weights[kP * kP];
    // self points at the blk × blk block inside the copied patch. Each candidate block is self
    // moved by its offset and is read with pitch kP.
    const uint8_t* self = ref + o8 * kP + o8; // the block inside its patch
    for (int i = 0; i < n; ++i) {
        // The 64-bit product keeps dist × F from wrapping.
        const uint64_t k = (uint64_t(dist[i]) * F) >> 13;
        const int w = k < 64 ? g_DN_NLTable[k] : 0;
        if (!w) continue;
        S += w;
        blocks[used] = self + offs[2 * i + 1] * kP + offs[2 * i];
        weights[used++] = w;
    }
    uint8_t* dst = B_At(b, x, y);
    // With at most 16 candidates, each weight at most the table's 16, and each sample (or s + 128)
    // at most 255, sums stay within 16 × 16 × 255 = 65,280, so 16-bit accumulators suffice. More
    // candidates use 32-bit accumulators. The reference's own weight of 16 keeps S at least 16.
    if (used <= 16) {
        uint16_t* acc = reinterpret_cast<uint16_t*>(work);
        std::memset(acc, 0, sizeof(uint16_t) * size_t(blk * blk));
        int i = 0;
        if (!isSigned) {
            // The first 14 unsigned candidates, or fewer, go in pairs and the rest one by one; the
            // sum is the same either way.
            for (; i + 1 < used && i < 14; i += 2)
                SLDTwoWeightSum_U8_U16(acc, blocks[i], weights[i], blocks[i + 1], weights[i + 1],
                                       kP, blk);
            for (; i < used; ++i)
                SLDOneWeightSum_U8_U16(acc, blocks[i], weights[i], kP, blk);
            SLDImgFromSum_U8_U16(dst, b->pitch, acc, S, p->W, blk);
        } else {
            for (; i < used; ++i)
                SLDOneWeightSum_I8_I16(acc, blocks[i], weights[i], kP, blk);
            SLDImgFromSum_I8_I16(dst, b->pitch, acc, S, p->W, blk);
        }
        return;
    }
    uint32_t* acc = reinterpret_cast<uint32_t*>(work);
    std::memset(acc, 0, sizeof(uint32_t) * size_t(blk * blk));
    for (int i = 0; i < used; ++i) {
        if (isSigned)
            SLDOneWeightSum_I8_I32(acc, blocks[i], weights[i], kP, blk);
        else
            SLDOneWeightSum_U8_U32(acc, blocks[i], weights[i], kP, blk);
    }
    if (isSigned)
        SLDImgFromSum_I8_I32(dst, b->pitch, acc, S, p->W, blk);
    else
        SLDImgFromSum_U8_U32(dst, b->pitch, acc, S, p->W, blk);
}

// ---- one layer ------------------------------------------------------------------------------

namespace {
// Value of an extended block at (gx, gy) of its valid area, clamped to the buffer.
inline int valueAt(const SLDExtBlock* m, int gx, int gy) {
    // (gx, gy) count from the valid area's corner. Clamping to the whole buffer, margins included,
    // repeats edge values for coordinates beyond it.
    const int bx = iclamp(gx + m->left, 0, m->width - 1);
    const int by = iclamp(gy + m->top, 0, m->height - 1);
    return *B_At(m, bx, by);
}

} // namespace

int SLDFirstBlock(int validLen, int blk) {
    // Block loops use coordinates where 8 is the first valid sample. When the part of validLen
    // past whole blocks is under half a block, blocks start half a block early; otherwise they
    // start at 8. Example blk = 4: validLen 9 starts at 6, giving blocks 6, 10, 14; validLen 10
    // starts at 8, giving blocks 8, 12, 16.
    return validLen % blk < blk / 2 ? 8 - blk / 2 : 8;
}

int SLDFLT_NL(SLDExtBlock* layer, const SLDNoiseMap* map, const SLDNLParam* p) {
    if (!layer || !layer->data || !map || !map->data || !p || !p->work) return SLD_ERR_ARG;
    // The search reads up to 8 samples around the valid area.
    if (layer->left < 8 || layer->top < 8 || layer->right < 8 || layer->bottom < 8)
        return SLD_ERR_ARG;
    // Block sizes other than 4 and 8, and negative search sizes, are refused.
    if ((p->blk != 4 && p->blk != 8) || p->e < 0 || p->d < 0) return SLD_ERR_ARG;
    const int vw = BE_ValidW(layer), vh = BE_ValidH(layer), blk = p->blk;
    const int ox = layer->left - 8, oy = layer->top - 8; // buffer position of coordinate 0
    const int xs = imax(0, map->xs), ys = imax(0, map->ys);
    // li is used as a shift count, so it is clamped to 0..16.
    const int li = iclamp(map->layerIndex, 0, 16);
    const int sx = SLDFirstBlock(vw, blk), sy = SLDFirstBlock(vh, blk);
    for (int y = sy; y < vh + 8; y += blk) {
        // Map index of the block centre: its offset from the valid start, plus half a map cell for
        // rounding, divided by 2^ys. Example ys = 2, blk = 4, y = 12: (4 + 2 + 2) >> 2 = 2.
        const int gy = (y - 8 + blk / 2 + ((1 << ys) >> 1)) >> ys;
        for (int x = sx; x < vw + 8; x += blk) {
            const int gx = (x - 8 + blk / 2 + ((1 << xs) >> 1)) >> xs;
            const int Q = valueAt(map, gx, gy);
            // A zero noise level leaves the block as it is.
            if (!Q) continue;
            // An edge value of 255 rules out the flat-block shortcut; without an edge map R is 0.
            const int R = p->edge && p->edge->data ? valueAt(p->edge, gx, gy) : 0;
            // The pre-filter threshold is (U × Q) >> li. When the pre-filter flattens the block,
            // the matching step is skipped.
            if (R != 255 && p->U > 0 &&
                SLDPreFilter(layer, ox + x, oy + y, blk, (p->U * Q) >> li, p->W))
                continue;
            // The noise level passed on is ((R + 64) Q) >> 6: Q when R = 0, and about five times Q
            // at R = 255, for example Q = 10 gives 3,190 >> 6 = 49.
            if (p->e + p->d > 0) SLDNL_OneBlock(layer, ox + x, oy + y, p, ((R + 64) * Q) >> 6);
        }
    }
    return SLD_OK;
}

int SLDNLParamFromKind(uint8_t kind, int cls, int layerNo, int layerIndex, int weight,
                       SLDNLParam* p) {
    // Only families 0 to 2 are accepted; the bits of kind then pick each field.
    const int family = SLDKindFamily(kind);
    if (family != 0 && family != 1 && family != 2) return SLD_ERR_FILTER_KIND;
    static const int kFlatFactor[4] = {12, 8, 4, 1};
    const int li = iclamp(layerIndex, 0, 16);
    std::memset(p, 0, sizeof(*p));
    // W is 256 minus weight clamped to 0..256: a weight of 0 or less gives 256, which keeps the
    // input, and 256 or more gives 0, which takes the filtered mean.
    p->W = weight >= 256 ? 0 : (weight <= 0 ? 256 : 256 - weight);
    // thr is 4 × 2^li, or 3 × 2^li when bit 0 is set; for example li = 2 gives 16 or 12.
    p->thr = (1 << (li + 2)) - ((kind & 1) ? (1 << li) : 0);
    p->blk = (kind & 2) ? 8 : 4;
    // Class 0 turns the flat-block shortcut off with U = 0; otherwise U comes from layerNo clamped
    // to 0..3.
    p->U = cls == 0 ? 0 : kFlatFactor[iclamp(layerNo, 0, 3)];
    // Bit 2 removes the search entirely (e = 0, d = 0), while bit 0 alone removes only the outward
    // steps and leaves the 3 × 3 window.
    p->e = (kind & 4) ? 0 : 1;
    p->d = (kind & 4) || (kind & 1) ? 0 : 2;
    return SLD_OK;
}

int SLDFlt_Block(SLDExtBlock* layer, const SLDNoiseMap* map, int cls, int layerNo, uint8_t kind,
                 int weight, const SLDExtBlock* edge, uint8_t* work) {
    SLDNLParam p;
    const int rc = SLDNLParamFromKind(kind, cls, layerNo, map ? map->layerIndex : 0, weight, &p);
    if (rc != SLD_OK) return rc;
    // Layers left unchanged (W 256) and family 0 return before the map is used, so map may be null
    // only in those cases.
    if (p.W == 256 || SLDKindFamily(kind) == 0) return SLD_OK; // nothing to do on this layer
    if (!map || !map->data) return SLD_ERR_FAIL;
    p.edge = edge;
    p.work = work;
    return SLDFLT_NL(layer, map, &p);
}
