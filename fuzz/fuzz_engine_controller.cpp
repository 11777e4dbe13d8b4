// The engine controller: an image of input-chosen size and format, then a
// few runs with parameter records and change kinds taken from the input.
#include <QCoreApplication>
#include <QImage>

#include "LxEngineController.h"

#include <cstddef>
#include <cstdint>

namespace {
// Hands out the input bytes in order and zero once they run out, so every field read past the end
// takes its lowest reachable value: amount gives lo - 5 and flag gives false.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Covers lo - 5 to hi + 5, because the modulus hi - lo + 11 yields 0 to hi - lo + 10; for
    // (-100, 100) that is byte % 211 - 105, so -105..105. One byte has only 256 values, so for
    // tint's (-150, 150) only -155..100 occur.
    int amount(int lo, int hi) { return lo - 5 + byte() % (hi - lo + 11); }
    bool flag() { return byte() & 1; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Six formats, picked by byte % 6 below.
const QImage::Format kFormats[] = {QImage::Format_RGB888, QImage::Format_RGB32,
                                   QImage::Format_ARGB32, QImage::Format_Grayscale8,
                                   QImage::Format_BGR888, QImage::Format_RGBA64};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    new QCoreApplication(*argc, *argv); // lives until exit, as libFuzzer never unwinds
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    // Small working images; odd sizes included, which the analysis never makes.
    const int width = 1 + in.byte() % 48;
    const int height = 1 + in.byte() % 48;
    QImage image(width, height, kFormats[in.byte() % 6]);
    // Writes every byte of each scan line up to bytesPerLine, row padding included; the XOR with
    // the position keeps rows varied once the input gives only zeros.
    for (int y = 0; y < height; ++y)
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            image.scanLine(y)[x] = uint8_t(in.byte() ^ (x * 7 + y));

    LxEngineController controller(image);
    // One to three runs on the same controller, so each later run starts from whatever the earlier
    // ones left behind.
    const int runs = 1 + in.byte() % 3;
    for (int r = 0; r < runs; ++r) {
        LxCVParameters cv;
        cv.highlight = in.amount(-100, 100);
        cv.shadow = in.amount(-100, 100);
        cv.contrastEnhance = in.flag();
        cv.clipLimit = 1 + in.byte() % 8;
        cv.colorEnhance = in.flag();
        cv.detailEnhance = in.flag();
        cv.colorCorrection = in.flag();
        cv.colorEqualize = in.flag();
        cv.edgePreserve = in.flag();
        cv.colorDenoise = in.flag();
        cv.grain = in.flag();
        // A zero kind sits beside the three named ones and is picked when byte % 4 is 3.
        const int kinds[] = {LX_CHANGE_COLOUR, LX_CHANGE_TONE, LX_CHANGE_HIGHLIGHT_SHADOW, 0};
        controller.setCVEngineParam(cv, kinds[in.byte() % 4]);

        LxLomoEngineParam lomo;
        lomo.filterMode = in.amount(0, 3);
        lomo.colorFilterRed = in.byte();
        lomo.colorFilterOpacity = in.amount(0, 100);
        lomo.contrast = in.amount(-100, 100);
        lomo.saturation = in.amount(-100, 100);
        lomo.vignetting = in.amount(0, 100);
        lomo.blur = in.amount(0, 100);
        lomo.brightness = in.amount(-100, 100);
        lomo.sharpness = in.amount(0, 100);
        // Steps of 50, from 2000 for byte 0 to 14750 for byte 255.
        lomo.temperature = 2000 + 50 * in.byte();
        lomo.tint = in.amount(-150, 150);
        lomo.gamma = in.amount(-20, 100);
        lomo.vibrance = in.amount(-100, 100);
        controller.setLomoEngineParam(lomo);

        LxDenoiseParameters denoise;
        denoise.luminanceLevel = in.amount(0, 100);
        denoise.chrominanceLevel = in.amount(0, 100);
        controller.setDenoiseEngineParam(denoise);

        const QImage result = controller.runEngine();
        // A non-null result must keep the input's size; any other size stops the process at once.
        if (!result.isNull() && result.size() != image.size()) __builtin_trap();
    }
    return 0;
}
