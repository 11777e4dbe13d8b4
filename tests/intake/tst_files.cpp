/*
 * Checks which file names LxCommon accepts as standard or raw input, and the exact filter it
 * offers, then drives the open and save dialogs of LxFileController without showing them.
 * setDialogHook installs a function that receives the QFileDialog, may read and change its
 * controls, and returns Accepted or Rejected in place of the user. The hooks get their inputs, and
 * report what they saw, through namespace globals that each test sets before calling the dialog.
 * Every dialog test removes the hook afterwards, so later tests get no leftover answer.
 */
#include <QtTest>

#include "LxCommon.h"
#include "LxFileController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

class TstFiles : public QObject {
    Q_OBJECT
private slots:
    void acceptance_data();
    void acceptance();
    void openFilterIsExact();
    void saveDefaultSuffix_data();
    void saveDefaultSuffix();
    void cancelledDialogsLeaveArguments();
    void saveOptionsAndSuggestion_data();
    void saveOptionsAndSuggestion();
};

void TstFiles::acceptance_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("raw");
    // Matching ignores case: JPG, TIFF and Nef are accepted like their lower-case forms.
    QTest::newRow("upper-case JPG") << "/p/IMG_0001.JPG" << true << false;
    QTest::newRow("upper-case TIFF") << "scan.TIFF" << true << false;
    QTest::newRow("mixed-case Nef") << "DSC0042.Nef" << false << true;
    QTest::newRow("raw suffix") << "x.raw" << false << true;
    QTest::newRow("cr3") << "a/b.cr3" << false << true;
    QTest::newRow("png") << "a.png" << true << false;
    QTest::newRow("heic refused") << "photo.heic" << false << false;
    QTest::newRow("gif refused") << "photo.gif" << false << false;
    QTest::newRow("radiance refused") << "image.hdr" << false << false;
    QTest::newRow("bmp not an input") << "image.bmp" << false << false;
    QTest::newRow("no dot") << "/photos/README" << false << false;
    // Only the last suffix counts. "archive.tar.jpg" passes, "holiday.jpg.txt" fails because .txt
    // comes last, and "/my.jpg/file" fails because its dot is in a folder name.
    QTest::newRow("last dot counts") << "archive.tar.jpg" << true << false;
    QTest::newRow("trailing other suffix") << "holiday.jpg.txt" << false << false;
    QTest::newRow("dotted folder, bare name") << "/my.jpg/file" << false << false;
}

void TstFiles::acceptance() {
    QFETCH(QString, path);
    QFETCH(bool, standard);
    QFETCH(bool, raw);
    QCOMPARE(LxCommon::isSupportedStandardFile(path), standard);
    QCOMPARE(LxCommon::isSupportedRAWFile(path), raw);
    // The general check must equal the OR of the two specific ones; no row expects both to be
    // true.
    QCOMPARE(LxCommon::isSupportedFile(path), standard || raw);
}

// The whole string is compared, so adding, removing or reordering an extension breaks this test.
void TstFiles::openFilterIsExact() {
    const QString filter = LxCommon::supportedExt();
    QCOMPARE(filter, QStringLiteral("(*.jpg *.jpeg *.png *.tif *.tiff *.cr2 *.cr3 *.crw *.nef "
                                    "*.dng *.orf *.arw *.srf *.sr2 *.rw2 *.nrw *.pef *.mrw *.raf "
                                    "*.x3f)"));
    // .raw is accepted by name but not offered by the dialog.
    QVERIFY(!filter.contains(QLatin1String("*.raw")));
}

namespace {
QString g_typedName;
QString g_filter;
QString g_openedFilter;

// The filter is recorded before it is changed, so g_openedFilter holds the one the dialog
// preselected. The hook then picks g_filter, types g_typedName and accepts.
int answerSave(QFileDialog* dialog) {
    g_openedFilter = dialog->selectedNameFilter();
    dialog->selectNameFilter(g_filter);
    dialog->selectFile(g_typedName);
    return QDialog::Accepted;
}

// Rejects without touching the dialog, like a user pressing Cancel.
int cancel(QFileDialog*) {
    return QDialog::Rejected;
}
} // namespace

// A name without a suffix gets one from the picked filter: jpg for JPEG, tif for TIFF. A suffix
// the user typed is kept, even when it disagrees with the filter.
void TstFiles::saveDefaultSuffix_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png filter adds png") << "PNG image (*.png)"
                                         << "result"
                                         << "result.png";
    QTest::newRow("typed suffix wins") << "PNG image (*.png)"
                                       << "result.jpg"
                                       << "result.jpg";
    QTest::newRow("jpeg filter adds jpg") << "JPEG Image (*.jpeg *.jpg)"
                                          << "result"
                                          << "result.jpg";
    QTest::newRow("bmp filter adds bmp") << "Windows BMP image (*.bmp)"
                                         << "out"
                                         << "out.bmp";
    QTest::newRow("tiff filter adds tif") << "TIFF image (*.tif *.tiff)"
                                          << "print"
                                          << "print.tif";
    QTest::newRow("typed tiff kept") << "JPEG Image (*.jpeg *.jpg)"
                                     << "scan.tif"
                                     << "scan.tif";
}

void TstFiles::saveDefaultSuffix() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    g_filter = filter;
    g_typedName = typed;
    LxFileController::setDialogHook(answerSave);
    QString fileName;
    // 1 means accepted; the cancel test below expects 0.
    QCOMPARE(LxFileController::saveImageDialog(nullptr, fileName, dir.path(), QString()), 1);
    LxFileController::setDialogHook(nullptr);
    // JPEG is preselected here in every row, whatever filter the hook picks afterwards.
    QCOMPARE(g_openedFilter, QStringLiteral("JPEG Image (*.jpeg *.jpg)"));
    QCOMPARE(QFileInfo(fileName).fileName(), suffix);
    // The saved file must land in the folder passed as the starting directory.
    QCOMPARE(QFileInfo(fileName).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

// A rejected dialog returns 0 and leaves both the in/out file list and the file name exactly as
// they were passed in.
void TstFiles::cancelledDialogsLeaveArguments() {
    LxFileController::setDialogHook(cancel);
    QStringList files{QStringLiteral("kept.jpg")};
    QCOMPARE(
        LxFileController::openImageDialog(nullptr, files, QString(), QFileDialog::ExistingFiles),
        0);
    QCOMPARE(files, QStringList{QStringLiteral("kept.jpg")});
    QString name = QStringLiteral("kept.png");
    QCOMPARE(LxFileController::saveImageDialog(nullptr, name, QString(), QString()), 0);
    QCOMPARE(name, QStringLiteral("kept.png"));
    LxFileController::setDialogHook(nullptr);
}

namespace {
// What the dialog showed, and the user's answer through its own controls.
struct SaveDialogSeen {
    // The file-name field's text as the dialog opened, before the hook changes anything.
    QString name;
    QString filter;
    bool qualityShown = false;
    // Read only after the hook has switched to TIFF.
    bool compressionShownForTiff = false;
};
SaveDialogSeen g_seen;
QString g_pickFilter;

// The option widgets are found by object name; if either is missing, the hook rejects, so the
// caller's check for 1 fails. The hook emits filterSelected itself, as a real choice would, so
// that the dialog's handler for that signal updates which option controls are visible. Only then
// is the compression combo box read, and the new values are set.
int answerWithOptions(QFileDialog* dialog) {
    auto* quality = dialog->findChild<QSpinBox*>(QStringLiteral("jpegQuality"));
    auto* compression = dialog->findChild<QComboBox*>(QStringLiteral("tiffCompression"));
    if (!quality || !compression) return QDialog::Rejected;
    g_seen.filter = dialog->selectedNameFilter();
    g_seen.name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    g_seen.qualityShown = !quality->isHidden();
    dialog->selectNameFilter(g_pickFilter);
    emit dialog->filterSelected(g_pickFilter);
    g_seen.compressionShownForTiff = !compression->isHidden();
    quality->setValue(80);
    compression->setCurrentIndex(2);
    return QDialog::Accepted;
}
} // namespace

// The suggestion's suffix decides which filter is preselected, and the quality control is visible
// only for JPEG.
void TstFiles::saveOptionsAndSuggestion_data() {
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("qualityShown");
    QTest::newRow("last saved as JPEG") << "IMG_0101_hdr.jpg"
                                        << "JPEG Image (*.jpeg *.jpg)" << true;
    QTest::newRow("last saved as TIFF") << "IMG_0101_hdr.tif"
                                        << "TIFF image (*.tif *.tiff)" << false;
    QTest::newRow("last saved as PNG") << "IMG_0101_hdr.png"
                                       << "PNG image (*.png)" << false;
}

void TstFiles::saveOptionsAndSuggestion() {
    QFETCH(QString, suggestion);
    QFETCH(QString, filter);
    QFETCH(bool, qualityShown);
    QTemporaryDir dir;
    // Every row switches to TIFF, so compression visibility is checked from each starting filter.
    g_pickFilter = QStringLiteral("TIFF image (*.tif *.tiff)");
    LxFileController::setDialogHook(answerWithOptions);
    LxSaveOptions options; // 95, no compression
    QString fileName;
    QCOMPARE(LxFileController::saveImageDialog(nullptr, fileName, dir.path(), QString(), &options,
                                               suggestion),
             1);
    LxFileController::setDialogHook(nullptr);
    // The suggestion reaches the name field unchanged.
    QCOMPARE(g_seen.name, suggestion);
    QCOMPARE(g_seen.filter, filter);
    QCOMPARE(g_seen.qualityShown, qualityShown);
    QVERIFY(g_seen.compressionShownForTiff);
    // The hook's answers, 80 and index 2, replace the defaults, so the dialog writes its controls
    // back into options on accept.
    QCOMPARE(options.jpegQuality, 80);
    QCOMPARE(options.tiffCompression, 2);
}

QTEST_MAIN(TstFiles)
#include "tst_files.moc"
