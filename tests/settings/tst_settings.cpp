/*
 * Checks the language table, the settings file and the about box against fixed expectations, as a
 * Qt Test suite run by QTEST_MAIN. initTestCase switches standard paths to test mode and wipes the
 * application data folder first, so LxSettings and the LxOEM language state start from an empty
 * settings file. Later slots write through LxSettings::defaultSettings() and read the INI file
 * back with a second QSettings. Data-driven slots pair a _data function that adds rows with a slot
 * that fetches one row per run.
 */
#include <QtTest>

#include "LxAboutDialog.h"
#include "LxLanguage.h"
#include "LxSettings.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

class TstSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void languageTable_data();
    void languageTable();
    void menuOrderIsByValue();
    void catalogueExists_data();
    void catalogueExists();
    void valuesSurviveInTheFile();
    void folderFallback();
    void aboutText();
    void aboutBoxHasNoVisibleButton();
};

void TstSettings::initTestCase() {
    // Test mode sends QStandardPaths to test-only folders, so the wipe on the next line cannot
    // reach real settings. It must come before any settings are opened.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

// Each row gives a raw language value and the four strings the table must hold for it: menu name,
// program catalogue suffix, toolkit catalogue suffix and web code. Rows said to keep English use
// "_en" for the toolkit while their program suffix stays their own.
void TstSettings::languageTable_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<QString>("web");
    QTest::newRow("arabic") << 14 << QString::fromUtf8("العربية") << "_ae"
                            << "_ar"
                            << "ar";
    QTest::newRow("chinese") << 58 << QString::fromUtf8("中文") << "_cn"
                             << "_zh_TW"
                             << "zh-tw";
    QTest::newRow("greek keeps English toolkit") << 96 << QString::fromUtf8("Ελληνικά") << "_gr"
                                                 << "_en"
                                                 << "el";
    QTest::newRow("norwegian keeps English toolkit") << 209 << "Norsk"
                                                     << "_no"
                                                     << "_en"
                                                     << "no";
    QTest::newRow("portuguese") << 231 << QString::fromUtf8("Português") << "_pr"
                                << "_pt_PT"
                                << "pt";
    QTest::newRow("turkish") << 298 << QString::fromUtf8("Türkçe") << "_tk"
                             << "_tr"
                             << "tr";
    QTest::newRow("german") << 94 << "Deutsch"
                            << "_de"
                            << "_de"
                            << "de";
    // A language outside the table and the value 0 both map to the English entry, with an empty
    // web code.
    QTest::newRow("polish falls back") << int(QLocale::Polish) << "English"
                                       << "_en"
                                       << "_en"
                                       << "";
    QTest::newRow("unset falls back") << 0 << "English"
                                      << "_en"
                                      << "_en"
                                      << "";
}

void TstSettings::languageTable() {
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QString, toolkit);
    QFETCH(QString, web);
    const LxLanguageEntry e = LxOEM::entry(language);
    QCOMPARE(e.menuName, name);
    QCOMPARE(e.programSuffix, program);
    QCOMPARE(e.toolkitSuffix, toolkit);
    QCOMPARE(e.webCode, web);
    // The same lookup through languageName, which takes the value as a QLocale::Language, must
    // agree with the entry's menu name.
    QCOMPARE(LxOEM::languageName(QLocale::Language(language)), name);
}

void TstSettings::menuOrderIsByValue() {
    // QMap keeps its keys sorted, so the checks below pin the map to sixteen entries and show that
    // a menu built from it runs in ascending order of the language value.
    const QList<int> keys = LxOEM::languageMap().keys();
    QCOMPARE(keys.size(), 16);
    QCOMPARE(keys.first(), int(QLocale::Arabic));
    QCOMPARE(keys.last(), int(QLocale::Turkish));
    QVERIFY(std::is_sorted(keys.begin(), keys.end()));
}

void TstSettings::catalogueExists_data() {
    QTest::addColumn<int>("language");
    // One row per language in the map, each labelled with its program suffix so a failing
    // catalogue shows up by name.
    for (int language : LxOEM::languageMap().keys())
        QTest::newRow(qPrintable(LxOEM::entry(language).programSuffix)) << language;
}

void TstSettings::catalogueExists() {
    QFETCH(int, language);
    const LxLanguageEntry e = LxOEM::entry(language);
    QTranslator program;
    // The resource path is the prefix with the suffix appended: "_de" gives ":/qm/language_de".
    QVERIFY2(program.load(QStringLiteral(":/qm/language") + e.programSuffix),
             qPrintable(e.programSuffix));
    // Every key of the shell has a text in every language.
    for (const char* key : {"IDS_READ_FAILED", "IDS_SAME_SIZE", "IDS_ERROR", "IDS_SAVE_PROMPT"}) {
        const QString text = program.translate("MainWindow", key);
        // An empty result and the key echoed back both count as missing text.
        QVERIFY2(!text.isEmpty() && text != QLatin1String(key), key);
    }
    // Swedish and Portuguese (Portugal) have no toolkit catalogue on this platform.
    QTranslator toolkit;
    const bool shipped = toolkit.load(QStringLiteral(":/qt/qtbase") + e.toolkitSuffix);
    // For these two suffixes a failed load is accepted; every other suffix must load its toolkit
    // catalogue.
    if (e.toolkitSuffix != QLatin1String("_sv") && e.toolkitSuffix != QLatin1String("_pt_PT"))
        QVERIFY2(shipped, qPrintable(e.toolkitSuffix));
}

void TstSettings::valuesSurviveInTheFile() {
    QTemporaryDir dir;
    LxSettings* settings = LxSettings::defaultSettings();
    // Both setters must reach the file before the reread below, which opens it afresh under the
    // keys "app/language" and "app/lastOpenTileDir".
    settings->setLanguage(298);
    settings->setLastOpenTileDir(dir.path());
    // A second reader of the same file stands in for the next start.
    QSettings reread(settings->fileName(), QSettings::IniFormat);
    QCOMPARE(reread.value("app/language").toInt(), 298);
    QCOMPARE(reread.value("app/lastOpenTileDir").toString(), dir.path());
    QCOMPARE(settings->lastOpenTileDir(), dir.path());
    QCOMPARE(LxOEM::currentLanguage(), 298);
    QCOMPARE(LxOEM::entry(LxOEM::currentLanguage()).programSuffix, QStringLiteral("_tk"));
    // With 0 stored, the current language follows the system locale's language rather than a table
    // entry.
    settings->setLanguage(0);
    QCOMPARE(LxOEM::currentLanguage(), int(QLocale().language()));
}

void TstSettings::folderFallback() {
    LxSettings* settings = LxSettings::defaultSettings();
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // The expected fallback is the last Pictures location, or the working folder when the platform
    // reports none.
    const QString fallback = pictures.isEmpty() ? QDir::currentPath() : pictures.last();
    {
        // The temporary folder is removed when the block ends, so by the time it is read the
        // stored path points at nothing.
        QTemporaryDir gone;
        settings->setLastOpenTileDir(gone.path());
    }
    QCOMPARE(settings->lastOpenTileDir(), fallback);
    settings->setLastOpenTileDir(QString());
    QCOMPARE(settings->lastOpenTileDir(), fallback);
    // A plain file is not a folder.
    QTemporaryFile file;
    QVERIFY(file.open());
    settings->setLastOpenTileDir(file.fileName());
    QCOMPARE(settings->lastOpenTileDir(), fallback);
    // The fallback is not written back.
    QSettings reread(settings->fileName(), QSettings::IniFormat);
    // The stored value stays the plain file's name; only the getter substitutes the fallback.
    // lastSaveDir, never set in this slot, gives the same fallback.
    QCOMPARE(reread.value("app/lastOpenTileDir").toString(), file.fileName());
    QCOMPARE(settings->lastSaveDir(), fallback);
}

void TstSettings::aboutText() {
    QMap<AboutSection, QString> sections;
    // With no sections the title defaults to "About", and the two line breaks still follow it.
    QCOMPARE(LxAboutDialog::aboutText(sections), QStringLiteral("<h3>About</h3><br><br>"));
    sections.insert(AboutTitle, "App");
    sections.insert(AboutVersion, "Version: 1.0.1");
    sections.insert(AboutHomePage, "<a>h</a>");
    sections.insert(AboutCopyright, "(c)");
    QCOMPARE(LxAboutDialog::aboutText(sections),
             QStringLiteral(
                 "<h3>App</h3>Version: 1.0.1<br><p><b>HomePage</b><br><a>h</a></p><br><p>(c)</p>"));
}

void TstSettings::aboutBoxHasNoVisibleButton() {
    QMap<AboutSection, QString> sections;
    sections.insert(AboutTitle, "Velmora HDR");
    sections.insert(AboutLogo, ":/ux/icon/icon_hdr_logo.png");
    // about returns the box already shown and not modal; the QPointer lets the test see when the
    // box is destroyed.
    QPointer<QMessageBox> box = LxAboutDialog::about(nullptr, sections);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmora HDR"));
    QVERIFY(!box->iconPixmap().isNull());
    for (QAbstractButton* b : box->buttons())
        QVERIFY(!b->isVisible());
    box->close();
    // QTRY_VERIFY spins the event loop until the pointer is nulled, which also covers a deletion
    // that waits for the loop.
    QTRY_VERIFY(box.isNull()); // deletes itself
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
