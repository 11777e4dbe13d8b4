// The RAW plug-in on arbitrary bytes, as the import page (probe, then a
// thumbnail-sized read) and the analysis (probe, then a full read) use it.
#include <QBuffer>
#include <QImage>

#include "rawiohandler.h"

#include <cstddef>
#include <cstdint>

namespace {
// Full decodes of large sensors take seconds each; the thumbnail road covers
// the same parsers, so only small sensors are decoded in full.
constexpr qint64 kFullReadPixels = 4000000;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!RawIOHandler::canRead(&buffer)) return 0;

    RawIOHandler thumbnail;
    thumbnail.setDevice(&buffer);
    if (thumbnail.canRead()) {
        thumbnail.setOption(QImageIOHandler::ScaledSize, QSize(160, 120));
        QImage image;
        thumbnail.read(&image);
    }

    buffer.seek(0);
    RawIOHandler full;
    full.setDevice(&buffer);
    const QSize sensor = full.option(QImageIOHandler::Size).toSize();
    if (sensor.isValid() && qint64(sensor.width()) * sensor.height() <= kFullReadPixels) {
        QImage image;
        full.read(&image);
    }
    return 0;
}
