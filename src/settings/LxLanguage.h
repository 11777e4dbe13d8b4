#pragma once
#include <QLocale>
#include <QMap>
#include <QString>

class QApplication;

// One interface language: its menu name and catalogue suffixes.
struct LxLanguageEntry {
    QString menuName;
    QString programSuffix; // ":/qm/language" + suffix
    QString toolkitSuffix; // ":/qt/qtbase" + suffix
    QString webCode;       // language variant of the help pages
};

class LxOEM {
public:
    // The system locale's language.
    static QLocale::Language language();
    // Every supported language, ordered by value, to its web code.
    static QMap<int, QString> languageMap();
    // Menu name; "English" for languages not offered.
    static QString languageName(QLocale::Language language);
    // Table row; unknown languages get the English row.
    static LxLanguageEntry entry(int language);
    // The stored choice, or the system language when none was made.
    static int currentLanguage();
};

// Installs the program and toolkit catalogues of the current language.
// Runs once, before any window is built.
void initLanguage(QApplication* app);
