#include "LxTilesFrame.h"

#include "LxCommon.h"
#include "LxFileController.h"
#include "LxSettings.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char* const kToolButtonStyle = "QToolButton {background-color:transparent; border:none; "
                                     "border-radius:2px;}QToolButton:hover "
                                     "{background-color:#333333;}";
const char* const kLineStyle =
    "QFrame\n{\n\tborder:none;\n\tbackground-color:black;\n\tmax-height : 1px;\n}";

QString modeButtonStyle(const QString& checked, const QString& unchecked) {
    return QStringLiteral("QRadioButton::indicator {width:40px;height:40px;border-radius:0px}"
                          "QRadioButton::indicator:checked {image: url(%1);}"
                          "QRadioButton::indicator:unchecked {image: url(%2);}")
        .arg(checked, unchecked);
}

QFrame* horizontalLine(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QLatin1String(kLineStyle));
    return line;
}
} // namespace

LxTilesFrame::LxTilesFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("LxTilesFrame"));
    resize(856, 272);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("toolbarWidget"));
    toolbar->setFixedHeight(32);
    auto* toolLayout = new QHBoxLayout(toolbar);
    toolLayout->setSpacing(9);
    toolLayout->setContentsMargins(9, 0, 9, 0);
    m_selectButton = new QToolButton(toolbar);
    m_selectButton->setObjectName(QStringLiteral("selectTileButn"));
    m_selectButton->setIcon(QIcon(QStringLiteral(":/ux/icon/icon_open.png")));
    m_selectButton->setFixedSize(24, 24);
    m_removeButton = new QToolButton(toolbar);
    m_removeButton->setObjectName(QStringLiteral("removeTileButn"));
    QIcon removeIcon(QStringLiteral(":/ux/icon/icon_remove.png"));
    removeIcon.addFile(QStringLiteral(":/ux/icon/icon_remove_disable.png"), QSize(), QIcon::Disabled);
    m_removeButton->setIcon(removeIcon);
    m_removeButton->setFixedSize(24, 24);
    toolLayout->addWidget(m_selectButton);
    toolLayout->addWidget(m_removeButton);
    toolLayout->addStretch();
    layout->addWidget(toolbar);
    layout->addWidget(horizontalLine(this, "line_2"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("tileListView"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list, 1);
    layout->addWidget(horizontalLine(this, "bottomLine"));

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(9);
    bottom->setContentsMargins(12, 6, 12, 6);
    m_hdrButton = new QRadioButton(this);
    m_hdrButton->setObjectName(QStringLiteral("hdrButton"));
    m_fotoButton = new QRadioButton(this);
    m_fotoButton->setObjectName(QStringLiteral("fotoButton"));
    auto* modeLine = new QFrame(this);
    modeLine->setObjectName(QStringLiteral("line"));
    modeLine->setFrameShape(QFrame::VLine);
    modeLine->setMaximumSize(1, 40);
    modeLine->setStyleSheet(QStringLiteral(
        "QFrame\n{\n\tborder:none;\n\tbackground-color:rgb(64,64,64);\n\tmax-width : 1px;\n}"));
    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setMinimumWidth(600);
    m_noteLabel->setWordWrap(true);
    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("nextButn"));
    m_nextButton->setLayoutDirection(Qt::RightToLeft);
    bottom->addWidget(m_hdrButton);
    bottom->addWidget(m_fotoButton);
    bottom->addWidget(modeLine);
    bottom->addWidget(m_noteLabel, 1);
    bottom->addStretch();
    bottom->addWidget(m_nextButton);
    layout->addLayout(bottom);

    QMetaObject::connectSlotsByName(this);
    initFrame();
}

LxTilesFrame::~LxTilesFrame() = default;

void LxTilesFrame::initFrame() {
    m_fotoButton->setToolTip(tr("Single Photo Mode"));
    m_fotoButton->setStyleSheet(modeButtonStyle(QStringLiteral(":/ux/icon/icon_image_high.png"),
                                                QStringLiteral(":/ux/icon/icon_image.png")));
    m_hdrButton->setToolTip(tr("Bracketing Mode"));
    m_hdrButton->setStyleSheet(modeButtonStyle(QStringLiteral(":/ux/icon/icon_hdr_high.png"),
                                               QStringLiteral(":/ux/icon/icon_hdr.png")));
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_hdrButton, 0);
    m_modeGroup->addButton(m_fotoButton, 1);
    connect(m_modeGroup, &QButtonGroup::idToggled, this, &LxTilesFrame::onModeToggled);
    m_modeGroup->button(0)->setChecked(true);

    m_selectButton->setToolTip(tr("Import"));
    m_selectButton->setFocusPolicy(Qt::NoFocus);
    m_selectButton->setStyleSheet(QLatin1String(kToolButtonStyle));
    m_removeButton->setToolTip(tr("IDS_REMOVE_PHOTOS"));
    m_removeButton->setFocusPolicy(Qt::NoFocus);
    m_removeButton->setEnabled(false);
    m_removeButton->setStyleSheet(QLatin1String(kToolButtonStyle));

    m_nextButton->setText(tr("IDS_NEXT"));
    m_nextButton->setEnabled(false);
    m_nextButton->setDefault(true);
    m_nextButton->setFixedSize(96, 40);
    m_nextButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: #439cf3;border: 1px;border-radius:2px}"
        "QPushButton:pressed{background-color: gray;}QPushButton:disabled{background-color: "
        "#303030;border: 1px;border-color:black;border-radius:2px}"));

    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { onListSelectionChanged(int(m_list->selectedItems().size())); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_mode == 1) on_nextButn_clicked();
    });
}

void LxTilesFrame::on_selectTileButn_clicked() { import(); }

QStringList LxTilesFrame::paths() const {
    QStringList result;
    for (int i = 0; i < m_list->count(); ++i) result << m_list->item(i)->data(Qt::UserRole).toString();
    return result;
}

int LxTilesFrame::addFiles(const QStringList& files) {
    const QStringList existing = paths();
    QListWidgetItem* first = nullptr;
    int added = 0;
    for (const QString& path : files) {
        if (existing.contains(path, Qt::CaseInsensitive) || !LxCommon::isSupportedFile(path))
            continue;
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), m_list);
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        if (!first) first = item;
        ++added;
    }
    if (first && m_list->selectedItems().isEmpty()) m_list->setCurrentItem(first);
    if (added) m_list->setFocus();
    return added;
}

void LxTilesFrame::import() {
    QStringList files;
    LxSettings* settings = LxSettings::defaultSettings();
    if (!LxFileController::openImageDialog(this, files, settings->lastOpenTileDir(),
                                           QFileDialog::ExistingFiles) ||
        files.isEmpty())
        return;
    settings->setLastOpenTileDir(QFileInfo(files.first()).absolutePath());
    addFiles(files);
}

void LxTilesFrame::showMessage(const QString& text) {
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void LxTilesFrame::on_nextButn_clicked() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) return;
    if (m_mode == 1 && selected.size() > 1) {
        showMessage(tr("For Single photo mode, you only need select one photo."));
        return;
    }
    if (m_mode == 0 && selected.size() < 3) {
        showMessage(tr("For Bracketing mode, you need select at least 3 photos with different "
                       "exposures."));
        return;
    }
    QStringList files;
    for (QListWidgetItem* item : selected) files << item->data(Qt::UserRole).toString();
    emit imageSelected(files);
}

void LxTilesFrame::on_removeTileButn_clicked() { qDeleteAll(m_list->selectedItems()); }

void LxTilesFrame::onListSelectionChanged(int count) {
    m_nextButton->setEnabled(count > 0);
    m_removeButton->setEnabled(count > 0);
}

void LxTilesFrame::onModeToggled(int id, bool checked) {
    if (!checked) return;
    m_mode = id;
    m_noteLabel->setText(id == 1 ? tr("Single photo mode.")
                                 : tr("Bracketing Mode.\r\nPlease select 3 or more photos with "
                                      "different exposures."));
}
