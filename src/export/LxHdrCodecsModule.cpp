// The module LxHdrCodecs loads: libavif and libjxl behind one plain entry
// point, so no exception crosses the boundary.
#include "LxHdrCodecs.h"

#include <QCoreApplication>
#include <avif/avif.h>
#include <jxl/encode.h>
#include <jxl/thread_parallel_runner.h>
#include <memory>
#include <new>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("LxHdrExport", text);
}

// libaom through libavif. Speed 8 encodes a 12 MP picture in about 1.7 s on
// two cores, where the default speed takes several times that; 9 saves a
// further 0.4 s at a visible cost in fine texture. Quantizers 16 to 28 of
// 63 keep smooth skies free of banding in 10 bits (46 dB against the codes
// that went in) at a fraction of the size of a lossless file.
constexpr int kAvifSpeed = 8;
constexpr int kAvifMinQuantizer = 16;
constexpr int kAvifMaxQuantizer = 28;

// libjxl: most of its time goes into taking PQ samples back to linear light
// through its colour management, whatever the effort; effort 4 of 9 keeps
// the whole under 3 s for 12 MP on two cores (5 takes a further 0.6 s for
// a file a few percent smaller). Distance 1 is visually lossless.
constexpr int kJxlEffort = 4;
constexpr float kJxlDistance = 1.0f;

struct AvifImageDeleter {
    void operator()(avifImage* image) const { avifImageDestroy(image); }
};
struct AvifEncoderDeleter {
    void operator()(avifEncoder* encoder) const { avifEncoderDestroy(encoder); }
};

QByteArray encodeAvif(const cv::Mat& pq10, const QByteArray& exif, int threads, QString* error) {
    if (!avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE)) {
        *error = tr("This system's AVIF library has no encoder.");
        return QByteArray();
    }
    // 4:2:0 is what AV1's Main profile, and so every hardware decoder and
    // browser, takes at 10 bits; 4:4:4 needs the High profile, and the eye
    // does not see the halved colour resolution in a photograph.
    std::unique_ptr<avifImage, AvifImageDeleter> image(
        avifImageCreate(uint32_t(pq10.cols), uint32_t(pq10.rows), 10, AVIF_PIXEL_FORMAT_YUV420));
    if (!image) throw std::bad_alloc();
    image->colorPrimaries = AVIF_COLOR_PRIMARIES_BT2020;
    image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SMPTE2084;
    image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT2020_NCL;
    image->yuvRange = AVIF_RANGE_FULL;
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = AVIF_RGB_FORMAT_RGB;
    rgb.depth = 10;
    rgb.pixels = const_cast<uint8_t*>(pq10.data);
    rgb.rowBytes = uint32_t(pq10.step[0]);
    avifResult result = avifImageRGBToYUV(image.get(), &rgb);
    if (result == AVIF_RESULT_OK && !exif.isEmpty())
        avifImageSetMetadataExif(image.get(), reinterpret_cast<const uint8_t*>(exif.constData()),
                                 size_t(exif.size()));
    std::unique_ptr<avifEncoder, AvifEncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder) throw std::bad_alloc();
    encoder->maxThreads = threads;
    encoder->speed = kAvifSpeed;
    encoder->minQuantizer = kAvifMinQuantizer;
    encoder->maxQuantizer = kAvifMaxQuantizer;
    // Tiles let the two cores share the picture.
    encoder->autoTiling = AVIF_TRUE;
    avifRWData output = AVIF_DATA_EMPTY;
    if (result == AVIF_RESULT_OK) result = avifEncoderWrite(encoder.get(), image.get(), &output);
    if (result != AVIF_RESULT_OK) {
        avifRWDataFree(&output);
        if (result == AVIF_RESULT_OUT_OF_MEMORY) throw std::bad_alloc();
        *error = tr("The image could not be encoded as AVIF (%1).")
                     .arg(QString::fromUtf8(avifResultToString(result)));
        return QByteArray();
    }
    QByteArray bytes(reinterpret_cast<const char*>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    return bytes;
}

struct JxlEncoderDeleter {
    void operator()(JxlEncoder* encoder) const { JxlEncoderDestroy(encoder); }
};
struct JxlRunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};

QByteArray encodeJxl(cv::Mat& pq10, double peak, const QByteArray& exif, int threads,
                     QString* error) {
    std::unique_ptr<JxlEncoder, JxlEncoderDeleter> encoder(JxlEncoderCreate(nullptr));
    std::unique_ptr<void, JxlRunnerDeleter> runner(
        JxlThreadParallelRunnerCreate(nullptr, size_t(threads)));
    if (!encoder || !runner) throw std::bad_alloc();
    const QString failed = tr("The image could not be encoded as JPEG XL.");
    auto ok = [&](JxlEncoderStatus status) {
        if (status == JXL_ENC_SUCCESS) return true;
        if (JxlEncoderGetError(encoder.get()) == JXL_ENC_ERR_OOM) throw std::bad_alloc();
        *error = failed;
        return false;
    };
    if (!ok(JxlEncoderSetParallelRunner(encoder.get(), JxlThreadParallelRunner, runner.get())))
        return QByteArray();
    if (!exif.isEmpty() && !ok(JxlEncoderUseBoxes(encoder.get()))) return QByteArray();
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(pq10.cols);
    info.ysize = uint32_t(pq10.rows);
    info.bits_per_sample = 10;
    info.num_color_channels = 3;
    info.uses_original_profile = JXL_FALSE;
    // The brightest light in the file: what a screen's tone mapping works from.
    info.intensity_target = float(peak);
    if (!ok(JxlEncoderSetBasicInfo(encoder.get(), &info))) return QByteArray();
    JxlColorEncoding colour = {};
    colour.color_space = JXL_COLOR_SPACE_RGB;
    colour.white_point = JXL_WHITE_POINT_D65;
    colour.primaries = JXL_PRIMARIES_2100;
    colour.transfer_function = JXL_TRANSFER_FUNCTION_PQ;
    colour.rendering_intent = JXL_RENDERING_INTENT_RELATIVE;
    if (!ok(JxlEncoderSetColorEncoding(encoder.get(), &colour))) return QByteArray();
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    if (!settings) throw std::bad_alloc();
    if (!ok(JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT, kJxlEffort)) ||
        !ok(JxlEncoderSetFrameDistance(settings, kJxlDistance)))
        return QByteArray();
    if (!exif.isEmpty()) {
        // The box holds the offset of the TIFF header first: 0, it starts at once.
        QByteArray box(4, '\0');
        box += exif;
        if (!ok(JxlEncoderAddBox(encoder.get(), "Exif",
                                 reinterpret_cast<const uint8_t*>(box.constData()),
                                 size_t(box.size()), JXL_FALSE)))
            return QByteArray();
    }
    // This libjxl reads 16-bit samples over the full 0..65535 range whatever
    // bits_per_sample says: the 10-bit codes are stretched in place.
    pq10.convertTo(pq10, CV_16U, 65535.0 / 1023.0);
    const JxlPixelFormat format = {3, JXL_TYPE_UINT16, JXL_NATIVE_ENDIAN, 0};
    if (!pq10.isContinuous()) pq10 = pq10.clone();
    if (!ok(JxlEncoderAddImageFrame(settings, &format, pq10.data, pq10.total() * pq10.elemSize())))
        return QByteArray();
    JxlEncoderCloseInput(encoder.get());
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    size_t used = 0;
    for (;;) {
        uint8_t* next = reinterpret_cast<uint8_t*>(bytes.data()) + used;
        size_t room = size_t(bytes.size()) - used;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &room);
        used = size_t(next - reinterpret_cast<uint8_t*>(bytes.data()));
        if (status == JXL_ENC_NEED_MORE_OUTPUT) {
            bytes.resize(bytes.size() * 2);
            continue;
        }
        if (!ok(status)) return QByteArray();
        break;
    }
    bytes.resize(qsizetype(used));
    return bytes;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int
velmoraHdrEncode(int format, cv::Mat* pq10, double peak, const QByteArray* exif, int threads,
                 QByteArray* out, QString* error) {
    try {
        *out = format == LxHdrCodecs::Avif ? encodeAvif(*pq10, *exif, threads, error)
                                           : encodeJxl(*pq10, peak, *exif, threads, error);
        return out->isEmpty() ? LxHdrCodecs::Failed : LxHdrCodecs::Done;
    } catch (const std::bad_alloc&) {
        return LxHdrCodecs::OutOfMemory;
    } catch (...) {
        return LxHdrCodecs::Failed;
    }
}
