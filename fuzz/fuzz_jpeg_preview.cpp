// The progressive-JPEG DC-scan thumbnail reader of the import page.
#include <QFile>
#include <QTemporaryDir>

#include "LxJpegPreview.h"

#include <cstddef>
#include <cstdint>

namespace {
// Live until the process ends, as libFuzzer exits without unwinding.
QTemporaryDir* dir = nullptr;
QString* path = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dir = new QTemporaryDir;
    path = new QString(dir->filePath(QStringLiteral("preview.jpg")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    {
        QFile file(*path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // The last two bytes (what follows the end-of-image marker does not
    // matter to the decoder) choose the tile's bound, 1..256 on each side.
    const QSize bound(1 + data[size - 2], 1 + data[size - 1]);
    const QImage preview = LxJpegPreview::decode(*path, bound);
    if (!preview.isNull() && (preview.width() > bound.width() || preview.height() > bound.height()))
        __builtin_trap();
    return 0;
}
