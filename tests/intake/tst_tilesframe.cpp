/*
 * Drives the photo-picking page through its widgets as a user would: importing through the open
 * dialog, dropping files and folders, mouse and key selection, switching between bracketing and
 * single-photo mode, removing tiles and pressing Next. A hook installed once in initTestCase
 * answers the file dialog by typing the paths in g_answer and recording the folder it opened in.
 * MessageCatcher answers message boxes by polling for a modal box. init builds a fresh page for
 * each test and finds its list, Next and Remove buttons by object name. cleanup destroys that
 * page, so only the settings and the photos a0 to a5 carry over between tests.
 */
#include <QtTest>

#include "LxFileController.h"
#include "LxSettings.h"
#include "LxThumbsViewer.h"
#include "LxTilesFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// What the open dialog hands back, and where it was opened.
QStringList g_answer;
// Set by each call to answerOpen. importSelectsNewPhotosAndRemembersFolder compares it with the
// folder of the last import.
QString g_openedIn;

// Quotes each path and joins them with spaces, the form the dialog's file-name field takes for
// several files, then reports acceptance. If the field cannot be found, it reports rejection
// instead, which the page sees as a cancelled dialog.
int answerOpen(QFileDialog* dialog) {
    g_openedIn = dialog->directory().absolutePath();
    QStringList quoted;
    for (const QString& path : g_answer)
        quoted << QLatin1Char('"') + path + QLatin1Char('"');
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) return QDialog::Rejected;
    edit->setText(quoted.join(QLatin1Char(' ')));
    return QDialog::Accepted;
}

// Answers the next message box with OK and reports its title and text.
struct MessageCatcher {
    QString title;
    QString text;
    explicit MessageCatcher(QObject* context) {
        // Parented to the page, so a timer that never found a box is destroyed with the page in
        // cleanup.
        auto* poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [this, poll] {
            // While the box runs its own event loop it is the active modal widget, and the timer
            // still fires inside that loop.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            // Stops the polling before OK closes the box, so a later box in the same test is not
            // caught.
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(10);
    }
};
} // namespace

class TstTilesFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void importSelectsNewPhotosAndRemembersFolder();
    void duplicateInOtherCaseSkipped();
    void countMessages_data();
    void countMessages();
    void rangeSelectionOrder_data();
    void rangeSelectionOrder();
    void doubleClick_data();
    void doubleClick();
    void removeEmptiesSelection();
    void ghostOptionIsRememberedAndBracketingOnly();
    void dropFilesAndFolders();
    void dropWhileBusyDoesNothing();
    void openFromDesktop_data();
    void openFromDesktop();
    void keyboard_data();
    void keyboard();
    void tileToolTips();

private:
    void importPhotos(const QStringList& paths);
    // Drags the paths in and drops them on the list; true when the page took the drag.
    bool drop(const QStringList& paths);
    QPoint centreOf(int row) const;
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString photo(int i) const { return m_dir.filePath(QStringLiteral("a%1.jpg").arg(i)); }
    QStringList photos(int count) const;

    QTemporaryDir m_dir;
    std::unique_ptr<LxTilesFrame> m_page;
    LxThumbsViewer* m_view = nullptr;
    QPushButton* m_next = nullptr;
    QToolButton* m_remove = nullptr;
};

// Six photos, each with a different hue, so no two files are identical. The display name set here
// is the title countMessages expects on the message box.
void TstTilesFrame::initTestCase() {
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora HDR"));
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < 6; ++i) {
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 50, 200, 200));
        QVERIFY(image.save(photo(i)));
    }
    // Installed once for the whole run: every import in every test is answered from g_answer.
    LxFileController::setDialogHook(answerOpen);
}

void TstTilesFrame::init() {
    m_page = std::make_unique<LxTilesFrame>();
    // A fixed size keeps the tile positions used by centreOf the same in every test.
    m_page->resize(856, 480);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_view = m_page->findChild<LxThumbsViewer*>(QStringLiteral("tileListView"));
    m_next = m_page->findChild<QPushButton*>(QStringLiteral("nextButn"));
    m_remove = m_page->findChild<QToolButton*>(QStringLiteral("removeTileButn"));
    QVERIFY(m_view && m_next && m_remove);
}

void TstTilesFrame::cleanup() {
    m_page.reset();
}

QStringList TstTilesFrame::photos(int count) const {
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << photo(i);
    return result;
}

// import opens the dialog, which the hook answers at once with these paths.
void TstTilesFrame::importPhotos(const QStringList& paths) {
    g_answer = paths;
    m_page->import();
}

QPoint TstTilesFrame::centreOf(int row) const {
    // visualRect is in viewport coordinates, the same widget that click sends its events to.
    return m_view->visualRect(m_view->model()->index(row, 0)).center();
}

void TstTilesFrame::click(int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, modifiers, centreOf(row));
}

void TstTilesFrame::startState() {
    // Mode 0 is bracketing and 1 is single photo; a new page starts in bracketing with an empty
    // list, so Next and Remove are off.
    QCOMPARE(m_page->mode(), 0);
    QVERIFY(m_page->findChild<QRadioButton*>(QStringLiteral("hdrButton"))->isChecked());
    QVERIFY(!m_page->findChild<QRadioButton*>(QStringLiteral("fotoButton"))->isChecked());
    QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("noteLabel"))->text(),
             QStringLiteral(
                 "Bracketing Mode.\nPlease select 3 or more photos with different exposures."));
    QVERIFY(!m_next->isEnabled());
    QVERIFY(!m_remove->isEnabled());
    QCOMPARE(m_view->model()->rowCount(), 0);
    QCOMPARE(m_view->viewMode(), QListView::IconMode);

    m_page->findChild<QRadioButton*>(QStringLiteral("fotoButton"))->click();
    QCOMPARE(m_page->mode(), 1);
    QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("noteLabel"))->text(),
             QStringLiteral("Single photo mode."));
}

void TstTilesFrame::importSelectsNewPhotosAndRemembersFolder() {
    // An unsupported file in the hand-over is skipped without a word.
    QSignalSpy imported(m_page.get(), &LxTilesFrame::imported);
    // The .txt path is never written by initTestCase, and the imported signal lists only the five
    // photos.
    importPhotos(photos(5) << m_dir.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(m_view->getAllThumbnails(false).size(), 5);
    // Into an empty page the set comes selected whole, ready for Next.
    QCOMPARE(m_view->getSelectedThumbs().size(), 5);
    QCOMPARE(m_page->mode(), 0);
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.first().first().toStringList(), photos(5));
    QVERIFY(m_next->isEnabled());
    QVERIFY(m_remove->isEnabled());
    // The folder of the import is stored in settings, so the next dialog opens there.
    QCOMPARE(QFileInfo(LxSettings::defaultSettings()->lastOpenTileDir()).absoluteFilePath(),
             QFileInfo(m_dir.path()).absoluteFilePath());

    // The next import opens there; the user's selection stays as it was.
    click(1);
    importPhotos({photo(5)});
    QCOMPARE(g_openedIn, QFileInfo(m_dir.path()).absoluteFilePath());
    QCOMPARE(m_view->getAllThumbnails(false).size(), 6);
    QCOMPARE(m_view->getSelectedThumbs().size(), 1);
    // The signal carries only the photo added this time, not the whole list.
    QCOMPARE(imported.last().first().toStringList(), QStringList{photo(5)});
}

void TstTilesFrame::duplicateInOtherCaseSkipped() {
    importPhotos(photos(3));
    // Differs from a1.jpg only in case, so the page must treat the two as the same file and skip
    // it.
    const QString shouted = QFileInfo(photo(1)).path() + QStringLiteral("/A1.JPG");
    importPhotos({shouted, photo(3), photo(2)});
    QStringList paths;
    for (const auto& item : m_view->getAllThumbnails(false))
        paths << item->path();
    // From {A1.JPG, a3, a2}, only a3 is new, so the list is a0 to a3 in order.
    QCOMPARE(paths, photos(4));
}

void TstTilesFrame::countMessages_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("message");
    QTest::newRow("single mode, two photos")
        << true << "For Single photo mode, you only need select one photo.";
    QTest::newRow("bracketing mode, two photos")
        << false
        << "For Bracketing mode, you need select at least 3 photos with different "
           "exposures.";
}

void TstTilesFrame::countMessages() {
    QFETCH(bool, single);
    QFETCH(QString, message);
    importPhotos(photos(5));
    if (single) m_page->findChild<QRadioButton*>(QStringLiteral("fotoButton"))->click();
    // In both modes two selected photos are the wrong count, so Next shows a message instead of
    // going on.
    click(1);
    click(3, Qt::ControlModifier);
    QCOMPARE(m_view->getSelectedThumbs().size(), 2);
    QSignalSpy chosen(m_page.get(), &LxTilesFrame::imageSelected);
    MessageCatcher catcher(m_page.get());
    QTest::mouseClick(m_next, Qt::LeftButton);
    QCOMPARE(catcher.text, message);
    QCOMPARE(catcher.title, QStringLiteral("Velmora HDR"));
    // Refused: no signal is sent, and the selection is left as it was.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(m_view->getSelectedThumbs().size(), 2);
}

void TstTilesFrame::rangeSelectionOrder_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("shiftClicked");
    QTest::newRow("downward") << 1 << 3;
    QTest::newRow("upward") << 3 << 1;
}

void TstTilesFrame::rangeSelectionOrder() {
    QFETCH(int, anchor);
    QFETCH(int, shiftClicked);
    importPhotos(photos(5));
    click(anchor);
    click(shiftClicked, Qt::ShiftModifier);
    QSignalSpy chosen(m_page.get(), &LxTilesFrame::imageSelected);
    QTest::mouseClick(m_next, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    // Both click orders give the same list, highest row first.
    QCOMPARE(chosen.first().first().toStringList(), (QStringList{photo(3), photo(2), photo(1)}));
}

void TstTilesFrame::doubleClick_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("single photo mode starts with that photo") << true << QStringList{photo(2)};
    QTest::newRow("bracketing mode starts nothing") << false << QStringList();
}

void TstTilesFrame::doubleClick() {
    QFETCH(bool, single);
    QFETCH(QStringList, expected);
    importPhotos(photos(5));
    if (single) m_page->findChild<QRadioButton*>(QStringLiteral("fotoButton"))->click();
    // With every tile selected, a single-mode double-click sends only the photo clicked, not the
    // whole selection.
    m_view->selectAll();
    QSignalSpy chosen(m_page.get(), &LxTilesFrame::imageSelected);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(2));
    if (expected.isEmpty()) {
        QCOMPARE(chosen.count(), 0);
    } else {
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toStringList(), expected);
    }
}

void TstTilesFrame::removeEmptiesSelection() {
    importPhotos(photos(5));
    click(0);
    // Shift-click selects rows 0 to 2, so Remove leaves a3 and a4.
    click(2, Qt::ShiftModifier);
    QTest::mouseClick(m_remove, Qt::LeftButton);
    QStringList paths;
    for (const auto& item : m_view->getAllThumbnails(false))
        paths << item->path();
    QCOMPARE(paths, (QStringList{photo(3), photo(4)}));
    QVERIFY(m_view->getSelectedThumbs().isEmpty());
    // With no selection left, both buttons switch off.
    QVERIFY(!m_next->isEnabled());
    QVERIFY(!m_remove->isEnabled());
}

void TstTilesFrame::ghostOptionIsRememberedAndBracketingOnly() {
    LxSettings* settings = LxSettings::defaultSettings();
    // Set before the page is built, so the new page reads false. This page replaces the one init
    // made.
    settings->setRemoveGhosts(false);
    m_page = std::make_unique<LxTilesFrame>();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    auto* check = m_page->findChild<QCheckBox*>(QStringLiteral("ghostCheck"));
    QVERIFY(check);
    QCOMPARE(check->text(), QStringLiteral("Remove ghosts"));
    QVERIFY(check->isVisible() && !check->isChecked());
    QVERIFY(!m_page->removeGhosts());

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(m_page->removeGhosts());
    QVERIFY(settings->removeGhosts());

    // Single photos have nothing to merge: the box goes, and so does the option.
    m_page->findChild<QRadioButton*>(QStringLiteral("fotoButton"))->click();
    // Switching mode changes only the page's answer; the stored setting stays on, so returning to
    // bracketing gives true again.
    QVERIFY(!check->isVisible());
    QVERIFY(!m_page->removeGhosts());
    m_page->findChild<QRadioButton*>(QStringLiteral("hdrButton"))->click();
    QVERIFY(check->isVisible());
    QVERIFY(m_page->removeGhosts());

    // The next session starts with it on.
    LxTilesFrame next;
    QVERIFY(next.findChild<QCheckBox*>(QStringLiteral("ghostCheck"))->isChecked());
    QVERIFY(next.removeGhosts());
    QTest::mouseClick(check, Qt::LeftButton);
    // The first page's box still writes to settings, leaving it off as at the start of the test.
    QVERIFY(!settings->removeGhosts());
}

bool TstTilesFrame::drop(const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    // The view's centre in page coordinates, since both events are sent to the page itself.
    const QPoint at = m_view->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_page.get(), &enter);
    // A refused drag-enter means no drop follows, and the function reports the drag as not taken.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_page.get(), &dropped);
    return dropped.isAccepted();
}

void TstTilesFrame::dropFilesAndFolders() {
    QVERIFY(m_view->placeholderText().contains(QLatin1String("Drop")));
    importPhotos({photo(0)});
    // A folder brings its photos in name order, but neither its subfolders
    // nor its other files; a photo already listed is skipped without a word.
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("nested"));
    // b.JPG and the nested photo are saved as JPEG by name, and a.png as PNG, so each file's
    // contents match its type.
    for (const char* name : {"b.JPG", "a.png", "nested/c.jpg"}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(image.save(folder.filePath(QLatin1String(name)),
                           QByteArray(name).endsWith("png") ? "PNG" : "JPG"));
    }
    QFile sidecar(folder.filePath(QStringLiteral("b.xmp")));
    QVERIFY(sidecar.open(QIODevice::WriteOnly));
    sidecar.close();
    MessageCatcher catcher(m_page.get());
    QVERIFY(drop({folder.path(), m_dir.filePath(QStringLiteral("notes.txt")),
                  QFileInfo(photo(0)).path() + QStringLiteral("/A0.JPG"), photo(1)}));
    QStringList paths;
    for (const auto& item : m_view->getAllThumbnails(false))
        paths << QFileInfo(item->path()).fileName();
    // a.png comes before b.JPG in name order. nested/c.jpg and b.xmp are left out, and A0.JPG adds
    // nothing because a0 is already listed.
    QCOMPARE(paths, (QStringList{"a0.jpg", "a.png", "b.JPG", "a1.jpg"}));
    // The expected count is two; the case-only duplicate of a0 is skipped without adding to any
    // message.
    QCOMPARE(catcher.text, QStringLiteral("Files skipped because their type is not supported: 2"));
}

void TstTilesFrame::openFromDesktop_data() {
    QTest::addColumn<int>("alreadyListed");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selected");
    // One photo opened alone switches to single mode, mode 1. Two or four photos stay in
    // bracketing with all of them selected. Adding one to three listed photos leaves three
    // selected.
    QTest::newRow("one photo") << 0 << 1 << 1 << 1;
    QTest::newRow("a bracket set") << 0 << 4 << 0 << 4;
    QTest::newRow("two photos fit no mode") << 0 << 2 << 0 << 2;
    QTest::newRow("added to a gathered list") << 3 << 1 << 0 << 3;
}

void TstTilesFrame::openFromDesktop() {
    QFETCH(int, alreadyListed);
    QFETCH(int, opened);
    QFETCH(int, mode);
    QFETCH(int, selected);
    if (alreadyListed > 0) importPhotos(photos(alreadyListed));
    // openPaths returns how many photos it opened, which must equal the number passed in.
    QCOMPARE(m_page->openPaths(photos(alreadyListed + opened).mid(alreadyListed)), opened);
    QCOMPARE(m_page->mode(), mode);
    QCOMPARE(m_view->getSelectedThumbs().size(), selected);
    // Next is on in every row, even with two photos; only pressing it checks whether the count
    // fits the mode.
    QCOMPARE(m_next->isEnabled(), true);
    // Next goes on at once when the mode fits.
    QSignalSpy spy(m_page.get(), &LxTilesFrame::imageSelected);
    // Only single mode or at least three selected photos pass Next's check; the two-photo row
    // would get a message box instead.
    if (mode == 1 || selected >= 3) {
        m_next->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toStringList().size(), selected);
    }
}

void TstTilesFrame::dropWhileBusyDoesNothing() {
    // While busy, the page refuses the drag-enter, so nothing is added.
    m_page->setBusy(true);
    QVERIFY(!drop({photo(0), photo(1)}));
    QCOMPARE(m_view->model()->rowCount(), 0);
    m_page->setBusy(false);
    QVERIFY(drop({photo(0), photo(1)}));
    QCOMPARE(m_view->model()->rowCount(), 2);
}

void TstTilesFrame::keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("chosen");
    // Rows 0 to 2 are selected, so Delete or Backspace removes three of five and leaves two.
    // Return or Enter sends the three selected paths once.
    QTest::newRow("delete removes") << int(Qt::Key_Delete) << 2 << 0;
    QTest::newRow("backspace removes") << int(Qt::Key_Backspace) << 2 << 0;
    QTest::newRow("return goes on") << int(Qt::Key_Return) << 5 << 1;
    QTest::newRow("keypad enter goes on") << int(Qt::Key_Enter) << 5 << 1;
}

void TstTilesFrame::keyboard() {
    QFETCH(int, key);
    QFETCH(int, left);
    QFETCH(int, chosen);
    importPhotos(photos(5));
    click(0);
    click(2, Qt::ShiftModifier);
    QSignalSpy spy(m_page.get(), &LxTilesFrame::imageSelected);
    // Sent to the list, which has the focus after an import.
    QTest::keyClick(m_view, Qt::Key(key));
    QCOMPARE(m_view->model()->rowCount(), left);
    QCOMPARE(spy.count(), chosen);
    if (chosen) QCOMPARE(spy.first().first().toStringList().size(), 3);
}

void TstTilesFrame::tileToolTips() {
    const QString broken = m_dir.filePath(QStringLiteral("a_rather_long_name_broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Ordinary text under a .jpg name, so the decode must fail and the tile must get an error
    // tooltip.
    file.write("not a photo at all");
    file.close();
    importPhotos({photo(0), broken});
    const QAbstractItemModel* model = m_view->model();
    // Waits for the failing row in particular, because its tooltip is only filled in once loading
    // has finished.
    QTRY_VERIFY(model->index(1, 0).data(LxThumbsViewer::LoadedRole).toBool());
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("a0.jpg"));
    const QString tip = model->index(1, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QLatin1String("a_rather_long_name_broken.jpg\nCannot be opened: ")),
             qPrintable(tip));
    // Longer than the fixed prefix, so some reason follows the colon.
    QVERIFY(tip.size() > int(strlen("a_rather_long_name_broken.jpg\nCannot be opened: ")));
}

int main(int argc, char** argv) {
    // Keeps a platform the caller chose; otherwise it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Points standard locations at test folders, so the settings these tests change are not the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    TstTilesFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tilesframe.moc"
