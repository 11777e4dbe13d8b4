#pragma once
#include "LxHDREngineController.h"

#include <QImage>
#include <QList>
#include <QRunnable>
#include <QString>
#include <QThread>
#include <memory>

// One analysis: runs analyse() on its own thread and reports the result
// once, with progress on the way.
class LxHDRThread : public QThread, public QRunnable {
    Q_OBJECT
public:
    // The thread owns the controller it analyses with.
    explicit LxHDRThread(const LxAnalysisRequest& request);
    // Analyses with `controller` (not owned); `removeGhosts` is handed to it.
    LxHDRThread(LxHDREngineController* controller, const QList<QString>& files,
                bool removeGhosts = false);
    ~LxHDRThread() override;
    void run() override;

    // What the analysis gave; complete once analysed() was emitted.
    const LxAnalysisResult& result() const { return m_result; }
    // Stops the analysis at its next frame or step (unless the request
    // brought a flag of its own); safe from any thread.
    void cancel() { m_stop.requestStop(); }
    bool isCancelled() const { return m_stop.stopRequested(); }

signals:
    // Both emitted once at the end, from the worker thread.
    void analysed(LxAnalysisResult result);
    // before and after are the same image; both null on failure.
    void threadFinished(QImage before, QImage after, int errorCode);
    // From the worker thread; connect queued.
    void progressed(int step, int done, int total);

private:
    std::unique_ptr<LxHDREngineController> ownController;
    LxHDREngineController* controller;
    LxAnalysisRequest request;
    LxAnalysisResult m_result;
    LxStopFlag m_stop;
};
