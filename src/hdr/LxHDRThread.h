#pragma once
#include <QImage>
#include <QList>
#include <QRunnable>
#include <QString>
#include <QThread>

class LxHDREngineController;

// One analysis: runs the controller on its own thread and reports once.
class LxHDRThread : public QThread, public QRunnable {
    Q_OBJECT
public:
    // `removeGhosts` is handed to the controller for this analysis.
    LxHDRThread(LxHDREngineController* controller, const QList<QString>& files,
                bool removeGhosts = false);
    void run() override;

signals:
    // before and after are the same image; both null on failure.
    void threadFinished(QImage before, QImage after, int errorCode);

private:
    LxHDREngineController* controller;
    QList<QString> files;
    bool removeGhosts;
};
