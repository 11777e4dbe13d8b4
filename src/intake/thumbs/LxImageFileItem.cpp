#include "LxImageFileItem.h"

#include "LxJpegPreview.h"
#include "LxPhotoReader.h"
#include "LxPixelBudget.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTransform>

Q_LOGGING_CATEGORY(lcThumbs, "velmora.intake.thumbs")

namespace {
void liftAllocationLimit() {
    lxSetPhotoAllocationLimit();
}

// A header claiming more than the budget is refused before anything is
// decoded: such a file would hold the GUI thread for seconds and gigabytes.
bool overBudget(const QString& path, const QSize& stored) {
    if (!stored.isValid() || lxWithinPixelBudget(stored.width(), stored.height())) return false;
    qCDebug(lcThumbs) << "refused" << path << stored << "is over the pixel budget";
    return true;
}

// Applies a stored orientation the way the reader's auto-transform does:
// mirror and flip first, then a quarter turn clockwise.
QImage orient(QImage image, QImageIOHandler::Transformations t) {
    if (t == QImageIOHandler::TransformationNone) return image;
    if (t == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    image = std::move(image).mirrored(t & QImageIOHandler::TransformationMirror,
                                      t & QImageIOHandler::TransformationFlip);
    if (t & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}
} // namespace

LxImageFileItem::LxImageFileItem(const QString& path) : LxFileItem(path) {}

QImage LxImageFileItem::thumbnail(QSize size) {
    m_error.clear();
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    liftAllocationLimit();
    // The reported size and the scaled size are both in the orientation the
    // decoder works in, so the fit stays right for turned photos.
    const QSize stored = reader.size();
    if (overBudget(m_path, stored)) return QImage();
    if (stored.isValid() && reader.format() == "jpeg") {
        QImage preview = LxJpegPreview::decode(m_path, size);
        if (!preview.isNull()) return orient(std::move(preview), reader.transformation());
    }
    if (stored.isValid()) reader.setScaledSize(stored.scaled(size, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcThumbs) << "no thumbnail for" << m_path << reader.errorString();
        m_error = reader.errorString();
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
    if (overBudget(m_path, reader.size())) return QImage();
    return reader.read();
}
