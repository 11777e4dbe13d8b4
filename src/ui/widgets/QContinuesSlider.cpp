/*
 * Implements a knob drag measured on the style's groove and handle rectangles, and a slider that
 * uses it. QContinuesSlider calls press, follow and release from its mouse handlers and turns the
 * drag into valueChanging steps and a final valueChanged. press must come first, because follow
 * relies on the offset it records.
 */
#include "QContinuesSlider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

QRect SliderKnobDrag::knobRect(const QSlider* slider, const QStyleOptionSlider& option) {
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

int SliderKnobDrag::valueAt(const QSlider* slider, const QStyleOptionSlider& option, int x) {
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderGroove, slider);
    const QRect knob = knobRect(slider, option);
    // The knob's left edge travels from the groove's left end to its right
    // end less the knob's width, as the style places it for each value.
    const int span = groove.width() - knob.width();
    // Example: with the groove at x 0, 200 wide, and a 20-wide knob, span is 180; x 110 gives left
    // 100, which maps to about 56 on a 0 to 100 range.
    const int left = x - knob.width() / 2 - groove.x();
    // Clamping keeps pointers past either end on the extreme values, and qMax avoids a zero span
    // when the knob fills the groove.
    return QStyle::sliderValueFromPosition(option.minimum, option.maximum, qBound(0, left, span),
                                           qMax(1, span), option.upsideDown);
}

int SliderKnobDrag::press(const QSlider* slider, const QStyleOptionSlider& option,
                          const QPoint& pos) {
    const QRect knob = knobRect(slider, option);
    m_active = true;
    m_pressValue = slider->value();
    if (knob.contains(pos)) {
        // Keeping the grab offset stops the knob from jumping to centre itself under the pointer.
        m_offset = pos.x() - knob.center().x();
        return m_pressValue;
    }
    m_offset = 0;
    // The jump target becomes the press value, so the release reports only if the drag moved on
    // from it.
    m_pressValue = valueAt(slider, option, pos.x());
    return m_pressValue;
}

int SliderKnobDrag::follow(const QSlider* slider, const QStyleOptionSlider& option,
                           const QPoint& pos) const {
    return valueAt(slider, option, pos.x() - m_offset);
}

QContinuesSlider::QContinuesSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setTracking(true);
    setSingleStep(1);
    setPageStep(10);
    // sliderMoved fires for each setSliderPosition made while the slider is down, which is how
    // drag steps reach valueChanging.
    connect(this, &QSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int v, bool silent) {
    const bool wasBlocked = blockSignals(true);
    QSlider::setValue(v);
    blockSignals(wasBlocked);
    // Reports value() rather than v, so a v outside the range is reported clamped.
    if (!silent) emit valueChanged(value());
}

QRect QContinuesSlider::knobRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return SliderKnobDrag::knobRect(this, option);
}

void QContinuesSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int target = m_drag.press(this, option, event->position().toPoint());
    if (target != value()) QSlider::setValue(target); // the jump: one report
    // Marking the slider down makes the later setSliderPosition calls emit sliderMoved.
    setSliderDown(true);
    event->accept();
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.active()) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    setSliderPosition(m_drag.follow(this, option, event->position().toPoint()));
    event->accept();
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_drag.active()) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    m_drag.release();
    setSliderDown(false);
    event->accept();
    // The drag's steps may have been superseded downstream; the release is
    // the one report of a drag that is always acted on.
    if (value() != m_drag.pressValue()) emit valueChanged(value());
}

void QContinuesSlider::wheelEvent(QWheelEvent* event) {
    // Ignored, so the wheel event goes to the parent, such as a scroll area, instead of changing
    // the value.
    event->ignore();
}
