/*
 * Exercises LxBAImageFrame, which pairs a before and an after GraphicsImageViewer with a zoom
 * slider, a percentage read-out and four zoom actions. Each test builds a fresh Frame and loads
 * images with resetImages or updateAfterImage. It then zooms with the frame's commands, the
 * slider, typed text, mouse drags or setBA. It checks that both views, the read-out, the slider
 * range and the action states agree. Views move together only when both images share a size, and
 * null images leave the viewer disabled.
 */
#include <QtTest>

#include "BAImageViewerWidget.h"
#include "LxBAImageFrame.h"
#include "QDoubleSlider.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Builds a gradient in which red rises with x, green rises with y and blue is the fixed tint, so
// pictures of different tints differ only in blue; for w = 2000 the pixel at x = 1000 gets red
// 1000 * 255 / 2000 = 127 by integer division.
QImage picture(int w, int h, int tint = 0) {
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / w, y * 255 / h, tint));
    return image;
}

// The page's frame as the editing page builds it: viewer, zoom slider, read-out
// and the four View actions. The views get 1000 x 750 while only one shows.
struct Frame {
    LxBAImageFrame frame;
    QDoubleSlider slider;
    QLineEdit readOut;
    QAction actual, fit, in, out;
    // The frame is sized and shown last, so viewport sizes are real before any test reads them.
    Frame() {
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        frame.bindViewLayout(layout);
        frame.bindViewLayout(layout); // a second binding changes nothing
        frame.bindZoomControls(&slider, &readOut);
        // The actions are plain members assigned directly; zoomActions reads back their enabled
        // states.
        frame.m_actualSizeAction = &actual;
        frame.m_fitInAction = &fit;
        frame.m_zoomInAction = &in;
        frame.m_zoomOutAction = &out;
        frame.resize(1002, 752);
        frame.show();
        // A window that is never exposed only triggers a warning, so the tests still run and then
        // fail on the sizes they compare.
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("frame not exposed");
    }
    GraphicsImageViewer* after() { return frame.viewer()->afterView(); }
    GraphicsImageViewer* before() { return frame.viewer()->beforeView(); }
    // Order is actual size, fit, zoom in, zoom out, matching the lists that zoomActions compares
    // against.
    QList<bool> enabled() {
        return {actual.isEnabled(), fit.isEnabled(), in.isEnabled(), out.isEnabled()};
    }
};
} // namespace

class TstBAFrame : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheFittedResult();
    void viewsShowTheImagesOwnColours_data();
    void viewsShowTheImagesOwnColours();
    void zoomStepMovesBothViewsOnce();
    void sliderZoomsAndReadOutFollows();
    void typedPercentageZooms_data();
    void typedPercentageZooms();
    void beforeAfterKeepsViewsInStep();
    void differentSizesScrollAlone();
    void resultKeepsZoomAndPlace();
    void zoomActions();
    void nullImagesAreIgnored();
};

// Before any image the viewer is disabled at scale 1.0. A 2000 x 1500 pair in the 1000 x 750 view
// fits at 1000/2000 = 750/1500 = 0.5, which becomes the slider minimum and the read-out, while
// 10.0 stays the top. Equal sizes turn on synchronised moving.
void TstBAFrame::openingShowsTheFittedResult() {
    Frame f;
    QVERIFY(f.frame.viewer()->isViewerDisabled());
    QCOMPARE(f.frame.zoomScale(), 1.0);
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    QVERIFY(f.after()->isVisible());
    QVERIFY(!f.before()->isVisible());
    QCOMPARE(f.after()->viewport()->size(), QSize(1000, 750));
    QCOMPARE(f.frame.zoomScale(), 0.5);
    QCOMPARE(f.readOut.text(), QStringLiteral("50 %"));
    QCOMPARE(f.slider.minimum(), 0.5);
    QCOMPARE(f.slider.maximum(), 10.0);
    QCOMPARE(f.slider.value(), 0.5);
    QVERIFY(f.frame.viewer()->isSyncMove());
}

void TstBAFrame::viewsShowTheImagesOwnColours_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
    QTest::newRow("BGR888") << int(QImage::Format_BGR888);
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
}

// Whatever the format (the analysis hands over 24-bit images, the chain
// B-G-R ones), both views show the pixels themselves, and one image given
// for both sides is shown from one pixmap.
void TstBAFrame::viewsShowTheImagesOwnColours() {
    QFETCH(int, format);
    Frame f;
    // The width of 301 makes each 24-bit row 903 bytes, which QImage pads to a 32-bit boundary.
    // Tints 90 and 200 make the two sides differ in blue.
    const QImage before = picture(301, 200, 90).convertToFormat(QImage::Format(format));
    const QImage after = picture(301, 200, 200).convertToFormat(QImage::Format(format));
    f.frame.resetImages(before, after);
    // Both sides are converted to RGB32, so the check compares colours and not the storage format
    // the view chose.
    QCOMPARE(f.before()->displayedImage().convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(f.after()->displayedImage().convertToFormat(QImage::Format_RGB32),
             after.convertToFormat(QImage::Format_RGB32));
    // Replacing only the after side with the before picture must change what the after view shows.
    f.frame.updateAfterImage(before, false);
    QCOMPARE(f.after()->displayedImage().convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));
    f.frame.resetImages(after, after);
    QCOMPARE(f.before()->displayedImage().cacheKey(), f.after()->displayedImage().cacheKey());
}

// One zoomIn from the fitted 0.5 lands both views on 2/3, shown rounded as "67 %", and zoomOut
// returns both to 0.5; a step applied twice would land elsewhere.
void TstBAFrame::zoomStepMovesBothViewsOnce() {
    Frame f;
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    f.frame.zoomIn();
    // The casts to float make QCOMPARE use float fuzzy comparison, since 2/3 is not exact.
    QCOMPARE(float(f.after()->currentScale()), 2.0f / 3);
    QCOMPARE(float(f.before()->currentScale()), 2.0f / 3);
    QCOMPARE(f.readOut.text(), QStringLiteral("67 %"));
    f.frame.zoomOut();
    QCOMPARE(float(f.after()->currentScale()), 0.5f);
    QCOMPARE(float(f.before()->currentScale()), 0.5f);
}

// Rows cover a plain number, a number with the percent sign and a fraction. One value lies past
// the 10.0 maximum and is clamped. One text has no number and leaves the fitted 0.5 unchanged.
void TstBAFrame::typedPercentageZooms_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("scale");
    QTest::newRow("a number") << "200" << 2.0;
    QTest::newRow("with the sign") << "150 %" << 1.5;
    QTest::newRow("a fraction") << "62.5%" << 0.625;
    QTest::newRow("beyond the range: the limit") << "5000" << 10.0;
    QTest::newRow("no number: unchanged") << "big" << 0.5;
}

void TstBAFrame::typedPercentageZooms() {
    QFETCH(QString, typed);
    QFETCH(double, scale);
    Frame f;
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    QVERIFY(!f.readOut.isReadOnly());
    f.readOut.setFocus();
    // Selecting everything first makes the typed keys replace the old read-out instead of
    // appending to it.
    f.readOut.selectAll();
    QTest::keyClicks(&f.readOut, typed);
    QTest::keyClick(&f.readOut, Qt::Key_Return);
    QCOMPARE(float(f.frame.zoomScale()), float(scale));
    // Afterwards the read-out holds the frame's own formatting of the resulting scale, not the
    // text as typed.
    QCOMPARE(f.readOut.text(), LxBAImageFrame::zoomText(scale));
}

void TstBAFrame::sliderZoomsAndReadOutFollows() {
    Frame f;
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));

    // Moving the slider to 2.0 updates the frame scale, the hidden before view and the read-out
    // together.
    f.slider.setValue(2.0, false);
    QCOMPARE(f.frame.zoomScale(), 2.0);
    QCOMPARE(f.before()->currentScale(), 2.0);
    QCOMPARE(f.readOut.text(), QStringLiteral("200 %"));
    // About the centre: the image centre stays in the middle of the view.
    QVERIFY(qAbs(f.after()->scaledRect().center().x() - 500) <= 2);
    // Half percents round up (12.5 gives 13), and 25.4 rounds down to 25.
    QCOMPARE(LxBAImageFrame::zoomText(0.125), QStringLiteral("13 %"));
    QCOMPARE(LxBAImageFrame::zoomText(0.254), QStringLiteral("25 %"));
}

// At actual size the pair is switched to before-after. QTRY waits for the layout, in which the two
// viewports share 999 pixels, one fewer than the single 1000-pixel view.
void TstBAFrame::beforeAfterKeepsViewsInStep() {
    Frame f;
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    f.frame.zoomActual();
    f.frame.viewer()->setBA(true);
    QVERIFY(f.frame.viewer()->isBA());
    QTRY_VERIFY(f.before()->isVisible());
    QTRY_COMPARE(f.after()->viewport()->width() + f.before()->viewport()->width(), 999);
    QCOMPARE(f.before()->currentScale(), f.after()->currentScale());
    // A drag in the after view scrolls the before view the same way.
    QWidget* vp = f.after()->viewport();
    // The press at 300,300 and two moves end 100 px left and 80 px up; the scroll bars and image
    // rectangles of both views must then match.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(vp, QPoint(250, 260));
    QTest::mouseMove(vp, QPoint(200, 220));
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(200, 220));
    QCOMPARE(f.before()->horizontalScrollBar()->value(), f.after()->horizontalScrollBar()->value());
    QCOMPARE(f.before()->verticalScrollBar()->value(), f.after()->verticalScrollBar()->value());
    QCOMPARE(f.before()->scaledRect(), f.after()->scaledRect());
    f.frame.viewer()->setBA(false);
    QTRY_VERIFY(!f.before()->isVisible());
}

// A 1000 x 800 before image and a 2000 x 1500 after image differ in size, so synchronised moving
// is off. Scrolling the after view 200 px right therefore leaves the before view's horizontal bar
// where it was.
void TstBAFrame::differentSizesScrollAlone() {
    Frame f;
    f.frame.resetImages(picture(1000, 800, 200), picture(2000, 1500));
    QVERIFY(!f.frame.viewer()->isSyncMove());
    f.frame.viewer()->setBA(true);
    f.frame.zoomActual();
    const int beforeH = f.before()->horizontalScrollBar()->value();
    f.after()->scroll(f.after()->horizontalScrollBar()->value() + 200,
                      f.after()->verticalScrollBar()->value());
    QCOMPARE(f.before()->horizontalScrollBar()->value(), beforeH);
}

// Two zoom steps and a scroll of 50, 30 move the view away from the fit. Swapping in a new after
// image must keep that scale and rectangle. The new picture's tint 99 is its blue channel, read
// back at pixel (0, 0).
void TstBAFrame::resultKeepsZoomAndPlace() {
    Frame f;
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    f.frame.zoomIn();
    f.frame.zoomIn();
    f.after()->scroll(f.after()->horizontalScrollBar()->value() + 50,
                      f.after()->verticalScrollBar()->value() + 30);
    const QRect place = f.after()->scaledRect();
    const double scale = f.frame.zoomScale();
    f.frame.updateAfterImage(picture(2000, 1500, 99), false);
    QCOMPARE(f.frame.zoomScale(), scale);
    QCOMPARE(f.after()->scaledRect(), place);
    QCOMPARE(f.frame.afterImage().pixelColor(0, 0).blue(), 99);
}

// Without images every action is disabled. Each later step checks zoomMode and the enabled set
// together, so a change in either one is caught.
void TstBAFrame::zoomActions() {
    Frame f;
    f.frame.updateZoomAction();
    QCOMPARE(f.enabled(), QList<bool>({false, false, false, false}));
    f.frame.resetImages(picture(2000, 1500, 200), picture(2000, 1500));
    // Fitted (and at the minimum): fit and zoom out have nothing to do.
    QCOMPARE(f.frame.zoomMode(), 0);
    QCOMPARE(f.enabled(), QList<bool>({true, false, true, false}));
    f.frame.zoomActual();
    QCOMPARE(f.frame.zoomMode(), 1);
    QCOMPARE(f.enabled(), QList<bool>({false, true, true, true}));
    f.frame.zoomIn();
    QCOMPARE(f.frame.zoomMode(), 2);
    QCOMPARE(f.enabled(), QList<bool>({true, true, true, true}));
    // Pushing the slider to its 10.0 maximum leaves zoom in with nothing to do.
    f.slider.setValue(10.0, false);
    QCOMPARE(f.frame.zoomMode(), 3);
    QCOMPARE(f.enabled(), QList<bool>({true, true, false, true}));
    // Releasing the images disables all four actions again.
    f.frame.releaseFrameImage();
    QCOMPARE(f.enabled(), QList<bool>({false, false, false, false}));
}

// A null before image keeps resetImages from enabling the viewer even though the after image is
// valid. setBA then refuses to switch on, and a null update leaves the after image null.
void TstBAFrame::nullImagesAreIgnored() {
    Frame f;
    f.frame.resetImages(QImage(), picture(200, 100));
    QVERIFY(f.frame.viewer()->isViewerDisabled());
    f.frame.viewer()->setBA(true);
    QVERIFY(!f.frame.viewer()->isBA());
    f.frame.updateAfterImage(QImage(), false);
    QVERIFY(f.frame.afterImage().isNull());
}

QTEST_MAIN(TstBAFrame)
#include "tst_baframe.moc"
