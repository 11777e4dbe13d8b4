#pragma once
#include <cstdint>
#include <mutex>

#include "LxLomoEngineParam.h"
#include "LxStopFlag.h"

struct ACE_CONTEXT;
struct AWB_CONTEXT;

// The colour engine: last stage of the adjustment chain. Edits an 8-bit
// B-G-R buffer in place with a fixed chain of operators driven by one
// LxLomoEngineParam: vibrance, contrast and saturation, brightness,
// sharpness, gamma, white balance, filter mode (cross-processing, black and
// white, sepia), photo filter, lens blur and vignette. Steps at their neutral
// values are skipped, so a default record leaves the image untouched.
//
// One engine serves images of the size it was built for. Its lock guards the
// record and the whole run; two engines share nothing and may run on two
// threads at once.
class LxLomoEngine {
public:
    LxLomoEngine(int width, int height);
    ~LxLomoEngine();
    LxLomoEngine(const LxLomoEngine&) = delete;
    LxLomoEngine& operator=(const LxLomoEngine&) = delete;

    // Copies the record; the next run uses it.
    void setEngineParam(const LxLomoEngineParam& param);
    // Runs the chain in place on bgr (pixel (x, y) at bgr + y * pitch + 3 * x).
    // width and height must be those given at construction and pitch the
    // 4-byte-aligned B-G-R pitch for that width; any other geometry, or a null
    // buffer, leaves the image untouched and returns false. A failing
    // operator (no memory, arguments it refuses) leaves the image as it found
    // it and the chain goes on; the run then returns false. A raised stop
    // flag ends the chain between two steps (false, the image half done).
    bool runLomo(unsigned char* bgr, int width, int height, int pitch,
                 const LxStopFlag* stop = nullptr);

    // Vibrance, amount -100..100 (clamped): positive amounts push the
    // non-maximal channels away from the maximum, more so the further the
    // maximum stands above the weighted mean (B + 2 G + R) / 4; negative ones
    // pull them toward it. Does nothing unless both buffers are non-null,
    // the size is positive and pitch / width == 3. src may equal dst.
    static void vibrance(const unsigned char* src, unsigned char* dst, int width, int height,
                         int pitch, int amount);
    // Gamma exponent for a gamma setting (-20..100): 0.1 + 4.9 * (gamma + 20)
    // / 120 in single precision (0.1 at -20, 0.9575 at 1, 5.0 at 100). The
    // engine skips gamma 0 even though its exponent is not 1.
    static float gammaExponent(int gamma);
    // table[i] = trunc(((i + 0.5) / 256)^g * 256 - 0.5), clamped, for the
    // exponent g of gamma. Returns false, leaving table alone, when g is 0.
    static bool gammaTable(int gamma, uint8_t table[256]);
    // Sepia tone on every pixel (double-precision matrix, saturating at 255).
    static void sepia(unsigned char* bgr, int width, int height, int pitch);

private:
    ACE_CONTEXT* m_ace = nullptr;
    AWB_CONTEXT* m_awb = nullptr;
    int32_t m_width;
    int32_t m_height;
    uint8_t* m_scratch = nullptr; // lens-blur source: one B-G-R image of the constructed size
    LxLomoEngineParam m_param;
    std::mutex m_lock;
};
