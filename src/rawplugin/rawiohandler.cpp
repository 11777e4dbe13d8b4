#include "rawiohandler.h"

#include "rawguards.h"
#include "LxPixelBudget.h"
#include "rawdatastream.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTransform>
#include <QVariant>

#include <libraw/libraw.h>

Q_LOGGING_CATEGORY(lcRawPlugin, "velmora.rawplugin")

namespace {

// Bit readers fetch ahead of the data they decode; reads past the end of the
// file up to this many bytes are still a complete file.
constexpr qint64 kReadAheadSlack = 64 * 1024;

// Every entropy coder LibRaw knows spends at least 1/64 bit per pixel (lossless
// JPEG one bit per sample, baseline JPEG a few bits per 8x8 block), so a
// decoder that read fewer bytes than pixels / 512 was fed missing data.
constexpr qint64 kMaxPixelsPerByte = 512;

struct ProcessedImageDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImagePtr = std::unique_ptr<libraw_processed_image_t, ProcessedImageDeleter>;

// Why a decoding step failed, for the debug log.
const char* failureReason(int rc) {
    return rc != LIBRAW_SUCCESS ? libraw_strerror(rc) : "pixel data missing or corrupt";
}

// LibRaw reports corrupt or truncated pixel data through this callback only.
void countDataError(void* counter, const char* /*file*/, const int /*offset*/) {
    ++*static_cast<int*>(counter);
}

// LibRaw's flip code: bit 2 transposes, bit 1 mirrors rows, bit 0 mirrors columns.
QSize orientedSize(const QSize& stored, int flip) {
    return (flip & 4) ? stored.transposed() : stored;
}

// Turns an image stored in sensor order into the camera's recorded orientation.
QImage applyFlip(QImage image, int flip) {
    if (flip & 3) image = image.mirrored(flip & 1, flip & 2);
    if (flip & 4) // transpose = quarter turn clockwise, then mirror left-right
        image = image.transformed(QTransform().rotate(90)).mirrored(true, false);
    return image;
}

// Copies an 8-bit RGB or grey bitmap out of LibRaw's buffer; null when malformed.
QImage bitmapToImage(const libraw_processed_image_t& bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    const int colors = bitmap.colors;
    if (bitmap.type != LIBRAW_IMAGE_BITMAP || bitmap.bits != 8 || width <= 0 || height <= 0 ||
        (colors != 1 && colors != 3))
        return {};
    const qsizetype stride = qsizetype(width) * colors;
    if (qsizetype(bitmap.data_size) < stride * height) return {};
    const QImage view(bitmap.data, width, height, stride,
                      colors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    return view.convertToFormat(QImage::Format_RGB32); // deep copy before LibRaw frees it
}

// Decodes the embedded JPEG preview straight to `size` (in stored orientation),
// letting libjpeg skip the detail a thumbnail does not need.
QImage jpegToImage(const libraw_processed_image_t& jpeg, const QSize& size) {
    if (jpeg.type != LIBRAW_IMAGE_JPEG || jpeg.data_size == 0) return {};
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(jpeg.data),
                                               qsizetype(jpeg.data_size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false); // the camera's flip code is authoritative
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

class RawIOHandlerPrivate {
public:
    // Reads the whole device and opens it with LibRaw; fails on files LibRaw rejects.
    bool load(QIODevice* device);
    // Frees the processor, the stream and the file bytes, in that order.
    void release();
    // Whether the embedded preview covers `target` without being enlarged.
    bool usePreview(const QSize& target) const;
    QImage readPreview(const QSize& target);
    QImage readFull(const QSize& target);
    // Whether the last unpack was fed corrupt or absent pixel data.
    bool sensorDataMissing() const;

    std::unique_ptr<LibRaw> raw;
    std::unique_ptr<RawDataStream> stream;
    QByteArray buffer;
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
    int dataErrors = 0;
    bool loadFailed = false;
};

bool RawIOHandlerPrivate::load(QIODevice* device) {
    if (raw) return true;
    if (loadFailed || !device || device->isSequential()) return false;
    const qint64 position = device->pos();
    if (!device->seek(0)) return false;
    buffer = device->readAll();
    // LibRaw cannot be cancelled, and some malformed structures make it
    // loop for good: such files never reach it.
    const bool sound = rawStructureSound(reinterpret_cast<const unsigned char*>(buffer.constData()),
                                         size_t(buffer.size()));
    if (!sound) qCDebug(lcRawPlugin) << "Malformed file structure; not given to LibRaw";
    if (!buffer.isEmpty() && sound) {
        // data() detaches, so LibRaw gets memory no other QByteArray shares.
        stream = std::make_unique<RawDataStream>(buffer.data(), size_t(buffer.size()));
        raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
        libraw_output_params_t& params = raw->imgdata.params;
        params.four_color_rgb = 1;
        params.use_camera_wb = 1;
        params.use_camera_matrix = 1;
        params.output_color = 1;
        params.output_tiff = 0;
        params.use_fuji_rotate = 1;
        params.green_matching = 1;
        raw->set_dataerror_handler(countDataError, &dataErrors);
        const int rc = raw->open_datastream(stream.get());
        const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
        if (rc == LIBRAW_SUCCESS && sizes.width > 0 && sizes.height > 0) {
            defaultSize = orientedSize(QSize(sizes.width, sizes.height), sizes.flip);
            return true;
        }
        qCDebug(lcRawPlugin) << "LibRaw cannot open the file:" << libraw_strerror(rc);
    }
    device->seek(position);
    release();
    loadFailed = true;
    return false;
}

void RawIOHandlerPrivate::release() {
    raw.reset();
    stream.reset();
    buffer = QByteArray();
}

bool RawIOHandlerPrivate::usePreview(const QSize& target) const {
    const libraw_thumbnail_t& thumb = raw->imgdata.thumbnail;
    if (thumb.twidth == 0 || thumb.theight == 0) return false;
    const QSize preview = orientedSize(QSize(thumb.twidth, thumb.theight), raw->imgdata.sizes.flip);
    return target.width() <= preview.width() && target.height() <= preview.height();
}

QImage RawIOHandlerPrivate::readPreview(const QSize& target) {
    dataErrors = 0;
    stream->resetCounters();
    const int rc = raw->unpack_thumb();
    if (rc != LIBRAW_SUCCESS || dataErrors > 0 || stream->bytesMissing() > 0) {
        qCDebug(lcRawPlugin) << "Embedded preview unreadable:" << failureReason(rc);
        return {};
    }
    int error = LIBRAW_SUCCESS;
    const ProcessedImagePtr preview(raw->dcraw_make_mem_thumb(&error));
    if (!preview || error != LIBRAW_SUCCESS) return {};
    const int flip = raw->imgdata.sizes.flip;
    const QImage stored = preview->type == LIBRAW_IMAGE_JPEG
                              ? jpegToImage(*preview, orientedSize(target, flip))
                              : bitmapToImage(*preview);
    return stored.isNull() ? stored : applyFlip(stored, flip);
}

QImage RawIOHandlerPrivate::readFull(const QSize& target) {
    // The sensor may be larger than the output; both are allocated in full.
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    if (!lxWithinPixelBudget(sizes.raw_width, sizes.raw_height) ||
        !lxWithinPixelBudget(sizes.width, sizes.height)) {
        qCDebug(lcRawPlugin) << "Sensor of" << sizes.raw_width << "x" << sizes.raw_height
                             << "pixels is over the pixel budget";
        return {};
    }
    // A request of at most half the size, typically a thumbnail of a file
    // without an embedded preview, takes each 2 x 2 cell of the sensor as one
    // pixel instead of demosaicing: about four times less work.
    raw->imgdata.params.half_size =
        target.width() * 2 <= defaultSize.width() && target.height() * 2 <= defaultSize.height();
    dataErrors = 0;
    stream->resetCounters();
    int rc = raw->unpack();
    if (rc != LIBRAW_SUCCESS || sensorDataMissing()) {
        qCDebug(lcRawPlugin) << "Sensor data unreadable:" << failureReason(rc);
        return {};
    }
    rc = raw->dcraw_process();
    if (rc != LIBRAW_SUCCESS || dataErrors > 0) {
        qCDebug(lcRawPlugin) << "Processing failed:" << failureReason(rc);
        return {};
    }
    int error = LIBRAW_SUCCESS;
    const ProcessedImagePtr image(raw->dcraw_make_mem_image(&error));
    if (!image || error != LIBRAW_SUCCESS) return {};
    return bitmapToImage(*image); // already turned to the camera's orientation
}

bool RawIOHandlerPrivate::sensorDataMissing() const {
    if (dataErrors > 0 || raw->error_count() > 0) return true;
    if (stream->bytesMissing() > kReadAheadSlack) return true;
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    const qint64 pixels = qint64(sizes.raw_width) * sizes.raw_height;
    return stream->bytesDelivered() * kMaxPixelsPerByte < pixels;
}

RawIOHandler::RawIOHandler() : d(std::make_unique<RawIOHandlerPrivate>()) {}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canRead() const {
    QIODevice* source = device();
    if (!source || source->isSequential()) return false;
    // QImageReader asks before every read: keep what was loaded for the read
    // instead of opening the file twice, but give the position back.
    const qint64 position = source->pos();
    const bool ok = d->load(source);
    source->seek(position);
    if (ok) setFormat("raw");
    return ok;
}

bool RawIOHandler::canRead(QIODevice* device) {
    if (!device || device->isSequential()) return false;
    // Qt probes every plug-in with the same device, so the position must survive.
    const qint64 position = device->pos();
    RawIOHandlerPrivate probe;
    const bool ok = probe.load(device);
    device->seek(position);
    return ok;
}

bool RawIOHandler::read(QImage* image) {
    if (!image || !d->load(device())) return false;
    const QSize target = d->scaledSize.isEmpty() ? d->defaultSize : d->scaledSize;
    QImage result;
    if (d->usePreview(target)) {
        qCDebug(lcRawPlugin) << "Using thumbnail";
        result = d->readPreview(target);
    } else {
        qCDebug(lcRawPlugin) << "Decoding raw data";
        result = d->readFull(target);
    }
    // A decoded RAW holds several times the file size; give it back now rather
    // than when the reader goes away. A later read loads the device again.
    d->release();
    if (result.isNull()) return false;
    if (result.size() != target)
        result = result.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = result.convertToFormat(QImage::Format_RGB32);
    return !image->isNull();
}

QVariant RawIOHandler::option(ImageOption option) const {
    switch (option) {
    case Size:
        if (!d->defaultSize.isValid()) d->load(device());
        return d->defaultSize;
    case ScaledSize:
        return d->scaledSize;
    case ImageFormat:
        return QImage::Format_RGB32;
    default:
        return {};
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant& value) {
    if (option == ScaledSize) d->scaledSize = value.toSize();
}

bool RawIOHandler::supportsOption(ImageOption option) const {
    return option == Size || option == ScaledSize || option == ImageFormat;
}
