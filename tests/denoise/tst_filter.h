/*
 * Declares the filter test cases as private Qt slots. Each slot ending in _data supplies table
 * rows to its namesake without the suffix, and QtTest runs that slot once per row.
 */
#pragma once
#include <QObject>

class TstFilter : public QObject {
    Q_OBJECT
private slots:
    void weightTable();
    void paramFromKind_data();
    void paramFromKind();
    void firstBlock_data();
    void firstBlock();
    void candidatesFollowTheBestRing();
    void distanceWorkedValues();
    void kernelTwinsAgree_data();
    void kernelTwinsAgree();
    void weightedMeanIsAccurate();
    void detailGain();
    void layerLeftUnchanged_data();
    void layerLeftUnchanged();
    void flatShortcut();
    void saturatedEdgeSkipsShortcut();
    void identicalCandidatesGiveTheirMean_data();
    void identicalCandidatesGiveTheirMean();
    void deterministicOnAnyWorker();
    void progressAndStop();
};
