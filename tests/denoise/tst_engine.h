/*
 * Declares the engine test cases as private Qt slots. Each slot ending in _data fills the table
 * rows for the slot of the same name without that suffix, and QtTest runs that slot once per row.
 */
#pragma once
#include <QObject>

class TstEngine : public QObject {
    Q_OBJECT
private slots:
    void fltParamWorkedValues_data();
    void fltParamWorkedValues();
    void depths_data();
    void depths();
    void filterKinds_data();
    void filterKinds();
    void levelMappings();
    void rejectsUnknownType();
    void badInput_data();
    void badInput();
    void everyOffscreenFormat_data();
    void everyOffscreenFormat();
    void smallAndOddImages_data();
    void smallAndOddImages();
    void bothLevelsZero();
    void luminanceOnly();
    void secondCallReusesEstimate();
    void colourRaisedAfterFirstCall();
    void failedEstimateEstimatesAgain();
    void allocationFailuresLeaveNothing();
    void realPhotoDenoises();
};
