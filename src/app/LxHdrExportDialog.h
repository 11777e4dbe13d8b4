#pragma once
#include <QDialog>

class QComboBox;
class QSpinBox;

// Asks how an HDR image of the merge is written: the format and the peak
// brightness, both remembered in the settings, with a line saying that the
// workspace's looks and sliders do not apply.
class LxHdrExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit LxHdrExportDialog(QWidget* parent = nullptr);

    // "avif" or "jxl".
    QString suffix() const;
    // cd/m², 400-10000.
    int peak() const;
    // Stores the choices as the next dialog's defaults.
    void remember() const;

private:
    QComboBox* m_format = nullptr;
    QSpinBox* m_peak = nullptr;
};
