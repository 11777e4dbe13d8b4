/*
 * Declares a twelve-spoke spinner whose running state is simply whether a timer id is held. The
 * slots start, stop and restyle it, and the getters read back the stored settings.
 */
#pragma once
#include <QColor>
#include <QWidget>

// A spinning twelve-spoke busy indicator.
class QProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit QProgressIndicator(QWidget* parent = nullptr);

    int animationDelay() const { return delay; }
    // Derived from the timer id and not stored, so it cannot drift from the timer.
    bool isAnimated() const { return timerId != -1; }
    bool isDisplayedWhenStopped() const { return displayedWhenStopped; }
    const QColor& getColor() const { return color; }
    int currentAngle() const { return angle; }
    QSize sizeHint() const override { return QSize(20, 20); }
    int heightForWidth(int w) const override { return w; }

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor& color);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int angle = 0;
    int timerId = -1;
    // The delay is a timer interval in milliseconds. At 40 ms a tick is 30 degrees, so one full
    // turn of 12 ticks takes 480 ms.
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor color = Qt::black;
};
