#pragma once
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// One photo of the import list as the thumbnail view sees it: identity,
// names and times for the item roles, and the two decodes (thumbnail and
// full image). Held by std::shared_ptr, keyed by tag().
class LxThumbnailItem {
public:
    // Decoded to fit `size`, aspect ratio kept; null when it cannot be decoded.
    virtual QImage thumbnail(QSize size) = 0;
    virtual QString text() const = 0;
    virtual QString suffix() const = 0;
    virtual QDateTime fileTime() const = 0;
    virtual QDateTime addedTime() const = 0;
    virtual QString tag() const = 0;
    virtual QString fileName() const = 0;
    virtual ~LxThumbnailItem() = default;
    virtual void setPath(const QString& path) = 0;
    // The whole photo, upright; null when it cannot be decoded.
    virtual QImage image() = 0;
    virtual QString path() const = 0;
    // Why the last thumbnail() gave a null image; empty when it did not.
    virtual QString errorString() const { return QString(); }
};
