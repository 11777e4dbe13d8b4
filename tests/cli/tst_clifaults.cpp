#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {
// Files of at most 16 KiB, as on a disk with that much room left; a write
// beyond it fails with EFBIG instead of killing the process.
void limitFileSize() {
    struct rlimit limit {
        16384, 16384
    };
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

// Noise: the exported JPEG is far larger than the room left.
QImage noisyPhoto() {
    QImage image(320, 240, QImage::Format_RGB888);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.bytesPerLine(); ++x)
            image.scanLine(y)[x] = uchar(random.bounded(256));
    return image;
}
} // namespace

// The command line's export on a full disk: the earlier file at the output
// path is intact, nothing partial is left, the exit code says it failed and
// standard error names the file and the reason.
class TstCliFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsEarlierOutput();
};

void TstCliFaults::fullDiskKeepsEarlierOutput() {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(noisyPhoto().save(input, "jpeg", 95));
    const QString output = dir.filePath(QStringLiteral("result.jpg"));
    const QByteArray earlier("the result of yesterday's run");
    {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.setChildProcessModifier(limitFileSize);
    process.start(QStringLiteral(VELMORA_EXECUTABLE),
                  {QStringLiteral("merge"), QStringLiteral("-o"), output, input});
    QVERIFY(process.waitForFinished(300000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() != 0, qPrintable(err));

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("photo.jpg"), QStringLiteral("result.jpg")}));
    QVERIFY2(err.contains(QStringLiteral("result.jpg")) &&
                 err.contains(QStringLiteral("File too large")),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TstCliFaults)
#include "tst_clifaults.moc"
