/*
 * Checks that the photo-type table from LxFileTypes agrees with the RAW plug-in's JSON metadata
 * and with the desktop entry's MimeType line. It also checks that the open-dialog filter is
 * exactly the expected pattern string, and that the suffix predicates classify paths regardless of
 * case. The file checks read sources through VELMORA_SOURCE_DIR, so the build must define that
 * macro.
 */
#include <QtTest>

#include "LxFileTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

// One table says what a photo is: the RAW plug-in's metadata, the desktop
// entry and the open dialog must all say the same.
class TstFileTypes : public QObject {
    Q_OBJECT
private slots:
    void pluginMetadataMatchesTable();
    void desktopEntryMatchesTable();
    void dialogFilter();
    void bySuffix_data();
    void bySuffix();
};

void TstFileTypes::pluginMetadataMatchesTable() {
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/src/rawplugin/rawplugin.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray keys = meta.value(QStringLiteral("Keys")).toArray();
    const QJsonArray mimes = meta.value(QStringLiteral("MimeTypes")).toArray();
    QCOMPARE(mimes.size(), keys.size()); // the toolkit pairs them by position
    QSet<QString> fromMeta, fromTable;
    // Each key is joined with the MIME type at the same index as suffix=mime, so a swapped pair
    // fails the set comparison even when both lists hold the same values.
    for (int i = 0; i < keys.size(); ++i)
        fromMeta << keys[i].toString() + QLatin1Char('=') + mimes[i].toString();
    // Only entries flagged raw are expected in the plug-in metadata.
    for (const LxPhotoType& type : lxPhotoTypes())
        if (type.raw)
            fromTable << QLatin1String(type.suffix) + QLatin1Char('=') +
                             QLatin1String(type.mimeType);
    QCOMPARE(fromMeta, fromTable);
    // Pins the RAW suffix count at 16, so adding or removing a RAW type means changing this number
    // too.
    QCOMPARE(lxRawSuffixes().size(), 16);
}

void TstFileTypes::desktopEntryMatchesTable() {
    QFile file(
        QStringLiteral(VELMORA_SOURCE_DIR "/resources/desktop/com.velmora.VelmoraHDR.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList announced;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("MimeType="))
            announced = QString::fromUtf8(line.mid(9)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList mimes = lxPhotoMimeTypes();
    // Comparing sets ignores order and duplicates.
    QCOMPARE(QSet<QString>(announced.begin(), announced.end()),
             QSet<QString>(mimes.begin(), mimes.end()));
}

void TstFileTypes::dialogFilter() {
    // The string holds 20 patterns, five standard and 15 RAW, one RAW fewer than lxRawSuffixes
    // counts; x.raw is accepted by the predicates yet not listed.
    QCOMPARE(lxOpenDialogFilter(),
             QStringLiteral("(*.jpg *.jpeg *.png *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf "
                            "*.arw *.srf *.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.x3f)"));
}

void TstFileTypes::bySuffix_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("raw");
    QTest::newRow("upper-case JPG") << "/p/IMG_0001.JPG" << true << false;
    QTest::newRow("mixed-case Nef") << "DSC0042.Nef" << true << true;
    QTest::newRow("raw, accepted but not offered") << "x.raw" << true << true;
    QTest::newRow("radiance map is no photo") << "scene.hdr" << false << false;
    QTest::newRow("no suffix") << "/photos/README" << false << false;
}

void TstFileTypes::bySuffix() {
    QFETCH(QString, path);
    QFETCH(bool, photo);
    QFETCH(bool, raw);
    QCOMPARE(lxIsPhotoFile(path), photo);
    QCOMPARE(lxIsRawFile(path), raw);
    // A standard photo is exactly a photo that is not RAW, so scene.hdr and README are neither.
    QCOMPARE(lxIsStandardPhotoFile(path), photo && !raw);
}

QTEST_GUILESS_MAIN(TstFileTypes)
#include "tst_filetypes.moc"
