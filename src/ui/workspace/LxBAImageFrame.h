#pragma once
#include <QFrame>
#include <QImage>

class QAction;
class QLabel;
class QScrollArea;

// Base of the editing page: shows the result image with zoom, and keeps the
// View menu's four zoom actions in step with what the view can do.
class LxBAImageFrame : public QFrame {
    Q_OBJECT
public:
    explicit LxBAImageFrame(QWidget* parent = nullptr);

    void zoomActual();
    void zoomFit();
    void zoomIn();
    void zoomOut();
    double zoomScale() const { return m_scale; }
    // 0 fit to window, 1 actual size, 2 free scale, 3 at the maximum, 4 at the minimum.
    int zoomMode() const;
    void updateZoomAction();

    // Not owned: the main window's View actions (actual size, fit in, zoom in, zoom out).
    QAction* m_actualSizeAction = nullptr;
    QAction* m_fitInAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;

    static constexpr double kMinScale = 0.05;
    static constexpr double kMaxScale = 8.0;
    static constexpr double kZoomStep = 0.1;

protected:
    QWidget* createViewer();
    void setAfterImage(const QImage& image, bool resetView);
    QImage afterImage() const { return m_after; }
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Fit { Window, Actual, Free };
    void applyScale(double scale, Fit fit);
    double fitScale() const;

    QScrollArea* m_scroll = nullptr;
    QLabel* m_label = nullptr;
    QImage m_after;
    double m_scale = 1.0;
    Fit m_fit = Fit::Window;
};
