#pragma once
#include "LxThumbnailItem.h"

// A photo backed by a file: the path, a fresh unique tag and the time it was
// added. Decoding is left to subclasses.
class LxFileItem : public LxThumbnailItem {
public:
    explicit LxFileItem(const QString& path);

    QImage thumbnail(QSize size) override = 0;
    QString text() const override = 0;
    QString suffix() const override;
    // The file's creation time; invalid where the file system does not keep it.
    QDateTime fileTime() const override;
    QDateTime addedTime() const override;
    QString tag() const override;
    QString fileName() const override;
    void setPath(const QString& path) override;
    QImage image() override;
    QString path() const override;

protected:
    QString m_tag;
    QString m_path;
    QDateTime m_addedTime;
};
