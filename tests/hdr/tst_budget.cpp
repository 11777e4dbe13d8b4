/*
 * Tests the pixel budget that refuses oversized frames. budgetBoundary checks lxWithinPixelBudget
 * directly, with sizes around kLxPixelBudget, zero and negative sides, and a product beyond 64
 * bits. forgedFrameRefused rewrites a real JPEG's frame size with withFrameSize and writes one to
 * three copies. It expects the global controller's beginAnalyse to return LxHDRTooLarge with no
 * images and a failure text naming the first file and its size. A normal analysis afterwards must
 * leave failureText empty.
 */
#include <QtTest>

#include "LxHDREngineController.h"
#include "LxPixelBudget.h"
#include "forgedjpeg.h"
#include "velmoratestdata.h"

#include <QTemporaryDir>

// Photos whose headers claim more pixels than any camera makes are refused
// before decoding, naming the file; the analysis never reaches the
// conversions that such sizes used to overflow.
class TstPixelBudget : public QObject {
    Q_OBJECT
private slots:
    void budgetBoundary_data();
    void budgetBoundary();
    void forgedFrameRefused_data();
    void forgedFrameRefused();

private:
    // Lives as long as the test object, so the forged files of every row sit in one directory.
    QTemporaryDir m_dir;
};

void TstPixelBudget::budgetBoundary_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<bool>("within");
    QTest::newRow("100 MP camera") << qint64(11648) << qint64(8736) << true;
    // A width of kLxPixelBudget / 1000 times 1000 rows is the within row; one more row adds a
    // whole width of pixels and must fall outside.
    QTest::newRow("exactly the budget") << qint64(kLxPixelBudget / 1000) << qint64(1000) << true;
    QTest::newRow("one row over") << qint64(kLxPixelBudget / 1000) << qint64(1001) << false;
    QTest::newRow("16385 squared") << qint64(16385) << qint64(16385) << false;
    QTest::newRow("65500 squared") << qint64(65500) << qint64(65500) << false;
    // 2^40 × 2^40 is 2^80, which no qint64 holds, so the check must refuse it without trusting the
    // raw product.
    QTest::newRow("product overflows 64 bits") << (qint64(1) << 40) << (qint64(1) << 40) << false;
    // A zero or negative side counts as outside the budget.
    QTest::newRow("empty") << qint64(0) << qint64(100) << false;
    QTest::newRow("negative") << qint64(-5) << qint64(-5) << false;
}

void TstPixelBudget::budgetBoundary() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(bool, within);
    QCOMPARE(lxWithinPixelBudget(width, height), within);
}

void TstPixelBudget::forgedFrameRefused_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("copies");
    // 187 KB; used to take 26 s and 8 GB in Single Photo Mode.
    QTest::newRow("single, 32768 squared")
        << "brackets/frobisher_tripod_3/IMG_2600.jpg" << 32768 << 1;
    QTest::newRow("single, 16385 squared")
        << "brackets/frobisher_tripod_3/IMG_2600.jpg" << 16385 << 1;
    // Used to crash in the exposure estimate: libyuv's row size overflowed.
    QTest::newRow("bracketing, 32768 squared") << "bad/exif_endless_loop_1x1.jpg" << 32768 << 2;
    QTest::newRow("bracketing, 65500 squared") << "bad/exif_endless_loop_1x1.jpg" << 65500 << 3;
}

void TstPixelBudget::forgedFrameRefused() {
    QFETCH(QString, source);
    QFETCH(int, side);
    QFETCH(int, copies);
    VELMORA_REQUIRE_TESTDATA(velmoraTestData(source));
    const QByteArray forged = withFrameSize(velmoraTestDataBytes(source), side, side);
    QVERIFY(!forged.isEmpty());
    QList<QString> files;
    for (int i = 0; i < copies; ++i) {
        QFile file(m_dir.filePath(QStringLiteral("forged_%1_%2.jpg").arg(side).arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(forged), forged.size());
        files << file.fileName();
    }
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    QList<QImage> images;
    // The refusal must hold whether one, two or three forged copies are passed, and no image is
    // handed back.
    QCOMPARE(controller->beginAnalyse(files, images), int(LxHDRTooLarge));
    QVERIFY(images.isEmpty());
    const QString text = controller->failureText;
    QVERIFY2(text.contains(QFileInfo(files.first()).fileName()), qPrintable(text));
    // The size appears as side × side with the multiplication sign, e.g. "32768 × 32768".
    QVERIFY2(text.contains(QStringLiteral("%1 × %1").arg(side)), qPrintable(text));

    // The next analysis starts without the old message.
    VELMORA_REQUIRE_TESTDATA(velmoraTestData("bad/exif_endless_loop_1x1.jpg"));
    // The controller is the global instance, so this passing run shows that the message of the
    // refused run is cleared rather than carried over.
    QCOMPARE(controller->beginAnalyse({velmoraTestData("bad/exif_endless_loop_1x1.jpg")}, images),
             int(LxHDRSuccess));
    QVERIFY(controller->failureText.isEmpty());
}

QTEST_GUILESS_MAIN(TstPixelBudget)
#include "tst_budget.moc"
