/*
 * Builds each one-click look by starting from default-constructed records and overwriting only the
 * fields that make the look. effect() maps an enum value to its builder, and effectName() reads a
 * name table that runs parallel to the enum. Most builders go through toneWithClahe, which turns
 * on contrast enhancement. The remaining tone, colour and denoise fields keep whatever defaults
 * the three record types give them.
 */
#include "LxEffect.h"

#include <QtGlobal>

namespace {

// Highlights and shadows on top of CLAHE at a given clip limit, the base of
// most looks.
LxCVParameters toneWithClahe(int highlight, int shadow, double clipLimit) {
    // Only these four fields are set, so every other tone field keeps its LxCVParameters default.
    // A look that needs colorEnhance, detailEnhance or colorDenoise sets it after the call, as
    // superNature does.
    LxCVParameters cv;
    cv.highlight = highlight;
    cv.shadow = shadow;
    cv.contrastEnhance = true;
    cv.clipLimit = clipLimit;
    return cv;
}

LxEffect classic() {
    LxEffect e;
    e.cvParam = toneWithClahe(-10, 30, 1.0);
    e.lomoParam.vibrance = 50;
    e.lomoParam.sharpness = 30;
    return e;
}

LxEffect superNature() {
    LxEffect e;
    // This clip limit of 4.0 is the highest of any look. The other CLAHE looks use 1.0 to 3.0, all
    // inside the 1.0..7.0 range that look files accept.
    e.cvParam = toneWithClahe(0, 0, 4.0);
    e.cvParam.colorEnhance = true;
    e.cvParam.colorDenoise = true;
    e.lomoParam.saturation = 30;
    return e;
}

LxEffect magic() {
    LxEffect e;
    e.cvParam = toneWithClahe(0, 0, 1.0);
    e.lomoParam.filterMode = 1;
    e.lomoParam.brightness = 20;
    e.lomoParam.sharpness = 10;
    e.denoiseParam.luminanceLevel = 50;
    return e;
}

LxEffect cooler() {
    LxEffect e;
    e.cvParam = toneWithClahe(20, 0, 1.0);
    e.lomoParam.contrast = 5;
    e.lomoParam.temperature = 4000;
    e.lomoParam.vibrance = 20;
    e.lomoParam.brightness = -30;
    e.lomoParam.sharpness = 50;
    e.denoiseParam.luminanceLevel = 50;
    return e;
}

LxEffect fresh() {
    LxEffect e;
    e.cvParam = toneWithClahe(15, -5, 1.0);
    e.lomoParam.contrast = 5;
    e.lomoParam.vibrance = 35;
    e.lomoParam.brightness = 10;
    e.lomoParam.sharpness = 30;
    e.denoiseParam.luminanceLevel = 50;
    return e;
}

LxEffect blueSky() {
    LxEffect e;
    e.cvParam = toneWithClahe(-30, 15, 1.0);
    e.lomoParam.contrast = 20;
    e.lomoParam.saturation = 20;
    e.lomoParam.brightness = 20;
    e.denoiseParam.luminanceLevel = 50;
    return e;
}

// This look bypasses toneWithClahe, so contrastEnhance and clipLimit stay at their defaults;
// edgePreserve carries the tone change instead.
LxEffect painterly() {
    LxEffect e;
    e.cvParam.highlight = 10;
    e.cvParam.edgePreserve = true;
    e.lomoParam.contrast = 5;
    e.lomoParam.vibrance = 45;
    e.lomoParam.brightness = 10;
    e.lomoParam.sharpness = 30;
    e.denoiseParam.luminanceLevel = 20;
    return e;
}

LxEffect blackWhite() {
    LxEffect e;
    e.cvParam = toneWithClahe(10, 10, 2.0);
    // Both black-and-white looks share this filterMode of 2; look files accept 0..3 for it.
    e.lomoParam.filterMode = 2;
    e.lomoParam.sharpness = 10;
    e.denoiseParam.luminanceLevel = 50;
    return e;
}

LxEffect superBlackWhite() {
    LxEffect e;
    e.cvParam = toneWithClahe(30, 30, 3.0);
    e.cvParam.detailEnhance = true;
    e.cvParam.colorDenoise = true;
    e.lomoParam.filterMode = 2;
    return e;
}

// Like painterly, this look sets tone fields directly, leaving contrast enhancement at its default
// and adding colorEqualize and grain.
LxEffect oldPhoto() {
    LxEffect e;
    e.cvParam.highlight = -20;
    e.cvParam.colorEqualize = true;
    e.cvParam.grain = true;
    e.lomoParam.filterMode = 3;
    e.lomoParam.brightness = -50;
    e.lomoParam.vibrance = -30;
    return e;
}

} // namespace

// Original has no case of its own and reaches the default branch. It gets the same all-default
// bundle as any value cast into the enum outside 1..10.
LxEffect LxEffect::effect(HDR_EFFECT type) {
    switch (type) {
    case Classic:
        return classic();
    case SuperNature:
        return superNature();
    case Magic:
        return magic();
    case Cooler:
        return cooler();
    case Fresh:
        return fresh();
    case BlueSky:
        return blueSky();
    case Painterly:
        return painterly();
    case BlackWhite:
        return blackWhite();
    case SuperBlackWhite:
        return superBlackWhite();
    case OldPhoto:
        return oldPhoto();
    default:
        return LxEffect();
    }
}

const char* LxEffect::effectName(HDR_EFFECT type) {
    // The enum value is used directly as the index, so the order here must follow the enum from
    // Original (0) to OldPhoto (10). The array size of effectCount rejects any extra initialiser.
    static const char* const names[effectCount] = {
        QT_TRANSLATE_NOOP("QObject", "Original"),     QT_TRANSLATE_NOOP("QObject", "Classic"),
        QT_TRANSLATE_NOOP("QObject", "Super Nature"), QT_TRANSLATE_NOOP("QObject", "Magic"),
        QT_TRANSLATE_NOOP("QObject", "Cooler"),       QT_TRANSLATE_NOOP("QObject", "Fresh"),
        QT_TRANSLATE_NOOP("QObject", "Blue Sky"),     QT_TRANSLATE_NOOP("QObject", "Painterly"),
        QT_TRANSLATE_NOOP("QObject", "B/W"),          QT_TRANSLATE_NOOP("QObject", "Super B/W"),
        QT_TRANSLATE_NOOP("QObject", "Old Photo"),
    };
    // For example, OldPhoto is 10 and gives names[10], "Old Photo". A value of 11 or -1 fails the
    // bounds check and returns null instead of reading past the array.
    const int i = int(type);
    return i >= 0 && i < effectCount ? names[i] : nullptr;
}
