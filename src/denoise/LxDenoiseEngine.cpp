#include "LxDenoiseEngine.h"

// Placeholder until the filter and the handle layer land: every call fails, so the
// chain keeps the un-denoised image.
LxDenoiseEngine::LxDenoiseEngine() = default;
LxDenoiseEngine::~LxDenoiseEngine() = default;
void LxDenoiseEngine::setDenoiseLuminLevel(int level) {
    lumLevel = level;
}
void LxDenoiseEngine::setDenoiseColorLevel(int level) {
    colorLevel = level;
}
int LxDenoiseEngine::denoise(LxOffscreen*, LxOffscreen*) {
    return -1;
}
