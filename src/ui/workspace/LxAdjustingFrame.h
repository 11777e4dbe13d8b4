#pragma once
#include "LxBAImageFrame.h"

#include "LxEffect.h"
#include "LxLookLibrary.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class QButtonGroup;
class QMenu;
class QThreadPool;
class QUndoStack;
class QListWidgetItem;
class QLabel;
class QPixmap;
class QProgressBar;
class QToolBoxWidget;
class QSliderWidget;
class LxAdjustingTask;

namespace Ui {
class LxAdjustingFrame;
}

// Property names the sliders report their changes with.
extern const char* const HIGHLIGHT_NAME;
extern const char* const SHADOW_NAME;
extern const char* const SATURATION_NAME;
extern const char* const VIBRANCE_NAME;
extern const char* const CONTRAST_NAME;
extern const char* const BRIGHTNESS_NAME;
extern const char* const GAMMA_NAME;
extern const char* const TEMPERATURE_NAME;
extern const char* const TINT_NAME;
extern const char* const SHARPNESS_NAME;
extern const char* const BLUR_NAME;
extern const char* const COLOR_FILTER_R_NAME;
extern const char* const COLOR_FILTER_G_NAME;
extern const char* const COLOR_FILTER_B_NAME;
extern const char* const COLOR_FILTER_OPACITY_NAME;
extern const char* const VIGNETTING_NAME;
extern const char* const LUMINANCE_NAME;
extern const char* const CHROMINANCE_NAME;

// What the look commands ask of the user. The page fills each with a dialog;
// tests answer in their place.
struct LxLookPrompts {
    // A look's name, with `current` offered; false when cancelled.
    std::function<bool(QWidget* parent, const QString& title, const QString& current,
                       QString* name)>
        name;
    // A yes-or-no question; true for yes.
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    // Where to export a look, `suggested` offered; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& suggested)> exportPath;
    // The look file to import; empty when cancelled.
    std::function<QString(QWidget* parent)> importPath;
    // Why a look command failed.
    std::function<void(QWidget* parent, const QString& text)> warn;
};

// The editing page: a view over the three parameter records. Every control,
// section reset and look changes the records and asks the adjusting task for
// a run; the task's preview is shown as soon as it is ready and replaced by
// the full-resolution result, which the histogram and Save use. Nothing an
// edit starts blocks the window: work that takes a while shows its step and
// progress over the viewer, and a newer edit supersedes it.
class LxAdjustingFrame : public LxBAImageFrame {
    Q_OBJECT
public:
    explicit LxAdjustingFrame(QWidget* parent = nullptr);
    ~LxAdjustingFrame() override;

    void setThumbImage(const QImage& image);
    void setImage(const QImage& before, const QImage& after);
    // 1 when the image was written, 0 when cancelled or the write failed.
    // While the full-resolution result is still being made, a progress
    // dialog waits for it (Cancel gives up the save).
    int save();
    // Writes atomically in the format the suffix names, without source
    // metadata; false with a reason.
    static bool writeImage(const QImage& image, const QString& path, QString* error);
    // Leaves the page, asking first about an unsaved result; false when the user stays.
    bool startover();
    // A thumbnail with the look's name on a dark band along its foot.
    static QPixmap makeEffectIcon(const QImage& image, const QString& name);
    // The newest full-resolution result (what Save writes), or the HDR
    // result before any run.
    QImage resultImage() const { return m_result; }
    // Whether the full-resolution result of the latest edit has arrived.
    bool resultIsCurrent() const;

    bool unsavedResult = false;
    // The photo whose EXIF exports carry: the single photo, or the reference
    // frame of a merge.
    QString metadataSource;
    // The photos the result was made from: Save never writes over them.
    QStringList sourceFiles;

    // Current records, as the controls show them.
    const LxCVParameters& cvParameters() const { return m_records.cvParam; }
    const LxLomoEngineParam& lomoParameters() const { return m_records.lomoParam; }
    const LxDenoiseParameters& denoiseParameters() const { return m_records.denoiseParam; }
    QSliderWidget* slider(const QString& propertyName) const;
    QToolBoxWidget* section(const QString& sectionName) const;
    // Runs asked of the adjusting task since construction.
    int runsStarted() const { return m_runsStarted; }
    // Waits for the task's work and lets its results reach the page (tests).
    void waitForRuns();
    // Nothing queued or running.
    bool isIdle() const;
    // The progress indication over the viewer.
    QWidget* progressOverlay() const;
    // Every change is one step: a slider drag however long, a typed value,
    // a switch, the contrast choice, a look, a section's Restore, Revert to
    // Original. Undo and redo put the controls back and run the chain for
    // those records like any edit. Emptied for a new image and on leaving.
    QUndoStack* undoStack() const { return m_undo; }

    // The user's own looks follow the built-in ones in the effect list,
    // sorted by name, each with a thumbnail of the current photo in that
    // look; a click applies one exactly as a built-in look.
    static constexpr int builtInLooks = LxEffect::effectCount;
    const QList<LxSavedLook>& savedLooks() const { return m_saved; }
    const LxLookLibrary& lookLibrary() const { return m_library; }
    // Looks can be saved and imported: an image is on the page.
    bool canEditLooks() const;
    // Save Look: asks for a name and stores the current records under it,
    // asking before it replaces a look of that name. True when stored.
    bool saveLook();
    // Import Look: adds a look file the reader accepts; a refused file is
    // named with the reader's reason and nothing is added.
    bool importLook();
    // The saved look at `row` of the effect list: a new name, removal
    // (asked first), or a copy written elsewhere.
    bool renameLook(int row);
    bool deleteLook(int row);
    bool exportLook(int row);
    // The menu of the effect list's `row`: Rename, Delete and Export for a
    // saved look, none for a built-in one.
    std::unique_ptr<QMenu> lookMenu(int row);
    void setLookPrompts(const LxLookPrompts& prompts) { m_prompts = prompts; }

signals:
    void finish(QFrame* frame);
    // A result reached the screen: stage 0 the preview, 1 the full resolution.
    void resultShown(int stage);

public slots:
    void onPropertyValueChanged(QString name, int value);
    void onPropertyValueChanging(QString name, int value);
    void onPropertyActionTrigged(QString name);
    void onEffectChanged(int row);
    void onModeToggled(int id, bool checked);
    void onResultReady(QImage image, int stage, quint64 request);
    void onProgressChanged(int stage, int step, int percent, quint64 request);
    void on_newButn_clicked();
    void on_restoreButn_clicked();
    void on_saveButn_clicked();
    void on_saveLookButn_clicked();
    void on_importLookButn_clicked();
    void on_baButn_clicked();
    void on_originalButn_pressed();
    void on_contrastComboBox_currentIndexChanged(int index);
    void on_contrastCheckBox_stateChanged(int state);
    void on_colorCheckBox_stateChanged(int state);
    void on_lccCheckBox_stateChanged(int state);
    void on_detailCheckBox_stateChanged(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFrame();
    void initAdjustFrame();
    void initEffectList();
    void loadCVParam();
    void loadLomoParam();
    void loadDenoiseParam();
    void loadAllParams();
    void updateRevertButton();
    void updateEffectSelection();
    void commonTail();
    void runEngine();
    void releaseController();
    void applyEffect(QListWidgetItem* item);
    // Reads the library again and rebuilds the saved looks' rows; the row
    // of the look at `current`, if any, becomes the current one.
    void reloadSavedLooks(const QString& current = QString());
    // Renders each saved look on the current photo, off the GUI thread.
    void makeLookThumbnails();
    const LxSavedLook* savedLookAt(int row) const;
    // Stores `look`, asking before it replaces one of the same name.
    bool addLook(const LxLook& look);
    void showProgressOverlay();
    void placeProgressOverlay();
    int previewLongEdge() const;
    bool allDefault() const;
    friend class LxRecordsStep;
    // Shows `records` on the controls and runs the chain for them.
    void showRecords(const LxEffect& records);
    // Puts the change since the last step on the stack, named m_stepName.
    void pushStep();
    // A slider was let go: its drag is one finished step.
    void closeDrag();

    std::unique_ptr<Ui::LxAdjustingFrame> ui;
    QToolBoxWidget* hdrSection = nullptr;
    QToolBoxWidget* smartToneSection = nullptr;
    QToolBoxWidget* radianceSection = nullptr;
    QToolBoxWidget* colorFilterSection = nullptr;
    QToolBoxWidget* vignettingSection = nullptr;
    QToolBoxWidget* denoiseSection = nullptr;
    QButtonGroup* modeGroup = nullptr;
    int changeKind = LX_CHANGE_COLOUR;
    LxEffect m_records;
    std::unique_ptr<LxAdjustingTask> m_task;
    QUndoStack* m_undo = nullptr;
    LxEffect m_committed;       // the records after the newest step on the stack
    QString m_stepName;         // what the change under way is called
    int m_dragId = -1;          // the slider being dragged (its moves are one step)
    bool m_showingStep = false; // undo or redo is putting records back

    // The newest request, the request of the image on screen (and whether
    // that is its full-resolution result), and that of m_result.
    quint64 m_latestRequest = 0;
    quint64 m_shownRequest = 0;
    bool m_shownIsFull = true;
    quint64 m_resultRequest = 0;
    QImage m_result;
    QImage m_keptImage;
    QSize m_keptSourceSize;
    bool m_viewingOriginal = false;
    int m_runsStarted = 0;

    // Shown over the viewer once work has gone on for a while.
    QWidget* m_overlay = nullptr;
    QLabel* m_overlayText = nullptr;
    QProgressBar* m_overlayBar = nullptr;
    QTimer m_overlayDelay;

    LxLookLibrary m_library;
    QList<LxSavedLook> m_saved;
    LxLookPrompts m_prompts;
    QImage m_thumbPhoto;           // the current photo, until its thumbnail source is made
    QImage m_thumbSource;          // the current photo at thumbnail size
    double m_thumbScale = 1.0;     // its pixels per pixel of the photo
    quint64 m_thumbGeneration = 0; // counts photos: thumbnails of an older one are dropped
    // Thumbnails of this photo by the records they show, and those being made.
    QHash<QByteArray, QImage> m_thumbs;
    QSet<QByteArray> m_thumbsDue;
    std::unique_ptr<QThreadPool> m_thumbPool;
};
