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

QStringList LxFileController::radianceMapFilters() {
    return {QStringLiteral("Radiance HDR image (*.hdr)"), QStringLiteral("OpenEXR image (*.exr)")};
}

QString LxFileController::defaultSuffixFor(const QString& filter) {
    static const char* const suffixes[] = {"jpg", "png", "bmp", "tif"};
    static const char* const mapSuffixes[] = {"hdr", "exr"};
    int index = saveFilters().indexOf(filter);
    if (index >= 0) return QString::fromLatin1(suffixes[index]);
    index = radianceMapFilters().indexOf(filter);
    return index < 0 ? QString() : QString::fromLatin1(mapSuffixes[index]);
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

namespace {
int runSaveDialog(QWidget* parent, QString& fileName, const QString& dir,
                  const QStringList& filters, const QString& filter) {
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       filters.join(QStringLiteral(";;")));
    if (!dir.isEmpty()) dialog.setDirectory(dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(filter.isEmpty() ? filters.first() : filter);
    const int result = run(dialog);
    if (result == QDialog::Accepted) {
        const QString suffix = LxFileController::defaultSuffixFor(dialog.selectedNameFilter());
        if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty()) fileName = chosen.first();
    }
    return result;
}
} // namespace

int LxFileController::saveImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                                      const QString& filter) {
    return runSaveDialog(parent, fileName, dir, saveFilters(), filter);
}

int LxFileController::saveRadianceMapDialog(QWidget* parent, QString& fileName,
                                            const QString& dir) {
    return runSaveDialog(parent, fileName, dir, radianceMapFilters(), QString());
}
