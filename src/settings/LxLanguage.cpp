/*
 * Maps interface languages to their menu names and translation catalogues, and installs those
 * catalogues at startup. A fixed table links each QLocale language to its entry. Lookups scan the
 * table and fall back to English, and the stored setting, or else the system locale, picks the row
 * that initLanguage loads.
 */
#include "LxLanguage.h"

#include "LxSettings.h"

#include <QApplication>
#include <QTranslator>

namespace {
struct Row {
    QLocale::Language language;
    LxLanguageEntry entry;
};

// Built once, on first use. Program and toolkit suffixes can differ within a row: Greek, for
// example, loads the program catalogue "_gr" but the toolkit catalogue "_en".
const QList<Row>& table() {
    static const QList<Row> rows = {
        {QLocale::Arabic, {QStringLiteral("العربية"), "_ae", "_ar", "ar"}},
        {QLocale::Chinese, {QStringLiteral("中文"), "_cn", "_zh_TW", "zh-tw"}},
        {QLocale::Danish, {QStringLiteral("Dansk"), "_da", "_da", "da"}},
        {QLocale::Dutch, {QStringLiteral("Nederlands"), "_du", "_nl", "nl"}},
        {QLocale::English, {QStringLiteral("English"), "_en", "_en", "en"}},
        {QLocale::French, {QStringLiteral("Français"), "_fr", "_fr", "fr"}},
        {QLocale::German, {QStringLiteral("Deutsch"), "_de", "_de", "de"}},
        {QLocale::Greek, {QStringLiteral("Ελληνικά"), "_gr", "_en", "el"}},
        {QLocale::Italian, {QStringLiteral("Italiano"), "_it", "_it", "it"}},
        {QLocale::Japanese, {QStringLiteral("日本語"), "_jp", "_ja", "ja"}},
        {QLocale::NorwegianBokmal, {QStringLiteral("Norsk"), "_no", "_en", "no"}},
        {QLocale::Portuguese, {QStringLiteral("Português"), "_pr", "_pt_PT", "pt"}},
        {QLocale::Russian, {QStringLiteral("Русский"), "_ru", "_ru", "ru"}},
        {QLocale::Spanish, {QStringLiteral("Español"), "_sp", "_es", "es"}},
        {QLocale::Swedish, {QStringLiteral("Svenska"), "_sw", "_sv", "sv"}},
        {QLocale::Turkish, {QStringLiteral("Türkçe"), "_tk", "_tr", "tr"}},
    };
    return rows;
}

// Returned for languages not in the table; unlike the English row, it has no web code.
const LxLanguageEntry kFallback{QStringLiteral("English"), "_en", "_en", QString()};
} // namespace

QLocale::Language LxOEM::language() {
    return QLocale().language();
}

QMap<int, QString> LxOEM::languageMap() {
    QMap<int, QString> map;
    // Keys are the enum values as int, so the map orders languages by value, not by table
    // position.
    for (const Row& row : table())
        map.insert(int(row.language), row.entry.webCode);
    return map;
}

LxLanguageEntry LxOEM::entry(int language) {
    for (const Row& row : table())
        if (int(row.language) == language) return row.entry;
    return kFallback;
}

QString LxOEM::languageName(QLocale::Language language) {
    return entry(int(language)).menuName;
}

int LxOEM::currentLanguage() {
    const int stored = LxSettings::defaultSettings()->language();
    // Zero means no choice was stored, so the system language is used; a system language missing
    // from the table still ends up as English through entry.
    return stored != 0 ? stored : int(language());
}

void initLanguage(QApplication* app) {
    Q_UNUSED(app); // translators are process-wide, installed on the application instance
    // Both translators live as long as the process.
    static QTranslator* program = nullptr;
    static QTranslator* toolkit = nullptr;
    // Created on the first call only; later calls load into the same two objects.
    if (!program) {
        program = new QTranslator;
        toolkit = new QTranslator;
    }
    const LxLanguageEntry lang = LxOEM::entry(LxOEM::currentLanguage());
    // A catalogue that fails to load is not installed, which leaves that side untranslated.
    if (program->load(QStringLiteral(":/qm/language") + lang.programSuffix))
        QCoreApplication::installTranslator(program);
    if (toolkit->load(QStringLiteral(":/qt/qtbase") + lang.toolkitSuffix))
        QCoreApplication::installTranslator(toolkit);
}
