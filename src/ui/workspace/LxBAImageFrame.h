#pragma once
#include <QFrame>
#include <QImage>

class QAction;
class QLayout;
class QLineEdit;
class QDoubleSlider;
class BAImageViewerWidget;

// Base of the editing page: owns the before/after viewer, drives the zoom
// slider and its "%1 %" read-out (which takes a typed percentage), and keeps the View menu's four
// zoom actions in step with what the viewer can do.
class LxBAImageFrame : public QFrame {
    Q_OBJECT
public:
    explicit LxBAImageFrame(QWidget* parent = nullptr);

    void bindViewLayout(QLayout* layout);
    void bindZoomControls(QDoubleSlider* slider, QLineEdit* readOut);
    void resetImages(const QImage& before, const QImage& after);
    void updateBeforeImage(const QImage& image, bool resetView);
    // sourceSize: the size of the image a smaller one (a preview) stands for.
    void updateAfterImage(const QImage& image, bool resetView, QSize sourceSize = QSize());
    QImage beforeImage() const { return m_beforeImage; }
    QImage afterImage() const { return m_afterImage; }
    void releaseFrameImage();

    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();
    double zoomScale() const;
    // 0 fit to window (or no viewer), 1 actual size, 2 free or fit to width,
    // 3 at the largest scale, 4 at the smallest.
    int zoomMode() const;
    void updateZoomAction();

    BAImageViewerWidget* viewer() const { return m_viewer; }
    // The read-out's text for a scale: "25 %" for 0.25.
    static QString zoomText(double scale);
    // The scale a typed percentage asks for ("150", "150 %", "37.5%"); 0
    // when the text is none.
    static double typedZoom(const QString& text);

    // Not owned: the main window's View actions (actual size, fit in, zoom in, zoom out).
    QAction* m_actualSizeAction = nullptr;
    QAction* m_fitInAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;

protected slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minimum, double maximum);
    void zoomValueChanged(double value);
    void zoomTyped();

private:
    BAImageViewerWidget* m_viewer = nullptr;
    QLayout* m_viewLayout = nullptr;
    QDoubleSlider* m_zoomSlider = nullptr;
    QLineEdit* m_zoomEdit = nullptr;
    QImage m_beforeImage;
    QImage m_afterImage;
};
