/*
 * Runs the photo-adjusting page: a table of sliders, the HDR switches and a list of looks edit one
 * set of records (m_records), and each edit goes through commonTail to runEngine, which records an
 * undo step and asks the background task for a preview and then a full-size result. Results come
 * back as queued calls and are shown or kept by request number, so a late result never replaces a
 * newer one. Saved looks are read from a library, get thumbnails rendered one at a time on a
 * private thread pool, and can be renamed, deleted, exported or imported through the prompt
 * callbacks. setImage must run before editing: without it there is no task, and runEngine, saving
 * and look editing do nothing.
 */
#include "LxAdjustingFrame.h"
#include "ui_LxAdjustingFrame.h"

#include "BAImageViewerWidget.h"
#include "LxAdjustingTask.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxFileController.h"
#include "LxImageExport.h"
#include "LxLookFile.h"
#include "LxSettings.h"
#include "QDoubleSlider.h"
#include "QHistogramWidget.h"
#include "QNoMouseWheelWidgets.h"
#include "QSliderWidget.h"
#include "QToolBoxWidget.h"

#include <algorithm>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtConcurrent>

// Property names that sliders carry and report back; each kSliders entry points at one of these,
// and entryFor matches a reported name against them.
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
// Work that takes longer than this shows its progress over the viewer.
constexpr int kProgressDelayMs = 300;
// Clip limits offered by the contrast combo, indexed by its row: row 0 gives 1.0 and row 3 gives
// 7.0.
const double kClipLimits[] = {1.0, 3.0, 5.0, 7.0};

// Values index both the sections and contents arrays in initAdjustFrame, so their order must match
// that table's order (HdrTone is 0, Denoise is 5).
enum Section { HdrTone, SmartTone, ImageRadiance, ColorFilter, Vignetting, Denoise };

using Field = int32_t& (*)(LxEffect&);

// One slider of the Advanced page, with the record field it edits; its
// starting value is that field's default in the records themselves.
struct SliderEntry {
    // Picks which section's content widget the slider is placed in and which reset clears it.
    Section section;
    const char* label;
    // Object name given to the slider; slider() finds the widget again by this name.
    const char* objectName;
    // Points at one of the property-name constants, so the name is read through one extra
    // dereference.
    const char* const* property;
    // changeKind tells the task from which stage to rerun when this slider moves.
    int minimum, maximum, changeKind;
    // Returns a reference into the records passed in, so writing through it edits those records
    // directly.
    Field field;

    // Used on m_records, so assigning to the result edits the page's records in place.
    int32_t& of(LxEffect& records) const { return field(records); }
    int32_t defaultValue() const {
        // A default-constructed LxEffect is the only source of slider defaults, so changing
        // LxEffect's defaults moves the sliders' starting values too.
        LxEffect defaults;
        return field(defaults);
    }
};

// A captureless lambda converts to the plain Field function pointer, which keeps the table a
// constant array.
#define LX_FIELD(record, member) [](LxEffect& r) -> int32_t& { return r.record.member; }

// The position of an entry is used as the drag id of its slider, so merging of undo steps is per
// slider. No entry is in the HdrTone section; that section holds only the switches from the form.
const SliderEntry kSliders[] = {
    {SmartTone, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Highlights"), "highlightsWidget",
     &HIGHLIGHT_NAME, -100, 100, LX_CHANGE_HIGHLIGHT_SHADOW, LX_FIELD(cvParam, highlight)},
    {SmartTone, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Shadows"), "shadowsWidget", &SHADOW_NAME,
     -100, 100, LX_CHANGE_HIGHLIGHT_SHADOW, LX_FIELD(cvParam, shadow)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_SATURATION"), "saturationWidget",
     &SATURATION_NAME, -100, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, saturation)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Vibrance"), "vibranceWidget",
     &VIBRANCE_NAME, -100, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, vibrance)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_CONTRAST"), "contastWidget",
     &CONTRAST_NAME, -100, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, contrast)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "IDS_BRIGHTNESS"), "exposureWidget",
     &BRIGHTNESS_NAME, -100, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, brightness)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Gamma"), "gammaWidget", &GAMMA_NAME, -20,
     100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, gamma)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Temperature"), "tempWidget",
     &TEMPERATURE_NAME, 2000, 12000, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, temperature)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Tint"), "tintWidget", &TINT_NAME, -150,
     150, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, tint)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Sharpness"), "sharpnessWidget",
     &SHARPNESS_NAME, 0, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, sharpness)},
    {ImageRadiance, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Blur"), "blurWidget", &BLUR_NAME, 0, 100,
     LX_CHANGE_COLOUR, LX_FIELD(lomoParam, blur)},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Red"), "redWidget", &COLOR_FILTER_R_NAME,
     0, 255, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, colorFilterRed)},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Green"), "greenWidget",
     &COLOR_FILTER_G_NAME, 0, 255, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, colorFilterGreen)},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Blue"), "blueWidget", &COLOR_FILTER_B_NAME,
     0, 255, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, colorFilterBlue)},
    {ColorFilter, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Opacity"), "opacityWidget",
     &COLOR_FILTER_OPACITY_NAME, 0, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, colorFilterOpacity)},
    {Vignetting, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Amount"), "amountWidget", &VIGNETTING_NAME,
     0, 100, LX_CHANGE_COLOUR, LX_FIELD(lomoParam, vignetting)},
    {Denoise, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Luminance"), "luminWidget", &LUMINANCE_NAME, 0,
     100, LX_CHANGE_COLOUR, LX_FIELD(denoiseParam, luminanceLevel)},
    {Denoise, QT_TRANSLATE_NOOP("LxAdjustingFrame", "Chrominance"), "colorWidget",
     &CHROMINANCE_NAME, 0, 100, LX_CHANGE_COLOUR, LX_FIELD(denoiseParam, chrominanceLevel)},
};

#undef LX_FIELD

// What a section's reset puts back: its sliders' fields, and for two
// sections the switches and the one field that belong to them too.
struct SectionReset {
    // Must equal the action name each section box is given in initAdjustFrame, since the reset is
    // looked up by that name.
    const char* actionName;
    Section section;
    // Stage the task reruns from after this reset.
    int changeKind;
};
const SectionReset kSectionResets[] = {
    {"hdrTone", HdrTone, LX_CHANGE_TONE},
    {"smartTone", SmartTone, LX_CHANGE_HIGHLIGHT_SHADOW},
    {"imageRadiance", ImageRadiance, LX_CHANGE_COLOUR},
    {"colorFilter", ColorFilter, LX_CHANGE_COLOUR},
    {"vignetting", Vignetting, LX_CHANGE_COLOUR},
    {"denoise", Denoise, LX_CHANGE_COLOUR},
};

// Linear search over the table; unknown names give nullptr, which every caller checks.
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
    // Built once, on first call, so the texts carry the language in effect at that moment.
    static const QList<EffectEntry> list = [] {
        QList<EffectEntry> l;
        for (int i = 0; i < LxEffect::effectCount; ++i)
            l.append({QCoreApplication::translate("QObject", LxEffect::effectName(HDR_EFFECT(i))),
                      HDR_EFFECT(i)});
        return l;
    }();
    return list;
}

// What a look's thumbnail depends on besides the photo: its records.
QByteArray recordsKey(const LxEffect& records) {
    // The look's name is left empty, so looks with equal records share one key and therefore one
    // thumbnail and one render job.
    return LxLookFile::toJson({QString(), records});
}

// Marks the effect list's rows of saved looks, in place of a preset number.
constexpr int kSavedLookRole = Qt::UserRole + 2;
// The size every look's thumbnail is drawn at, as the built-in ones are.
const QSize kThumbSize(320, 240);

// The photo made to cover the thumbnail's size and cut to it, centred.
QImage thumbnailSource(const QImage& photo, double* scale) {
    // Example: a 4000x3000 photo covers 320x240 exactly, scale 0.08; a 3000x4000 photo becomes
    // about 320x427, scale about 0.107, and the crop starts about 93 rows down.
    const QSize covering = photo.size().scaled(kThumbSize, Qt::KeepAspectRatioByExpanding);
    *scale = photo.isNull() ? 1.0 : double(covering.width()) / photo.width();
    // A null photo gives a null source and scale 1.0; makeLookThumbnails then makes no thumbnails.
    if (photo.isNull()) return QImage();
    // Averaged on all cores: Qt's smooth scaling took 0.1 s of the wait for
    // the editing page at 12 MP.
    const QImage scaled = LxAdjustingTask::shrink(photo, covering);
    return scaled.copy(QRect(QPoint((covering.width() - kThumbSize.width()) / 2,
                                    (covering.height() - kThumbSize.height()) / 2),
                             kThumbSize));
}

// Fills the look prompts with real dialogs; the page calls only through m_prompts, so other
// prompts can be put in its place.
LxLookPrompts dialogPrompts() {
    LxLookPrompts p;
    // Returns false when the dialog is cancelled; the caller then ignores the text.
    p.name = [](QWidget* parent, const QString& title, const QString& current, QString* name) {
        bool ok = false;
        *name = QInputDialog::getText(parent, title, LxAdjustingFrame::tr("Name:"),
                                      QLineEdit::Normal, current, &ok);
        return ok;
    };
    p.confirm = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // Empty on cancel; a chosen name with no suffix gets ".json" added, so "mine" becomes
    // "mine.json".
    p.exportPath = [](QWidget* parent, const QString& suggested) {
        QString path =
            QFileDialog::getSaveFileName(parent, LxAdjustingFrame::tr("Export Look"), suggested,
                                         LxAdjustingFrame::tr("Look files (*.json)"));
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
        return path;
    };
    p.importPath = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, LxAdjustingFrame::tr("Import Look"),
                                            QDir::homePath(),
                                            LxAdjustingFrame::tr("Look files (*.json)"));
    };
    // Shows the error text of a failed look operation.
    p.warn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), text,
                             QMessageBox::Ok);
    };
    return p;
}

} // namespace

// One step of the page's history: the records before and after it. A
// slider's moves while it is held merge into the step that began the drag.
class LxRecordsStep : public QUndoCommand {
public:
    // The page is not owned; the page's undo stack holds the steps, so they go away with it.
    LxRecordsStep(LxAdjustingFrame* page, const LxEffect& before, const LxEffect& after,
                  const QString& name, int dragId)
        : QUndoCommand(name), page(page), before(before), after(after), dragId(dragId) {}

    // showRecords raises m_showingStep, so going back does not push a fresh step.
    void undo() override { page->showRecords(before); }
    // QUndoStack::push calls redo at once; the first call is skipped because the page already
    // shows the after records.
    void redo() override {
        // Pushing a step records what the page already shows.
        if (first)
            first = false;
        else
            page->showRecords(after);
    }
    // All drag steps share id 1 and QUndoStack only offers merges between equal ids other than -1;
    // mergeWith then narrows that to the same slider.
    int id() const override { return dragId >= 0 ? 1 : -1; }
    // Only steps with id 1 get here, and pushStep pushes only this class. Example: dragging
    // Shadows 0 to 10 to 25 leaves one step from 0 to 25, so one undo returns to 0.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const LxRecordsStep*>(other);
        // A closed step or a different slider starts a new step instead.
        if (!open || next->dragId != dragId) return false;
        after = next->after;
        // Stays open while the merged-in step is, which is what lets the next move join too.
        open = next->open;
        return true;
    }
    // Called when the slider is released, so the next drag of the same slider makes a new step.
    void close() { open = false; }
    bool isOpen() const { return open && dragId >= 0; }

private:
    LxAdjustingFrame* page;
    LxEffect before, after;
    // Index of the dragged slider in kSliders, or -1 for any edit that is not a drag.
    int dragId;
    // Cleared by close; a closed step accepts no more merges.
    bool open = true;
    // Makes the push-time redo call do nothing; later redos reapply the after records.
    bool first = true;
};

// The members are built before the form; the progress timer is set up before initFrame, which
// creates the overlay the timer shows.
LxAdjustingFrame::LxAdjustingFrame(QWidget* parent)
    : LxBAImageFrame(parent), ui(std::make_unique<Ui::LxAdjustingFrame>()),
      m_undo(new QUndoStack(this)), m_prompts(dialogPrompts()),
      m_thumbPool(std::make_unique<QThreadPool>()) {
    // One thumbnail at a time: the page's own runs keep the other cores.
    m_thumbPool->setMaxThreadCount(1);
    ui->setupUi(this); // connects the on_<name>_<signal> slots too
    // Single shot: the overlay appears only when work is still running 300 ms after it started.
    m_overlayDelay.setSingleShot(true);
    m_overlayDelay.setInterval(kProgressDelayMs);
    connect(&m_overlayDelay, &QTimer::timeout, this, &LxAdjustingFrame::showProgressOverlay);
    initFrame();
    initAdjustFrame();
    initEffectList();
    // Sets the sliders from the records the page starts with.
    loadLomoParam();
    // Stays off until an image with edits gives something to revert.
    ui->restoreButn->setEnabled(false);
}

// Cancels the task first; then jobs not yet started are dropped, and the one still running is
// awaited before the pool goes away.
LxAdjustingFrame::~LxAdjustingFrame() {
    releaseController();
    m_thumbPool->clear();
    m_thumbPool->waitForDone();
}

// Disconnecting before cancel keeps the task's final signals from reaching the page.
void LxAdjustingFrame::releaseController() {
    m_overlayDelay.stop();
    if (m_overlay) m_overlay->hide();
    // Without a task only the overlay is cleared.
    if (!m_task) return;
    m_task->disconnect(this);
    m_task->cancel();
    // The task stops its run within a few rows, but an OpenCV filter in
    // the tone stage only ends with its step: the page never waits for it.
    QThreadPool::globalInstance()->start([task = m_task.release()] { delete task; });
    // Results of the old image still on their way must not reach the view.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

// Blocks until all work has ended and its results have been handled. The task must be idle first,
// so its last queued results exist before they are delivered.
void LxAdjustingFrame::waitForRuns() {
    if (m_task) m_task->waitForIdle();
    // Delivers the queued resultReady and progressChanged calls now, in posting order.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // With one pool thread this also waits for every queued thumbnail.
    m_thumbPool->waitForDone();
    // The thumbnails' watchers hear of their results through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
}

// Without a task nothing is running, so the page counts as idle.
bool LxAdjustingFrame::isIdle() const {
    return !m_task || m_task->isIdle();
}

bool LxAdjustingFrame::resultIsCurrent() const {
    // True when the stored full-size result belongs to the latest request; both counters are 0
    // straight after setImage.
    return m_resultRequest == m_latestRequest;
}

QWidget* LxAdjustingFrame::progressOverlay() const {
    return m_overlay;
}

// Long edge of the viewer in device pixels, capped. Example: a 1200x800 viewer at ratio 2 gives
// 2400, then the smaller of that and LxAdjustingTask::maxPreviewEdge.
int LxAdjustingFrame::previewLongEdge() const {
    // The page stands in when there is no viewer.
    const QWidget* view = viewer() ? static_cast<QWidget*>(viewer()) : this;
    const double ratio = view->devicePixelRatioF();
    const int edge = int(std::max(view->width(), view->height()) * ratio);
    return std::min(edge, LxAdjustingTask::maxPreviewEdge);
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
    ui->saveLookButn->setText(tr("Save Look…"));
    ui->saveLookButn->setToolTip(tr("Save the current settings as a look of your own"));
    ui->saveLookButn->setEnabled(false);
    ui->importLookButn->setText(tr("Import Look…"));
    ui->importLookButn->setToolTip(tr("Add a look file to your looks"));
    ui->importLookButn->setEnabled(false);

    // Places the viewer in the form's layout; viewer() is used right after this.
    bindViewLayout(ui->graphicsLayout);
    // The progress of background work, over the viewer's lower middle; it
    // takes no clicks, so the image stays usable beneath it.
    m_overlay = new QFrame(viewer());
    m_overlay->setObjectName(QStringLiteral("progressOverlay"));
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->setStyleSheet(
        QStringLiteral("#progressOverlay{background:rgba(24,24,24,210);border-radius:6px;}"
                       "QLabel{color:#DCDCDC;background:transparent;}"));
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(12, 8, 12, 8);
    m_overlayText = new QLabel(m_overlay);
    m_overlayText->setObjectName(QStringLiteral("progressText"));
    m_overlayBar = new QProgressBar(m_overlay);
    m_overlayBar->setObjectName(QStringLiteral("progressBar"));
    m_overlayBar->setRange(0, 100);
    m_overlayBar->setFixedWidth(240);
    overlayLayout->addWidget(m_overlayText);
    overlayLayout->addWidget(m_overlayBar);
    m_overlay->hide();
    // Lets eventFilter move the overlay when the viewer is resized.
    viewer()->installEventFilter(this);
    bindZoomControls(ui->zoomSlider, ui->zoomEdit);
    connect(ui->fitButton, &QToolButton::clicked, this, &LxBAImageFrame::zoomFit);
    connect(ui->actualButton, &QToolButton::clicked, this, &LxBAImageFrame::zoomActual);

    // The button ids are also the page indices of the stacked widget, which onModeToggled relies
    // on.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->effectButn, 0);
    modeGroup->addButton(ui->manualButn, 1);
    connect(modeGroup, &QButtonGroup::idToggled, this, &LxAdjustingFrame::onModeToggled);
    ui->effectButn->setChecked(true);
}

// Builds the six sections of the Advanced page and places one slider for each table entry in its
// section's content widget.
void LxAdjustingFrame::initAdjustFrame() {
    struct SectionSpec {
        // Points at the page member that is to hold the new box.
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
    // Indexed by Section value, so a slider's section picks its content widget.
    QWidget* contents[6] = {};
    for (int i = 0; i < 6; ++i) {
        const SectionSpec& s = sections[i];
        auto* box = new QToolBoxWidget(ui->scrollArea->widget(), QToolBoxWidget::SectionToolbox);
        box->setObjectName(QLatin1String(s.name));
        // The same name comes back in actionTrigged and selects the reset in kSectionResets.
        box->setActionName(QLatin1String(s.name));
        *s.member = box;
        // The HDR section reuses the form's widget with its switches; the others get a new widget
        // with a vertical layout for their sliders.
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
    // Sliders are added in table order, which is the order they appear on the page.
    for (const SliderEntry& s : kSliders) {
        auto* slider = new QSliderWidget(contents[s.section]);
        slider->setObjectName(QLatin1String(s.objectName));
        slider->setDesc(tr(s.label));
        slider->setMinMaxValue(s.minimum, s.maximum);
        // The value is set before the signals are connected, so the starting value is not handled
        // as an edit.
        slider->setValue(s.defaultValue());
        slider->setPropertyName(QLatin1String(*s.property));
        contents[s.section]->layout()->addWidget(slider);
        connect(slider, &QSliderWidget::propertyValueChanged, this,
                &LxAdjustingFrame::onPropertyValueChanged);
        connect(slider, &QSliderWidget::propertyValueChanging, this,
                &LxAdjustingFrame::onPropertyValueChanging);
        // However it moved while held, a released slider made one step.
        connect(slider->slider(), &QAbstractSlider::sliderReleased, this,
                &LxAdjustingFrame::closeDrag);
    }
    ui->colorCheckBox->setText(tr("Color Enhancement"));
    ui->lccCheckBox->setText(tr("Color Correction"));
    ui->detailCheckBox->setText(tr("Detail Enhancement"));
    ui->contrastCheckBox->setText(tr("Contrast Enhancement"));
    ui->contrastComboBox->addItems({tr("Low Contrast"), tr("Medium Low Contrast"),
                                    tr("Medium  High Contrast"), tr("High Contrast")});
    // Enabled only while contrast enhancement is on.
    ui->contrastComboBox->setEnabled(false);
    // Boxes enter the scroll layout only after their content has its sliders.
    for (int i = 0; i < 6; ++i) {
        QToolBoxWidget* box = *sections[i].member;
        box->addWidget(tr(sections[i].title), contents[i], true);
        ui->scrollLayout->addWidget(box);
    }
    ui->scrollLayout->addStretch(1);
}

// Draws the name in a dark band along the bottom of the image. A null image becomes a 320x240 dark
// grey canvas, which is how a saved look looks before its thumbnail exists.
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
    // Centred horizontally, with the baseline 8 px above the bottom edge.
    p.drawText((w - metrics.horizontalAdvance(name)) / 2, h - 8, name);
    p.end();
    QPixmap pixmap = QPixmap::fromImage(canvas);
    // Given the application's device pixel ratio, so on a denser screen it is drawn at a smaller
    // logical size.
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
    // Only a click or Enter applies a look: keys that move the current row
    // (End, Page Down, a typed letter) must never replace the user's settings.
    list->setFocusPolicy(Qt::StrongFocus);
    for (const EffectEntry& e : effectList()) {
        auto* item = new QListWidgetItem(list);
        item->setSizeHint(QSize(226, 128));
        // The built-in rows keep their preset number here; applyEffect reads it back when a row is
        // not a saved look.
        item->setData(Qt::UserRole + 1, int(e.effect));
        item->setToolTip(e.text);
        // Built-in thumbnails come from resources named by the preset number.
        const QImage thumb(QStringLiteral(":/Effects/thumb/%1.jpg").arg(int(e.effect)));
        item->setIcon(QIcon(makeEffectIcon(thumb, e.text)));
    }
    // Saved looks follow the built-in rows.
    reloadSavedLooks();
    list->setCurrentRow(0);
    connect(list, &QListWidget::itemClicked, this, &LxAdjustingFrame::applyEffect);
    // Enter or activation applies a look, just as a click does.
    connect(list, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { onEffectChanged(index.row()); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& pos) {
        // Only rows of saved looks get a menu; the menu is destroyed when exec returns.
        if (const std::unique_ptr<QMenu> menu = lookMenu(list->indexAt(pos).row()))
            menu->exec(list->viewport()->mapToGlobal(pos));
    });
}

// Null for a name that no table entry carries.
QSliderWidget* LxAdjustingFrame::slider(const QString& propertyName) const {
    const SliderEntry* entry = entryFor(propertyName);
    return entry ? findChild<QSliderWidget*>(QLatin1String(entry->objectName)) : nullptr;
}

QToolBoxWidget* LxAdjustingFrame::section(const QString& sectionName) const {
    // The object name of a box equals its action name, such as "hdrTone".
    return findChild<QToolBoxWidget*>(sectionName);
}

// Copies the HDR switches, clip limit and Smart Tone values from the records to the controls.
void LxAdjustingFrame::loadCVParam() {
    const LxCVParameters& cv = m_records.cvParam;
    // Blocked so that setting the boxes does not run their slots, which would record an edit and
    // rerun the engine.
    for (QCheckBox* box : {ui->colorCheckBox, ui->lccCheckBox, ui->contrastCheckBox})
        box->blockSignals(true);
    ui->contrastComboBox->blockSignals(true);
    ui->colorCheckBox->setChecked(cv.colorEnhance);
    ui->lccCheckBox->setChecked(cv.colorCorrection);
    ui->contrastCheckBox->setChecked(cv.contrastEnhance);
    ui->contrastComboBox->setEnabled(cv.contrastEnhance);
    // Clip limits the combo does not offer (presets use 2 and 4) leave it as it was.
    for (int i = 0; i < 4; ++i)
        if (cv.clipLimit == kClipLimits[i]) ui->contrastComboBox->setCurrentIndex(i);
    for (QCheckBox* box : {ui->colorCheckBox, ui->lccCheckBox, ui->contrastCheckBox})
        box->blockSignals(false);
    ui->contrastComboBox->blockSignals(false);
    for (const SliderEntry& s : kSliders)
        if (s.section == SmartTone) slider(QLatin1String(*s.property))->setValue(s.of(m_records));
}

void LxAdjustingFrame::loadLomoParam() {
    for (const SliderEntry& s : kSliders)
        if (s.section == ImageRadiance || s.section == ColorFilter || s.section == Vignetting)
            slider(QLatin1String(*s.property))->setValue(s.of(m_records));
}

void LxAdjustingFrame::loadDenoiseParam() {
    for (const SliderEntry& s : kSliders)
        if (s.section == Denoise) slider(QLatin1String(*s.property))->setValue(s.of(m_records));
}

// Brings every control on the Advanced page in line with m_records.
void LxAdjustingFrame::loadAllParams() {
    loadCVParam();
    loadLomoParam();
    loadDenoiseParam();
}

// Default means all three parameter groups are at their defaults.
bool LxAdjustingFrame::allDefault() const {
    return m_records.cvParam.isDefault() &&
           LxLomoEngineParam::isDefaultSettings(m_records.lomoParam) &&
           m_records.denoiseParam.isDefault();
}

void LxAdjustingFrame::updateRevertButton() {
    // Also off while no image is loaded, since there is no task then.
    ui->restoreButn->setEnabled(m_task && !allDefault());
}

void LxAdjustingFrame::updateEffectSelection() {
    // Signals are blocked, so picking a row here does not apply its look.
    const bool blocked = ui->effectListWidget->blockSignals(true);
    // Row 0 is selected for default records, as setImage does, and no row otherwise.
    ui->effectListWidget->setCurrentRow(allDefault() ? 0 : -1);
    ui->effectListWidget->blockSignals(blocked);
}

// Finishing sequence of every edit: buttons and list first, then a run of the engine that also
// records the undo step.
void LxAdjustingFrame::commonTail() {
    updateRevertButton();
    updateEffectSelection();
    runEngine();
}

void LxAdjustingFrame::setThumbImage(const QImage& image) {
    ui->histWidget->setImage(image);
}

// Installs a new photo and starts over: old work is dropped, a task is made for the after image,
// and the records, history and look thumbnails are reset.
void LxAdjustingFrame::setImage(const QImage& before, const QImage& after) {
    // Must come first, so nothing from the previous photo reaches the new one.
    releaseController();
    resetImages(before, after);
    m_result = after;
    m_keptImage = QImage();
    // With all counters at 0 and the shown image marked full, only results of later requests can
    // replace what is shown.
    m_latestRequest = m_shownRequest = m_resultRequest = 0;
    m_shownIsFull = true;
    if (!after.isNull()) {
        // A null after image leaves no task, and the page then refuses to edit, save or handle
        // looks.
        m_task = std::make_unique<LxAdjustingTask>(after, previewLongEdge());
        // Queued, so the slots run on the page's thread and releaseController can drop calls still
        // waiting.
        connect(m_task.get(), &LxAdjustingTask::resultReady, this, &LxAdjustingFrame::onResultReady,
                Qt::QueuedConnection);
        connect(m_task.get(), &LxAdjustingTask::progressChanged, this,
                &LxAdjustingFrame::onProgressChanged, Qt::QueuedConnection);
    }
    ui->saveButn->setEnabled(!after.isNull());
    ui->saveLookButn->setEnabled(!after.isNull());
    ui->importLookButn->setEnabled(!after.isNull());
    // The looks' thumbnails are made anew from this photo; the list is read
    // again too, for looks another window may have saved meanwhile.
    ++m_thumbGeneration;
    m_thumbs.clear();
    m_thumbsDue.clear();
    // Made when a saved look first needs its thumbnail: 30 ms of the wait for
    // the page at 12 MP, for nothing when there are no saved looks.
    m_thumbPhoto = after;
    m_thumbSource = QImage();
    // Also starts thumbnail jobs for saved looks of the new photo.
    reloadSavedLooks();
    m_records = LxEffect();
    m_committed = m_records;
    m_undo->clear();
    // The first run after loading reruns from the colour stage.
    changeKind = LX_CHANGE_COLOUR;
    loadAllParams();
    const bool blocked = ui->effectListWidget->blockSignals(true);
    ui->effectListWidget->setCurrentRow(0);
    ui->effectListWidget->blockSignals(blocked);
    updateRevertButton();
    if (viewer()) viewer()->setBA(false);
    // A newly loaded result counts as unsaved even before any edit.
    unsavedResult = true;
}

// The end of a slider change: a release, or a typed value.
void LxAdjustingFrame::onPropertyValueChanged(QString name, int value) {
    // A slider that tracks reports values while still held: part of the drag.
    const QSliderWidget* widget = slider(name);
    // Moves reported while the slider is still held are handled as part of the drag.
    if (widget && widget->slider()->isSliderDown()) {
        onPropertyValueChanging(name, value);
        return;
    }
    const SliderEntry* entry = entryFor(name);
    // An unchanged value skips the run but still closes the drag below.
    if (entry && entry->of(m_records) != value) {
        entry->of(m_records) = value;
        changeKind = entry->changeKind;
        m_stepName = tr(entry->label);
        commonTail();
    }
    // Released (or typed): whatever the drag did is one finished step, and
    // its full-resolution image is wanted now.
    closeDrag();
    // Asks the task for the full-size result now.
    if (m_task) m_task->finishNow();
}

// A move while the slider is held; repeated moves of one slider merge into one undo step.
void LxAdjustingFrame::onPropertyValueChanging(QString name, int value) {
    const SliderEntry* entry = entryFor(name);
    // Also ignores names no table entry carries.
    if (!entry || entry->of(m_records) == value) return;
    entry->of(m_records) = value;
    changeKind = entry->changeKind;
    m_stepName = tr(entry->label);
    // The entry's index in kSliders serves as the drag id; for Shadows it is 1.
    m_dragId = int(entry - kSliders);
    commonTail();
}

// Ends the current drag and closes the newest step, so nothing more merges into it.
void LxAdjustingFrame::closeDrag() {
    m_dragId = -1;
    // Nothing to close on an empty history, or after an undo, when the newest step is not the
    // current one.
    if (m_undo->index() == 0 || m_undo->index() != m_undo->count()) return;
    // The page pushes only LxRecordsStep steps, so the cast matches what is on the stack.
    auto* top = const_cast<QUndoCommand*>(m_undo->command(m_undo->index() - 1));
    static_cast<LxRecordsStep*>(top)->close();
}

// Records the change since the last step, from m_committed to m_records, named by m_stepName.
void LxAdjustingFrame::pushStep() {
    // Skipped while undo or redo applies a step, and when nothing changed since the last step.
    if (m_showingStep || lxSameRecords(m_records, m_committed)) return;
    // A drag id of 0 or more lets the stack merge this into an open step of the same slider.
    m_undo->push(new LxRecordsStep(this, m_committed, m_records, m_stepName, m_dragId));
    m_committed = m_records;
}

// Applies records from the history. Tone switches decide the stage: only a highlight or shadow
// difference reruns from there; otherwise the run starts at the colour stage.
void LxAdjustingFrame::showRecords(const LxEffect& records) {
    // The chain reruns from the stage the change reaches, as for any edit.
    const LxCVParameters& a = m_records.cvParam;
    const LxCVParameters& b = records.cvParam;
    // Highlight and shadow are cleared in both copies, so the comparison looks only at the rest of
    // the HDR settings.
    LxCVParameters aTone = a, bTone = b;
    aTone.highlight = bTone.highlight = 0;
    aTone.shadow = bTone.shadow = 0;
    LxEffect x, y;
    x.cvParam = aTone;
    y.cvParam = bTone;
    // Example: undoing a Shadows move alone gives LX_CHANGE_HIGHLIGHT_SHADOW; undoing a Gamma move
    // gives LX_CHANGE_COLOUR.
    if (!lxSameRecords(x, y))
        changeKind = LX_CHANGE_TONE;
    else if (a.highlight != b.highlight || a.shadow != b.shadow)
        changeKind = LX_CHANGE_HIGHLIGHT_SHADOW;
    else
        changeKind = LX_CHANGE_COLOUR;
    // Keeps pushStep from recording this as a new step while commonTail runs.
    m_showingStep = true;
    m_records = records;
    // The shown records become the base that the next edit's step starts from.
    m_committed = records;
    m_dragId = -1;
    loadAllParams();
    commonTail();
    m_showingStep = false;
}

// Handles a section's reset action; names that match no entry are ignored.
void LxAdjustingFrame::onPropertyActionTrigged(QString name) {
    const SectionReset* reset = nullptr;
    for (const SectionReset& r : kSectionResets)
        if (name == QLatin1String(r.actionName)) reset = &r;
    if (!reset) return;
    const LxEffect defaults;
    for (const SliderEntry& s : kSliders)
        if (s.section == reset->section) s.of(m_records) = s.field(const_cast<LxEffect&>(defaults));
    if (reset->section == HdrTone) {
        LxCVParameters& cv = m_records.cvParam;
        cv.colorCorrection = defaults.cvParam.colorCorrection;
        cv.contrastEnhance = defaults.cvParam.contrastEnhance;
        cv.colorEnhance = defaults.cvParam.colorEnhance;
        cv.clipLimit = defaults.cvParam.clipLimit;
    } else if (reset->section == ImageRadiance) {
        // The filter's opacity sits among the radiance settings in the records.
        m_records.lomoParam.colorFilterOpacity = defaults.lomoParam.colorFilterOpacity;
    }
    // The reset becomes one undo step named "Restore".
    changeKind = reset->changeKind;
    m_stepName = tr("Restore");
    m_dragId = -1;
    loadAllParams();
    commonTail();
}

void LxAdjustingFrame::onEffectChanged(int row) {
    applyEffect(ui->effectListWidget->item(row));
}

// Applies a built-in or saved look: its records replace the whole page's records, and the full
// chain reruns.
void LxAdjustingFrame::applyEffect(QListWidgetItem* item) {
    if (!item) return;
    // Rows after the built-in ones are saved looks; others give null and use their preset number.
    const LxSavedLook* saved = savedLookAt(ui->effectListWidget->row(item));
    m_records =
        saved ? saved->effect : LxEffect::effect(HDR_EFFECT(item->data(Qt::UserRole + 1).toInt()));
    // Reruns the whole chain, since a look may change anything.
    changeKind = LX_CHANGE_TONE;
    // The rows show their names on the thumbnail; the tooltip carries it.
    m_stepName = item->toolTip();
    m_dragId = -1;
    loadAllParams();
    updateRevertButton();
    const bool blocked = ui->effectListWidget->blockSignals(true);
    // Keeps the applied row selected, with signals blocked, even when its records are all
    // defaults.
    ui->effectListWidget->setCurrentItem(item);
    ui->effectListWidget->blockSignals(blocked);
    // Also records the look as one undo step.
    runEngine();
}

void LxAdjustingFrame::onModeToggled(int id, bool checked) {
    // The button id is the stacked widget's page index.
    if (checked) ui->stackedWidget->setCurrentIndex(id);
}

// Puts every record back to its defaults and reruns the whole chain as one step.
void LxAdjustingFrame::on_restoreButn_clicked() {
    m_records = LxEffect();
    changeKind = LX_CHANGE_TONE;
    m_stepName = tr("Revert to Original");
    m_dragId = -1;
    runEngine();
    loadAllParams();
    updateRevertButton();
    updateEffectSelection();
}

namespace {
// Only a full check turns the setting on; partially checked counts as off.
void setCheck(bool& field, int state) {
    field = state == Qt::Checked;
}
} // namespace

// Turning contrast enhancement on takes the clip limit of the combo's current row; turning it off
// leaves the limit as it was.
void LxAdjustingFrame::on_contrastCheckBox_stateChanged(int state) {
    m_stepName = ui->contrastCheckBox->text();
    m_dragId = -1;
    LxCVParameters& cv = m_records.cvParam;
    setCheck(cv.contrastEnhance, state);
    if (cv.contrastEnhance) {
        const int i = ui->contrastComboBox->currentIndex();
        if (i >= 0 && i < 4) cv.clipLimit = kClipLimits[i];
    }
    ui->contrastComboBox->setEnabled(cv.contrastEnhance);
    changeKind = LX_CHANGE_TONE;
    commonTail();
}

void LxAdjustingFrame::on_colorCheckBox_stateChanged(int state) {
    m_stepName = ui->colorCheckBox->text();
    m_dragId = -1;
    setCheck(m_records.cvParam.colorEnhance, state);
    changeKind = LX_CHANGE_TONE;
    commonTail();
}

void LxAdjustingFrame::on_lccCheckBox_stateChanged(int state) {
    m_stepName = ui->lccCheckBox->text();
    m_dragId = -1;
    setCheck(m_records.cvParam.colorCorrection, state);
    changeKind = LX_CHANGE_TONE;
    commonTail();
}

void LxAdjustingFrame::on_detailCheckBox_stateChanged(int state) {
    m_stepName = ui->detailCheckBox->text();
    m_dragId = -1;
    setCheck(m_records.cvParam.detailEnhance, state);
    changeKind = LX_CHANGE_TONE;
    commonTail();
}

// Ignored while contrast enhancement is off, and for rows outside the four limits.
void LxAdjustingFrame::on_contrastComboBox_currentIndexChanged(int index) {
    if (!m_records.cvParam.contrastEnhance || index < 0 || index > 3) return;
    m_records.cvParam.clipLimit = kClipLimits[index];
    changeKind = LX_CHANGE_TONE;
    m_stepName = ui->contrastCheckBox->text();
    m_dragId = -1;
    commonTail();
}

// Records the step, then starts a run of the current records; each request gets a new number,
// which becomes the latest one.
void LxAdjustingFrame::runEngine() {
    // No task or no after image means no image to work on.
    if (!m_task || afterImage().isNull()) return;
    pushStep();
    // Updated each run, so a resized viewer gets previews that fit its size.
    m_task->setPreviewLongEdge(previewLongEdge());
    m_latestRequest = m_task->request(m_records, changeKind);
    ++m_runsStarted;
    // The timer is not restarted while it runs, so quick edits do not push the overlay further
    // back.
    if (!m_overlay->isVisible() && !m_overlayDelay.isActive()) m_overlayDelay.start();
}

// Called by the delay timer; it does nothing once the latest full result has come back.
void LxAdjustingFrame::showProgressOverlay() {
    if (resultIsCurrent() || !m_task) return;
    placeProgressOverlay();
    m_overlay->show();
    m_overlay->raise();
}

// Centred horizontally, 24 px above the viewer's bottom. Example: a 1000x700 viewer and a 264x60
// overlay give x 368 and y 616.
void LxAdjustingFrame::placeProgressOverlay() {
    if (!m_overlay || !viewer()) return;
    m_overlay->adjustSize();
    const QSize area = viewer()->size();
    m_overlay->move((area.width() - m_overlay->width()) / 2,
                    area.height() - m_overlay->height() - 24);
}

// Progress from a request that is no longer the latest is ignored.
void LxAdjustingFrame::onProgressChanged(int stage, int step, int percent, quint64 request) {
    if (request != m_latestRequest) return;
    const char* stepName = LxAdjustingTask::stepName(step);
    const QString what =
        stepName ? QCoreApplication::translate("LxAdjustingTask", stepName) : QString();
    m_overlayText->setText(stage == LxAdjustingTask::Preview ? tr("Preview: %1").arg(what)
                                                             : tr("Full size: %1").arg(what));
    // The tone step reports no steps of its own: a busy bar, not one stuck at 0 %.
    if (step == LX_STEP_TONE)
        m_overlayBar->setRange(0, 0);
    else
        m_overlayBar->setRange(0, 100);
    m_overlayBar->setValue(percent);
}

// Handles a run's image: full-size ones become the result to save, and any image is shown unless a
// newer or better one already is.
void LxAdjustingFrame::onResultReady(QImage image, int stage, quint64 request) {
    if (!m_task || image.isNull()) return;
    const bool full = stage == LxAdjustingTask::Full;
    // Only full-size results are stored, and never one older than the stored one.
    if (full && request >= m_resultRequest) {
        m_result = image;
        m_resultRequest = request;
        // A new full result counts as unsaved.
        unsavedResult = true;
        ui->histWidget->setImage(image);
        // The overlay goes only when the latest request's full result is in; an older full result
        // leaves it.
        if (request == m_latestRequest) {
            m_overlayDelay.stop();
            m_overlay->hide();
        }
    }
    // An older image never replaces a newer one, nor a preview the full
    // result of its own request.
    if (request < m_shownRequest || (request == m_shownRequest && (m_shownIsFull || !full))) return;
    m_shownRequest = request;
    m_shownIsFull = full;
    // Passing the photo size lets a smaller preview be drawn over the same place as the full
    // image.
    const QSize source = m_task->photoSize();
    // While the original is shown, the newest image is kept for when the button is released.
    if (m_viewingOriginal) {
        // Shown when the button is let go.
        m_keptImage = image;
        m_keptSourceSize = source;
        return;
    }
    updateAfterImage(image, false, source);
    emit resultShown(stage);
}

void LxAdjustingFrame::on_baButn_clicked() {
    if (viewer()) viewer()->setBA(!viewer()->isBA());
}

// Shows the before image while the button is held; the release is caught by eventFilter.
void LxAdjustingFrame::on_originalButn_pressed() {
    // Ignored when already showing it or when either image is missing.
    if (m_viewingOriginal || afterImage().isNull() || beforeImage().isNull()) return;
    // The filter is installed only for the time the button is held.
    ui->originalButn->installEventFilter(this);
    ui->originalButn->setIcon(QIcon(QStringLiteral(":/commonRes/icon_viewN.png")));
    m_viewingOriginal = true;
    m_keptImage = afterImage();
    // The size the kept image stands for; onResultReady replaces both if a newer result arrives
    // meanwhile.
    m_keptSourceSize = beforeImage().size();
    updateAfterImage(beforeImage(), false);
}

bool LxAdjustingFrame::eventFilter(QObject* watched, QEvent* event) {
    // Puts back the after image when the held button is released.
    if (watched == ui->originalButn && event->type() == QEvent::MouseButtonRelease &&
        m_viewingOriginal) {
        m_viewingOriginal = false;
        updateAfterImage(m_keptImage, false, m_keptSourceSize);
        m_keptImage = QImage();
        ui->originalButn->removeEventFilter(this);
        ui->originalButn->setDown(false);
        ui->originalButn->setIcon(QIcon(QStringLiteral(":/commonRes/icon_view.png")));
        // The release is consumed, so the button does not see it; setDown clears its pressed look.
        return true;
    }
    // Keeps the overlay placed when the viewer changes size; the event still goes on.
    if (watched == viewer() && event->type() == QEvent::Resize) placeProgressOverlay();
    return LxBAImageFrame::eventFilter(watched, event);
}

// Asks for a path and options, waits if needed for the latest full-size result, writes it, and
// remembers the choices. Returns 1 on success and 0 on cancel or failure.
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
    // With no task the stored result is written as it is.
    if (!resultIsCurrent() && m_task) {
        // The full-resolution result of the latest edit is still being made:
        // wait for it, with the run's progress, unless the user gives up.
        QProgressDialog waiting(tr("Finishing the full-size image..."), tr("Cancel"), 0, 100, this);
        waiting.setWindowTitle(QGuiApplication::applicationDisplayName());
        waiting.setWindowModality(Qt::WindowModal);
        waiting.setMinimumDuration(0);
        waiting.setValue(0);
        const quint64 wanted = m_latestRequest;
        const QMetaObject::Connection progress = connect(
            m_task.get(), &LxAdjustingTask::progressChanged, &waiting,
            [&waiting, wanted](int stage, int, int percent, quint64 request) {
                // Capped at 99, since reaching the maximum would reset and close the dialog before
                // the result is in.
                if (request == wanted && stage == LxAdjustingTask::Full)
                    waiting.setValue(std::min(percent, 99));
            },
            Qt::QueuedConnection);
        // Queued after the page's own slot, which takes the result first.
        const QMetaObject::Connection done = connect(
            m_task.get(), &LxAdjustingTask::resultReady, &waiting,
            [this, &waiting] {
                // reset() closes the dialog, which ends exec.
                if (resultIsCurrent()) waiting.reset();
            },
            Qt::QueuedConnection);
        // Checked again: the result may have arrived before the dialog opened.
        if (!resultIsCurrent()) waiting.exec();
        disconnect(progress);
        disconnect(done);
        // Cancelled before the result came, so nothing is written.
        if (!resultIsCurrent()) return 0;
    }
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
    // Settings are stored only after a successful write.
    settings->setLastSaveDir(QFileInfo(path).absolutePath());
    settings->setLastSaveFormat(QFileInfo(path).suffix());
    settings->setJpegQuality(choice.jpegQuality);
    settings->setTiffCompression(choice.tiffCompression);
    unsavedResult = false;
    return 1;
}

// Writes without export options, unlike save.
bool LxAdjustingFrame::writeImage(const QImage& image, const QString& path, QString* error) {
    return LxImageExport::writeImage(image, path, error);
}

// Leaves the page after offering to save an unsaved result; returns false when the user stays.
bool LxAdjustingFrame::startover() {
    if (unsavedResult) {
        const auto answer = QMessageBox::question(
            this, QGuiApplication::applicationDisplayName(), tr("IDS_SAVE_PROMPT"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) return false;
        // Leaving after a cancelled or failed save would throw the result away.
        if (answer == QMessageBox::Save && !save()) return false;
    }
    // Drops the task and images before finish is emitted.
    releaseController();
    releaseFrameImage();
    m_result = QImage();
    m_undo->clear();
    ui->saveLookButn->setEnabled(false);
    ui->importLookButn->setEnabled(false);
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

void LxAdjustingFrame::on_saveLookButn_clicked() {
    saveLook();
}

void LxAdjustingFrame::on_importLookButn_clicked() {
    importLook();
}

// Looks can be changed only while an image is loaded.
bool LxAdjustingFrame::canEditLooks() const {
    return m_task != nullptr;
}

// Maps a list row to a saved look. Example: with builtInLooks rows first, row builtInLooks is the
// first saved look; built-in rows and rows past the end give null.
const LxSavedLook* LxAdjustingFrame::savedLookAt(int row) const {
    const int i = row - builtInLooks;
    return i >= 0 && i < m_saved.size() ? &m_saved.at(i) : nullptr;
}

// Rebuilds the saved-look rows from the library and selects the row whose path equals current, if
// any.
void LxAdjustingFrame::reloadSavedLooks(const QString& current) {
    QListWidget* list = ui->effectListWidget;
    // Blocked so that removing rows and setting the current one do not apply a look.
    const bool blocked = list->blockSignals(true);
    while (list->count() > builtInLooks)
        delete list->takeItem(list->count() - 1);
    m_saved = m_library.looks();
    for (const LxSavedLook& look : m_saved) {
        auto* item = new QListWidgetItem(list);
        item->setSizeHint(QSize(226, 128));
        item->setData(Qt::UserRole + 1, -1);
        item->setData(kSavedLookRole, look.path);
        item->setToolTip(look.name);
        // A look without a cached thumbnail shows the grey placeholder until its job ends.
        item->setIcon(QIcon(makeEffectIcon(m_thumbs.value(recordsKey(look.effect)), look.name)));
        if (!current.isEmpty() && look.path == current) list->setCurrentItem(item);
    }
    list->blockSignals(blocked);
    // Starts jobs for any look whose thumbnail is neither cached nor on its way.
    makeLookThumbnails();
}

// Starts one background render for each records key that has no thumbnail and no job yet.
void LxAdjustingFrame::makeLookThumbnails() {
    const bool wanted = std::any_of(m_saved.begin(), m_saved.end(), [this](const LxSavedLook& l) {
        const QByteArray key = recordsKey(l.effect);
        return !m_thumbs.contains(key) && !m_thumbsDue.contains(key);
    });
    // Returning early avoids making the thumbnail source when no job is needed.
    if (!wanted) return;
    // Made once per photo and reused by every job, along with its scale.
    if (m_thumbSource.isNull()) m_thumbSource = thumbnailSource(m_thumbPhoto, &m_thumbScale);
    if (m_thumbSource.isNull()) return;
    // Captured by each job, to tell its result apart from one for a later photo.
    const quint64 generation = m_thumbGeneration;
    for (const LxSavedLook& look : m_saved) {
        const QByteArray key = recordsKey(look.effect);
        // Looks with equal records share one job.
        if (m_thumbs.contains(key) || m_thumbsDue.contains(key)) continue;
        m_thumbsDue.insert(key);
        auto* watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, key] {
            watcher->deleteLater();
            // A thumbnail of the photo before is of no use.
            if (generation != m_thumbGeneration) return;
            const QImage thumb = watcher->future().result();
            m_thumbsDue.remove(key);
            // A null result is cached too, so that key is not rendered again for this photo.
            m_thumbs.insert(key, thumb);
            if (thumb.isNull()) return;
            // Rows of saved looks come in m_saved's order right after the built-in rows, so item
            // builtInLooks + i is look i.
            for (int i = 0; i < m_saved.size(); ++i)
                if (recordsKey(m_saved.at(i).effect) == key)
                    ui->effectListWidget->item(builtInLooks + i)
                        ->setIcon(QIcon(makeEffectIcon(thumb, m_saved.at(i).name)));
        });
        // The same chain as the page's, on the photo made small; sizes the
        // records count in pixels shrink with it, as for a preview.
        watcher->setFuture(
            QtConcurrent::run(m_thumbPool.get(),
                              [source = m_thumbSource, scale = m_thumbScale, effect = look.effect] {
                                  LxEffectController controller(source);
                                  // Example: for a 4000-pixel-wide photo the scale is 0.08, so
                                  // pixel-sized settings shrink to match.
                                  controller.setDetailScale(scale);
                                  controller.setLomoEngineParam(effect.lomoParam);
                                  controller.setDenoiseEngineParam(effect.denoiseParam);
                                  // LX_CHANGE_TONE runs the whole chain.
                                  controller.setCVEngineParam(effect.cvParam, LX_CHANGE_TONE);
                                  return controller.runEngine();
                              }));
    }
}

// Saves a look to the library, asking before replacing one of the same name. Returns false on
// refusal or error.
bool LxAdjustingFrame::addLook(const LxLook& look) {
    const bool exists = !m_library.pathOf(look.name).isEmpty();
    if (exists && !m_prompts.confirm(this, tr("A look named \"%1\" already exists. Replace it?")
                                               .arg(LxLookLibrary::cleanName(look.name))))
        return false;
    QString path, error;
    if (!m_library.save(look, exists, &path, &error)) {
        m_prompts.warn(this, error);
        return false;
    }
    // The new row is current only when it holds the records on the page.
    reloadSavedLooks(lxSameRecords(look.effect, m_records) ? path : QString());
    return true;
}

// Saves the page's current records as a new look under a name the user gives.
bool LxAdjustingFrame::saveLook() {
    if (!canEditLooks()) return false;
    QString name;
    if (!m_prompts.name(this, tr("Save Look"), QString(), &name)) return false;
    // Names that are empty after cleaning are refused.
    if (LxLookLibrary::cleanName(name).isEmpty()) {
        m_prompts.warn(this, tr("A look needs a name."));
        return false;
    }
    return addLook({name, m_records});
}

// Reads a look file chosen by the user and adds it like a saved one, with the same name check.
bool LxAdjustingFrame::importLook() {
    if (!canEditLooks()) return false;
    const QString source = m_prompts.importPath(this);
    if (source.isEmpty()) return false;
    LxLook look;
    QString error;
    if (!LxLookLibrary::read(source, &look, &error)) {
        m_prompts.warn(this, error);
        return false;
    }
    return addLook(look);
}

// Renames a saved look's file. Returns true without file work when the cleaned name is unchanged.
bool LxAdjustingFrame::renameLook(int row) {
    const LxSavedLook* look = savedLookAt(row);
    if (!look) return false;
    // Copied, since the pointer points into m_saved, which a reload replaces.
    const LxSavedLook old = *look;
    QString name;
    if (!m_prompts.name(this, tr("Rename Look"), old.name, &name)) return false;
    name = LxLookLibrary::cleanName(name);
    if (name.isEmpty()) {
        m_prompts.warn(this, tr("A look needs a name."));
        return false;
    }
    if (name == old.name) return true;
    QString path, error;
    if (!m_library.rename(old.path, name, &path, &error)) {
        m_prompts.warn(this, error);
        return false;
    }
    const bool wasCurrent = ui->effectListWidget->currentRow() == row;
    // The renamed row stays selected only if it was selected before.
    reloadSavedLooks(wasCurrent ? path : QString());
    return true;
}

// Deletes a saved look after confirmation; false for built-in rows, refusal or error.
bool LxAdjustingFrame::deleteLook(int row) {
    const LxSavedLook* look = savedLookAt(row);
    if (!look) return false;
    // The path is copied before the confirmation dialog runs.
    const QString path = look->path;
    if (!m_prompts.confirm(this, tr("Delete the look \"%1\"?").arg(look->name))) return false;
    QString error;
    if (!m_library.remove(path, &error)) {
        m_prompts.warn(this, error);
        return false;
    }
    // The records on the page stay as they are; only the row goes.
    reloadSavedLooks();
    return true;
}

// Copies a saved look's file to a place the user picks, starting in the last save folder or the
// home folder.
bool LxAdjustingFrame::exportLook(int row) {
    const LxSavedLook* look = savedLookAt(row);
    if (!look) return false;
    // Copied for the same reason as in renameLook.
    const LxSavedLook chosen = *look;
    QString folder = LxSettings::defaultSettings()->lastSaveDir();
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(LxLookLibrary::fileNameFor(chosen.name));
    const QString destination = m_prompts.exportPath(this, suggested);
    if (destination.isEmpty()) return false;
    QString error;
    if (!m_library.exportTo(chosen.path, destination, &error)) {
        m_prompts.warn(this, error);
        return false;
    }
    return true;
}

// Gives the menu for a saved-look row, or null for other rows, so built-in looks get no menu.
std::unique_ptr<QMenu> LxAdjustingFrame::lookMenu(int row) {
    if (!savedLookAt(row)) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    // The captured row is still valid, since the action runs while exec holds the menu open.
    menu->addAction(tr("Rename…"), this, [this, row] { renameLook(row); });
    menu->addAction(tr("Delete"), this, [this, row] { deleteLook(row); });
    menu->addAction(tr("Export…"), this, [this, row] { exportLook(row); });
    return menu;
}
