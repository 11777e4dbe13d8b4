#include "QDoubleSlider.h"

#include "QContinuesSlider.h"

#include <QMouseEvent>

namespace {
int toPosition(double v) {
    return int(v * QDoubleSlider::kScale);
}
} // namespace

QDoubleSlider::QDoubleSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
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
    emit rangeChanged(minimum, maximum);
}

void QDoubleSlider::setMinimum(double minimum) {
    setRange(minimum, qMax(minimum, maximum()));
}

void QDoubleSlider::setMaximum(double maximum) {
    setRange(qMin(minimum(), maximum), maximum);
}

void QDoubleSlider::mousePressEvent(QMouseEvent* event) {
    m_jumped = false;
    if (event->button() != Qt::LeftButton || sliderHandleHit(this, event->position().toPoint())) {
        m_pressed = event->button() == Qt::LeftButton;
        QSlider::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_jumped = true;
    const int position = sliderValueAt(this, event->position().toPoint().x());
    const bool wasBlocked = blockSignals(true);
    QSlider::setValue(position);
    blockSignals(wasBlocked);
    emit valueChanged(value());
    event->accept();
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragged = m_pressed && !m_jumped;
    m_pressed = false;
    m_jumped = false;
    QSlider::mouseReleaseEvent(event);
    if (dragged) emit valueChanged(value());
}

void QDoubleSlider::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
