#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

// Luminance histogram of the working image: 256 bars scaled so the tallest
// reaches the top.
class QHistogramWidget : public QWidget {
    Q_OBJECT
public:
    explicit QHistogramWidget(QWidget* parent = nullptr);

    // A null image clears the bars.
    void setImage(const QImage& image);
    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    // Normalised bar heights, 0..1; all zero while there is no image.
    const std::array<double, 256>& bins() const { return m_bins; }

    QSize sizeHint() const override { return QSize(256, 100); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<double, 256> m_bins{};
    QColor m_backColor{0x22, 0x22, 0x22};
};
