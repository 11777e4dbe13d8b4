/*
 * Builds a form with a format choice and a peak-brightness spin box, both preset from the
 * settings, followed by a note and OK and Cancel buttons. suffix and peak read the widgets as they
 * stand, and remember writes both back to the settings as the next defaults.
 */
#include "LxHdrExportDialog.h"

#include "LxSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

LxHdrExportDialog::LxHdrExportDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Export HDR Image"));
    const LxSettings* settings = LxSettings::defaultSettings();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_format = new QComboBox(this);
    m_format->addItem(QStringLiteral("AVIF"), QStringLiteral("avif"));
    m_format->addItem(QStringLiteral("JPEG XL"), QStringLiteral("jxl"));
    // Each item's data is the file suffix; a stored format that matches neither makes findData
    // return -1, which leaves no current item and makes suffix() return an empty string.
    m_format->setCurrentIndex(m_format->findData(settings->hdrFormat()));
    form->addRow(tr("Format:"), m_format);
    m_peak = new QSpinBox(this);
    // setValue below clamps a stored peak into this range, so 300 becomes 400 and 12000 becomes
    // 10000.
    m_peak->setRange(400, 10000);
    m_peak->setSingleStep(100);
    m_peak->setSuffix(QStringLiteral(" cd/m²"));
    m_peak->setValue(settings->hdrPeak());
    form->addRow(tr("Peak brightness:"), m_peak);
    layout->addLayout(form);
    auto* note = new QLabel(tr("The image is made from the merge's radiance map for HDR screens. "
                               "The looks and sliders are 8-bit edits and do not apply to it."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString LxHdrExportDialog::suffix() const {
    return m_format->currentData().toString();
}

int LxHdrExportDialog::peak() const {
    return m_peak->value();
}

void LxHdrExportDialog::remember() const {
    LxSettings* settings = LxSettings::defaultSettings();
    settings->setHdrFormat(suffix());
    settings->setHdrPeak(peak());
}
