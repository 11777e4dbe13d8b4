#pragma once
#include <QImage>
#include <QObject>
#include <QRecursiveMutex>
#include <QThreadPool>
#include <memory>

#include "LxBGRData.h"
#include "LxCVParameters.h"
#include "LxDenoiseParameters.h"
#include "LxLomoEngineParam.h"
#include "LxOffscreen.h"

class LxCVEngine;
class LxDenoiseEngine;
class LxLomoEngine;
class LxResultBlocks;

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
    // Drops queued adjusting tasks and waits for a running one first.
    ~LxEngineController() override;

    void setLomoEngineParam(const LxLomoEngineParam& param);
    void setDenoiseEngineParam(const LxDenoiseParameters& param);
    // changeKind: LX_CHANGE_TONE, LX_CHANGE_HIGHLIGHT_SHADOW or anything else
    // for "tone untouched". Kinds set since the last run add up, so a later
    // colour-only change never hides a tone change that has not run yet.
    void setCVEngineParam(const LxCVParameters& param, int changeKind);

    // Runs the chain with the records last set. Returns a Format_BGR888 image
    // of the source's size that owns its pixels; null when the controller has
    // no image or memory runs out.
    QImage runEngine();

    // The adjusting task: runEngine() on the controller's own worker thread,
    // the result sent by algorithmFinished(). Queued tasks that have not
    // started yet are dropped first, so during a slider drag the latest
    // request wins and runs after the one in progress.
    void startAdjusting();
    // Waits until no adjusting task is queued or running; false on timeout.
    bool waitForAdjusting(int msecs = -1);

    // Free the buffers, respectively delete the engines; later runs return a
    // null image. The destructor calls both.
    void releaseInternalData();
    void releaseEngine();

signals:
    // Emitted from the worker thread; connect queued to reach the GUI thread.
    void algorithmFinished(QImage image);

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

    std::unique_ptr<LxBGRData> source;     // the photo; the tone engine wraps it
    std::unique_ptr<LxBGRData> toneResult; // tone stage output, before highlights/shadows
    std::unique_ptr<LxBGRData> working;    // highlights/shadows output, input of the rest
    LxOffscreen yuvIn;                     // denoiser input, allocated with the buffers
    LxOffscreen yuvOut;                    // denoiser output, allocated by the first denoise

    QRecursiveMutex lock;

private:
    bool runToneStage();
    void runDenoiseStage(LxBGRData& out);

    QImage newResultImage();

    std::shared_ptr<LxResultBlocks> resultBlocks;
    QThreadPool adjustingPool;
};

// The controller the editing workspace instantiates.
class LxEffectController : public LxEngineController {
    Q_OBJECT
public:
    explicit LxEffectController(const QImage& image, QObject* parent = nullptr);
};
