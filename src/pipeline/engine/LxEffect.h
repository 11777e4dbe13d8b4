#pragma once
#include "LxCVParameters.h"
#include "LxDenoiseParameters.h"
#include "LxLomoEngineParam.h"

// The one-click looks of the effect list; the value is also the list row and
// the number of the look's thumbnail ":/Effects/thumb/%1.jpg".
enum HDR_EFFECT {
    Original = 0,
    Classic = 1,
    SuperNature = 2,
    Magic = 3,
    Cooler = 4,
    Fresh = 5,
    BlueSky = 6,
    Painterly = 7,
    BlackWhite = 8,
    SuperBlackWhite = 9,
    OldPhoto = 10,
};

// The three records of the adjustment chain as one look.
struct LxEffect {
    LxLomoEngineParam lomoParam;
    LxCVParameters cvParam;
    LxDenoiseParameters denoiseParam;

    static constexpr int effectCount = 11;

    // The look's records, built from the defaults; any value outside 1..10
    // (Original included) gives the all-default bundle.
    static LxEffect effect(HDR_EFFECT type);
    // Untranslated list text of a look ("Original", "Super Nature", "B/W", ...),
    // to be translated in the QObject context; null outside 0..10.
    static const char* effectName(HDR_EFFECT type);
};
