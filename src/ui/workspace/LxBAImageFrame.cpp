/*
 * Puts a before/after image viewer in a frame and relays zoom between that viewer, a slider, an
 * editable percentage field and four actions the owner assigns. bindViewLayout must run first: it
 * creates the viewer once and connects the viewer's scale signals, and until then the image and
 * zoom calls leave the viewer alone. Images arrive as QImage, are kept for the accessors, and
 * reach the viewer as pixmaps in the display format. Scale reports from the viewer update the
 * slider and read-out, while slider moves and typed entries zoom the viewer; both directions are
 * ignored while no after image is held. updateZoomAction recomputes which actions are enabled from
 * zoomMode after each step that can change the scale or fit mode.
 */
#include "LxBAImageFrame.h"
#include "LxAdjustingTask.h"

#include "BAImageViewerWidget.h"
#include "QDoubleSlider.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>

#include <cmath>

LxBAImageFrame::LxBAImageFrame(QWidget* parent) : QFrame(parent) {}

void LxBAImageFrame::bindViewLayout(QLayout* layout) {
    // A second call is ignored, so there is at most one viewer with one set of connections; a null
    // layout also leaves the frame unbound.
    if (m_viewer || !layout) return;
    m_viewLayout = layout;
    m_viewer = new BAImageViewerWidget(this);
    m_viewer->setObjectName(QStringLiteral("baViewer"));
    layout->addWidget(m_viewer);
    connect(m_viewer, &BAImageViewerWidget::scaleChanged, this, &LxBAImageFrame::onScaleChanged);
    connect(m_viewer, &BAImageViewerWidget::scaleRangeChanged, this,
            &LxBAImageFrame::onScaleRangeChanged);
}

// Either control may be null, and the other is still bound.
void LxBAImageFrame::bindZoomControls(QDoubleSlider* slider, QLineEdit* readOut) {
    m_zoomSlider = slider;
    m_zoomEdit = readOut;
    if (slider)
        connect(slider, qOverload<double>(&QDoubleSlider::valueChanged), this,
                &LxBAImageFrame::zoomValueChanged);
    if (readOut) {
        // The read-out is made editable so a typed entry reaches zoomTyped; ClickFocus lets it
        // take focus only when clicked.
        readOut->setReadOnly(false);
        readOut->setFocusPolicy(Qt::ClickFocus);
        connect(readOut, &QLineEdit::editingFinished, this, &LxBAImageFrame::zoomTyped);
    }
}

// Trims, drops one trailing '%', trims again and parses the rest: "150 %" becomes "150", 150, then
// 1.5. Zero, a negative number or text that is not a number gives 0, which callers treat as no
// zoom.
double LxBAImageFrame::typedZoom(const QString& text) {
    QString digits = text.trimmed();
    if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
    digits = digits.trimmed();
    bool ok = false;
    // The user's locale goes first, so a decimal comma works where it is the norm; the C locale
    // then accepts a decimal point.
    double percent = QLocale().toDouble(digits, &ok);
    if (!ok) percent = QLocale::c().toDouble(digits, &ok);
    return ok && percent > 0 ? percent / 100.0 : 0.0;
}

void LxBAImageFrame::zoomTyped() {
    if (!m_zoomEdit) return;
    const double scale = typedZoom(m_zoomEdit->text());
    // Zooming needs a viewer and a loaded after image; a scale of 0 means the text was not a
    // usable percentage.
    if (m_viewer && !m_afterImage.isNull() && scale > 0) m_viewer->slotZoom(scale);
    // An entry that is no zoom, or one beyond the range, shows what is in effect.
    m_zoomEdit->setText(zoomText(zoomScale()));
}

QString LxBAImageFrame::zoomText(double scale) {
    // Rounds to a whole percent: 0.375 gives 37.5, which lround takes away from zero to 38, so the
    // text is "38 %".
    return QStringLiteral("%1 %").arg(std::lround(scale * 100.0));
}

void LxBAImageFrame::resetImages(const QImage& before, const QImage& after) {
    // Both images must be non-null; otherwise neither the stored copies nor the viewer change.
    if (!m_viewer || before.isNull() || after.isNull()) return;
    m_beforeImage = before;
    m_afterImage = after;
    // A single photo comes as one image for both sides: one conversion, one
    // pixmap, shared. A pixmap made from an image in the screen's format
    // shares its pixels instead of copying them.
    const QPixmap afterPixmap = QPixmap::fromImage(LxAdjustingTask::toDisplayFormat(after));
    // Equal cache keys mean both arguments hold the same image data, so the after pixmap is reused
    // rather than converted twice.
    const QPixmap beforePixmap = before.cacheKey() == after.cacheKey()
                                     ? afterPixmap
                                     : QPixmap::fromImage(LxAdjustingTask::toDisplayFormat(before));
    m_viewer->resetImages(beforePixmap, afterPixmap);
    updateZoomAction();
}

void LxBAImageFrame::updateBeforeImage(const QImage& image, bool resetView) {
    if (!m_viewer || image.isNull()) return;
    m_beforeImage = image;
    // Unlike resetImages, this and updateAfterImage do not refresh the zoom actions themselves.
    m_viewer->updateBeforeImage(QPixmap::fromImage(LxAdjustingTask::toDisplayFormat(image)),
                                resetView);
}

void LxBAImageFrame::updateAfterImage(const QImage& image, bool resetView, QSize sourceSize) {
    if (!m_viewer || image.isNull()) return;
    m_afterImage = image;
    m_viewer->updateAfterImage(QPixmap::fromImage(LxAdjustingTask::toDisplayFormat(image)),
                               resetView, sourceSize);
}

void LxBAImageFrame::releaseFrameImage() {
    // The images are cleared before closeImage, so any scale signals the viewer emits while
    // closing hit the early returns in onScaleChanged and onScaleRangeChanged and leave the
    // controls untouched.
    m_beforeImage = QImage();
    m_afterImage = QImage();
    if (m_viewer) m_viewer->closeImage();
    // With no after image, every bound action ends up disabled.
    updateZoomAction();
}

void LxBAImageFrame::zoomIn() {
    if (m_viewer) m_viewer->slotZoomIn();
}

void LxBAImageFrame::zoomOut() {
    if (m_viewer) m_viewer->slotZoomOut();
}

void LxBAImageFrame::zoomFit() {
    if (m_viewer) m_viewer->setFitMode(FIT_WINDOW);
    // Runs even without a viewer; it then disables the bound actions.
    updateZoomAction();
}

void LxBAImageFrame::zoomActual() {
    if (m_viewer) m_viewer->setFitMode(FIT_ORIGINAL);
    updateZoomAction();
}

double LxBAImageFrame::zoomScale() const {
    return m_viewer ? m_viewer->currentScale() : 1.0;
}

int LxBAImageFrame::zoomMode() const {
    if (!m_viewer) return 0;
    switch (m_viewer->fitMode()) {
    case FIT_WINDOW:
        return 0;
    case FIT_ORIGINAL:
        return 1;
    case FIT_WIDTH:
        return 2;
    case FIT_FREE:
        break;
    }
    // A free scale within 1e-6 of the viewer's maximum reports 3 and one near its minimum reports
    // 4, which disables zoom in or zoom out at either end of the range; when both limits coincide,
    // 3 wins.
    const double s = m_viewer->currentScale();
    if (std::abs(s - m_viewer->maxScale()) < 1e-6) return 3;
    if (std::abs(s - m_viewer->minScale()) < 1e-6) return 4;
    return 2;
}

void LxBAImageFrame::updateZoomAction() {
    // Any of the three conditions failing disables all four actions, whatever the mode.
    const bool has = !m_afterImage.isNull() && m_viewer && m_viewer->afterView()->isDisplaying();
    const int m = zoomMode();
    if (m_fitInAction) m_fitInAction->setEnabled(has && m != 0);
    if (m_actualSizeAction) m_actualSizeAction->setEnabled(has && m != 1);
    if (m_zoomInAction) m_zoomInAction->setEnabled(has && m != 3);
    // Zoom out is also off when fitting to the window, mode 0, which is as well the mode reported
    // when there is no viewer.
    if (m_zoomOutAction) m_zoomOutAction->setEnabled(has && m != 0 && m != 4);
}

void LxBAImageFrame::onScaleChanged(double scale) {
    if (m_afterImage.isNull()) return;
    // Skipped with no after image, so a viewer emptied by releaseFrameImage cannot move the
    // controls.
    if (m_zoomSlider) m_zoomSlider->setValue(scale, true);
    if (m_zoomEdit) m_zoomEdit->setText(zoomText(scale));
    updateZoomAction();
}

void LxBAImageFrame::onScaleRangeChanged(double minimum, double maximum) {
    if (m_afterImage.isNull()) return;
    if (m_zoomSlider) {
        // Signals are blocked so that setting the range and value does not emit valueChanged into
        // zoomValueChanged and zoom the viewer again; the earlier blocking state is restored, not
        // simply switched off.
        const bool blocked = m_zoomSlider->blockSignals(true);
        m_zoomSlider->setRange(minimum, maximum);
        m_zoomSlider->setValue(m_viewer->currentScale(), true);
        m_zoomSlider->blockSignals(blocked);
    }
    if (m_zoomEdit) m_zoomEdit->setText(zoomText(m_viewer->currentScale()));
    updateZoomAction();
}

void LxBAImageFrame::zoomValueChanged(double value) {
    // Slider moves zoom the viewer only while an after image is loaded.
    if (m_viewer && !m_afterImage.isNull()) m_viewer->slotZoom(value);
}
