// The colour operators, the colour engine and the LxMath conversions with
// sizes, pitches and amounts taken from the input. Every buffer is exactly
// as large as its stated geometry, so a pitch that is too small must be
// refused: walking it anyway reads or writes past the block.
#include "AceEffect.h"
#include "ColourImage.h"
#include "LxBGRData.h"
#include "LxLomoEngine.h"
#include "LxMath.h"
#include "PhotoFilters.h"
#include "WhiteBalance.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// Reads the input front to back; zeros once it runs out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int amount(int lo, int hi) { // lo..hi, with a few values beyond each end
        const int span = hi - lo + 1;
        return lo - 8 + int((uint32_t(byte()) << 8 | byte()) % uint32_t(span + 16));
    }
    void fill(uint8_t* out, size_t n) {
        for (size_t i = 0; i < n; ++i)
            out[i] = m_pos < m_size ? m_data[m_pos++] : uint8_t(i * 37);
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Exactly pitch x height bytes (nothing for a pitch below one).
std::vector<uint8_t> pixelsFor(Input& in, int pitch, int height) {
    std::vector<uint8_t> pixels(pitch > 0 ? size_t(pitch) * size_t(height) : 0);
    in.fill(pixels.data(), pixels.size());
    return pixels;
}

void runOperator(Input& in, int op, int width, int height, int pitch) {
    std::vector<uint8_t> pixels = pixelsFor(in, pitch, height);
    uint8_t* p = pixels.empty() ? nullptr : pixels.data();
    ColourImage image{width, height, COLOUR_FORMAT_BGR24, pitch, p};
    switch (op) {
    case 0:
        ExecuteContrastSaturationImage(p, width, height, pitch, in.amount(-100, 100),
                                       in.amount(-100, 100));
        break;
    case 1:
        ExecuteBlackAndWhite(p, width, height, pitch);
        break;
    case 2:
        ExecuteCrossProcessingImage(p, width, height, pitch);
        break;
    case 3:
        ExecutePhotoFilterImage(p, width, height, pitch, in.byte(), in.byte(), in.byte(),
                                in.amount(0, 100), in.byte() & 1);
        break;
    case 4: {
        std::vector<uint8_t> out(pixels.size());
        ExecuteLensBlur(p, width, height, pitch, out.empty() ? nullptr : out.data(),
                        in.amount(0, 12), in.amount(0, 100));
        break;
    }
    case 5:
        ExecuteVignetting(p, width, height, pitch, in.amount(0, 100));
        break;
    case 6: {
        ACE_CONTEXT* ace = nullptr;
        if (ACE_EXP_Init(&ace) == 0) {
            ACE_RunBrightnessEffectImage(ace, in.amount(-100, 100), &image);
            ACE_RunSharpnessEffectImage(ace, in.amount(0, 100), &image);
        }
        ACE_EXP_Uninit(ace);
        break;
    }
    case 7: {
        AWB_CONTEXT* awb = nullptr;
        if (AWB_WHITEBALANCE_Init(&awb) == 0) {
            const AWB_PARAM params{in.byte() & 15, 1000 + in.amount(0, 12000),
                                   in.amount(-160, 160)};
            AWB_RunWhiteBalanceEffectImage(awb, params, &image);
        }
        AWB_WHITEBALANCE_Uninit(awb);
        break;
    }
    case 8:
        LxLomoEngine::vibrance(p, p, width, height, pitch, in.amount(-100, 100));
        break;
    case 9: {
        LxLomoEngineParam param;
        param.filterMode = in.amount(0, 3);
        param.colorFilterBlue = in.byte();
        param.colorFilterGreen = in.byte();
        param.colorFilterRed = in.byte();
        param.colorFilterOpacity = in.amount(0, 100);
        param.preserveLuminosity = in.byte() & 1;
        param.contrast = in.amount(-100, 100);
        param.saturation = in.amount(-100, 100);
        param.vignetting = in.amount(0, 100);
        param.blur = in.amount(0, 100);
        param.brightness = in.amount(-100, 100);
        param.sharpness = in.amount(0, 100);
        param.temperature = 1000 + in.amount(0, 12000);
        param.tint = in.amount(-150, 150);
        param.gamma = in.amount(-20, 100);
        param.vibrance = in.amount(-100, 100);
        LxLomoEngine engine(width, height);
        engine.setEngineParam(param);
        engine.runLomo(p, width, height, pitch);
        break;
    }
    default:
        break;
    }
}

void runConversions(Input& in, int width, int height, int pitch) {
    // A record made as the application makes them, at any size.
    LxOffscreen made;
    made.pixelFormat = LX_PIXFMT_YUYV;
    made.width = width;
    made.height = height;
    LxMath::allocOffscreen(&made);
    std::free(made.planes[0]);

    // A record of the input's own pitch, over exactly that much memory.
    const int yuyvPitch = made.pitches[0] + (pitch - 3 * width);
    std::vector<uint8_t> plane = pixelsFor(in, yuyvPitch, height);
    LxOffscreen off;
    off.pixelFormat = LX_PIXFMT_YUYV;
    off.width = width;
    off.height = height;
    off.planes[0] = plane.empty() ? nullptr : plane.data();
    off.pitches[0] = yuyvPitch;

    std::vector<uint8_t> pixels = pixelsFor(in, pitch, height);
    LxBGRData bgr(pixels.empty() ? nullptr : pixels.data(), width, height, pitch);
    LxMath::BGR2YUYV(bgr, &off);
    LxMath::YUYV2BGR(&off, bgr);
    std::vector<uint8_t> bgra(size_t(4) * width * height);
    LxMath::offscreen2BGRAData(bgra.data(), &off);
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(0xff102030u);
        LxMath::image2Offscreen(image, &off);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const int op = in.byte() % 11;
    // Tiny and odd sizes matter most; up to 96 x 96 keeps runs fast.
    const int width = 1 + in.byte() % 96;
    const int height = 1 + in.byte() % 96;
    // Pitches from far too small to generous.
    const int pitch = 3 * width - 8 + in.byte() % 24;
    if (op == 10)
        runConversions(in, width, height, pitch);
    else
        runOperator(in, op, width, height, pitch);
    return 0;
}
