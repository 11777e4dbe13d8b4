/*
 * Checks how decoder warnings are handled, in two ways. A data-driven table passes warning texts
 * to LxDecodeWatch::saysDataMissing and compares its verdict with the expected one. A threaded
 * test decodes a whole JPEG and a cut copy at the same time through
 * LxHDREngineController::decodeImage. initTestCase must run first, because it writes both files
 * into the temporary directory the other tests read.
 */
#include <QtTest>

#include "LxDecodeWatch.h"
#include "LxHDREngineController.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

// Decoder warnings belong to the decode that raised them: a damaged photo
// fails, a sound one decoded at the same moment on another thread does not,
// and warnings about merely extra data never fail a photo.
class TstDecodeWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void warningsThatFail_data();
    void warningsThatFail();
    void attributedPerThread();

private:
    QTemporaryDir m_dir;
    QString m_good, m_cut;
};

void TstDecodeWatch::initTestCase() {
    // Every byte of each row, up to bytesPerLine rather than width, gets a seeded random value, so
    // the JPEG is mostly compressed scan data and a cut at one third falls inside it.
    QImage image(480, 320, QImage::Format_RGB888);
    QRandomGenerator random{7};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.bytesPerLine(); ++x)
            image.scanLine(y)[x] = uchar(random.bounded(256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "jpeg", 90));
    m_good = m_dir.filePath(QStringLiteral("good.jpg"));
    m_cut = m_dir.filePath(QStringLiteral("cut.jpg"));
    for (const auto& [path, bytes] :
         {std::pair{m_good, jpeg}, std::pair{m_cut, jpeg.left(jpeg.size() / 3)}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

void TstDecodeWatch::warningsThatFail_data() {
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("missing");
    QTest::newRow("file ends early") << "Premature end of JPEG file" << true;
    QTest::newRow("segment ends early")
        << "Corrupt JPEG data: premature end of data segment" << true;
    QTest::newRow("resync") << "Corrupt JPEG data: found marker 0x9f instead of RST4" << true;
    // These last two rows are warnings about extra or unrecognised data, which must not count as
    // missing data.
    QTest::newRow("extra bytes") << "Corrupt JPEG data: 7 extraneous bytes before marker 0xdb"
                                 << false;
    QTest::newRow("unknown JFIF revision") << "Warning: unknown JFIF revision number 2.01" << false;
}

void TstDecodeWatch::warningsThatFail() {
    QFETCH(QString, warning);
    QFETCH(bool, missing);
    QCOMPARE(LxDecodeWatch::saysDataMissing(warning), missing);
}

void TstDecodeWatch::attributedPerThread() {
    // Twenty rounds repeat the race, giving warnings from the cut decode many chances to be
    // wrongly charged to the sound decode running beside it.
    for (int round = 0; round < 20; ++round) {
        QFuture<bool> good = QtConcurrent::run(
            [this] { return !LxHDREngineController::decodeImage(m_good).isNull(); });
        QFuture<QString> cut = QtConcurrent::run([this] {
            QString failure;
            LxHDREngineController::decodeImage(m_cut, &failure);
            return failure;
        });
        QVERIFY(good.result());
        // The failure text must name the cut file in quotes, and the check message prints whatever
        // text came back.
        QVERIFY2(cut.result().contains(QStringLiteral("\"cut.jpg\"")), qPrintable(cut.result()));
    }
}

QTEST_GUILESS_MAIN(TstDecodeWatch)
#include "tst_decodewatch.moc"
