/*
 * Builds the import page around a button group for the two modes, the import, remove and Next
 * buttons and the thumbnail list. Photos come in through import(), drops, reopen() or direct calls
 * to importPaths(). importPaths() expands folders and counts unsupported files, then addFiles()
 * drops duplicates and hands the new items to the list. The list's selection count enables Remove
 * and Next, and Next checks that count against m_mode before emitting imageSelected. m_mode
 * changes only in onModeToggled, driven by the button group, while m_busy only gates drops.
 */
#include "LxTilesFrame.h"
#include "ui_LxTilesFrame.h"

#include "LxCommon.h"
#include "LxFileController.h"
#include "LxImageFileItem.h"
#include "LxSettings.h"
#include "LxThumbsViewer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {
// Local files among dropped URLs; anything else (web links) is not ours.
QStringList localPaths(const QMimeData* mime) {
    // Empty when there is no MIME data or it holds no URLs, which the drag handlers treat as
    // nothing to accept.
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

// Shared by the import and remove buttons: flat and borderless, darker under the pointer.
const char* const kToolButtonStyle = "QToolButton {background-color:transparent; border:none; "
                                     "border-radius:2px;}QToolButton:hover "
                                     "{background-color:#333333;}";

// A 40 x 40 radio indicator that shows the `checked` image while checked and the `unchecked` one
// otherwise; the two arguments fill %1 and %2 in that order.
QString modeButtonStyle(const QString& checked, const QString& unchecked) {
    return QStringLiteral("QRadioButton::indicator {width:40px;height:40px;border-radius:0px}"
                          "QRadioButton::indicator:checked {image: url(%1);}"
                          "QRadioButton::indicator:unchecked {image: url(%2);}")
        .arg(checked, unchecked);
}
} // namespace

LxTilesFrame::LxTilesFrame(QWidget* parent) : QFrame(parent), ui(new Ui::LxTilesFrame) {
    // setupUi must run before initFrame, which styles and wires the widgets it creates.
    ui->setupUi(this);
    initFrame();
}

LxTilesFrame::~LxTilesFrame() = default;

void LxTilesFrame::initFrame() {
    ui->fotoButton->setToolTip(tr("Single Photo Mode"));
    ui->fotoButton->setStyleSheet(modeButtonStyle(QStringLiteral(":/ux/icon/icon_image_high.png"),
                                                  QStringLiteral(":/ux/icon/icon_image.png")));
    ui->hdrButton->setToolTip(tr("Bracketing Mode"));
    ui->hdrButton->setStyleSheet(modeButtonStyle(QStringLiteral(":/ux/icon/icon_hdr_high.png"),
                                                 QStringLiteral(":/ux/icon/icon_hdr.png")));
    // The check box must exist before the group is connected: setChecked below fires idToggled,
    // and onModeToggled shows or hides the box.
    initGhostCheck();
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    // The ids are the values m_mode takes: 0 for Bracketing, 1 for Single Photo.
    m_modeGroup->addButton(ui->hdrButton, 0);
    m_modeGroup->addButton(ui->fotoButton, 1);
    connect(m_modeGroup, &QButtonGroup::idToggled, this, &LxTilesFrame::onModeToggled);
    // Starts in Bracketing Mode; through onModeToggled this also sets the note and the check box's
    // visibility.
    m_modeGroup->button(0)->setChecked(true);

    ui->selectTileButn->setToolTip(tr("Import"));
    ui->selectTileButn->setFocusPolicy(Qt::NoFocus);
    ui->selectTileButn->setStyleSheet(QLatin1String(kToolButtonStyle));
    ui->removeTileButn->setToolTip(tr("IDS_REMOVE_PHOTOS"));
    ui->removeTileButn->setFocusPolicy(Qt::NoFocus);
    // Remove and Next stay disabled until the list reports a selection to onListSelectionChanged.
    ui->removeTileButn->setEnabled(false);
    ui->removeTileButn->setStyleSheet(QLatin1String(kToolButtonStyle));

    ui->nextButn->setText(tr("IDS_NEXT"));
    ui->nextButn->setEnabled(false);
    ui->nextButn->setDefault(true);
    ui->nextButn->setFixedSize(96, 40);
    ui->nextButn->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: #439cf3;border: 1px;border-radius:2px}"
        "QPushButton:pressed{background-color: gray;}QPushButton:disabled{background-color: "
        "#303030;border: 1px;border-color:black;border-radius:2px}"));

    LxThumbsViewer* view = ui->tileListView;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(120, 120));
    view->setLoadingIcon(QStringLiteral(":/ux/icon/icon_loading.png"));
    view->setLoadFailedIcon(QStringLiteral(":/ux/icon/icon_loading_error.png"));
    view->setPlaceholderText(tr("Drop photos or folders here, or click Import to add photos."));
    view->setStyleSheet(
        QStringLiteral("QListView::Item{padding-top:0px; padding-bottom:0px; }"
                       "QListView::Item:hover{background:rgb(79,79,79); }"
                       "QListView::Item:selected{background:rgb(79,79,79); }"
                       "QListView::item:selected:!active{background:rgb(49,49,49); }"));
    connect(view, &LxThumbsViewer::selectionCountChanged, this,
            &LxTilesFrame::onListSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &LxTilesFrame::onListDoubleClicked);
    setAcceptDrops(true);
}

// Beside the mode note; remembered across sessions, shown in Bracketing Mode.
void LxTilesFrame::initGhostCheck() {
    m_ghostCheck = new QCheckBox(tr("Remove ghosts"), this);
    m_ghostCheck->setObjectName(QStringLiteral("ghostCheck"));
    m_ghostCheck->setToolTip(
        tr("Leave out people, leaves or cars that moved between the exposures."));
    m_ghostCheck->setFocusPolicy(Qt::NoFocus);
    // Read once here and written back on every toggle, so the choice outlives the session.
    m_ghostCheck->setChecked(LxSettings::defaultSettings()->removeGhosts());
    connect(m_ghostCheck, &QCheckBox::toggled, this,
            [](bool on) { LxSettings::defaultSettings()->setRemoveGhosts(on); });
    ui->horizontalLayout->addWidget(m_ghostCheck);
}

bool LxTilesFrame::removeGhosts() const {
    // A checked box counts only in Bracketing Mode; in Single Photo Mode the answer is false while
    // the box keeps its state.
    return m_mode == 0 && m_ghostCheck->isChecked();
}

void LxTilesFrame::on_selectTileButn_clicked() {
    import();
}

void LxTilesFrame::import() {
    QStringList files;
    LxSettings* settings = LxSettings::defaultSettings();
    // A cancelled dialog or an empty choice imports nothing and keeps the remembered folder.
    if (!LxFileController::openImageDialog(this, files, settings->lastOpenTileDir(),
                                           QFileDialog::ExistingFiles) ||
        files.isEmpty())
        return;
    // The next dialog opens in the folder of the first chosen file.
    settings->setLastOpenTileDir(QFileInfo(files.first()).path());
    importPaths(files);
}

int LxTilesFrame::addFiles(const QStringList& files) {
    // Listed paths in the order they were added, so duplicates are checked against the source
    // model rather than the sorted or filtered view.
    QStringList known;
    for (const auto& item : ui->tileListView->getAllThumbnails(false))
        known << item->path();
    QList<LxThumbsViewer::ItemPtr> fresh;
    for (const QString& path : files) {
        // A second copy of a path in one hand-over is as much a duplicate as
        // one already listed.
        if (known.contains(path, Qt::CaseInsensitive) || !LxCommon::isSupportedFile(path)) continue;
        fresh.append(std::make_shared<LxImageFileItem>(path));
        known << path;
    }
    // With nothing new, the view, its focus and its selection stay untouched.
    if (fresh.isEmpty()) return 0;
    ui->tileListView->addThumbs(fresh);
    ui->tileListView->setFocus();
    return int(fresh.size());
}

int LxTilesFrame::importPaths(const QStringList& paths) {
    QStringList files;
    int unsupported = 0;
    auto take = [&](const QString& path) {
        if (LxCommon::isSupportedFile(path))
            files << path;
        else
            ++unsupported;
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A folder contributes only its files, not its subfolders, sorted by name ignoring case.
        if (info.isDir()) {
            const QDir folder(path);
            for (const QString& name :
                 folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware))
                take(folder.filePath(name));
        } else {
            // Other paths are made absolute before the supported-type check.
            take(info.absoluteFilePath());
        }
    }
    // Taken before adding: only a page that was empty gets its mode and selection chosen for it.
    const bool wasEmpty = ui->tileListView->model()->rowCount() == 0;
    const int added = addFiles(files);
    // Only unsupported types are counted; duplicates skipped by addFiles are not, and the message
    // appears even when nothing was added.
    if (unsupported > 0)
        showMessage(tr("Files skipped because their type is not supported: %1").arg(unsupported));
    if (added == 0) return 0;
    // Photos the user already gathered keep the mode and selection they chose.
    if (wasEmpty) {
        // Exactly two photos fit neither mode and leave the current mode as it is.
        if (added == 1)
            m_modeGroup->button(1)->setChecked(true);
        else if (added >= 3)
            m_modeGroup->button(0)->setChecked(true);
        ui->tileListView->selectAll();
    }
    QStringList listed;
    for (const auto& item : ui->tileListView->getAllThumbnails(false))
        listed << item->path();
    // addThumbs appends to the source model, so the new photos are the last `added` entries: with
    // 5 listed and 2 added, mid(3) gives the fourth and fifth.
    emit imported(listed.mid(listed.size() - added));
    return added;
}

int LxTilesFrame::reopen(const QStringList& files) {
    // Selecting and removing every tile empties the list, so importPaths sees an empty page and
    // picks the mode and selection afresh.
    ui->tileListView->selectAll();
    ui->tileListView->removeSelected();
    return importPaths(files);
}

void LxTilesFrame::dragEnterEvent(QDragEnterEvent* event) {
    // While busy, or when the drag carries no local files, the drag is refused.
    if (!m_busy && !localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void LxTilesFrame::dragMoveEvent(QDragMoveEvent* event) {
    // The same test on every move, so the answer follows m_busy while the drag hovers.
    if (!m_busy && !localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void LxTilesFrame::dropEvent(QDropEvent* event) {
    const QStringList paths = localPaths(event->mimeData());
    // Checked again at the drop, since m_busy may have changed after the drag entered.
    if (m_busy || paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    importPaths(paths);
}

void LxTilesFrame::keyPressEvent(QKeyEvent* event) {
    // The list passes on the keys it has no use for.
    switch (event->key()) {
    // Delete and Backspace act as Remove, and Return and Enter act as Next, only while those
    // buttons are enabled; the keys are accepted either way, so they go no further up.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (ui->removeTileButn->isEnabled()) on_removeTileButn_clicked();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ui->nextButn->isEnabled()) on_nextButn_clicked();
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void LxTilesFrame::showMessage(const QString& text) {
    // Modal; returns once the user presses OK.
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text,
                             QMessageBox::Ok);
}

void LxTilesFrame::on_nextButn_clicked() {
    const QList<LxThumbsViewer::ItemPtr> selected = ui->tileListView->getSelectedThumbs();
    // With no selection nothing happens and no message is shown.
    if (selected.isEmpty()) return;
    QStringList files;
    // Single Photo Mode takes exactly one photo and Bracketing Mode at least three, so two
    // selected photos in Bracketing Mode give the message and no signal.
    if (m_mode == 1) {
        if (selected.size() > 1) {
            showMessage(tr("For Single photo mode, you only need select one photo."));
            return;
        }
        files << selected.first()->path();
    } else {
        if (selected.size() < 3) {
            showMessage(tr("For Bracketing mode, you need select at least 3 photos with different "
                           "exposures."));
            return;
        }
        // Paths in the order getSelectedThumbs returns them.
        for (const auto& item : selected)
            files << item->path();
    }
    emit imageSelected(files);
}

void LxTilesFrame::on_removeTileButn_clicked() {
    ui->tileListView->removeSelected();
}

void LxTilesFrame::onListSelectionChanged(int count) {
    // `count` is the number of selected indexes the list reports; any selection enables both
    // buttons.
    ui->nextButn->setEnabled(count > 0);
    ui->removeTileButn->setEnabled(count > 0);
}

void LxTilesFrame::onListDoubleClicked(const QModelIndex&) {
    // A double-click acts only in Single Photo Mode, going through the same checks as Next.
    if (m_mode == 1) on_nextButn_clicked();
}

void LxTilesFrame::onModeToggled(int id, bool checked) {
    // idToggled also fires for the button being unchecked; only the checked one sets m_mode.
    if (!checked) return;
    m_mode = id;
    m_ghostCheck->setVisible(id == 0);
    QString note = id == 1 ? tr("Single photo mode.")
                           : tr("Bracketing Mode.\r\nPlease select 3 or more photos with "
                                "different exposures.");
    // The catalogue keeps the CR of the key; drawn in a right-to-left line it
    // pushes the line's first letter out of the label.
    note.remove(QLatin1Char('\r'));
    ui->noteLabel->setText(note);
}
