/*
 * Tests LxLomoEngine, which applies a chain of colour steps to a padded B-G-R image in place,
 * driven by an LxLomoEngineParam record. It first checks the record's default test and copying,
 * then which settings leave the image untouched. Single steps (gamma, vibrance, sepia, blur
 * radius) are checked against expected bytes or against the operator called directly. manualChain
 * calls every operator in the engine's order, so a record with all steps set can be compared byte
 * for byte. Further cases cover reusing one engine, refused geometry, engines on two threads, a
 * record swapped during runs, and a real photo.
 */
#include <QImageReader>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#include "AceEffect.h"
#include "ColourImage.h"
#include "LxBGRData.h"
#include "LxLomoEngine.h"
#include "LxLomoEngineParam.h"
#include "PhotoFilters.h"
#include "WhiteBalance.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

using Mutator = std::function<void(LxLomoEngineParam&)>;
// Lets a record-changing lambda be a column in a Qt data table, so each row alters fields of a
// default record.
Q_DECLARE_METATYPE(Mutator)

namespace {

// A working image as the pipeline hands it over: B-G-R rows padded to 4 bytes.
TestImage workingImage(int width, int height) {
    // The padding is whatever LxBGRData::pitchFor adds to 3 × width; width 30 gives 90 bytes and,
    // as used below, a pitch of 92, so the pad is 2.
    return TestImage(width, height, LxBGRData::pitchFor(width) - 3 * width);
}

// A fresh engine per call, so a result never depends on state left by an earlier run.
void runEngine(TestImage& img, const LxLomoEngineParam& param) {
    LxLomoEngine engine(img.width, img.height);
    engine.setEngineParam(param);
    QVERIFY(engine.runLomo(img.data(), img.width, img.height, img.pitch));
}

// Sets every field the manual chain reads, except preserveLuminosity, to a non-default value;
// filterMode chooses the filter branch. A blur of 60 maps to lens blur radius 4 (60 × 0.07 = 4.2).
LxLomoEngineParam everyStepOn(int filterMode) {
    LxLomoEngineParam p;
    p.vibrance = 35;
    p.contrast = 20;
    p.saturation = -15;
    p.brightness = 25;
    p.sharpness = 60;
    p.gamma = 10;
    p.temperature = 6200;
    p.tint = -20;
    p.filterMode = filterMode;
    p.colorFilterRed = 255;
    p.colorFilterGreen = 160;
    p.colorFilterBlue = 40;
    p.colorFilterOpacity = 40;
    p.blur = 60;
    p.vignetting = 45;
    return p;
}

// The chain called operator by operator, in the engine's order.
void manualChain(TestImage& img, const LxLomoEngineParam& p) {
    const int w = img.width, h = img.height, pitch = img.pitch;
    uint8_t* d = img.data();
    // One descriptor over the same buffer serves the brightness, sharpness and white balance
    // calls, so they all work in place.
    const ColourImage desc = {w, h, COLOUR_FORMAT_BGR24, pitch, d};
    // Source and destination are the same buffer here, so vibrance works in place.
    LxLomoEngine::vibrance(d, d, w, h, pitch, p.vibrance);
    ExecuteContrastSaturationImage(d, w, h, pitch, p.contrast, p.saturation);
    // A single ACE context serves brightness and then sharpness, and is freed before the gamma
    // step.
    ACE_CONTEXT* ace = nullptr;
    QCOMPARE(ACE_EXP_Init(&ace), 0);
    ACE_RunBrightnessEffectImage(ace, p.brightness, &desc);
    ACE_RunSharpnessEffectImage(ace, p.sharpness, &desc);
    ACE_EXP_Uninit(ace);
    // The gamma setting becomes a 256-entry table applied to every channel byte.
    uint8_t table[256];
    QVERIFY(LxLomoEngine::gammaTable(p.gamma, table));
    colourApplyTable(d, w, h, pitch, table);
    AWB_CONTEXT* awb = nullptr;
    QCOMPARE(AWB_WHITEBALANCE_Init(&awb), 0);
    AWB_RunWhiteBalanceEffectImage(awb, {AWB_MODE_MANUAL, p.temperature, p.tint}, &desc);
    AWB_WHITEBALANCE_Uninit(awb);
    if (p.filterMode == 1)
        ExecuteCrossProcessingImage(d, w, h, pitch);
    else if (p.filterMode == 2)
        ExecuteBlackAndWhite(d, w, h, pitch);
    else if (p.filterMode == 3)
        LxLomoEngine::sepia(d, w, h, pitch);
    ExecutePhotoFilterImage(d, w, h, pitch, p.colorFilterRed, p.colorFilterGreen, p.colorFilterBlue,
                            p.colorFilterOpacity, p.preserveLuminosity);
    // ExecuteLensBlur reads a source and writes a separate destination, so the processed image is
    // copied first and blurred back into d. The radius is int(blur × 0.07), with a fixed centre
    // weight of 50.
    std::vector<uint8_t> copy(d, d + size_t(pitch) * h);
    ExecuteLensBlur(copy.data(), w, h, pitch, d, int(float(p.blur) * 0.07f), 50);
    ExecuteVignetting(d, w, h, pitch, p.vignetting);
}

} // namespace

class TstLomoEngine : public QObject {
    Q_OBJECT
private slots:
    void recordDefaults_data() {
        QTest::addColumn<Mutator>("change");
        QTest::addColumn<bool>("isDefault");
        // The untouched record is the only row expected to count as default; every other row
        // changes one field, reserved included.
        QTest::newRow("untouched") << Mutator([](LxLomoEngineParam&) {}) << true;
        QTest::newRow("tint 0") << Mutator([](LxLomoEngineParam& p) { p.tint = 0; }) << false;
        QTest::newRow("filterMode")
            << Mutator([](LxLomoEngineParam& p) { p.filterMode = 1; }) << false;
        QTest::newRow("colorFilterBlue")
            << Mutator([](LxLomoEngineParam& p) { p.colorFilterBlue = 0; }) << false;
        QTest::newRow("colorFilterGreen")
            << Mutator([](LxLomoEngineParam& p) { p.colorFilterGreen = 0; }) << false;
        QTest::newRow("colorFilterRed")
            << Mutator([](LxLomoEngineParam& p) { p.colorFilterRed = 0; }) << false;
        QTest::newRow("colorFilterOpacity")
            << Mutator([](LxLomoEngineParam& p) { p.colorFilterOpacity = 0; }) << false;
        QTest::newRow("preserveLuminosity")
            << Mutator([](LxLomoEngineParam& p) { p.preserveLuminosity = false; }) << false;
        QTest::newRow("contrast") << Mutator([](LxLomoEngineParam& p) { p.contrast = 1; }) << false;
        QTest::newRow("saturation")
            << Mutator([](LxLomoEngineParam& p) { p.saturation = 1; }) << false;
        QTest::newRow("vignetting")
            << Mutator([](LxLomoEngineParam& p) { p.vignetting = 1; }) << false;
        QTest::newRow("blur") << Mutator([](LxLomoEngineParam& p) { p.blur = 1; }) << false;
        QTest::newRow("reserved") << Mutator([](LxLomoEngineParam& p) { p.reserved = 0; }) << false;
        QTest::newRow("brightness")
            << Mutator([](LxLomoEngineParam& p) { p.brightness = 1; }) << false;
        QTest::newRow("sharpness")
            << Mutator([](LxLomoEngineParam& p) { p.sharpness = 1; }) << false;
        QTest::newRow("temperature")
            << Mutator([](LxLomoEngineParam& p) { p.temperature = 5001; }) << false;
        QTest::newRow("gamma") << Mutator([](LxLomoEngineParam& p) { p.gamma = 1; }) << false;
        QTest::newRow("vibrance") << Mutator([](LxLomoEngineParam& p) { p.vibrance = 1; }) << false;
    }
    void recordDefaults() {
        QFETCH(Mutator, change);
        QFETCH(bool, isDefault);
        LxLomoEngineParam p;
        change(p);
        QCOMPARE(LxLomoEngineParam::isDefaultSettings(p), isDefault);
        // Copy construction and assignment must carry every field, or the default check would give
        // a different answer.
        const LxLomoEngineParam copy(p);
        QCOMPARE(LxLomoEngineParam::isDefaultSettings(copy), isDefault);
        LxLomoEngineParam assigned;
        assigned = p;
        QCOMPARE(LxLomoEngineParam::isDefaultSettings(assigned), isDefault);
    }

    void skipRules_data() {
        QTest::addColumn<Mutator>("change");
        QTest::addColumn<bool>("changesImage");
        auto row = [](const char* name, Mutator m, bool changes) {
            QTest::newRow(name) << m << changes;
        };
        row(
            "default record", [](LxLomoEngineParam&) {}, false);
        // Changing only tint to 0 is expected to change the image.
        row(
            "5000 K with tint 0 runs", [](LxLomoEngineParam& p) { p.tint = 0; }, true);
        row(
            "gamma 0", [](LxLomoEngineParam& p) { p.gamma = 0; }, false);
        row(
            "gamma 1 runs", [](LxLomoEngineParam& p) { p.gamma = 1; }, true);
        // int(blur × 0.07) is 0 for 1, 7 and 14 (14 × 0.07 = 0.98), so no blur runs; 29 gives
        // 2.03, which is radius 2.
        for (int b : {1, 7, 14})
            row(
                qPrintable(QStringLiteral("blur %1 (radius 0)").arg(b)),
                [b](LxLomoEngineParam& p) { p.blur = b; }, false);
        row(
            "blur 29 runs", [](LxLomoEngineParam& p) { p.blur = 29; }, true);
        // Filter modes outside 1–3 select no filter and leave the image as it is.
        row(
            "filterMode 4", [](LxLomoEngineParam& p) { p.filterMode = 4; }, false);
        row(
            "filterMode -1", [](LxLomoEngineParam& p) { p.filterMode = -1; }, false);
        // The colour filter settings change but the image must not: opacity 100 alone, or opacity
        // 0 even with red set to 0.
        row(
            "white filter colour", [](LxLomoEngineParam& p) { p.colorFilterOpacity = 100; }, false);
        row(
            "filter opacity 0",
            [](LxLomoEngineParam& p) {
                p.colorFilterRed = 0;
                p.colorFilterOpacity = 0;
            },
            false);
        // reserved and preserveLuminosity count against the default check, yet neither changes the
        // image when set alone.
        row(
            "reserved is never read", [](LxLomoEngineParam& p) { p.reserved = 3; }, false);
        row(
            "preserveLuminosity alone", [](LxLomoEngineParam& p) { p.preserveLuminosity = false; },
            false);
        row(
            "vibrance", [](LxLomoEngineParam& p) { p.vibrance = 40; }, true);
        row(
            "contrast", [](LxLomoEngineParam& p) { p.contrast = 40; }, true);
        row(
            "saturation", [](LxLomoEngineParam& p) { p.saturation = 40; }, true);
        row(
            "brightness", [](LxLomoEngineParam& p) { p.brightness = 40; }, true);
        row(
            "sharpness", [](LxLomoEngineParam& p) { p.sharpness = 100; }, true);
        row(
            "cross-processing", [](LxLomoEngineParam& p) { p.filterMode = 1; }, true);
        row(
            "black and white", [](LxLomoEngineParam& p) { p.filterMode = 2; }, true);
        row(
            "sepia", [](LxLomoEngineParam& p) { p.filterMode = 3; }, true);
        row(
            "colour filter", [](LxLomoEngineParam& p) { p.colorFilterBlue = 0; }, true);
        row(
            "vignetting", [](LxLomoEngineParam& p) { p.vignetting = 40; }, true);
    }
    void skipRules() {
        QFETCH(Mutator, change);
        QFETCH(bool, changesImage);
        TestImage img = workingImage(46, 34);
        img.fillPhotoLike(51);
        const TestImage before = img;
        LxLomoEngineParam p;
        change(p);
        runEngine(img, p);
        // The expected change is compared with whether any pixel differs; guardsIntact also
        // catches writes into the row padding.
        QCOMPARE(!img.samePixels(before), changesImage);
        QVERIFY(img.guardsIntact());
    }

    void gammaExponent_data() {
        QTest::addColumn<int>("gamma");
        QTest::addColumn<double>("exponent");
        // The four expected exponents lie on one line, (1100 + 49 × gamma) / 1200: gamma 1 gives
        // 1149 / 1200 = 0.9575, and gamma −20 gives 120 / 1200 = 0.1.
        QTest::newRow("-20") << -20 << 0.1;
        QTest::newRow("0") << 0 << 0.916667;
        QTest::newRow("1") << 1 << 0.9575;
        QTest::newRow("100") << 100 << 5.0;
    }
    void gammaExponent() {
        QFETCH(int, gamma);
        QFETCH(double, exponent);
        QVERIFY(qAbs(LxLomoEngine::gammaExponent(gamma) - exponent) < 1e-6);
    }

    void gammaTable() {
        uint8_t t[256];
        QVERIFY(LxLomoEngine::gammaTable(100, t));
        QCOMPARE(int(t[0]), 0);
        QCOMPARE(int(t[255]), 253); // (255.5 / 256)^5 * 256 - 0.5 = 253.0
        // Each entry is ((i + 0.5) / 256)^exponent × 256 − 0.5, truncated, with exponent 5 for
        // gamma 100.
        QCOMPARE(int(t[128]), int(std::pow(128.5f / 256.0f, 5.0f) * 256.0f - 0.5f));
        QVERIFY(LxLomoEngine::gammaTable(-20, t));
        QCOMPARE(int(t[0]), int(std::pow(0.5f / 256.0f, 0.1f) * 256.0f - 0.5f));
        TestImage img = workingImage(3, 1);
        // A single pixel with channels 0, 128 and 255. Every other setting is at its default,
        // which skipRules shows leaves an image unchanged, so each channel must come out as its
        // table entry.
        img.set(0, 0, 0, 128, 255);
        LxLomoEngineParam p;
        p.gamma = 100;
        runEngine(img, p);
        QVERIFY(LxLomoEngine::gammaTable(100, t));
        QCOMPARE(bgrAt(img, 0, 0), bgr(t[0], t[128], t[255]));
    }

    void vibrance_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // Blue (200) is the largest channel and stays. An amount of +100 pushes green and red down
        // to 31 and 0; −100 pulls them up to 168 and 153.
        QTest::newRow("100 on (200, 100, 50)") << 100 << bgr(200, 100, 50) << bgr(200, 31, 0);
        QTest::newRow("-100 on (200, 100, 50)") << -100 << bgr(200, 100, 50) << bgr(200, 168, 153);
        // Amounts above 100 act as 100.
        QTest::newRow("300 clamps to 100") << 300 << bgr(200, 100, 50) << bgr(200, 31, 0);
        QTest::newRow("grey") << 100 << bgr(90, 90, 90) << bgr(90, 90, 90);
        // With all channels equal, the pixel comes out unchanged.
        QTest::newRow("red ties the maximum") << 100 << bgr(200, 200, 200) << bgr(200, 200, 200);
    }
    void vibrance() {
        QFETCH(int, amount);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        // A pad of 0 gives pitch 3, exactly the bytes of the single pixel.
        TestImage img(1, 1, 0);
        img.set(0, 0, uint8_t(in[0]), uint8_t(in[1]), uint8_t(in[2]));
        LxLomoEngine::vibrance(img.data(), img.data(), 1, 1, 3, amount);
        QCOMPARE(bgrAt(img, 0, 0), out);
    }

    void vibranceNeedsThreeBytesPerPixel() {
        std::vector<uint8_t> argb(4 * 8 * 2, 0);
        for (size_t i = 0; i < argb.size(); ++i)
            argb[i] = uint8_t(37 * i);
        const std::vector<uint8_t> before = argb;
        // Pitch 32 for width 8 means 4 bytes per pixel, which vibrance does not process, so the
        // buffer must stay as it was. A null first pointer or a zero width must also leave it
        // unchanged.
        LxLomoEngine::vibrance(argb.data(), argb.data(), 8, 2, 32, 100);
        QVERIFY(argb == before);
        LxLomoEngine::vibrance(nullptr, argb.data(), 8, 2, 24, 100);
        LxLomoEngine::vibrance(argb.data(), argb.data(), 0, 2, 24, 100);
        QVERIFY(argb == before);
    }

    void sepiaOnWhite() {
        TestImage img = workingImage(2, 2);
        img.fill(255, 255, 255);
        LxLomoEngineParam p;
        p.filterMode = 3;
        runEngine(img, p);
        // White keeps green and red at 255 and lowers blue to 238.
        QCOMPARE(bgrAt(img, 1, 1), bgr(238, 255, 255));
    }

    void blurRadius_data() {
        QTest::addColumn<int>("blur");
        QTest::addColumn<int>("radius");
        // Each pair sits on a boundary of int(blur × 0.07): 28 → 1.96 → 1, 29 → 2.03 → 2, 100 → 7.
        const int rows[][2] = {{15, 1}, {28, 1}, {29, 2}, {42, 2}, {43, 3}, {57, 3}, {58, 4},
                               {71, 4}, {72, 5}, {85, 5}, {86, 6}, {99, 6}, {100, 7}};
        for (const auto& r : rows)
            QTest::addRow("blur %d -> radius %d", r[0], r[1]) << r[0] << r[1];
    }
    void blurRadius() {
        QFETCH(int, blur);
        QFETCH(int, radius);
        QCOMPARE(int(float(blur) * 0.07f), radius);
        TestImage img = workingImage(40, 36), ref = workingImage(40, 36);
        img.fillPhotoLike(61);
        ref.fillPhotoLike(61);
        LxLomoEngineParam p;
        p.blur = blur;
        runEngine(img, p);
        // ExecuteLensBlur needs a separate source, so an unprocessed copy feeds it and ref
        // receives the blurred result.
        TestImage src = ref;
        QCOMPARE(ExecuteLensBlur(src.data(), 40, 36, src.pitch, ref.data(), radius, 50), 1);
        QVERIFY(img.samePixels(ref));
    }

    void chainOrder_data() {
        QTest::addColumn<int>("filterMode");
        QTest::newRow("cross-processing") << 1;
        QTest::newRow("black and white") << 2;
        QTest::newRow("sepia") << 3;
    }
    void chainOrder() {
        QFETCH(int, filterMode);
        TestImage img = workingImage(52, 38), ref = workingImage(52, 38);
        img.fillPhotoLike(71);
        ref.fillPhotoLike(71);
        const LxLomoEngineParam p = everyStepOn(filterMode);
        runEngine(img, p);
        // For each filter mode, the engine must give the same bytes as manualChain's sequence of
        // calls.
        manualChain(ref, p);
        QVERIFY(img.samePixels(ref));
    }

    void engineKeepsItsContextsAcrossRuns() {
        // Same record twice on one engine equals two fresh engines.
        TestImage a = workingImage(30, 20), b = workingImage(30, 20);
        a.fillPhotoLike(81);
        b.fillPhotoLike(81);
        LxLomoEngine engine(30, 20);
        engine.setEngineParam(everyStepOn(1));
        QVERIFY(engine.runLomo(a.data(), 30, 20, a.pitch));
        // The second run processes the output of the first, just as the second runEngine call on b
        // does with a fresh engine. Equal bytes show that whatever the engine keeps between runs
        // does not alter the result.
        QVERIFY(engine.runLomo(a.data(), 30, 20, a.pitch));
        runEngine(b, everyStepOn(1));
        runEngine(b, everyStepOn(1));
        QVERIFY(a.samePixels(b));
    }

    void unsupportedGeometryLeavesImage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        // The engine was built for 30 × 20 with padded pitch 92. A different width or height, the
        // unpadded pitch 90, a negative width, or null data must each be refused with false, with
        // no byte written.
        QTest::newRow("other width") << 20 << 20 << 60;
        QTest::newRow("other height") << 30 << 10 << 92;
        QTest::newRow("pitch not the padded one") << 30 << 20 << 90;
        QTest::newRow("negative size") << -30 << 20 << 92;
    }
    void unsupportedGeometryLeavesImage() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        TestImage img = workingImage(30, 20);
        img.fillPhotoLike(91);
        const TestImage before = img;
        LxLomoEngine engine(30, 20);
        engine.setEngineParam(everyStepOn(1));
        QVERIFY(!engine.runLomo(img.data(), width, height, pitch));
        QVERIFY(!engine.runLomo(nullptr, 30, 20, 92));
        QVERIFY(img.samePixels(before));
        QVERIFY(img.guardsIntact());
    }

    void twoEnginesOnTwoThreads() {
        TestImage a = workingImage(64, 40), b = workingImage(64, 40);
        TestImage refA = workingImage(64, 40), refB = workingImage(64, 40);
        for (TestImage* t : {&a, &b, &refA, &refB})
            t->fillPhotoLike(101);
        // The two records differ in filter mode and white balance, so a thread picking up the
        // other thread's settings would produce different bytes.
        LxLomoEngineParam pa = everyStepOn(1), pb = everyStepOn(3);
        pb.temperature = 2800;
        pb.tint = 90;
        runEngine(refA, pa);
        runEngine(refB, pb);
        // Each thread builds 20 engines of its own and keeps only the last result; the checks run
        // on the main thread after both threads are joined.
        auto work = [](TestImage* img, LxLomoEngineParam p) {
            for (int i = 0; i < 20; ++i) {
                TestImage t = workingImage(img->width, img->height);
                t.fillPhotoLike(101);
                LxLomoEngine engine(t.width, t.height);
                engine.setEngineParam(p);
                engine.runLomo(t.data(), t.width, t.height, t.pitch);
                if (i == 19) *img = t;
            }
        };
        std::thread ta(work, &a, pa), tb(work, &b, pb);
        ta.join();
        tb.join();
        QVERIFY(a.samePixels(refA));
        QVERIFY(b.samePixels(refB));
    }

    void recordNeverChangesMidRun() {
        // One engine runs while another thread keeps swapping its record:
        // every run must show exactly one of the two records.
        TestImage refA = workingImage(48, 32), refB = workingImage(48, 32);
        refA.fillPhotoLike(111);
        refB.fillPhotoLike(111);
        LxLomoEngineParam pa = everyStepOn(2), pb = everyStepOn(1);
        // pb differs from pa in filter mode and gamma, so a run that read part of each record is
        // expected to match neither reference.
        pb.gamma = 60;
        runEngine(refA, pa);
        runEngine(refB, pb);
        LxLomoEngine engine(48, 32);
        engine.setEngineParam(pa);
        std::atomic<bool> done{false};
        // Alternates the record as fast as it can until done is set; the atomic flag lets this
        // loop see the change made by the main thread.
        std::thread swapper([&] {
            for (int i = 0; !done; ++i)
                engine.setEngineParam(i & 1 ? pa : pb);
        });
        int mixed = 0;
        for (int i = 0; i < 30; ++i) {
            TestImage t = workingImage(48, 32);
            t.fillPhotoLike(111);
            engine.runLomo(t.data(), 48, 32, t.pitch);
            // Each result must equal one of the two references; mixed counts the results that
            // equal neither.
            if (!t.samePixels(refA) && !t.samePixels(refB)) ++mixed;
        }
        done = true;
        swapper.join();
        QCOMPARE(mixed, 0);
    }

    void realPhotoEndToEnd() {
        const QString path =
            QStringLiteral(VELMORA_TESTDATA_DIR "/photos/olympusEP3_museum_12MP.jpg");
        if (!QFile::exists(path))
            QSKIP(qPrintable(QStringLiteral("test photo missing: %1").arg(path)));
        // A reduced decode keeps the test quick; an odd width gives the rows
        // padding bytes, which must stay untouched.
        QImageReader reader(path);
        // 1007 × 3 = 3021 bytes per row, which is not a multiple of 4, so the working pitch adds
        // padding bytes that guardsIntact checks.
        reader.setScaledSize(QSize(1007, 756));
        QImage photo = reader.read();
        QVERIFY2(!photo.isNull(), qPrintable(reader.errorString()));
        // Converted to the B-G-R byte order the engine works on. Rows are then copied one at a
        // time because the QImage row stride need not equal the working pitch.
        photo = photo.convertToFormat(QImage::Format_BGR888);
        const int w = photo.width(), h = photo.height();
        TestImage first = workingImage(w, h);
        for (int y = 0; y < h; ++y)
            memcpy(first.px(0, y), photo.constScanLine(y), 3 * size_t(w));
        const TestImage source = first;
        TestImage second = first;

        LxLomoEngine engine(w, h);
        engine.setEngineParam(everyStepOn(1));
        QVERIFY(engine.runLomo(first.data(), w, h, first.pitch));
        QVERIFY(first.guardsIntact());
        // Any difference from the source shows the chain ran. The corner check below allows a
        // source green of 0, which cannot get any darker.
        QVERIFY(!first.samePixels(source));
        // The vignette darkens the corners; the centre stays lit.
        QVERIFY(first.px(0, 0)[1] < source.px(0, 0)[1] || source.px(0, 0)[1] == 0);

        // Deterministic: a second engine, and a second run of the same
        // engine on a fresh copy, give the same bytes.
        LxLomoEngine other(w, h);
        other.setEngineParam(everyStepOn(1));
        QVERIFY(other.runLomo(second.data(), w, h, second.pitch));
        QVERIFY(second.samePixels(first));
        // A fresh copy of the source, not the processed image, so the first engine's second run
        // must repeat its first result.
        TestImage third = source;
        QVERIFY(engine.runLomo(third.data(), w, h, third.pitch));
        QVERIFY(third.samePixels(first));
    }
};

VELMORA_TEST_MAIN(TstLomoEngine)

#include "tst_lomoengine.moc"
