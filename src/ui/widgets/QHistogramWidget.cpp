/*
 * Draws a histogram of an image with its clipped shares. setImage() counts a 256-pixel-wide copy
 * of the image into four 256-bin channels, scales each channel so its tallest bin is 1.0, and
 * stores the share of counted pixels at 0 or 255. Then it refreshes the tooltip and asks for a
 * repaint. paintEvent() reads those stored bins and shares, and it only ever reads them. The
 * context menu flips m_showChannels, which picks between grey luminance bars alone and the red,
 * green and blue bars added over them.
 */
#include "QHistogramWidget.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>

#include <algorithm>

QHistogramWidget::QHistogramWidget(QWidget* parent) : QWidget(parent) {
    // paintEvent() fills the whole rect with m_backColor first, so Qt need not erase the
    // background beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateToolTip();
}

void QHistogramWidget::setImage(const QImage& image) {
    // Every channel is zeroed first, so a null image leaves all bars at zero and both shares at 0.
    for (Bins& bins : m_bins)
        bins.fill(0.0);
    double counted = 0, shadows = 0, highlights = 0;
    if (!image.isNull()) {
        // 256 columns are plenty for the shape of the curve and keep the
        // count cheap enough to run after every engine result; the nearest
        // pixels they keep are a fair sample for the clipped shares too.
        const QImage small =
            image.scaledToWidth(256, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
        // The height follows the aspect ratio, so a 1024x512 image is counted as 256x128 pixels.
        for (int y = 0; y < small.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(small.constScanLine(y));
            for (int x = 0; x < small.width(); ++x) {
                const QRgb p = row[x];
                // Pixels under half opacity count toward neither the bins nor the total that the
                // clipped shares divide by.
                if (qAlpha(p) < 128) continue;
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                // 11/32 R + 16/32 G + 5/32 B stays within 0..255.
                m_bins[Luminance][(11 * r + 16 * g + 5 * b) >> 5] += 1.0;
                m_bins[Red][r] += 1.0;
                m_bins[Green][g] += 1.0;
                m_bins[Blue][b] += 1.0;
                counted += 1;
                // A pixel clips if any one channel is at the limit. A pixel with red 0 and blue
                // 255 counts as both a shadow and a highlight.
                if (std::min({r, g, b}) == 0) shadows += 1;
                if (std::max({r, g, b}) == 255) highlights += 1;
            }
        }
        // Each channel is scaled by its own maximum. If the tallest red bin holds 400 pixels, a
        // bin of 100 becomes 0.25, so heights are not comparable across channels.
        for (Bins& bins : m_bins) {
            const double top = *std::max_element(bins.begin(), bins.end());
            if (top > 0)
                for (double& b : bins)
                    b /= top;
        }
    }
    // counted is zero for a null or fully transparent image, and that case gives a share of 0
    // rather than a division by zero.
    m_clippedShadows = counted > 0 ? shadows / counted : 0.0;
    m_clippedHighlights = counted > 0 ? highlights / counted : 0.0;
    updateToolTip();
    update();
}

void QHistogramWidget::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void QHistogramWidget::setShowChannels(bool on) {
    m_showChannels = on;
    update();
}

QString QHistogramWidget::shareText(double share) {
    // Below a tenth of a percent the digits would only say "almost none".
    const double percent = share * 100.0;
    return QStringLiteral("%1 %").arg(
        QLocale().toString(percent, 'f', percent > 0 && percent < 0.1 ? 2 : 1));
}

void QHistogramWidget::updateToolTip() {
    setToolTip(tr("Shadows clipped: %1\nHighlights clipped: %2\nRight-click to show the red, "
                  "green and blue channels.")
                   .arg(shareText(m_clippedShadows), shareText(m_clippedHighlights)));
}

void QHistogramWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The group is parented to the stack-allocated menu, so it is freed with it, and being
    // exclusive it keeps just one of the two entries checked.
    auto* group = new QActionGroup(&menu);
    QAction* luminance = menu.addAction(tr("Luminance"));
    QAction* channels = menu.addAction(tr("Luminance, Red, Green and Blue"));
    for (QAction* a : {luminance, channels}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    (m_showChannels ? channels : luminance)->setChecked(true);
    // exec() returns null when the menu is dismissed, and then the current mode is kept.
    if (QAction* chosen = menu.exec(event->globalPos())) setShowChannels(chosen == channels);
}

void QHistogramWidget::paintBins(QPainter& p, const Bins& bins, const QColor& colour) {
    const int w = width();
    const int h = height();
    for (int b = 0; b < 256; ++b) {
        if (bins[b] <= 0) continue;
        // Bin b covers pixels b*w/256 up to one before (b+1)*w/256. At w=512 bin 3 covers x 6..7.
        // At w=100 bin 0 gives x1=-1 and is skipped, so narrow widgets drop some bins.
        const int x0 = int(qint64(b) * w / 256);
        const int x1 = int(qint64(b + 1) * w / 256) - 1;
        if (x1 < x0) continue;
        // A bin of 1.0 reaches the top (y 0); with h=100 a bin of 0.5 starts at y 50. Every bar
        // runs down to the bottom row.
        const int top = int(h - bins[b] * h);
        p.fillRect(QRect(QPoint(x0, top), QPoint(x1, h - 1)), colour);
    }
}

// A corner triangle, lit when anything clips, with the share beside it.
void QHistogramWidget::paintClipMark(QPainter& p, bool highlights, double share) {
    // The triangle is 7 px with a 2 px inset. Its right angle sits in the top-right corner for
    // highlights and the top-left corner for shadows.
    const int size = 7;
    const int x = highlights ? width() - size - 2 : 2;
    QPolygon triangle;
    if (highlights)
        triangle << QPoint(x, 2) << QPoint(x + size, 2) << QPoint(x + size, 2 + size);
    else
        triangle << QPoint(x, 2) << QPoint(x + size, 2) << QPoint(x, 2 + size);
    const bool clips = share > 0;
    p.setPen(Qt::NoPen);
    p.setBrush(clips ? (highlights ? QColor(0xff, 0x50, 0x50) : QColor(0x50, 0x90, 0xff))
                     : QColor(0x55, 0x55, 0x55));
    p.drawPolygon(triangle);
    if (!clips) return;
    p.setPen(QColor(0xdd, 0xdd, 0xdd));
    // The text box is 13 px high and width-24 px wide. Shadow text starts 3 px after the triangle.
    // Highlight text is right-aligned in a box starting at x 0, so it ends 24 px from the right
    // edge, left of the triangle.
    const QRect text(highlights ? 0 : x + size + 3, 0, width() - 2 * (size + 5), size + 6);
    p.drawText(text, (highlights ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               shareText(share));
}

void QHistogramWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    if (!m_showChannels) {
        paintBins(p, m_bins[Luminance], QColor(0xf4, 0xf4, 0xf4));
    } else {
        paintBins(p, m_bins[Luminance], QColor(0x90, 0x90, 0x90));
        // Added light: where channels overlap the bars turn yellow, cyan or white.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        paintBins(p, m_bins[Red], QColor(0xb0, 0x20, 0x20));
        paintBins(p, m_bins[Green], QColor(0x20, 0xa0, 0x20));
        paintBins(p, m_bins[Blue], QColor(0x20, 0x40, 0xc0));
        // The mode is reset so the clip marks that follow are drawn normally.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    QFont small = font();
    // Labels use 80% of the widget font, but never less than 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    p.setFont(small);
    paintClipMark(p, false, m_clippedShadows);
    paintClipMark(p, true, m_clippedHighlights);
}
