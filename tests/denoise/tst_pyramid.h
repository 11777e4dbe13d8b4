/*
 * Declares the Qt Test slots for the image pyramid tests. QtTest runs each private slot in
 * declaration order, and each slot ending in _data supplies the rows for the slot of the same name
 * without that suffix, which then runs once per row.
 */
#pragma once
#include <QObject>

class TstPyramid : public QObject {
    Q_OBJECT
private slots:
    void reduceWorkedValues();
    void expandWorkedValues();
    void twinsAgree_data();
    void twinsAgree();
    void eachTwinAgrees_data();
    void eachTwinAgrees();
    void lumAccessTwinsAgree();
    void yuyvAccessTwinsAgree();
    void oddWidthStaysInsideRow();
    void channelRoundTrip_data();
    void channelRoundTrip();
    void lumOnlyLeavesChroma_data();
    void lumOnlyLeavesChroma();
    void flatImageHasNoDetail();
    void smoothImageRebuildsExactly();
    void leftEdgeTileMirrors();
    void mirrorFillMatchesReflection_data();
    void mirrorFillMatchesReflection();
    void stepEdgeSaturates();
    void tileSize_data();
    void tileSize();
    void allocationFailureLeavesNothing();
};
