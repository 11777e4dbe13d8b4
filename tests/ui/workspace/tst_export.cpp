/*
 * Tests LxAdjustingFrame::writeImage over a table of file names, and the page's save path around
 * it. A successful write must be readable at 40 x 30 with no error text. A failed write must
 * report an error, keep any earlier file byte for byte and leave no extra file in the folder. The
 * save test answers the file dialog through a hook set with LxFileController::setDialogHook and
 * dismisses the warning box from a zero-delay timer.
 */
#include <QtTest>

#include "LxAdjustingFrame.h"
#include "LxFileController.h"
#include "LxSettings.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
QString g_target;
// Answers the save dialog by selecting g_target and accepting it, so save() runs without a user.
int answer(QFileDialog* dialog) {
    dialog->selectFile(g_target);
    return QDialog::Accepted;
}

QImage sample() {
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 90));
    return image;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstExport : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations, keeping the user's own directories out of
    // the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void writes_data();
    void writes();
    void failedSaveKeepsTheUnsavedResult();
};

void TstExport::writes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("png") << "out.png" << true;
    QTest::newRow("upper-case JPG") << "out.JPG" << true;
    QTest::newRow("bmp") << "out.bmp" << true;
    QTest::newRow("typed tiff") << "out.tif" << true;
    QTest::newRow("unknown suffix") << "out.xyz" << false;
    QTest::newRow("missing folder") << "no/such/folder/out.png" << false;
}

void TstExport::writes() {
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The user's earlier file must survive a failed export untouched.
    const QByteArray earlier("an earlier export");
    // Only failing rows whose folder exists get an earlier file; the missing-folder row has no
    // file to protect.
    if (!ok && QFileInfo(path).dir().exists()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    QString error;
    QCOMPARE(LxAdjustingFrame::writeImage(sample(), path, &error), ok);
    if (ok) {
        QCOMPARE(QImage(path).size(), QSize(40, 30));
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(!error.isEmpty());
        if (QFileInfo::exists(path)) QCOMPARE(contents(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 QFileInfo::exists(path) ? 1 : 0); // no temporary left behind
    }
}

void TstExport::failedSaveKeepsTheUnsavedResult() {
    QTemporaryDir dir;
    g_target = dir.filePath("result.xyz");
    LxFileController::setDialogHook(answer);
    LxAdjustingFrame page;
    page.setImage(sample(), sample());
    QVERIFY(page.unsavedResult);
    QString warning;
    // The zero-delay timer fires while save() shows its modal warning, whose event loop processes
    // it. It records the text and presses Ok so that save() can return.
    QTimer::singleShot(0, [&warning] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // The .xyz suffix makes save return 0 and keep the result marked unsaved; a .png target then
    // returns 1 and clears the mark.
    QCOMPARE(page.save(), 0);
    QVERIFY(!warning.isEmpty());
    QVERIFY(page.unsavedResult);
    g_target = dir.filePath("result.png");
    QCOMPARE(page.save(), 1);
    QVERIFY(!page.unsavedResult);
    // The next save dialog opens where this one saved, never after a failure.
    QCOMPARE(QFileInfo(LxSettings::defaultSettings()->lastSaveDir()).canonicalFilePath(),
             QFileInfo(dir.path()).canonicalFilePath());
    LxFileController::setDialogHook(nullptr);
}

QTEST_MAIN(TstExport)
#include "tst_export.moc"
