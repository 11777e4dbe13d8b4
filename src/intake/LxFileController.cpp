/*
 * Builds the Qt file dialogs for opening photos and for saving images, HDR images and radiance
 * maps. Every dialog runs through run(), which hands it to an installed hook instead of calling
 * exec() when one is set. The three save dialogs share runSaveDialog, which joins its filter list
 * with ";;", picks the filter a suggested name's suffix matches and, when options are passed, adds
 * SaveOptionRows, whose JPEG and TIFF controls follow the selected filter and are read back on
 * acceptance. defaultSuffixFor maps a filter back to its suffix by its position in the filter
 * lists.
 */
#include "LxFileController.h"

#include "LxCommon.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QObject>
#include <QSpinBox>
#include <memory>

namespace {
// Process-wide. While null, dialogs run their own exec(); otherwise the hook's return value is
// treated as exec's result and compared with QDialog::Accepted.
LxFileController::DialogHook g_hook = nullptr;

int run(QFileDialog& dialog) {
    return g_hook ? g_hook(&dialog) : dialog.exec();
}
} // namespace

// Replaces any earlier hook; passing nullptr restores exec().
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

QStringList LxFileController::hdrImageFilters() {
    return {QStringLiteral("AVIF image (*.avif)"), QStringLiteral("JPEG XL image (*.jxl)")};
}

QString LxFileController::defaultSuffixFor(const QString& filter) {
    static const char* const suffixes[] = {"jpg", "png", "bmp", "tif"};
    static const char* const mapSuffixes[] = {"hdr", "exr"};
    static const char* const hdrSuffixes[] = {"avif", "jxl"};
    // The suffix arrays must match their filter lists in length and order, since a filter's index
    // selects its suffix: "PNG image (*.png)" is index 1 of saveFilters, so "png"; the TIFF filter
    // gives "tif". A filter in no list gives an empty string.
    int index = saveFilters().indexOf(filter);
    if (index >= 0) return QString::fromLatin1(suffixes[index]);
    index = hdrImageFilters().indexOf(filter);
    if (index >= 0) return QString::fromLatin1(hdrSuffixes[index]);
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
// The quality and compression rows under the file name. The platform's own
// dialog takes no extra controls, so a dialog with them is the toolkit's.
class SaveOptionRows {
public:
    SaveOptionRows(QFileDialog& dialog, const LxSaveOptions& options) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Extra widgets need the toolkit dialog, which must be chosen before its layout is read.
        // If that layout is not a grid, the widgets are still created and owned by the dialog but
        // never placed.
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        quality = new QSpinBox(&dialog);
        quality->setObjectName(QStringLiteral("jpegQuality"));
        quality->setRange(1, 100);
        // Stored values are clamped into range: quality 0 becomes 1, compression 5 becomes 2
        // (Deflate). The combo's index is the stored value, so None, LZW, Deflate must stay at 0,
        // 1, 2.
        quality->setValue(qBound(1, options.jpegQuality, 100));
        compression = new QComboBox(&dialog);
        compression->setObjectName(QStringLiteral("tiffCompression"));
        compression->addItems(
            {QObject::tr("None"), QStringLiteral("LZW"), QStringLiteral("Deflate")});
        compression->setCurrentIndex(qBound(0, options.tiffCompression, 2));
        qualityLabel = new QLabel(QObject::tr("JPEG quality:"), &dialog);
        compressionLabel = new QLabel(QObject::tr("TIFF compression:"), &dialog);
        if (grid) {
            // New rows go below every row the dialog already has.
            const int row = grid->rowCount();
            grid->addWidget(qualityLabel, row, 0);
            grid->addWidget(quality, row, 1, Qt::AlignLeft);
            grid->addWidget(compressionLabel, row + 1, 0);
            grid->addWidget(compression, row + 1, 1, Qt::AlignLeft);
        }
        // The lambda holds this, so the rows object must outlive every filter change;
        // runSaveDialog keeps it until exec has returned.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [this](const QString& filter) { showFor(filter); });
        // runSaveDialog selects its filter before building the rows, so this first call already
        // shows the right controls.
        showFor(dialog.selectedNameFilter());
    }
    // Quality shows only for the JPEG filter and compression only for TIFF; for PNG, BMP or an
    // unknown filter both are hidden.
    void showFor(const QString& filter) {
        const QString suffix = LxFileController::defaultSuffixFor(filter);
        for (QWidget* w : {static_cast<QWidget*>(quality), static_cast<QWidget*>(qualityLabel)})
            w->setVisible(suffix == QLatin1String("jpg"));
        for (QWidget* w :
             {static_cast<QWidget*>(compression), static_cast<QWidget*>(compressionLabel)})
            w->setVisible(suffix == QLatin1String("tif"));
    }
    // Both fields are written even when their controls were hidden.
    void read(LxSaveOptions* options) const {
        options->jpegQuality = quality->value();
        options->tiffCompression = compression->currentIndex();
    }

private:
    QSpinBox* quality = nullptr;
    QComboBox* compression = nullptr;
    QLabel* qualityLabel = nullptr;
    QLabel* compressionLabel = nullptr;
};

int runSaveDialog(QWidget* parent, QString& fileName, const QString& dir,
                  const QStringList& filters, const QString& filter,
                  LxSaveOptions* options = nullptr, const QString& suggestedName = QString()) {
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       filters.join(QStringLiteral(";;")));
    if (!dir.isEmpty()) dialog.setDirectory(dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // filters must not be empty when filter is.
    QString chosenFilter = filter.isEmpty() ? filters.first() : filter;
    if (!suggestedName.isEmpty()) {
        // The suggestion's suffix picks its filter, so the two never disagree.
        const QString suffix = QFileInfo(suggestedName).suffix().toLower();
        // The last match wins. The trailing ' ' or ')' stops a partial suffix matching: "shot.ti"
        // would otherwise pick the TIFF filter through "*.tif", while "shot.tiff" matches it
        // through "*.tiff)". With no match the given filter stays.
        for (const QString& f : filters)
            if (LxFileController::defaultSuffixFor(f) == suffix ||
                f.contains(QStringLiteral("*.") + suffix + QLatin1Char(' ')) ||
                f.contains(QStringLiteral("*.") + suffix + QLatin1Char(')')))
                chosenFilter = f;
    }
    dialog.selectNameFilter(chosenFilter);
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    std::unique_ptr<SaveOptionRows> rows;
    if (options) rows = std::make_unique<SaveOptionRows>(dialog, *options);
    const int result = run(dialog);
    if (result == QDialog::Accepted) {
        // Taken from the filter finally selected and set before selectedFiles is read.
        const QString suffix = LxFileController::defaultSuffixFor(dialog.selectedNameFilter());
        if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
        const QStringList chosen = dialog.selectedFiles();
        // On cancel or an empty selection fileName keeps its old value.
        if (!chosen.isEmpty()) fileName = chosen.first();
        if (rows) rows->read(options);
    }
    return result;
}
} // namespace

int LxFileController::saveImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                                      const QString& filter, LxSaveOptions* options,
                                      const QString& suggestedName) {
    return runSaveDialog(parent, fileName, dir, saveFilters(), filter, options, suggestedName);
}

int LxFileController::saveHdrImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                                         const QString& suffix) {
    // Only the one filter is offered, so the format cannot be switched; any suffix but "jxl" gives
    // AVIF.
    const QString filter = hdrImageFilters().value(suffix == QLatin1String("jxl") ? 1 : 0);
    return runSaveDialog(parent, fileName, dir, {filter}, filter);
}

int LxFileController::saveRadianceMapDialog(QWidget* parent, QString& fileName,
                                            const QString& dir) {
    // The empty filter selects the first one, Radiance HDR.
    return runSaveDialog(parent, fileName, dir, radianceMapFilters(), QString());
}
