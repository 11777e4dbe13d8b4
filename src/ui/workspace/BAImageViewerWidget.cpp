/*
 * Shows a before and an after image side by side in two GraphicsImageViewer views, with the after
 * view in the lead. Scale, scale range and scaling requests are passed on from the after view
 * only. Commands emitted as this widget's own signals reach both views while interaction is
 * enabled. While m_syncMove holds, a zoom or scroll in one view is mirrored to the other.
 * disableImageViewer() hides both views, and resetImages() shows them again. Most getters read the
 * after view and give neutral values while the viewer is disabled.
 */
#include "BAImageViewerWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

BAImageViewerWidget::BAImageViewerWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    // A photo is not mirrored in a right-to-left interface: the original stays
    // on the left and the scroll positions keep their sense.
    setLayoutDirection(Qt::LeftToRight);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(1);
    // Both views start hidden, and only resetImages() or setBA() shows them.
    m_before = createView();
    m_after = createView();
    m_before->setObjectName(QStringLiteral("beforeView"));
    m_after->setObjectName(QStringLiteral("afterView"));
    m_layout->addWidget(m_before, 1);
    m_layout->addWidget(m_after, 1);
    enableInteraction();
}

GraphicsImageViewer* BAImageViewerWidget::createView() {
    auto* view = new GraphicsImageViewer(this);
    view->setExpandImage(false);
    connect(view, &GraphicsImageViewer::scalingRequested, this,
            [this, view](QSize size, ScalingFilter filter) {
                // Only the after view's request is forwarded, so a size change asks for scaling
                // once and not once per view.
                if (view == m_after) emit scalingRequested(size, filter);
            });
    connect(view, &GraphicsImageViewer::scaleChanged, this,
            [this, view](double s) { onViewScaleChanged(view, s); });
    connect(view, &GraphicsImageViewer::scaleRangeChanged, this,
            [this, view](double lo, double hi) {
                if (view == m_after) emit scaleRangeChanged(lo, hi);
            });
    connect(view, &GraphicsImageViewer::positionChanged, this,
            [this, view](int x, int y) { onViewPositionChanged(view, x, y); });
    // The filter signals are connected for the view's lifetime and are not in
    // m_commandConnections, so they keep working when interaction is disabled.
    connect(this, &BAImageViewerWidget::setFilterNearest, view,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, view,
            &GraphicsImageViewer::setFilterBilinear);
    view->hide();
    return view;
}

GraphicsImageViewer* BAImageViewerWidget::other(GraphicsImageViewer* view) const {
    return view == m_after ? m_before : m_after;
}

void BAImageViewerWidget::connectCommands(GraphicsImageViewer* view, bool on) {
    // With false nothing happens; the connections are undone in bulk by disableInteraction().
    if (!on) return;
    auto& c = m_commandConnections;
    c << connect(this, &BAImageViewerWidget::zoom, view,
                 [view](double s) { view->zoom(float(s)); });
    c << connect(this, &BAImageViewerWidget::zoomInCursor, view,
                 &GraphicsImageViewer::zoomInCursor);
    c << connect(this, &BAImageViewerWidget::zoomOutCursor, view,
                 &GraphicsImageViewer::zoomOutCursor);
    c << connect(this, &BAImageViewerWidget::scrollUp, view, &GraphicsImageViewer::scrollUp);
    c << connect(this, &BAImageViewerWidget::scrollDown, view, &GraphicsImageViewer::scrollDown);
    c << connect(this, &BAImageViewerWidget::scrollLeft, view, &GraphicsImageViewer::scrollLeft);
    c << connect(this, &BAImageViewerWidget::scrollRight, view, &GraphicsImageViewer::scrollRight);
    c << connect(this, &BAImageViewerWidget::fitWindow, view, &GraphicsImageViewer::setFitWindow);
    c << connect(this, &BAImageViewerWidget::fitWidth, view, &GraphicsImageViewer::setFitWidth);
    c << connect(this, &BAImageViewerWidget::fitOriginal, view,
                 &GraphicsImageViewer::setFitOriginal);
}

void BAImageViewerWidget::enableInteraction() {
    // The guard stops a second set of connections, which would run each command twice. The
    // constructor calls this, so interaction starts enabled.
    if (m_interaction) return;
    m_interaction = true;
    // One step goes to the after view; the before view follows it (or steps
    // on its own when the sizes differ), so a step is never taken twice.
    m_commandConnections << connect(this, &BAImageViewerWidget::zoomIn, this,
                                    [this] { stepZoom(true); });
    m_commandConnections << connect(this, &BAImageViewerWidget::zoomOut, this,
                                    [this] { stepZoom(false); });
    // The after view first: it leads, and a hidden before view reports nothing.
    for (GraphicsImageViewer* view : {m_after, m_before}) {
        connectCommands(view, true);
        view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        view->enableInteraction();
    }
}

void BAImageViewerWidget::disableInteraction() {
    if (!m_interaction) return;
    m_interaction = false;
    // This also drops the zoomIn and zoomOut lambdas, so slotZoomIn() then does nothing.
    for (const auto& c : std::as_const(m_commandConnections))
        disconnect(c);
    m_commandConnections.clear();
    for (GraphicsImageViewer* view : {m_before, m_after}) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        view->disableInteraction();
    }
}

void BAImageViewerWidget::stepZoom(bool in) {
    in ? m_after->zoomIn() : m_after->zoomOut();
    // When synced, the after view's new scale reaches onViewScaleChanged, which makes the before
    // view follow; a second zoomIn there would double the step.
    if (!m_syncMove) in ? m_before->zoomIn() : m_before->zoomOut();
}

void BAImageViewerWidget::onViewScaleChanged(GraphicsImageViewer* view, double scale) {
    // Scale changes from a hidden widget, such as those made during setup, are neither mirrored
    // nor reported.
    if (!isVisible()) return;
    GraphicsImageViewer* second = other(view);
    // Both views are blocked so that followZoom's scale change cannot re-enter this handler and
    // bounce between the views.
    const bool a = m_after->blockSignals(true);
    const bool b = m_before->blockSignals(true);
    if (m_syncMove) {
        second->followZoom(scale, view->fitMode());
        second->viewport()->update();
    }
    m_after->blockSignals(a);
    m_before->blockSignals(b);
    // A change from the before view is reported only while that view is shown, that is, in
    // before/after mode.
    if (view == m_after || (view == m_before && m_before->isVisible())) emit scaleChanged(scale);
}

void BAImageViewerWidget::onViewPositionChanged(GraphicsImageViewer* view, int x, int y) {
    // Scrolling the other view emits positionChanged back here; the flag stops that echo from
    // scrolling the first view again.
    if (!isVisible() || m_syncingPosition) return;
    m_syncingPosition = true;
    if (m_syncMove) other(view)->scroll(x, y);
    m_syncingPosition = false;
}

ImageFitMode BAImageViewerWidget::fitMode() const {
    return m_after->fitMode();
}

double BAImageViewerWidget::currentScale() const {
    // While disabled, the scale reads 1.0 and imageRect()/sourceSize() read empty. The scale
    // limits below still come from the after view.
    return m_viewerDisabled ? 1.0 : m_after->currentScale();
}

double BAImageViewerWidget::maxScale() const {
    return m_after->maximalScale();
}

double BAImageViewerWidget::minScale() const {
    return m_after->minimumScale();
}

QRect BAImageViewerWidget::imageRect() const {
    return m_viewerDisabled ? QRect() : m_after->scaledRect();
}

QSize BAImageViewerWidget::sourceSize() const {
    return m_viewerDisabled ? QSize() : m_after->sourceSize();
}

ScalingFilter BAImageViewerWidget::scalingFilter() const {
    return m_after->scalingFilter();
}

QPixmap BAImageViewerWidget::afterImage() const {
    return m_after->displayedPixmap();
}

QPixmap BAImageViewerWidget::beforeImage() const {
    return m_before->displayedPixmap();
}

void BAImageViewerWidget::resetImages(const QPixmap& before, const QPixmap& after) {
    // If either pixmap is null, nothing changes: no sync update, no re-enable.
    if (before.isNull() || after.isNull()) return;
    // Here sync depends on equal pixmap sizes; the update paths below compare source sizes
    // instead.
    m_syncMove = before.size() == after.size();
    if (m_viewerDisabled) {
        m_viewerDisabled = false;
        m_after->show();
        // The before view becomes visible only if before/after mode was on.
        m_before->setVisible(m_baMode);
    }
    m_after->displayImage(after);
    m_before->displayImage(before); // shared: neither side ever paints into its pixmap
}

void BAImageViewerWidget::updateSyncMove() {
    m_syncMove = canSyncMove();
}

void BAImageViewerWidget::updateAfterImage(const QPixmap& pixmap, bool resetView,
                                           QSize sourceSize) {
    // resetView picks displayImage(); otherwise updateDisplayImage() is given the source size. In
    // both cases sync is then rechecked against the new sizes.
    resetView ? m_after->displayImage(pixmap) : m_after->updateDisplayImage(pixmap, sourceSize);
    updateSyncMove();
}

void BAImageViewerWidget::updateBeforeImage(const QPixmap& pixmap, bool resetView) {
    resetView ? m_before->displayImage(pixmap) : m_before->updateDisplayImage(pixmap);
    updateSyncMove();
}

void BAImageViewerWidget::setBA(bool on) {
    // While disabled, the call is dropped entirely, and m_baMode keeps its old value.
    if (m_viewerDisabled) return;
    m_after->show();
    m_before->setVisible(on);
    if (on && m_syncMove) {
        // The layout halves the views on its next pass; bring the before view
        // to the after view's zoom and place now so it never shows stale.
        const bool b = m_before->blockSignals(true);
        m_before->zoom(float(m_after->currentScale()));
        m_before->blockSignals(b);
        // The scroll follows the zoom, so the bar values refer to the before view's new scale.
        m_before->scroll(m_after->horizontalScrollBar()->value(),
                         m_after->verticalScrollBar()->value());
    }
    // resetImages() uses this to decide whether the before view shows after a re-enable.
    m_baMode = on;
}

bool BAImageViewerWidget::canSyncMove() const {
    return m_after->isDisplaying() && m_before->isDisplaying() &&
           m_after->sourceSize() == m_before->sourceSize();
}

void BAImageViewerWidget::setSyncMove(bool on) {
    if (on == m_syncMove) return;
    // Turning sync on while the sizes differ leaves it off. When it does turn on, the after view
    // takes the before view's zoom and place, the reverse of setBA().
    if (on && canSyncMove()) {
        m_syncMove = true;
        m_after->zoom(float(m_before->currentScale()));
        m_after->scroll(m_before->horizontalScrollBar()->value(),
                        m_before->verticalScrollBar()->value());
    } else {
        m_syncMove = false;
    }
}

void BAImageViewerWidget::closeImage() {
    m_after->closeImage();
    m_before->closeImage();
}

void BAImageViewerWidget::disableImageViewer() {
    if (m_viewerDisabled) return;
    m_viewerDisabled = true;
    // The images are closed and both views hidden, and resetImages() with two non-null pixmaps is
    // what brings them back.
    closeImage();
    m_after->hide();
    m_before->hide();
}

void BAImageViewerWidget::onFullscreenModeChanged(bool fullscreen) {
    m_fullscreen = fullscreen;
    m_after->setFullscreenMode(fullscreen);
    m_before->setFullscreenMode(fullscreen);
}

void BAImageViewerWidget::setZoomStep(double step) {
    m_after->setZoomStep(step);
    m_before->setZoomStep(step);
}

void BAImageViewerWidget::setDisplayDirection(QBoxLayout::Direction direction) {
    m_layout->setDirection(direction);
}

void BAImageViewerWidget::setLayoutMargin(int left, int top, int right, int bottom) {
    m_layout->setContentsMargins(left, top, right, bottom);
}

void BAImageViewerWidget::slotZoom(double scale) {
    emit zoom(scale);
}

void BAImageViewerWidget::slotZoomIn() {
    emit zoomIn();
}

void BAImageViewerWidget::slotZoomOut() {
    emit zoomOut();
}

void BAImageViewerWidget::setFitMode(ImageFitMode mode) {
    if (m_viewerDisabled) return;
    // The fit signals reach the views only through the command connections, so this has no effect
    // while interaction is disabled. Other modes are ignored.
    switch (mode) {
    case FIT_WINDOW:
        emit fitWindow();
        break;
    case FIT_WIDTH:
        emit fitWidth();
        break;
    case FIT_ORIGINAL:
        emit fitOriginal();
        break;
    default:
        break;
    }
}

void BAImageViewerWidget::mousePressEvent(QMouseEvent* event) {
    // Ignored mouse events go on to the parent widget.
    event->ignore();
}
void BAImageViewerWidget::mouseMoveEvent(QMouseEvent* event) {
    event->ignore();
}
void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}
void BAImageViewerWidget::keyPressEvent(QKeyEvent* event) {
    // Keys are accepted and dropped here, so they do not reach the parent.
    event->accept();
}
bool BAImageViewerWidget::focusNextPrevChild(bool) {
    // Returning false keeps Tab and Backtab from moving focus on from this widget.
    return false;
}
