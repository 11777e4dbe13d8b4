// Parameter records of the adjustment chain and the eleven effect presets.
#include <QtTest>

#include "LxEffect.h"

class TstRecords : public QObject {
    Q_OBJECT
private slots:
    // The tone record's default check ignores clipLimit: the default is 1.0, and a limit of 5
    // still counts as default.
    void toneDefaultIgnoresClipLimit();
    void toneDefaultSeesEverySwitch_data();
    void toneDefaultSeesEverySwitch();
    void colourDefaultNeedsNeutralTint();
    void denoiseDefaultAndReset();
    void presets_data();
    void presets();
    void outOfRangePresetsAreDefault_data();
    void outOfRangePresetsAreDefault();
    void presetNames();
};

void TstRecords::toneDefaultIgnoresClipLimit() {
    LxCVParameters p;
    QVERIFY(p.isDefault());
    QCOMPARE(p.clipLimit, 1.0);
    p.clipLimit = 5;
    QVERIFY(p.isDefault());
}

// Ten rows, 0 to 9, one per switch of the tone record. The indices must match the cases of the
// switch below.
void TstRecords::toneDefaultSeesEverySwitch_data() {
    QTest::addColumn<int>("field");
    const char* names[] = {
        "highlight",       "shadow",        "contrastEnhance", "colorEnhance", "detailEnhance",
        "colorCorrection", "colorEqualize", "edgePreserve",    "colorDenoise", "grain"};
    for (int i = 0; i < 10; ++i)
        QTest::newRow(names[i]) << i;
}

// Each case moves exactly one field off its default, so isDefault must notice every field on its
// own. The highlight of -1 and the shadow of 1 show that a small change in either direction
// counts.
void TstRecords::toneDefaultSeesEverySwitch() {
    QFETCH(int, field);
    LxCVParameters p;
    switch (field) {
    case 0:
        p.highlight = -1;
        break;
    case 1:
        p.shadow = 1;
        break;
    case 2:
        p.contrastEnhance = true;
        break;
    case 3:
        p.colorEnhance = true;
        break;
    case 4:
        p.detailEnhance = true;
        break;
    case 5:
        p.colorCorrection = true;
        break;
    case 6:
        p.colorEqualize = true;
        break;
    case 7:
        p.edgePreserve = true;
        break;
    case 8:
        p.colorDenoise = true;
        break;
    case 9:
        p.grain = true;
        break;
    }
    QVERIFY(!p.isDefault());
}

// A tint of 0 makes the colour record non-default, so zero is not the neutral value
// isDefaultSettings accepts for tint.
void TstRecords::colourDefaultNeedsNeutralTint() {
    LxLomoEngineParam p;
    QVERIFY(LxLomoEngineParam::isDefaultSettings(p));
    p.tint = 0;
    QVERIFY(!LxLomoEngineParam::isDefaultSettings(p));
}

// makeDefault must reset all four levels, not just the one that was changed: luminance is back to
// 0 afterwards.
void TstRecords::denoiseDefaultAndReset() {
    LxDenoiseParameters p;
    QVERIFY(p.isDefault());
    p.sharpenLevel = 3;
    QVERIFY(!p.isDefault());
    p.luminanceLevel = 40;
    p.chrominanceLevel = 60;
    p.generalLevel = 1;
    p.makeDefault();
    QVERIFY(p.isDefault());
    QCOMPARE(p.luminanceLevel, 0);
}

// Expected records, written out field by field from the preset table so a
// slip in one value of one look shows up in its own row.
struct Look {
    // The defaults here match those the checks expect for an untouched preset: clip 1.0,
    // temperature 5000, everything else zero or false. clahe stands for contrastEnhance, nlm for
    // colorDenoise, edge for edgePreserve, detail for detailEnhance, equalize for colorEqualize,
    // and luminance for the denoise luminanceLevel.
    int highlight = 0, shadow = 0;
    bool clahe = false;
    double clip = 1.0;
    bool colorEnhance = false, detail = false, equalize = false, edge = false, nlm = false,
         grain = false;
    int filterMode = 0, contrast = 0, saturation = 0, brightness = 0, sharpness = 0,
        temperature = 5000, vibrance = 0, luminance = 0;
};
// Registering Look lets QTest carry it as a data column.
Q_DECLARE_METATYPE(Look)

void TstRecords::presets_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Look>("look");
    // Before each row l is reset with Look(), so only the fields assigned for that look differ
    // from the defaults. The comma-separated assignments are a single statement.
    Look l;
    QTest::newRow("0 Original") << 0 << l;
    l = Look();
    l.highlight = -10, l.shadow = 30, l.clahe = true, l.vibrance = 50, l.sharpness = 30;
    QTest::newRow("1 Classic") << 1 << l;
    l = Look();
    l.clahe = true, l.clip = 4.0, l.colorEnhance = true, l.nlm = true, l.saturation = 30;
    QTest::newRow("2 Super Nature") << 2 << l;
    l = Look();
    l.clahe = true, l.filterMode = 1, l.brightness = 20, l.sharpness = 10, l.luminance = 50;
    QTest::newRow("3 Magic") << 3 << l;
    l = Look();
    l.highlight = 20, l.clahe = true, l.contrast = 5, l.temperature = 4000, l.vibrance = 20;
    l.brightness = -30, l.sharpness = 50, l.luminance = 50;
    QTest::newRow("4 Cooler") << 4 << l;
    l = Look();
    l.highlight = 15, l.shadow = -5, l.clahe = true, l.contrast = 5, l.vibrance = 35;
    l.brightness = 10, l.sharpness = 30, l.luminance = 50;
    QTest::newRow("5 Fresh") << 5 << l;
    l = Look();
    l.highlight = -30, l.shadow = 15, l.clahe = true, l.contrast = 20, l.saturation = 20;
    l.brightness = 20, l.luminance = 50;
    QTest::newRow("6 Blue Sky") << 6 << l;
    l = Look();
    l.highlight = 10, l.edge = true, l.contrast = 5, l.vibrance = 45, l.brightness = 10;
    l.sharpness = 30, l.luminance = 20;
    QTest::newRow("7 Painterly") << 7 << l;
    l = Look();
    l.highlight = 10, l.shadow = 10, l.clahe = true, l.clip = 2.0, l.filterMode = 2;
    l.sharpness = 10, l.luminance = 50;
    QTest::newRow("8 B/W") << 8 << l;
    l = Look();
    l.highlight = 30, l.shadow = 30, l.clahe = true, l.clip = 3.0, l.detail = true, l.nlm = true;
    l.filterMode = 2;
    QTest::newRow("9 Super B/W") << 9 << l;
    l = Look();
    l.highlight = -20, l.equalize = true, l.grain = true, l.filterMode = 3, l.brightness = -50;
    l.vibrance = -30;
    QTest::newRow("10 Old Photo") << 10 << l;
}

void TstRecords::presets() {
    QFETCH(int, type);
    QFETCH(Look, look);
    // Each row fetches one preset by its index, from 0 for Original to 10 for Old Photo.
    const LxEffect e = LxEffect::effect(HDR_EFFECT(type));
    const LxCVParameters& cv = e.cvParam;
    QCOMPARE(cv.highlight, look.highlight);
    QCOMPARE(cv.shadow, look.shadow);
    QCOMPARE(cv.contrastEnhance, look.clahe);
    QCOMPARE(cv.clipLimit, look.clip);
    QCOMPARE(cv.colorEnhance, look.colorEnhance);
    QCOMPARE(cv.detailEnhance, look.detail);
    QCOMPARE(cv.colorCorrection, false); // no look uses it
    QCOMPARE(cv.colorEqualize, look.equalize);
    QCOMPARE(cv.edgePreserve, look.edge);
    QCOMPARE(cv.colorDenoise, look.nlm);
    QCOMPARE(cv.grain, look.grain);

    // Every colour field the table leaves alone keeps its default.
    LxLomoEngineParam expected;
    // Only the fields a look can change are copied from the row. The fixed colour fields below are
    // compared against literals, so a preset that changed any of them would fail here.
    expected.filterMode = look.filterMode;
    expected.contrast = look.contrast;
    expected.saturation = look.saturation;
    expected.brightness = look.brightness;
    expected.sharpness = look.sharpness;
    expected.temperature = look.temperature;
    expected.vibrance = look.vibrance;
    const LxLomoEngineParam& got = e.lomoParam;
    QCOMPARE(got.filterMode, expected.filterMode);
    QCOMPARE(got.colorFilterBlue, 255);
    QCOMPARE(got.colorFilterGreen, 255);
    QCOMPARE(got.colorFilterRed, 255);
    QCOMPARE(got.colorFilterOpacity, 50);
    QCOMPARE(got.preserveLuminosity, true);
    QCOMPARE(got.contrast, expected.contrast);
    QCOMPARE(got.saturation, expected.saturation);
    QCOMPARE(got.vignetting, 0);
    QCOMPARE(got.blur, 0);
    QCOMPARE(got.reserved, 50);
    QCOMPARE(got.brightness, expected.brightness);
    QCOMPARE(got.sharpness, expected.sharpness);
    QCOMPARE(got.temperature, expected.temperature);
    QCOMPARE(got.tint, 10); // Cooler moves temperature only, so white balance runs
    QCOMPARE(got.gamma, 0);
    QCOMPARE(got.vibrance, expected.vibrance);

    // Luminance is the only denoise level any preset sets, and the other three stay at zero for
    // every look.
    QCOMPARE(e.denoiseParam.luminanceLevel, look.luminance);
    QCOMPARE(e.denoiseParam.chrominanceLevel, 0);
    QCOMPARE(e.denoiseParam.generalLevel, 0);
    QCOMPARE(e.denoiseParam.sharpenLevel, 0);
}

// Original and the indexes outside 0 to 10 must all give the default records.
void TstRecords::outOfRangePresetsAreDefault_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("Original") << 0;
    QTest::newRow("11") << 11;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
}

void TstRecords::outOfRangePresetsAreDefault() {
    QFETCH(int, type);
    const LxEffect e = LxEffect::effect(HDR_EFFECT(type));
    QVERIFY(e.cvParam.isDefault());
    // clipLimit is checked on its own because isDefault ignores it.
    QCOMPARE(e.cvParam.clipLimit, 1.0);
    QVERIFY(LxLomoEngineParam::isDefaultSettings(e.lomoParam));
    QVERIFY(e.denoiseParam.isDefault());
}

void TstRecords::presetNames() {
    QCOMPARE(QString(LxEffect::effectName(Original)), QString("Original"));
    QCOMPARE(QString(LxEffect::effectName(SuperNature)), QString("Super Nature"));
    QCOMPARE(QString(LxEffect::effectName(BlackWhite)), QString("B/W"));
    QCOMPARE(QString(LxEffect::effectName(OldPhoto)), QString("Old Photo"));
    // One past the last preset has no name, so a null pointer comes back.
    QVERIFY(!LxEffect::effectName(HDR_EFFECT(11)));
}

QTEST_APPLESS_MAIN(TstRecords)
#include "tst_records.moc"
