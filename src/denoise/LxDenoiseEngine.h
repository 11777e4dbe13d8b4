#pragma once
#include "LxOffscreen.h"
#include "LxStopFlag.h"

#include <cstdint>
#include <functional>
#include <mutex>

// The adjustment chain's denoiser: one per working image. The noise of the
// input is estimated on the first successful denoise() and cached as a
// 4096-byte blob, so changes of the levels alone never estimate again; the
// owner forgets the estimate whenever the input's pixels change, so the
// same input always gives the same output whatever came before.
class LxDenoiseEngine {
public:
    LxDenoiseEngine();
    ~LxDenoiseEngine();
    LxDenoiseEngine(const LxDenoiseEngine&) = delete;
    LxDenoiseEngine& operator=(const LxDenoiseEngine&) = delete;

    // User levels 0..100; take effect at the next denoise() on the same thread.
    void setDenoiseLuminLevel(int level);
    void setDenoiseColorLevel(int level);

    // Filters `in` into `out` (same format and size); 0 on success, nonzero
    // otherwise. progress (may be empty) hears percent 0..100 now and then;
    // a raised stop flag ends the filter early with SLD_STOPPED and a partial
    // `out`.
    int denoise(LxOffscreen* in, LxOffscreen* out, const LxStopFlag* stop = nullptr,
                const std::function<void(int)>& progress = {});
    // The next denoise() estimates the noise of its input again.
    void forgetNoiseEstimate();

    bool hasNoiseBlob() const { return noiseBlob != nullptr; }

private:
    void* handle = nullptr;
    uint8_t* noiseBlob = nullptr;
    int lumLevel = 0;
    int colorLevel = 0;
    int sharpValue = 0;
    std::mutex mutex;
};
