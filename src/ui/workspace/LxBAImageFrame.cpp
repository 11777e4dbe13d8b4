#include "LxBAImageFrame.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <cmath>

LxBAImageFrame::LxBAImageFrame(QWidget* parent) : QFrame(parent) {}

QWidget* LxBAImageFrame::createViewer() {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("graphicsView"));
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_label);
    return m_scroll;
}

void LxBAImageFrame::setAfterImage(const QImage& image, bool resetView) {
    m_after = image;
    if (resetView || m_fit == Fit::Window)
        applyScale(fitScale(), Fit::Window);
    else
        applyScale(m_scale, m_fit);
}

double LxBAImageFrame::fitScale() const {
    if (m_after.isNull() || !m_scroll) return 1.0;
    const QSize area = m_scroll->viewport()->size();
    const double s =
        std::min(double(area.width()) / m_after.width(), double(area.height()) / m_after.height());
    return std::clamp(s, kMinScale, 1.0);
}

void LxBAImageFrame::applyScale(double scale, Fit fit) {
    m_scale = std::clamp(scale, kMinScale, kMaxScale);
    m_fit = fit;
    if (m_label) {
        if (m_after.isNull()) {
            m_label->clear();
        } else {
            const QSize size(std::max(1, int(std::lround(m_after.width() * m_scale))),
                             std::max(1, int(std::lround(m_after.height() * m_scale))));
            m_label->setPixmap(QPixmap::fromImage(
                m_after.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
            m_label->resize(size);
        }
    }
    updateZoomAction();
}

void LxBAImageFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (m_fit == Fit::Window && !m_after.isNull()) applyScale(fitScale(), Fit::Window);
}

void LxBAImageFrame::zoomActual() {
    applyScale(1.0, Fit::Actual);
}
void LxBAImageFrame::zoomFit() {
    applyScale(fitScale(), Fit::Window);
}
void LxBAImageFrame::zoomIn() {
    applyScale(m_scale + kZoomStep, Fit::Free);
}
void LxBAImageFrame::zoomOut() {
    applyScale(m_scale - kZoomStep, Fit::Free);
}

int LxBAImageFrame::zoomMode() const {
    if (m_after.isNull() || m_fit == Fit::Window) return 0;
    if (m_fit == Fit::Actual) return 1;
    if (std::abs(m_scale - kMaxScale) < 1e-6) return 3;
    if (std::abs(m_scale - kMinScale) < 1e-6) return 4;
    return 2;
}

void LxBAImageFrame::updateZoomAction() {
    const bool has = !m_after.isNull();
    const int m = zoomMode();
    if (m_fitInAction) m_fitInAction->setEnabled(has && m != 0);
    if (m_actualSizeAction) m_actualSizeAction->setEnabled(has && m != 1);
    if (m_zoomInAction) m_zoomInAction->setEnabled(has && m != 3);
    if (m_zoomOutAction) m_zoomOutAction->setEnabled(has && m != 0 && m != 4);
}
