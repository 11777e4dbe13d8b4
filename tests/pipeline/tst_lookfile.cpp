/*
 * Tests loading and saving of look files, the three records plus a name, through files in a
 * temporary directory and through in-memory JSON. sameRecords compares every field of both looks
 * explicitly. edited takes a default look's JSON and overwrites one field of one section, so the
 * file stays valid except at that field. Valid files must give back equal records and name.
 * Refused ones must fail with an error that names the file and the offending field, and leave the
 * target look untouched. A file that gives only some fields keeps defaults for the rest and
 * ignores keys it does not know.
 */
#include <QtTest>
#include "randomrecords.h"

#include "LxLookFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// Look files carry every field of the three records by name, and refuse,
// naming the file and the field, anything they cannot stand behind.
namespace {
// Every field, written out here so a field the file forgets is caught.
bool sameRecords(const LxEffect& a, const LxEffect& b) {
    // The three reference pairs give one letter pair per record: c/d for tone, l/m for colour, n/o
    // for denoise.
    const LxCVParameters &c = a.cvParam, &d = b.cvParam;
    const LxLomoEngineParam &l = a.lomoParam, &m = b.lomoParam;
    const LxDenoiseParameters &n = a.denoiseParam, &o = b.denoiseParam;
    // The comparison is exact, clipLimit included, so a round trip must not lose any precision.
    return c.highlight == d.highlight && c.shadow == d.shadow &&
           c.contrastEnhance == d.contrastEnhance && c.clipLimit == d.clipLimit &&
           c.colorEnhance == d.colorEnhance && c.detailEnhance == d.detailEnhance &&
           c.colorCorrection == d.colorCorrection && c.colorEqualize == d.colorEqualize &&
           c.edgePreserve == d.edgePreserve && c.colorDenoise == d.colorDenoise &&
           c.grain == d.grain && l.filterMode == m.filterMode &&
           l.colorFilterBlue == m.colorFilterBlue && l.colorFilterGreen == m.colorFilterGreen &&
           l.colorFilterRed == m.colorFilterRed && l.colorFilterOpacity == m.colorFilterOpacity &&
           l.preserveLuminosity == m.preserveLuminosity && l.contrast == m.contrast &&
           l.saturation == m.saturation && l.vignetting == m.vignetting && l.blur == m.blur &&
           l.reserved == m.reserved && l.brightness == m.brightness && l.sharpness == m.sharpness &&
           l.temperature == m.temperature && l.tint == m.tint && l.gamma == m.gamma &&
           l.vibrance == m.vibrance && n.generalLevel == o.generalLevel &&
           n.luminanceLevel == o.luminanceLevel && n.chrominanceLevel == o.chrominanceLevel &&
           n.sharpenLevel == o.sharpenLevel;
}

// Starting from a default look makes the edited field the only thing a loader can refuse. insert
// replaces the key if the section already holds it.
QByteArray edited(const char* section, const char* field, const QJsonValue& value) {
    LxLook look;
    QJsonObject root = QJsonDocument::fromJson(LxLookFile::toJson(look)).object();
    QJsonObject fields = root.value(QLatin1String(section)).toObject();
    fields.insert(QLatin1String(field), value);
    root.insert(QLatin1String(section), fields);
    return QJsonDocument(root).toJson();
}
} // namespace

class TstLookFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripsEveryField();
    void presetsRoundTrip();
    void refused_data();
    void refused();
    void leftOutFieldsKeepDefaults();
};

void TstLookFile::roundTripsEveryField() {
    // The fixed seed makes the 50 random looks the same on every run.
    QRandomGenerator random{11};
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i) {
        const RandomEdit e = randomEdit(random, 2);
        LxLook look;
        // The non-ASCII characters check that the name survives encoding and decoding.
        look.name = QStringLiteral("Look %1 — ünïcode").arg(i);
        look.effect.cvParam = e.cv;
        look.effect.lomoParam = e.lomo;
        look.effect.denoiseParam = e.denoise;
        // Deriving these three fields from i makes them take many different values in 0..100
        // across the 50 rounds.
        look.effect.denoiseParam.sharpenLevel = i % 101;
        look.effect.denoiseParam.generalLevel = (i * 7) % 101;
        look.effect.lomoParam.reserved = (i * 3) % 101;
        // The same path is used in every round, so each save must overwrite the previous file.
        const QString path = dir.filePath(QStringLiteral("look.json"));
        QString error;
        // The error string is printed if saving or loading fails.
        QVERIFY2(LxLookFile::save(look, path, &error), qPrintable(error));
        LxLook back;
        QVERIFY2(LxLookFile::load(path, &back, &error), qPrintable(error));
        QCOMPARE(back.name, look.name);
        QVERIFY(sameRecords(back.effect, look.effect));
    }
}

void TstLookFile::presetsRoundTrip() {
    // Every preset from index 0 to effectCount - 1 goes through toJson and fromJson without
    // touching disk.
    for (int i = 0; i < LxEffect::effectCount; ++i) {
        const LxLook look{QLatin1String(LxEffect::effectName(HDR_EFFECT(i))),
                          LxEffect::effect(HDR_EFFECT(i))};
        LxLook back;
        QString error;
        // x.json is only the name the error messages would use.
        QVERIFY2(LxLookFile::fromJson(LxLookFile::toJson(look), "x.json", &back, &error),
                 qPrintable(error));
        QVERIFY2(sameRecords(back.effect, look.effect), LxEffect::effectName(HDR_EFFECT(i)));
    }
}

void TstLookFile::refused_data() {
    // named is a piece of text the error must contain, usually the quoted section.field path.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("named");
    // Truncated JSON and a top-level array are both reported as not being a look file.
    QTest::newRow("not JSON") << QByteArray("{ \"version\": 1,") << "not a look file";
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "not a look file";
    QTest::newRow("another format")
        << QByteArray(R"({"format": "something-else", "version": 1})") << "\"format\"";
    QTest::newRow("unknown version")
        << QByteArray(R"({"format": "velmora-look", "version": 2})") << "version 2";
    QTest::newRow("no version") << QByteArray(R"({"format": "velmora-look"})") << "version";
    // Each row breaks one field of an otherwise valid file; its name says how.
    QTest::newRow("saturation out of range")
        << edited("colour", "saturation", 101) << "\"colour.saturation\"";
    QTest::newRow("temperature below range")
        << edited("colour", "temperature", 1999) << "\"colour.temperature\"";
    QTest::newRow("level not whole")
        << edited("denoise", "luminanceLevel", 2.5) << "\"denoise.luminanceLevel\"";
    QTest::newRow("switch as text")
        << edited("tone", "grain", QStringLiteral("yes")) << "\"tone.grain\"";
    QTest::newRow("clip limit out of range")
        << edited("tone", "clipLimit", 0.0) << "\"tone.clipLimit\"";
    QTest::newRow("section not an object")
        << QByteArray(R"({"format": "velmora-look", "version": 1, "tone": 3})") << "\"tone\"";
}

void TstLookFile::refused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, named);
    LxLook look;
    look.name = QStringLiteral("untouched");
    QString error;
    // The error must name the file it was given, not just the field.
    QVERIFY(!LxLookFile::fromJson(json, QStringLiteral("mine.json"), &look, &error));
    QVERIFY2(error.contains(QStringLiteral("mine.json")) && error.contains(named),
             qPrintable(error));
    // On failure the target keeps its old name, so nothing is applied from a partly valid file.
    QCOMPARE(look.name, QStringLiteral("untouched")); // nothing applied
}

void TstLookFile::leftOutFieldsKeepDefaults() {
    LxLook look;
    QString error;
    // The unknown "future" key does not cause a refusal.
    QVERIFY(LxLookFile::fromJson(
        R"({"format": "velmora-look", "version": 1, "colour": {"saturation": 40, "future": 1}})",
        "x.json", &look, &error));
    QCOMPARE(look.effect.lomoParam.saturation, 40);
    // Fields the file leaves out keep the values of a default-constructed record.
    QCOMPARE(look.effect.lomoParam.tint, LxLomoEngineParam().tint);
    // The tone section is absent altogether, so the tone record must stay at its defaults.
    QVERIFY(look.effect.cvParam.isDefault());
}

// QTEST_GUILESS_MAIN creates a core application without a GUI before running the slots.
QTEST_GUILESS_MAIN(TstLookFile)
#include "tst_lookfile.moc"
