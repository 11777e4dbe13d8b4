#pragma once
#include "LxOffscreen.h"

#include <cstdint>
#include <mutex>

// The adjustment chain's denoiser: one per working image. The noise of the image is
// estimated on the first successful denoise() and cached as a 4096-byte blob for
// every later call, so slider changes never estimate again.
class LxDenoiseEngine {
public:
    LxDenoiseEngine();
    ~LxDenoiseEngine();
    LxDenoiseEngine(const LxDenoiseEngine&) = delete;
    LxDenoiseEngine& operator=(const LxDenoiseEngine&) = delete;

    // User levels 0..100; take effect at the next denoise() on the same thread.
    void setDenoiseLuminLevel(int level);
    void setDenoiseColorLevel(int level);

    // Filters `in` into `out` (same format and size); 0 on success, nonzero otherwise.
    int denoise(LxOffscreen* in, LxOffscreen* out);

    bool hasNoiseBlob() const { return noiseBlob != nullptr; }

private:
    void* handle = nullptr;
    uint8_t* noiseBlob = nullptr;
    int lumLevel = 0;
    int colorLevel = 0;
    int sharpValue = 0;
    std::mutex mutex;
};
