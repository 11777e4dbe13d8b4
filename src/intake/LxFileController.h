#pragma once
#include <QFileDialog>
#include <QString>
#include <QStringList>

// What the image save dialog offers besides the name; in: what it shows
// first, out: what the user chose.
struct LxSaveOptions {
    int jpegQuality = 95;    // 1..100
    int tiffCompression = 0; // 0 none, 1 LZW, 2 Deflate
};

// The open and save dialogs. Each returns 1 when accepted, 0 when cancelled;
// a cancelled dialog leaves the output argument unchanged.
class LxFileController {
public:
    static int openImageDialog(QWidget* parent, QStringList& files, const QString& dir,
                               QFileDialog::FileMode mode);
    // With `options`, the dialog also offers the JPEG quality and the TIFF
    // compression, each shown while its format is chosen. `suggestedName`
    // is offered as the file's name and picks the filter of its suffix.
    static int saveImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                               const QString& filter, LxSaveOptions* options = nullptr,
                               const QString& suggestedName = QString());

    // The same dialog for a radiance map: Radiance .hdr or OpenEXR .exr.
    static int saveRadianceMapDialog(QWidget* parent, QString& fileName, const QString& dir);
    // The save dialog of an HDR image in the format `suffix` ("avif", "jxl").
    static int saveHdrImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                                  const QString& suffix);

    // The save dialog's filters, JPEG first.
    static QStringList saveFilters();
    static QStringList radianceMapFilters();
    static QStringList hdrImageFilters();
    // Suffix added to a name typed without one, for a save filter; empty if unknown.
    static QString defaultSuffixFor(const QString& filter);

    // Lets tests answer a dialog: called with the dialog before it runs, and
    // returning the result exec() would have given. Null runs the dialog.
    using DialogHook = int (*)(QFileDialog* dialog);
    static void setDialogHook(DialogHook hook);
};
