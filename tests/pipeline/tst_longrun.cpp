#include <QtTest>

#include "LxEngineController.h"
#include "randomrecords.h"

// Many edits in a row with random records: every run returns an image of
// the photo's size and nothing is left behind (the sanitizer build's leak
// check runs at exit). The memory figures of a long run on a 12 MP photo
// are a benchmark: bench/pipeline/bench_longrun.
class TstLongRun : public QObject {
    Q_OBJECT
private slots:
    void randomEdits_data();
    void randomEdits();
};

void TstLongRun::randomEdits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("runs");
    QTest::newRow("working size 96x64") << QSize(96, 64) << 60;
    // Odd sizes never come from the analysis, but the controller is public.
    QTest::newRow("odd size 37x23") << QSize(37, 23) << 30;
}

void TstLongRun::randomEdits() {
    QFETCH(QSize, size);
    QFETCH(int, runs);
    QImage photo(size, QImage::Format_RGB888);
    QRandomGenerator pixels(11);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width() * 3; ++x)
            photo.scanLine(y)[x] = uchar((x * 5 + y * 3 + pixels.bounded(40)) & 255);

    auto controller = std::make_unique<LxEffectController>(photo);
    QRandomGenerator random(2026);
    for (int i = 0; i < runs; ++i) {
        const RandomEdit edit = randomEdit(random);
        controller->setCVEngineParam(edit.cv, edit.changeKind);
        controller->setLomoEngineParam(edit.lomo);
        controller->setDenoiseEngineParam(edit.denoise);
        const QImage result = controller->runEngine();
        QVERIFY2(!result.isNull(), qPrintable(QStringLiteral("run %1").arg(i)));
        QCOMPARE(result.size(), size);
    }
    // The adjusting task too, whose results cross threads by signal.
    QSignalSpy finished(controller.get(), &LxEngineController::algorithmFinished);
    for (int i = 0; i < 5; ++i) {
        const RandomEdit edit = randomEdit(random);
        controller->setLomoEngineParam(edit.lomo);
        controller->startAdjusting();
    }
    QVERIFY(controller->waitForAdjusting(60000));
    QVERIFY(finished.count() >= 1);
    controller.reset();
}

QTEST_GUILESS_MAIN(TstLongRun)
#include "tst_longrun.moc"
