/*
 * Implements the engine: runLomo checks the buffer against the constructed size, then, holding the
 * engine's lock, applies each enabled step in turn to the same buffer and checks the stop flag
 * between steps. The brightness/sharpness context, the white-balance context and the lens-blur
 * scratch buffer are made on the first run that needs them, kept for later runs and freed only by
 * the destructor. Vibrance, gamma and sepia are computed here; the other steps call the
 * photo-filter, ACE and white-balance functions.
 */
#include "LxLomoEngine.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "AceEffect.h"
#include "ColourImage.h"
#include "PhotoFilters.h"
#include "WhiteBalance.h"

namespace {

// Row pitch of an LxBGRData image: 3 * width rounded up to 4 bytes.
int64_t bgrPitch(int width) {
    // Example: width 5 gives (120 + 31) / 32 = 4 words, so 16 bytes rather than 15.
    return ((static_cast<int64_t>(width) * 24 + 31) / 32) * 4;
}

} // namespace

// Only the size is stored; every context and buffer is created lazily by runLomo.
LxLomoEngine::LxLomoEngine(int width, int height) : m_width(width), m_height(height) {}

// Each member may still be null when no run needed it; free accepts null and the two Uninit calls
// are guarded.
LxLomoEngine::~LxLomoEngine() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::free(m_scratch);
    if (m_ace) ACE_EXP_Uninit(m_ace);
    if (m_awb) AWB_WHITEBALANCE_Uninit(m_awb);
}

void LxLomoEngine::setEngineParam(const LxLomoEngineParam& param) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_param = param;
}

void LxLomoEngine::vibrance(const unsigned char* src, unsigned char* dst, int width, int height,
                            int pitch, int amount) {
    // The check accepts any pitch from 3 * width up to 4 * width - 1; width 5 with pitch 16 passes
    // (16 / 5 == 3).
    if (!src || !dst || width <= 0 || height <= 0 || pitch / width != 3) return;
    amount = amount < -100 ? -100 : (amount > 100 ? 100 : amount);
    // k in 1/128 steps: -128 at amount 100, 128 at -100. A shift is
    // (max - c) * (max - avg) * k >> 14, at most 255 * 255 * 128 in size.
    const int k = static_cast<int>(-amount * 1.28);
    for (int y = 0; y < height; ++y) {
        const unsigned char* s = src + static_cast<long>(y) * pitch;
        unsigned char* d = dst + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const int b = s[0], g = s[1], r = s[2];
            const int mx = r >= (b > g ? b : g) ? r : (b > g ? b : g);
            // Example at amount 100 (k = -128): B-G-R 100, 150, 200 gives mean 150, mx 200, h = 50
            // * -128 = -6400.
            const int h = (mx - ((b + 2 * g + r) >> 2)) * k;
            auto shift = [&](int c) {
                // Continuing the example, blue becomes 100 + (100 * -6400 >> 14) = 100 - 40 = 60
                // and green 150 - 20 = 130; the arithmetic shift rounds toward minus infinity.
                const int v = c + (((mx - c) * h) >> 14);
                return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
            };
            // Every channel equal to the maximum is copied unchanged, so a grey pixel is left as
            // it is.
            d[0] = b == mx ? static_cast<unsigned char>(b) : shift(b);
            d[1] = g == mx ? static_cast<unsigned char>(g) : shift(g);
            d[2] = r == mx ? static_cast<unsigned char>(r) : shift(r);
        }
    }
}

float LxLomoEngine::gammaExponent(int gamma) {
    const float t = static_cast<float>(gamma + 20) / 120.0f;
    // The offset is the double value of the single-precision 0.1, so the result matches a float
    // computation of 0.1 + 4.9 t.
    return static_cast<float>(static_cast<double>(t) * 4.9 + 0.10000000149011612);
}

bool LxLomoEngine::gammaTable(int gamma, uint8_t table[256]) {
    const float g = gammaExponent(gamma);
    if (g == 0.0f) return false;
    for (int i = 0; i < 256; ++i) {
        // Samples at bin centres: with exponent 1 the expression reduces to exactly i, giving the
        // identity table.
        const float v = powf((static_cast<float>(i) + 0.5f) / 256.0f, g) * 256.0f - 0.5f;
        const int q = static_cast<int>(v);
        table[i] = static_cast<uint8_t>(q < 0 ? 0 : (q > 255 ? 255 : q));
    }
    return true;
}

void LxLomoEngine::sepia(unsigned char* bgr, int width, int height, int pitch) {
    auto tone = [](double v) {
        const float f = static_cast<float>(v);
        // All coefficients are positive, so only the upper bound needs clamping; the float cast
        // truncates.
        return static_cast<unsigned char>(f > 255.0f ? 255.0f : f);
    };
    for (int y = 0; y < height; ++y) {
        unsigned char* p = bgr + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 3) {
            const double b = p[0], g = p[1], r = p[2];
            // The three sources are read into b, g, r before any write, so each output uses the
            // original pixel.
            p[0] = tone(0.272 * r + 0.534 * g + 0.131 * b);
            p[1] = tone(0.349 * r + 0.686 * g + 0.168 * b);
            p[2] = tone(0.393 * r + 0.769 * g + 0.189 * b);
        }
    }
}

bool LxLomoEngine::runLomo(unsigned char* bgr, int width, int height, int pitch,
                           const LxStopFlag* stop) {
    // The lock covers the whole run, so setEngineParam on another thread waits until the chain
    // ends.
    std::lock_guard<std::mutex> guard(m_lock);
    if (!bgr || width != m_width || height != m_height || width <= 0 || height <= 0 ||
        pitch != bgrPitch(width))
        return false;
    const LxLomoEngineParam& p = m_param;
    // The descriptor points at bgr itself, so the ACE and white-balance steps edit the same
    // buffer.
    const ColourImage image = {width, height, COLOUR_FORMAT_BGR24, pitch, bgr};
    // A failing step leaves the image as it found it and the chain goes on;
    // the caller still learns that the result lacks a step.
    bool ok = true;

    if (p.vibrance != 0) vibrance(bgr, bgr, width, height, pitch, p.vibrance);

    // Vibrance reports no result and runs before the first stop check.
    if (lxStopRequested(stop)) return false;
    if (p.contrast != 0 || p.saturation != 0)
        ok &= ExecuteContrastSaturationImage(bgr, width, height, pitch, p.contrast, p.saturation) ==
              1;

    if (lxStopRequested(stop)) return false;
    if (p.brightness != 0 || p.sharpness != 0) {
        if (!m_ace) ACE_EXP_Init(&m_ace); // on failure the slot stays null: retried next run
        // Without a context both brightness and sharpness are skipped and the run reports failure.
        ok &= m_ace != nullptr;
        if (m_ace && p.brightness != 0)
            ok &= ACE_RunBrightnessEffectImage(m_ace, p.brightness, &image) == ACE_OK;
        if (m_ace && p.sharpness != 0)
            ok &= ACE_RunSharpnessEffectImage(m_ace, p.sharpness, &image) == ACE_OK;
    }

    if (lxStopRequested(stop)) return false;
    uint8_t table[256];
    // A false result from gammaTable skips the step without clearing ok.
    if (p.gamma != 0 && gammaTable(p.gamma, table))
        colourApplyTable(bgr, width, height, pitch, table);

    if (lxStopRequested(stop)) return false;
    // 5000 and 10 are the pair that AWB_SetTemperature turns into an identity transform, so
    // skipping it changes nothing.
    if (!(p.temperature == 5000 && p.tint == 10)) {
        if (!m_awb) AWB_WHITEBALANCE_Init(&m_awb); // on failure null again: retried next run
        ok &= m_awb != nullptr;
        if (m_awb)
            ok &= AWB_RunWhiteBalanceEffectImage(
                      m_awb, AWB_PARAM{AWB_MODE_MANUAL, p.temperature, p.tint}, &image) == AWB_OK;
    }

    if (lxStopRequested(stop)) return false;
    switch (p.filterMode) {
    case 1:
        ok &= ExecuteCrossProcessingImage(bgr, width, height, pitch) == 1;
        break;
    case 2:
        ok &= ExecuteBlackAndWhite(bgr, width, height, pitch) == 1;
        break;
    case 3:
        sepia(bgr, width, height, pitch);
        break;
    default:
        break;
    }

    if (lxStopRequested(stop)) return false;
    // A white filter colour counts as neutral whatever the opacity.
    if (!(p.colorFilterRed == 255 && p.colorFilterGreen == 255 && p.colorFilterBlue == 255))
        ok &= ExecutePhotoFilterImage(
                  bgr, width, height, pitch, static_cast<uint8_t>(p.colorFilterRed),
                  static_cast<uint8_t>(p.colorFilterGreen), static_cast<uint8_t>(p.colorFilterBlue),
                  p.colorFilterOpacity, p.preserveLuminosity) == 1;

    if (lxStopRequested(stop)) return false;
    if (p.blur > 0) {
        // The size is fixed at construction and checked at entry, so the scratch buffer kept from
        // an earlier run always fits.
        const size_t bytes = static_cast<size_t>(pitch) * height;
        if (!m_scratch)
            m_scratch =
                static_cast<uint8_t*>(std::malloc(bytes)); // null: skipped, retried next run
        ok &= m_scratch != nullptr;
        if (m_scratch) {
            // The lens blur needs separate source and destination, so the current image is copied
            // and blurred back into bgr.
            std::memcpy(m_scratch, bgr, bytes);
            // Truncated: blur 50 gives radius 3, blur 100 gives 7, and blur up to 14 gives 0,
            // which only copies.
            const int radius = static_cast<int>(static_cast<float>(p.blur) * 0.07f);
            ok &= ExecuteLensBlur(m_scratch, width, height, pitch, bgr, radius, 50) == 1;
        }
    }

    if (lxStopRequested(stop)) return false;
    if (p.vignetting != 0) ok &= ExecuteVignetting(bgr, width, height, pitch, p.vignetting) == 1;
    return ok;
}
