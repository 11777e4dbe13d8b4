#include "LxAdjustingFrame.h"

#include "BAImageViewerWidget.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxFileController.h"
#include "LxImageExport.h"
#include "LxSettings.h"
#include "QDoubleSlider.h"
#include "QHistogramWidget.h"
#include "QNoMouseWheelWidgets.h"
#include "QSliderWidget.h"
#include "QToolBoxWidget.h"
#include "QWaitingDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

const char* const HIGHLIGHT_NAME = "HIGHLIGHT_NAME";
const char* const SHADOW_NAME = "SHADOW_NAME";
const char* const SATURATION_NAME = "SATURATION_NAME";
const char* const VIBRANCE_NAME = "VIBRANCE_NAME";
const char* const CONTRAST_NAME = "CONTRAST_NAME";
const char* const BRIGHTNESS_NAME = "BRIGHTNESS_NAME";
const char* const GAMMA_NAME = "GAMMA_NAME";
const char* const TEMPERATURE_NAME = "TEMPERATURE_NAME";
const char* const TINT_NAME = "TINT_NAME";
const char* const SHARPNESS_NAME = "SHARPNESS_NAME";
const char* const BLUR_NAME = "BLUR_NAME";
const char* const COLOR_FILTER_R_NAME = "COLOR_FILTER_R_NAME";
const char* const COLOR_FILTER_G_NAME = "COLOR_FILTER_G_NAME";
const char* const COLOR_FILTER_B_NAME = "COLOR_FILTER_B_NAME";
const char* const COLOR_FILTER_OPACITY_NAME = "COLOR_FILTER_OPACITY_NAME";
const char* const VIGNETTING_NAME = "VIGNETTING_NAME";
const char* const LUMINANCE_NAME = "LUMINANCE_NAME";
const char* const CHROMINANCE_NAME = "CHROMINANCE_NAME";

namespace {
constexpr int kThrottleMs = 100;
const double kClipLimits[] = {1.0, 3.0, 5.0, 7.0};

enum Section { HdrTone, SmartTone, ImageRadiance, ColorFilter, Vignetting, Denoise };

// One slider of the Advanced page.
struct SliderEntry {
    Section section;
    const char* label;
    const char* objectName;
    const char* const* property;
    int minimum, maximum, initial, changeKind;
};

const SliderEntry kSliders[] = {
    {SmartTone, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Highlights"), "highlightsWidget",
     &HIGHLIGHT_NAME, -100, 100, 0, LX_CHANGE_HIGHLIGHT_SHADOW},
    {SmartTone, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Shadows"), "shadowsWidget", &SHADOW_NAME,
     -100, 100, 0, LX_CHANGE_HIGHLIGHT_SHADOW},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_SATURATION"), "saturationWidget",
     &SATURATION_NAME, -100, 100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Vibrance"), "vibranceWidget",
     &VIBRANCE_NAME, -100, 100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_CONTRAST"), "contastWidget",
     &CONTRAST_NAME, -100, 100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_BRIGHTNESS"), "exposureWidget",
     &BRIGHTNESS_NAME, -100, 100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Gamma"), "gammaWidget", &GAMMA_NAME, -20,
     100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Temperature"), "tempWidget",
     &TEMPERATURE_NAME, 2000, 12000, 5000, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Tint"), "tintWidget", &TINT_NAME, -150,
     150, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Sharpness"), "sharpnessWidget",
     &SHARPNESS_NAME, 0, 100, 0, LX_CHANGE_COLOUR},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Blur"), "blurWidget", &BLUR_NAME, 0, 100,
     0, LX_CHANGE_COLOUR},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Red"), "redWidget", &COLOR_FILTER_R_NAME,
     0, 255, 255, LX_CHANGE_COLOUR},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Green"), "greenWidget",
     &COLOR_FILTER_G_NAME, 0, 255, 255, LX_CHANGE_COLOUR},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Blue"), "blueWidget", &COLOR_FILTER_B_NAME,
     0, 255, 255, LX_CHANGE_COLOUR},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Opacity"), "opacityWidget",
     &COLOR_FILTER_OPACITY_NAME, 0, 100, 50, LX_CHANGE_COLOUR},
    {Vignetting, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Amount"), "amountWidget", &VIGNETTING_NAME,
     0, 100, 0, LX_CHANGE_COLOUR},
    {Denoise, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Luminance"), "luminWidget", &LUMINANCE_NAME, 0,
     100, 0, LX_CHANGE_COLOUR},
    {Denoise, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Chrominance"), "colorWidget",
     &CHROMINANCE_NAME, 0, 100, 0, LX_CHANGE_COLOUR},
};

const SliderEntry* entryFor(const QString& property) {
    for (const SliderEntry& s : kSliders)
        if (property == QLatin1String(*s.property)) return &s;
    return nullptr;
}

// (list text, look) pairs of the effect list, translated once on first use.
struct EffectEntry {
    QString text;
    HDR_EFFECT effect;
};
const QList<EffectEntry>& effectList() {
    static const QList<EffectEntry> list = [] {
        QList<EffectEntry> l;
        for (int i = 0; i < LxEffect::effectCount; ++i)
            l.append({QCoreApplication::translate("QObject", LxEffect::effectName(HDR_EFFECT(i))),
                      HDR_EFFECT(i)});
        return l;
    }();
    return list;
}

QToolButton* toolButton(QWidget* parent, const char* name, const char* icon, int width = 24) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(width, 24);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton {background-color:transparent; border:none; "
                                         "border-radius:2px;}QToolButton:hover "
                                         "{background-color:#333333;}QToolButton:pressed "
                                         "{background-color:#1a1a1a;}"));
    return button;
}
} // namespace

namespace Ui {
// The page's form: tool bar on top, the viewer on the left, and on the right
// the histogram above the Effect and Advanced pages.
struct LxAdjustingFrame {
    QWidget* toolbarWidget = nullptr;
    QToolButton* newButn = nullptr;
    QToolButton* saveButn = nullptr;
    QPushButton* restoreButn = nullptr;
    QToolButton* fitButton = nullptr;
    QToolButton* actualButton = nullptr;
    QDoubleSlider* zoomSlider = nullptr;
    QLineEdit* zoomEdit = nullptr;
    QToolButton* baButn = nullptr;
    QToolButton* originalButn = nullptr;
    QVBoxLayout* graphicsLayout = nullptr;
    QHistogramWidget* histWidget = nullptr;
    QPushButton* effectButn = nullptr;
    QPushButton* manualButn = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QListWidget* effectListWidget = nullptr;
    QScrollArea* scrollArea = nullptr;
    QVBoxLayout* scrollLayout = nullptr;
    QWidget* hdrWidget = nullptr;
    QCheckBox* colorCheckBox = nullptr;
    QCheckBox* lccCheckBox = nullptr;
    QCheckBox* detailCheckBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* contrastCheckBox = nullptr;
    QNoMouseWheelCombo* contrastComboBox = nullptr;

    void setupUi(QFrame* page) {
        page->setObjectName(QStringLiteral("LxAdjustingFrame"));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        toolbarWidget = new QWidget(page);
        toolbarWidget->setObjectName(QStringLiteral("toolbarWidget"));
        toolbarWidget->setFixedHeight(32);
        auto* bar = new QHBoxLayout(toolbarWidget);
        bar->setContentsMargins(9, 0, 9, 0);
        bar->setSpacing(9);
        newButn = toolButton(toolbarWidget, "newButn", ":/ux/icon/step-backward.png");
        saveButn = toolButton(toolbarWidget, "saveButn", ":/ux/icon/icon_export.png");
        bar->addWidget(newButn);
        bar->addWidget(saveButn);
        bar->addStretch(1);
        fitButton = toolButton(toolbarWidget, "fitButton", ":/ux/icon/icon_fit_in.png");
        actualButton = toolButton(toolbarWidget, "actualButton", ":/ux/icon/icon-actual_size.png");
        zoomSlider = new QDoubleSlider(toolbarWidget);
        zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
        zoomSlider->setFixedWidth(140);
        zoomEdit = new QLineEdit(toolbarWidget);
        zoomEdit->setObjectName(QStringLiteral("zoomEdit"));
        zoomEdit->setReadOnly(true);
        zoomEdit->setFocusPolicy(Qt::NoFocus);
        zoomEdit->setAlignment(Qt::AlignCenter);
        zoomEdit->setFixedWidth(56);
        bar->addWidget(fitButton);
        bar->addWidget(actualButton);
        bar->addWidget(zoomSlider);
        bar->addWidget(zoomEdit);
        bar->addStretch(1);
        restoreButn = new QPushButton(toolbarWidget);
        restoreButn->setObjectName(QStringLiteral("restoreButn"));
        restoreButn->setFocusPolicy(Qt::NoFocus);
        baButn = toolButton(toolbarWidget, "baButn", ":/commonRes/Icon_BAN.png", 60);
        originalButn = toolButton(toolbarWidget, "originalButn", ":/commonRes/icon_view.png", 60);
        bar->addWidget(restoreButn);
        bar->addWidget(baButn);
        bar->addWidget(originalButn);
        layout->addWidget(toolbarWidget);

        auto* body = new QHBoxLayout;
        body->setContentsMargins(0, 0, 0, 0);
        body->setSpacing(0);
        graphicsLayout = new QVBoxLayout;
        graphicsLayout->setObjectName(QStringLiteral("graphicsLayout"));
        graphicsLayout->setContentsMargins(0, 0, 0, 0);
        body->addLayout(graphicsLayout, 1);

        auto* panel = new QWidget(page);
        panel->setObjectName(QStringLiteral("panelWidget"));
        panel->setFixedWidth(262);
        auto* side = new QVBoxLayout(panel);
        side->setContentsMargins(0, 0, 0, 0);
        side->setSpacing(0);
        histWidget = new QHistogramWidget(panel);
        histWidget->setObjectName(QStringLiteral("histWidget"));
        histWidget->setFixedHeight(96);
        side->addWidget(histWidget);
        auto* modes = new QHBoxLayout;
        modes->setContentsMargins(0, 0, 0, 0);
        modes->setSpacing(0);
        const QString modeStyle =
            QStringLiteral("QPushButton{border: 0px;border-radius:0px}QPushButton:checked{color:#"
                           "439cf3;}");
        effectButn = new QPushButton(panel);
        effectButn->setObjectName(QStringLiteral("effectButn"));
        manualButn = new QPushButton(panel);
        manualButn->setObjectName(QStringLiteral("manualButn"));
        for (QPushButton* b : {effectButn, manualButn}) {
            b->setCheckable(true);
            b->setStyleSheet(modeStyle);
            b->setFixedHeight(30);
            b->setFocusPolicy(Qt::NoFocus);
            modes->addWidget(b);
        }
        side->addLayout(modes);

        stackedWidget = new QStackedWidget(panel);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        effectListWidget = new QListWidget(stackedWidget);
        effectListWidget->setObjectName(QStringLiteral("effectListWidget"));
        stackedWidget->addWidget(effectListWidget);
        scrollArea = new QScrollArea(stackedWidget);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* scrollContent = new QWidget;
        scrollContent->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollLayout = new QVBoxLayout(scrollContent);
        scrollLayout->setObjectName(QStringLiteral("scrollLayout"));
        scrollLayout->setContentsMargins(0, 0, 0, 0);
        scrollLayout->setSpacing(0);
        scrollArea->setWidget(scrollContent);
        stackedWidget->addWidget(scrollArea);
        side->addWidget(stackedWidget, 1);
        body->addWidget(panel);
        layout->addLayout(body, 1);

        hdrWidget = new QWidget;
        hdrWidget->setObjectName(QStringLiteral("hdrWidget"));
        auto* hdr = new QVBoxLayout(hdrWidget);
        hdr->setContentsMargins(0, 4, 0, 6);
        auto check = [this](const char* name) {
            auto* box = new QCheckBox(hdrWidget);
            box->setObjectName(QLatin1String(name));
            box->setMaximumWidth(220);
            return box;
        };
        colorCheckBox = check("colorCheckBox");
        lccCheckBox = check("lccCheckBox");
        detailCheckBox = check("detailCheckBox");
        detailCheckBox->hide();
        line = new QFrame(hdrWidget);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setMaximumWidth(220);
        contrastCheckBox = check("contrastCheckBox");
        contrastComboBox = new QNoMouseWheelCombo(hdrWidget);
        contrastComboBox->setObjectName(QStringLiteral("contrastComboBox"));
        contrastComboBox->setMaximumWidth(220 - 36);
        hdr->addWidget(colorCheckBox);
        hdr->addWidget(lccCheckBox);
        hdr->addWidget(detailCheckBox);
        hdr->addWidget(line);
        hdr->addWidget(contrastCheckBox);
        auto* indent = new QHBoxLayout;
        indent->setContentsMargins(18, 0, 18, 0);
        indent->addWidget(contrastComboBox);
        hdr->addLayout(indent);
    }
};
} // namespace Ui

LxAdjustingFrame::LxAdjustingFrame(QWidget* parent)
    : LxBAImageFrame(parent), ui(std::make_unique<Ui::LxAdjustingFrame>()) {
    ui->setupUi(this);
    // Runs are serialised by the controller's lock anyway; one worker keeps
    // them in the order they were asked for.
    threadPool.setMaxThreadCount(1);
    lastRunTime = QDateTime::currentMSecsSinceEpoch();
    m_trailingRun.setSingleShot(true);
    connect(&m_trailingRun, &QTimer::timeout, this, &LxAdjustingFrame::onThrottleWindowEnded);
    connect(this, &LxAdjustingFrame::algorithmFinished, this,
            &LxAdjustingFrame::onAlgorithmFinished, Qt::QueuedConnection);
    initFrame();
    initAdjustFrame();
    initEffectList();
    QMetaObject::connectSlotsByName(this);
    loadLomoParam();
    ui->restoreButn->setEnabled(false);
}

LxAdjustingFrame::~LxAdjustingFrame() {
    releaseController();
}

void LxAdjustingFrame::releaseController() {
    m_trailingRun.stop();
    threadPool.clear();
    threadPool.waitForDone(-1);
    controller.reset();
    // Results of the old image still on their way must not reach the view.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void LxAdjustingFrame::waitForRuns() {
    threadPool.waitForDone(-1);
}

bool LxAdjustingFrame::isIdle() {
    return !m_trailingRun.isActive() && threadPool.waitForDone(0);
}

void LxAdjustingFrame::queueRecords() {
    QMutexLocker guard(&m_pendingLock);
    m_pending.lomo = lomoParam;
    m_pending.denoise = denoiseParam;
    m_pending.cv = cvParam;
    const int kinds[] = {m_pending.kind, changeKind};
    // A tone change outranks a highlight/shadow change, which outranks the rest.
    for (int k : {int(LX_CHANGE_TONE), int(LX_CHANGE_HIGHLIGHT_SHADOW)})
        if (kinds[0] == k || kinds[1] == k) {
            m_pending.kind = k;
            return;
        }
    m_pending.kind = changeKind;
}

void LxAdjustingFrame::initFrame() {
    ui->newButn->setToolTip(tr("Back"));
    ui->saveButn->setToolTip(tr("IDS_SAVE"));
    ui->saveButn->setEnabled(false);
    ui->restoreButn->setText(tr("Revert to Original"));
    ui->restoreButn->setToolTip(tr("Revert to Original"));
    ui->fitButton->setToolTip(tr("Fit In"));
    ui->actualButton->setToolTip(tr("Actual Size"));
    ui->baButn->setToolTip(tr("Before / After"));
    ui->originalButn->setToolTip(tr("View Original"));
    ui->effectButn->setText(tr("Effect"));
    ui->manualButn->setText(tr("Advanced"));

    bindViewLayout(ui->graphicsLayout);
    bindZoomControls(ui->zoomSlider, ui->zoomEdit);
    connect(ui->fitButton, &QToolButton::clicked, this, &LxBAImageFrame::zoomFit);
    connect(ui->actualButton, &QToolButton::clicked, this, &LxBAImageFrame::zoomActual);

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->effectButn, 0);
    modeGroup->addButton(ui->manualButn, 1);
    connect(modeGroup, &QButtonGroup::idToggled, this, &LxAdjustingFrame::onModeToggled);
    ui->effectButn->setChecked(true);
}

void LxAdjustingFrame::initAdjustFrame() {
    struct SectionSpec {
        QToolBoxWidget** member;
        const char* title;
        const char* name;
        const char* content;
    };
    const SectionSpec sections[] = {
        {&hdrSection, QT_TR_NOOP("HDR"), "hdrTone", "hdrWidget"},
        {&smartToneSection, QT_TR_NOOP("Smart Tone"), "smartTone", "smartTonewidget"},
        {&radianceSection, QT_TR_NOOP("Image Radiance"), "imageRadiance", "radianceWidget"},
        {&colorFilterSection, QT_TR_NOOP("IDS_COLOR_FILTER"), "colorFilter", "colorFilterWidget"},
        {&vignettingSection, QT_TR_NOOP("IDS_VIGNETTING"), "vignetting", "vignetteWidget"},
        {&denoiseSection, QT_TR_NOOP("HDR Denoise"), "denoise", "denoiseWidget"},
    };
    QWidget* contents[6] = {};
    for (int i = 0; i < 6; ++i) {
        const SectionSpec& s = sections[i];
        auto* box = new QToolBoxWidget(ui->scrollArea->widget(), QToolBoxWidget::SectionToolbox);
        box->setObjectName(QLatin1String(s.name));
        box->setActionName(QLatin1String(s.name));
        *s.member = box;
        QWidget* content = i == HdrTone ? ui->hdrWidget : new QWidget;
        content->setObjectName(QLatin1String(s.content));
        if (i != HdrTone) {
            auto* l = new QVBoxLayout(content);
            l->setContentsMargins(0, 4, 8, 6);
            l->setSpacing(4);
        }
        contents[i] = content;
        connect(box, &QToolBoxWidget::actionTrigged, this,
                &LxAdjustingFrame::onPropertyActionTrigged);
    }
    for (const SliderEntry& s : kSliders) {
        auto* slider = new QSliderWidget(contents[s.section]);
        slider->setObjectName(QLatin1String(s.objectName));
        slider->setDesc(tr(s.label));
        slider->setMinMaxValue(s.minimum, s.maximum);
        slider->setValue(s.initial);
        slider->setPropertyName(QLatin1String(*s.property));
        contents[s.section]->layout()->addWidget(slider);
        connect(slider, &QSliderWidget::propertyValueChanged, this,
                &LxAdjustingFrame::onPropertyValueChanged);
        connect(slider, &QSliderWidget::propertyValueChanging, this,
                &LxAdjustingFrame::onPropertyValueChanging);
    }
    ui->colorCheckBox->setText(tr("Color Enhancement"));
    ui->lccCheckBox->setText(tr("Color Correction"));
    ui->detailCheckBox->setText(tr("Detail Enhancement"));
    ui->contrastCheckBox->setText(tr("Contrast Enhancement"));
    ui->contrastComboBox->addItems({tr("Low Contrast"), tr("Medium Low Contrast"),
                                    tr("Medium  High Contrast"), tr("High Contrast")});
    ui->contrastComboBox->setEnabled(false);
    for (int i = 0; i < 6; ++i) {
        QToolBoxWidget* box = *sections[i].member;
        box->addWidget(tr(sections[i].title), contents[i], true);
        ui->scrollLayout->addWidget(box);
    }
    ui->scrollLayout->addStretch(1);
}

QPixmap LxAdjustingFrame::makeEffectIcon(const QImage& image, const QString& name) {
    QImage canvas = image.isNull() ? QImage(320, 240, QImage::Format_RGB32) : image.copy();
    if (image.isNull()) canvas.fill(QColor(0x30, 0x30, 0x30));
    canvas = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    QFont font = QApplication::font();
    font.setPixelSize(26);
    font.setWeight(QFont::Weight(700));
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int textHeight = metrics.height();
    const int h = canvas.height();
    const int w = canvas.width();
    p.fillRect(QRect(0, h - textHeight - 8, w, textHeight + 8), QColor(39, 39, 39, 196));
    p.setPen(Qt::white);
    p.drawText((w - metrics.horizontalAdvance(name)) / 2, h - 8, name);
    p.end();
    QPixmap pixmap = QPixmap::fromImage(canvas);
    pixmap.setDevicePixelRatio(qApp->devicePixelRatio());
    return pixmap;
}

void LxAdjustingFrame::initEffectList() {
    QListWidget* list = ui->effectListWidget;
    list->setIconSize(QSize(160, 120));
    list->setMovement(QListView::Static);
    list->setViewMode(QListView::IconMode);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSpacing(2);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setResizeMode(QListView::Adjust);
    // A list without a current row picks its first one on focus; here that
    // would apply "Original" over the user's slider settings.
    list->setFocusPolicy(Qt::NoFocus);
    for (const EffectEntry& e : effectList()) {
        auto* item = new QListWidgetItem(list);
        item->setSizeHint(QSize(226, 128));
        item->setData(Qt::UserRole + 1, int(e.effect));
        item->setToolTip(e.text);
        const QImage thumb(QStringLiteral(":/Effects/thumb/%1.jpg").arg(int(e.effect)));
        item->setIcon(QIcon(makeEffectIcon(thumb, e.text)));
    }
    list->setCurrentRow(0);
    connect(list, &QListWidget::currentRowChanged, this, &LxAdjustingFrame::onEffectChanged);
}

QSliderWidget* LxAdjustingFrame::slider(const QString& propertyName) const {
    const SliderEntry* entry = entryFor(propertyName);
    return entry ? findChild<QSliderWidget*>(QLatin1String(entry->objectName)) : nullptr;
}

QToolBoxWidget* LxAdjustingFrame::section(const QString& sectionName) const {
    return findChild<QToolBoxWidget*>(sectionName);
}

int* LxAdjustingFrame::fieldFor(const QString& name) {
    int32_t* fields[] = {
        &cvParam.highlight,
        &cvParam.shadow,
        &lomoParam.saturation,
        &lomoParam.vibrance,
        &lomoParam.contrast,
        &lomoParam.brightness,
        &lomoParam.gamma,
        &lomoParam.temperature,
        &lomoParam.tint,
        &lomoParam.sharpness,
        &lomoParam.blur,
        &lomoParam.colorFilterRed,
        &lomoParam.colorFilterGreen,
        &lomoParam.colorFilterBlue,
        &lomoParam.colorFilterOpacity,
        &lomoParam.vignetting,
        &denoiseParam.luminanceLevel,
        &denoiseParam.chrominanceLevel,
    };
    static_assert(sizeof(fields) / sizeof(fields[0]) == sizeof(kSliders) / sizeof(kSliders[0]),
                  "one field per slider");
    for (size_t i = 0; i < sizeof(kSliders) / sizeof(kSliders[0]); ++i)
        if (name == QLatin1String(*kSliders[i].property)) return fields[i];
    return nullptr;
}

void LxAdjustingFrame::loadCVParam() {
    for (QCheckBox* box : {ui->colorCheckBox, ui->lccCheckBox, ui->contrastCheckBox})
        box->blockSignals(true);
    ui->contrastComboBox->blockSignals(true);
    ui->colorCheckBox->setChecked(cvParam.colorEnhance);
    ui->lccCheckBox->setChecked(cvParam.colorCorrection);
    ui->contrastCheckBox->setChecked(cvParam.contrastEnhance);
    ui->contrastComboBox->setEnabled(cvParam.contrastEnhance);
    // Clip limits the combo does not offer (presets use 2 and 4) leave it as it was.
    for (int i = 0; i < 4; ++i)
        if (cvParam.clipLimit == kClipLimits[i]) ui->contrastComboBox->setCurrentIndex(i);
    for (QCheckBox* box : {ui->colorCheckBox, ui->lccCheckBox, ui->contrastCheckBox})
        box->blockSignals(false);
    ui->contrastComboBox->blockSignals(false);
    slider(QLatin1String(HIGHLIGHT_NAME))->setValue(cvParam.highlight);
    slider(QLatin1String(SHADOW_NAME))->setValue(cvParam.shadow);
}

void LxAdjustingFrame::loadLomoParam() {
    for (const SliderEntry& s : kSliders) {
        if (s.section != ImageRadiance && s.section != ColorFilter && s.section != Vignetting)
            continue;
        const QString name = QLatin1String(*s.property);
        slider(name)->setValue(*fieldFor(name));
    }
}

void LxAdjustingFrame::loadDenoiseParam() {
    slider(QLatin1String(LUMINANCE_NAME))->setValue(denoiseParam.luminanceLevel);
    slider(QLatin1String(CHROMINANCE_NAME))->setValue(denoiseParam.chrominanceLevel);
}

void LxAdjustingFrame::loadAllParams() {
    loadCVParam();
    loadLomoParam();
    loadDenoiseParam();
}

bool LxAdjustingFrame::allDefault() const {
    return cvParam.isDefault() && LxLomoEngineParam::isDefaultSettings(lomoParam) &&
           denoiseParam.isDefault();
}

void LxAdjustingFrame::updateRevertButton() {
    ui->restoreButn->setEnabled(controller && !allDefault());
}

void LxAdjustingFrame::updateEffectSelection() {
    const bool blocked = ui->effectListWidget->blockSignals(true);
    ui->effectListWidget->setCurrentRow(allDefault() ? 0 : -1);
    ui->effectListWidget->blockSignals(blocked);
}

void LxAdjustingFrame::commonTail(bool wait) {
    updateRevertButton();
    updateEffectSelection();
    runEngine(wait);
}

void LxAdjustingFrame::setThumbImage(const QImage& image) {
    ui->histWidget->setImage(image);
}

void LxAdjustingFrame::setImage(const QImage& before, const QImage& after) {
    releaseController();
    resetImages(before, after);
    m_result = after;
    m_keptImage = QImage();
    controller = std::make_unique<LxEffectController>(after);
    {
        QMutexLocker guard(&m_pendingLock);
        m_pending = PendingRecords();
    }
    ui->saveButn->setEnabled(!after.isNull());
    cvParam = LxCVParameters();
    lomoParam = LxLomoEngineParam();
    denoiseParam.makeDefault();
    changeKind = LX_CHANGE_COLOUR;
    loadAllParams();
    const bool blocked = ui->effectListWidget->blockSignals(true);
    ui->effectListWidget->setCurrentRow(0);
    ui->effectListWidget->blockSignals(blocked);
    updateRevertButton();
    if (viewer()) viewer()->setBA(false);
    unsavedResult = true;
}

void LxAdjustingFrame::onPropertyValueChanged(QString name, int value) {
    int* field = fieldFor(name);
    if (!field || *field == value) return;
    *field = value;
    changeKind = entryFor(name)->changeKind;
    commonTail(false);
}

void LxAdjustingFrame::onPropertyValueChanging(QString name, int value) {
    onPropertyValueChanged(name, value);
}

void LxAdjustingFrame::onPropertyActionTrigged(QString name) {
    if (name == QLatin1String("colorFilter")) {
        lomoParam.colorFilterRed = lomoParam.colorFilterGreen = lomoParam.colorFilterBlue = 255;
        lomoParam.colorFilterOpacity = 50;
        changeKind = LX_CHANGE_COLOUR;
        loadLomoParam();
    } else if (name == QLatin1String("denoise")) {
        denoiseParam.luminanceLevel = denoiseParam.chrominanceLevel = 0;
        changeKind = LX_CHANGE_COLOUR;
        loadDenoiseParam();
    } else if (name == QLatin1String("vignetting")) {
        lomoParam.vignetting = 0;
        changeKind = LX_CHANGE_COLOUR;
        loadLomoParam();
    } else if (name == QLatin1String("hdrTone")) {
        cvParam.colorCorrection = cvParam.contrastEnhance = cvParam.colorEnhance = false;
        cvParam.clipLimit = 1.0;
        changeKind = LX_CHANGE_TONE;
        loadCVParam();
    } else if (name == QLatin1String("smartTone")) {
        cvParam.highlight = cvParam.shadow = 0;
        changeKind = LX_CHANGE_HIGHLIGHT_SHADOW;
        loadCVParam();
    } else if (name == QLatin1String("imageRadiance")) {
        lomoParam.contrast = lomoParam.saturation = lomoParam.blur = lomoParam.gamma = 0;
        lomoParam.vibrance = lomoParam.brightness = lomoParam.sharpness = 0;
        lomoParam.temperature = 5000;
        lomoParam.tint = 10;
        lomoParam.colorFilterOpacity = 50;
        changeKind = LX_CHANGE_COLOUR;
        loadLomoParam();
    } else {
        return;
    }
    commonTail(false);
}

void LxAdjustingFrame::onEffectChanged(int row) {
    QListWidgetItem* item = ui->effectListWidget->item(row);
    if (!item) return;
    const LxEffect effect = LxEffect::effect(HDR_EFFECT(item->data(Qt::UserRole + 1).toInt()));
    cvParam = effect.cvParam;
    lomoParam = effect.lomoParam;
    denoiseParam = effect.denoiseParam;
    changeKind = LX_CHANGE_TONE;
    loadAllParams();
    updateRevertButton();
    runEngine(true);
}

void LxAdjustingFrame::onModeToggled(int id, bool checked) {
    if (checked) ui->stackedWidget->setCurrentIndex(id);
}

void LxAdjustingFrame::on_restoreButn_clicked() {
    cvParam = LxCVParameters();
    lomoParam = LxLomoEngineParam();
    denoiseParam.makeDefault();
    changeKind = LX_CHANGE_TONE;
    runEngine(false);
    loadAllParams();
    updateRevertButton();
    updateEffectSelection();
}

namespace {
void setCheck(bool& field, int state) {
    field = state == Qt::Checked;
}
} // namespace

void LxAdjustingFrame::on_contrastCheckBox_stateChanged(int state) {
    setCheck(cvParam.contrastEnhance, state);
    if (cvParam.contrastEnhance) {
        const int i = ui->contrastComboBox->currentIndex();
        if (i >= 0 && i < 4) cvParam.clipLimit = kClipLimits[i];
    }
    ui->contrastComboBox->setEnabled(cvParam.contrastEnhance);
    changeKind = LX_CHANGE_TONE;
    commonTail(true);
}

void LxAdjustingFrame::on_colorCheckBox_stateChanged(int state) {
    setCheck(cvParam.colorEnhance, state);
    changeKind = LX_CHANGE_TONE;
    commonTail(true);
}

void LxAdjustingFrame::on_lccCheckBox_stateChanged(int state) {
    setCheck(cvParam.colorCorrection, state);
    changeKind = LX_CHANGE_TONE;
    commonTail(true);
}

void LxAdjustingFrame::on_detailCheckBox_stateChanged(int state) {
    setCheck(cvParam.detailEnhance, state);
    changeKind = LX_CHANGE_TONE;
    commonTail(true);
}

void LxAdjustingFrame::on_contrastComboBox_currentIndexChanged(int index) {
    if (!cvParam.contrastEnhance || index < 0 || index > 3) return;
    cvParam.clipLimit = kClipLimits[index];
    changeKind = LX_CHANGE_TONE;
    commonTail(true);
}

void LxAdjustingFrame::startRun() {
    ++m_runsStarted;
    const quint64 serial = ++m_runSerial;
    LxEffectController* c = controller.get();
    threadPool.clear();
    (void)QtConcurrent::run(&threadPool, [this, c, serial] {
        PendingRecords records;
        {
            QMutexLocker guard(&m_pendingLock);
            records = m_pending;
            m_pending.kind = 0;
        }
        c->setLomoEngineParam(records.lomo);
        c->setDenoiseEngineParam(records.denoise);
        c->setCVEngineParam(records.cv, records.kind);
        // Converted here, off the GUI thread, into the format the screen
        // draws from without another pass over the pixels.
        const QImage image = c->runEngine().convertToFormat(QImage::Format_RGB32);
        m_finishedSerial.store(serial);
        emit algorithmFinished(image);
    });
}

void LxAdjustingFrame::runEngine(bool wait) {
    if (!controller || afterImage().isNull()) return;
    queueRecords();
    if (wait) {
        // This run carries every record, so a pending trailing run is moot.
        m_trailingRun.stop();
        QWaitingDialog dialog(this);
        const quint64 serial = m_runSerial + 1;
        // Connected before the run starts: a quick result must not slip past.
        connect(this, &LxAdjustingFrame::algorithmFinished, &dialog, [this, &dialog, serial] {
            if (m_finishedSerial.load() >= serial) dialog.finish();
        });
        startRun();
        lastRunTime = QDateTime::currentMSecsSinceEpoch();
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.exec();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 since = now - lastRunTime;
    if (since >= 0 && since < kThrottleMs) {
        // Dropped for now; the records wait in m_pending, and one run at the
        // end of the window picks them up.
        if (!m_trailingRun.isActive()) m_trailingRun.start(int(kThrottleMs - since));
        return;
    }
    m_trailingRun.stop();
    startRun();
    lastRunTime = now;
}

void LxAdjustingFrame::onThrottleWindowEnded() {
    if (!controller || afterImage().isNull()) return;
    startRun();
    lastRunTime = QDateTime::currentMSecsSinceEpoch();
}

void LxAdjustingFrame::onAlgorithmFinished(QImage image) {
    if (!controller || image.isNull()) return;
    m_result = image;
    unsavedResult = true;
    ui->histWidget->setImage(image);
    if (m_viewingOriginal) {
        // Shown when the button is let go.
        m_keptImage = image;
        return;
    }
    updateAfterImage(image, false);
}

void LxAdjustingFrame::on_baButn_clicked() {
    if (viewer()) viewer()->setBA(!viewer()->isBA());
}

void LxAdjustingFrame::on_originalButn_pressed() {
    if (m_viewingOriginal || afterImage().isNull() || beforeImage().isNull()) return;
    ui->originalButn->installEventFilter(this);
    ui->originalButn->setIcon(QIcon(QStringLiteral(":/commonRes/icon_viewN.png")));
    m_viewingOriginal = true;
    m_keptImage = afterImage();
    updateAfterImage(beforeImage(), false);
}

bool LxAdjustingFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->originalButn && event->type() == QEvent::MouseButtonRelease &&
        m_viewingOriginal) {
        m_viewingOriginal = false;
        updateAfterImage(m_keptImage, false);
        m_keptImage = QImage();
        ui->originalButn->removeEventFilter(this);
        ui->originalButn->setDown(false);
        ui->originalButn->setIcon(QIcon(QStringLiteral(":/commonRes/icon_view.png")));
        return true;
    }
    return LxBAImageFrame::eventFilter(watched, event);
}

int LxAdjustingFrame::save() {
    LxSettings* settings = LxSettings::defaultSettings();
    QString path;
    LxSaveOptions choice;
    choice.jpegQuality = settings->jpegQuality();
    choice.tiffCompression = settings->tiffCompression();
    // "<first photo>_hdr.<the format saved last>", in the folder saved to last.
    const QString first = sourceFiles.isEmpty() ? metadataSource : sourceFiles.first();
    const QString suggestion = first.isEmpty()
                                   ? QString()
                                   : QFileInfo(first).completeBaseName() + QStringLiteral("_hdr.") +
                                         settings->lastSaveFormat();
    if (LxFileController::saveImageDialog(this, path, settings->lastSaveDir(), QString(), &choice,
                                          suggestion) != 1 ||
        path.isEmpty())
        return 0;
    QString error;
    LxExportOptions options;
    options.metadataSource = metadataSource;
    options.sourceFiles = sourceFiles;
    options.quality = choice.jpegQuality;
    options.tiffCompression = choice.tiffCompression;
    if (!LxImageExport::writeImage(m_result, path, &error, options)) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), error,
                             QMessageBox::Ok);
        return 0;
    }
    settings->setLastSaveDir(QFileInfo(path).absolutePath());
    settings->setLastSaveFormat(QFileInfo(path).suffix());
    settings->setJpegQuality(choice.jpegQuality);
    settings->setTiffCompression(choice.tiffCompression);
    unsavedResult = false;
    return 1;
}

bool LxAdjustingFrame::writeImage(const QImage& image, const QString& path, QString* error) {
    return LxImageExport::writeImage(image, path, error);
}

bool LxAdjustingFrame::startover() {
    if (unsavedResult) {
        const auto answer = QMessageBox::question(
            this, QGuiApplication::applicationDisplayName(), tr("IDS_SAVE_PROMPT"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) return false;
        // Leaving after a cancelled or failed save would throw the result away.
        if (answer == QMessageBox::Save && !save()) return false;
    }
    releaseController();
    releaseFrameImage();
    m_result = QImage();
    if (viewer()) viewer()->setBA(false);
    emit finish(this);
    return true;
}

void LxAdjustingFrame::on_newButn_clicked() {
    startover();
}

void LxAdjustingFrame::on_saveButn_clicked() {
    save();
}
