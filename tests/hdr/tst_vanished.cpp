/*
 * Writes one or three small JPEG files into a temporary folder, damages one of them in one of six
 * ways, then runs the HDR analysis thread over the whole list. It then checks that the thread
 * emitted exactly one finished signal, carrying two null images and the read-failure code. The
 * data function pairs each fault with two cases: a single photo, and the middle photo of three.
 * The controller is the shared global instance, and the thread object is waited on before the test
 * deletes it itself.
 */
#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHDRThread.h"

#include <QImageWriter>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// Rows carry these values as plain ints, and the test casts them back to Fault before the switch.
enum Fault { Deleted, FolderGone, Unreadable, Emptied, Truncated, NowAFolder };

// A small photo with some texture, as JPEG bytes.
QByteArray photoBytes(int seed) {
    // The seed moves only the red channel, by 40 per seed, so each file differs. For example, at x
    // = 95 with seed 2, red is (285 + 80) & 255 = 109.
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + seed * 40) & 255, (y * 4) & 255, (x + y) & 255));
    QByteArray bytes;
    // The buffer writes into bytes, so the encoded JPEG is in the returned array once write
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}
} // namespace

// Files chosen on the import page can change before Next is pressed: the
// analysis then ends with the read-failure code (the main window's "cannot
// be opened" message), emits null images, and nothing crashes.
class TstVanishedFiles : public QObject {
    Q_OBJECT
private slots:
    void analysisEndsWithReadFailure_data();
    void analysisEndsWithReadFailure();
};

void TstVanishedFiles::analysisEndsWithReadFailure_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("which");
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {{"deleted", Deleted},
                  {"folder unmounted", FolderGone},
                  {"permissions removed", Unreadable},
                  {"emptied", Emptied},
                  {"cut short", Truncated},
                  {"replaced by a folder", NowAFolder}};
    for (const auto& f : faults) {
        QTest::addRow("single photo, %s", f.name) << int(f.fault) << 1 << 0;
        QTest::addRow("bracketing, second of three %s", f.name) << int(f.fault) << 3 << 1;
    }
}

void TstVanishedFiles::analysisEndsWithReadFailure() {
    QFETCH(int, fault);
    QFETCH(int, count);
    QFETCH(int, which);
    if (fault == Unreadable && geteuid() == 0)
        QSKIP("running as root: removing read permission does not stop root reading");
    QTemporaryDir dir;
    // The photos sit in a subfolder so that FolderGone can remove all of them while the temporary
    // directory itself stays.
    QVERIFY(QDir(dir.path()).mkdir("card"));
    QList<QString> files;
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QStringLiteral("card/IMG_%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photoBytes(i));
        files << file.fileName();
    }
    // What happened between import and Next.
    const QString victim = files[which];
    switch (Fault(fault)) {
    case Deleted:
        QVERIFY(QFile::remove(victim));
        break;
    case FolderGone:
        QVERIFY(QDir(dir.filePath("card")).removeRecursively());
        break;
    case Unreadable:
        // Empty permissions clear every bit, so a non-root process cannot open the file for
        // reading.
        QVERIFY(QFile::setPermissions(victim, QFileDevice::Permissions()));
        break;
    case Emptied:
        QVERIFY(QFile::resize(victim, 0));
        break;
    case Truncated:
        // Only the first 200 bytes of the JPEG remain.
        QVERIFY(QFile::resize(victim, 200));
        break;
    case NowAFolder:
        QVERIFY(QFile::remove(victim));
        // The same path now exists, but as a directory.
        QVERIFY(QDir().mkdir(victim));
        break;
    }

    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    LxHDRThread* thread = new LxHDRThread(controller, files);
    // With auto-delete off, the object survives the run, so wait and the delete at the end still
    // have a valid pointer.
    thread->setAutoDelete(false);
    // The spy is attached before start so that an early emission is not missed.
    QSignalSpy finished(thread, &LxHDRThread::threadFinished);
    thread->start();
    // The 60-second bound turns a hang into a failure instead of a blocked test run.
    QVERIFY(thread->wait(60000));
    QCOMPARE(finished.count(), 1);
    const QList<QVariant> args = finished.takeFirst();
    QVERIFY(args.at(0).value<QImage>().isNull());
    QVERIFY(args.at(1).value<QImage>().isNull());
    QCOMPARE(args.at(2).toInt(), int(LxHDRReadFailed));
    delete thread;
}

QTEST_GUILESS_MAIN(TstVanishedFiles)
#include "tst_vanished.moc"
