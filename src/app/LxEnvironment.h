#pragma once
#include <QString>
#include <QUrl>

// Product identity and the addresses of its help pages, kept in one place.
class LxEnvironment {
public:
    static QString applicationName();
    static QString companyName();
    static QString applicationCopyright();

    enum class Page { OnlineHelp, Faq, Support, Home };
    // The page's address in the language with this web code, falling back to English.
    static QUrl pageUrl(Page page, const QString& webCode);
    // Folder that holds the shipped help pages: beside the executable in the
    // build tree, in the installed data folder otherwise.
    static QString helpFolder();
};
