#include "LxEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

QString LxEnvironment::applicationName() {
    return QStringLiteral("Velmora HDR");
}

QString LxEnvironment::companyName() {
    return QStringLiteral("Velmora Imaging");
}

QString LxEnvironment::applicationCopyright() {
    return QStringLiteral("Copyright © %1 %2. All rights reserved.")
        .arg(QDate::currentDate().year())
        .arg(companyName());
}

QString LxEnvironment::helpFolder() {
    const QString dir = QCoreApplication::applicationDirPath();
    // Beside the executable in the build tree; under the data folder once
    // installed, found relative to the executable so the prefix can move.
    const QString beside = dir + QStringLiteral("/help");
    if (QFileInfo(beside).isDir()) return beside;
    // The installed path is a compile-time string pasted after the slash; cleanPath folds any
    // redundant separators or up-level parts it holds.
    return QDir::cleanPath(dir + QStringLiteral("/" VELMORA_INSTALLED_HELP));
}

QUrl LxEnvironment::pageUrl(Page page, const QString& webCode) {
    // Indexed by the Page value, so the order must match the enum: OnlineHelp, Faq, Support, Home.
    static const char* const names[] = {"help.html", "faq.html", "support.html", "index.html"};
    const QString name = QLatin1String(names[int(page)]);
    const QString localised = helpFolder() + QLatin1Char('/') + webCode + QLatin1Char('/') + name;
    if (!webCode.isEmpty() && QFileInfo::exists(localised)) return QUrl::fromLocalFile(localised);
    return QUrl::fromLocalFile(helpFolder() + QLatin1Char('/') + name);
}
