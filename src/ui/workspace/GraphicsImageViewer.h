#pragma once
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>

class QGestureEvent;
class QGraphicsPixmapItem;
class QTimeLine;
class QTimer;

// How a new or resized image is fitted; stored and compared as integers.
enum ImageFitMode { FIT_WINDOW = 0, FIT_WIDTH = 1, FIT_ORIGINAL = 2, FIT_FREE = 3 };
// How the image is drawn when scaled.
enum ScalingFilter { FILTER_NEAREST = 0, FILTER_BILINEAR = 1 };

// Shows one pixmap that the user can zoom, fit and pan with mouse, wheel,
// touchpad and keyboard commands. Only the item is scaled, so one scene unit
// is always one viewport pixel.
class GraphicsImageViewer : public QGraphicsView {
    Q_OBJECT
public:
    explicit GraphicsImageViewer(QWidget* parent = nullptr);
    ~GraphicsImageViewer() override;

    ImageFitMode fitMode() const { return m_fitMode; }
    // The image's place in viewport pixels (inclusive edges).
    QRect scaledRect() const;
    double currentScale() const;
    // Size in pixels of the image shown (a preview stands for a larger
    // one); empty without one.
    QSize sourceSize() const;
    void displayImage(const QPixmap& pixmap);
    // Replaces the pixels in place, keeping zoom, position and fit mode.
    // sourceSize is the size of the image the pixmap stands for: a smaller
    // pixmap (a preview) is drawn enlarged over the same place. A different
    // image size displays the pixmap afresh.
    void updateDisplayImage(const QPixmap& pixmap, QSize sourceSize = QSize());
    bool isDisplaying() const { return !m_pixmap.isNull(); }
    // Whether the image at its current scale fits the viewport both ways.
    bool imageFits() const;
    ScalingFilter scalingFilter() const { return m_filter; }
    QWidget* widget() { return this; }

    double minimumScale() const { return m_minScale; }
    double maximalScale() const { return m_maxScale; }
    double fitWindowScale() const { return m_fitWindowScale; }
    QPixmap displayedPixmap() const { return m_pixmap; }
    QImage displayedImage() const { return m_pixmap.isNull() ? QImage() : m_pixmap.toImage(); }
    void scroll(int x, int y);
    void enableInteraction();
    void disableInteraction();
    bool interactionEnabled() const { return m_interaction; }
    // Size of the image at the current scale, in viewport pixels.
    QSize scaledSize() const;
    void setZoomStep(double step) { m_zoomStep = step; }
    double zoomStep() const { return m_zoomStep; }
    void setFullscreenMode(bool on);
    // Takes another view's zoom and fit mode, about the viewport centre.
    void followZoom(double scale, ImageFitMode mode);

    void setVisible(bool visible) override;

public slots:
    void setFitMode(ImageFitMode mode);
    void setFitOriginal();
    void setFitWidth();
    void setFitWindow();
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void zoom(float scale);
    void readSettings();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void closeImage();
    void setExpandImage(bool expand);
    void setFilterNearest();
    void setFilterBilinear();
    void setScalingFilter(ScalingFilter filter);
    void doZoom(float scale);

signals:
    void scaleChanged(double scale);
    void scaleRangeChanged(double minimum, double maximum);
    void positionChanged(int x, int y);
    void scalingRequested(QSize size, ScalingFilter filter);
    void draggedOut();

protected:
    bool viewportEvent(QEvent* event) override;
    virtual bool gestureEvent(QGestureEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Toggles between the window fit and 100 %.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum DragState { DragIdle, DragOutPending, DragPanning, DragZooming, DragWheelZoom };
    struct ScrollAnimation;

    void reset();
    void applyFitMode();
    void updateFitWindowScale();
    // The scale the window fit shows: 100 % for a small image that may not grow.
    float windowScale() const;
    void updateScaleRange();
    bool fitsAtActualSize() const;
    void updateDrawingMode();
    void requestScaling();
    void setZoomAnchor(const QPoint& viewportPoint);
    void zoomAnchored(double scale);
    // Zoom of a user command: anchor, zoom, keep the image placed, update the mode.
    void commandZoom(double scale, const QPoint& anchor);
    QPoint cursorOrCentre() const;
    void centerIfNecessary();
    void snapToEdges();
    void moveCentreBy(double dx, double dy);
    void scrollPrecise(double dx, double dy);
    void startScroll(ScrollAnimation& anim, int direction);
    void stopAnimations();
    void toggleFitOriginal();

    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_item = nullptr;
    QPixmap m_pixmap;
    QSize m_sourceSize;
    double m_dpr = 1.0;
    ImageFitMode m_fitMode = FIT_WINDOW;
    ImageFitMode m_defaultFitMode = FIT_WINDOW;
    ScalingFilter m_filter = FILTER_BILINEAR;
    double m_zoomStep = 0.2;
    double m_minScale = 0.01;
    double m_maxScale = 10.0;
    float m_fitWindowScale = 0.125f;
    bool m_expandImage = true;
    double m_expandLimit = 4.0;
    bool m_smoothUpscaling = true;
    bool m_interaction = true;
    bool m_fastDrawing = false;
    bool m_mousePressed = false;
    DragState m_dragState = DragIdle;
    QPointF m_anchorItemPoint;
    QPoint m_anchorViewportPoint;
    QPoint m_pressPos;
    QPoint m_lastPos;
    int m_scrollStep = 220;
    double m_scrollAcceleration = 1.3;
    double m_touchpadPanFactor = 0.7;
    int m_dragOutThreshold = 10;
    int m_zoomThreshold = 4;
    int m_fastZoomArea = 2073600;
    ScrollAnimation* m_hAnim = nullptr;
    ScrollAnimation* m_vAnim = nullptr;
    QTimer* m_settleTimer = nullptr;
    QElapsedTimer m_wheelTimer;
};
