/*
 * Drives QSliderWidget, QContinuesSlider, QDoubleSlider and the wheel-ignoring combo with real
 * mouse, key and wheel events, watching their signals with QSignalSpy. initTestCase loads the
 * application's style sheet into qApp first, because drawnKnobX finds the knob by its light pixels
 * in a grab, and hit tests must match what the sheet draws. QSliderWidget pairs a slider with a
 * spin box. Its setValue is silent, a drag reports propertyValueChanging per step and
 * propertyValueChanged on release, and a spin box change reports once while the slider follows
 * without a valueChanged of its own.
 */
#include <QtTest>

#include "QContinuesSlider.h"
#include "QDoubleSlider.h"
#include "QNoMouseWheelWidgets.h"
#include "QSliderWidget.h"

namespace {
void wheelOn(QWidget* w) {
    // The event sits at local (5, 5) with an angle delta of (0, 120), one standard upward wheel
    // notch in Qt's eighths of a degree; the pixel delta is left empty.
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the value checks that follow see the outcome at once.
    QApplication::sendEvent(w, &e);
}
} // namespace

class TstSliders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void setValueIsSilent();
    void pressOnTheDrawnKnobDrags_data();
    void pressOnTheDrawnKnobDrags();
    void grooveClickJumpsThenFollows_data();
    void grooveClickJumpsThenFollows();
    void keysStepTheFocusedSlider_data();
    void keysStepTheFocusedSlider();
    void spinBoxReportsAsChanged();
    void wheelIsIgnored();
    void doubleSliderScale();
};

void TstSliders::setValueIsSilent() {
    QSliderWidget w;
    w.setPropertyName(QStringLiteral("CONTRAST_NAME"));
    // The range must reach both the inner slider and the spin box, as the checks below show.
    w.setMinMaxValue(-100, 100);
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&w, &QSliderWidget::propertyValueChanging);
    w.setValue(30);
    QCOMPARE(w.value(), 30);
    QCOMPARE(w.spinBox()->value(), 30);
    QCOMPARE(w.slider()->minimum(), -100);
    QCOMPARE(w.spinBox()->minimum(), -100);
    // Neither signal may fire from setMinMaxValue or setValue.
    QCOMPARE(changed.count() + changing.count(), 0);
}

namespace {
// The knob's centre where it is drawn: the middle of the light pixels on
// the knob's row of a grab of the slider (the sheet's knob is #DCDCDC on a
// darker groove).
int drawnKnobX(QSlider* slider) {
    const QImage shot = slider->grab().toImage();
    // Only the middle row is scanned; a grab with no pixel brighter than grey 180 gives -1.
    const int y = shot.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < shot.width(); ++x)
        if (qGray(shot.pixel(x, y)) > 180) {
            if (first < 0) first = x;
            last = x;
        }
    // With first at 150 and last at 170, the centre is 160.
    return first < 0 ? -1 : (first + last) / 2;
}

// A slider as the page shows it, the application's style sheet loaded.
struct SheetSlider {
    // Held by value, so the slider lives exactly as long as its SheetSlider.
    QSliderWidget widget;
    // Layout direction is set first, and the widget is shown at a fixed 400 by 60 so that grabs
    // and hit tests have real geometry.
    explicit SheetSlider(int minimum, int maximum, int value, bool rightToLeft) {
        widget.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        widget.setPropertyName(QStringLiteral("P"));
        widget.setMinMaxValue(minimum, maximum);
        widget.setValue(value);
        widget.resize(400, 60);
        widget.show();
    }
};

} // namespace

void TstSliders::initTestCase() {
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // Applied to the whole application, so every slider made in later slots is drawn with this
    // sheet.
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
}

void TstSliders::pressOnTheDrawnKnobDrags_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("dx");
    // Each row drags the knob from its position toward the inside of the track. Right to left puts
    // the minimum on the right, so dx flips sign: at the minimum a left-to-right drag goes +60 and
    // a right-to-left one -60.
    for (bool rtl : {false, true}) {
        const char* dir = rtl ? "right to left" : "left to right";
        QTest::addRow("%s, at the minimum", dir) << -100 << 100 << -100 << rtl << (rtl ? -60 : 60);
        QTest::addRow("%s, at the maximum", dir) << -100 << 100 << 100 << rtl << (rtl ? 60 : -60);
        QTest::addRow("%s, temperature off-centre", dir)
            << 2000 << 12000 << 4000 << rtl << (rtl ? -45 : 45);
        QTest::addRow("%s, gamma near its end", dir) << -20 << 100 << 90 << rtl << (rtl ? 30 : -30);
    }
}

// A press on the knob where it is drawn takes it; the drag moves it with the
// pointer and reports the steps, the release confirms the value once.
void TstSliders::pressOnTheDrawnKnobDrags() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, rightToLeft);
    QFETCH(int, dx);
    SheetSlider s(minimum, maximum, value, rightToLeft);
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QContinuesSlider* slider = s.widget.slider();
    const int knob = drawnKnobX(slider);
    QVERIFY(knob >= 0);
    QSignalSpy changed(&s.widget, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&s.widget, &QSliderWidget::propertyValueChanging);
    const QPoint at(knob, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(slider->value(), value); // a press on the knob does not jump
    QCOMPARE(changed.count(), 0);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(slider, at + QPoint(dx * step / 4, 0));
    // At least three of the four moves must produce a changing report.
    QVERIFY(changing.count() >= 3);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at + QPoint(dx, 0));
    QVERIFY(slider->value() != value);
    // Argument 1 of the last propertyValueChanged carries the value, which must equal the slider's
    // final value.
    QCOMPARE(changed.last().at(1).toInt(), slider->value());
    QCOMPARE(s.widget.spinBox()->value(), slider->value());
    // The knob followed the pointer: it is drawn where the pointer let go.
    QVERIFY2(
        qAbs(drawnKnobX(slider) - (knob + dx)) <= 2,
        qPrintable(
            QStringLiteral("knob at %1, pointer at %2").arg(drawnKnobX(slider)).arg(knob + dx)));
}

void TstSliders::grooveClickJumpsThenFollows_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("rightToLeft");
    // The fraction of the slider's width where the press lands.
    QTest::newRow("a quarter in") << 0.25 << false;
    QTest::newRow("three quarters in") << 0.75 << false;
    QTest::newRow("right to left, a quarter in") << 0.25 << true;
}

// A press on the groove puts the knob under the pointer at once (one
// report), and the drag that follows moves it from there.
void TstSliders::grooveClickJumpsThenFollows() {
    QFETCH(double, fraction);
    QFETCH(bool, rightToLeft);
    SheetSlider s(0, 100, 50, rightToLeft);
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QContinuesSlider* slider = s.widget.slider();
    QSignalSpy changed(&s.widget, &QSliderWidget::propertyValueChanged);
    QSignalSpy raw(slider, &QSlider::valueChanged);
    // For a slider 300 wide and fraction 0.25 the press lands at x = 75; in right to left the same
    // spot means the mirrored value.
    const QPoint at(int(slider->width() * fraction), slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    // The jump itself produces exactly one raw valueChanged.
    QCOMPARE(raw.count(), 1);
    QVERIFY(qAbs(drawnKnobX(slider) - at.x()) <= 2);
    const int jumped = slider->value();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), jumped);
    QTest::mouseMove(slider, at + QPoint(30, 0));
    // A 30-pixel move after the jump must change the value and bring the drawn knob back under the
    // pointer.
    QVERIFY(slider->value() != jumped);
    QVERIFY(qAbs(drawnKnobX(slider) - (at.x() + 30)) <= 2);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 0));
    QCOMPARE(changed.last().at(1).toInt(), slider->value());

    // A press and release in one place reports the jump alone.
    changed.clear();
    // The second click lands at the mirror fraction, 0.75 of the width for 0.25, so it is a real
    // jump away from where the knob now stands.
    const QPoint other(int(slider->width() * (1 - fraction)), slider->height() / 2);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, other);
    QCOMPARE(changed.count(), 1);
}

void TstSliders::keysStepTheFocusedSlider_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("expected");
    // Starting from 50 on 0 to 100, the arrows step by 1 and the page keys by 10; in right to
    // left, Right lowers the value to 49.
    QTest::newRow("right arrow") << int(Qt::Key_Right) << false << 51;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << false << 49;
    QTest::newRow("right arrow, right to left") << int(Qt::Key_Right) << true << 49;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << false << 60;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << false << 40;
}

// Focus by click or Tab; the arrows step by one unit, the page keys by ten.
void TstSliders::keysStepTheFocusedSlider() {
    QFETCH(int, key);
    QFETCH(bool, rightToLeft);
    QFETCH(int, expected);
    SheetSlider s(0, 100, 50, rightToLeft);
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QContinuesSlider* slider = s.widget.slider();
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QVERIFY(slider->focusPolicy() & Qt::ClickFocus);
    QSignalSpy changed(&s.widget, &QSliderWidget::propertyValueChanged);
    // keyClick sends a press and a release; the value must change once, with one report.
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(slider->value(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), expected);
}

void TstSliders::spinBoxReportsAsChanged() {
    QSliderWidget w;
    w.setPropertyName(QStringLiteral("P"));
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy raw(w.slider(), &QSlider::valueChanged);
    // Setting the spin box in code still counts as a change: one propertyValueChanged carries 42.
    w.spinBox()->setValue(42);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), 42);
    QCOMPARE(w.slider()->value(), 42);
    QCOMPARE(raw.count(), 0); // the slider follows silently: one report, not two
}

void TstSliders::wheelIsIgnored() {
    QSliderWidget w;
    w.setValue(10);
    QNoMouseWheelCombo combo;
    combo.addItems({"a", "b", "c"});
    // Each widget gets one upward notch; all three keep their values, the slider and spin box at
    // 10 and the combo at index 0.
    wheelOn(w.slider());
    wheelOn(w.spinBox());
    wheelOn(&combo);
    QCOMPARE(w.value(), 10);
    QCOMPARE(w.spinBox()->value(), 10);
    QCOMPARE(combo.currentIndex(), 0);
}

void TstSliders::doubleSliderScale() {
    QDoubleSlider s;
    QSignalSpy range(&s, &QDoubleSlider::rangeChanged);
    QSignalSpy changed(&s, qOverload<double>(&QDoubleSlider::valueChanged));
    // The underlying QSlider holds the value times 10000, so 0.25 gives 2500 and 10 gives 100000.
    // The range change fires rangeChanged once.
    s.setRange(0.25, 10);
    QCOMPARE(s.QSlider::minimum(), 2500);
    QCOMPARE(s.QSlider::maximum(), 100000);
    QCOMPARE(range.count(), 1);
    changed.clear(); // the range pulled the value up to its minimum
    // With true, the position is set without valueChanged(double): 1.0 becomes 10000 with no
    // report, and signals are unblocked again afterwards.
    s.setValue(1.0, true);
    QCOMPARE(s.QSlider::value(), 10000);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!s.signalsBlocked());
    // With false the change is reported: 2.0 arrives once, and value() converts back to 2.0.
    s.setValue(2.0, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 2.0);
    QCOMPARE(s.value(), 2.0);
    // Positions truncate toward zero.
    s.setValue(0.33339, true);
    QCOMPARE(s.QSlider::value(), 3333);
}

QTEST_MAIN(TstSliders)
#include "tst_sliders.moc"
