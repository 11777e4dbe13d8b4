#pragma once
#include <QSlider>

// Horizontal slider of an adjustment: a click on the groove jumps straight
// to that value, a drag reports every step through valueChanging() and the
// release confirms the final value once more through valueChanged().
class QContinuesSlider : public QSlider {
    Q_OBJECT
public:
    explicit QContinuesSlider(QWidget* parent = nullptr);

    using QSlider::setValue;
    // Sets v without signals; unless silent, then reports it once.
    void setValue(int v, bool silent);

signals:
    void valueChanging(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_pressed = false;
    bool m_jumped = false;
};

// Shared by the two sliders: whether a press lands on the handle.
bool sliderHandleHit(const QSlider* slider, const QPoint& pos);
// Value under x on the groove, truncated toward zero.
int sliderValueAt(const QSlider* slider, int x);
