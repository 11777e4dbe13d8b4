#include "QContinuesSlider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

bool sliderHandleHit(const QSlider* slider, const QPoint& pos) {
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_All;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.upsideDown = slider->invertedAppearance();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    return handle.contains(pos);
}

int sliderValueAt(const QSlider* slider, int x) {
    const int w = qMax(1, slider->width());
    // A right-to-left slider runs from its right end.
    if (slider->isRightToLeft() != slider->invertedAppearance()) x = w - x;
    const double v =
        double(x) / w * (double(slider->maximum()) - slider->minimum()) + slider->minimum();
    return qBound(slider->minimum(), int(v), slider->maximum());
}

QContinuesSlider::QContinuesSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::NoFocus);
    setTracking(true);
    connect(this, &QSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int v, bool silent) {
    const bool wasBlocked = blockSignals(true);
    QSlider::setValue(v);
    blockSignals(wasBlocked);
    if (!silent) emit valueChanged(value());
}

void QContinuesSlider::mousePressEvent(QMouseEvent* event) {
    m_jumped = false;
    if (event->button() != Qt::LeftButton || sliderHandleHit(this, event->position().toPoint())) {
        m_pressed = event->button() == Qt::LeftButton;
        QSlider::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_jumped = true;
    setValue(sliderValueAt(this, event->position().toPoint().x()), false);
    event->accept();
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragged = m_pressed && !m_jumped;
    m_pressed = false;
    m_jumped = false;
    QSlider::mouseReleaseEvent(event);
    // The drag's last step may have been throttled away downstream; the
    // release is the one report that is always acted on.
    if (dragged) emit valueChanged(value());
}

void QContinuesSlider::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
