/*
 * Turns a colour temperature and tint into a white-balance transform and applies it to an 8-bit
 * B-G-R image. ispGet_xy_coord places the white point on Robertson's isotherms and shifts it by
 * the tint; ispSetWhiteXY builds a Bradford adaptation from D50 to that white inside linear sRGB
 * and derives a camera-to-B-G-R matrix plus per-channel clip levels.
 * AWB_RunWhiteBalanceEffectImage quantises that state on every call and maps each pixel through
 * the context's linearisation table, clipping, the matrix and the encoding table. The context
 * holds only those two tables, built by AWB_WHITEBALANCE_Init; nothing else persists between
 * calls.
 */
#include "WhiteBalance.h"

#include <cmath>
#include <cstdlib>

namespace {

// D50 reference white.
const ISP_XY D50_xy_coord = {0.3457, 0.3585};

// Linear sRGB -> XYZ (D50), four-digit (A) and five-digit (B) versions. The
// camera space is linear sRGB; A takes XYZ into it, B brings the result out.
const ISP_MATRIX kSRGBToXYZ4 = {
    {0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141}};
// Same matrix at five digits; only its inverse is used, to leave the camera space.
const ISP_MATRIX kSRGBToXYZ5 = {
    {0.43607, 0.38515, 0.14307, 0.22249, 0.71687, 0.06061, 0.01392, 0.09708, 0.7141}};

// Linearised Bradford cone-response matrix.
const ISP_MATRIX kBradford = {
    {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296}};

// Offset along the isotherm per unit of tint, in CIE 1960 uv.
const double kTintScale = -1.0 / 3000.0;

// Robertson's isotemperature lines: mired, u and v of the Planckian point,
// slope of the isotherm.
struct Isotherm {
    // r is in mired, u and v are CIE 1960 coordinates, t is the slope of the isotherm.
    double r, u, v, t;
};
// Rows are sorted by mired from 0 to 600; the lookup depends on that order.
const Isotherm kIsotherms[31] = {
    {0, 0.18006, 0.26352, -0.24341},   {10, 0.18066, 0.26589, -0.25479},
    {20, 0.18133, 0.26846, -0.26876},  {30, 0.18208, 0.27119, -0.28539},
    {40, 0.18293, 0.27407, -0.30470},  {50, 0.18388, 0.27709, -0.32675},
    {60, 0.18494, 0.28021, -0.35156},  {70, 0.18611, 0.28342, -0.37915},
    {80, 0.18740, 0.28668, -0.40955},  {90, 0.18880, 0.28997, -0.44278},
    {100, 0.19032, 0.29326, -0.47888}, {125, 0.19462, 0.30141, -0.58204},
    {150, 0.19962, 0.30921, -0.70471}, {175, 0.20525, 0.31647, -0.84901},
    {200, 0.21142, 0.32312, -1.0182},  {225, 0.21807, 0.32909, -1.2168},
    {250, 0.22511, 0.33439, -1.4512},  {275, 0.23247, 0.33904, -1.7298},
    {300, 0.24010, 0.34308, -2.0637},  {325, 0.24702, 0.34655, -2.4681},
    {350, 0.25591, 0.34951, -2.9641},  {375, 0.26400, 0.35200, -3.5814},
    {400, 0.27218, 0.35407, -4.3633},  {425, 0.28039, 0.35577, -5.3762},
    {450, 0.28863, 0.35714, -6.7262},  {475, 0.29685, 0.35823, -8.5955},
    {500, 0.30505, 0.35907, -11.324},  {525, 0.31320, 0.35968, -15.628},
    {550, 0.32129, 0.36011, -23.325},  {575, 0.32931, 0.36038, -40.770},
    {600, 0.33724, 0.36051, -116.45},
};

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

ISP_MATRIX diagonal(const ISP_VECTOR& d) {
    return ispMatrixInit(d.v[0], 0, 0, 0, d.v[1], 0, 0, 0, d.v[2]);
}

} // namespace

// Arguments are taken in row-major order, m[3 * row + column].
ISP_MATRIX ispMatrixInit(double a00, double a01, double a02, double a10, double a11, double a12,
                         double a20, double a21, double a22) {
    return ISP_MATRIX{{a00, a01, a02, a10, a11, a12, a20, a21, a22}};
}

// Row-major product a * b: entry (i, j) is row i of a dotted with column j of b.
ISP_MATRIX ispMultiMatrix(const ISP_MATRIX* a, const ISP_MATRIX* b) {
    ISP_MATRIX r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = a->m[3 * i] * b->m[j] + a->m[3 * i + 1] * b->m[3 + j] +
                             a->m[3 * i + 2] * b->m[6 + j];
    return r;
}

ISP_VECTOR ispMultiMatVec(const ISP_MATRIX* m, ISP_VECTOR v) {
    ISP_VECTOR r;
    for (int i = 0; i < 3; ++i)
        r.v[i] = m->m[3 * i] * v.v[0] + m->m[3 * i + 1] * v.v[1] + m->m[3 * i + 2] * v.v[2];
    return r;
}

void ispScaleMatrix(ISP_MATRIX* m, double scale) {
    for (double& e : m->m)
        e *= scale;
}

double ispMaxEntryVector(ISP_VECTOR v) {
    return std::fmax(v.v[0], std::fmax(v.v[1], v.v[2]));
}

// Reversing all nine entries maps (i, j) to (2 - i, 2 - j), so a matrix on R-G-B vectors becomes
// the same matrix on B-G-R vectors.
ISP_MATRIX ispMatrixRGBtoBGR(const ISP_MATRIX* m) {
    ISP_MATRIX r;
    for (int k = 0; k < 9; ++k)
        r.m[k] = m->m[8 - k];
    return r;
}

// Inverse as the adjugate over the determinant, which is expanded along the first row with the
// same cofactors; out is left untouched when the determinant is below 1e-10 in size.
int ispInvert(ISP_MATRIX* out, const ISP_MATRIX* m) {
    const double* a = m->m;
    const double c00 = a[4] * a[8] - a[5] * a[7];
    const double c01 = a[5] * a[6] - a[3] * a[8];
    const double c02 = a[3] * a[7] - a[4] * a[6];
    const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (std::fabs(det) < 1e-10) return AWB_ERR_PARAM;
    const double s = 1.0 / det;
    *out = ispMatrixInit(c00 * s, (a[2] * a[7] - a[1] * a[8]) * s, (a[1] * a[5] - a[2] * a[4]) * s,
                         c01 * s, (a[0] * a[8] - a[2] * a[6]) * s, (a[2] * a[3] - a[0] * a[5]) * s,
                         c02 * s, (a[1] * a[6] - a[0] * a[7]) * s, (a[0] * a[4] - a[1] * a[3]) * s);
    return AWB_OK;
}

// The clamps keep y at least 0.01 and x + y at most 0.99, so the division is defined and Z is
// positive. D50 gives X = 0.9643, Y = 1, Z = 0.8251.
ISP_VECTOR ispXYtoXYZ(ISP_XY xy) {
    double x = std::fmax(xy.x, 0.01), y = std::fmax(xy.y, 0.01);
    if (x + y > 0.99) {
        const double s = 0.99 / (x + y);
        x *= s;
        y *= s;
    }
    return ISP_VECTOR{{x / y, 1.0, (1.0 - x - y) / y}};
}

// Von Kries scaling in Bradford cone space, inverse(B) * diag(w2 / w1) * B, which takes white1 to
// white2; each ratio is floored at 0.1.
int ispMapWhiteMatrix(ISP_MATRIX* out, ISP_XY white1, ISP_XY white2) {
    const ISP_VECTOR w1 = ispMultiMatVec(&kBradford, ispXYtoXYZ(white1));
    const ISP_VECTOR w2 = ispMultiMatVec(&kBradford, ispXYtoXYZ(white2));
    ISP_VECTOR d;
    for (int k = 0; k < 3; ++k)
        d.v[k] = std::fmax(w2.v[k] / w1.v[k], 0.1);
    ISP_MATRIX inverseBradford;
    if (ispInvert(&inverseBradford, &kBradford) != AWB_OK) return AWB_ERR_PARAM;
    const ISP_MATRIX scale = diagonal(d);
    const ISP_MATRIX scaled = ispMultiMatrix(&scale, &kBradford);
    *out = ispMultiMatrix(&inverseBradford, &scaled);
    return AWB_OK;
}

ISP_XY ispGet_xy_coord(int temperature, int tint) {
    const double mired = 1000000.0 / temperature;
    const double offset = tint * kTintScale;

    // Stops at the first row whose mired exceeds the target, at most row 30. At 5000 K, mired 200
    // selects rows 200 and 225 with f = 1, giving u = 0.21142 and v = 0.32312.
    int i = 1;
    while (i < 30 && !(kIsotherms[i].r > mired))
        ++i;
    const Isotherm& lo = kIsotherms[i - 1];
    const Isotherm& hi = kIsotherms[i];
    // Past 600 mired f turns negative and the last two rows are extrapolated linearly.
    const double f = (hi.r - mired) / (hi.r - lo.r);
    double u = lo.u * f + hi.u * (1.0 - f);
    double v = lo.v * f + hi.v * (1.0 - f);

    // Direction of the isotherm: blend of the two rows' unit vectors.
    const double nlo = std::sqrt(1.0 + lo.t * lo.t);
    const double nhi = std::sqrt(1.0 + hi.t * hi.t);
    double du = f / nlo + (1.0 - f) / nhi;
    double dv = f * lo.t / nlo + (1.0 - f) * hi.t / nhi;
    const double len = std::sqrt(du * du + dv * dv);
    du /= len;
    dv /= len;

    // Tint 10 moves the point by -1/300 along the isotherm; tint 0 leaves it on the Planckian
    // locus.
    u += du * offset;
    v += dv * offset;
    // CIE 1960 uv to xy: x = 3u / (2u - 8v + 4) and y = 2v / (2u - 8v + 4), both halved top and
    // bottom.
    const double den = u - 4.0 * v + 2.0;
    return ISP_XY{1.5 * u / den, v / den};
}

int ispSetWhiteXY(ISP_XY white, AWB_COLOUR_STATE* state) {
    ISP_MATRIX xyzToCamera, whiteMap, inverseB, inverseP;
    if (ispInvert(&xyzToCamera, &kSRGBToXYZ4) != AWB_OK ||
        ispMapWhiteMatrix(&whiteMap, D50_xy_coord, white) != AWB_OK)
        return AWB_ERR_PARAM;
    ISP_MATRIX p = ispMultiMatrix(&xyzToCamera, &whiteMap);
    const ISP_VECTOR d50 = ispXYtoXYZ(D50_xy_coord);
    // Scaling makes the largest channel of the camera's response to D50 exactly 1, so cameraWhite
    // ends up with its maximum at 1.
    ispScaleMatrix(&p, 1.0 / ispMaxEntryVector(ispMultiMatVec(&p, d50)));
    if (ispInvert(&inverseB, &kSRGBToXYZ5) != AWB_OK || ispInvert(&inverseP, &p) != AWB_OK)
        return AWB_ERR_PARAM;
    // inverseP takes camera values back to XYZ and inverseB takes XYZ on to linear sRGB.
    const ISP_MATRIX r = ispMultiMatrix(&inverseB, &inverseP);
    const ISP_VECTOR n = ispMultiMatVec(&p, d50);
    state->cameraToBGR = ispMatrixRGBtoBGR(&r);
    // Reversed to B-G-R order, the byte order of the pixels, as cameraToBGR is.
    state->cameraWhite = ISP_VECTOR{{n.v[2], n.v[1], n.v[0]}};
    return AWB_OK;
}

int AWB_SetTemperature(int temperature, int tint, AWB_COLOUR_STATE* state) {
    // Zero or negative temperatures are refused before the mired division.
    if (!state || temperature <= 0) return AWB_ERR_PARAM;
    // The general state is computed even for the neutral pair, which then overwrites it and
    // returns AWB_OK whatever rc was.
    const int rc = ispSetWhiteXY(ispGet_xy_coord(temperature, tint), state);
    if (temperature == 5000 && tint == 10) {
        // The neutral pair: linearisation and re-encoding only.
        state->cameraToBGR = ispMatrixInit(1, 0, 0, 0, 1, 0, 0, 0, 1);
        state->cameraWhite = ISP_VECTOR{{1, 1, 1}};
        return AWB_OK;
    }
    return rc;
}

int AWB_SetParamTemperatureTint(int mode, int temperature, int tint, AWB_COLOUR_STATE* state) {
    if (mode != AWB_MODE_MANUAL) return AWB_ERR_PARAM;
    return AWB_SetTemperature(clampInt(temperature, AWB_TEMPERATURE_MIN, AWB_TEMPERATURE_MAX),
                              clampInt(tint, AWB_TINT_MIN, AWB_TINT_MAX), state);
}

// Matrix entries become 1/1024 units, with 0.5 added before truncation; clip levels become
// 0..4095, so 1.0 gives 4095, 0.5 gives 2048 and a negative level gives 0.
void AWB_QuantiseState(const AWB_COLOUR_STATE* state, int32_t mq[3][3], int32_t white[3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            mq[i][j] = static_cast<int32_t>(state->cameraToBGR.m[3 * i + j] * 1024.0 + 0.5);
    for (int c = 0; c < 3; ++c) {
        const double w = state->cameraWhite.v[c];
        white[c] = w < 0 ? 0 : static_cast<int32_t>(std::fmin(w, 1.0) * 4095.0 + 0.5);
    }
}

int AWB_WHITEBALANCE_Init(AWB_CONTEXT** context) {
    if (!context) return AWB_ERR_PARAM;
    *context = static_cast<AWB_CONTEXT*>(std::calloc(1, sizeof(AWB_CONTEXT)));
    if (!*context) return AWB_ERR_MEMORY;
    AWB_CONTEXT* c = *context;
    c->linTable = static_cast<uint16_t*>(std::malloc(COLOUR_LIN_SIZE * sizeof(uint16_t)));
    c->encTable = static_cast<uint8_t*>(std::malloc(COLOUR_ENC_SIZE));
    if (!c->linTable || !c->encTable) {
        // Nothing survives a failed Init: the caller has nothing to free.
        AWB_WHITEBALANCE_Uninit(c);
        *context = nullptr;
        return AWB_ERR_MEMORY;
    }
    colourBuildLinearTable(c->linTable);
    colourBuildEncodeTable(c->encTable);
    return AWB_OK;
}

// Null is accepted and the result is AWB_OK in every case.
int AWB_WHITEBALANCE_Uninit(AWB_CONTEXT* context) {
    if (context) {
        std::free(context->linTable);
        std::free(context->encTable);
        std::free(context);
    }
    return AWB_OK;
}

int AWB_RunWhiteBalanceEffectImage(AWB_CONTEXT* context, AWB_PARAM params,
                                   const ColourImage* image) {
    if (!context || !context->linTable || !context->encTable || !colourCheckImage(image))
        return AWB_ERR_PARAM;
    // The state is rebuilt from params on every call, so one context serves any temperature and
    // tint.
    AWB_COLOUR_STATE state;
    const int rc =
        AWB_SetParamTemperatureTint(params.mode, params.temperature, params.tint, &state);
    if (rc != AWB_OK) return rc;
    int32_t mq[3][3], white[3];
    AWB_QuantiseState(&state, mq, white);

    // Per call, fold clipping and matrix column j into one table per output
    // channel i and input channel j: term[i][j][v] = mq[i][j] * min(lin[v], white[j]).
    // |mq| stays far below 2^15 and lin <= 4095, so a sum of three terms fits
    // in 32 bits.
    int32_t term[3][3][256];
    for (int j = 0; j < 3; ++j)
        for (int v = 0; v < 256; ++v) {
            // Each linear value is clipped to that input channel's white level before it is
            // weighted.
            const int32_t l = context->linTable[v] < white[j] ? context->linTable[v] : white[j];
            for (int i = 0; i < 3; ++i)
                term[i][j][v] = mq[i][j] * l;
        }
    const uint8_t* enc = context->encTable;

    for (int y = 0; y < image->height; ++y) {
        uint8_t* p = image->pixels + static_cast<long>(y) * image->pitch;
        for (int x = 0; x < image->width; ++x, p += 3) {
            const int b = p[0], g = p[1], r = p[2];
            int32_t out[3];
            for (int i = 0; i < 3; ++i) {
                // Removes the 1/1024 matrix scale. With the neutral identity (mq diagonal 1024,
                // white 4095) this is lin[v], so each byte goes through linearisation and encoding
                // alone.
                int32_t idx = (term[i][0][b] + term[i][1][g] + term[i][2][r]) >> 10;
                idx = idx < 0 ? 0 : idx;
                out[i] = enc[idx > COLOUR_LIN_MAX ? COLOUR_LIN_MAX : idx];
            }
            // Stores come after all three outputs are computed, because every output reads the
            // original b, g and r.
            p[0] = static_cast<uint8_t>(out[0]);
            p[1] = static_cast<uint8_t>(out[1]);
            p[2] = static_cast<uint8_t>(out[2]);
        }
    }
    return AWB_OK;
}
