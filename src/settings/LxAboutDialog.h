#pragma once
#include <QMap>
#include <QString>

class QWidget;
class QMessageBox;

enum AboutSection {
    AboutTitle = 0,
    AboutVersion = 1,
    AboutHomePage = 2,
    AboutSupport = 3,
    AboutCopyright = 4,
    AboutLogo = 5,
};

class LxAboutDialog {
public:
    // Shows a modeless about box that deletes itself when closed; returns it.
    static QMessageBox* about(QWidget* parent, const QMap<AboutSection, QString>& sections);
    // The rich text of the box, in the order the box shows it.
    static QString aboutText(const QMap<AboutSection, QString>& sections);
};
