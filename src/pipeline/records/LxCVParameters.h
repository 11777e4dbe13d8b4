#pragma once
#include <cstdint>

// What the last change touched; passed with the tone record so the chain
// recomputes only what it must.
enum LxChangeKind : int32_t {
    LX_CHANGE_COLOUR = 2,           // colour or denoise settings only (any value but 4 and 8)
    LX_CHANGE_TONE = 4,             // a tone-engine switch: rerun the whole tone stage
    LX_CHANGE_HIGHLIGHT_SHADOW = 8, // only highlight or shadow moved
};

// The change still to run after another one: the whole tone stage outranks
// highlights/shadows, which outrank colour-only changes; 0 means nothing is
// pending. Kinds add up until a run takes them, so a later colour-only change
// never hides a tone change that has not run yet.
constexpr int lxMergeChangeKinds(int pending, int incoming) {
    if (pending == LX_CHANGE_TONE || incoming == LX_CHANGE_TONE) return LX_CHANGE_TONE;
    if (pending == LX_CHANGE_HIGHLIGHT_SHADOW || incoming == LX_CHANGE_HIGHLIGHT_SHADOW)
        return LX_CHANGE_HIGHLIGHT_SHADOW;
    return incoming != 0 ? incoming : pending;
}

// Settings of the OpenCV tone engine. A plain value type, copied whole.
struct LxCVParameters {
    int32_t highlight = 0;        // -100..100, highlight curve strength
    int32_t shadow = 0;           // -100..100, shadow curve strength
    bool contrastEnhance = false; // CLAHE on the lightness
    double clipLimit = 1.0;       // CLAHE clip limit (1, 3, 5, 7 from the combo; presets 2, 3, 4)
    bool colorEnhance = false;    // joint histogram equaliser
    bool detailEnhance = false;   // OpenCV detail enhancement
    bool colorCorrection = false; // local colour correction
    bool colorEqualize = false;   // joint histogram colour equalisation
    bool edgePreserve = false;    // OpenCV edge-preserving filter
    bool colorDenoise = false;    // OpenCV coloured non-local-means denoising
    bool grain = false;           // film grain

    // True when the record leaves the image alone; clipLimit only matters
    // once contrastEnhance is on, so it is not looked at.
    bool isDefault() const {
        return highlight == 0 && shadow == 0 && !contrastEnhance && !colorEnhance &&
               !detailEnhance && !colorCorrection && !colorEqualize && !edgePreserve &&
               !colorDenoise && !grain;
    }
};
