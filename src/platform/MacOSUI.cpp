#include "MacOSUI.h"

#include <QApplication>
#include <QWidget>

namespace {
// Sends a standard edit command to whatever widget has the keyboard focus,
// the way the native menu forwards it to the key window.
void invokeOnFocus(const char* slot) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    const QMetaObject* meta = focus->metaObject();
    if (meta->indexOfMethod(QMetaObject::normalizedSignature(slot).constData()) >= 0) {
        const QByteArray name = QByteArray(slot).left(QByteArray(slot).indexOf('('));
        QMetaObject::invokeMethod(focus, name.constData());
    }
}
} // namespace

void MacOSUI::SetUpWindowTitleBar(QWidget* window, bool flag) {
    // Dark appearance comes from the style sheet here; full-screen and tabbing
    // are not offered by this window system's title bar.
    Q_UNUSED(window);
    Q_UNUSED(flag);
}

void MacOSUI::copy() {
    invokeOnFocus("copy()");
}
void MacOSUI::paste() {
    invokeOnFocus("paste()");
}
void MacOSUI::selectAll() {
    invokeOnFocus("selectAll()");
}
