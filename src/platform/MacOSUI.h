#pragma once

class QWidget;

// Window-system services. Off macOS the title bar set-up does nothing and the
// edit commands go to the focus widget.
class MacOSUI {
public:
    static void SetUpWindowTitleBar(QWidget* window, bool flag);
    static void copy();
    static void paste();
    static void selectAll();
};
