/*
 * Tests the command-line tool's plans: `batch --plan` writes one JSON line per bracket set instead
 * of pictures, and `run` carries out chosen sets, picked by `--task`, `SLURM_ARRAY_TASK_ID` or
 * `VELMORA_TASK`, alone or under GNU parallel. Each test writes synthetic JPEG brackets with Exiv2
 * EXIF into a temporary folder, runs the executable through `velmora` or `parallelRun`, and checks
 * exit codes, stderr messages, the files left behind and their pixels and tags. `initTestCase`
 * must run first, because `taskNumber` reuses the three-set plan it leaves in `m_singles`.
 * `realBracketSets` also reads real brackets from the shared test data.
 */
#include <QtTest>
#include "velmoratestdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>

// Plans made by `batch --plan` and run a set at a time by `run`, under GNU
// parallel and with a Slurm array's task number, against the batch itself;
// and auto grouping on real and synthetic EXIF.
namespace {
// Result of one child process. `code` stays -1 if the process never started or did not finish
// within the timeout, and is -2 if it crashed. Only after a normal finish are `out` and `err`
// filled.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Removes the display and platform variables and both task-number variables, so a task number only
// comes from `extra` or the command line. Each `extra` entry is split at its first '=':
// "SLURM_ARRAY_TASK_ID=1-3" sets SLURM_ARRAY_TASK_ID to "1-3", and any later '=' stays in the
// value.
QProcessEnvironment withoutDisplay(const QStringList& extra = QStringList()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SLURM_ARRAY_TASK_ID", "VELMORA_TASK"})
        env.remove(QLatin1String(name));
    for (const QString& variable : extra)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return env;
}

// Runs `program` synchronously in `dir`. `input` is written to stdin and the channel is closed, so
// a reader such as parallel sees end of input. The wait is at most 300000 ms, five minutes; on a
// timeout the run comes back with code -1 and no output.
Run start(const QString& program, const QStringList& arguments, const QString& dir,
          const QProcessEnvironment& env, const QByteArray& input = QByteArray()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted()) return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(300000)) return run;
    // An exit code only means something after a normal exit, so a crash is mapped to -2, which no
    // caller expects as a result.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run velmora(const QStringList& arguments, const QString& dir,
            const QStringList& environment = QStringList()) {
    // Every call of the tool under test goes through here, so it always gets the stripped
    // environment plus the test's own entries.
    return start(QStringLiteral(VELMORA_EXECUTABLE), arguments, dir, withoutDisplay(environment));
}

// `seq N | parallel -j2 [-X] velmora-hdr run --plan PLAN --task {}`; with
// -X each process is handed a share of the numbers.
Run parallelRun(const QString& plan, int tasks, const QString& dir, bool shared = false) {
    // The task numbers 1..tasks, one per line, are fed to parallel on stdin and replace `{}`;
    // tasks = 4 gives "1\n2\n3\n4\n".
    QByteArray numbers;
    for (int i = 1; i <= tasks; ++i)
        numbers += QByteArray::number(i) + '\n';
    // `--will-cite` silences GNU parallel's citation notice, and `-j2` keeps two jobs running at
    // once.
    QStringList arguments{"--will-cite", "-j2"};
    if (shared) arguments << "-X";
    arguments << QStringLiteral(VELMORA_EXECUTABLE) << "run"
              << "--plan" << plan << "--task"
              << "{}";
    // No extra environment is passed, so each job's set comes from `--task` alone.
    return start(QStringLiteral("parallel"), arguments, dir, withoutDisplay(), numbers);
}

// Returns the tag's value as Exiv2 renders it, or an empty string when the photo lacks the key.
// Callers compare these strings between files.
QString exifText(const QString& path, const char* key) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    const auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? QString() : QString::fromStdString(it->toString());
}

// One frame of a bracket as a camera writes it: a scene of its own (by
// `scene`) at a brightness following the exposure, with capture time,
// exposure time and bias in its EXIF.
struct Shot {
    // File name inside the target folder.
    QString name;
    // Shifts both the stripe phase and the brightness level in `writeShot`, so different sets hold
    // different pictures.
    int scene = 0;
    // Seconds added to `kStart` to give DateTimeOriginal. Gaps between these values are what
    // separate or join sets.
    int secondsFromStart = 0;
    int exposureDenominator = 100; // 1/N s
    int biasThirds = 0;            // EV in thirds
    QString model = QStringLiteral("T1");
};

// Common base of every synthetic capture time.
const QDateTime kStart(QDate(2026, 5, 1), QTime(10, 0, 0));

// Draws a 96 x 64 picture whose brightness scales with exposure, saves it as JPEG quality 92, then
// reopens it with Exiv2 to add make, model, capture time, exposure time and bias. Returns false
// only if the JPEG cannot be saved.
bool writeShot(const QString& dir, const Shot& shot) {
    QImage image(96, 64, QImage::Format_RGB888);
    // A longer exposure gives a brighter frame: 1/200 s gives gain 1, 1/100 s gives 2, 1/50 s
    // gives 4.
    const double gain = 200.0 / shot.exposureDenominator;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A horizontal ramp plus 25 in alternate 8-row bands, offset by the scene. Scene 0 at
            // x 0, y 0 gives base 30, so v = 60 at 1/100 s; at y 8 the base is 55 and v = 110.
            const int base = 30 + x + ((y / 8 + shot.scene) % 2) * 25 + shot.scene * 7;
            const int v = qBound(0, int(gain * base), 255);
            // Clamped because gain 4 pushes most of the ramp past 255.
            image.setPixelColor(x, y, QColor(v, qBound(0, v + 12, 255), v / 2));
        }
    const QString path = QDir(dir).filePath(shot.name);
    if (!image.save(path, "jpeg", 92)) return false;
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    Exiv2::ExifData& exif = file->exifData();
    exif["Exif.Image.Make"] = "Velmora";
    exif["Exif.Image.Model"] = shot.model.toStdString();
    exif["Exif.Photo.DateTimeOriginal"] = kStart.addSecs(shot.secondsFromStart)
                                              .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                                              .toStdString();
    // Time is stored as the rational 1/N s, and bias as the signed rational biasThirds/3 EV; -3 is
    // read back as -1 EV.
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, uint32_t(shot.exposureDenominator));
    exif["Exif.Photo.ExposureBiasValue"] = Exiv2::Rational(shot.biasThirds, 3);
    file->writeMetadata();
    return true;
}

// `count` back-to-back brackets of 1/200, 1/100, 1/50 s, a minute apart:
// shot_00.jpg, shot_01.jpg, ...
bool writeBrackets(const QString& dir, int count) {
    // Frame i of set s is shot number s*3+i, zero-padded to two digits, so set 1, frame 2 is
    // shot_05.jpg.
    for (int set = 0; set < count; ++set)
        for (int i = 0; i < 3; ++i) {
            Shot shot;
            shot.name = QStringLiteral("shot_%1.jpg").arg(set * 3 + i, 2, 10, QLatin1Char('0'));
            shot.scene = set;
            // Frames within a set are 2 s apart and sets start a minute apart. The gap is what
            // lets the tool split the sets.
            shot.secondsFromStart = set * 60 + i * 2;
            // 200 >> i gives 200, 100 and 50, that is 1/200, 1/100 and 1/50 s.
            shot.exposureDenominator = 200 >> i;
            if (!writeShot(dir, shot)) return false;
        }
    return true;
}

// Parses the plan as JSON Lines and skips empty lines. A line that is not a JSON object comes back
// as an empty object, and an unreadable file gives an empty list.
QList<QJsonObject> planLines(const QString& path) {
    QFile file(path);
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// Lists the plain files, hidden ones included, sorted by name. Subfolders are not listed, and a
// missing folder gives an empty list, so a test can compare against an empty list whether or not
// the folder exists.
QStringList files(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Converting to one format makes the comparison about pixel values only. An unreadable file gives
// a null image.
QImage pixels(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}
} // namespace

class TstPlans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parallelRunMatchesBatch_data();
    void parallelRunMatchesBatch();
    void taskNumber_data();
    void taskNumber();
    void vanishedPhotoFailsItsTaskAlone();
    void planErrors_data();
    void planErrors();
    void realBracketSets();
    void dryRunShowsTheSets();
    void singlePhotoHdrTaskFails();

private:
    // Filled once by `initTestCase`. `taskNumber` clears its `out` folder before each row.
    QTemporaryDir m_singles; // three photos and a plan of one set each
};

void TstPlans::initTestCase() {
    QVERIFY(m_singles.isValid());
    // Three single shots, s1.jpg to s3.jpg with scenes 0 to 2, are 600 s apart. With `--group 1`
    // the plan holds three sets of one photo, which the "past the end" row of `taskNumber` relies
    // on.
    QDir().mkpath(m_singles.filePath("in"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(writeShot(m_singles.filePath("in"),
                          {QStringLiteral("s%1.jpg").arg(i + 1), i, i * 600, 100}));
    const Run plan = velmora({"batch", "--group", "1", "--plan", "plan.jsonl", "-o", "out", "in"},
                             m_singles.path());
    QVERIFY2(plan.code == 0, qPrintable(plan.err));
}

void TstPlans::parallelRunMatchesBatch_data() {
    QTest::addColumn<bool>("shared");
    QTest::newRow("a process per set") << false;
    QTest::newRow("sets shared out, -X") << true;
}

// Four sets run by GNU parallel, two at a time, give the pictures and the
// metadata of one sequential batch; run again, the plan finds them done.
void TstPlans::parallelRunMatchesBatch() {
    QFETCH(bool, shared);
    if (QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty())
        QSKIP("GNU parallel is not installed (Debian package 'parallel')");
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    QVERIFY(writeBrackets(dir.filePath("in"), 4));
    // Not a preset with film grain: its noise is drawn afresh on every run.
    const QStringList options{"--effect", "Classic", "--denoise", "20,10", "--quality", "90"};

    // With `--plan`, batch only writes the plan, so the output folder must not exist yet.
    const Run plan = velmora(QStringList{"batch", "--plan", "plan.jsonl"} + options +
                                 QStringList{"-o", "planned", "in"},
                             dir.path());
    QVERIFY2(plan.code == 0, qPrintable(plan.err));
    QVERIFY(!QFileInfo::exists(dir.filePath("planned")));
    const QList<QJsonObject> lines = planLines(dir.filePath("plan.jsonl"));
    QCOMPARE(lines.size(), 4);
    // Each line must carry the format and version, three inputs starting at shot_(3i), an output
    // in `planned` named after the first input with `_hdr`, and the quality option. Set 2, for
    // instance, starts at shot_06.jpg and writes planned/shot_06_hdr.jpg.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].value("format").toString(), QStringLiteral("velmora-plan"));
        QCOMPARE(lines[i].value("version").toInt(), 1);
        QStringList inputs;
        for (const QJsonValue& input : lines[i].value("inputs").toArray())
            inputs << input.toString();
        QCOMPARE(inputs.size(), 3);
        QCOMPARE(
            inputs.first(),
            dir.filePath(QStringLiteral("in/shot_%1.jpg").arg(i * 3, 2, 10, QLatin1Char('0'))));
        QCOMPARE(
            lines[i].value("output").toString(),
            dir.filePath(
                QStringLiteral("planned/shot_%1_hdr.jpg").arg(i * 3, 2, 10, QLatin1Char('0'))));
        QCOMPARE(lines[i].value("options").toObject().value("quality").toInt(), 90);
    }

    // The plan is run under parallel first and then the same options are run as one sequential
    // batch into `batch`. The names, pixels and the listed tags must then match between the two
    // folders.
    const Run parallel = parallelRun("plan.jsonl", 4, dir.path(), shared);
    QVERIFY2(parallel.code == 0, qPrintable(parallel.err));
    const Run batch =
        velmora(QStringList{"batch"} + options + QStringList{"-o", "batch", "in"}, dir.path());
    QVERIFY2(batch.code == 0, qPrintable(batch.err));
    const QStringList results = files(dir.filePath("batch"));
    QCOMPARE(results.size(), 4);
    QCOMPARE(files(dir.filePath("planned")), results);
    QStringList ids;
    for (const QString& name : results) {
        const QString planned = dir.filePath("planned/" + name);
        const QString batched = dir.filePath("batch/" + name);
        QVERIFY(!pixels(planned).isNull());
        QVERIFY2(pixels(planned) == pixels(batched), qPrintable(name));
        for (const char* key : {"Exif.Photo.ImageUniqueID", "Exif.Photo.DateTimeOriginal",
                                "Exif.Photo.ExposureTime", "Exif.Image.Software"})
            QCOMPARE(exifText(planned, key), exifText(batched, key));
        ids << exifText(planned, "Exif.Photo.ImageUniqueID");
    }
    // Each result must carry its own non-empty ImageUniqueID. Four distinct values must be left
    // after duplicates are dropped.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), 4);
    QVERIFY(!ids.contains(QString()));

    // An interrupted plan is finished by running it again: nothing is redone.
    const Run again = parallelRun("plan.jsonl", 4, dir.path(), shared);
    QCOMPARE(again.code, 0);
    // One "already done" per set shows that every task recognised its finished output.
    QCOMPARE(again.err.count("already done"), 4);
    QCOMPARE(files(dir.filePath("planned")), results);

    // Another file at the planned name stays; the set takes the next name,
    // where the following run finds it.
    const QString first = dir.filePath("planned/shot_00_hdr.jpg");
    // A different picture is put at the planned name: the old result moves to kept.jpg and an
    // input photo is copied in its place.
    QVERIFY(QFile::rename(first, dir.filePath("kept.jpg")));
    QVERIFY(QFile::copy(dir.filePath("in/shot_00.jpg"), first));
    const Run taken = velmora({"run", "--plan", "plan.jsonl", "--task", "1"}, dir.path());
    QCOMPARE(taken.code, 0);
    QVERIFY2(taken.err.contains("holds another file") && taken.err.contains("shot_00_hdr_1.jpg"),
             qPrintable(taken.err));
    // The set is written again to the `_1` name. It matches the earlier result because the options
    // hold no random grain. The foreign file at the first name is left as it was.
    QVERIFY(pixels(dir.filePath("planned/shot_00_hdr_1.jpg")) == pixels(dir.filePath("kept.jpg")));
    QVERIFY(pixels(first) == pixels(dir.filePath("in/shot_00.jpg")));
    const Run done = velmora({"run", "--plan", "plan.jsonl", "--task", "1"}, dir.path());
    QCOMPARE(done.code, 0);
    QVERIFY2(done.err.contains("already done") && done.err.contains("shot_00_hdr_1.jpg"),
             qPrintable(done.err));
}

// Rows give `run` arguments and environment entries, then the expected exit code and either the
// sorted, comma-joined files written or a stderr fragment. On the plan of three sets, `--task`
// wins over SLURM_ARRAY_TASK_ID, which wins over VELMORA_TASK. Zero, numbers past 3, and a range
// such as "1-3" are refused with code 2. "--task 3 1" writes both sets, listed as s1,s3 because
// `files` sorts.
void TstPlans::taskNumber_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result"); // the result written, or the message
    QTest::newRow("--task") << QStringList{"--task", "2"} << QStringList{} << 0 << "s2_hdr.jpg";
    QTest::newRow("Slurm array") << QStringList{} << QStringList{"SLURM_ARRAY_TASK_ID=3"} << 0
                                 << "s3_hdr.jpg";
    QTest::newRow("VELMORA_TASK") << QStringList{} << QStringList{"VELMORA_TASK=1"} << 0
                                  << "s1_hdr.jpg";
    QTest::newRow("Slurm before VELMORA_TASK")
        << QStringList{} << QStringList{"SLURM_ARRAY_TASK_ID=3", "VELMORA_TASK=1"} << 0
        << "s3_hdr.jpg";
    QTest::newRow("--task before Slurm")
        << QStringList{"--task", "1"} << QStringList{"SLURM_ARRAY_TASK_ID=3"} << 0 << "s1_hdr.jpg";
    QTest::newRow("past the end") << QStringList{"--task", "4"} << QStringList{} << 2
                                  << "task 4 is outside the plan plan.jsonl, which holds 3 sets";
    QTest::newRow("Slurm past the end")
        << QStringList{} << QStringList{"SLURM_ARRAY_TASK_ID=9"} << 2 << "task 9 is outside";
    QTest::newRow("zero") << QStringList{"--task", "0"} << QStringList{} << 2
                          << "task 0 is outside";
    QTest::newRow("not a number") << QStringList{} << QStringList{"SLURM_ARRAY_TASK_ID=1-3"} << 2
                                  << "SLURM_ARRAY_TASK_ID '1-3' is not a task number";
    QTest::newRow("no number") << QStringList{} << QStringList{} << 2 << "needs a task number";
    QTest::newRow("several") << QStringList{"--task", "3", "1"} << QStringList{} << 0
                             << "s1_hdr.jpg,s3_hdr.jpg";
    QTest::newRow("several, one past the end")
        << QStringList{"--task", "1", "4"} << QStringList{} << 2 << "task 4 is outside";
    QTest::newRow("Slurm with more numbers")
        << QStringList{"2"} << QStringList{"SLURM_ARRAY_TASK_ID=1"} << 2 << "takes no photos";
}

void TstPlans::taskNumber() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, code);
    QFETCH(QString, result);
    // Earlier rows' results are cleared, so a set is not reported "already done" and a refusal can
    // be shown to create no `out` folder at all.
    QDir(m_singles.filePath("out")).removeRecursively();
    const Run run = velmora(QStringList{"run", "--plan", "plan.jsonl"} + arguments,
                            m_singles.path(), environment);
    QCOMPARE(run.code, code);
    if (code == 0) {
        QCOMPARE(files(m_singles.filePath("out")).join(QLatin1Char(',')), result);
    } else {
        QVERIFY2(run.err.contains(result), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(m_singles.filePath("out")));
    }
}

// A photo gone since the plan was made fails its own set, named, and no
// other, even in the same process.
void TstPlans::vanishedPhotoFailsItsTaskAlone() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    // Two sets: shot_00 to shot_02, and shot_03 to shot_05. Removing shot_04 breaks only task 2.
    QVERIFY(writeBrackets(dir.filePath("in"), 2));
    QCOMPARE(velmora({"batch", "--plan", "plan.jsonl", "-o", "out", "in"}, dir.path()).code, 0);
    QVERIFY(QFile::remove(dir.filePath("in/shot_04.jpg")));
    const Run second = velmora({"run", "--plan", "plan.jsonl", "--task", "2"}, dir.path());
    // Exit code 1 marks a task that failed while running, unlike 2 for a refused command.
    QCOMPARE(second.code, 1);
    QVERIFY2(second.err.contains(dir.filePath("in/shot_04.jpg")), qPrintable(second.err));
    // Handed over together, the failed set does not stop the other.
    const Run both = velmora({"run", "--plan", "plan.jsonl", "--task", "2", "1"}, dir.path());
    QCOMPARE(both.code, 1);
    QVERIFY2(both.err.contains(dir.filePath("in/shot_04.jpg")) &&
                 both.err.contains("shot_00_hdr.jpg"),
             qPrintable(both.err));
    // Only set 1's result exists, so set 2 wrote nothing partial.
    QCOMPARE(files(dir.filePath("out")), QStringList{"shot_00_hdr.jpg"});
}

void TstPlans::planErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("plan"); // written to plan.jsonl first
    QTest::addColumn<QString>("message");
    // A valid one-set plan line. Each row below either misuses the command line or breaks one
    // field of this line, and the expected text must appear in stderr.
    const QByteArray good = R"({"format":"velmora-plan","version":1,"inputs":["/p/a.jpg"],)"
                            R"("output":"/out/a_hdr.jpg","options":{"quality":95}})";
    QTest::newRow("dry run and plan")
        << QStringList{"batch", "--dry-run", "--plan", "p.jsonl", "-o", "out", "in"} << good
        << "--dry-run writes nothing";
    QTest::newRow("run without a plan")
        << QStringList{"run", "--task", "1"} << good << "run needs a plan";
    QTest::newRow("run with photos")
        << QStringList{"run", "--plan", "plan.jsonl", "--task", "1", "a.jpg"} << good
        << "the plan names them";
    QTest::newRow("no such plan") << QStringList{"run", "--plan", "none.jsonl", "--task", "1"}
                                  << good << "none.jsonl";
    QTest::newRow("damaged line") << QStringList{"run", "--plan", "plan.jsonl", "--task", "1"}
                                  << good.left(40) << "plan.jsonl, line 1";
    QByteArray badQuality = good;
    // The quality 95 becomes 500.
    badQuality.replace("95", "500");
    QTest::newRow("quality out of range")
        << QStringList{"run", "--plan", "plan.jsonl", "--task", "1"} << badQuality
        << "options.quality";
    QByteArray badLook = good;
    // The quality is swapped for an embedded look whose colour gamma is 900.
    badLook.replace(R"("quality":95)",
                    R"("look":{"format":"velmora-look","version":1,"colour":{"gamma":900}})");
    QTest::newRow("look out of range")
        << QStringList{"run", "--plan", "plan.jsonl", "--task", "1"} << badLook << "colour.gamma";
    QByteArray badPeak = good;
    badPeak.replace(R"("quality":95)", R"("quality":95,"hdrPeak":50)")
        .replace(".jpg\"}", ".jxl\"}");
    // Along with hdrPeak 50, the output is renamed to .jxl.
    badPeak.replace("a_hdr.jpg", "a_hdr.jxl");
    QTest::newRow("HDR peak out of range")
        << QStringList{"run", "--plan", "plan.jsonl", "--task", "1"} << badPeak
        << "options.hdrPeak";
    // The plan path points at an existing photo. `planErrors` checks that the `in` folder is left
    // unchanged.
    QTest::newRow("plan onto a photo")
        << QStringList{"batch", "--plan", "in/a.jpg", "-o", "out", "in"} << good << "a.jpg";
}

// Refused before any work, nothing written.
void TstPlans::planErrors() {
    // Every row must exit with code 2 and leave the folder as it was. The top level keeps only the
    // prepared plan.jsonl, since `files` ignores the `in` folder itself, and `in` keeps the same
    // file names.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, plan);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    QVERIFY(writeShot(dir.filePath("in"), {"a.jpg", 0, 0, 100}));
    QFile file(dir.filePath("plan.jsonl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plan);
    file.close();
    const QStringList before = files(dir.filePath("in"));
    const Run run = velmora(arguments, dir.path());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(files(dir.path()), QStringList{"plan.jsonl"});
    QCOMPARE(files(dir.filePath("in")), before);
}

// The five real sets with EXIF, in one folder: phones minutes apart or
// repeating exposure times at other biases, a night set shot out of name
// order, an in-camera bracket within one second.
void TstPlans::realBracketSets() {
    // Photos from five real folders are symlinked side by side, and `folderOf` records each name's
    // folder. A dry run over "." must then find exactly those five sets without warnings.
    const QStringList folders{"iphone_xr_night_9_orient8", "rx100_tiny_autobracket_5",
                              "stlouis_arch_4", "window_indoor_6", "xperia_library_handheld_9"};
    QTemporaryDir dir;
    QHash<QString, QString> folderOf;
    for (const QString& folder : folders) {
        const QString path = velmoraTestData("brackets/" + folder);
        VELMORA_REQUIRE_TESTDATA(path);
        for (const QString& name : QDir(path).entryList(QDir::Files)) {
            QVERIFY(QFile::link(QDir(path).filePath(name), dir.filePath(name)));
            folderOf.insert(name, folder);
        }
    }
    const Run run = velmora({"batch", "--dry-run", "."}, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    QVERIFY2(run.err.contains("5 sets from 33 photos"), qPrintable(run.err));
    // Each set is one folder, whole.
    QStringList sets; // "folder:count" per set
    // A "set " line starts a new entry. Each following line's first word is a photo name, and its
    // folder must match the folder already recorded for the entry. The entry becomes
    // "folder:count"; the first photo turns "" into "folder:1" because an empty section reads as
    // 0.
    for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("set "))) {
            sets << QString();
            continue;
        }
        QVERIFY(!sets.isEmpty());
        const QString folder = folderOf.value(line.trimmed().section(QLatin1Char(' '), 0, 0));
        QVERIFY2(!folder.isEmpty(), qPrintable(line));
        QVERIFY2(sets.last().isEmpty() || sets.last().startsWith(folder), qPrintable(run.out));
        sets.last() = folder + QLatin1Char(':') +
                      QString::number(sets.last().section(QLatin1Char(':'), 1).toInt() + 1);
    }
    sets.sort();
    QCOMPARE(sets,
             (QStringList{"iphone_xr_night_9_orient8:9", "rx100_tiny_autobracket_5:5",
                          "stlouis_arch_4:4", "window_indoor_6:6", "xperia_library_handheld_9:9"}));
    // The dry run adds no file next to the 33 links.
    QCOMPARE(files(dir.path()).size(), 33);
}

// The dry run lists sets, photos and exposures, names what it leaves out and
// the sets of one, and writes nothing; a plan of no set is not written.
void TstPlans::dryRunShowsTheSets() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    // a1 to a3 are 20 s apart, all at 1/100 s, with bias -3, 0 and +3 thirds: one set listed as
    // -1, 0 and +1 EV. lone.jpg comes an hour later, in a set of its own. plain.png has no EXIF
    // and is left out.
    QVERIFY(writeShot(dir.filePath("in"), {"a1.jpg", 0, 0, 100, -3}));
    QVERIFY(writeShot(dir.filePath("in"), {"a2.jpg", 0, 20, 100, 0}));
    QVERIFY(writeShot(dir.filePath("in"), {"a3.jpg", 0, 40, 100, 3}));
    QVERIFY(writeShot(dir.filePath("in"), {"lone.jpg", 1, 3600, 100, 0}));
    QImage plain(64, 48, QImage::Format_RGB888);
    plain.fill(Qt::gray);
    QVERIFY(plain.save(dir.filePath("in/plain.png")));
    const Run run = velmora({"batch", "--dry-run", "-o", "out", "in"}, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // The heading names the set count, the photo count, make and model from `writeShot`, and the
    // output named after the first photo.
    QVERIFY2(run.out.startsWith(QStringLiteral("set 1/2: 3 photos, Velmora T1 -> %1\n")
                                    .arg(dir.filePath("out/a1_hdr.jpg"))),
             qPrintable(run.out));
    QVERIFY2(run.out.contains(QRegularExpression("a1\\.jpg  2026-05-01 10:00:00\\.000  1/100 s, "
                                                 "-1 EV\n.*a3\\.jpg .* 1/100 s, \\+1 EV\n"
                                                 "set 2/2: 1 photo",
                                                 QRegularExpression::DotMatchesEverythingOption)),
             qPrintable(run.out));
    QVERIFY2(run.err.contains("1 photo has no capture time or exposure time") &&
                 run.err.contains("in/plain.png"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("1 set has one photo only") && run.err.contains("in/lone.jpg"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("2 sets from 4 photos (1 of one photo)"), qPrintable(run.err));
    // A dry run creates no plan or output file at the top level, and the five inputs are kept.
    QCOMPARE(files(dir.path()), QStringList());
    QCOMPARE(files(dir.filePath("in")).size(), 5);

    const Run none =
        velmora({"batch", "--plan", "plan.jsonl", "-o", "out", "in/plain.png"}, dir.path());
    QCOMPARE(none.code, 1);
    QVERIFY2(none.err.contains("no set found"), qPrintable(none.err));
    QCOMPARE(files(dir.path()), QStringList());
}

// A plan line carries the HDR peak; a set of one photo has no radiance map,
// so its task is skipped with a warning and fails, writing nothing.
void TstPlans::singlePhotoHdrTaskFails() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    QVERIFY(writeShot(dir.filePath("in"), {"a.jpg", 0, 0, 100}));
    // A one-photo AVIF plan with HDR peak 2000; the line must carry the peak as written.
    const Run plan = velmora({"batch", "--group", "1", "--format", "avif", "--hdr-peak", "2000",
                              "--plan", "plan.jsonl", "-o", "out", "in"},
                             dir.path());
    QVERIFY2(plan.code == 0, qPrintable(plan.err));
    QFile file(dir.filePath("plan.jsonl"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(R"("hdrPeak":2000)"));
    const Run run = velmora({"run", "--plan", "plan.jsonl", "--task", "1"}, dir.path());
    // Running the set only warns that it was skipped, yet the task exits 1, and no result is left
    // in `out`.
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QLatin1String("warning: task 1 a.jpg: skipped")),
             qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.filePath("out")) || files(dir.filePath("out")).isEmpty());
}

QTEST_GUILESS_MAIN(TstPlans)
#include "tst_plans.moc"
