/*
 * Main window that shows one of two pages in a single horizontal layout: a browser page for
 * importing bracketed sets and an adjusting page for editing the merged result. Choosing a set
 * starts an analysis thread under a modal waiting dialog; the result is kept in m_analysis and, on
 * success, handed to the adjusting page. m_currentFrame records which page is showing, and every
 * menu handler checks it before forwarding to that page. Both pages are made on first use, and
 * updateMenuActions is rerun after each page switch or zoom so that each action's enabled state
 * fits the page. The radiance-map and HDR exports run only when a merge of two or more files left
 * a map.
 */
#include "MainWindow.h"

#include "LxAboutDialog.h"
#include "LxAdjustingFrame.h"
#include "LxEnvironment.h"
#include "LxHDREngineController.h"
#include "LxHDRThread.h"
#include "LxHdrExport.h"
#include "LxHdrExportDialog.h"
#include "LxImageExport.h"
#include "LxFileController.h"
#include "LxLanguage.h"
#include "LxSettings.h"
#include "LxTilesFrame.h"
#include "MacOSAPI.h"
#include "MacOSUI.h"
#include "QWaitingDialog.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFutureWatcher>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace Ui {
// The window's form: a central widget whose bottom layout holds the pages.
struct MainWindow {
    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* menuWidget = nullptr;

    // Creates the central widget with a 32-pixel strip above a horizontal layout; browserFrame and
    // adjustingFrame add their pages to that layout later.
    void setupUi(QMainWindow* window) {
        window->setObjectName(QStringLiteral("MainWindow"));
        window->resize(1171, 644);
        window->setMinimumSize(800, 560);
        centralWidget = new QWidget(window);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        verticalLayout = new QVBoxLayout(centralWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        menuWidget = new QWidget(centralWidget);
        menuWidget->setObjectName(QStringLiteral("menuWidget"));
        menuWidget->setFixedHeight(32);
        verticalLayout->addWidget(menuWidget);
        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
        verticalLayout->addLayout(horizontalLayout);
        window->setCentralWidget(centralWidget);
        QMetaObject::connectSlotsByName(window);
    }
};
} // namespace Ui

namespace {
// Nearest integer, halves away from zero.
int roundHalfAway(double v) {
    // For example 1024.5 gives 1025 and -2.5 gives -3.
    return int(std::lround(v));
}
} // namespace

QSize MainWindow::initialSize(const QSize& available) {
    // Three quarters of each side, rounded twice: 1366 gives 4098, then 1024.5, then 1025; 768
    // gives 2304, then exactly 576.
    auto side = [](int d) { return roundHalfAway(roundHalfAway(3.0 * d) * 0.25); };
    return QSize(side(available.width()), side(available.height()));
}

QPoint MainWindow::centredPosition(const QSize& available, const QSize& window) {
    // Integer division truncates toward zero, and a window larger than the area gives a negative
    // offset: 800 against 1025 gives -225 / 2 = -112.
    return QPoint((available.width() - window.width()) / 2,
                  (available.height() - window.height()) / 2);
}

const char* MainWindow::errorKey(int errorCode) {
    // The key is passed through tr() in onHDRFinished, so it must be a translation source text.
    return lxHDRResultMessageKey(errorCode);
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow) {
    ui->setupUi(this);
    // Without a primary screen the window keeps the 1171 x 644 set by setupUi.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(initialSize(screen->availableGeometry().size()));
    initStyle();
    initMenu();
    // The strip stays hidden; the menus live in the window's menu bar.
    ui->menuWidget->hide();
    MacOSUI::SetUpWindowTitleBar(this, false);
    setWindowTitle(LxEnvironment::applicationName());
    // The interface follows its language: the toolkit's Arabic catalogue turns
    // the application right to left, and a window held left to right under
    // it mixes both directions (menus mirrored, texts clipped).
    setLayoutDirection(QGuiApplication::layoutDirection());
    browserFrame()->setVisible(true);
    m_currentFrame = BrowserFrame;
    // Needs the actions that initMenu created, so it must come after initMenu.
    updateMenuActions();
}

MainWindow::~MainWindow() {
    // Deleting a child widget here also removes it from the window's children, so the base class
    // does not delete it a second time.
    delete m_tilesFrame;
    m_tilesFrame = nullptr;
    delete m_adjustingFrame;
    m_adjustingFrame = nullptr;
    // ui is a plain struct, not a QObject, so nothing else frees it; the widgets it points to
    // belong to the window.
    delete ui;
}

void MainWindow::initStyle() {
    QFile file(QStringLiteral(":/qss/psblack.css"));
    // A missing resource leaves the default palette and no style sheet.
    if (!file.open(QFile::ReadOnly)) return;
    const QString sheet = QString::fromLatin1(file.readAll());
    // The sheet's first rule names the base colour of the palette.
    qApp->setPalette(QPalette(QColor(sheet.mid(20, 7))));
    qApp->setStyleSheet(sheet);
    file.close();
}

void MainWindow::initMenu() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("IDS_FILE"));
    m_importAction = file->addAction(tr("Import"), this, &MainWindow::import);
    m_importAction->setShortcut(QKeySequence::Open);
    m_recentMenu = file->addMenu(tr("Open Recent"));
    // m_recentMenu must be set before this call, because updateRecentMenu clears and refills it.
    updateRecentMenu();
    file->addSeparator();
    m_saveAction = file->addAction(tr("IDS_SAVE"), this, &MainWindow::save);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_exportMapAction =
        file->addAction(tr("Export Radiance Map…"), this, &MainWindow::exportRadianceMap);
    m_exportHdrAction = file->addAction(tr("Export HDR Image…"), this, &MainWindow::exportHdrImage);
    file->addSeparator();
    // Exit goes through close(), so closeEvent's save prompt applies to it as to the window's own
    // close button.
    QAction* quit = file->addAction(tr("E&xit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = bar->addMenu(tr("Edit"));
    // The editing page's history; the texts name the step ("Undo Saturation").
    m_undoAction = edit->addAction(tr("Undo"), this, [this] {
        // Outside the editing page the action does nothing; updateUndoActions also keeps it
        // disabled there.
        if (m_currentFrame == AdjustingFrame) adjustingFrame()->undoStack()->undo();
    });
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = edit->addAction(tr("Redo"), this, [this] {
        if (m_currentFrame == AdjustingFrame) adjustingFrame()->undoStack()->redo();
    });
    m_redoAction->setShortcuts(QKeySequence::Redo);
    edit->addSeparator();
    m_saveLookAction = edit->addAction(tr("Save Look…"), this, [this] {
        if (m_currentFrame == AdjustingFrame) adjustingFrame()->saveLook();
    });
    m_importLookAction = edit->addAction(tr("Import Look…"), this, [this] {
        if (m_currentFrame == AdjustingFrame) adjustingFrame()->importLook();
    });
    edit->addSeparator();
    // Uses the toolkit's own translation context for these texts instead of the application's
    // catalogue.
    edit->addAction(QCoreApplication::translate("QCocoaMenuItem", "Copy"), this,
                    [] { MacOSUI::copy(); })
        ->setShortcut(QKeySequence::Copy);
    edit->addAction(QCoreApplication::translate("QCocoaMenuItem", "Paste"), this,
                    [] { MacOSUI::paste(); })
        ->setShortcut(QKeySequence::Paste);
    // Besides the platform call, a focused item view is told to select all of its items.
    edit->addAction(QCoreApplication::translate("QCocoaMenuItem", "Select All"), this,
                    [] {
                        MacOSUI::selectAll();
                        if (auto* view =
                                qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
                            view->selectAll();
                    })
        ->setShortcut(QKeySequence::SelectAll);

    QMenu* view = bar->addMenu(tr("IDS_VIEW"));
    m_actualSizeAction = view->addAction(tr("Actual Size"), this, &MainWindow::zoomActual);
    // The shortcut text passes through tr(), so a translation may choose a different key.
    m_actualSizeAction->setShortcut(QKeySequence(tr("Ctrl+0"), QKeySequence::NativeText));
    m_fitInAction = view->addAction(tr("Fit In"), this, &MainWindow::zoomFit);
    m_fitInAction->setShortcut(QKeySequence(tr("Ctrl+9"), QKeySequence::NativeText));
    m_zoomInAction = view->addAction(tr("IDS_MENU_ZOOMIN"), this, &MainWindow::zoomIn);
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    // Auto-repeat keeps zooming while the shortcut is held down.
    m_zoomInAction->setAutoRepeat(true);
    m_zoomOutAction = view->addAction(tr("IDS_MENU_ZOOMOUT"), this, &MainWindow::zoomOut);
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    m_zoomOutAction->setAutoRepeat(true);

    QMenu* help = new QMenu(tr("IDS_HELP"), bar);
    help->addMenu(initLanguageOptions());
    help->addSeparator();
    help->addAction(tr("IDS_MENU_ONLINE_HELP"), this, &MainWindow::onlineHelp)
        ->setShortcut(QKeySequence::HelpContents);
    help->addAction(tr("IDS_MENU_FAQ"), this, &MainWindow::faq);
    help->addAction(tr("IDS_MENU_CCS"), this, &MainWindow::ccs);
    help->addSeparator();
    help->addAction(tr("IDS_ABOUT"), this, &MainWindow::about)->setMenuRole(QAction::AboutRole);
    bar->addMenu(help);
}

QMenu* MainWindow::initLanguageOptions() {
    const int checked = LxOEM::currentLanguage();
    auto* menu = new QMenu(tr("Language"), this);
    m_languageGroup = new QActionGroup(this);
    // Exclusive, so checking one language unchecks the one before.
    m_languageGroup->setExclusive(true);
    const QMap<int, QString> languages = LxOEM::languageMap();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        QAction* action = menu->addAction(LxOEM::languageName(QLocale::Language(it.key())));
        // The data holds the language key, which onLanguageTriggered stores as it is.
        action->setData(it.key());
        action->setCheckable(true);
        action->setChecked(it.key() == checked);
        m_languageGroup->addAction(action);
    }
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainWindow::onLanguageTriggered);
    return menu;
}

void MainWindow::onLanguageTriggered(QAction* action) {
    // Only the stored setting changes; the running interface keeps its language until the restart
    // the message asks for.
    LxSettings::defaultSettings()->setLanguage(action->data().toInt());
    QMessageBox::information(
        this, QGuiApplication::applicationDisplayName(),
        tr("The language is switched successfully, please restart your application."),
        QMessageBox::Ok);
}

LxTilesFrame* MainWindow::browserFrame() {
    // Made and connected once; later calls return the same page.
    if (!m_tilesFrame) {
        m_tilesFrame = new LxTilesFrame(this);
        ui->horizontalLayout->addWidget(m_tilesFrame);
        connect(m_tilesFrame, &LxTilesFrame::imageSelected, this, &MainWindow::onHDRImageSelected);
        // Each imported set becomes a recent set, and the menu is rebuilt so that it shows at
        // once.
        connect(m_tilesFrame, &LxTilesFrame::imported, this, [this](const QStringList& files) {
            LxSettings::defaultSettings()->addRecentSet(files);
            updateRecentMenu();
        });
    }
    return m_tilesFrame;
}

LxAdjustingFrame* MainWindow::adjustingFrame() {
    if (!m_adjustingFrame) {
        m_adjustingFrame = new LxAdjustingFrame(this);
        ui->horizontalLayout->addWidget(m_adjustingFrame);
        connect(m_adjustingFrame, &LxAdjustingFrame::finish, this, &MainWindow::finish);
        // All three history signals rerun updateUndoActions, so the enabled states and the texts
        // naming the step follow every change.
        QUndoStack* history = m_adjustingFrame->undoStack();
        connect(history, &QUndoStack::indexChanged, this, &MainWindow::updateUndoActions);
        connect(history, &QUndoStack::canUndoChanged, this, &MainWindow::updateUndoActions);
        connect(history, &QUndoStack::canRedoChanged, this, &MainWindow::updateUndoActions);
    }
    // The zoom actions are handed over on every call, not only when the page is made.
    m_adjustingFrame->m_actualSizeAction = m_actualSizeAction;
    m_adjustingFrame->m_fitInAction = m_fitInAction;
    m_adjustingFrame->m_zoomInAction = m_zoomInAction;
    m_adjustingFrame->m_zoomOutAction = m_zoomOutAction;
    return m_adjustingFrame;
}

namespace {
// During decoding the photo number is one-based and capped at the total: done 2 of 3 shows 3 of 3,
// and done 3 of 3 still shows 3 of 3. Any other value gives an empty text.
QString stepText(int step, int done, int total) {
    switch (LxAnalysisStep(step)) {
    case LxAnalysisStep::Decoding:
        return MainWindow::tr("Decoding photo %1 of %2…").arg(qMin(done + 1, total)).arg(total);
    case LxAnalysisStep::Aligning:
        return MainWindow::tr("Aligning…");
    case LxAnalysisStep::Merging:
        return MainWindow::tr("Merging…");
    case LxAnalysisStep::ToneMapping:
        return MainWindow::tr("Tone mapping…");
    }
    return QString();
}
} // namespace

void MainWindow::onHDRImageSelected(QStringList files) {
    // The dialog lives on this frame until exec returns; the progress lambda captures it by
    // reference and takes it as its context object.
    QWaitingDialog dialog(this);
    LxAnalysisRequest request;
    request.files = files;
    request.removeGhosts = browserFrame()->removeGhosts();
    auto* thread = new LxHDRThread(request);
    // A cancelled analysis may still be finishing when the next one starts;
    // each has its own controller and its result is dropped.
    connect(thread, &LxHDRThread::analysed, this, [this, thread](const LxAnalysisResult& result) {
        if (!thread->isCancelled()) onAnalysed(result);
    });
    connect(thread, &LxHDRThread::progressed, &dialog, [&dialog](int step, int done, int total) {
        dialog.setProgress(stepText(step, done, total),
                           LxAnalysisStep(step) == LxAnalysisStep::Decoding ? done : 0,
                           LxAnalysisStep(step) == LxAnalysisStep::Decoding ? total : 0);
    });
    // cancel is called straight from the dialog's signal in the GUI thread.
    connect(
        &dialog, &QWaitingDialog::cancelled, thread, [thread] { thread->cancel(); },
        Qt::DirectConnection);
    // The thread object deletes itself once its run ends, so nothing here keeps or frees it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, &dialog, &QWaitingDialog::finish);
    // isBusy is checked by openRecent, so no recent set opens while this analysis runs.
    browserFrame()->setBusy(true);
    // Started before exec so that its progress signals reach the dialog while the dialog runs its
    // own event loop.
    thread->start(QThread::InheritPriority);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setCancellable(true);
    // Opens at photo 1 of N with the bar at zero of N.
    dialog.setProgress(stepText(0, 0, int(files.size())), 0, int(files.size()));
    dialog.exec();
    browserFrame()->setBusy(false);
}

void MainWindow::onAnalysed(const LxAnalysisResult& result) {
    // A cancelled result leaves the earlier analysis in place.
    if (result.code == LxHDRCancelled) return;
    m_analysis = result;
    // The median is taken only when a merge left a radiance map; exportHdrImage passes it on as
    // the reference median.
    if (!result.radianceMap.empty())
        m_hdrReferenceMedian = LxHdrMapping::medianLinearLuminance(result.image);
    // The window shows the image; it needs no second copy.
    m_analysis.image = QImage();
    // The same image goes in as both before and after.
    onHDRFinished(result.image, result.image, result.code);
}

void MainWindow::showAnalysisMessage(const QString& text) {
    emit analysisMessage(text);
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text,
                             QMessageBox::Ok);
}

void MainWindow::onHDRFinished(QImage before, QImage after, int errorCode) {
    if (after.isNull() || errorCode != LxHDRSuccess) {
        // A photo that failed is named in the controller's own message.
        const QString detail = m_analysis.failureText;
        // The controller's own failure text takes precedence over the text looked up by error
        // code.
        const QString text = !detail.isEmpty() ? detail : tr(errorKey(errorCode));
        // Shown once the waiting dialog has gone.
        QTimer::singleShot(100, this, [this, text] { showAnalysisMessage(text); });
    } else {
        browserFrame()->hide();
        LxAdjustingFrame* page = adjustingFrame();
        page->show();
        m_currentFrame = AdjustingFrame;
        // The metadata source and the files are set before setImage, which may already read them.
        page->metadataSource = m_analysis.referenceFile;
        page->sourceFiles = m_analysis.files;
        page->setThumbImage(after);
        page->setImage(before, after);
        // Lets the page lay itself out and paint before the menu update below.
        QCoreApplication::processEvents();
    }
    updateMenuActions();
}

void MainWindow::finish(QFrame* frame) {
    // Only the adjusting page hands back to the browser; any other frame only refreshes the
    // actions.
    if (frame && frame == m_adjustingFrame) {
        m_adjustingFrame->hide();
        browserFrame()->show();
        m_currentFrame = BrowserFrame;
    }
    updateMenuActions();
}

void MainWindow::import() {
    if (m_currentFrame == BrowserFrame) browserFrame()->import();
}

void MainWindow::save() {
    if (m_currentFrame == AdjustingFrame) adjustingFrame()->save();
}

// A radiance map exists only after a bracketing merge; Single Photo Mode has none.
bool MainWindow::haveRadianceMap() const {
    // Needs both a merge of at least two files and a non-empty map, so one photo never counts even
    // when it has a map.
    return m_analysis.files.size() >= 2 && !m_analysis.radianceMap.empty();
}

void MainWindow::exportRadianceMap() {
    if (m_currentFrame != AdjustingFrame || !haveRadianceMap()) return;
    LxSettings* settings = LxSettings::defaultSettings();
    QString path;
    // Only a dialog result of 1 with a non-empty path goes ahead; anything else returns without a
    // message.
    if (LxFileController::saveRadianceMapDialog(this, path, settings->lastSaveDir()) != 1 ||
        path.isEmpty())
        return;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        LxImageExport::writeRadianceMap(m_analysis.radianceMap, path, &error, m_analysis.files);
    // The cursor is restored before any warning appears.
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), error,
                             QMessageBox::Ok);
        return;
    }
    // The folder is remembered only after a successful write.
    settings->setLastSaveDir(QFileInfo(path).absolutePath());
}

void MainWindow::exportHdrImage() {
    if (m_currentFrame != AdjustingFrame || !haveRadianceMap()) return;
    LxHdrExportDialog choices(this);
    if (choices.exec() != QDialog::Accepted) return;
    // The choices are stored even if the file dialog that follows is cancelled.
    choices.remember();
    LxSettings* settings = LxSettings::defaultSettings();
    QString path;
    if (LxFileController::saveHdrImageDialog(this, path, settings->lastSaveDir(),
                                             choices.suffix()) != 1 ||
        path.isEmpty())
        return;
    LxHdrExportOptions options;
    options.peak = choices.peak();
    // When haveRadianceMap holds, this median was computed in the same onAnalysed call that stored
    // the map.
    options.referenceMedian = m_hdrReferenceMedian;
    options.metadataSource = m_analysis.referenceFile;
    options.sourceFiles = m_analysis.files;
    // Encoding takes seconds: it runs beside the window, which waits with a
    // busy dialog instead of freezing.
    const cv::Mat map = m_analysis.radianceMap;
    QFutureWatcher<QString> watcher;
    // A 0 to 0 range shows a busy indicator, and the null cancel text leaves out the cancel
    // button.
    QProgressDialog busy(tr("Exporting the HDR image…"), QString(), 0, 0, this);
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(0);
    // Connected before the future is set, so the signal that closes the dialog is in place when
    // the task ends.
    connect(&watcher, &QFutureWatcher<QString>::finished, &busy, &QProgressDialog::accept);
    watcher.setFuture(QtConcurrent::run([map, path, options] {
        QString error;
        // An empty string stands for success, so a failure must carry a non-empty message to be
        // shown.
        return LxHdrExport::write(map, path, options, &error) ? QString() : error;
    }));
    busy.exec();
    // exec can return before the task ends if the dialog is closed some other way; waiting here
    // makes result() ready.
    watcher.waitForFinished();
    const QString error = watcher.result();
    if (!error.isEmpty()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), error,
                             QMessageBox::Ok);
        return;
    }
    settings->setLastSaveDir(QFileInfo(path).absolutePath());
}

void MainWindow::zoomActual() {
    if (m_currentFrame == AdjustingFrame) adjustingFrame()->zoomActual();
    updateMenuActions();
}

void MainWindow::zoomFit() {
    if (m_currentFrame == AdjustingFrame) adjustingFrame()->zoomFit();
    updateMenuActions();
}

namespace {
// "IMG_0101.CR2" or "IMG_0101.CR2 … IMG_0103.CR2 (3)".
QString recentLabel(const QStringList& files) {
    const QString first = QFileInfo(files.first()).fileName();
    if (files.size() == 1) return first;
    return QStringLiteral("%1 … %2 (%3)")
        .arg(first, QFileInfo(files.last()).fileName())
        .arg(files.size());
}
} // namespace

void MainWindow::updateRecentMenu() {
    m_recentMenu->clear();
    const QList<QStringList> sets = LxSettings::defaultSettings()->recentSets();
    for (int i = 0; i < sets.size(); ++i) {
        // The lambda keeps only the index; openRecent reads the sets from the settings again and
        // checks that index against them.
        QAction* action =
            m_recentMenu->addAction(recentLabel(sets[i]), this, [this, i] { openRecent(i); });
        action->setToolTip(sets[i].join(QLatin1Char('\n')));
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(tr("Clear Menu"), this, [this] {
        LxSettings::defaultSettings()->setRecentSets({});
        updateRecentMenu();
    });
    // Clear Menu is disabled while there are no sets.
    clear->setEnabled(!sets.isEmpty());
    m_recentMenu->setEnabled(m_currentFrame == BrowserFrame);
}

void MainWindow::openRecent(int index) {
    // Ignored on the editing page and while an analysis is running.
    if (m_currentFrame != BrowserFrame || browserFrame()->isBusy()) return;
    LxSettings* settings = LxSettings::defaultSettings();
    QList<QStringList> sets = settings->recentSets();
    if (index < 0 || index >= sets.size()) return;
    QStringList present;
    // Keeps the files still on disk: with three files of which one has gone, the set shrinks to
    // two and the message reports 1.
    for (const QString& file : sets[index])
        if (QFileInfo(file).isFile()) present << file;
    const int gone = int(sets[index].size() - present.size());
    // What is gone is forgotten, so the menu never offers it again.
    if (present.isEmpty())
        sets.removeAt(index);
    else
        sets[index] = present;
    // The trimmed or shortened list is saved before the menu is rebuilt from it.
    settings->setRecentSets(sets);
    updateRecentMenu();
    if (gone > 0)
        showAnalysisMessage(present.isEmpty()
                                ? tr("The photos of this set are no longer where they were; it "
                                     "was removed from the menu.")
                                : tr("Photos of this set that are no longer where they were "
                                     "were left out: %1.")
                                      .arg(gone));
    // Only the files still present are reopened.
    if (!present.isEmpty()) browserFrame()->reopen(present);
}

void MainWindow::zoomIn() {
    if (m_currentFrame == AdjustingFrame) adjustingFrame()->zoomIn();
    updateMenuActions();
}

void MainWindow::zoomOut() {
    if (m_currentFrame == AdjustingFrame) adjustingFrame()->zoomOut();
    updateMenuActions();
}

void MainWindow::updateUndoActions() {
    // Returns until initMenu has made the actions, since the history signals can arrive before
    // then.
    if (!m_undoAction) return;
    const QUndoStack* history = m_currentFrame == AdjustingFrame && m_adjustingFrame
                                    ? m_adjustingFrame->undoStack()
                                    : nullptr;
    const bool canUndo = history && history->canUndo();
    const bool canRedo = history && history->canRedo();
    m_undoAction->setEnabled(canUndo);
    m_redoAction->setEnabled(canRedo);
    // The history's step text is appended, for example Undo Saturation; with nothing to undo the
    // plain text returns.
    m_undoAction->setText(canUndo ? tr("Undo %1").arg(history->undoText()) : tr("Undo"));
    m_redoAction->setText(canRedo ? tr("Redo %1").arg(history->redoText()) : tr("Redo"));
}

void MainWindow::updateMenuActions() {
    if (m_currentFrame == AdjustingFrame) {
        m_importAction->setEnabled(false);
        m_saveAction->setEnabled(true);
        m_exportMapAction->setEnabled(haveRadianceMap());
        m_exportHdrAction->setEnabled(haveRadianceMap());
        // On the editing page the zoom actions' states are left to the page itself.
        adjustingFrame()->updateZoomAction();
    } else {
        m_saveAction->setEnabled(false);
        m_exportMapAction->setEnabled(false);
        m_exportHdrAction->setEnabled(false);
        m_importAction->setEnabled(true);
        // No zoom action works on the browser page.
        for (QAction* a : {m_actualSizeAction, m_fitInAction, m_zoomInAction, m_zoomOutAction})
            a->setEnabled(false);
    }
    m_recentMenu->setEnabled(m_currentFrame == BrowserFrame);
    const bool looks =
        m_currentFrame == AdjustingFrame && m_adjustingFrame && m_adjustingFrame->canEditLooks();
    m_saveLookAction->setEnabled(looks);
    m_importLookAction->setEnabled(looks);
    updateUndoActions();
}

namespace {
// Null means pages go to QDesktopServices; setUrlOpener can replace that route for the whole
// process.
MainWindow::UrlOpener g_urlOpener = nullptr;
} // namespace

void MainWindow::setUrlOpener(UrlOpener opener) {
    g_urlOpener = opener;
}

void MainWindow::openPage(LxEnvironment::Page page) {
    const QUrl url = LxEnvironment::pageUrl(page, LxOEM::entry(LxOEM::currentLanguage()).webCode);
    // Success from either route ends here; only a failure falls through to the message.
    if (g_urlOpener ? g_urlOpener(url) : QDesktopServices::openUrl(url)) return;
    // Without a browser the toolkit only writes to standard error, which a
    // user started from the desktop never sees.
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                             tr("No web browser could be started to show this page. You can open "
                                "it yourself:\n%1")
                                 .arg(QDir::toNativeSeparators(url.toLocalFile())),
                             QMessageBox::Ok);
}

void MainWindow::onlineHelp() {
    openPage(LxEnvironment::Page::OnlineHelp);
}
void MainWindow::faq() {
    openPage(LxEnvironment::Page::Faq);
}
void MainWindow::ccs() {
    openPage(LxEnvironment::Page::Support);
}

void MainWindow::about() {
    auto link = [](const QUrl& url) {
        // The same address serves as the link's target and its visible text.
        const QString address = url.toString();
        return QStringLiteral("<a style=\"color: #3399FF;\" href=\"%1\">%1</a>").arg(address);
    };
    const QString web = LxOEM::entry(LxOEM::currentLanguage()).webCode;
    QMap<AboutSection, QString> sections;
    sections.insert(AboutTitle, LxEnvironment::applicationName());
    sections.insert(AboutVersion, tr("Version: %1").arg(MacOSAPI::version()));
    sections.insert(AboutHomePage, link(LxEnvironment::pageUrl(LxEnvironment::Page::Home, web)));
    sections.insert(AboutSupport, link(LxEnvironment::pageUrl(LxEnvironment::Page::Support, web)));
    sections.insert(AboutCopyright, LxEnvironment::applicationCopyright());
    sections.insert(AboutLogo, QStringLiteral(":/ux/icon/icon_hdr_logo.png"));
    LxAboutDialog::about(this, sections);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closes at once while browsing, when no editing page exists, or when the result holds no
    // unsaved changes.
    if (m_currentFrame == BrowserFrame || !m_adjustingFrame || !m_adjustingFrame->unsavedResult) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(
        this, QGuiApplication::applicationDisplayName(), tr("IDS_SAVE_PROMPT"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        // A save that fails keeps the window open.
        if (m_adjustingFrame->save())
            event->accept();
        else
            event->ignore();
    } else if (answer == QMessageBox::Cancel) {
        event->ignore();
    } else {
        // Discard closes without saving.
        event->accept();
    }
}
