/*
 * Shows one pixmap as a QGraphicsPixmapItem placed at the centre of a very large fixed scene. Zoom
 * is the item's own scale and panning moves the hidden scroll bars. displayImage resets the view,
 * positions the item, computes the scale range and applies the default fit mode. Zoom requests
 * pass through commandZoom, zoomAnchored and doZoom; centerIfNecessary and snapToEdges then centre
 * any axis where the image is smaller than the viewport and close gaps at the edges where it is
 * larger. Scale, range and position are reported through signals, and requestScaling asks for a
 * resampled pixmap at the displayed size, which updateDisplayImage swaps in without moving the
 * view. Mouse, wheel and gesture input only acts while m_interaction is set.
 */
#include "GraphicsImageViewer.h"

#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <iterator>

namespace {
// The image is centred at kSceneSide / 2 in each axis, leaving wide room to pan in every
// direction.
constexpr double kSceneSide = 200000.0;
const QColor kBackground(0x22, 0x22, 0x22);
} // namespace

// One scroll bar's smooth scroll: the time line runs from `from` to `to`.
struct GraphicsImageViewer::ScrollAnimation {
    // 150 ms per scroll; the time line's eased value runs from 0 to 1.
    QTimeLine timeLine{150};
    QScrollBar* bar = nullptr;
    int from = 0;
    int to = 0;
    // -1 or +1; a repeated scroll in the same direction while running accelerates in startScroll.
    int direction = 0;
};

GraphicsImageViewer::GraphicsImageViewer(QWidget* parent) : QGraphicsView(parent) {
    // Read once here; every device-pixel calculation below uses this value.
    m_dpr = devicePixelRatioF();
    m_scene = new QGraphicsScene(0, 0, kSceneSide, kSceneSide, this);
    m_scene->setBackgroundBrush(kBackground);
    m_item = new QGraphicsPixmapItem;
    m_scene->addItem(m_item);
    setScene(m_scene);

    // The scene's opaque background brush covers the viewport, so Qt can skip erasing it before
    // painting.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    viewport()->grabGesture(Qt::PinchGesture);
    // The bars stay hidden but hold the scroll position that scroll, scrollPrecise and the
    // animations set.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // No anchors, so Qt never shifts the view on its own; centring and edge snapping are done
    // explicitly.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);

    m_hAnim = new ScrollAnimation;
    m_hAnim->bar = horizontalScrollBar();
    m_vAnim = new ScrollAnimation;
    m_vAnim->bar = verticalScrollBar();
    for (ScrollAnimation* anim : {m_hAnim, m_vAnim}) {
        // A 7 ms interval gives roughly 21 steps over the 150 ms run.
        anim->timeLine.setUpdateInterval(7);
        anim->timeLine.setEasingCurve(QEasingCurve::OutSine);
        connect(&anim->timeLine, &QTimeLine::valueChanged, this, [this, anim](qreal t) {
            // Example: from 100, to 160, eased t 0.5 gives bar value 130.
            anim->bar->setValue(int(std::lround(anim->from + (anim->to - anim->from) * t)));
            // Re-centre and snap after each step so an animation cannot leave the image off-centre
            // or with a gap.
            centerIfNecessary();
            snapToEdges();
            viewport()->update();
        });
    }
    auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    // Every bar change, including those caused by centerOn, emits positionChanged, so another view
    // can mirror this one.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    // Each resize restarts this single-shot timer, so requestScaling runs once, 80 ms after the
    // last resize.
    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(80);
    connect(m_settleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);
    m_wheelTimer.start();
    // In device pixels: 4 at ratio 1, 8 at ratio 2.
    m_zoomThreshold = int(4 * m_dpr);
    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer() {
    delete m_hAnim;
    delete m_vAnim;
}

// Fixed values; the filter is set before updateDrawingMode so the transformation mode matches
// bilinear filtering.
void GraphicsImageViewer::readSettings() {
    m_smoothUpscaling = true;
    m_expandImage = true;
    m_expandLimit = 4.0;
    m_defaultFitMode = FIT_WINDOW;
    m_zoomStep = 0.2;
    m_scene->setBackgroundBrush(kBackground);
    if (isDisplaying()) updateScaleRange();
    m_filter = FILTER_BILINEAR;
    updateDrawingMode();
    m_fitMode = FIT_WINDOW;
}

double GraphicsImageViewer::currentScale() const {
    // 1.0 means one image pixel per device pixel, because the pixmap carries m_dpr as its pixel
    // ratio.
    return m_item->scale();
}

QSize GraphicsImageViewer::sourceSize() const {
    return m_pixmap.isNull() ? QSize() : m_sourceSize;
}

QSize GraphicsImageViewer::scaledSize() const {
    if (m_pixmap.isNull()) return QSize(0, 0);
    // Logical pixels from the source size, so a smaller preview does not change it: source width
    // 4000 at scale 0.5 with ratio 2 gives 1000.
    const double s = currentScale() / m_dpr;
    return QSize(int(std::lround(m_sourceSize.width() * s)),
                 int(std::lround(m_sourceSize.height() * s)));
}

QRect GraphicsImageViewer::scaledRect() const {
    if (m_pixmap.isNull()) return QRect();
    const QRectF scene = m_item->sceneBoundingRect();
    const QPoint topLeft = mapFromScene(scene.topLeft());
    return QRect(topLeft, scaledSize());
}

bool GraphicsImageViewer::imageFits() const {
    // No image counts as fitting, so a left drag then becomes a pending drag-out rather than a
    // pan.
    if (m_pixmap.isNull()) return true;
    const QSize s = scaledSize();
    return s.width() <= viewport()->width() && s.height() <= viewport()->height();
}

bool GraphicsImageViewer::fitsAtActualSize() const {
    // Compares in device pixels: an 800-wide viewport at ratio 2 holds a 1600-pixel source.
    return m_sourceSize.width() <= viewport()->width() * m_dpr &&
           m_sourceSize.height() <= viewport()->height() * m_dpr;
}

void GraphicsImageViewer::updateFitWindowScale() {
    if (m_pixmap.isNull()) return;
    // Example: viewport 800x600 at ratio 1, source 1600x800 gives sx 0.5, sy 0.75, so the fit
    // scale is 0.5.
    const float sx = float(viewport()->width() * m_dpr / m_sourceSize.width());
    const float sy = float(viewport()->height() * m_dpr / m_sourceSize.height());
    m_fitWindowScale = std::min(sx, sy);
    // A 100x100 image in that viewport would fit at 6.0 and is capped to 4.0 with the limit from
    // readSettings.
    if (m_expandImage) m_fitWindowScale = std::min(m_fitWindowScale, float(m_expandLimit));
}

void GraphicsImageViewer::updateScaleRange() {
    updateFitWindowScale();
    m_maxScale = 10.0;
    // The minimum is 1.0 when the whole image fits at actual size, otherwise the fit-window scale;
    // the maximum is fixed at 10.
    m_minScale = fitsAtActualSize() ? 1.0 : double(m_fitWindowScale);
    emit scaleRangeChanged(m_minScale, m_maxScale);
}

void GraphicsImageViewer::updateDrawingMode() {
    // Fast drawing while a large viewport is drag-zoomed, when upscaling without smoothing, or
    // whenever the nearest filter is chosen.
    const bool fast =
        m_fastDrawing || (currentScale() > 1.0 && !m_smoothUpscaling) || m_filter == FILTER_NEAREST;
    m_item->setTransformationMode(fast ? Qt::FastTransformation : Qt::SmoothTransformation);
}

void GraphicsImageViewer::requestScaling() {
    // Only downscaled views ask for a resampled pixmap: source 4000x3000 at scale 0.25 requests
    // 1000x750.
    if (m_pixmap.isNull() || currentScale() >= 1.0) return;
    emit scalingRequested(m_sourceSize * currentScale(), m_filter);
}

void GraphicsImageViewer::doZoom(float scale) {
    if (m_pixmap.isNull()) return;
    // Clamped to the range from updateScaleRange, and the clamped value is what scaleChanged
    // reports.
    const float s = float(qBound(m_minScale, double(scale), m_maxScale));
    m_item->setScale(s);
    updateDrawingMode();
    emit scaleChanged(s);
}

void GraphicsImageViewer::setZoomAnchor(const QPoint& viewportPoint) {
    m_anchorViewportPoint = viewportPoint;
    // Item coordinates do not change with scale, so the same image point can be found after
    // zooming.
    m_anchorItemPoint = m_item->mapFromScene(mapToScene(viewportPoint));
}

void GraphicsImageViewer::moveCentreBy(double dx, double dy) {
    // The current centre comes from the visible rect mapped into scene coordinates.
    const QPointF centre = mapToScene(viewport()->rect()).boundingRect().center();
    centerOn(centre + QPointF(dx, dy));
}

void GraphicsImageViewer::zoomAnchored(double scale) {
    // An unchanged scale returns early, skipping the scroll correction and requestScaling.
    if (float(scale) == float(currentScale())) return;
    doZoom(float(scale));
    // Put the remembered image point back under the remembered viewport point.
    const QPointF wanted = m_item->mapToScene(m_anchorItemPoint);
    const QPointF now = mapToScene(m_anchorViewportPoint);
    moveCentreBy(wanted.x() - now.x(), wanted.y() - now.y());
    requestScaling();
}

void GraphicsImageViewer::commandZoom(double scale, const QPoint& anchor) {
    if (m_pixmap.isNull()) return;
    // The mode is settled before the zoom is announced, so a view following
    // this one takes the right mode along with the scale.
    const float target = float(qBound(m_minScale, scale, m_maxScale));
    // An exact float match with the window scale, for example zooming out to the clamp when the
    // minimum equals it, returns to FIT_WINDOW so later resizes refit.
    m_fitMode = target == windowScale() ? FIT_WINDOW : FIT_FREE;
    setZoomAnchor(anchor);
    zoomAnchored(target);
    centerIfNecessary();
    snapToEdges();
}

void GraphicsImageViewer::followZoom(double scale, ImageFitMode mode) {
    // commandZoom sets its own mode; the leader's mode then replaces it.
    commandZoom(scale, viewport()->rect().center());
    m_fitMode = mode;
}

float GraphicsImageViewer::windowScale() const {
    // 1.0 when the image fits and expansion is off, otherwise the fit-window scale.
    return fitsAtActualSize() && !m_expandImage ? 1.0f : m_fitWindowScale;
}

QPoint GraphicsImageViewer::cursorOrCentre() const {
    // A cursor outside the viewport falls back to the viewport centre.
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    return viewport()->rect().contains(cursor) ? cursor : viewport()->rect().center();
}

namespace {
// The scales the zoom commands step through: the doublings from 25 % to
// 400 % always among them, with a stop between each pair further out.
constexpr double kZoomStops[] = {0.01,    0.02, 0.03,    0.05, 0.0625,  0.1, 0.125,
                                 1.0 / 6, 0.25, 1.0 / 3, 0.5,  2.0 / 3, 1.0, 1.5,
                                 2.0,     3.0,  4.0,     6.0,  8.0,     10.0};

double nextZoomStop(double scale, bool in) {
    if (in) {
        for (double stop : kZoomStops)
            if (stop > scale * 1.001) return stop;
        return kZoomStops[std::size(kZoomStops) - 1];
    }
    for (auto it = std::rbegin(kZoomStops); it != std::rend(kZoomStops); ++it)
        if (*it < scale / 1.001) return *it;
    return kZoomStops[0];
}
} // namespace

void GraphicsImageViewer::zoomIn() {
    // The plain commands step through kZoomStops around the viewport centre; the cursor variants
    // multiply by the zoom step instead.
    commandZoom(nextZoomStop(currentScale(), true), viewport()->rect().center());
}

void GraphicsImageViewer::zoomOut() {
    commandZoom(nextZoomStop(currentScale(), false), viewport()->rect().center());
}

void GraphicsImageViewer::zoomInCursor() {
    // With step 0.2, in takes 1.0 to 1.2 and out takes 1.2 to 0.96, so the two are not exact
    // inverses.
    commandZoom(currentScale() * (1.0 + m_zoomStep), cursorOrCentre());
}

void GraphicsImageViewer::zoomOutCursor() {
    commandZoom(currentScale() * (1.0 - m_zoomStep), cursorOrCentre());
}

void GraphicsImageViewer::zoom(float scale) {
    commandZoom(scale, viewport()->rect().center());
}

// Each axis is handled separately; an axis where the image is larger than the viewport keeps its
// scroll position.
void GraphicsImageViewer::centerIfNecessary() {
    if (m_pixmap.isNull()) return;
    const QSize s = scaledSize();
    const QPointF image = m_item->sceneBoundingRect().center();
    QPointF centre = mapToScene(viewport()->rect()).boundingRect().center();
    bool move = false;
    if (s.width() <= viewport()->width()) {
        centre.setX(image.x());
        move = true;
    }
    if (s.height() <= viewport()->height()) {
        centre.setY(image.y());
        move = true;
    }
    if (move) centerOn(centre);
}

// Acts only on axes where the image is larger than the viewport. Example with width 800: rect
// 50..1249 shifts by 50 to 0..1199; rect -500..699 shifts by -100 to -400..799.
void GraphicsImageViewer::snapToEdges() {
    if (m_pixmap.isNull()) return;
    const QRect r = scaledRect();
    const int w = viewport()->width();
    const int h = viewport()->height();
    auto shift = [](int a1, int a2, int length) {
        if (a2 - a1 + 1 <= length) return 0;
        if (a1 >= 1) return a1;
        if (a2 < length - 1) return a2 - (length - 1);
        return 0;
    };
    const int dx = shift(r.left(), r.right(), w);
    const int dy = shift(r.top(), r.bottom(), h);
    if (dx || dy) moveCentreBy(dx, dy);
}

void GraphicsImageViewer::setFitMode(ImageFitMode mode) {
    // Pending animations and the settle timer are dropped, and the scaling request is made at
    // once.
    stopAnimations();
    m_settleTimer->stop();
    m_fitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::applyFitMode() {
    if (m_pixmap.isNull()) return;
    switch (m_fitMode) {
    case FIT_WINDOW:
        // A fitting image is shown at 1.0 when expansion is off; otherwise the precomputed
        // fit-window scale is used.
        if (fitsAtActualSize() && !m_expandImage) {
            if (currentScale() != 1.0) doZoom(1.0f);
        } else if (float(currentScale()) != m_fitWindowScale) {
            doZoom(m_fitWindowScale);
        }
        m_item->setVisible(true);
        centerOn(m_item->sceneBoundingRect().center());
        break;
    case FIT_WIDTH: {
        // Example: viewport 1000 wide at ratio 1 and source 2000 gives 0.5; the result is capped
        // at 1.0 without expansion and at m_expandLimit in all cases.
        double s = viewport()->width() * m_dpr / m_sourceSize.width();
        if (!m_expandImage && s > 1.0) s = 1.0;
        s = std::min(s, m_expandLimit);
        if (float(s) != float(currentScale())) doZoom(float(s));
        centerIfNecessary();
        // For an image taller than the viewport, its top edge is shown rather than its middle.
        if (scaledSize().height() > viewport()->height()) {
            const QRectF image = m_item->sceneBoundingRect();
            centerOn(image.center().x(), image.top() + viewport()->height() / 2.0);
        }
        snapToEdges();
        break;
    }
    case FIT_ORIGINAL:
        // Anchored at the viewport centre, so the image point under the centre stays there on the
        // way to 1.0.
        setZoomAnchor(viewport()->rect().center());
        zoomAnchored(1.0);
        centerIfNecessary();
        snapToEdges();
        break;
    case FIT_FREE:
        centerIfNecessary();
        snapToEdges();
        break;
    }
}

void GraphicsImageViewer::setFitOriginal() {
    setFitMode(FIT_ORIGINAL);
}

void GraphicsImageViewer::setFitWidth() {
    setFitMode(FIT_WIDTH);
}

void GraphicsImageViewer::setFitWindow() {
    setFitMode(FIT_WINDOW);
}

// Leaves the fit mode alone and emits no scale signal.
void GraphicsImageViewer::reset() {
    stopAnimations();
    m_item->setPixmap(QPixmap());
    m_item->setScale(1.0);
    m_pixmap = QPixmap();
    m_sourceSize = QSize();
    centerOn(kSceneSide / 2, kSceneSide / 2);
}

void GraphicsImageViewer::displayImage(const QPixmap& pixmap) {
    reset();
    if (pixmap.isNull()) {
        viewport()->update();
        return;
    }
    m_pixmap = pixmap;
    m_sourceSize = pixmap.size();
    // The pixel ratio makes the item's logical size the source size divided by m_dpr.
    m_pixmap.setDevicePixelRatio(m_dpr);
    m_item->setPixmap(m_pixmap);
    updateDrawingMode();
    const QSizeF logical = QSizeF(m_pixmap.size()) / m_dpr;
    m_item->setOffset(0, 0);
    // Origin at the item's centre, so scaling grows and shrinks around the image centre.
    m_item->setTransformOriginPoint(logical.width() / 2, logical.height() / 2);
    m_item->setPos(kSceneSide / 2 - logical.width() / 2, kSceneSide / 2 - logical.height() / 2);
    // Computed before applyFitMode, which uses the fit-window scale for FIT_WINDOW.
    updateScaleRange();
    m_fitMode = m_defaultFitMode;
    applyFitMode();
    requestScaling();
    viewport()->update();
}

void GraphicsImageViewer::updateDisplayImage(const QPixmap& pixmap, QSize sourceSize) {
    if (pixmap.isNull()) return;
    if (sourceSize.isEmpty()) sourceSize = pixmap.size();
    // A first image or a change of source size goes through a full displayImage, resetting zoom
    // and position; a same-size pixmap only replaces the pixels.
    if (m_pixmap.isNull() || sourceSize != m_sourceSize) {
        displayImage(pixmap);
        return;
    }
    m_pixmap = pixmap;
    // A preview covers the image's place at its own resolution: its pixel
    // ratio makes its logical size the image's.
    m_pixmap.setDevicePixelRatio(m_dpr * pixmap.width() / sourceSize.width());
    m_item->setPixmap(m_pixmap);
    m_item->update();
}

void GraphicsImageViewer::closeImage() {
    reset();
    viewport()->update();
}

void GraphicsImageViewer::setExpandImage(bool expand) {
    m_expandImage = expand;
    if (isDisplaying()) {
        // Expansion changes the fit-window scale, so the range is recomputed before the fit mode
        // is applied again.
        updateScaleRange();
        applyFitMode();
    }
}

void GraphicsImageViewer::setFilterNearest() {
    setScalingFilter(FILTER_NEAREST);
}

void GraphicsImageViewer::setFilterBilinear() {
    setScalingFilter(FILTER_BILINEAR);
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter) {
    // Setting the current filter again does nothing.
    if (m_filter == filter) return;
    m_filter = filter;
    updateDrawingMode();
    requestScaling();
}

void GraphicsImageViewer::setFullscreenMode(bool) {
    // The same background serves both modes.
    m_scene->setBackgroundBrush(kBackground);
}

// Absolute positions, used to mirror another view; centring and snapping may then move this view
// again.
void GraphicsImageViewer::scroll(int x, int y) {
    stopAnimations();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centerIfNecessary();
    snapToEdges();
}

void GraphicsImageViewer::scrollPrecise(double dx, double dy) {
    stopAnimations();
    // Each call rounds its own delta, so repeated deltas below 0.5 have no effect.
    horizontalScrollBar()->setValue(int(std::lround(horizontalScrollBar()->value() + dx)));
    verticalScrollBar()->setValue(int(std::lround(verticalScrollBar()->value() + dy)));
    centerIfNecessary();
    snapToEdges();
}

void GraphicsImageViewer::stopAnimations() {
    m_hAnim->timeLine.stop();
    m_vAnim->timeLine.stop();
}

void GraphicsImageViewer::startScroll(ScrollAnimation& anim, int direction) {
    if (m_pixmap.isNull()) return;
    // While a scroll in the same direction is still running, the new target extends the previous
    // target by m_scrollAcceleration steps instead of starting from the current value.
    int target = anim.bar->value() + direction * m_scrollStep;
    if (anim.timeLine.state() == QTimeLine::Running && anim.direction == direction)
        target = anim.to + int(direction * m_scrollAcceleration * m_scrollStep);
    anim.timeLine.stop();
    // Starting from the bar's current value lets a restarted animation continue without a jump.
    anim.from = anim.bar->value();
    anim.to = target;
    anim.direction = direction;
    anim.timeLine.start();
}

void GraphicsImageViewer::scrollUp() {
    startScroll(*m_vAnim, -1);
}
void GraphicsImageViewer::scrollDown() {
    startScroll(*m_vAnim, 1);
}
void GraphicsImageViewer::scrollLeft() {
    startScroll(*m_hAnim, -1);
}
void GraphicsImageViewer::scrollRight() {
    startScroll(*m_hAnim, 1);
}

void GraphicsImageViewer::enableInteraction() {
    m_interaction = true;
}

void GraphicsImageViewer::disableInteraction() {
    m_interaction = false;
}

// Mouse tracking is switched on after showing and off before hiding.
void GraphicsImageViewer::setVisible(bool visible) {
    if (visible) {
        QGraphicsView::setVisible(true);
        setAttribute(Qt::WA_MouseTracking, true);
    } else {
        setAttribute(Qt::WA_MouseTracking, false);
        QGraphicsView::setVisible(false);
    }
}

void GraphicsImageViewer::toggleFitOriginal() {
    // Any mode other than FIT_WINDOW toggles back to FIT_WINDOW.
    setFitMode(m_fitMode == FIT_WINDOW ? FIT_ORIGINAL : FIT_WINDOW);
}

bool GraphicsImageViewer::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Gesture) return gestureEvent(static_cast<QGestureEvent*>(event));
    if (event->type() == QEvent::NativeGesture) {
        auto* native = static_cast<QNativeGestureEvent*>(event);
        // Native gestures are consumed without effect while interaction is off or nothing is
        // displayed.
        if (!m_interaction || !isDisplaying()) return true;
        if (native->gestureType() == Qt::SmartZoomNativeGesture) {
            toggleFitOriginal();
            return true;
        }
        // Only the sign counts: each zoom gesture event is one zoom step at the gesture position.
        if (native->gestureType() == Qt::ZoomNativeGesture && native->value() != 0) {
            const QPoint at = native->position().toPoint();
            const double factor = native->value() > 0 ? 1.0 + m_zoomStep : 1.0 - m_zoomStep;
            commandZoom(currentScale() * factor, at);
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

bool GraphicsImageViewer::gestureEvent(QGestureEvent* event) {
    if (!m_interaction || !isDisplaying()) return true;
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch) return false;
    const QPoint at = viewport()->mapFromGlobal(pinch->hotSpot().toPoint());
    if (!viewport()->rect().contains(at)) return true;
    if (!(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)) return true;
    // Each update zooms one step in the direction of the total factor since the gesture began,
    // whatever its size; a total of exactly 1.0 toggles the fit.
    if (pinch->state() != Qt::GestureFinished && pinch->state() != Qt::GestureUpdated) return true;
    const double total = pinch->totalScaleFactor();
    if (total > 1.0)
        commandZoom(currentScale() * (1.0 + m_zoomStep), at);
    else if (total < 1.0)
        commandZoom(currentScale() * (1.0 - m_zoomStep), at);
    else
        toggleFitOriginal();
    event->accept(pinch);
    return true;
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent* event) {
    if (!isDisplaying() || !m_interaction) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // The event is ignored first so the base class, and scene items through it, can take it; only
    // an unclaimed press starts this view's own handling.
    event->ignore();
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted()) return;
    m_pressPos = m_lastPos = event->position().toPoint();
    // A right press fixes the anchor for right-drag zooming at the press point.
    if (event->button() == Qt::RightButton) setZoomAnchor(m_pressPos);
    m_mousePressed = true;
    event->accept();
}

void GraphicsImageViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!isDisplaying() || !m_interaction || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    toggleFitOriginal();
    event->accept();
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent* event) {
    if (!isDisplaying() || !m_interaction || !m_mousePressed) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // The first left-button move decides: a fitting image starts a pending drag-out, a larger
        // one starts panning.
        if (m_dragState == DragIdle) {
            if (imageFits()) {
                m_dragState = DragOutPending;
            } else {
                m_dragState = DragPanning;
                viewport()->setCursor(Qt::ClosedHandCursor);
            }
        }
        if (m_dragState == DragOutPending) {
            // Once the pointer moves more than m_dragOutThreshold from the press in either axis,
            // draggedOut is emitted and the state goes back to DragIdle.
            if (std::abs(pos.x() - m_pressPos.x()) > m_dragOutThreshold ||
                std::abs(pos.y() - m_pressPos.y()) > m_dragOutThreshold) {
                m_dragState = DragIdle;
                emit draggedOut();
            }
        } else if (m_dragState == DragPanning) {
            // The bars move opposite to the mouse, so the image follows the cursor.
            scrollPrecise(m_lastPos.x() - pos.x(), m_lastPos.y() - pos.y());
            m_lastPos = pos;
        }
    } else if (event->buttons() & Qt::RightButton) {
        if (m_dragState != DragZooming) {
            // Zoom starts only after the vertical offset passes the threshold: at ratio 2, a
            // 5-pixel move gives 10, above 8.
            if (std::abs(pos.y() - m_pressPos.y()) * m_dpr <= m_zoomThreshold) return;
            m_dragState = DragZooming;
            viewport()->setCursor(Qt::SizeVerCursor);
            // On a viewport larger than m_fastZoomArea, fast drawing is used for the drag and
            // dropped on release.
            if (qint64(viewport()->width()) * viewport()->height() > m_fastZoomArea) {
                m_fastDrawing = true;
                updateDrawingMode();
            }
        }
        // Moving up 10 pixels at ratio 1 multiplies the scale by 1.03; moving down 10 multiplies
        // it by 0.97.
        const double scale = ((m_lastPos.y() - pos.y()) * 0.003 * m_dpr + 1.0) * currentScale();
        m_lastPos = pos;
        // The anchor stays at the press point for the whole drag.
        const QPoint anchor = m_anchorViewportPoint;
        const QPointF item = m_anchorItemPoint;
        const float target = float(qBound(m_minScale, scale, m_maxScale));
        // Same mode rule as commandZoom: landing exactly on the window scale returns to
        // FIT_WINDOW.
        m_fitMode = target == windowScale() ? FIT_WINDOW : FIT_FREE;
        zoomAnchored(target);
        centerIfNecessary();
        snapToEdges();
        m_anchorViewportPoint = anchor;
        m_anchorItemPoint = item;
    }
    event->accept();
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent* event) {
    // Press state, cursor, fast drawing and drag state are always cleared; the base handler sees
    // the release only when this view did not take the press.
    const bool wasPressed = m_mousePressed;
    m_mousePressed = false;
    viewport()->unsetCursor();
    if (m_fastDrawing) {
        m_fastDrawing = false;
        updateDrawingMode();
    }
    m_dragState = DragIdle;
    if (!wasPressed) QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsImageViewer::wheelEvent(QWheelEvent* event) {
    // Scroll-begin and scroll-end phases, and all wheel input while interaction is off, are
    // consumed.
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd || !m_interaction) {
        event->accept();
        return;
    }
    if (!isDisplaying()) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const bool touchpad =
        event->device() && event->device()->type() == QInputDevice::DeviceType::TouchPad;
    // A non-touchpad wheel zooms one step at the pointer per event, whatever the delta's size.
    if (!touchpad) {
        const int dy = event->angleDelta().y();
        if (dy != 0) {
            const double factor = dy > 0 ? 1.0 + m_zoomStep : 1.0 - m_zoomStep;
            commandZoom(currentScale() * factor, event->position().toPoint());
        }
        event->accept();
        return;
    }
    if (event->buttons() != Qt::NoButton) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    QPointF delta = event->pixelDelta();
    if (delta.isNull()) {
        const QPoint angle = event->angleDelta();
        // A whole notch long after the last touchpad scroll is a mouse wheel
        // reported through the touchpad driver.
        const bool notch = (angle.x() || angle.y()) && angle.x() % 120 == 0 && angle.y() % 120 == 0;
        if (notch && m_wheelTimer.elapsed() >= 101) {
            m_wheelTimer.restart();
            QGraphicsView::wheelEvent(event);
            return;
        }
        delta = angle;
    }
    // Restarted on every touchpad scroll, so the notch test measures from the most recent one.
    m_wheelTimer.restart();
    // Panning runs opposite to the delta, scaled by m_touchpadPanFactor.
    scrollPrecise(-delta.x() * m_touchpadPanFactor, -delta.y() * m_touchpadPanFactor);
    event->accept();
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent* event) {
    // Every key is accepted here and so does not propagate to the parent widget.
    event->accept();
}

void GraphicsImageViewer::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (isDisplaying()) {
        updateScaleRange();
        // Original and free modes keep their scale and only re-centre; window and width modes
        // depend on the viewport size and are refitted.
        if (m_fitMode == FIT_ORIGINAL || m_fitMode == FIT_FREE) {
            centerIfNecessary();
            snapToEdges();
        } else {
            applyFitMode();
        }
    }
    viewport()->update();
    // Restarted on each resize, so scaling is requested once resizing pauses for 80 ms.
    m_settleTimer->start();
}
