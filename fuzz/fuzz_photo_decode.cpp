// The single-photo decode of the analysis: the toolkit's readers (JPEG, PNG,
// TIFF, BMP) with the application's allocation limit and pixel budget, then
// the rounding to the working size.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "LxHDREngineController.h"
#include "LxPixelBudget.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

namespace {
constexpr qint64 kLargestFuzzedPixels = 8000000;
// Live until the process ends: libFuzzer exits without unwinding, and the
// toolkit's own globals would otherwise outlive the application object.
QTemporaryDir* dir = nullptr;
QString* path = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    new QCoreApplication(*argc, *argv);
    dir = new QTemporaryDir;
    path = new QString(dir->filePath(QStringLiteral("photo")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The analysis reads files by name, detecting the format from content.
        QFile file(*path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // A plausible large frame (a truncated 20 MP JPEG of a few hundred
    // bytes) decodes in about as long as a real photo of that size: a second
    // or two in a release build, more than the 10 s hang limit under the
    // sanitizers on a shared machine. Such sizes are left to the tests and
    // benchmarks; frames over the pixel budget still go through, to be refused.
    const QSize header = QImageReader(*path).size();
    const qint64 pixels = qint64(header.width()) * header.height();
    if (header.isValid() && pixels > kLargestFuzzedPixels &&
        lxWithinPixelBudget(header.width(), header.height()))
        return 0;
    QString refusal;
    const QImage decoded = LxHDREngineController::decodeImage(*path, &refusal);
    const QImage working = LxHDREngineController::toWorkingImage(decoded);
    if (!working.isNull() && (working.width() % 4 != 0 || working.height() % 2 != 0))
        __builtin_trap();
    return 0;
}
