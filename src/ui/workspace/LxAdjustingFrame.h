#pragma once
#include "LxBAImageFrame.h"

#include "LxCVParameters.h"
#include "LxDenoiseParameters.h"
#include "LxLomoEngineParam.h"

#include <QImage>
#include <QMutex>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class QButtonGroup;
class QPixmap;
class QToolBoxWidget;
class QSliderWidget;
class LxEffectController;

namespace Ui {
struct LxAdjustingFrame;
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

// The editing page: turns every control, section reset and effect into the
// three parameter records, reruns the adjustment chain on a worker thread
// and shows the result beside the original, with a histogram, and saves it.
class LxAdjustingFrame : public LxBAImageFrame {
    Q_OBJECT
public:
    explicit LxAdjustingFrame(QWidget* parent = nullptr);
    ~LxAdjustingFrame() override;

    void setThumbImage(const QImage& image);
    void setImage(const QImage& before, const QImage& after);
    // 1 when the image was written, 0 when cancelled or the write failed.
    int save();
    // Writes atomically in the format the suffix names, without source
    // metadata; false with a reason.
    static bool writeImage(const QImage& image, const QString& path, QString* error);
    // Leaves the page, asking first about an unsaved result; false when the user stays.
    bool startover();
    // A thumbnail with the look's name on a dark band along its foot.
    static QPixmap makeEffectIcon(const QImage& image, const QString& name);
    // The newest engine result (what Save writes), or the HDR result before any run.
    QImage resultImage() const { return m_result; }

    bool unsavedResult = false;
    // The photo whose EXIF exports carry: the single photo, or the reference
    // frame of a merge.
    QString metadataSource;
    // The photos the result was made from: Save never writes over them.
    QStringList sourceFiles;

    // Current records, as the controls show them.
    const LxCVParameters& cvParameters() const { return cvParam; }
    const LxLomoEngineParam& lomoParameters() const { return lomoParam; }
    const LxDenoiseParameters& denoiseParameters() const { return denoiseParam; }
    QSliderWidget* slider(const QString& propertyName) const;
    QToolBoxWidget* section(const QString& sectionName) const;
    // Runs started on the worker, and results shown, since construction.
    int runsStarted() const { return m_runsStarted; }
    // Waits for queued and running chain runs (tests, leaving the page).
    void waitForRuns();
    // No run queued, running or waiting for the end of its throttle window.
    bool isIdle();

signals:
    void finish(QFrame* frame);
    void algorithmFinished(QImage image);

public slots:
    void onPropertyValueChanged(QString name, int value);
    void onPropertyValueChanging(QString name, int value);
    void onPropertyActionTrigged(QString name);
    void onEffectChanged(int row);
    void onModeToggled(int id, bool checked);
    void onAlgorithmFinished(QImage image);
    void on_newButn_clicked();
    void on_restoreButn_clicked();
    void on_saveButn_clicked();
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
    void commonTail(bool wait);
    void runEngine(bool wait);
    void queueRecords();
    void startRun();
    void onThrottleWindowEnded();
    void releaseController();
    int* fieldFor(const QString& name);
    bool allDefault() const;

    std::unique_ptr<Ui::LxAdjustingFrame> ui;
    QToolBoxWidget* hdrSection = nullptr;
    QToolBoxWidget* smartToneSection = nullptr;
    QToolBoxWidget* radianceSection = nullptr;
    QToolBoxWidget* colorFilterSection = nullptr;
    QToolBoxWidget* vignettingSection = nullptr;
    QToolBoxWidget* denoiseSection = nullptr;
    QButtonGroup* modeGroup = nullptr;
    int changeKind = 2;
    LxLomoEngineParam lomoParam;
    LxDenoiseParameters denoiseParam;
    LxCVParameters cvParam;
    std::unique_ptr<LxEffectController> controller;
    QThreadPool threadPool;
    qint64 lastRunTime = 0;

    // A slider request inside the 100 ms window runs when the window ends,
    // so the image always catches up with the controls.
    QTimer m_trailingRun;
    // The records for the next run, taken by the worker when the run starts:
    // the GUI thread never waits on the controller's lock, which a run holds
    // for its whole length. Change kinds add up until a run takes them.
    struct PendingRecords {
        LxLomoEngineParam lomo;
        LxDenoiseParameters denoise;
        LxCVParameters cv;
        int kind = 0;
    };
    QMutex m_pendingLock;
    PendingRecords m_pending;
    QImage m_result;
    QImage m_keptImage;
    bool m_viewingOriginal = false;
    int m_runsStarted = 0;
    quint64 m_runSerial = 0;
    std::atomic<quint64> m_finishedSerial{0};
};
