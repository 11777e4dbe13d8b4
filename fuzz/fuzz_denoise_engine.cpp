// The denoise engine with sizes, pitches, levels and pixels from the input.
// The planes are exactly pitch x height bytes, so a pitch too small for the
// width must be refused rather than walked.
#include "LxDenoiseEngine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    // Tiny and odd sizes matter most; up to 80 x 80 keeps runs fast.
    const int width = 1 + data[0] % 80;
    const int height = 1 + data[1] % 80;
    const int pitch = 2 * width - 8 + data[2] % 24;
    const int lumLevel = data[3] % 121 - 10; // a little beyond 0..100 each way
    const int colorLevel = data[4] % 121 - 10;
    const bool sameBuffer = data[5] & 1;
    const size_t bytes = pitch > 0 ? size_t(pitch) * size_t(height) : 0;
    std::vector<uint8_t> in(bytes), out(bytes);
    for (size_t i = 0; i < bytes; ++i)
        in[i] = 6 + i < size ? data[6 + i] : uint8_t(i * 131);

    LxOffscreen src;
    src.pixelFormat = (data[5] & 2) ? 0x502 : LX_PIXFMT_YUYV; // now and then a wrong format
    src.width = width;
    src.height = height;
    src.planes[0] = bytes ? in.data() : nullptr;
    src.pitches[0] = pitch;
    LxOffscreen dst = src;
    dst.planes[0] = sameBuffer ? src.planes[0] : (bytes ? out.data() : nullptr);

    LxDenoiseEngine engine;
    engine.setDenoiseLuminLevel(lumLevel);
    engine.setDenoiseColorLevel(colorLevel);
    engine.denoise(&src, &dst);
    // A second call runs on the cached noise estimate.
    engine.setDenoiseLuminLevel(colorLevel);
    engine.denoise(&src, &dst);
    return 0;
}
