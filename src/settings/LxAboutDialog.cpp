/*
 * Builds and shows the program's about box from a map of optional sections. aboutText assembles
 * the rich text, and about wraps it in a modeless message box that deletes itself on close and may
 * show a logo.
 */
#include "LxAboutDialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>

QString LxAboutDialog::aboutText(const QMap<AboutSection, QString>& sections) {
    // A missing title and an empty one both come out as "About" in the heading; the window title
    // gets the raw value, so it can stay empty.
    const QString title = sections.value(AboutTitle, QStringLiteral("About"));
    const QString home = sections.value(AboutHomePage);
    const QString support = sections.value(AboutSupport);
    const QString copyright = sections.value(AboutCopyright);
    QString text =
        QStringLiteral("<h3>%1</h3>").arg(title.isEmpty() ? QStringLiteral("About") : title);
    // The version is appended as is, so it may carry its own markup.
    text += sections.value(AboutVersion);
    text += QStringLiteral("<br>");
    if (!home.isEmpty())
        text += QStringLiteral("<p><b>HomePage</b><br>") + home + QStringLiteral("</p>");
    if (!support.isEmpty())
        text += QStringLiteral("<p><b>Support</b><br>") + support + QStringLiteral("</p>");
    text += QStringLiteral("<br>");
    if (!copyright.isEmpty()) text += QStringLiteral("<p>") + copyright + QStringLiteral("</p>");
    return text;
}

QMessageBox* LxAboutDialog::about(QWidget* parent, const QMap<AboutSection, QString>& sections) {
    auto* box = new QMessageBox(parent);
    // With delete-on-close, the returned pointer dangles once the user closes the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(sections.value(AboutTitle));
    box->setTextFormat(Qt::RichText);
    box->setText(aboutText(sections));
    box->setStandardButtons(QMessageBox::Ok);
    QPixmap logo(sections.value(AboutLogo));
    if (!logo.isNull()) {
        // Caps the ratio at 2: on a 1.5 screen the logo is shown at 1.5, on a 3 screen at 2.
        logo.setDevicePixelRatio(qMin(qreal(2), box->devicePixelRatioF()));
        box->setIconPixmap(logo);
    }
    // No visible button: the box is closed with its window's close control.
    if (!box->buttons().isEmpty()) box->buttons().first()->hide();
    box->setModal(false);
    box->show();
    return box;
}
