#include "LxHDRThread.h"

#include "LxHDREngineController.h"
#include "LxHeapReuse.h"

#include <exception>

LxHDRThread::LxHDRThread(LxHDREngineController* c, const QList<QString>& f, bool ghosts)
    : controller(c), files(f), removeGhosts(ghosts) {}

void LxHDRThread::run() {
    QImage result;
    int code = LxHDRError;
    // An exception must never leave the worker: OpenCV and allocation
    // failures become an ordinary "cannot create HDR" result.
    try {
        LxHeapReuse heapReuse;
        QList<QImage> images;
        controller->setRemoveGhosts(removeGhosts);
        code = controller->beginAnalyse(files, images);
        if (code == LxHDRSuccess) {
            if (files.size() >= 2) {
                images.clear();
                result = controller->tonemapReinhard(1.0f, 0.0f, 0.0f, 1.0f);
            } else if (!images.isEmpty()) {
                result = images.first();
            }
        }
    } catch (const std::exception&) {
        code = LxHDRError;
        result = QImage();
    }
    if (code != LxHDRSuccess) result = QImage();
    emit threadFinished(result, result, code);
}
