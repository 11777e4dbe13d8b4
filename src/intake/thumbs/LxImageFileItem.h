#pragma once
#include "LxFileItem.h"

// A photo file decoded through the toolkit's image reader (camera RAW files
// through the RAW image plug-in when the application has imported it).
class LxImageFileItem : public LxFileItem {
public:
    explicit LxImageFileItem(const QString& path);

    // Decodes at reduced size where the format allows it (JPEG scaled
    // decoding, the RAW embedded preview), so it is quick enough for the GUI
    // thread. Upright; smaller photos are scaled up to fit.
    QImage thumbnail(QSize size) override;
    QString text() const override;
    QImage image() override;
    QString errorString() const override { return m_error; }

private:
    QString m_error;
};
