#include <QtTest>

#include "LxHdrExport.h"
#include "LxImageExport.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Noise does not compress: every format's file is far over the size limit.
QImage noisyImage() {
    QImage image(256, 192, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(image.scanLine(y)),
                         image.bytesPerLine() / sizeof(quint32));
    return image;
}

// The child's part: export to argv[2] and print the message; exit 0 when
// the export reported its failure.
int exportInChild(const QString& path) {
    QString error;
    bool written;
    if (LxImageExport::isRadianceMapFile(path)) {
        cv::Mat map(192, 256, CV_32FC3);
        cv::randu(map, 0.0f, 8.0f); // OpenCV's fixed seed: the same map every run
        written = LxImageExport::writeRadianceMap(map, path, &error);
    } else if (LxHdrExport::isHdrFile(path)) {
        cv::Mat map(192, 256, CV_32FC3);
        cv::randu(map, 0.0f, 8.0f);
        written = LxHdrExport::write(map, path, LxHdrExportOptions(), &error);
    } else {
        written = LxImageExport::writeImage(noisyImage(), path, &error);
    }
    std::fputs(qPrintable(error), stdout);
    return written ? 1 : 0;
}

// Files of at most 16 KiB, as on a disk with that much room left; a write
// beyond it fails with EFBIG instead of killing the process.
void limitFileSize() {
    struct rlimit limit {
        16384, 16384
    };
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}
} // namespace

// A save that cannot complete (a full disk, a folder that is gone) leaves
// the user's earlier file as it was, no partial file beside it, and says
// which file failed and why. The disk fills up in a child process.
class TstSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsEarlierFile_data();
    void fullDiskKeepsEarlierFile();
    void missingFolderNamed();
};

void TstSaveFaults::fullDiskKeepsEarlierFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("jpeg") << "result.jpg"
                          << "File too large";
    QTest::newRow("png") << "result.png"
                         << "File too large";
    QTest::newRow("tiff") << "result.tiff"
                          << "File too large";
    QTest::newRow("bmp") << "result.bmp"
                         << "File too large";
    // Written straight beside the target, so the system's reason comes through.
    QTest::newRow("radiance map") << "result.hdr"
                                  << "File too large";
    QTest::newRow("hdr avif") << "result.avif"
                              << "File too large";
    QTest::newRow("hdr jpeg xl") << "result.jxl"
                                 << "File too large";
}

void TstSaveFaults::fullDiskKeepsEarlierFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray earlier("the user's earlier export");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QProcess child;
    // OpenCV's Radiance writer leaks its row buffer when a write fails; that
    // is theirs, and the sanitizer build's leak report must not hide the
    // exit code that says how our export ended.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.setChildProcessModifier(limitFileSize);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export"), path});
    QVERIFY(child.waitForFinished(60000));
    const QString message = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, "the export reported success on a full disk");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY2(message.contains(name) && message.contains(reason), qPrintable(message));
}

void TstSaveFaults::missingFolderNamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unmounted/result.jpg"));
    QString error;
    QVERIFY(!LxImageExport::writeImage(noisyImage(), path, &error));
    QVERIFY2(error.contains(QStringLiteral("result.jpg")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--export")
        return exportInChild(QString::fromLocal8Bit(argv[2]));
    TstSaveFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefaults.moc"
