/*
 * Runs the Velmora command line as a child process with no display, against outputs that would
 * overwrite something and against damaged, odd or repeated inputs, then checks its exit code, its
 * standard error and the files it left behind. One call of the library export,
 * LxImageExport::writeImage, is made directly. Small helpers build seeded noisy JPEGs, write and
 * read files, and list entries, including the temporaries whose names contain ".velmora-".
 * initTestCase must run first: it fills m_dir with IMG.jpg, which several tests read. Most other
 * tests work in their own QTemporaryDir. The codes checked are 0 for success, 1 for a failed
 * input, 2 for a refused call, -2 for a crash and -1 for a run that never finished.
 */
#include <QtTest>
#include "forgedjpeg.h"
#include "velmoratestdata.h"

#include "LxImageExport.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The command line (and the export under the window's Save) against
// careless and hostile input: no source photo and no existing file of the
// user is ever replaced, damaged frames end with a message naming them, and
// nothing aborts or is left half written.
namespace {
// Outcome of one run: code stays -1 if the process never finished within the wait, and is -2 if it
// died instead of exiting; out and err are its whole standard output and error, decoded as UTF-8.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Starts from the current environment and drops the three variables, so the child finds no display
// server and must take its display-less path; noDisplayNeverAborts relies on this.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

// Starts the executable in dir and blocks for up to 300000 ms (five minutes). On a timeout or a
// failed start it returns the default Run with code -1 and empty text, so a hang fails every
// comparison against 0, 1 or 2. Both streams are read only once the process has ended.
Run velmora(const QStringList& arguments, const QString& dir,
            const QProcessEnvironment& env = withoutDisplay()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
    Run run;
    if (!process.waitForFinished(300000)) return run;
    // A crash (abort, segfault) is reported as -2, never as an exit code.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A noisy photo: its JPEG has data all the way through, so a cut anywhere
// loses real rows.
QByteArray noisyJpeg(int width, int height, int seed) {
    // Every byte of every row, padding included, gets a value from 64 to 191 drawn from a
    // generator seeded with seed, so equal seeds give equal images; for width 160 that is 480
    // bytes per row. The result is saved at quality 90.
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < image.bytesPerLine(); ++x)
            image.scanLine(y)[x] = uchar(64 + random.bounded(128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg", 90);
    return bytes;
}

// Opening with WriteOnly truncates an existing file; success needs the open and a write of every
// byte.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files the runs left in `dir`, hidden ones (temporaries) included.
QStringList entries(const QString& dir) {
    // Hidden picks up dot-named temporaries and System picks up fifos and sockets; sorting by name
    // keeps list comparisons stable.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A listening UNIX socket at `path`.
bool bindSocket(const QString& path, int* fd) {
    // The zeroed address and the >= check together leave at least one terminating zero in
    // sun_path; longer paths are refused before any socket is made. bind creates the socket file
    // at path, and the caller closes *fd.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (size_t(native.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    *fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return *fd >= 0 && ::bind(*fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// Names containing ".velmora-" mark temporaries; each test that calls this requires an empty list
// after a refusal, a failure or a signal.
QStringList leftovers(const QString& dir) {
    return entries(dir).filter(QStringLiteral(".velmora-"));
}
} // namespace

// m_dir and m_photo are set once in initTestCase and read by later slots, so those slots depend on
// it having passed.
class TstDataSafety : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Outputs that would destroy something.
    void outputIsAnInput_data();
    void outputIsAnInput();
    void outputIsNotARegularFile_data();
    void outputIsNotARegularFile();
    void unwritableFormatRefusedBeforeWork();
    void saveOntoSourceRefused();
    void racingBatchesKeepEveryResult();
    void batchSkipsItsOwnResults();

    // Damaged input reported as a failure.
    void damagedFramesFail_data();
    void damagedFramesFail();
    void extraDataStillDecodes();
    void truncatedRawRefused();
    void inputsThatAreNotFiles();
    void samePhotoTwiceCountsOnce();

    // Crashes and leftovers around the command line.
    void noDisplayNeverAborts_data();
    void noDisplayNeverAborts();
    void doubleDashEndsOptions();
    void radianceMapWithoutTemporaryFolder();
    void signalLeavesNoPartialFile_data();
    void signalLeavesNoPartialFile();

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_photo; // a small decodable photo in m_dir
};

void TstDataSafety::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_photo = m_dir.filePath(QStringLiteral("IMG.jpg"));
    QVERIFY(writeFile(m_photo, noisyJpeg(160, 120, 1)));
}

// Five spellings of the one source file. The relative rows resolve against m_dir, because velmora
// runs with m_dir as its working directory.
void TstDataSafety::outputIsAnInput_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("same spelling") << "IMG.jpg";
    QTest::newRow("dot slash") << "./IMG.jpg";
    QTest::newRow("absolute path") << m_photo;
    QTest::newRow("symlink to it") << "link.jpg";
    QTest::newRow("hard link to it") << "hard.jpg";
}

// Both links are removed first, since QFile::link and ::link fail when the name exists and each
// data row recreates them. The hard link shares the photo's inode, so only a check on the file's
// identity, not on its path, can tell it is the source.
void TstDataSafety::outputIsAnInput() {
    QFETCH(QString, output);
    QFile::remove(m_dir.filePath("link.jpg"));
    QFile::remove(m_dir.filePath("hard.jpg"));
    QVERIFY(QFile::link(m_photo, m_dir.filePath("link.jpg")));
    QCOMPARE(::link(QFile::encodeName(m_photo).constData(),
                    QFile::encodeName(m_dir.filePath("hard.jpg")).constData()),
             0);
    const QByteArray before = readFile(m_photo);
    const Run run = velmora({"merge", "-o", output, "IMG.jpg"}, m_dir.path());
    // A refusal, exit 2, whose message names both the output as given and the source.
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(output) && run.err.contains(QStringLiteral("IMG.jpg")),
             qPrintable(run.err));
    QCOMPARE(readFile(m_photo), before);
    // The symlink must still be a link, not replaced by a regular file written in its place.
    QVERIFY(QFileInfo(m_dir.filePath("link.jpg")).isSymLink());
}

void TstDataSafety::outputIsNotARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("symlink to a device") << "device link";
    QTest::newRow("folder") << "folder";
}

// Each row puts a different non-regular object at out.jpg in a fresh folder; the socket's
// descriptor stays open until the end so the socket stays bound.
void TstDataSafety::outputIsNotARegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.jpg"));
    int socketFd = -1;
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
    else if (kind == QLatin1String("socket"))
        QVERIFY(bindSocket(output, &socketFd));
    else if (kind == QLatin1String("device link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), output));
    else
        QVERIFY(QDir().mkdir(output));
    const Run run = velmora({"merge", "-o", output, m_photo}, dir.path());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("not a regular file")), qPrintable(run.err));
    const QFileInfo after(output);
    // isFile follows links, and /dev/null is not a regular file, so this fails only when a regular
    // file now stands at the path.
    QVERIFY(!after.isFile() || after.isSymLink());
    if (kind == QLatin1String("device link")) QCOMPARE(after.symLinkTarget(), "/dev/null");
    QCOMPARE(leftovers(dir.path()), QStringList());
    if (socketFd >= 0) ::close(socketFd);
}

// The header claims 8000 by 8000 pixels, 64,000,000 in all, while the data behind it is only 64 by
// 48. Exit 2 naming ".gif" and no out.gif show the extension was rejected.
void TstDataSafety::unwritableFormatRefusedBeforeWork() {
    // A forged 64 MP frame would take seconds to decode: the refusal comes first.
    const QString forged = m_dir.filePath(QStringLiteral("forged.jpg"));
    QVERIFY(writeFile(forged, withFrameSize(noisyJpeg(64, 48, 2), 8000, 8000)));
    const Run run = velmora({"merge", "-o", "out.gif", forged}, m_dir.path());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral(".gif")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("out.gif")));
}

// The output is the source spelled with "./", so the comparison has to go past the text of the
// path. The last call, with the same options, shows the refusal is tied to that path; it leaves
// other.jpg in m_dir.
void TstDataSafety::saveOntoSourceRefused() {
    // The window's Save goes through the same export with the result's sources.
    const QByteArray before = readFile(m_photo);
    LxExportOptions options;
    options.sourceFiles = {m_photo};
    QString error;
    QImage result(32, 24, QImage::Format_RGB888);
    result.fill(Qt::red);
    QVERIFY(!LxImageExport::writeImage(result, m_dir.filePath("./IMG.jpg"), &error, options));
    QVERIFY2(error.contains(QStringLiteral("IMG.jpg")), qPrintable(error));
    QCOMPARE(readFile(m_photo), before);
    QVERIFY(LxImageExport::writeImage(result, m_dir.filePath("other.jpg"), &error, options));
}

// Each round uses a fresh folder with three inputs and --group 1, so each run makes three results.
// Six files in out means neither run took or overwrote a name the other chose. Absolute paths are
// used because no working directory is set.
void TstDataSafety::racingBatchesKeepEveryResult() {
    // Two runs into one folder at once, the same sets each: every result of
    // both must be there, under its own name. Repeated, as a race needs luck.
    for (int round = 0; round < 4; ++round) {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("in"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("in/shot_%1.jpg").arg(i)),
                              noisyJpeg(96, 64, 10 + i)));
        const QStringList arguments{"batch", "--group",           "1",
                                    "-o",    dir.filePath("out"), dir.filePath("in")};
        QProcess first, second;
        for (QProcess* p : {&first, &second}) {
            p->setProcessEnvironment(withoutDisplay());
            p->start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
        }
        QVERIFY(first.waitForFinished(120000) && second.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QStringList results = entries(dir.filePath("out"));
        QCOMPARE(results.size(), 6);
        for (const QString& name : results)
            QVERIFY2(!QImage(dir.filePath("out/" + name)).isNull(), qPrintable(name));
    }
}

// The first run writes shot_0_hdr.jpg and shot_1_hdr.jpg next to the two inputs, making four
// files. After the rename, the second run must skip renamed.jpg and shot_1_hdr.jpg as results. It
// then writes shot_0_hdr.jpg again, now free, and shot_1_hdr_1.jpg, suffixed because
// shot_1_hdr.jpg is taken, making six.
void TstDataSafety::batchSkipsItsOwnResults() {
    QTemporaryDir dir;
    for (int i = 0; i < 2; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("shot_%1.jpg").arg(i)),
                          noisyJpeg(96, 64, 20 + i)));
    const Run first = velmora({"batch", "--group", "1", "-o", dir.path(), dir.path()}, dir.path());
    QCOMPARE(first.code, 0);
    QCOMPARE(entries(dir.path()).size(), 4);
    // Renamed, a result is still known by its own tag.
    QVERIFY(QFile::rename(dir.filePath("shot_0_hdr.jpg"), dir.filePath("renamed.jpg")));
    const Run second = velmora({"batch", "--group", "1", "-o", dir.path(), dir.path()}, dir.path());
    QCOMPARE(second.code, 0);
    QVERIFY2(second.err.contains(QStringLiteral("skipped 2 results")), qPrintable(second.err));
    QCOMPARE(entries(dir.path()).size(), 6);
    QVERIFY(QFileInfo::exists(dir.filePath("shot_0_hdr.jpg")));
    QVERIFY(QFileInfo::exists(dir.filePath("shot_1_hdr_1.jpg")));
}

void TstDataSafety::damagedFramesFail_data() {
    QTest::addColumn<QByteArray>("frame");
    const QByteArray whole = noisyJpeg(320, 240, 3);
    for (double part : {0.1, 0.5, 0.9, 0.99})
        QTest::addRow("cut at %d %%", int(part * 100)) << whole.left(int(whole.size() * part));
    QTest::newRow("forged frame header") << withFrameSize(whole, 6000, 6000);
}

// Exit 1, a message naming damaged.jpg but not out.jpg, and no out.jpg. The second input list
// shows that one damaged frame fails the whole bracket rather than being dropped from it.
void TstDataSafety::damagedFramesFail() {
    QFETCH(QByteArray, frame);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("damaged.jpg"), frame));
    QVERIFY(writeFile(dir.filePath("good1.jpg"), noisyJpeg(320, 240, 4)));
    QVERIFY(writeFile(dir.filePath("good2.jpg"), noisyJpeg(320, 240, 5)));
    // Alone and as one frame of a bracket.
    for (const QStringList& inputs :
         {QStringList{"damaged.jpg"}, QStringList{"good1.jpg", "damaged.jpg", "good2.jpg"}}) {
        const Run run = velmora(QStringList{"merge", "-o", "out.jpg"} + inputs, dir.path());
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("damaged.jpg")) &&
                     !run.err.contains(QStringLiteral("out.jpg")),
                 qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(dir.filePath("out.jpg")));
    }
}

// The photo must merge with exit 0 into an image of exactly 1152 by 2048, so no part of its frame
// may be lost or refused.
void TstDataSafety::extraDataStillDecodes() {
    const QString photo = velmoraTestData("bad/samsung_extraneous_bytes_orient6.jpg");
    VELMORA_REQUIRE_TESTDATA(photo);
    QTemporaryDir dir;
    const Run run = velmora({"merge", "-o", "out.jpg", photo}, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(QImage(dir.filePath("out.jpg")).size(), QSize(1152, 2048));
}

// Keeps the first two fifths of the file: 10,000,000 bytes become 4,000,000. A readable preview
// must not stand in for it, so the run fails with exit 1 and names the file. The test is skipped
// when the sample is absent.
void TstDataSafety::truncatedRawRefused() {
    // LibRaw refuses it; the TIFF reader would hand back its small preview.
    const QByteArray raw = velmoraTestDataBytes("raw/Canon_EOS30D_IMG_5952.CR2");
    if (raw.isEmpty()) QSKIP("raw/Canon_EOS30D_IMG_5952.CR2 not found; see testdata/MANIFEST.md");
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("IMG_5952.CR2"), raw.left(raw.size() * 2 / 5)));
    const Run run = velmora({"merge", "-o", "out.jpg", "IMG_5952.CR2"}, dir.path());
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("IMG_5952.CR2")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.filePath("out.jpg")));
}

// Opening a fifo for reading waits for a writer, so the run has to check the file's kind before
// opening it and end with 1. The root check comes after the fifo part, so that part runs for every
// user.
void TstDataSafety::inputsThatAreNotFiles() {
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600), 0);
    const Run fifo = velmora({"merge", "-o", "out.jpg", "fifo.jpg"}, dir.path());
    QCOMPARE(fifo.code, 1); // a hang would time out as -1
    QVERIFY2(fifo.err.contains(QStringLiteral("fifo.jpg")) &&
                 fifo.err.contains(QStringLiteral("not a regular file")),
             qPrintable(fifo.err));
    if (::geteuid() == 0) QSKIP("running as root: a file's permissions do not stop its reading");
    QVERIFY(writeFile(dir.filePath("locked.jpg"), noisyJpeg(64, 48, 6)));
    // Only the owner's write bit is left, so the owner cannot read the file.
    QVERIFY(QFile::setPermissions(dir.filePath("locked.jpg"), QFileDevice::WriteOwner));
    const Run locked = velmora({"merge", "-o", "out.jpg", "locked.jpg"}, dir.path());
    QCOMPARE(locked.code, 1);
    QVERIFY2(locked.err.contains(QStringLiteral("locked.jpg: Permission denied")) ||
                 locked.err.contains(QStringLiteral("Permission denied")),
             qPrintable(locked.err));
}

// a.jpg, ./a.jpg and the symlink alias.jpg are one file. Two "same photo" notes and an output 96
// wide show it was merged as a single frame.
void TstDataSafety::samePhotoTwiceCountsOnce() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.jpg"), noisyJpeg(96, 64, 7)));
    QVERIFY(QFile::link(dir.filePath("a.jpg"), dir.filePath("alias.jpg")));
    // One photo under three names is a single photo, not a bracket of three.
    const Run run =
        velmora({"merge", "-o", "out.jpg", "a.jpg", "./a.jpg", "alias.jpg"}, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(run.err.count(QStringLiteral("same photo")), 2);
    QCOMPARE(QImage(dir.filePath("out.jpg")).width(), 96);

    // Batch groups what is left, so the sets do not shift.
    QVERIFY(QDir().mkpath(dir.filePath("in")));
    for (int i = 0; i < 2; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("in/b%1.jpg").arg(i)),
                          noisyJpeg(96, 64, 30 + i)));
    // The folder yields b0 and b1, and the two extra arguments name them again. Once duplicates
    // are dropped, two photos form a single group of 2, so out holds only b0_hdr.jpg; four entries
    // would have made two sets.
    const Run batch = velmora(
        {"batch", "--group", "2", "-o", "out", "in", "in/b0.jpg", "./in/b1.jpg"}, dir.path());
    QVERIFY2(batch.code == 0, qPrintable(batch.err));
    QCOMPARE(entries(dir.filePath("out")), QStringList{"b0_hdr.jpg"});
}

// With no display, each call must exit 2 and name the cause: "display" for a bare call, the
// unknown word for a bad command, and the file for a photo that would open the window.
void TstDataSafety::noDisplayNeverAborts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("bare call") << QStringList() << "display";
    QTest::newRow("misspelt command")
        << QStringList{"mergex", "-o", "x.jpg", "IMG.jpg"} << "mergex";
    QTest::newRow("upper-case command") << QStringList{"MERGE"} << "MERGE";
    QTest::newRow("a photo for the window") << QStringList{"IMG.jpg"} << "IMG.jpg";
}

void TstDataSafety::noDisplayNeverAborts() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = velmora(arguments, m_dir.path());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
}

// A file named -h.jpg after "--" must be taken as an input, not as a request for help, so no usage
// text is printed and out.jpg decodes.
void TstDataSafety::doubleDashEndsOptions() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("-h.jpg"), noisyJpeg(96, 64, 8)));
    const Run run = velmora({"merge", "-o", "out.jpg", "--", "-h.jpg"}, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(!run.out.contains(QStringLiteral("Usage")));
    QVERIFY(!QImage(dir.filePath("out.jpg")).isNull());
}

// Three flat grey PNG frames at levels 40, 110 and 180. TMPDIR and OPENCV_TEMP_PATH both point at
// a folder that does not exist, and both .exr and .hdr maps must still be written with some
// content.
void TstDataSafety::radianceMapWithoutTemporaryFolder() {
    QTemporaryDir dir;
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        QImage image(96, 64, QImage::Format_RGB888);
        image.fill(QColor(40 + 70 * i, 40 + 70 * i, 40 + 70 * i));
        frames << QStringLiteral("f%1.png").arg(i);
        QVERIFY(image.save(dir.filePath(frames.last())));
    }
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/nonexistent/velmora"));
    env.insert(QStringLiteral("OPENCV_TEMP_PATH"), QStringLiteral("/nonexistent/velmora"));
    for (const char* name : {"map.exr", "map.hdr"}) {
        const Run run = velmora(QStringList{"merge", "-o", name} + frames, dir.path(), env);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(QFileInfo(dir.filePath(name)).size() > 0);
    }
    // A folder that takes no file: a message, no abort, nothing left anywhere.
    QDir().mkpath(dir.filePath("locked"));
    // Read and search only, so no file can be created inside. Root ignores this, which is why the
    // exit code and message are checked only for other users, while the leftover checks run for
    // all.
    QVERIFY(QFile::setPermissions(dir.filePath("locked"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Run refused =
        velmora(QStringList{"merge", "-o", "locked/map.exr"} + frames, dir.path(), env);
    if (::geteuid() != 0) {
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("map.exr")), qPrintable(refused.err));
    }
    QCOMPARE(leftovers(dir.filePath("locked")), QStringList());
    QCOMPARE(leftovers(dir.path()), QStringList());
}

// 143 is 128 plus SIGTERM's 15, and 130 is 128 plus SIGINT's 2. A normal exit with these codes
// means the program handles the signal and exits itself rather than being killed by it.
void TstDataSafety::signalLeavesNoPartialFile_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("status");
    QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
    QTest::newRow("SIGINT") << int(SIGINT) << 130;
}

// Six 1600 by 1200 frames, each its own set, written as PNG, so the run stays busy long enough to
// be stopped partway through.
void TstDataSafety::signalLeavesNoPartialFile() {
    QFETCH(int, signal);
    QFETCH(int, status);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    for (int i = 0; i < 6; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("in/s%1.jpg").arg(i)),
                          noisyJpeg(1600, 1200, 40 + i)));
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(VELMORA_EXECUTABLE),
                  {"batch", "--group", "1", "--format", "png", "-o", "out", "in"});
    QVERIFY(process.waitForStarted());
    // Stop it once the first set is written: the next one is then under way.
    QByteArray err;
    // stderr is read in 100 ms steps until "->" appears or the process ends.
    while (!err.contains("->") && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(60000));
    err += process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    QVERIFY2(err.contains("interrupted"), err.constData());
    // No temporaries may remain, s0_hdr.png must be present, and every file left in out must
    // decode, so whatever was stopped left no broken file.
    const QStringList results = entries(dir.filePath("out"));
    QCOMPARE(leftovers(dir.filePath("out")), QStringList());
    QVERIFY(results.contains(QStringLiteral("s0_hdr.png")));
    for (const QString& name : results)
        QVERIFY2(!QImage(dir.filePath("out/" + name)).isNull(), qPrintable(name));
}

// The runner uses a QCoreApplication with no GUI. The .moc include after it supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TstDataSafety)
#include "tst_datasafety.moc"
