#include "LxDenoiseEngine.h"

#include "SLDInterface.h"
#include "SLDNoiseConfig.h"

#include <cstdlib>

LxDenoiseEngine::LxDenoiseEngine() {
    if (CreateDenoiseEngine(&handle) != 0) {
        handle = nullptr;
        return;
    }
    SetDenoiserType(handle, 0);
    SetDenoiseLevel(handle, 0);
    sharpValue = 0;
    SetDenoiseSharpLevel(handle, sharpValue);
}

LxDenoiseEngine::~LxDenoiseEngine() {
    std::lock_guard<std::mutex> lock(mutex);
    std::free(noiseBlob);
    noiseBlob = nullptr;
    ReleaseDenoieEngine(handle);
    handle = nullptr;
}

void LxDenoiseEngine::setDenoiseLuminLevel(int level) {
    if (!handle) return;
    lumLevel = level;
    SetDenoiseLuminLevel(handle, level);
}

void LxDenoiseEngine::setDenoiseColorLevel(int level) {
    if (!handle) return;
    colorLevel = level;
    SetDenoiseColorLevel(handle, level);
}

int LxDenoiseEngine::denoise(LxOffscreen* in, LxOffscreen* out) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!handle) return -1;
    int rc;
    if (noiseBlob) {
        rc = UpdateNoiseConfig(handle, noiseBlob);
    } else {
        // The noise of the image is measured once; every later call reuses it.
        auto* blob = static_cast<uint8_t*>(std::malloc(SLD_NOISE_BLOB_BYTES));
        rc = blob ? NoiseEstimation(handle, in, blob) : -201;
        if (rc == 0)
            noiseBlob = blob;
        else
            std::free(blob);
    }
    if (rc == 0) rc = Denoise(handle, in, out, nullptr, nullptr);
    return rc;
}
