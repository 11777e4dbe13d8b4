#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// Small flat button that shows only a pixmap (a section's Restore action).
class PixmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PixmapButton(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setCheckColor(const QColor& color);
    // Draws the pixmap faded while the button is idle.
    void setFadeInactive(bool fade);
    void setFixedSize(int w, int h);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_pixmap;
    QColor m_checkColor = Qt::lightGray;
    bool m_fadeInactive = false;
    bool m_hovered = false;
};
