#include "LxAdjustingFrame.h"

#include "LxFileController.h"
#include "LxImageExport.h"
#include "LxSettings.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton {background-color:transparent; border:none; "
                                         "border-radius:2px;}QToolButton:hover "
                                         "{background-color:#333333;}"));
    return button;
}
} // namespace

LxAdjustingFrame::LxAdjustingFrame(QWidget* parent) : LxBAImageFrame(parent) {
    setObjectName(QStringLiteral("LxAdjustingFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("toolbarWidget"));
    toolbar->setFixedHeight(32);
    auto* toolLayout = new QHBoxLayout(toolbar);
    toolLayout->setContentsMargins(9, 0, 9, 0);
    toolLayout->setSpacing(9);
    m_backButton = toolButton(toolbar, "newButn", ":/ux/icon/step-backward.png");
    m_backButton->setToolTip(tr("Back"));
    m_saveButton = toolButton(toolbar, "saveButn", ":/ux/icon/icon_export.png");
    m_saveButton->setToolTip(tr("IDS_SAVE"));
    m_saveButton->setEnabled(false);
    toolLayout->addWidget(m_backButton);
    toolLayout->addWidget(m_saveButton);
    toolLayout->addStretch();
    layout->addWidget(toolbar);
    auto* viewLayout = new QVBoxLayout;
    viewLayout->setObjectName(QStringLiteral("graphicsLayout"));
    layout->addLayout(viewLayout, 1);
    bindViewLayout(viewLayout);
    QMetaObject::connectSlotsByName(this);
}

LxAdjustingFrame::~LxAdjustingFrame() = default;

void LxAdjustingFrame::setThumbImage(const QImage& image) {
    m_thumb = image;
}

void LxAdjustingFrame::setImage(const QImage& before, const QImage& after) {
    m_before = before;
    resetImages(before, after);
    m_saveButton->setEnabled(!after.isNull());
    unsavedResult = true;
}

int LxAdjustingFrame::save() {
    QString path;
    if (LxFileController::saveImageDialog(this, path, LxSettings::defaultSettings()->lastSaveDir(),
                                          QString()) != 1 ||
        path.isEmpty())
        return 0;
    QString error;
    LxExportOptions options;
    options.metadataSource = metadataSource;
    if (!LxImageExport::writeImage(afterImage(), path, &error, options)) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), error,
                             QMessageBox::Ok);
        return 0;
    }
    LxSettings::defaultSettings()->setLastSaveDir(QFileInfo(path).absolutePath());
    unsavedResult = false;
    return 1;
}

bool LxAdjustingFrame::writeImage(const QImage& image, const QString& path, QString* error) {
    return LxImageExport::writeImage(image, path, error);
}

bool LxAdjustingFrame::startover() {
    if (unsavedResult) {
        const auto answer = QMessageBox::question(
            this, QGuiApplication::applicationDisplayName(), tr("IDS_SAVE_PROMPT"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) return false;
        // Leaving after a cancelled or failed save would throw the result away.
        if (answer == QMessageBox::Save && !save()) return false;
    }
    emit finish(this);
    return true;
}

void LxAdjustingFrame::on_newButn_clicked() {
    startover();
}
void LxAdjustingFrame::on_saveButn_clicked() {
    save();
}
