/*
 * Paints a flat pixmap button. The artwork is centred, shifted by one pixel while pressed and
 * faded when idle or disabled, with a hover fill, a checked outline and the style's focus frame on
 * top. setPixmap fixes the pixmap's device pixel ratio, and sizeHint and paintEvent both use the
 * logical size derived from it.
 */
#include "PixmapButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PixmapButton::PixmapButton(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
}

void PixmapButton::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    // Artwork is drawn at twice the logical size; on a high-density screen
    // it must not be shown at double width.
    if (devicePixelRatioF() >= 1.001)
        m_pixmap.setDevicePixelRatio(qMax(2.0, m_pixmap.devicePixelRatio()));
    updateGeometry();
    update();
}

void PixmapButton::setCheckColor(const QColor& color) {
    m_checkColor = color;
    update();
}

void PixmapButton::setFadeInactive(bool fade) {
    m_fadeInactive = fade;
    update();
}

void PixmapButton::setFixedSize(int w, int h) {
    QWidget::setFixedSize(w, h);
}

QSize PixmapButton::sizeHint() const {
    if (m_pixmap.isNull()) return QSize(16, 16);
    // A 32 by 32 pixmap at ratio 2 asks for 16 by 16.
    return (QSizeF(m_pixmap.size()) / m_pixmap.devicePixelRatio()).toSize();
}

void PixmapButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PixmapButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PixmapButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Checkable buttons show their state with the outline instead of the hover fill.
    if (m_hovered && isEnabled() && !isCheckable()) p.fillRect(rect(), Qt::darkGray);
    if (isChecked()) {
        p.setPen(QPen(m_checkColor, 1));
        p.setBrush(Qt::NoBrush);
        // Insetting by half a pixel puts the one-pixel line on pixel centres, so it stays sharp.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
    if (!m_pixmap.isNull()) {
        const QSizeF size = QSizeF(m_pixmap.size()) / m_pixmap.devicePixelRatio();
        QPointF origin((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
        if (isDown()) origin += QPointF(1, 1);
        if (m_fadeInactive && !m_hovered && !isDown() && !hasFocus()) p.setOpacity(0.4);
        // A disabled button always fades, whatever the idle fade setting.
        if (!isEnabled()) p.setOpacity(0.4);
        p.drawPixmap(QRectF(origin, size), m_pixmap, QRectF(m_pixmap.rect()));
        p.setOpacity(1.0);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}
