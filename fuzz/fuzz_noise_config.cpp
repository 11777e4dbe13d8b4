// The noise-configuration blob reader, and a save and re-read of whatever it
// accepted.
#include "SLDNoiseConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2 * SLD_NOISE_BLOB_BYTES) return 0;
    SLDImgNoiseConfig* config = nullptr;
    if (SLDCreateImgNoiseConfig(&config) != 0) return 0;
    // Exactly the bytes given, so a read past the blob is caught.
    std::vector<uint8_t> blob(data, data + size);
    if (SLDReadImgNoiseConfigFromMem(config, blob.data(), int(blob.size())) == 0 &&
        config->channelCount > 0) {
        std::vector<uint8_t> saved(SLD_NOISE_BLOB_BYTES);
        const int written = SLDSaveMemFromImgNoiseConfig(config, saved.data(), int(saved.size()));
        if (written > 0) {
            SLDImgNoiseConfig* again = nullptr;
            if (SLDCreateImgNoiseConfig(&again) == 0) {
                if (SLDReadImgNoiseConfigFromMem(again, saved.data(), int(saved.size())) != 0)
                    __builtin_trap(); // what we wrote we must read back
                SLDReleaseImgNoiseConfig(again);
            }
        }
        const int lf[4] = {data[0] * 2, 256, 300, 512};
        const int cf[4] = {128, 256, size > 1 ? data[1] * 4 : 0, 1024};
        SLDTuneNoiseConfig(config, lf, cf);
    }
    SLDReleaseImgNoiseConfig(config);
    return 0;
}
