/*
 * Animates a busy spinner: a timer turns angle by 30 degrees per tick, and paintEvent draws twelve
 * capsule spokes that fade behind that angle. timerId of -1 means stopped. startAnimation() and
 * stopAnimation() switch between the two states, and the setters only store a value and repaint.
 */
#include "QProgressIndicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QProgressIndicator::startAnimation() {
    // Restarting while already running only resets the angle; the guard stops a second timer from
    // being added.
    angle = 0;
    if (timerId == -1) timerId = startTimer(delay);
}

void QProgressIndicator::stopAnimation() {
    if (timerId != -1) killTimer(timerId);
    timerId = -1;
    // Repaints so that a spinner not displayed when stopped clears at once.
    update();
}

void QProgressIndicator::setAnimationDelay(int d) {
    delay = d;
    // A running timer is restarted with the new interval; a stopped one uses the delay at its next
    // start.
    if (timerId != -1) {
        killTimer(timerId);
        timerId = startTimer(delay);
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool state) {
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor& c) {
    color = c;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent*) {
    angle = (angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent*) {
    // Returns without painting at all, leaving whatever is behind the widget.
    if (!displayedWhenStopped && !isAnimated()) return;
    const int s = qMin(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Lengths are whole pixels, truncated, so the spokes keep a crisp size.
    const int outer = int((s - 1) * 0.5);
    const int inner = int((s - 1) * 0.5 * 0.38);
    const int capsuleHeight = outer - inner;
    // At s=80: outer 39, inner int(15.01)=15, capsule height 24, width int(5.52)=5, radius 2. At
    // s=20: outer 9, inner 3, height 6, width int(2.1)=2, radius 1.
    const int capsuleWidth = int(s > 32 ? capsuleHeight * 0.23 : capsuleHeight * 0.35);
    const int capsuleRadius = capsuleWidth / 2;
    for (int i = 0; i < 12; ++i) {
        QColor spoke = color;
        // Spoke 0 is opaque at the current angle. Each following spoke sits 30 degrees behind with
        // 1/12 less alpha, down to 1/12 for spoke 11.
        spoke.setAlphaF(1.0f - float(i) / 12.0f);
        p.setBrush(spoke);
        p.save();
        p.translate(rect().center());
        // The rotation is about the widget centre. The unrotated capsule points straight up,
        // spanning from inner to outer distance from the centre.
        p.rotate(angle - i * 30.0);
        p.drawRoundedRect(
            QRectF(-capsuleWidth * 0.5, -(inner + capsuleHeight), capsuleWidth, capsuleHeight),
            capsuleRadius, capsuleRadius);
        p.restore();
    }
}
