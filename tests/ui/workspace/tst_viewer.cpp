/*
 * Tests GraphicsImageViewer on its own: fitting and the scale range, zoom steps and clamping, and
 * input by wheel, drag, right-drag, native gesture and double-click. It also covers disabling
 * interaction, replacing the image in place, and calls made with no image. Each test shows a
 * Viewer at an exact viewport size and loads a gradient pixmap, so a misplaced image changes the
 * colour under a point. imagePointAt maps a viewport point back to image pixels through scaledRect
 * and currentScale, letting zoom tests check that the point under the cursor or fingers stays put.
 */
#include <QtTest>

#include "GraphicsImageViewer.h"

#include <QScrollBar>

namespace {
QPixmap picture(int w, int h) {
    // A gradient, so a wrong placement shows as a wrong colour under a point.
    QImage image(w, h, QImage::Format_RGB32);
    // Blue stays at 90 while red and green use integer division; for w = 3200 the last column gets
    // red 3199 * 255 / 3200 = 254.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
    return QPixmap::fromImage(image);
}

// A viewer whose viewport is exactly `viewport`, already on screen.
struct Viewer {
    GraphicsImageViewer view;
    explicit Viewer(QSize viewport, bool expand = false) {
        // Expanding is set before the view is shown, so the first image is fitted with it already
        // in force.
        view.setExpandImage(expand);
        view.resize(viewport);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) qWarning("viewer not exposed");
    }
    // The image pixel under a viewport point.
    QPointF imagePointAt(QPoint p) {
        const QRect r = view.scaledRect();
        const double s = view.currentScale();
        // Inverts the placement: with scale 0.25 and a rectangle starting at 0, viewport x 250
        // maps to image x 1000.
        return QPointF((p.x() - r.left()) / s, (p.y() - r.top()) / s);
    }
};

// Sends one synthetic wheel event straight to the widget with a vertical angle delta; 120 is one
// standard notch, and the tests use positive values to zoom in.
void wheel(QWidget* w, QPoint at, int delta) {
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
// Builds a two-finger gesture with the same local and scene point and passes value as the
// gesture's amount.
void nativeGesture(QWidget* w, Qt::NativeGestureType type, QPoint at, double value) {
    QNativeGestureEvent e(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                          w->mapToGlobal(at), value, QPointF());
    QApplication::sendEvent(w, &e);
}
} // namespace

class TstViewer : public QObject {
    Q_OBJECT
private slots:
    void fitAndRange_data();
    void fitAndRange();
    void zoomStepsAndLimits();
    void wheelZoomKeepsThePointUnderTheCursor();
    void dragPansAndSnapsToEdges();
    void rightDragZooms();
    void disabledInteractionIgnoresInput();
    void touchpadGestures_data();
    void touchpadGestures();
    void updateKeepsZoomAndPlace();
    void doubleClickTogglesFitAndActualSize();
    void noImageIsHarmless();
};

// A 400 x 300 image in 1000 x 800 without expanding stays at 1.0, which is also its minimum. 4000
// x 3000 in 1000 x 750 fits at 1000/4000 = 750/3000 = 0.25. 4000 x 1000 is bound by width (0.25)
// with height to spare. 100 x 50 in 1000 x 800 with expanding could reach 10 but stops at 4.0,
// while the minimum stays 1.0.
void TstViewer::fitAndRange_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minimum");
    QTest::newRow("small, no expanding: 100 %")
        << QSize(400, 300) << QSize(1000, 800) << false << 1.0 << 1.0;
    QTest::newRow("4000x3000 in 1000x750")
        << QSize(4000, 3000) << QSize(1000, 750) << false << 0.25 << 0.25;
    QTest::newRow("wide image, height spare")
        << QSize(4000, 1000) << QSize(1000, 750) << false << 0.25 << 0.25;
    QTest::newRow("small, expanding up to the limit")
        << QSize(100, 50) << QSize(1000, 800) << true << 4.0 << 1.0;
}

void TstViewer::fitAndRange() {
    QFETCH(QSize, image);
    QFETCH(QSize, viewport);
    QFETCH(bool, expand);
    QFETCH(double, scale);
    QFETCH(double, minimum);
    Viewer v(viewport, expand);
    QCOMPARE(v.view.viewport()->size(), viewport);
    // The spy is created before displayImage so it catches the range emitted while loading; its
    // last emission carries the minimum, then the maximum.
    QSignalSpy range(&v.view, &GraphicsImageViewer::scaleRangeChanged);
    v.view.displayImage(picture(image.width(), image.height()));
    QCOMPARE(v.view.currentScale(), scale);
    QCOMPARE(v.view.minimumScale(), minimum);
    QCOMPARE(v.view.maximalScale(), 10.0);
    QCOMPARE(v.view.fitMode(), FIT_WINDOW);
    QVERIFY(range.count() >= 1);
    QCOMPARE(range.last().at(0).toDouble(), minimum);
    QCOMPARE(range.last().at(1).toDouble(), 10.0);
    // Fitted means centred in the viewport.
    const QRect r = v.view.scaledRect();
    // QRect::center works in whole pixels, hence the tolerance of one.
    QVERIFY(qAbs(r.center().x() - viewport.width() / 2) <= 1);
    QVERIFY(qAbs(r.center().y() - viewport.height() / 2) <= 1);
}

void TstViewer::zoomStepsAndLimits() {
    Viewer v(QSize(1000, 750));
    v.view.displayImage(picture(4000, 3000));
    QSignalSpy scale(&v.view, &GraphicsImageViewer::scaleChanged);
    // The zoom commands pass through 25, 50, 100, 200 and 400 %.
    QList<double> steps;
    // Both loops are capped, so a step sequence that never reaches the bound fails the checks
    // instead of hanging.
    while (v.view.currentScale() < 4.0 && steps.size() < 20) {
        v.view.zoomIn();
        steps << v.view.currentScale();
    }
    QCOMPARE(v.view.fitMode(), FIT_FREE);
    for (double stop : {0.5, 1.0, 2.0, 4.0})
        QVERIFY2(steps.contains(stop), qPrintable(QStringLiteral("no %1 step").arg(stop)));
    // Going from 0.25 to 4.0 in at most 8 steps keeps the steps coarse.
    QVERIFY(steps.size() <= 8);
    while (v.view.currentScale() > 0.25 && steps.size() < 40) {
        v.view.zoomOut();
        steps << v.view.currentScale();
    }
    QVERIFY(steps.contains(0.5) && steps.contains(1.0));
    v.view.zoomOut(); // would go below the fit: clamped
    QCOMPARE(float(v.view.currentScale()), 0.25f);
    QCOMPARE(v.view.fitMode(), FIT_WINDOW);
    // zoom(20) asks for more than the 10.0 maximum; it is clamped, and scaleChanged reports the
    // clamped value.
    v.view.zoom(20);
    QCOMPARE(v.view.currentScale(), 10.0);
    QCOMPARE(scale.last().at(0).toDouble(), 10.0);
    v.view.setFitOriginal();
    QCOMPARE(v.view.currentScale(), 1.0);
    QCOMPARE(v.view.fitMode(), FIT_ORIGINAL);
    // Fitting the 4000 px width into 1000 px gives 0.25.
    v.view.setFitWidth();
    QCOMPARE(v.view.currentScale(), 0.25);
    v.view.setFitWindow();
    QCOMPARE(v.view.fitMode(), FIT_WINDOW);
}

void TstViewer::wheelZoomKeepsThePointUnderTheCursor() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    // The 3200 x 2400 picture fits 800 x 600 at 0.25, and one notch takes it to 0.3.
    const QPoint cursor(250, 180);
    const QPointF before = v.imagePointAt(cursor);
    wheel(v.view.viewport(), cursor, 120);
    QCOMPARE(float(v.view.currentScale()), 0.3f);
    const QPointF after = v.imagePointAt(cursor);
    // Within one screen pixel per axis at the new scale (the view scrolls in whole pixels).
    QVERIFY2(qAbs(after.x() - before.x()) <= 1.01 / 0.3 &&
                 qAbs(after.y() - before.y()) <= 1.01 / 0.3,
             qPrintable(QStringLiteral("%1,%2 -> %3,%4")
                            .arg(before.x())
                            .arg(before.y())
                            .arg(after.x())
                            .arg(after.y())));
    // A notch the other way returns to the fit scale.
    wheel(v.view.viewport(), cursor, -120);
    QCOMPARE(float(v.view.currentScale()), 0.25f);
}

void TstViewer::dragPansAndSnapsToEdges() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(2000, 1500));
    // At 1.0 the 2000 x 1500 image overflows the 800 x 600 viewport, leaving room to pan.
    v.view.setFitOriginal();
    QSignalSpy position(&v.view, &GraphicsImageViewer::positionChanged);
    const int h0 = v.view.horizontalScrollBar()->value();
    QWidget* vp = v.view.viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(vp, QPoint(350, 300));
    QTest::mouseMove(vp, QPoint(300, 300));
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    // A 100 px leftward drag at scale 1.0 raises the horizontal bar by 100.
    QCOMPARE(v.view.horizontalScrollBar()->value(), h0 + 100);
    QVERIFY(position.count() >= 1);
    // Dragging far past the image's right edge stops at the edge.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(700, 300));
    // Moves in 100 px steps to x = -3000, far beyond the 2000 - 800 = 1200 px of horizontal scroll
    // room.
    for (int x = 600; x >= -3000; x -= 100)
        QTest::mouseMove(vp, QPoint(x, 300));
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(-3000, 300));
    const QRect r = v.view.scaledRect();
    // The image's right edge stops at the viewport's last column, 799.
    QCOMPARE(r.right(), 799);
    QVERIFY(r.left() < 0);
}

void TstViewer::rightDragZooms() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    const double start = v.view.currentScale();
    QWidget* vp = v.view.viewport();
    QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(vp, QPoint(400, 298)); // inside the 4 px dead zone
    QCOMPARE(v.view.currentScale(), start);
    // Dragging 100 px upward from the press point zooms in by more than a fifth.
    QTest::mouseMove(vp, QPoint(400, 250));
    QTest::mouseMove(vp, QPoint(400, 200));
    QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QVERIFY(v.view.currentScale() > start * 1.2);
    QCOMPARE(v.view.fitMode(), FIT_FREE);
}

void TstViewer::disabledInteractionIgnoresInput() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    // While interaction is disabled a wheel notch leaves the scale alone; after enabling, the same
    // notch zooms in.
    v.view.disableInteraction();
    const double start = v.view.currentScale();
    wheel(v.view.viewport(), QPoint(100, 100), 120);
    QCOMPARE(v.view.currentScale(), start);
    v.view.enableInteraction();
    wheel(v.view.viewport(), QPoint(100, 100), 120);
    QVERIFY(v.view.currentScale() > start);
}

void TstViewer::touchpadGestures_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("fit");
    // The picture fits 800 x 600 at 0.25; a pinch is one zoom step either way.
    QTest::newRow("spread zooms in")
        << int(Qt::ZoomNativeGesture) << 0.05 << true << 0.3 << int(FIT_FREE);
    QTest::newRow("pinch stops at the fit")
        << int(Qt::ZoomNativeGesture) << -0.05 << true << 0.25 << int(FIT_WINDOW);
    QTest::newRow("no change in size")
        << int(Qt::ZoomNativeGesture) << 0.0 << true << 0.25 << int(FIT_WINDOW);
    QTest::newRow("double tap shows pixels")
        << int(Qt::SmartZoomNativeGesture) << 0.0 << true << 1.0 << int(FIT_ORIGINAL);
    QTest::newRow("ignored while disabled")
        << int(Qt::ZoomNativeGesture) << 0.05 << false << 0.25 << int(FIT_WINDOW);
}

void TstViewer::touchpadGestures() {
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(bool, interaction);
    QFETCH(double, scale);
    QFETCH(int, fit);
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    // Disabling before the gesture checks that native gestures respect it just as the wheel does.
    if (!interaction) v.view.disableInteraction();
    const QPoint at(250, 180);
    const QPointF before = v.imagePointAt(at);
    nativeGesture(v.view.viewport(), Qt::NativeGestureType(type), at, value);
    QCOMPARE(float(v.view.currentScale()), float(scale));
    QCOMPARE(int(v.view.fitMode()), fit);
    // Only zoom gestures are checked for a fixed point; the smart zoom is checked only for scale
    // and mode.
    if (type == Qt::ZoomNativeGesture) {
        // The point between the fingers stays where it was.
        const QPointF after = v.imagePointAt(at);
        // The tolerance is just over one screen pixel at the resulting scale, because the view
        // scrolls in whole pixels.
        QVERIFY(qAbs(after.x() - before.x()) <= 1.01 / scale);
        QVERIFY(qAbs(after.y() - before.y()) <= 1.01 / scale);
    }
}

void TstViewer::updateKeepsZoomAndPlace() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    // zoom(1.5) and a scroll of 300, 200 leave the view at a free place that updates must keep.
    v.view.zoom(1.5f);
    v.view.scroll(v.view.horizontalScrollBar()->value() + 300,
                  v.view.verticalScrollBar()->value() + 200);
    const QRect place = v.view.scaledRect();
    QPixmap other = picture(3200, 2400);
    other.fill(Qt::red);
    // A same-size red pixmap replaces the picture without refitting, so scale, rectangle and free
    // mode all stay.
    v.view.updateDisplayImage(other);
    QCOMPARE(v.view.currentScale(), 1.5);
    QCOMPARE(v.view.scaledRect(), place);
    QCOMPARE(v.view.fitMode(), FIT_FREE);
    QCOMPARE(v.view.displayedImage().pixelColor(10, 10), QColor(Qt::red));

    // A preview of a quarter of the area stands in for the image: same place
    // and scale, drawn enlarged.
    QPixmap preview = picture(1600, 1200);
    preview.fill(Qt::blue);
    // The 1600 x 1200 preview, given with the full 3200 x 2400 size, keeps sourceSize at the full
    // size, so scale and rectangle stay measured against it. The viewport centre then shows blue.
    v.view.updateDisplayImage(preview, QSize(3200, 2400));
    QCOMPARE(v.view.sourceSize(), QSize(3200, 2400));
    QCOMPARE(v.view.currentScale(), 1.5);
    QCOMPARE(v.view.scaledRect(), place);
    QCOMPARE(v.view.grab().toImage().pixelColor(400, 300), QColor(Qt::blue));
}

// The first double-click goes from the fit to 1.0, and the second goes back to the 0.25 fit.
void TstViewer::doubleClickTogglesFitAndActualSize() {
    Viewer v(QSize(800, 600));
    v.view.displayImage(picture(3200, 2400));
    QCOMPARE(v.view.fitMode(), FIT_WINDOW);
    QTest::mouseDClick(v.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(v.view.fitMode(), FIT_ORIGINAL);
    QCOMPARE(v.view.currentScale(), 1.0);
    QTest::mouseDClick(v.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(v.view.fitMode(), FIT_WINDOW);
    QCOMPARE(v.view.currentScale(), 0.25);
}

// With no image, zoom, fit, scroll and wheel calls emit no scaleChanged and leave a zero scaled
// size, while imageFits holds. closeImage after a display returns to that state with a null
// displayed image.
void TstViewer::noImageIsHarmless() {
    Viewer v(QSize(300, 200));
    QSignalSpy scale(&v.view, &GraphicsImageViewer::scaleChanged);
    v.view.zoomIn();
    v.view.zoom(3);
    v.view.setFitWidth();
    v.view.scrollDown();
    wheel(v.view.viewport(), QPoint(10, 10), 120);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(v.view.scaledSize(), QSize(0, 0));
    QVERIFY(v.view.imageFits());
    QVERIFY(!v.view.isDisplaying());
    v.view.displayImage(picture(600, 400));
    v.view.closeImage();
    QVERIFY(!v.view.isDisplaying());
    QVERIFY(v.view.displayedImage().isNull());
}

QTEST_MAIN(TstViewer)
#include "tst_viewer.moc"
