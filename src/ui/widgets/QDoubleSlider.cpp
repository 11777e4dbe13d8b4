/*
 * A horizontal slider for double values on top of QSlider's integer positions, scaled by kScale.
 * Values go in through toPosition and come out divided by kScale in valueChanged and
 * valueChanging. The mouse handlers use the same SliderKnobDrag as the other slider, but without
 * focus and with no extra report on release.
 */
#include "QDoubleSlider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace {
int toPosition(double v) {
    // The int cast truncates toward zero, so any part finer than one position is dropped.
    return int(v * QDoubleSlider::kScale);
}
} // namespace

QDoubleSlider::QDoubleSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // This slider never takes keyboard focus, unlike QContinuesSlider.
    setFocusPolicy(Qt::NoFocus);
    setTracking(true);
    connect(this, qOverload<int>(&QAbstractSlider::valueChanged), this,
            [this](int position) { emit valueChanged(position / kScale); });
    connect(this, &QAbstractSlider::sliderMoved, this,
            [this](int position) { emit valueChanging(position / kScale); });
}

void QDoubleSlider::setValue(double value, bool block) {
    blockSignals(block);
    QSlider::setValue(toPosition(value));
    blockSignals(false);
}

void QDoubleSlider::setRange(double minimum, double maximum) {
    QSlider::setRange(toPosition(minimum), toPosition(maximum));
    // rangeChanged carries the double bounds as given, not the truncated positions.
    emit rangeChanged(minimum, maximum);
}

void QDoubleSlider::setMinimum(double minimum) {
    setRange(minimum, qMax(minimum, maximum()));
}

void QDoubleSlider::setMaximum(double maximum) {
    setRange(qMin(minimum(), maximum), maximum);
}

void QDoubleSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int target = m_drag.press(this, option, event->position().toPoint());
    if (target != QSlider::value()) QSlider::setValue(target);
    setSliderDown(true);
    event->accept();
}

void QDoubleSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.active()) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    setSliderPosition(m_drag.follow(this, option, event->position().toPoint()));
    event->accept();
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_drag.active()) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    m_drag.release();
    setSliderDown(false);
    event->accept();
}

void QDoubleSlider::wheelEvent(QWheelEvent* event) {
    // Ignored, so the wheel scrolls the parent instead of changing the value.
    event->ignore();
}
