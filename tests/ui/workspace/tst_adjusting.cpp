/*
 * Drives LxAdjustingFrame end to end: sliders, the looks list, the contrast combo, section
 * restores, undo history, preview and full-size runs, Save and Back, and saving, renaming,
 * deleting, exporting and importing looks. Helpers at the top build a test scene and compute a
 * reference image by running a fresh LxEffectController once on the page's three records. settle
 * waits for queued runs. Dialogs are replaced: a file dialog hook answers from g_savePath,
 * answerNextBox clicks a button on the next modal message box, and Answers stands in for the look
 * prompts. initTestCase sets test mode before the looks folder is touched, and init empties that
 * folder before every slot.
 */
#include <QtTest>

#include <QUndoStack>

#include "BAImageViewerWidget.h"
#include "LxAdjustingFrame.h"
#include "LxAdjustingTask.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxFileController.h"
#include "LxLookFile.h"
#include "LxLookLibrary.h"
#include "PixmapButton.h"
#include "QContinuesSlider.h"
#include "QHistogramWidget.h"
#include "QSliderWidget.h"
#include "QToolBoxWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QColorSpace>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QToolButton>
#include <QTranslator>

namespace {
// A small scene with smooth gradients and some texture, so every control
// has something to change.
QImage scene() {
    QImage image(160, 120, QImage::Format_RGB888);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            image.setPixelColor(x, y,
                                QColor((x * 255 / 159 + (y % 7) * 3) % 256, y * 2,
                                       128 + ((x / 8 + y / 8) % 2) * 60));
    return image;
}

// A single run of a fresh controller with the page's records: what the view
// must end up showing.
QImage reference(const QImage& after, const LxAdjustingFrame& page) {
    LxEffectController c(after);
    // All three records are applied before the single run, so the reference does not depend on how
    // many runs the page made or in what order.
    c.setLomoEngineParam(page.lomoParameters());
    c.setDenoiseEngineParam(page.denoiseParameters());
    c.setCVEngineParam(page.cvParameters(), LX_CHANGE_TONE);
    // The page receives its results ready for the screen.
    return c.runEngine().convertToFormat(QImage::Format_RGB32);
}

// Lets the last queued result (and a trailing run after it) arrive.
void settle(LxAdjustingFrame& page) {
    // Three rounds of waiting, finishing the page's runs and delivering queued signals, so that a
    // trailing run started by an earlier result also lands before the test reads the image.
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(130);
        page.waitForRuns();
        QCoreApplication::processEvents();
    }
}

// Answers the next message box with `button`.
void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    // A single shot at 0 fires from inside the box's own event loop once it is shown modal; with
    // no modal box, the answer is dropped.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The text is copied before the click closes the box.
        if (text) *text = box->text();
        box->button(button)->click();
    });
}

// Path the file dialog hook accepts; empty means the dialog is cancelled. Each slot that sets it
// clears it afterwards, so later slots see a cancel.
QString g_savePath;
// Installed as LxFileController's dialog hook. Instead of showing the dialog, it selects
// g_savePath and returns Accepted, or returns Rejected when no path is queued.
int saveDialog(QFileDialog* dialog) {
    if (g_savePath.isEmpty()) return QDialog::Rejected;
    dialog->selectFile(g_savePath);
    return QDialog::Accepted;
}

// Applies a look as the user does: a click on its entry in the list.
void clickLook(LxAdjustingFrame& page, int row) {
    // Item views take mouse events on their viewport; the row is scrolled into view first so that
    // its rectangle is on screen.
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// A photo large enough that the page makes a preview first and the chain
// takes a while on it.
QImage largeScene(int width, int height) {
    // IgnoreAspectRatio stretches the 160 by 120 scene to exactly the requested size, such as 1600
    // by 1200.
    return scene().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One step of a handle drag, as the mouse makes it.
void drag(QSliderWidget* s, int value) {
    QContinuesSlider* slider = s->slider();
    // Down, position, up: the page sees one complete drag, so each call makes one history step and
    // starts one run.
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
}

// Stands in for the look commands' dialogs: gives the names queued (none
// left cancels), answers every question alike, and keeps the questions and
// warnings it was shown.
struct Answers {
    // Queue of answers to name prompts, taken from the front.
    QStringList names;
    // The answer to every yes-or-no question; true means yes.
    bool confirm = true;
    // What the export prompt returns; an empty path makes exportLook return false, as a check
    // later shows.
    QString exportPath;
    // What the import prompt returns.
    QString importPath;
    // Every question shown, in order, for the checks to inspect.
    QStringList questions;
    // Every warning shown, in order.
    QStringList warnings;

    // The lambdas capture this, so the Answers object must outlive the page that uses these
    // prompts, and a field changed later changes the next answer.
    LxLookPrompts prompts() {
        LxLookPrompts p;
        p.name = [this](QWidget*, const QString&, const QString&, QString* name) {
            // An empty queue answers like a cancelled prompt.
            if (names.isEmpty()) return false;
            *name = names.takeFirst();
            return true;
        };
        p.confirm = [this](QWidget*, const QString& question) {
            questions << question;
            return confirm;
        };
        p.exportPath = [this](QWidget*, const QString&) { return exportPath; };
        p.importPath = [this](QWidget*) { return importPath; };
        p.warn = [this](QWidget*, const QString& text) { warnings << text; };
        return p;
    }
};

// The three records the page holds.
LxEffect shown(const LxAdjustingFrame& page) {
    // The records are gathered in the shape lxSameRecords compares.
    LxEffect e;
    e.cvParam = page.cvParameters();
    e.lomoParam = page.lomoParameters();
    e.denoiseParam = page.denoiseParameters();
    return e;
}

// File names in the folder, hidden ones included, sorted by name; the folder defaults to the
// library's own.
QStringList lookFiles(const QString& folder = LxLookLibrary::defaultFolder()) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A look with records of every stage, unlike any built-in one.
LxEffect ownRecords() {
    // Starts from Fresh and changes one field of the tone and denoise records and two of the
    // colour record, including vignetting.
    LxEffect e = LxEffect::effect(Fresh);
    e.cvParam.highlight = -30;
    e.lomoParam.saturation = 35;
    e.lomoParam.vignetting = 20;
    e.denoiseParam.luminanceLevel = 10;
    return e;
}

// Saves through a fresh LxLookLibrary without replacing; a failure is only logged, and the path
// reported is returned.
QString saveInLibrary(const QString& name, const LxEffect& records) {
    QString path, error;
    if (!LxLookLibrary().save({name, records}, false, &path, &error)) qWarning() << error;
    return path;
}
} // namespace

class TstAdjusting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controls_data();
    void controls();
    void effectThumbnails();
    void everyTextIsInEveryCatalogue();
    void freshImageShowsTheHdrResult();
    void presetThenSliderThenRevert();
    void comboFollowsContrastEnhancement();
    void blackWhitePresetKeepsComboEntry();
    void sectionRestores_data();
    void sectionRestores();
    void burstEndsWithTheLastValue();
    void keysOnTheLookListApplyNothing();
    void previewFirstThenFullResult();
    void longWorkShowsProgressOverTheViewer();
    void saveWaitsForTheFullResult_data();
    void saveWaitsForTheFullResult();
    void backDuringWorkLeavesAtOnce();
    void resultDuringViewOriginalIsShownAfterRelease();
    void histogramFollowsResults();
    void beforeAfterToggle();
    void undoAndRedo();
    void backPrompts_data();
    void backPrompts();
    void savedLookGivesTheSameRecordsAndPixels();
    void saveLookNames_data();
    void saveLookNames();
    void unsafeNamesStayInTheFolder_data();
    void unsafeNamesStayInTheFolder();
    void renameDeleteAndExportActOnTheFile();
    void importLook_data();
    void importLook();
    void init();
};

void TstAdjusting::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Set before any slot saves, so Save and Back's save answer from g_savePath instead of opening
    // a dialog.
    LxFileController::setDialogHook(saveDialog);
}

// Every test starts with no looks of the user's own.
void TstAdjusting::init() {
    // Runs before every slot; with test mode on, the folder lies under the test paths.
    QDir(LxLookLibrary::defaultFolder()).removeRecursively();
}

void TstAdjusting::controls_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("section");
    // Each row: the property key, the slider's object name, its range and starting value, and the
    // section that must contain it.
    QTest::newRow("highlights") << HIGHLIGHT_NAME << "highlightsWidget" << -100 << 100 << 0
                                << "smartTone";
    QTest::newRow("gamma") << GAMMA_NAME << "gammaWidget" << -20 << 100 << 0 << "imageRadiance";
    QTest::newRow("temperature") << TEMPERATURE_NAME << "tempWidget" << 2000 << 12000 << 5000
                                 << "imageRadiance";
    // Tint starts at 10 rather than 0.
    QTest::newRow("tint shows the neutral 10")
        << TINT_NAME << "tintWidget" << -150 << 150 << 10 << "imageRadiance";
    QTest::newRow("contrast") << CONTRAST_NAME << "contastWidget" << -100 << 100 << 0
                              << "imageRadiance";
    QTest::newRow("filter red") << COLOR_FILTER_R_NAME << "redWidget" << 0 << 255 << 255
                                << "colorFilter";
    QTest::newRow("filter opacity")
        << COLOR_FILTER_OPACITY_NAME << "opacityWidget" << 0 << 100 << 50 << "colorFilter";
    QTest::newRow("vignetting") << VIGNETTING_NAME << "amountWidget" << 0 << 100 << 0
                                << "vignetting";
    QTest::newRow("chrominance") << CHROMINANCE_NAME << "colorWidget" << 0 << 100 << 0 << "denoise";
}

void TstAdjusting::controls() {
    QFETCH(QString, property);
    QFETCH(QString, objectName);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    QFETCH(QString, section);
    LxAdjustingFrame page;
    QSliderWidget* s = page.slider(property);
    QVERIFY(s);
    QCOMPARE(s->objectName(), objectName);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), initial);
    // page.section takes the section's name; the slider may be nested anywhere inside it.
    QVERIFY(page.section(section)->isAncestorOf(s));
    // A fresh page has nothing to revert, and its detail check box is not shown.
    QVERIFY(!page.findChild<QAbstractButton*>("restoreButn")->isEnabled());
    QVERIFY(!page.findChild<QCheckBox*>("detailCheckBox")->isVisibleTo(&page));
    // Every tool button says what it does.
    for (QToolButton* b : page.findChildren<QToolButton*>())
        QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
    // Eleven built-in looks and no saved ones, since init emptied the folder.
    QCOMPARE(page.findChild<QListWidget*>("effectListWidget")->count(), 11);
}

void TstAdjusting::effectThumbnails() {
    // Thumbnail 0 is 320 by 240; every other one is 324 by 240.
    for (int i = 0; i < LxEffect::effectCount; ++i) {
        const QImage thumb(QStringLiteral(":/Effects/thumb/%1.jpg").arg(i));
        QCOMPARE(thumb.size(), QSize(i == 0 ? 320 : 324, 240));
    }
    // The name sits centred on a dark band along the foot.
    QImage plain(320, 240, QImage::Format_RGB32);
    plain.fill(Qt::white);
    // makeEffectIcon draws on a copy the size of its input.
    const QImage icon = LxAdjustingFrame::makeEffectIcon(plain, QStringLiteral("Fresh")).toImage();
    QCOMPARE(icon.size(), plain.size());
    QCOMPARE(icon.pixelColor(2, 2), QColor(Qt::white));
    // Two pixels up from the bottom of a 240-high icon lies in the band. A grey band has equal red
    // and blue, and it must stay below 120 to be dark.
    const QColor band = icon.pixelColor(2, 236);
    QVERIFY(band.red() < 120 && band.red() == band.blue());
    bool text = false;
    // Row 222 across the middle must hold a light pixel from the name.
    for (int x = 120; x < 200; ++x)
        text |= icon.pixelColor(x, 222).red() > 200;
    QVERIFY(text);
}

// The page built without a catalogue shows its source texts; each must have
// a translation in all sixteen catalogues.
void TstAdjusting::everyTextIsInEveryCatalogue() {
    LxAdjustingFrame page;
    QStringList sources;
    for (QSliderWidget* s : page.findChildren<QSliderWidget*>())
        sources << s->desc();
    for (QToolBoxWidget* b : page.findChildren<QToolBoxWidget*>())
        sources << b->title();
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>()) {
        // Buttons whose parent is a QToolBoxWidget form its header and action; their texts are in
        // the QToolBoxWidget context and are checked through IDS_RESTORE below.
        if (b->parent() && qobject_cast<QToolBoxWidget*>(b->parentWidget())) continue;
        sources << b->text() << b->toolTip();
    }
    auto* combo = page.findChild<QComboBox*>("contrastComboBox");
    for (int i = 0; i < combo->count(); ++i)
        sources << combo->itemText(i);
    // Empty texts and repeats are dropped before lookup; more than 30 distinct texts must remain.
    sources.removeAll(QString());
    sources.removeDuplicates();
    QStringList effects;
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    for (int i = 0; i < list->count(); ++i)
        effects << list->item(i)->toolTip();
    QVERIFY(sources.size() > 30);
    // Sixteen suffixes, matching the language table's program catalogues.
    const QStringList codes = {"ae", "cn", "da", "de", "du", "en", "fr", "gr",
                               "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};
    for (const QString& code : codes) {
        QTranslator t;
        QVERIFY2(t.load(QStringLiteral(":/qm/language_") + code), qPrintable(code));
        for (const QString& s : sources)
            QVERIFY2(!t.translate("LxAdjustingFrame", s.toUtf8()).isEmpty(),
                     qPrintable(code + ": " + s));
        for (const QString& s : effects)
            QVERIFY2(!t.translate("QObject", s.toUtf8()).isEmpty(), qPrintable(code + ": " + s));
        QVERIFY(!t.translate("QToolBoxWidget", "IDS_RESTORE").isEmpty());
        // Texts of the progress over the viewer and of Save's wait.
        for (const char* s :
             {"Preview: %1", "Full size: %1", "Finishing the full-size image...", "Cancel"})
            QVERIFY2(!t.translate("LxAdjustingFrame", s).isEmpty(), qPrintable(code + ": " + s));
        // Texts of the look commands' menu, dialogs and messages.
        for (const char* s :
             {"Rename…", "Delete", "Export…", "Save Look", "Rename Look", "Import Look",
              "Export Look", "Name:", "Look files (*.json)", "A look needs a name.",
              "A look named \"%1\" already exists. Replace it?", "Delete the look \"%1\"?"})
            QVERIFY2(!t.translate("LxAdjustingFrame", s).isEmpty(), qPrintable(code + ": " + s));
        for (const char* s : {"A look needs a name.", "A look named \"%1\" already exists.",
                              "The look \"%1\" could not be removed: %2."})
            QVERIFY2(!t.translate("LxLookLibrary", s).isEmpty(), qPrintable(code + ": " + s));
        // The look reader's reasons, which Import Look shows.
        for (const char* s :
             {"The look \"%1\" cannot be used: %2 %3.", "must be a whole number",
              "must be from %1 to %2", "must be true or false", "must be a number from %1 to %2",
              "The look \"%1\" cannot be used: it is not a look file (%2).", "no JSON object",
              "must be \"velmora-look\"", "must be an object",
              "The look \"%1\" cannot be used: its format version %2 is not known (this program "
              "reads version %3).",
              "(none)", "The look could not be saved to \"%1\": %2.",
              "The look \"%1\" cannot be opened: %2.", "it is not a regular file"})
            QVERIFY2(!t.translate("LxLookFile", s).isEmpty(), qPrintable(code + ": " + s));
        // Every step name from LX_STEP_TONE to LX_STEP_COLOUR, both ends included.
        for (int step = LX_STEP_TONE; step <= LX_STEP_COLOUR; ++step)
            QVERIFY2(!t.translate("LxAdjustingTask", LxAdjustingTask::stepName(step)).isEmpty(),
                     qPrintable(code + ": " + LxAdjustingTask::stepName(step)));
    }
}

// Every change is one step; undo and redo bring controls and image back bit
// for bit, since the same records give the same pixels.
void TstAdjusting::undoAndRedo() {
    LxAdjustingFrame page;
    page.show();
    const QImage after = scene();
    page.setImage(after, after);
    QUndoStack* history = page.undoStack();
    QVERIFY(!history->canUndo());
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    auto* revert = page.findChild<QAbstractButton*>("restoreButn");

    // However many moves, one drag is one step, named for its slider.
    QContinuesSlider* saturation = page.slider(SATURATION_NAME)->slider();
    // Down, four positions, up: only the release ends the step, so 5, 15, 30 and 45 fold into one
    // undo entry.
    saturation->setSliderDown(true);
    for (int v : {5, 15, 30, 45})
        saturation->setSliderPosition(v);
    saturation->setSliderDown(false);
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), page.slider(SATURATION_NAME)->desc());
    // The next drag of the same slider is a step of its own.
    drag(page.slider(SATURATION_NAME), 20);
    // A second entry, whose value 20 replaces 45.
    QCOMPARE(history->count(), 2);
    settle(page);
    const QImage at20 = page.afterImage();
    // Applying a look is one step, named by the look's translated name.
    clickLook(page, Cooler);
    QCOMPARE(history->count(), 3);
    QCOMPARE(history->undoText(),
             QCoreApplication::translate("QObject", LxEffect::effectName(Cooler)));
    settle(page);
    const QImage cooler = page.afterImage();
    // Revert is a step too, so four entries stand: drag, drag, Cooler and Revert.
    revert->click();
    QCOMPARE(history->count(), 4);

    // Undoing Revert brings Cooler's records back and enables Revert again, and the image matches
    // the one taken before bit for bit.
    history->undo(); // Revert
    QCOMPARE(page.lomoParameters().temperature, LxEffect::effect(Cooler).lomoParam.temperature);
    QCOMPARE(page.slider(TEMPERATURE_NAME)->value(), 4000);
    QVERIFY(revert->isEnabled());
    settle(page);
    QCOMPARE(page.afterImage(), cooler);
    history->undo(); // Cooler
    QCOMPARE(page.slider(SATURATION_NAME)->value(), 20);
    QCOMPARE(page.lomoParameters().temperature, LxLomoEngineParam().temperature);
    settle(page);
    QCOMPARE(page.afterImage(), at20);
    // Two more undos take off both drags; the list shows row 0 and nothing is left to undo.
    history->undo();
    history->undo(); // back to the photo as it came
    QCOMPARE(page.slider(SATURATION_NAME)->value(), 0);
    QVERIFY(!history->canUndo());
    QCOMPARE(list->currentRow(), 0);
    settle(page);
    QCOMPARE(page.afterImage(), reference(after, page));

    // Two redos replay both drags, ending at 20.
    history->redo();
    history->redo();
    QCOMPARE(page.slider(SATURATION_NAME)->value(), 20);
    settle(page);
    QCOMPARE(page.afterImage(), at20);
    // A new edit after undo drops the steps that could have been redone.
    drag(page.slider(VIBRANCE_NAME), 10);
    QVERIFY(!history->canRedo());
    // The index stood at 2 of 4 entries, so pushing the vibrance step drops the two undone ones
    // and leaves 3.
    QCOMPARE(history->count(), 3);
    // A new image starts a new history.
    page.setImage(after, after);
    QCOMPARE(history->count(), 0);
}

void TstAdjusting::freshImageShowsTheHdrResult() {
    LxAdjustingFrame page;
    // unsavedResult is a public field that the tests read and set directly; setImage turns it on.
    QVERIFY(!page.unsavedResult);
    page.setImage(scene(), scene());
    QVERIFY(page.unsavedResult);
    QCOMPARE(page.runsStarted(), 0); // the HDR result is shown as it came
    QCOMPARE(page.afterImage(), scene());
    QCOMPARE(page.findChild<QListWidget*>("effectListWidget")->currentRow(), 0);
}

void TstAdjusting::presetThenSliderThenRevert() {
    LxAdjustingFrame page;
    page.show();
    const QImage after = scene();
    page.setImage(after, after);
    drag(page.slider(SATURATION_NAME), 40);
    drag(page.slider(HIGHLIGHT_NAME), -20);
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    auto* revert = page.findChild<QAbstractButton*>("restoreButn");
    // Two manual edits match no look, so no row is current.
    QCOMPARE(list->currentRow(), -1);
    clickLook(page, Cooler);
    const LxEffect old = LxEffect::effect(Cooler);
    QCOMPARE(page.lomoParameters().saturation, 0); // replaced, not merged
    QCOMPARE(page.lomoParameters().temperature, old.lomoParam.temperature);
    QCOMPARE(page.cvParameters().highlight, old.cvParam.highlight);
    QCOMPARE(page.slider(HIGHLIGHT_NAME)->value(), old.cvParam.highlight);
    QCOMPARE(page.slider(TEMPERATURE_NAME)->value(), 4000);
    QCOMPARE(page.slider(LUMINANCE_NAME)->value(), 50);
    QCOMPARE(list->currentRow(), int(Cooler));
    QVERIFY(revert->isEnabled());
    settle(page);
    QCOMPARE(page.afterImage(), reference(after, page));

    // Any slider move clears the current row again. Revert brings back every default: row 0,
    // Revert disabled, vignetting 0 and tint 10.
    drag(page.slider(VIGNETTING_NAME), 30);
    QCOMPARE(list->currentRow(), -1);
    revert->click();
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!revert->isEnabled());
    QCOMPARE(page.slider(VIGNETTING_NAME)->value(), 0);
    QCOMPARE(page.slider(TINT_NAME)->value(), 10);
    settle(page);
    QCOMPARE(page.afterImage(), reference(after, page));
}

void TstAdjusting::comboFollowsContrastEnhancement() {
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    auto* check = page.findChild<QCheckBox*>("contrastCheckBox");
    auto* combo = page.findChild<QComboBox*>("contrastComboBox");
    QVERIFY(!combo->isEnabled());
    combo->setCurrentIndex(2); // disabled: no effect, no run
    QCOMPARE(page.cvParameters().clipLimit, 1.0);
    QCOMPARE(page.runsStarted(), 0);
    // Checking the box enables the combo and applies the entry it already shows. Index 2, set
    // while disabled, now takes effect as 5.0 and starts one run.
    check->setChecked(true);
    QVERIFY(combo->isEnabled());
    QVERIFY(page.cvParameters().contrastEnhance);
    QCOMPARE(page.cvParameters().clipLimit, 5.0); // the entry it shows
    QCOMPARE(page.runsStarted(), 1);
    combo->setCurrentIndex(3);
    QCOMPARE(page.cvParameters().clipLimit, 7.0);
    QCOMPARE(page.runsStarted(), 2);
    check->setChecked(false);
    QVERIFY(!combo->isEnabled());
    // Once unchecked, the combo is disabled again; changing its index neither alters clipLimit nor
    // starts a run.
    const int runs = page.runsStarted();
    combo->setCurrentIndex(0);
    QCOMPARE(page.cvParameters().clipLimit, 7.0);
    QCOMPARE(page.runsStarted(), runs);
}

void TstAdjusting::blackWhitePresetKeepsComboEntry() {
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    auto* combo = page.findChild<QComboBox*>("contrastComboBox");
    page.findChild<QCheckBox*>("contrastCheckBox")->setChecked(true);
    combo->setCurrentIndex(1);
    // Black & White's clip limit of 2.0 leaves the combo enabled at entry 1; Classic moves it to
    // entry 0.
    clickLook(page, BlackWhite);
    QCOMPARE(page.cvParameters().clipLimit, 2.0);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(combo->isEnabled());
    clickLook(page, Classic);
    QCOMPARE(combo->currentIndex(), 0); // 1.0 is an entry
}

void TstAdjusting::sectionRestores_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("alsoReset");
    // Each row: the section whose restore is clicked, a slider in it that the test moves, and
    // another slider the restore must reset too.
    QTest::newRow("image radiance puts the filter opacity back too")
        << "imageRadiance" << SATURATION_NAME << COLOR_FILTER_OPACITY_NAME;
    QTest::newRow("colour filter")
        << "colorFilter" << COLOR_FILTER_G_NAME << COLOR_FILTER_OPACITY_NAME;
    QTest::newRow("smart tone") << "smartTone" << SHADOW_NAME << HIGHLIGHT_NAME;
    QTest::newRow("denoise") << "denoise" << LUMINANCE_NAME << CHROMINANCE_NAME;
    // With a single slider, both columns name the same control.
    QTest::newRow("vignetting") << "vignetting" << VIGNETTING_NAME << VIGNETTING_NAME;
}

void TstAdjusting::sectionRestores() {
    QFETCH(QString, section);
    QFETCH(QString, moved);
    QFETCH(QString, alsoReset);
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    QSliderWidget* a = page.slider(moved);
    QSliderWidget* b = page.slider(alsoReset);
    const int aDefault = a->value(), bDefault = b->value();
    // b moves 7 above its minimum and settles before a moves 3 above its own, so the restore
    // undoes two separate edits.
    drag(b, b->minimum() + 7);
    settle(page);
    drag(a, a->minimum() + 3);
    drag(page.slider(BLUR_NAME), 20); // another section keeps its value
    if (section == "imageRadiance") drag(page.slider(BLUR_NAME), 20);
    // The section's action button is its restore.
    page.section(section)->actionButton()->click();
    QCOMPARE(a->value(), aDefault);
    QCOMPARE(b->value(), bDefault);
    // Blur belongs to the image radiance section, so only the other rows can expect it kept.
    if (section != "imageRadiance") QCOMPARE(page.slider(BLUR_NAME)->value(), 20);
    settle(page);
    // The expected image is rebuilt from the records left after the restore.
    QCOMPARE(page.afterImage(), reference(scene(), page));
}

// A burst of drag steps, each superseding the last: the page ends on the
// image of the final value, which is also what Save writes.
void TstAdjusting::burstEndsWithTheLastValue() {
    LxAdjustingFrame page;
    page.show();
    const QImage after = scene();
    page.setImage(after, after);
    QSliderWidget* s = page.slider(SATURATION_NAME);
    // Values 2, 4, ... 60, 3 ms apart, each a separate drag and so a separate run start.
    for (int v = 1; v <= 30; ++v) {
        drag(s, v * 2);
        QTest::qWait(3);
    }
    QCOMPARE(page.runsStarted(), 30);
    settle(page);
    QCOMPARE(page.lomoParameters().saturation, 60);
    // The shown result comes from the latest records, and the image Save would write equals the
    // one shown.
    QVERIFY(page.resultIsCurrent());
    QCOMPARE(page.afterImage(), reference(after, page));
    QCOMPARE(page.resultImage(), page.afterImage());
}

// Keys typed while the look list has focus move its current row at most;
// only a click or Enter applies a look. A saved look is the last row, where
// End lands.
void TstAdjusting::keysOnTheLookListApplyNothing() {
    // The saved look adds a twelfth row after the eleven built-ins.
    saveInLibrary(QStringLiteral("Mine"), ownRecords());
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    drag(page.slider(SATURATION_NAME), 40);
    settle(page);
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    list->setFocus();
    const int runs = page.runsStarted();
    // Navigation keys, a letter and Space move the current row at most; none of them changes runs
    // or records.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_O,
                        Qt::Key_Space, Qt::Key_Up})
        QTest::keyClick(list, key);
    QCOMPARE(page.runsStarted(), runs);
    QCOMPARE(page.lomoParameters().saturation, 40);
    QCOMPARE(page.cvParameters().highlight, 0);
    // Setting the current row in code applies nothing either; Return on the list applies Cooler
    // and starts exactly one run.
    list->setCurrentRow(Cooler);
    QCOMPARE(page.runsStarted(), runs);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(page.runsStarted(), runs + 1);
    QCOMPARE(page.lomoParameters().temperature, LxEffect::effect(Cooler).lomoParam.temperature);
}

// A photo larger than the viewer asks for: the preview (the whole photo
// made small) reaches the screen first, drawn over the photo's place, and
// the full-resolution result replaces it.
void TstAdjusting::previewFirstThenFullResult() {
    LxAdjustingFrame page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage after = largeScene(1600, 1200);
    page.setImage(after, after);
    QList<QSize> shown;
    QList<int> stages;
    // The lambda records each stage shown and the image size at that moment: stage 0 is the
    // preview and stage 1 the full result.
    connect(&page, &LxAdjustingFrame::resultShown, &page, [&](int stage) {
        stages << stage;
        shown << page.afterImage().size();
    });
    drag(page.slider(BRIGHTNESS_NAME), 30);
    // Waits up to 30 s for the full result.
    QTRY_VERIFY_WITH_TIMEOUT(stages.contains(1), 30000);
    QCOMPARE(stages.first(), 0);
    QVERIFY(shown.first().width() < after.width());
    // The preview's longest side is no larger than the viewer's longest side in device pixels.
    QVERIFY(qMax(shown.first().width(), shown.first().height()) <=
            qMax(page.viewer()->width(), page.viewer()->height()) * page.devicePixelRatio());
    // The viewer still reports the full photo's size while it shows the preview.
    QCOMPARE(page.viewer()->sourceSize(), after.size());
    QCOMPARE(page.afterImage(), reference(after, page));
    auto* hist = page.findChild<QHistogramWidget*>("histWidget");
    QHistogramWidget expected;
    expected.setImage(page.resultImage());
    // The histogram is rebuilt from the full-size result, not from the preview.
    QVERIFY(hist->bins() == expected.bins());
}

// Long work shows its step and progress over the viewer, with no modal
// dialog, and the overlay goes once the full result is there.
void TstAdjusting::longWorkShowsProgressOverTheViewer() {
    LxAdjustingFrame page;
    page.resize(900, 600);
    page.show();
    const QImage after = largeScene(1600, 1200);
    page.setImage(after, after);
    clickLook(page, SuperNature);
    // Applying the look opens no modal dialog.
    QVERIFY(!QApplication::activeModalWidget());
    // The first wait ends when the overlay appears or when the run is already done. The next check
    // requires the overlay, so a run too quick to show it fails the slot.
    QTRY_VERIFY_WITH_TIMEOUT(page.progressOverlay()->isVisible() || page.resultIsCurrent(), 30000);
    QVERIFY2(page.progressOverlay()->isVisible(), "the run ended before the overlay was due");
    QVERIFY(!page.findChild<QLabel*>("progressText")->text().isEmpty());
    // Up to 120 s for the full result, after which the overlay must be gone.
    QTRY_VERIFY_WITH_TIMEOUT(page.resultIsCurrent(), 120000);
    QVERIFY(!page.progressOverlay()->isVisible());
}

void TstAdjusting::saveWaitsForTheFullResult_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("waits, then writes the full result") << false;
    QTest::newRow("cancel gives up the save") << true;
}

void TstAdjusting::saveWaitsForTheFullResult() {
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    // Save goes through the dialog hook, which selects this path.
    g_savePath = dir.filePath(QStringLiteral("out.png"));
    LxAdjustingFrame page;
    page.resize(900, 600);
    page.show();
    const QImage after = largeScene(1600, 1200);
    page.setImage(after, after);
    clickLook(page, SuperBlackWhite);
    bool sawProgress = false;
    // Fires 50 ms into save(), which blocks in a modal progress dialog while the full result is
    // finished; cancelling there must abort the save.
    QTimer::singleShot(50, [&] {
        auto* waiting = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        sawProgress = waiting != nullptr;
        if (waiting && cancel) waiting->cancel();
    });
    // save returns how many files it wrote: 1, or 0 when cancelled.
    const int written = page.save();
    g_savePath.clear();
    QVERIFY(sawProgress);
    QCOMPARE(written, cancel ? 0 : 1);
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("out.png"))), !cancel);
    if (!cancel) {
        // The file carries a colour profile the reference has not: compare the pixels.
        QImage saved(dir.filePath(QStringLiteral("out.png")));
        // Clearing the colour space lets the pixels be compared with the reference, which carries
        // none.
        saved.setColorSpace(QColorSpace());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), reference(after, page));
    }
}

// Back while a long run is going leaves at once: the run is stopped, never
// waited for.
void TstAdjusting::backDuringWorkLeavesAtOnce() {
    LxAdjustingFrame page;
    page.show();
    const QImage after = largeScene(1600, 1200);
    page.setImage(after, after);
    clickLook(page, SuperNature);
    // Gives the look's run 100 ms to get under way.
    QTest::qWait(100);
    // With no unsaved result, Back asks nothing and leaves directly.
    page.unsavedResult = false;
    QSignalSpy finished(&page, &LxAdjustingFrame::finish);
    QElapsedTimer clock;
    clock.start();
    page.findChild<QAbstractButton*>("newButn")->click();
    // The look takes seconds at this size; leaving must not wait for it.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Leaving emits finish once and clears the shown image.
    QCOMPARE(finished.count(), 1);
    QVERIFY(page.afterImage().isNull());
}

void TstAdjusting::resultDuringViewOriginalIsShownAfterRelease() {
    LxAdjustingFrame page;
    page.show();
    QImage before(160, 120, QImage::Format_RGB888);
    before.fill(Qt::darkGreen);
    const QImage after = scene();
    // Before and after differ, so the view can tell which one it shows.
    page.setImage(before, after);
    auto* view = page.findChild<QAbstractButton*>("originalButn");
    // While the original button is held down, the view shows the before image.
    QTest::mousePress(view, Qt::LeftButton);
    QCOMPARE(page.afterImage(), before);
    // A result that arrives during the hold is kept back.
    drag(page.slider(BRIGHTNESS_NAME), 40);
    settle(page);
    QCOMPARE(page.afterImage(), before); // still held
    QTest::mouseRelease(view, Qt::LeftButton);
    QVERIFY(!view->isDown());
    const QImage expected = reference(after, page);
    // On release the latest result appears, and resultImage matches it.
    QCOMPARE(page.afterImage(), expected);
    QCOMPARE(page.resultImage(), expected);
}

void TstAdjusting::histogramFollowsResults() {
    LxAdjustingFrame page;
    page.show();
    const QImage after = scene();
    page.setThumbImage(after);
    page.setImage(after, after);
    auto* hist = page.findChild<QHistogramWidget*>("histWidget");
    QHistogramWidget expected;
    expected.setImage(after);
    // The page's histogram must equal, bin for bin, one built from the same image.
    QVERIFY(hist->bins() == expected.bins());
    // After a brightness drag to -80, the histogram follows the new result.
    drag(page.slider(BRIGHTNESS_NAME), -80);
    settle(page);
    expected.setImage(page.afterImage());
    QVERIFY(hist->bins() == expected.bins());
}

void TstAdjusting::beforeAfterToggle() {
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    auto* ba = page.findChild<QAbstractButton*>("baButn");
    // Each click of the before/after button flips the viewer's split mode.
    ba->click();
    QVERIFY(page.viewer()->isBA());
    ba->click();
    QVERIFY(!page.viewer()->isBA());
    // Left on before the new image, which must turn it off.
    ba->click();
    page.setImage(scene(), scene()); // a new image starts single
    QVERIFY(!page.viewer()->isBA());
}

void TstAdjusting::backPrompts_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<bool>("leaves");
    // Each row: whether the result is unsaved, the message box answer (0 when no box is expected),
    // the save file name, and whether the page leaves.
    QTest::newRow("saved result: no question") << false << 0 << "" << true;
    QTest::newRow("cancel stays") << true << int(QMessageBox::Cancel) << "" << false;
    QTest::newRow("discard leaves") << true << int(QMessageBox::Discard) << "" << true;
    // Save with no path queued: the dialog hook returns Rejected, so nothing is written and the
    // page stays.
    QTest::newRow("save, dialog cancelled: stays") << true << int(QMessageBox::Save) << "" << false;
    QTest::newRow("save, written: leaves") << true << int(QMessageBox::Save) << "out.png" << true;
}

void TstAdjusting::backPrompts() {
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, leaves);
    QTemporaryDir dir;
    // A file name becomes a path in the temporary folder; an empty one leaves g_savePath empty,
    // which cancels the dialog.
    g_savePath = savePath.isEmpty() ? QString() : dir.filePath(savePath);
    LxAdjustingFrame page;
    page.show();
    page.setImage(scene(), scene());
    page.unsavedResult = unsaved;
    QSignalSpy finished(&page, &LxAdjustingFrame::finish);
    QString question;
    // Answers only when a box is expected; with nothing unsaved, no box appears and the page
    // leaves at once.
    if (answer) answerNextBox(QMessageBox::StandardButton(answer), &question);
    page.findChild<QAbstractButton*>("newButn")->click();
    QCOMPARE(finished.count(), leaves ? 1 : 0);
    if (answer) QVERIFY(!question.isEmpty());
    if (leaves) {
        QVERIFY(page.afterImage().isNull());
    } else {
        // Staying keeps the image and the unsaved mark.
        QCOMPARE(page.afterImage(), scene());
        QVERIFY(page.unsavedResult);
    }
    // A written save holds the full 160 by 120 result.
    if (!g_savePath.isEmpty()) QCOMPARE(QImage(g_savePath).size(), QSize(160, 120));
    g_savePath.clear();
}

// An edit saved as a look and clicked later, here or on a page made anew
// from disk, gives back the same records and so the same pixels, in one step.
void TstAdjusting::savedLookGivesTheSameRecordsAndPixels() {
    const QImage after = scene();
    LxEffect edited;
    QImage editedImage;
    {
        LxAdjustingFrame page;
        page.show();
        Answers answers;
        page.setLookPrompts(answers.prompts());
        page.setImage(after, after);
        clickLook(page, Fresh);
        drag(page.slider(HIGHLIGHT_NAME), -30);
        drag(page.slider(SATURATION_NAME), 35);
        // A click on the detail check box adds one more change to the edit besides the sliders.
        page.findChild<QCheckBox*>("detailCheckBox")->click();
        settle(page);
        edited = shown(page);
        editedImage = page.afterImage();

        // The name prompt answers "Mine", so the look is saved as Mine.json.
        answers.names = {QStringLiteral("Mine")};
        QVERIFY(page.saveLook());
        QCOMPARE(lookFiles(), QStringList{"Mine.json"});
        auto* list = page.findChild<QListWidget*>("effectListWidget");
        QCOMPARE(list->count(), LxAdjustingFrame::builtInLooks + 1);
        // Saved looks follow the built-in ones, so the first sits at row 11.
        QCOMPARE(list->item(11)->toolTip(), QStringLiteral("Mine"));
        // Its thumbnail is the photo in that look, not the empty frame.
        page.waitForRuns();
        const QImage thumb = list->item(11)->icon().pixmap(QSize(320, 240)).toImage();
        QVERIFY(thumb.pixelColor(4, 4) != QColor(0x30, 0x30, 0x30));

        // Revert first, so that clicking the look has something to bring back.
        page.findChild<QAbstractButton*>("restoreButn")->click();
        settle(page);
        QVERIFY(page.afterImage() != editedImage);
        const int steps = page.undoStack()->count();
        clickLook(page, 11);
        // Applying the look is one history step named after it.
        QCOMPARE(page.undoStack()->count(), steps + 1);
        QCOMPARE(page.undoStack()->undoText(), QStringLiteral("Mine"));
        QCOMPARE(list->currentRow(), 11);
        QVERIFY(lxSameRecords(shown(page), edited));
        QCOMPARE(page.slider(SATURATION_NAME)->value(), 35);
        settle(page);
        QCOMPARE(page.afterImage(), editedImage);
    }
    // A second page, made after the first is destroyed, reads the look from disk and must
    // reproduce the same image.
    LxAdjustingFrame fresh;
    fresh.show();
    fresh.setImage(after, after);
    auto* list = fresh.findChild<QListWidget*>("effectListWidget");
    QCOMPARE(list->count(), LxAdjustingFrame::builtInLooks + 1);
    clickLook(fresh, 11);
    settle(fresh);
    QCOMPARE(fresh.afterImage(), editedImage);
}

void TstAdjusting::saveLookNames_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("warnings");
    const QStringList mine{"Mine.json"};
    // Each row: the names the prompt returns, whether "Mine" exists beforehand, the answer to the
    // replace question, whether the save succeeds, the files left and the number of warnings.
    QTest::newRow("new name") << QStringList{"Mine"} << false << false << true << mine << 0;
    QTest::newRow("spaces trimmed")
        << QStringList{"  Mine "} << false << false << true << mine << 0;
    QTest::newRow("cancelled") << QStringList{} << false << false << false << QStringList{} << 0;
    // A name of spaces only is trimmed to nothing and refused with one warning.
    QTest::newRow("empty refused")
        << QStringList{"   "} << false << false << false << QStringList{} << 1;
    // Keeping an existing look means the save returns false and the old file stays.
    QTest::newRow("same name kept") << QStringList{"Mine"} << true << false << false << mine << 0;
    QTest::newRow("same name replaced") << QStringList{"Mine"} << true << true << true << mine << 0;
}

void TstAdjusting::saveLookNames() {
    QFETCH(QStringList, names);
    QFETCH(bool, existing);
    QFETCH(bool, replace);
    QFETCH(bool, saved);
    QFETCH(QStringList, files);
    QFETCH(int, warnings);
    if (existing) saveInLibrary(QStringLiteral("Mine"), LxEffect::effect(Cooler));
    LxAdjustingFrame page;
    Answers answers;
    answers.names = names;
    answers.confirm = replace;
    page.setLookPrompts(answers.prompts());
    QVERIFY(!page.saveLook()); // no image yet
    page.setImage(scene(), scene());
    drag(page.slider(VIBRANCE_NAME), 25);
    QCOMPARE(page.saveLook(), saved);
    // The replace question comes only when the name is already taken.
    QCOMPARE(answers.questions.size(), existing ? 1 : 0);
    QCOMPARE(answers.warnings.size(), warnings);
    QCOMPARE(lookFiles(), files);
    const QList<LxSavedLook> looks = LxLookLibrary().looks();
    QCOMPARE(page.savedLooks().size(), looks.size());
    if (!looks.isEmpty()) {
        QCOMPARE(looks.first().name, QStringLiteral("Mine"));
        // A kept look still holds Cooler's records; a saved or replaced one holds the page's.
        const LxEffect expected = existing && !replace ? LxEffect::effect(Cooler) : shown(page);
        QVERIFY(lxSameRecords(looks.first().effect, expected));
    }
}

// Names are free text; the file under the looks folder is made only of
// safe characters, and the name itself lives in the file.
void TstAdjusting::unsafeNamesStayInTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Each unsafe character becomes one '_': "../x" gives "___x" and "/etc/x" gives "_etc_x". In
    // the accents row each accented letter turns to '_' while the space and digits stay.
    QTest::newRow("parent") << "../x"
                            << "___x.json";
    QTest::newRow("absolute") << "/etc/x"
                              << "_etc_x.json";
    QTest::newRow("dots only") << ".."
                               << "__.json";
    QTest::newRow("separators") << "a\\b:c*?"
                                << "a_b_c__.json";
    QTest::newRow("accents") << QString::fromUtf8("Été 2026") << "_t_ 2026.json";
    QTest::newRow("nothing safe") << QString::fromUtf8("夕焼け") << "___.json";
    // Names longer than 64 characters are cut to 64 in the file name.
    QTest::newRow("long") << QString(300, QLatin1Char('a'))
                          << QString(64, QLatin1Char('a')) + ".json";
}

void TstAdjusting::unsafeNamesStayInTheFolder() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("looks"));
    // The library works over a folder of its own that does not exist yet; the save creates it.
    LxLookLibrary library(folder);
    QString path, error;
    QVERIFY2(library.save({name, ownRecords()}, false, &path, &error), qPrintable(error));
    // The file sits directly in the looks folder, whatever the name held.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(lookFiles(folder), QStringList{file});
    // Nothing is made beside that folder under the root.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"looks"});
    const QList<LxSavedLook> looks = library.looks();
    QCOMPARE(looks.size(), 1);
    // The name read back is the original text, not the file name.
    QCOMPARE(looks.first().name, name);
    QVERIFY(lxSameRecords(looks.first().effect, ownRecords()));
    // Another name that comes to the same file gets a file of its own.
    QVERIFY(library.save({name + QStringLiteral("?"), LxEffect()}, false, &path, &error));
    QCOMPARE(library.looks().size(), 2);
}

// The menu of a saved look renames, removes and exports its file; built-in
// looks have none.
void TstAdjusting::renameDeleteAndExportActOnTheFile() {
    saveInLibrary(QStringLiteral("Beta"), LxEffect::effect(Cooler));
    saveInLibrary(QStringLiteral("Alpha"), ownRecords());
    LxAdjustingFrame page;
    Answers answers;
    page.setLookPrompts(answers.prompts());
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    // Eleven built-ins plus two saved looks. Saved ones are sorted by name, so Alpha is row 11 and
    // Beta row 12.
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->item(11)->toolTip(), QStringLiteral("Alpha")); // sorted by name
    // Built-in rows 0 and 10 have no menu.
    QVERIFY(!page.lookMenu(0));
    QVERIFY(!page.lookMenu(10));
    std::unique_ptr<QMenu> menu = page.lookMenu(11);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    // The menu holds rename, delete and export, in that order.
    QCOMPARE(actions.size(), 3);

    // Rename: the look moves to a file of its new name, records unchanged;
    // a name another look has is refused.
    answers.names = {QStringLiteral("Zeta")};
    // Renaming Alpha to Zeta re-sorts the list: Beta moves to row 11 and Zeta to row 12.
    actions.at(0)->trigger();
    QCOMPARE(lookFiles(), QStringList({"Beta.json", "Zeta.json"}));
    QCOMPARE(list->item(12)->toolTip(), QStringLiteral("Zeta"));
    QVERIFY(lxSameRecords(page.savedLooks().at(1).effect, ownRecords()));
    answers.names = {QStringLiteral("Zeta")};
    // Row 11 is now Beta; renaming it to the taken name Zeta is refused with a warning that names
    // Zeta, and both files stay.
    QVERIFY(!page.renameLook(11));
    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY(answers.warnings.first().contains(QStringLiteral("Zeta")));
    QCOMPARE(lookFiles(), QStringList({"Beta.json", "Zeta.json"}));

    // Export writes a look file elsewhere that reads back the same.
    QTemporaryDir elsewhere;
    answers.exportPath = elsewhere.filePath(QStringLiteral("shared.json"));
    // Exporting row 12, Zeta, writes to the queued path.
    page.lookMenu(12)->actions().at(2)->trigger();
    LxLook exported;
    QString error;
    QVERIFY2(LxLookFile::load(answers.exportPath, &exported, &error), qPrintable(error));
    QCOMPARE(exported.name, QStringLiteral("Zeta"));
    QVERIFY(lxSameRecords(exported.effect, ownRecords()));
    answers.exportPath.clear(); // cancelled
    // An empty export path makes exportLook return false.
    QVERIFY(!page.exportLook(12));

    // Delete asks first; no keeps the file.
    answers.confirm = false;
    // Row 11 is Beta; answering no keeps both files.
    QVERIFY(!page.deleteLook(11));
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY(answers.questions.first().contains(QStringLiteral("Beta")));
    QCOMPARE(lookFiles().size(), 2);
    answers.confirm = true;
    // With yes, the delete action removes Beta.json and its row, leaving Zeta at row 11.
    page.lookMenu(11)->actions().at(1)->trigger();
    QCOMPARE(lookFiles(), QStringList{"Zeta.json"});
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->item(11)->toolTip(), QStringLiteral("Zeta"));
}

// An imported file is checked by the look reader: a refused one is named
// with the field at fault and nothing is added.
void TstAdjusting::importLook_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fault");
    // The valid file is exactly what LxLookFile writes for "Shared" with ownRecords.
    const QByteArray valid = LxLookFile::toJson({QStringLiteral("Shared"), ownRecords()});
    QTest::newRow("valid") << valid << QString();
    QByteArray version = valid;
    // Each replacement takes effect only if toJson writes exactly this text; the 35 is ownRecords'
    // saturation.
    version.replace("\"version\": 1", "\"version\": 7");
    QTest::newRow("unknown version") << version << "version 7";
    QByteArray range = valid;
    range.replace("\"saturation\": 35", "\"saturation\": 500");
    QTest::newRow("field out of range") << range << "colour.saturation";
    // Truncated JSON and an empty file are both refused as not a look file.
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"velmora-look\", ") << "not a look file";
    QTest::newRow("empty file") << QByteArray() << "not a look file";
}

void TstAdjusting::importLook() {
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    QTemporaryDir elsewhere;
    // The file name differs from the look's name: warnings name the file, while the library stores
    // the look under the name inside it.
    const QString source = elsewhere.filePath(QStringLiteral("from a friend.json"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    LxAdjustingFrame page;
    page.show();
    Answers answers;
    answers.importPath = source;
    page.setLookPrompts(answers.prompts());
    page.setImage(scene(), scene());
    auto* list = page.findChild<QListWidget*>("effectListWidget");
    // importLook returns true only for the valid row.
    QCOMPARE(page.importLook(), fault.isEmpty());
    if (!fault.isEmpty()) {
        QCOMPARE(answers.warnings.size(), 1);
        const QString warning = answers.warnings.first();
        QVERIFY2(warning.contains(QStringLiteral("from a friend.json")), qPrintable(warning));
        QVERIFY2(warning.contains(fault), qPrintable(warning));
        QVERIFY(lookFiles().isEmpty());
        // A refused import adds neither a file nor a row.
        QCOMPARE(list->count(), LxAdjustingFrame::builtInLooks);
        return;
    }
    QVERIFY(answers.warnings.isEmpty());
    // The name inside the file decides the saved file: Shared.json.
    QCOMPARE(lookFiles(), QStringList{"Shared.json"});
    QCOMPARE(list->item(11)->toolTip(), QStringLiteral("Shared"));
    clickLook(page, 11);
    QVERIFY(lxSameRecords(shown(page), ownRecords()));
    // The same file again asks before it replaces the look.
    answers.confirm = false;
    QVERIFY(!page.importLook());
    QCOMPARE(answers.questions.size(), 1);
    QCOMPARE(lookFiles(), QStringList{"Shared.json"});
}

QTEST_MAIN(TstAdjusting)
#include "tst_adjusting.moc"
