/*
 * Runs the built launcher as a child process from a temporary working directory, reached three
 * ways: as built, through a symbolic link in that directory, or as a lone copy with no program
 * beside it. Each row compares the exit code and looks for a given substring in stdout and in
 * stderr; an empty substring always matches.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The velmora-hdr command starts the program beside it in its own place.
class TstLauncher : public QObject {
    Q_OBJECT
private slots:
    void startsTheProgramBesideIt_data();
    void startsTheProgramBesideIt();
};

void TstLauncher::startsTheProgramBesideIt_data() {
    QTest::addColumn<QString>("how"); // how the launcher is reached
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    // Columns: how the launcher is reached, its arguments, the expected exit code, and the text
    // that stdout and stderr must contain.
    QTest::newRow("as built") << "built" << QStringList{"--version"} << 0 << "Velmora HDR"
                              << "";
    // /usr/local/bin/velmora-hdr -> /opt/velmora/bin/velmora-hdr, say.
    QTest::newRow("through a link elsewhere")
        << "link" << QStringList{"--version"} << 0 << "Velmora HDR"
        << "";
    // Each argument arrives whole and the program's own exit status comes back.
    QTest::newRow("arguments and status pass through")
        << "built" << QStringList{"merge", "-o", "out dir/é.jpg", "no such é.jpg", "b c.jpg"} << 1
        << ""
        << "\"no such é.jpg\" cannot be opened";
    // A copy alone in an empty folder cannot find its program and exits 127.
    QTest::newRow("no program beside it") << "copy" << QStringList{"--version"} << 127 << ""
                                          << "cannot start ";
}

void TstLauncher::startsTheProgramBesideIt() {
    QFETCH(QString, how);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The launcher path compiled into the test.
    QString launcher = QStringLiteral(VELMORA_LAUNCHER);
    if (how == "link") {
        // The link lives in the temporary directory, so the launcher has to resolve it to find the
        // program beside the real file.
        QVERIFY(QFile::link(launcher, dir.filePath("velmora-hdr")));
        launcher = dir.filePath("velmora-hdr");
    } else if (how == "copy") {
        QVERIFY(QFile::copy(launcher, dir.filePath("velmora-hdr")));
        launcher = dir.filePath("velmora-hdr");
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(launcher, arguments);
    // Allows up to 60 s; a timeout or a failure to start fails the row.
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A crash fails the row even if its exit code happens to match.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(out.contains(stdoutHas), qPrintable(out));
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
    // A missing program is named where it was looked for.
    if (how == "copy") QVERIFY2(err.contains(dir.filePath("velmora-hdr-bin")), qPrintable(err));
}

QTEST_GUILESS_MAIN(TstLauncher)
#include "tst_launcher.moc"
