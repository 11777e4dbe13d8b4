#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

// Histogram of the working image: luminance as grey bars, and on request
// the red, green and blue channels drawn over it, each scaled so its tallest
// bar reaches the top. Clipped shadows and highlights are marked in the top
// corners with their share of the image. Right-click chooses the channels.
class QHistogramWidget : public QWidget {
    Q_OBJECT
public:
    enum Channel { Luminance = 0, Red = 1, Green = 2, Blue = 3 };
    using Bins = std::array<double, 256>;

    explicit QHistogramWidget(QWidget* parent = nullptr);

    // A null image clears the bars.
    void setImage(const QImage& image);
    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    // Normalised bar heights of one channel, 0..1; all zero while there is
    // no image.
    const Bins& bins(Channel channel = Luminance) const { return m_bins[channel]; }
    // Whether the red, green and blue channels are drawn over the luminance.
    void setShowChannels(bool on);
    bool showChannels() const { return m_showChannels; }
    // Share (0..1) of the counted pixels with a channel at 0, respectively 255.
    double clippedShadows() const { return m_clippedShadows; }
    double clippedHighlights() const { return m_clippedHighlights; }
    // "0.4 %": how a share is written in the corner marks.
    static QString shareText(double share);

    QSize sizeHint() const override { return QSize(256, 100); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paintBins(QPainter& p, const Bins& bins, const QColor& colour);
    void paintClipMark(QPainter& p, bool highlights, double share);
    void updateToolTip();

    std::array<Bins, 4> m_bins{};
    double m_clippedShadows = 0.0;
    double m_clippedHighlights = 0.0;
    bool m_showChannels = false;
    QColor m_backColor{0x22, 0x22, 0x22};
};
