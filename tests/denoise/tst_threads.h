/*
 * Declares the Qt Test slots for the thread pool and event tests; runsJobs_data feeds runsJobs.
 */
#pragma once
#include <QObject>

class TstThreads : public QObject {
    Q_OBJECT
private slots:
    void eventKeepsSignalUntilWaited();
    void runsJobs_data();
    void runsJobs();
    void workersIdleAfterRun();
    void shutdownWhileIdle();
    void failedStartLeavesNothing();
};
