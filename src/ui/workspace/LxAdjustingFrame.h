#pragma once
#include "LxBAImageFrame.h"

#include <QImage>

class QToolButton;

// The editing page: shows the working image and exports it.
class LxAdjustingFrame : public LxBAImageFrame {
    Q_OBJECT
public:
    explicit LxAdjustingFrame(QWidget* parent = nullptr);
    ~LxAdjustingFrame() override;

    void setThumbImage(const QImage& image);
    void setImage(const QImage& before, const QImage& after);
    // 1 when the image was written, 0 when cancelled or the write failed.
    int save();
    // Writes atomically in the format the suffix names, without source
    // metadata; false with a reason.
    static bool writeImage(const QImage& image, const QString& path, QString* error);
    // Leaves the page, asking first about an unsaved result; false when the user stays.
    bool startover();

    bool unsavedResult = false;
    // The photo whose EXIF exports carry: the single photo, or the reference
    // frame of a merge.
    QString metadataSource;

signals:
    void finish(QFrame* frame);

public slots:
    void on_newButn_clicked();
    void on_saveButn_clicked();

private:
    QToolButton* m_backButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QImage m_before;
    QImage m_thumb;
};
