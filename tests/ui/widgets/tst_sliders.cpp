#include <QtTest>

#include "QContinuesSlider.h"
#include "QDoubleSlider.h"
#include "QNoMouseWheelWidgets.h"
#include "QSliderWidget.h"

namespace {
// A press on the groove, away from the handle, at `fraction` of the width.
QPoint groovePoint(QWidget* w, double fraction) {
    return QPoint(int(w->width() * fraction), w->height() / 2);
}

void wheelOn(QWidget* w) {
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TstSliders : public QObject {
    Q_OBJECT
private slots:
    void setValueIsSilent();
    void grooveClickJumpsOnce_data();
    void grooveClickJumpsOnce();
    void dragReportsStepsAndRelease();
    void spinBoxReportsAsChanged();
    void wheelIsIgnored();
    void doubleSliderScale();
};

void TstSliders::setValueIsSilent() {
    QSliderWidget w;
    w.setPropertyName(QStringLiteral("CONTRAST_NAME"));
    w.setMinMaxValue(-100, 100);
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&w, &QSliderWidget::propertyValueChanging);
    w.setValue(30);
    QCOMPARE(w.value(), 30);
    QCOMPARE(w.spinBox()->value(), 30);
    QCOMPARE(w.slider()->minimum(), -100);
    QCOMPARE(w.spinBox()->minimum(), -100);
    QCOMPARE(changed.count() + changing.count(), 0);
}

void TstSliders::grooveClickJumpsOnce_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("25 % of 0..100") << 0 << 100 << 0.25 << 25 << false;
    QTest::newRow("75 % of -100..100") << -100 << 100 << 0.75 << 50 << false;
    QTest::newRow("temperature 2000..12000 at 10 %") << 2000 << 12000 << 0.1 << 3000 << false;
    // Mirrored: the minimum sits at the right end.
    QTest::newRow("right to left, 25 % from the left") << 0 << 100 << 0.25 << 75 << true;
}

void TstSliders::grooveClickJumpsOnce() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(double, fraction);
    QFETCH(int, expected);
    QFETCH(bool, rightToLeft);
    QSliderWidget w;
    w.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    w.setPropertyName(QStringLiteral("P"));
    w.setMinMaxValue(minimum, maximum);
    w.setValue(maximum);
    w.resize(400, 60);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy raw(w.slider(), &QSlider::valueChanged);
    const QPoint at = groovePoint(w.slider(), fraction);
    QTest::mousePress(w.slider(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(raw.count(), 1);
    QCOMPARE(raw.at(0).at(0).toInt(), expected);
    QTest::mouseRelease(w.slider(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(raw.count(), 1); // the release of a jump adds nothing
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("P"));
    QCOMPARE(changed.at(0).at(1).toInt(), expected);
    QCOMPARE(w.spinBox()->value(), expected);
}

void TstSliders::dragReportsStepsAndRelease() {
    QSliderWidget w;
    w.setPropertyName(QStringLiteral("P"));
    w.resize(400, 60);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSlider* s = w.slider();
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&w, &QSliderWidget::propertyValueChanging);
    // The handle sits at the left end for value 0.
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = Qt::Horizontal;
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = opt.sliderValue = s->value();
    const QPoint handle =
        s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, handle);
    for (int dx = 40; dx <= 200; dx += 40)
        QTest::mouseMove(s, handle + QPoint(dx, 0));
    QVERIFY(changing.count() >= 4);
    const int stepsBeforeRelease = changed.count();
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, handle + QPoint(200, 0));
    // The release confirms the final value once more.
    QCOMPARE(changed.count(), stepsBeforeRelease + 1);
    QCOMPARE(changed.last().at(1).toInt(), s->value());
    QCOMPARE(changing.last().at(1).toInt(), s->value());
    QVERIFY(s->value() > 30);
    QCOMPARE(w.spinBox()->value(), s->value());
}

void TstSliders::spinBoxReportsAsChanged() {
    QSliderWidget w;
    w.setPropertyName(QStringLiteral("P"));
    QSignalSpy changed(&w, &QSliderWidget::propertyValueChanged);
    QSignalSpy raw(w.slider(), &QSlider::valueChanged);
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
    s.setRange(0.25, 10);
    QCOMPARE(s.QSlider::minimum(), 2500);
    QCOMPARE(s.QSlider::maximum(), 100000);
    QCOMPARE(range.count(), 1);
    changed.clear(); // the range pulled the value up to its minimum
    s.setValue(1.0, true);
    QCOMPARE(s.QSlider::value(), 10000);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!s.signalsBlocked());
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
