/*
 * Drives a whole MainWindow through Qt Test: placement arithmetic, the menus and their English
 * texts, which actions each page enables, the close and start-over prompts, messages after a
 * failed analysis, help without a browser, radiance map and HDR exports, the recent-sets menu,
 * cancelling an analysis, and the Edit menu's undo history. The code under test blocks in modal
 * loops, so its dialogs are answered by polling timers such as BoxAnswer; file dialogs never
 * appear, because initTestCase installs saveDialog as the file controller's hook and g_savePath
 * decides its answer. Cases that need the shared photo sets skip when that data is absent, and
 * most cases that reach the adjusting page set unsavedResult back to false before they end.
 */
#include <QtTest>
#include <QRegularExpression>

#include <QTemporaryDir>
#include "velmoratestdata.h"

#include "LxAdjustingFrame.h"
#include "LxFileController.h"
#include "LxHDREngineController.h"
#include "LxHdrExportDialog.h"
#include "LxLanguage.h"
#include "LxLookLibrary.h"
#include "LxSettings.h"
#include "LxTilesFrame.h"
#include "MainWindow.h"
#include <QUndoStack>
#include "QContinuesSlider.h"
#include "QSliderWidget.h"
#include "QWaitingDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QMenuBar>
#include <QMessageBox>
#include <functional>
#include <opencv2/imgcodecs.hpp>

namespace {
// Answers the next message box that opens with `button`, remembering its text.
struct BoxAnswer {
    QMessageBox::StandardButton button;
    QString text;
    int seen = 0;
    QTimer timer;
    // The 10 ms timer starts at construction and keeps firing while the object lives, so one
    // BoxAnswer answers every message box that becomes the active modal widget; `seen` counts them
    // and `text` keeps the last one's text.
    explicit BoxAnswer(QMessageBox::StandardButton b) : button(b) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Modal widgets that are not message boxes, such as the waiting dialog, are passed
            // over.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            ++seen;
            // The click closes the box, so its exec returns to the code under test.
            box->button(button)->click();
        });
        timer.start();
    }
};

// What the save dialog hands back to the page: a path, or a cancel.
QString g_savePath;
int g_openCalls = 0;
// Replaces the exec of every file dialog: open dialogs are counted and cancelled, and save dialogs
// are cancelled while g_savePath is empty, otherwise accepted with that path selected.
int saveDialog(QFileDialog* dialog) {
    if (dialog->acceptMode() == QFileDialog::AcceptOpen) {
        ++g_openCalls;
        return QDialog::Rejected;
    }
    if (g_savePath.isEmpty()) return QDialog::Rejected;
    dialog->selectFile(g_savePath);
    return QDialog::Accepted;
}

QImage sample() {
    // A flat 64×48 image; closePrompt checks that the saved file has these dimensions.
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(QColor(200, 120, 40));
    return image;
}

QList<QAction*> viewActions(MainWindow& w) {
    QList<QAction*> result;
    // Finds the View menu by its English title, which relies on initTestCase choosing English;
    // returns an empty list when no such menu exists.
    for (QAction* menu : w.menuBar()->actions())
        if (menu->menu() && menu->text() == QLatin1String("View")) result = menu->menu()->actions();
    return result;
}

QAction* fileAction(MainWindow& w, int index) {
    // The File menu is the first top-level entry; the index counts every action in it, in order.
    return w.menuBar()->actions().first()->menu()->actions().at(index);
}
} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void placement_data();
    void placement();
    void formAndStyle();
    void menusAreTranslatedAndComplete();
    void menuEnablingPerPage();
    void importOnWorkspaceDoesNothing();
    void failedAnalysisMessage_data();
    void failedAnalysisMessage();
    void closePrompt_data();
    void closePrompt();
    void realPhotoEndToEnd();
    void helpWithoutBrowser();
    void radianceMapExport();
    void openRecent();
    void analysisProgressAndCancel();
    void editMenuUndoesTheLastStep();
};

void TstMainWindow::initTestCase() {
    // Test mode sends QStandardPaths to test locations, so settings and the looks folder stay out
    // of the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // Set before initLanguage, so every text the cases compare is the English one.
    LxSettings::defaultSettings()->setLanguage(int(QLocale::English));
    initLanguage(qApp);
    LxFileController::setDialogHook(saveDialog);
}

void TstMainWindow::init() {
    // Runs before each test function, so no case inherits a save path or an open count.
    g_savePath.clear();
    g_openCalls = 0;
}

void TstMainWindow::placement_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    // Size is three quarters of the available area, with halves rounded up: 1366×0.75 = 1024.5
    // gives 1025. The position is half the remaining space, rounded down: (1366 − 1025)/2 = 170.5
    // gives 170, and (875 − 656)/2 = 109.5 gives 109.
    QTest::newRow("1440x875") << QSize(1440, 875) << QSize(1080, 656) << QPoint(180, 109);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1440, 810) << QPoint(240, 135);
    QTest::newRow("half rounds away") << QSize(1366, 742) << QSize(1025, 557) << QPoint(170, 92);
}

void TstMainWindow::placement() {
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QCOMPARE(MainWindow::initialSize(available), size);
    QCOMPARE(MainWindow::centredPosition(available, size), position);
}

void TstMainWindow::formAndStyle() {
    MainWindow w;
    QCOMPARE(w.minimumSize(), QSize(800, 560));
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora HDR"));
    QCOMPARE(w.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    // Pins only the opening rule of the style sheet and the palette's Button colour.
    QVERIFY(qApp->styleSheet().startsWith(QLatin1String("QPalette{background:#222222;}")));
    QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#222222"));
    QVERIFY(!w.findChild<QWidget*>("menuWidget")->isVisibleTo(&w));
    QVERIFY(w.browserFrame()->isVisibleTo(&w));
}

void TstMainWindow::menusAreTranslatedAndComplete() {
    MainWindow w;
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"File", "Edit", "View", "Help"}));
    QCOMPARE(fileAction(w, 0)->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(fileAction(w, 1)->text(), QStringLiteral("Open Recent"));
    QCOMPARE(fileAction(w, 3)->text(), QStringLiteral("Save"));
    QCOMPARE(fileAction(w, 4)->text(), QString::fromUtf8("Export Radiance Map…"));
    QCOMPARE(fileAction(w, 5)->text(), QString::fromUtf8("Export HDR Image…"));
    QCOMPARE(fileAction(w, 7)->menuRole(), QAction::QuitRole);
    const QList<QAction*> view = viewActions(w);
    QCOMPARE(view.size(), 4);
    // The first two View actions are actual size and fit (as menuEnablingPerPage shows); the third
    // repeats while its key is held.
    QCOMPARE(view.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(view.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    QVERIFY(view.at(2)->autoRepeat());
    QMenu* help = w.menuBar()->actions().last()->menu();
    QMenu* language = help->actions().first()->menu();
    QVERIFY(language);
    // Sixteen languages, exactly one of them checked: the English set in initTestCase.
    QCOMPARE(language->actions().size(), 16);
    QCOMPARE(language->actions().first()->text(), QString::fromUtf8("العربية"));
    int checked = 0;
    for (QAction* a : language->actions())
        if (a->isChecked()) {
            ++checked;
            QCOMPARE(a->text(), QStringLiteral("English"));
        }
    QCOMPARE(checked, 1);
    QCOMPARE(help->actions().last()->text(), QStringLiteral("About"));
}

void TstMainWindow::menuEnablingPerPage() {
    MainWindow w;
    w.show();
    const QList<QAction*> view = viewActions(w);
    auto importAction = fileAction(w, 0), saveAction = fileAction(w, 3);
    const QList<QAction*> edit = w.menuBar()->actions().at(1)->menu()->actions();
    QAction* saveLook = edit.at(3);
    QAction* importLook = edit.at(4);
    QCOMPARE(saveLook->text(), QString::fromUtf8("Save Look…"));
    QCOMPARE(importLook->text(), QString::fromUtf8("Import Look…"));
    QVERIFY(importAction->isEnabled());
    QVERIFY(!saveAction->isEnabled());
    // On the import page the View actions and both look actions are off, and Save waits for a
    // result.
    for (QAction* a : view + QList<QAction*>{saveLook, importLook})
        QVERIFY(!a->isEnabled());

    // A valid result with code 0 goes straight to the adjusting page without running an analysis.
    w.onHDRFinished(sample(), sample(), 0);
    QCOMPARE(w.currentFrame(), MainWindow::AdjustingFrame);
    QVERIFY(!importAction->isEnabled());
    QVERIFY(saveAction->isEnabled());
    QVERIFY(saveLook->isEnabled());
    QVERIFY(importLook->isEnabled());
    // Edit › Save Look stores the page's records under the name given.
    QDir looks(LxLookLibrary::defaultFolder());
    // Emptied before and after, so the listing shows only this save.
    looks.removeRecursively();
    LxLookPrompts prompts;
    // Replaces the name prompt, so no input dialog opens; returning true accepts the name.
    prompts.name = [](QWidget*, const QString&, const QString&, QString* name) {
        *name = QStringLiteral("From the menu");
        return true;
    };
    w.adjustingFrame()->setLookPrompts(prompts);
    saveLook->trigger();
    // "From the menu" has only safe characters, so fileNameFor keeps it unchanged.
    QCOMPARE(looks.entryList(QDir::Files), QStringList{"From the menu.json"});
    looks.removeRecursively();
    // Saving a look does not count as saving the result.
    QVERIFY(w.adjustingFrame()->unsavedResult);
    // Fitted on arrival: fit is already done, the others are offered.
    QVERIFY(!view.at(1)->isEnabled());
    QVERIFY(view.at(0)->isEnabled());
    // After actual size, that action is off and fit is offered, matching updateZoomAction's mode
    // checks.
    w.zoomActual();
    QVERIFY(!view.at(0)->isEnabled());
    QVERIFY(view.at(1)->isEnabled());

    // Cleared so that startover leaves without asking.
    w.adjustingFrame()->unsavedResult = false;
    w.adjustingFrame()->startover();
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    QVERIFY(w.browserFrame()->isVisible());
    QVERIFY(importAction->isEnabled());
    for (QAction* a : view + QList<QAction*>{saveLook, importLook})
        QVERIFY(!a->isEnabled());
}

void TstMainWindow::importOnWorkspaceDoesNothing() {
    MainWindow w;
    w.show();
    w.import();
    // Import from the browser page opens one file dialog; from the adjusting page it opens none,
    // so the count stays at 1.
    QCOMPARE(g_openCalls, 1); // the import page asks for photos
    w.onHDRFinished(sample(), sample(), 0);
    w.import();
    QCOMPARE(g_openCalls, 1);
    w.adjustingFrame()->unsavedResult = false;
}

void TstMainWindow::failedAnalysisMessage_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("nullImage");
    QTest::addColumn<QString>("text");
    QTest::newRow("-1 read failed")
        << -1 << true
        << "The selected image cannot be opened. It is either damaged or unsupported.";
    QTest::newRow("-2 size")
        << -2 << true
        << "Sorry, the source images resolution must be the same for each photo in the set.";
    QTest::newRow("-3 error") << -3 << true << "Unable to create HDR.";
    // Code 0 with a null result still gives the generic failure.
    QTest::newRow("0 with a null image") << 0 << true << "Unable to create HDR.";
    // Code -1 decides the message even when the result image is valid.
    QTest::newRow("-1 with an image")
        << -1 << false
        << "The selected image cannot be opened. It is either damaged or unsupported.";
}

void TstMainWindow::failedAnalysisMessage() {
    QFETCH(int, code);
    QFETCH(bool, nullImage);
    QFETCH(QString, text);
    MainWindow w;
    w.show();
    QSignalSpy spy(&w, &MainWindow::analysisMessage);
    BoxAnswer answer(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    w.onHDRFinished(QImage(), nullImage ? QImage() : sample(), code);
    // The message is not sent synchronously with the result.
    QCOMPARE(spy.count(), 0); // not while the waiting dialog may still be up
    QTRY_COMPARE(answer.seen, 1);
    // The message box appears no sooner than 100 ms after the result.
    QVERIFY(clock.elapsed() >= 100);
    QCOMPARE(answer.text, text);
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
}

void TstMainWindow::closePrompt_data() {
    QTest::addColumn<bool>("onWorkspace");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("prompts");
    // Columns: whether a result is on the page, whether it is unsaved, the button clicked, whether
    // the save dialog gets a path, whether close() succeeds, and how many prompts appear.
    QTest::newRow("import page closes")
        << false << false << int(QMessageBox::Cancel) << false << true << 0;
    QTest::newRow("saved result closes")
        << true << false << int(QMessageBox::Cancel) << false << true << 0;
    QTest::newRow("cancel keeps window")
        << true << true << int(QMessageBox::Cancel) << false << false << 1;
    QTest::newRow("discard closes")
        << true << true << int(QMessageBox::Discard) << false << true << 1;
    // Save with g_savePath empty cancels the save dialog, so the window stays open.
    QTest::newRow("cancelled save keeps window")
        << true << true << int(QMessageBox::Save) << false << false << 1;
    QTest::newRow("save then close") << true << true << int(QMessageBox::Save) << true << true << 1;
}

void TstMainWindow::closePrompt() {
    QFETCH(bool, onWorkspace);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, closes);
    QFETCH(int, prompts);
    QTemporaryDir dir;
    // The temporary folder is declared before the window, so it outlives it.
    if (saveSucceeds) g_savePath = dir.filePath("result.png");
    MainWindow w;
    w.show();
    if (onWorkspace) {
        w.onHDRFinished(sample(), sample(), 0);
        w.adjustingFrame()->unsavedResult = unsaved;
    }
    BoxAnswer box{QMessageBox::StandardButton(answer)};
    // close() reports whether the window actually closed.
    QCOMPARE(w.close(), closes);
    QCOMPARE(box.seen, prompts);
    if (prompts)
        QCOMPARE(box.text, QStringLiteral("Your changes will be lost if you don’t save them."));
    if (saveSucceeds) {
        // A completed save wrote the 64×48 sample and cleared the unsaved flag.
        QImage written(g_savePath);
        QCOMPARE(written.size(), QSize(64, 48));
        QVERIFY(!w.adjustingFrame()->unsavedResult);
    }
    // A window left open is cleared of unsaved changes before it is destroyed.
    if (!closes) w.adjustingFrame()->unsavedResult = false;
}

void TstMainWindow::realPhotoEndToEnd() {
    const QString photo = velmoraTestData(QStringLiteral("orientation/recurser_Landscape_6.jpg"));
    if (!QFileInfo::exists(photo)) QSKIP("shared test data is not beside the clone");
    MainWindow w;
    w.show();
    // The waiting dialog runs its own loop until the worker has finished.
    w.onHDRImageSelected({photo});
    QCOMPARE(w.currentFrame(), MainWindow::AdjustingFrame);
    QVERIFY(w.adjustingFrame()->isVisible());
    QVERIFY(!w.browserFrame()->isVisible());
    // A fresh merge counts as unsaved, and its exports take metadata from the imported photo.
    QVERIFY(w.adjustingFrame()->unsavedResult);
    QCOMPARE(w.adjustingFrame()->metadataSource, photo); // exports carry its EXIF
    QVERIFY(!QApplication::activeModalWidget());

    // Back with an unsaved result asks; a cancelled save keeps the page.
    {
        // Each BoxAnswer lives only in its block, so its timer stops there and the next prompt
        // gets the next answer; Save with no path cancels, and startover returns false.
        BoxAnswer box(QMessageBox::Save);
        QVERIFY(!w.adjustingFrame()->startover());
        QCOMPARE(w.currentFrame(), MainWindow::AdjustingFrame);
    }
    {
        BoxAnswer box(QMessageBox::Discard);
        QVERIFY(w.adjustingFrame()->startover());
        QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    }
    // A failing file reports on the import page.
    QSignalSpy spy(&w, &MainWindow::analysisMessage);
    BoxAnswer ok(QMessageBox::Ok);
    w.onHDRImageSelected({QStringLiteral("/nonexistent/photo.jpg")});
    QTRY_COMPARE(ok.seen, 1);
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    // The message names the file by its bare file name in quotes.
    QVERIFY2(ok.text.contains(QStringLiteral("\"photo.jpg\"")), qPrintable(ok.text));
    // A photo cut short is refused by name, not shown with a grey band.
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    {
        QFile source(photo), file(cut);
        QVERIFY(source.open(QIODevice::ReadOnly) && file.open(QIODevice::WriteOnly));
        // The first half of the source JPEG makes a truncated photo.
        file.write(source.read(source.size() / 2));
    }
    w.onHDRImageSelected({cut});
    // The same BoxAnswer is still alive, so `seen` counts on to 2.
    QTRY_COMPARE(ok.seen, 2);
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    QVERIFY2(ok.text.contains(QStringLiteral("\"cut.jpg\"")), qPrintable(ok.text));
}

void TstMainWindow::helpWithoutBrowser() {
    // Static, so the lambda can store the URL without a capture.
    static QUrl opened;
    MainWindow::setUrlOpener([](const QUrl& url) {
        opened = url;
        return false;
    });
    MainWindow w;
    w.show();
    BoxAnswer ok(QMessageBox::Ok);
    w.onlineHelp();
    // No QTRY here: the box is shown and answered inside onlineHelp.
    QCOMPARE(ok.seen, 1);
    QVERIFY(opened.isLocalFile());
    // The message gives the page's location, so the user can open it by hand.
    QVERIFY2(ok.text.contains(QDir::toNativeSeparators(opened.toLocalFile())), qPrintable(ok.text));
    // No help folder beside this test: the installed place is used.
    QVERIFY2(opened.toLocalFile().endsWith(QLatin1String("/share/velmora-hdr/help/help.html")),
             qPrintable(opened.toLocalFile()));
    // A browser that starts shows no message.
    MainWindow::setUrlOpener([](const QUrl&) { return true; });
    // faq goes through the same opener; an opener that reports success leaves `seen` at 1.
    w.faq();
    QCOMPARE(ok.seen, 1);
    // Cleared so that later cases do not use this test's opener.
    MainWindow::setUrlOpener(nullptr);
}

void TstMainWindow::radianceMapExport() {
    const QString frob = velmoraTestData(QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg"));
    if (!QFileInfo::exists(frob.arg(2600))) QSKIP("shared test data is not beside the clone");
    MainWindow w;
    w.show();
    QAction* exportMap = fileAction(w, 4);
    QAction* exportHdr = fileAction(w, 5);
    QVERIFY(!exportMap->isEnabled()); // import page
    QVERIFY(!exportHdr->isEnabled());

    w.onHDRImageSelected({frob.arg(2600), frob.arg(2601), frob.arg(2602)});
    QCOMPARE(w.currentFrame(), MainWindow::AdjustingFrame);
    QVERIFY(exportMap->isEnabled());
    QVERIFY(exportHdr->isEnabled());
    // The same merge made apart from the window: what the export must hold.
    LxAnalysisRequest request;
    request.files = {frob.arg(2600), frob.arg(2601), frob.arg(2602)};
    request.radianceMapOnly = true;
    // A separate engine run with radianceMapOnly gives the map the export must match.
    const cv::Mat map = LxHDREngineController().analyse(request).radianceMap;
    QTemporaryDir dir;
    g_savePath = dir.filePath(QStringLiteral("scene.exr"));
    exportMap->trigger();
    // OpenCV's EXR codec stays off unless this variable is set before reading.
    qputenv("OPENCV_IO_ENABLE_OPENEXR", "1");
    const cv::Mat back =
        cv::imread(QFile::encodeName(g_savePath).toStdString(), cv::IMREAD_UNCHANGED);
    QCOMPARE(back.type(), CV_32FC3);
    QCOMPARE(back.cols, map.cols);
    QCOMPARE(back.rows, map.rows);
    // An infinity norm of 0 means every value in the two maps is identical.
    QCOMPARE(cv::norm(back, map, cv::NORM_INF), 0.0); // 32-bit float: exact
    // The image export of the merge carries the reference frame's EXIF.
    QVERIFY(w.adjustingFrame()->metadataSource.startsWith(frob.left(frob.size() - 8)));

    // The HDR image: its dialog taken as it opens (the remembered format,
    // AVIF at first), then the file dialog; the file is an AVIF.
    g_savePath = dir.filePath(QStringLiteral("scene.avif"));
    QTimer accept;
    accept.setInterval(10);
    // Accepts the modal export dialog with its current choices; the file dialog that follows goes
    // through saveDialog.
    connect(&accept, &QTimer::timeout, [] {
        if (auto* choices = qobject_cast<LxHdrExportDialog*>(QApplication::activeModalWidget()))
            choices->accept();
    });
    accept.start();
    exportHdr->trigger();
    accept.stop();
    QFile avif(g_savePath);
    QVERIFY(avif.open(QIODevice::ReadOnly));
    // An AVIF file begins with an 'ftyp' box whose type and brand occupy bytes 4 to 11.
    QCOMPARE(avif.read(12).mid(4), QByteArray("ftypavif"));

    w.adjustingFrame()->unsavedResult = false;
    w.adjustingFrame()->startover();
    QVERIFY(!exportMap->isEnabled());
    QVERIFY(!exportHdr->isEnabled());
    // Single Photo Mode has no radiance map, even with an earlier one in memory.
    w.onHDRImageSelected({frob.arg(2601)});
    QCOMPARE(w.currentFrame(), MainWindow::AdjustingFrame);
    QVERIFY(!exportMap->isEnabled());
    QVERIFY(!exportHdr->isEnabled());
    w.adjustingFrame()->unsavedResult = false;
    g_savePath.clear();
}

// File › Open Recent: each import is a set, newest first; a set reopens as
// it was imported, what vanished is left out with a note and forgotten.
void TstMainWindow::openRecent() {
    // Starts from an empty recent list.
    LxSettings::defaultSettings()->setRecentSets({});
    QTemporaryDir dir;
    QStringList set, single;
    for (int i = 0; i < 4; ++i) {
        set << dir.filePath(QStringLiteral("b%1.png").arg(i));
        QVERIFY(sample().save(set.last()));
    }
    // The set keeps b0 to b2, and b3 becomes a one-photo import.
    single << set.takeLast();
    MainWindow w;
    w.show();
    QMenu* recent = fileAction(w, 1)->menu();
    QVERIFY(recent);
    // Clear Menu is the last entry and is off while the list is empty.
    QVERIFY(!recent->actions().last()->isEnabled()); // nothing to clear yet
    w.browserFrame()->openPaths(set);
    w.browserFrame()->openPaths(single);
    QStringList labels;
    for (QAction* a : recent->actions())
        labels << a->text();
    // Newest first: the single photo, then the set as first … last with its count, an entry with
    // empty text, then Clear Menu.
    QCOMPARE(labels, QStringList({"b3.png", QString::fromUtf8("b0.png … b2.png (3)"), QString(),
                                  "Clear Menu"}));
    // Gone from the folder: left out, said, and forgotten.
    QVERIFY(QFile::remove(set[1]));
    {
        BoxAnswer ok(QMessageBox::Ok);
        recent->actions().at(1)->trigger();
        QTRY_COMPARE(ok.seen, 1);
        // The note gives the number of missing files, here 1.
        QVERIFY2(ok.text.contains(QLatin1String("1")), qPrintable(ok.text));
    }
    auto* view = w.browserFrame()->findChild<QListView*>(QStringLiteral("tileListView"));
    QCOMPARE(view->model()->rowCount(), 2); // the page holds the set alone
    // The stored set is rewritten without the missing file and moves to the front.
    QCOMPARE(LxSettings::defaultSettings()->recentSets().first(), QStringList({set[0], set[2]}));
    // Clear Menu empties it.
    recent->actions().last()->trigger();
    // After clearing, only two actions remain.
    QCOMPARE(recent->actions().size(), 2);
    QVERIFY(LxSettings::defaultSettings()->recentSets().isEmpty());
}

// The waiting dialog says what runs and can be cancelled: the import page is
// back at once, its selection as it was, and the late result is dropped.
void TstMainWindow::analysisProgressAndCancel() {
    const QString frob = velmoraTestData(QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg"));
    if (!QFileInfo::exists(frob.arg(2600))) QSKIP("shared test data is not beside the clone");
    const QStringList files{frob.arg(2600), frob.arg(2601), frob.arg(2602)};
    MainWindow w;
    w.show();
    w.browserFrame()->openPaths(files);
    auto* view = w.browserFrame()->findChild<QListView*>(QStringLiteral("tileListView"));
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 3);
    QSignalSpy messages(&w, &MainWindow::analysisMessage);
    QString shown;
    QTimer cancel;
    cancel.setInterval(5);
    // Polls every 5 ms until the progress label shows text, then records that text and clicks
    // cancel.
    connect(&cancel, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QWaitingDialog*>(QApplication::activeModalWidget());
        auto* text = dialog ? dialog->findChild<QLabel*>(QStringLiteral("progressText")) : nullptr;
        if (!text || text->text().isEmpty()) return;
        shown = text->text();
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    cancel.start();
    // Blocks until the waiting dialog's loop ends after the cancel.
    w.onHDRImageSelected(files);
    cancel.stop();
    // Which step the first look at the dialog catches depends on the
    // machine's load; it always names one.
    static const QRegularExpression step(
        QStringLiteral("^(Decoding photo [1-3] of 3|Aligning|Merging|Tone mapping)…$"));
    QVERIFY2(step.match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    QVERIFY(!w.browserFrame()->isBusy());
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 3);
    // Whatever the stopped work still delivers is dropped.
    QTest::qWait(1500);
    QCOMPARE(w.currentFrame(), MainWindow::BrowserFrame);
    QCOMPARE(messages.count(), 0);
}

// Edit › Undo and Redo name the step and follow the page's history.
void TstMainWindow::editMenuUndoesTheLastStep() {
    MainWindow w;
    w.show();
    QMenu* edit = w.menuBar()->actions().at(1)->menu();
    QAction* undo = edit->actions().at(0);
    QAction* redo = edit->actions().at(1);
    // The shortcuts are the platform's standard bindings for undo and redo.
    QCOMPARE(undo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(redo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    QVERIFY(!undo->isEnabled());
    w.onHDRFinished(sample(), sample(), 0);
    QSliderWidget* saturation = w.adjustingFrame()->slider(SATURATION_NAME);
    // Pressing and releasing around the move makes it one drag, which records one undo step, so a
    // single undo empties the history.
    saturation->slider()->setSliderDown(true);
    saturation->slider()->setSliderPosition(30);
    saturation->slider()->setSliderDown(false);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo %1").arg(saturation->desc()));
    undo->trigger();
    QCOMPARE(saturation->value(), 0);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Redo %1").arg(saturation->desc()));
    redo->trigger();
    QCOMPARE(saturation->value(), 30);
    // Leaving the page empties the history.
    w.adjustingFrame()->unsavedResult = false;
    w.adjustingFrame()->startover();
    QVERIFY(!undo->isEnabled());
    // startover leaves the undo stack empty, not just with undo disabled.
    QCOMPARE(w.adjustingFrame()->undoStack()->count(), 0);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
