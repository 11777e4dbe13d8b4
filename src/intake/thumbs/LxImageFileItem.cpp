#include "LxImageFileItem.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcThumbs, "velmora.intake.thumbs")

namespace {
// Photos of modern cameras exceed the reader's default allocation limit.
void liftAllocationLimit() {
    QImageReader::setAllocationLimit(0);
}
} // namespace

LxImageFileItem::LxImageFileItem(const QString& path) : LxFileItem(path) {}

QImage LxImageFileItem::thumbnail(QSize size) {
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    liftAllocationLimit();
    // The reported size and the scaled size are both in the orientation the
    // decoder works in, so the fit stays right for turned photos.
    const QSize stored = reader.size();
    if (stored.isValid()) reader.setScaledSize(stored.scaled(size, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcThumbs) << "no thumbnail for" << m_path << reader.errorString();
        return image;
    }
    // A reader that could not tell the size up front decodes in full; fit
    // afterwards rather than stretch it to a square.
    if (!stored.isValid())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString LxImageFileItem::text() const {
    return QFileInfo(m_path).fileName();
}

QImage LxImageFileItem::image() {
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    liftAllocationLimit();
    return reader.read();
}
