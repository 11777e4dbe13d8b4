#pragma once
#include "LxBGRData.h"
#include "LxOffscreen.h"

class QImage;

// Conversions between B-G-R buffers, 32-bit images and packed YUYV records
// (BT.601 studio range). Records of any other pixel format are left alone.
// The conversions return false when they did nothing (other format, a size
// mismatch or no memory for the scratch rows).
class LxMath {
public:
    // Sets pitches[0] to the bytes of the row's pixel pairs (2 x width, one
    // pair more for an odd width) and allocates planes[0] (malloc,
    // uninitialised). Records whose pitch is below that are refused by the
    // conversions, as are widths above about 33 million.
    static void allocOffscreen(LxOffscreen* off);
    // 32-bit QImage (B, G, R, A in memory) into an allocated YUYV record.
    static LxOffscreen* image2Offscreen(const QImage& image, LxOffscreen* off);
    static bool BGR2YUYV(const LxBGRData& bgr, LxOffscreen* off);
    static bool YUYV2BGR(const LxOffscreen* off, LxBGRData& bgr);
    // YUYV into B, G, R, A bytes; dst holds 4 x width x height bytes.
    static void offscreen2BGRAData(uint8_t* dst, const LxOffscreen* off);
};
