#pragma once
// White balance: re-renders an 8-bit B-G-R image as if shot under a light of
// a chosen correlated colour temperature (kelvin) and tint, adapted to a D50
// white. Linear light in 12 bits: each byte is linearised, clipped at the
// level where the chosen white saturates, mapped by a 3x3 matrix in 1/1024
// fixed point and re-encoded to sRGB.
//
// The colour state (matrix and white) is computed per call into an
// AWB_COLOUR_STATE owned by the caller, so concurrent runs on different
// contexts never disturb each other.
//
// Status codes: 0 success, -2 bad argument (null context or tables, bad
// image, unsupported mode), -201 allocation failure.
#include <cstdint>

#include "ColourImage.h"

enum {
    AWB_OK = 0,
    AWB_ERR_PARAM = -2,
    AWB_ERR_MEMORY = -201,
    AWB_MODE_MANUAL = 8, // manual temperature and tint; the only mode supported
    AWB_TEMPERATURE_MIN = 2000,
    AWB_TEMPERATURE_MAX = 12000,
    AWB_TINT_MIN = -150,
    AWB_TINT_MAX = 150,
};

struct AWB_PARAM {
    int32_t mode;        // AWB_MODE_MANUAL
    int32_t temperature; // kelvin, clamped to 2000..12000
    int32_t tint;        // clamped to -150..150; 10 with 5000 K is neutral
};

struct AWB_CONTEXT {
    void* reserved;     // always null
    uint16_t* linTable; // COLOUR_LIN_SIZE entries
    uint8_t* encTable;  // COLOUR_ENC_SIZE entries
};

// 3x3 row-major matrix, 3-vector and chromaticity, all in double precision.
struct ISP_MATRIX {
    double m[9];
};
struct ISP_VECTOR {
    double v[3];
};
struct ISP_XY {
    double x, y;
};

// Colour state of one white-balance run. cameraToBGR: row i gives output
// channel i (B, G, R order), column j weights input channel j (B, G, R).
// cameraWhite: per channel (B, G, R) the linear level 0..1 at which the
// chosen white saturates.
struct AWB_COLOUR_STATE {
    ISP_MATRIX cameraToBGR;
    ISP_VECTOR cameraWhite;
};

// Allocates the context and fills both tables; 0, or -201 with nothing
// allocated and *context null.
int AWB_WHITEBALANCE_Init(AWB_CONTEXT** context);
// Frees both tables and the context (null is accepted).
int AWB_WHITEBALANCE_Uninit(AWB_CONTEXT* context);
// Recomputes the colour state from params and applies it to the image in place.
int AWB_RunWhiteBalanceEffectImage(AWB_CONTEXT* context, AWB_PARAM params,
                                   const ColourImage* image);

// Mode 8 only: clamps temperature and tint, then AWB_SetTemperature.
int AWB_SetParamTemperatureTint(int mode, int temperature, int tint, AWB_COLOUR_STATE* state);
// Chromaticity of (temperature, tint), then ispSetWhiteXY. The pair
// (5000, 10) yields the identity matrix and the white (1, 1, 1).
int AWB_SetTemperature(int temperature, int tint, AWB_COLOUR_STATE* state);
// The state in the fixed point used per pixel: mq[i][j] = trunc(m * 1024 + 0.5)
// and white[c] = trunc(w * 4095 + 0.5), 0 for a negative white.
void AWB_QuantiseState(const AWB_COLOUR_STATE* state, int32_t mq[3][3], int32_t white[3]);

// Temperature (kelvin) and tint -> xy, by Robertson's isotemperature lines.
ISP_XY ispGet_xy_coord(int temperature, int tint);
// Writes the camera-to-B-G-R matrix and the white for the chosen white xy.
int ispSetWhiteXY(ISP_XY white, AWB_COLOUR_STATE* state);
// Linearised Bradford mapping from white1 to white2 (diagonal scale >= 0.1).
int ispMapWhiteMatrix(ISP_MATRIX* out, ISP_XY white1, ISP_XY white2);
// xy -> XYZ with Y = 1 (x, y at least 0.01, x + y at most 0.99).
ISP_VECTOR ispXYtoXYZ(ISP_XY xy);
// Inverse by adjugate and determinant; -2 without writing out when
// |det| < 1e-10.
int ispInvert(ISP_MATRIX* out, const ISP_MATRIX* m);
ISP_MATRIX ispMultiMatrix(const ISP_MATRIX* a, const ISP_MATRIX* b);
ISP_VECTOR ispMultiMatVec(const ISP_MATRIX* m, ISP_VECTOR v);
void ispScaleMatrix(ISP_MATRIX* m, double scale);
double ispMaxEntryVector(ISP_VECTOR v);
ISP_MATRIX ispMatrixInit(double a00, double a01, double a02, double a10, double a11, double a12,
                         double a20, double a21, double a22);
// Reverses row and column order (entry k <- entry 8 - k): R-G-B -> B-G-R.
ISP_MATRIX ispMatrixRGBtoBGR(const ISP_MATRIX* m);
