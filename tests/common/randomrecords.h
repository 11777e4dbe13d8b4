#pragma once
// Parameter records drawn from a seeded generator over every control's
// range (and each effect switch), for long editing runs.
#include <QRandomGenerator>

#include "LxCVParameters.h"
#include "LxDenoiseParameters.h"
#include "LxLomoEngineParam.h"

struct RandomEdit {
    LxCVParameters cv;
    int changeKind = LX_CHANGE_COLOUR;
    LxLomoEngineParam lomo;
    LxDenoiseParameters denoise;
};

// The expensive OpenCV filters (detail enhancement, edge preservation,
// coloured non-local means) are each switched on in one edit in slowOneIn:
// they take tens of seconds on a 12 MP photo, so long runs make them rarer.
inline RandomEdit randomEdit(QRandomGenerator& random, int slowOneIn = 8) {
    auto in = [&](int lo, int hi) { return int(random.bounded(lo, hi + 1)); };
    auto rarely = [&] { return random.bounded(slowOneIn) == 0; };
    RandomEdit e;
    e.cv.highlight = in(-100, 100);
    e.cv.shadow = in(-100, 100);
    e.cv.contrastEnhance = in(0, 1);
    e.cv.clipLimit = 1 + 2 * in(0, 3);
    e.cv.colorEnhance = in(0, 1);
    e.cv.detailEnhance = rarely();
    e.cv.colorCorrection = in(0, 1);
    e.cv.colorEqualize = in(0, 1);
    e.cv.edgePreserve = rarely();
    e.cv.colorDenoise = rarely();
    e.cv.grain = in(0, 1);
    const int kinds[] = {LX_CHANGE_COLOUR, LX_CHANGE_TONE, LX_CHANGE_HIGHLIGHT_SHADOW};
    e.changeKind = kinds[in(0, 2)];
    e.lomo.filterMode = in(0, 3);
    e.lomo.colorFilterRed = in(0, 255);
    e.lomo.colorFilterGreen = in(0, 255);
    e.lomo.colorFilterBlue = in(0, 255);
    e.lomo.colorFilterOpacity = in(0, 100);
    e.lomo.preserveLuminosity = in(0, 1);
    e.lomo.contrast = in(-100, 100);
    e.lomo.saturation = in(-100, 100);
    e.lomo.vignetting = in(0, 100);
    e.lomo.blur = in(0, 100);
    e.lomo.brightness = in(-100, 100);
    e.lomo.sharpness = in(0, 100);
    e.lomo.temperature = in(2000, 12000);
    e.lomo.tint = in(-150, 150);
    e.lomo.gamma = in(-20, 100);
    e.lomo.vibrance = in(-100, 100);
    e.denoise.luminanceLevel = in(0, 100);
    e.denoise.chrominanceLevel = in(0, 100);
    return e;
}
