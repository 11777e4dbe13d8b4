#pragma once
#include <cstdint>

// Levels of the denoiser, 0..100 each. Only the luminance and chrominance
// levels reach the denoiser; the other two stay 0.
struct LxDenoiseParameters {
    int32_t generalLevel = 0;
    int32_t luminanceLevel = 0;   // "Luminance" slider
    int32_t chrominanceLevel = 0; // "Chrominance" slider
    int32_t sharpenLevel = 0;

    bool isDefault() const {
        return generalLevel == 0 && luminanceLevel == 0 && chrominanceLevel == 0 &&
               sharpenLevel == 0;
    }
    void makeDefault() { *this = LxDenoiseParameters(); }
};
