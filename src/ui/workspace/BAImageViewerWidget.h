/*
 * Declares a QWidget that holds a horizontal layout and two GraphicsImageViewer pointers, m_before
 * and m_after, plus flags for before/after mode, synchronised movement, interaction, fullscreen
 * and a disabled viewer. Its command signals and public slots carry the names of
 * GraphicsImageViewer's zoom, scroll, fit and filter commands. connectCommands takes a view and an
 * on/off flag, and m_commandConnections keeps Qt connection handles. The private handlers receive
 * the view that reported a scale or position change along with its new values.
 */
#pragma once
#include "GraphicsImageViewer.h"

#include <QBoxLayout>
#include <QWidget>

// Two viewers side by side: the unedited image (before, left) and the
// current result (after, right). Normally only the after view shows; in
// before/after mode both do, zoomed and scrolled in step when the two images
// have the same size.
class BAImageViewerWidget : public QWidget {
    Q_OBJECT
public:
    explicit BAImageViewerWidget(QWidget* parent = nullptr);

    ImageFitMode fitMode() const;
    double currentScale() const;
    double maxScale() const;
    double minScale() const;
    QRect imageRect() const;
    QSize sourceSize() const;
    ScalingFilter scalingFilter() const;
    QPixmap afterImage() const;
    QPixmap beforeImage() const;

    void resetImages(const QPixmap& before, const QPixmap& after);
    // sourceSize: the size of the image a smaller pixmap (a preview) stands for.
    void updateAfterImage(const QPixmap& pixmap, bool resetView, QSize sourceSize = QSize());
    void updateBeforeImage(const QPixmap& pixmap, bool resetView);
    void setBA(bool on);
    bool isBA() const { return m_baMode; }
    void setSyncMove(bool on);
    bool isSyncMove() const { return m_syncMove; }
    bool canSyncMove() const;
    void closeImage();
    void enableInteraction();
    void disableInteraction();
    void disableImageViewer();
    bool isViewerDisabled() const { return m_viewerDisabled; }
    void onFullscreenModeChanged(bool fullscreen);
    void setZoomStep(double step);
    void setDisplayDirection(QBoxLayout::Direction direction);
    void setLayoutMargin(int left, int top, int right, int bottom);

    GraphicsImageViewer* afterView() const { return m_after; }
    GraphicsImageViewer* beforeView() const { return m_before; }

public slots:
    void slotZoom(double scale);
    void slotZoomIn();
    void slotZoomOut();
    void setFitMode(ImageFitMode mode);

signals:
    // These command signals share their names with GraphicsImageViewer's public command methods.
    void zoom(double scale);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void setFilterNearest();
    void setFilterBilinear();

    void scaleChanged(double scale);
    // Same parameters as GraphicsImageViewer::scaleRangeChanged and scalingRequested.
    void scaleRangeChanged(double minimum, double maximum);
    void scalingRequested(QSize size, ScalingFilter filter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    GraphicsImageViewer* createView();
    void connectCommands(GraphicsImageViewer* view, bool on);
    void onViewScaleChanged(GraphicsImageViewer* view, double scale);
    void onViewPositionChanged(GraphicsImageViewer* view, int x, int y);
    void stepZoom(bool in);
    void updateSyncMove();
    GraphicsImageViewer* other(GraphicsImageViewer* view) const;

    QHBoxLayout* m_layout = nullptr;
    GraphicsImageViewer* m_before = nullptr;
    GraphicsImageViewer* m_after = nullptr;
    // Starts true, unlike the other flags, which start false.
    bool m_viewerDisabled = true;
    bool m_interaction = false;
    bool m_fullscreen = false;
    bool m_baMode = false;
    bool m_syncMove = false;
    bool m_syncingPosition = false;
    // Holds connection handles so that specific connections can later be broken with
    // QObject::disconnect.
    QList<QMetaObject::Connection> m_commandConnections;
};
