#pragma once
#include <cstdint>

// Settings of the colour engine (LxLomoEngine). A plain value type: the
// implicit copy constructor and assignment copy every field. The defaults
// leave an image untouched; note that the neutral tint is 10, not 0.
struct LxLomoEngineParam {
    int32_t filterMode = 0;        // 0 none, 1 cross-processing, 2 black and white, 3 sepia
    int32_t colorFilterBlue = 255; // photo-filter colour, 0..255 each
    int32_t colorFilterGreen = 255;
    int32_t colorFilterRed = 255;
    int32_t colorFilterOpacity = 50; // 0..100
    bool preserveLuminosity = true;
    int32_t contrast = 0;       // -100..100
    int32_t saturation = 0;     // -100..100
    int32_t vignetting = 0;     // 0..100
    int32_t blur = 0;           // 0..100
    int32_t reserved = 50;      // read by isDefaultSettings only
    int32_t brightness = 0;     // -100..100
    int32_t sharpness = 0;      // 0..100
    int32_t temperature = 5000; // kelvin, 2000..12000
    int32_t tint = 10;          // -150..150, 10 is neutral
    int32_t gamma = 0;          // -20..100
    int32_t vibrance = 0;       // -100..100

    // True exactly when every field holds its default.
    static bool isDefaultSettings(const LxLomoEngineParam& p) {
        const LxLomoEngineParam d;
        return p.filterMode == d.filterMode && p.colorFilterBlue == d.colorFilterBlue &&
               p.colorFilterGreen == d.colorFilterGreen && p.colorFilterRed == d.colorFilterRed &&
               p.colorFilterOpacity == d.colorFilterOpacity && p.preserveLuminosity &&
               p.contrast == d.contrast && p.saturation == d.saturation &&
               p.vignetting == d.vignetting && p.blur == d.blur && p.reserved == d.reserved &&
               p.brightness == d.brightness && p.sharpness == d.sharpness &&
               p.temperature == d.temperature && p.tint == d.tint && p.gamma == d.gamma &&
               p.vibrance == d.vibrance;
    }
};
