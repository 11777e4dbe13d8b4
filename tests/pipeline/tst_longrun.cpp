#include <QtTest>

#include "LxAdjustingTask.h"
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
    controller.reset();
    // The adjusting task too, with a preview, whose results cross threads by
    // signal and whose runs are superseded half way.
    LxAdjustingTask task(photo);
    task.setPreviewLongEdge(qMax(size.width(), size.height()) / 2);
    QSignalSpy finished(&task, &LxAdjustingTask::resultReady);
    for (int i = 0; i < runs; ++i) {
        const RandomEdit edit = randomEdit(random);
        task.request(LxEffect{edit.lomo, edit.cv, edit.denoise}, edit.changeKind);
        if (i % 7 == 0) QVERIFY(task.waitForIdle(60000));
    }
    QVERIFY(task.waitForIdle(60000));
    QVERIFY(finished.count() >= 1);
}

QTEST_GUILESS_MAIN(TstLongRun)
#include "tst_longrun.moc"
