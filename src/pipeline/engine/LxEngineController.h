#pragma once
#include <QImage>
#include <QObject>
#include <QRecursiveMutex>
#include <functional>
#include <memory>

#include "LxBGRData.h"
#include "LxCVParameters.h"
#include "LxDenoiseParameters.h"
#include "LxLomoEngineParam.h"
#include "LxOffscreen.h"
#include "LxStopFlag.h"

class LxCVEngine;
class LxDenoiseEngine;
class LxLomoEngine;
class LxImageBlocks;
namespace cv {
class Mat;
}

// The chain's steps, in order, as a run reports them.
enum LxAdjustingStep : int {
    LX_STEP_TONE = 0,
    LX_STEP_HIGHLIGHT_SHADOW = 1,
    LX_STEP_DENOISE = 2,
    LX_STEP_COLOUR = 3,
};
// Hears which step a run is in and how far the run as a whole is, 0..100.
// Called on the running thread.
using LxRunProgress = std::function<void(LxAdjustingStep step, int percent)>;

// Produces every edited image of one loaded photo: keeps the photo in B-G-R
// buffers, owns the tone, colour and denoise engines, takes the three
// parameter records and runs the adjustment chain
//   tone stage -> highlights/shadows -> denoiser -> colour engine,
// recomputing only what the change kinds since the last run require.
//
// Every public call is thread-safe: the records and buffers sit behind one
// recursive lock that a whole run holds. Needs no GUI; a QCoreApplication
// (or none) will do.
class LxEngineController : public QObject {
    Q_OBJECT
public:
    // Converts image (any format; RGB888 and ARGB32 without a detour) into the
    // working buffers and creates the engines. A null image, or one too large
    // for memory, gives a controller whose runs return a null image.
    explicit LxEngineController(const QImage& image, QObject* parent = nullptr);
    ~LxEngineController() override;

    void setLomoEngineParam(const LxLomoEngineParam& param);
    void setDenoiseEngineParam(const LxDenoiseParameters& param);
    // changeKind: LX_CHANGE_TONE, LX_CHANGE_HIGHLIGHT_SHADOW or anything else
    // for "tone untouched". Kinds set since the last finished run add up
    // (lxMergeChangeKinds), so a later colour-only change never hides a tone
    // change that has not run yet, nor one a stopped run left half done.
    void setCVEngineParam(const LxCVParameters& param, int changeKind);
    // Pixels of this controller's image per pixel of the photo it stands
    // for: 1 (the default) for the photo, less for a preview. Sizes in the
    // records that are counted in pixels (blurs, radii, windows, the grain's
    // footprint) shrink by it, so a preview looks like the full result made
    // small.
    void setDetailScale(double scale);
    // For a preview: the full-size photo's lightness (see LxCVEngine).
    void setFullSizeLightness(const cv::Mat& lightness);

    // Runs the chain with the records last set. Returns a Format_BGR888 image
    // of the source's size that owns its pixels; null when the controller has
    // no image or memory runs out, or when stop was raised before the end (a
    // stopped run leaves its change pending, so the next run redoes it).
    QImage runEngine(const LxStopFlag* stop = nullptr, const LxRunProgress& progress = {});

    // Free the buffers, respectively delete the engines; later runs return a
    // null image. The destructor calls both.
    void releaseInternalData();
    void releaseEngine();

protected:
    void convertData(const QImage& image);
    void createEngines(const QImage& image);

    std::unique_ptr<LxLomoEngine> lomoEngine;
    LxLomoEngineParam lomoParam;
    std::unique_ptr<LxDenoiseEngine> denoiseEngine;
    LxDenoiseParameters denoiseParam;
    std::unique_ptr<LxCVEngine> cvEngine;
    LxCVParameters cvParam;
    int changeKind = 0;
    double detailScale = 1.0;

    std::unique_ptr<LxBGRData> source;     // the photo; the tone engine wraps it
    std::unique_ptr<LxBGRData> toneResult; // tone stage output, before highlights/shadows
    std::unique_ptr<LxBGRData> working;    // highlights/shadows output, input of the rest
    LxOffscreen yuvIn;                     // denoiser input, allocated with the buffers
    LxOffscreen yuvOut;                    // denoiser output, allocated by the first denoise

    QRecursiveMutex lock;

private:
    bool runToneStage(const LxStopFlag* stop, const LxRunProgress& progress);
    bool runDenoiseStage(LxBGRData& out, const LxStopFlag* stop, const LxRunProgress& progress);
    LxLomoEngineParam scaledLomoParam() const;

    QImage newResultImage();

    std::shared_ptr<LxImageBlocks> resultBlocks;
};

// The controller the editing workspace instantiates.
class LxEffectController : public LxEngineController {
    Q_OBJECT
public:
    explicit LxEffectController(const QImage& image, QObject* parent = nullptr);
};
