#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <opencv2/core.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxStopFlag.h"

// Schedules the adjustment chain of one photo on one worker thread. Each
// request (the three records and the kind of change) runs first on a
// preview, the whole photo made small, then on the photo itself; both
// results are sent as they are ready. The latest request wins: one run at a
// time, a queued request is replaced by a newer one, and a newer request
// raises the stop flag of the full-resolution run in progress, which stops
// within a few rows. The preview of a request is stopped only by a tone
// change (a look, a tone switch): a slider drag always gets its pictures.
//
// Needs no widgets; results cross to other threads by queued signals.
class LxImageBlocks;

class LxAdjustingTask : public QObject {
    Q_OBJECT
public:
    enum Stage : int { Preview = 0, Full = 1 };

    // The format results are delivered in: what the screen draws from
    // without another pass, and what Save and the export take as they are.
    static constexpr QImage::Format displayFormat = QImage::Format_RGB32;
    // The preview never gets a longer edge than this.
    static constexpr int maxPreviewEdge = 2560;

    // photo: any format; previewLongEdge as for setPreviewLongEdge. The
    // worker starts making its buffers at once; nothing runs until the
    // first request.
    explicit LxAdjustingTask(const QImage& photo, int previewLongEdge = 0,
                             QObject* parent = nullptr);
    // Stops the running work and waits for the worker.
    ~LxAdjustingTask() override;
    LxAdjustingTask(const LxAdjustingTask&) = delete;
    LxAdjustingTask& operator=(const LxAdjustingTask&) = delete;

    // Long edge of the preview in pixels (clamped to maxPreviewEdge); 0, or
    // an edge the photo does not exceed, runs the photo alone. Takes effect
    // from the next run.
    void setPreviewLongEdge(int pixels);
    // The preview's size for the current long edge; empty when none is made.
    QSize previewSize() const;
    QSize photoSize() const { return photo.size(); }

    // Queues a run of these records; returns the request's number (1, 2, ...).
    quint64 request(const LxEffect& records, int changeKind);
    // The requests have come to rest (a slider let go): the latest one's
    // full-resolution run starts without waiting for a pause.
    void finishNow();
    // Stops the running work and drops the queued request.
    void cancel();
    // Waits until nothing is queued or running; false on timeout.
    bool waitForIdle(int msecs = -1);
    bool isIdle() const;
    // The number of the newest request.
    quint64 latestRequest() const;

    // `image` in displayFormat, converted on all cores where that pays.
    static QImage toDisplayFormat(const QImage& image);
    // The photo made small (RGB888) by averaging each pixel's footprint, as a
    // downscaled view of the full result would; on all cores.
    static QImage shrink(const QImage& photo, QSize size);

    // Untranslated name of a step (translate in the "LxAdjustingTask" context).
    static const char* stepName(int step);

signals:
    // A finished image of the chain (displayFormat) for request number
    // `request`; stage is Preview or Full. Emitted on the worker thread.
    void resultReady(QImage image, int stage, quint64 request);
    // Where the run for `request` is: stage, step (LxAdjustingStep) and
    // percent 0..100 of that stage. Emitted on the worker thread.
    void progressChanged(int stage, int step, int percent, quint64 request);

private:
    struct Pending {
        LxEffect records;
        quint64 serial = 0;
        // The newest request whose full-resolution run is not to wait.
        quint64 hurried = 0;
    };

    void work();
    // Runs one stage of one request; false when it was stopped or failed.
    bool runStage(LxEngineController& controller, const Pending& job, int stage, int kind,
                  const LxStopFlag* stop);
    void makePreviewController(QSize size);

    const QImage photo;
    int previewEdge = 0;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    Pending pending;
    bool hasPending = false;
    bool quitting = false;
    bool running = false;
    int runningStage = Preview;
    // The run in progress makes the request's first image (its preview, or
    // the photo when there is none).
    bool runningFirstImage = false;
    // Change kinds not yet handed to each controller, merged request by request.
    int previewKind = 0;
    int fullKind = 0;
    quint64 serial = 0;
    // The newest request whose full-resolution run is not to wait.
    quint64 hurried = 0;
    std::shared_ptr<LxStopFlag> currentStop;

    // Made and used on the worker thread only.
    std::unique_ptr<LxEffectController> previewController;
    std::unique_ptr<LxEffectController> fullController;
    QSize previewControllerSize;
    // The photo's lightness, made with the first preview controller.
    cv::Mat photoLightness;
    // Display images of each stage, recycled run after run.
    std::shared_ptr<LxImageBlocks> displayBlocks[2];
    std::thread worker;
};
