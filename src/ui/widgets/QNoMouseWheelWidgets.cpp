/*
 * Keeps combo boxes and spin boxes from taking wheel input: the ignored event goes on to the
 * parent, and focus only comes from a click or Tab.
 */
#include "QNoMouseWheelWidgets.h"

#include <QWheelEvent>

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget* parent) : QComboBox(parent) {
    // StrongFocus leaves out wheel focus, so turning the wheel neither focuses the box nor changes
    // it.
    setFocusPolicy(Qt::StrongFocus);
}

void QNoMouseWheelCombo::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget* parent) : QSpinBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
