#include "QHistogramWidget.h"

#include <QPainter>

#include <algorithm>

QHistogramWidget::QHistogramWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QHistogramWidget::setImage(const QImage& image) {
    m_bins.fill(0.0);
    if (!image.isNull()) {
        // 256 columns are plenty for the shape of the curve and keep the
        // count cheap enough to run after every engine result.
        const QImage small =
            image.scaledToWidth(256, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < small.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(small.constScanLine(y));
            for (int x = 0; x < small.width(); ++x) {
                const QRgb p = row[x];
                if (qAlpha(p) < 128) continue;
                // 11/32 R + 16/32 G + 5/32 B stays within 0..255.
                m_bins[(11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5] += 1.0;
            }
        }
        const double top = *std::max_element(m_bins.begin(), m_bins.end());
        if (top > 0)
            for (double& b : m_bins)
                b /= top;
    }
    update();
}

void QHistogramWidget::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void QHistogramWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), m_backColor);
    const QColor bar(0xf4, 0xf4, 0xf4);
    for (int b = 0; b < 256; ++b) {
        if (m_bins[b] <= 0) continue;
        const int x0 = int(qint64(b) * w / 256);
        const int x1 = int(qint64(b + 1) * w / 256) - 1;
        if (x1 < x0) continue;
        const int top = int(h - m_bins[b] * h);
        p.fillRect(QRect(QPoint(x0, top), QPoint(x1, h - 1)), bar);
    }
}
