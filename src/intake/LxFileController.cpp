#include "LxFileController.h"

#include "LxCommon.h"

#include <QObject>

namespace {
LxFileController::DialogHook g_hook = nullptr;

int run(QFileDialog& dialog) {
    return g_hook ? g_hook(&dialog) : dialog.exec();
}
} // namespace

void LxFileController::setDialogHook(DialogHook hook) {
    g_hook = hook;
}

QStringList LxFileController::saveFilters() {
    return {QStringLiteral("JPEG Image (*.jpeg *.jpg)"), QStringLiteral("PNG image (*.png)"),
            QStringLiteral("Windows BMP image (*.bmp)"),
            QStringLiteral("TIFF image (*.tif *.tiff)")};
}

QString LxFileController::defaultSuffixFor(const QString& filter) {
    static const char* const suffixes[] = {"jpg", "png", "bmp", "tif"};
    const int index = saveFilters().indexOf(filter);
    return index < 0 ? QString() : QString::fromLatin1(suffixes[index]);
}

int LxFileController::openImageDialog(QWidget* parent, QStringList& files, const QString& dir,
                                      QFileDialog::FileMode mode) {
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), LxCommon::supportedExt());
    if (!dir.isEmpty()) dialog.setDirectory(dir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(LxCommon::supportedExt());
    const int result = run(dialog);
    if (result == QDialog::Accepted) files = dialog.selectedFiles();
    return result;
}

int LxFileController::saveImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                                      const QString& filter) {
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       saveFilters().join(QStringLiteral(";;")));
    if (!dir.isEmpty()) dialog.setDirectory(dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(filter.isEmpty() ? saveFilters().first() : filter);
    const int result = run(dialog);
    if (result == QDialog::Accepted) {
        const QString suffix = defaultSuffixFor(dialog.selectedNameFilter());
        if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty()) fileName = chosen.first();
    }
    return result;
}
