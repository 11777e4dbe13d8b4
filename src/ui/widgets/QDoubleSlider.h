#pragma once
#include <QSlider>

#include "QContinuesSlider.h"

// Slider over a double range at 1/10000 resolution (the zoom slider). A
// press anywhere starts a drag, as on the adjustment sliders.
class QDoubleSlider : public QSlider {
    Q_OBJECT
public:
    static constexpr double kScale = 10000.0;

    explicit QDoubleSlider(QWidget* parent = nullptr);

    // Moves the handle; reports valueChanged(double) unless blockSignals.
    void setValue(double value, bool blockSignals);
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    double minimum() const { return QSlider::minimum() / kScale; }
    double maximum() const { return QSlider::maximum() / kScale; }
    double value() const { return QSlider::value() / kScale; }

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double minimum, double maximum);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SliderKnobDrag m_drag;
};
