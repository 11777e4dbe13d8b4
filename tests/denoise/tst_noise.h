/*
 * Declares a QObject test class whose private slots Qt Test runs as test functions; a slot ending
 * in _data supplies the rows for the slot of the same name without that suffix.
 */
#pragma once
#include <QObject>

class TstNoise : public QObject {
    Q_OBJECT
private slots:
    void flatImageCountsIntoOneBin();
    void modeSearch_data();
    void modeSearch();
    void sampleThreshold_data();
    void sampleThreshold();
    void referenceLayer_data();
    void referenceLayer();
    void layersAboveReferenceAreDerived();
    void finalTouch();
    void blobRoundTrip();
    void blobRejectsBadCounts_data();
    void blobRejectsBadCounts();
    void tuning_data();
    void tuning();
    void estimateFailsCleanly();
    void realPhotoNoiseGrows();
};
