#pragma once
#include <QSlider>

class QStyleOptionSlider;

// The press-and-drag both sliders share, measured on the knob where the
// style (the application's style sheet included) draws it: a press on the
// knob takes it where it was grabbed, a press on the groove first puts the
// knob's centre under the pointer; either way the knob then follows the
// pointer until the release, left to right and right to left alike.
class SliderKnobDrag {
public:
    // Starts a drag at pos; returns the value the slider takes (the jump's
    // target on the groove, the current value on the knob).
    int press(const QSlider* slider, const QStyleOptionSlider& option, const QPoint& pos);
    // The value that keeps the grabbed point of the knob under pos.
    int follow(const QSlider* slider, const QStyleOptionSlider& option, const QPoint& pos) const;
    void release() { m_active = false; }
    bool active() const { return m_active; }
    int pressValue() const { return m_pressValue; }

    // The value whose knob centre sits at x.
    static int valueAt(const QSlider* slider, const QStyleOptionSlider& option, int x);
    // The knob's rectangle as drawn.
    static QRect knobRect(const QSlider* slider, const QStyleOptionSlider& option);

private:
    bool m_active = false;
    int m_offset = 0; // pointer x less the knob's centre at the press
    int m_pressValue = 0;
};

// Horizontal slider of an adjustment: a press anywhere starts a drag (on
// the groove it jumps there first), every step of the drag is reported
// through valueChanging() and the release confirms the final value once
// more through valueChanged(). Takes focus by click or Tab; the arrow keys
// step by one, Page Up and Page Down by ten.
class QContinuesSlider : public QSlider {
    Q_OBJECT
public:
    explicit QContinuesSlider(QWidget* parent = nullptr);

    using QSlider::setValue;
    // Sets v without signals; unless silent, then reports it once.
    void setValue(int v, bool silent);
    // The knob's rectangle as drawn, in the slider's coordinates.
    QRect knobRect() const;

signals:
    void valueChanging(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SliderKnobDrag m_drag;
};
