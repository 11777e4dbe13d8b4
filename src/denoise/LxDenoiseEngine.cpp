/*
 * Wraps one SLD denoise engine handle. If the engine cannot be created, the handle stays null, so
 * the level setters do nothing and denoise() returns -1. Under the mutex, denoise() reuses the
 * cached noise blob or estimates a new one. It then checks the stop flag and filters, passing a
 * progress hook that can cut the run short.
 */
#include "LxDenoiseEngine.h"

#include "SLDInterface.h"
#include "SLDNoiseConfig.h"
#include "SLDStatus.h"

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

// The setters take no lock, unlike denoise(); the level is passed straight to the engine.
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

namespace {
struct ProgressHook {
    const LxStopFlag* stop;
    const std::function<void(int)>* report;
};

// Progress callback for Denoise, with a ProgressHook as user data. It returns SLD_STOPPED to end
// the filter and 0 to let it go on; an empty std::function is skipped.
int onProgress(int percent, void* user) {
    const auto* hook = static_cast<const ProgressHook*>(user);
    if (lxStopRequested(hook->stop)) return SLD_STOPPED;
    if (*hook->report) (*hook->report)(percent);
    return 0;
}
} // namespace

void LxDenoiseEngine::forgetNoiseEstimate() {
    std::lock_guard<std::mutex> lock(mutex);
    std::free(noiseBlob);
    noiseBlob = nullptr;
}

int LxDenoiseEngine::denoise(LxOffscreen* in, LxOffscreen* out, const LxStopFlag* stop,
                             const std::function<void(int)>& progress) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!handle) return -1;
    int rc;
    if (noiseBlob) {
        rc = UpdateNoiseConfig(handle, noiseBlob);
    } else {
        // Measured once per input; calls for other levels reuse it.
        auto* blob = static_cast<uint8_t*>(std::malloc(SLD_NOISE_BLOB_BYTES));
        // Gives -201 when malloc fails. The blob is kept only if estimation returns 0; otherwise
        // it is freed, so the next call estimates again.
        rc = blob ? NoiseEstimation(handle, in, blob) : -201;
        if (rc == 0)
            noiseBlob = blob;
        else
            std::free(blob);
    }
    // A stop raised during estimation or update skips the filter entirely.
    if (rc == 0 && lxStopRequested(stop)) rc = SLD_STOPPED;
    ProgressHook hook{stop, &progress};
    if (rc == 0) rc = Denoise(handle, in, out, onProgress, &hook);
    return rc;
}
