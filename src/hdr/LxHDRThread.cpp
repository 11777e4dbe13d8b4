/*
 * Runs one analysis on a worker thread: run() copies the request, attaches a stop flag and
 * progress signals, calls the controller, then reports the result through both end signals.
 */
#include "LxHDRThread.h"

#include "LxHeapReuse.h"

LxHDRThread::LxHDRThread(const LxAnalysisRequest& r)
    : ownController(std::make_unique<LxHDREngineController>()), controller(ownController.get()),
      request(r) {
    qRegisterMetaType<LxAnalysisResult>();
}

LxHDRThread::LxHDRThread(LxHDREngineController* c, const QList<QString>& files, bool ghosts)
    : controller(c) {
    qRegisterMetaType<LxAnalysisResult>();
    request.files = files;
    request.removeGhosts = ghosts;
}

LxHDRThread::~LxHDRThread() = default;

void LxHDRThread::run() {
    // Alive for the whole analysis, so freed large blocks are reused.
    LxHeapReuse heapReuse;
    LxAnalysisRequest withProgress = request;
    // A flag brought by the request wins; otherwise cancel() reaches the analysis through m_stop.
    if (!withProgress.cancel) withProgress.cancel = &m_stop;
    withProgress.progress = [this](LxAnalysisStep step, int done, int total) {
        emit progressed(int(step), done, total);
    };
    m_result = controller->analyse(withProgress);
    emit analysed(m_result);
    emit threadFinished(m_result.image, m_result.image, m_result.code);
}
