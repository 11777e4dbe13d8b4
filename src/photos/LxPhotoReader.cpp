#include "LxPhotoReader.h"

#include "LxDecodeWatch.h"
#include "LxFileTypes.h"
#include "LxPixelBudget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

void lxSetPhotoAllocationLimit() {
    // Photos of 100 MP and more are legitimate input, so the toolkit's small
    // default limit is raised to the budget rather than lifted altogether.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(kLxAllocationLimitMiB); });
}

QString lxTooLargeText(const QString& path, const QSize& size) {
    return QCoreApplication::translate("LxHDREngineController",
                                       "The photo \"%1\" cannot be opened: at %2 × %3 pixels it "
                                       "is larger than the %4 megapixels this program accepts.")
        .arg(QFileInfo(path).fileName())
        .arg(size.width())
        .arg(size.height())
        .arg(kLxPixelBudget / 1000000);
}

namespace {
QString cannotOpen(const QString& path, const QString& why) {
    return QCoreApplication::translate("LxHDREngineController",
                                       "The photo \"%1\" cannot be opened: %2.")
        .arg(QFileInfo(path).fileName(), why);
}

// Why `path` cannot be read as a photo before any decoder sees it: the
// system's reason, or that it is no regular file (a FIFO would block the
// reader for ever, a device would be read without end).
QString unreadableReason(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("LxHDREngineController", "it is not a regular file");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return QString();
}

// Camera RAW files go to the RAW reader alone: another reader would find
// the small preview a RAW embeds and pass it off as the photo.
bool isRawFormat(const QByteArray& format) {
    return lxRawSuffixes().contains(QString::fromLatin1(format.toLower()));
}
} // namespace

namespace {
// A reader of `path`, with camera RAW sent to the RAW reader alone.
void chooseDecoder(QImageReader& reader, const QString& path, bool* raw) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    *raw = isRawFormat(suffix) || isRawFormat(reader.format());
    if (*raw) {
        // No guessing from the content: the RAW reader or nothing.
        reader.setFormat(isRawFormat(suffix) ? suffix : reader.format());
        reader.setDecideFormatFromContent(false);
    }
}

LxPhoto readPhoto(const QString& path, const LxDecodeBuffer* buffer) {
    lxSetPhotoAllocationLimit();
    auto fail = [](LxPhoto::Status why, const QString& text) {
        LxPhoto photo;
        photo.status = why;
        photo.failureText = text;
        return photo;
    };
    const QString unreadable = unreadableReason(path);
    if (!unreadable.isEmpty()) return fail(LxPhoto::Unreadable, cannotOpen(path, unreadable));
    // Every warning of this decode, the header's included, is tied to it.
    LxDecodeWatch watch;
    QImageReader reader(path);
    reader.setAutoTransform(!buffer);
    bool raw = false;
    chooseDecoder(reader, path, &raw);
    // The size comes from the header alone; refuse before any pixel memory.
    const QSize size = reader.size();
    if (size.isValid() && !lxWithinPixelBudget(size.width(), size.height()))
        return fail(LxPhoto::TooLarge, lxTooLargeText(path, size));
    QImage image;
    // A decoder that finds an image of its own size and format writes into it.
    if (buffer && size.isValid() && reader.imageFormat() == QImage::Format_RGB32) {
        const size_t row = size_t(size.width()) * 4;
        const size_t pitch = buffer->bytesPerLine ? buffer->bytesPerLine : row;
        const size_t room = buffer->rowBytes ? buffer->rowBytes : pitch;
        if (row <= room && room <= pitch && pitch % 4 == 0 &&
            pitch * size_t(size.height() - 1) + row <= buffer->bytes)
            image = QImage(buffer->data, size.width(), size.height(), qsizetype(pitch),
                           QImage::Format_RGB32);
    }
    if (!reader.read(&image)) image = QImage();
    if (image.isNull())
        return fail(LxPhoto::Unreadable,
                    cannotOpen(path, raw ? QCoreApplication::translate(
                                               "LxHDREngineController",
                                               "the camera RAW reader cannot decode it")
                                         : QCoreApplication::translate(
                                               "LxHDREngineController",
                                               "it is damaged or in an unsupported format")));
    if (!watch.missingData().isEmpty())
        return fail(LxPhoto::Unreadable,
                    cannotOpen(path, QCoreApplication::translate(
                                         "LxHDREngineController",
                                         "part of its image data is missing (the file is "
                                         "damaged or cut short)")));
    LxPhoto photo;
    photo.status = LxPhoto::Ok;
    photo.image = std::move(image);
    if (buffer) photo.turn = reader.transformation();
    return photo;
}
} // namespace

LxPhoto lxReadPhoto(const QString& path) {
    return readPhoto(path, nullptr);
}

LxPhoto lxReadPhotoInto(const QString& path, const LxDecodeBuffer& buffer) {
    return readPhoto(path, &buffer);
}

QSize lxStoredPhotoSize(const QString& path) {
    if (!unreadableReason(path).isEmpty()) return QSize();
    LxDecodeWatch watch;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    bool raw = false;
    chooseDecoder(reader, path, &raw);
    return reader.size();
}
