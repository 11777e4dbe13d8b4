#pragma once
#include <QFileDialog>
#include <QString>
#include <QStringList>

// The open and save dialogs. Each returns 1 when accepted, 0 when cancelled;
// a cancelled dialog leaves the output argument unchanged.
class LxFileController {
public:
    static int openImageDialog(QWidget* parent, QStringList& files, const QString& dir,
                               QFileDialog::FileMode mode);
    static int saveImageDialog(QWidget* parent, QString& fileName, const QString& dir,
                               const QString& filter);

    // The same dialog for a radiance map: Radiance .hdr or OpenEXR .exr.
    static int saveRadianceMapDialog(QWidget* parent, QString& fileName, const QString& dir);

    // The save dialog's filters, JPEG first.
    static QStringList saveFilters();
    static QStringList radianceMapFilters();
    // Suffix added to a name typed without one, for a save filter; empty if unknown.
    static QString defaultSuffixFor(const QString& filter);

    // Lets tests answer a dialog: called with the dialog before it runs, and
    // returning the result exec() would have given. Null runs the dialog.
    using DialogHook = int (*)(QFileDialog* dialog);
    static void setDialogHook(DialogHook hook);
};
