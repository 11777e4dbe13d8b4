/*
 * Checks the batch planner and the plan file format by calling their static functions directly,
 * with no process started. shots builds test photos from short frame strings, so each grouping
 * case reads as capture seconds, exposure, bias and camera. layout and sizes turn the returned
 * sets back into one string, so a single comparison checks the whole grouping. The other cases
 * cover output naming against files already on disk, gathering inputs from folders, a task's round
 * trip through one JSON line and its identifier, and reading chosen tasks from a plan file by
 * number.
 */
#include <QtTest>

#include "LxBatchPlan.h"
#include "LxPlanFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QTemporaryDir>

namespace {
// Every capture time in shots is an offset in milliseconds from this fixed moment, so grouping
// sees only the differences between frames.
const QDateTime kStart(QDate(2026, 5, 1), QTime(10, 0, 0));

// Photos p0, p1, ... from frames written "SECONDS EXPOSURE BIAS [CAMERA]":
// seconds after the start ("-" for no capture time), exposure time as
// "1/250" or "2.5" ("-" for none), bias in EV. The camera defaults to "A".
QList<LxBatchPhoto> shots(const QStringList& frames) {
    QList<LxBatchPhoto> photos;
    for (int i = 0; i < frames.size(); ++i) {
        // f[0] to f[2] are indexed directly, so each frame needs at least three space-separated
        // fields; only the camera, read with value(3, ...), may be absent.
        const QStringList f = frames[i].split(QLatin1Char(' '));
        LxBatchPhoto photo;
        // Paths are named by position in the list, so expected layouts refer to frames by their
        // index whatever order their times put them in.
        photo.path = QStringLiteral("p%1").arg(i);
        if (f[0] != QLatin1String("-"))
            photo.time = kStart.addMSecs(qint64(f[0].toDouble() * 1000));
        // "1/N" is the reciprocal of N, so "1/250" gives 0.004 s. A bare number is seconds. "-"
        // leaves the exposure unset.
        if (f[1].startsWith(QLatin1String("1/")))
            photo.exposureSeconds = 1.0 / f[1].mid(2).toDouble();
        else if (f[1] != QLatin1String("-"))
            photo.exposureSeconds = f[1].toDouble();
        photo.biasEv = f[2].toDouble();
        photo.camera = f.value(3, QStringLiteral("A"));
        photos << photo;
    }
    return photos;
}

// A bracket of `count` frames `step` seconds apart from `start`, by shutter
// (1/1000, 1/500, ...), at one bias.
QStringList bracket(int count, double start, double step, const QString& bias = "0") {
    QStringList frames;
    for (int i = 0; i < count; ++i)
        frames << QStringLiteral("%1 1/%2 %3").arg(start + i * step).arg(1000 >> i).arg(bias);
    return frames;
}

// "p0 p1 p2 | p3 p4"
QString layout(const QList<QStringList>& sets) {
    QStringList out;
    for (const QStringList& set : sets)
        out << set.join(QLatin1Char(' '));
    return out.join(QStringLiteral(" | "));
}

// Set sizes joined by commas, for example seven files in threes give "3,3,1".
QString sizes(const QList<QStringList>& sets) {
    QStringList out;
    for (const QStringList& set : sets)
        out << QString::number(set.size());
    return out.join(QLatin1Char(','));
}

// Creating the file, or truncating one that exists, makes its name count as taken. A failed
// QVERIFY here returns only from this helper; the failure is still recorded.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// One fixed task with absolute paths and two options; the plan-line tests each change one field of
// it.
LxPlanTask sampleTask() {
    LxPlanTask task;
    task.inputs = QStringList{"/photos/IMG_1.jpg", "/photos/IMG_2.jpg", "/photos/IMG_3.jpg"};
    task.output = QStringLiteral("/out/IMG_1_hdr.jpg");
    task.options = QJsonObject{{"quality", 90}, {"removeGhosts", false}};
    return task;
}
} // namespace

class TstBatchPlan : public QObject {
    Q_OBJECT
private slots:
    void groupByCapture_data();
    void groupByCapture();
    void groupBySize();
    void outputNeverOverwrites();
    void collectInputs();
    void planLines();
    void damagedPlanLines_data();
    void damagedPlanLines();
    void readTasks();
};

// expected joins sets with " | ", and leftOut lists the frames dropped for a missing capture or
// exposure time, in input order.
void TstBatchPlan::groupByCapture_data() {
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("leftOut");
    QTest::newRow("3 frames, 1 s apart") << bracket(3, 0, 1) << "p0 p1 p2"
                                         << "";
    // A phone on a tripod: seconds between frames, far more than 2.
    QTest::newRow("7 frames, 9 s apart") << bracket(7, 0, 9) << "p0 p1 p2 p3 p4 p5 p6"
                                         << "";
    // Nine frames spread over 216 s still form one set, so wide spacing alone does not split a
    // bracket.
    QTest::newRow("9 frames, 27 s apart") << bracket(9, 0, 27) << "p0 p1 p2 p3 p4 p5 p6 p7 p8"
                                          << "";
    // In-camera auto bracket: centre first, within one second, by bias.
    const QStringList centreFirst{"0 1/20 0", "0 1/30 -0.7", "0 1/13 0.7", "0 1/30 -1.3",
                                  "1 1/8 1.3"};
    // 1/30 appears twice, but at different bias, so the set does not split there.
    QTest::newRow("5 frames, centre first") << centreFirst << "p0 p1 p2 p3 p4"
                                            << "";
    // The fourth frame is only 1 s after the third but repeats 1/1000 from the first set, and that
    // repeat starts a new set.
    QTest::newRow("back-to-back 3-frame sets")
        << bracket(3, 0, 1) + bracket(3, 3, 1) + bracket(3, 6, 1)
        << "p0 p1 p2 | p3 p4 p5 | p6 p7 p8"
        << "";
    // Steps of 2 s; the second bracket starts at 10 s, 2 s after p4, and splits on its repeated
    // 1/1000.
    QTest::newRow("back-to-back 5-frame sets")
        << bracket(5, 0, 2) + bracket(5, 10, 2) << "p0 p1 p2 p3 p4 | p5 p6 p7 p8 p9"
        << "";
    // A phone varies the bias at one exposure time.
    QTest::newRow("repeated time, other bias")
        << QStringList{"0 1/15 0.33", "5 1/15 -0.08", "10 1/15 -1.2", "15 1/15 -2"} << "p0 p1 p2 p3"
        << "";
    // p2 repeats p0 in both exposure and bias, so it opens a new set; p1 differs in exposure.
    QTest::newRow("repeated time and bias")
        << QStringList{"0 1/15 0", "5 1/30 0", "10 1/15 0"} << "p0 p1 | p2"
        << "";
    // p3 at 1/20 matches p1, not the last frame p2, and it still splits.
    QTest::newRow("repeat of any frame of the set, not only the last")
        << QStringList{"0 1/10 0", "1 1/20 0", "2 1/40 0", "3 1/20 0"} << "p0 p1 p2 | p3"
        << "";
    // The gap runs from the end of the 1 s frame.
    QTest::newRow("gap of exactly 10 minutes stays")
        << QStringList{"0 1 0", "601 1/50 0"} << "p0 p1"
        << "";
    // p0 ends at 1 s, so the gap is 601.001 - 1 = 600.001 s, just over 600 s.
    QTest::newRow("gap just over 10 minutes splits")
        << QStringList{"0 1 0", "601.001 1/50 0"} << "p0 | p1"
        << "";
    // p0 runs from 0 to 30 s, and 629 - 30 = 599 s, which is under the limit.
    QTest::newRow("a 30 s frame ends 9:59 before the next")
        << QStringList{"0 30 0", "629 1/50 0"} << "p0 p1"
        << "";
    // p2 is only 1 s later with a new exposure, yet the change of camera alone splits it off.
    QTest::newRow("camera changes")
        << QStringList{"0 1/100 0 A", "1 1/50 0 A", "2 1/25 0 B"} << "p0 p1 | p2"
        << "";
    // Frames shot out of name order over minutes.
    QTest::newRow("capture order, not name order")
        << QStringList{"206 2.5 0", "0 15 0", "323 1/4 0", "399 1/30 0"} << "p1 p0 p2 p3"
        << "";
    // p1 has no time and p3 has no exposure. They are left out, and the remaining frames group as
    // though the dropped ones were absent.
    QTest::newRow("missing capture time or exposure time")
        << QStringList{"0 1/100 0", "- 1/50 0", "1 1/50 0", "2 - 0", "3 1/25 0"} << "p0 p2 p4"
        << "p1 p3";
    // No frame can be placed, so there are no sets and both frames are left out.
    QTest::newRow("nothing placeable") << QStringList{"- 1/50 0", "- - 0"} << ""
                                       << "p0 p1";
    // Empty input gives no sets and nothing left out.
    QTest::newRow("no photos") << QStringList{} << ""
                               << "";
}

void TstBatchPlan::groupByCapture() {
    QFETCH(QStringList, frames);
    QFETCH(QString, expected);
    QFETCH(QString, leftOut);
    QStringList left;
    // Left-out paths come back through the pointer argument, apart from the returned sets.
    const QList<QStringList> sets = LxBatchPlan::groupByCapture(shots(frames), &left);
    QCOMPARE(layout(sets), expected);
    QCOMPARE(left.join(QLatin1Char(' ')), leftOut);
}

// Files are chunked in input order. The remainder becomes a smaller final set, and a size equal to
// the count gives one set.
void TstBatchPlan::groupBySize() {
    const QStringList files{"a", "b", "c", "d", "e", "f", "g"};
    QCOMPARE(sizes(LxBatchPlan::groupBySize(files, 3)), QStringLiteral("3,3,1"));
    QCOMPARE(sizes(LxBatchPlan::groupBySize(files, 7)), QStringLiteral("7"));
    QCOMPARE(LxBatchPlan::groupBySize(files, 3).at(1), (QStringList{"d", "e", "f"}));
}

// Names are built from the first input's base name with _hdr and the format. A taken name gets the
// first free _N suffix.
void TstBatchPlan::outputNeverOverwrites() {
    QTemporaryDir dir;
    const QString first = QStringLiteral("/photos/IMG_0101.CR2");
    QCOMPARE(LxBatchPlan::outputPath(dir.path(), first, "jpg"), dir.filePath("IMG_0101_hdr.jpg"));
    touch(dir.filePath("IMG_0101_hdr.jpg"));
    touch(dir.filePath("IMG_0101_hdr_1.jpg"));
    // _hdr and _hdr_1 both exist on disk, so _2 is the first free name.
    QCOMPARE(LxBatchPlan::outputPath(dir.path(), first, "jpg"), dir.filePath("IMG_0101_hdr_2.jpg"));
    // Names given out earlier in the same run count as taken too.
    QCOMPARE(
        LxBatchPlan::outputPath(dir.path(), first, "jpg", {dir.filePath("IMG_0101_hdr_2.jpg")}),
        dir.filePath("IMG_0101_hdr_3.jpg"));
    // Another format is another name.
    QCOMPARE(LxBatchPlan::outputPath(dir.path(), first, "tif"), dir.filePath("IMG_0101_hdr.tif"));
}

void TstBatchPlan::collectInputs() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    // notes.txt is not a photo type, and sub/IMG_1.jpg lies one level down.
    for (const char* name : {"IMG_10.jpg", "IMG_9.CR2", "notes.txt", "sub/IMG_1.jpg", "img_11.png"})
        touch(dir.filePath(QLatin1String(name)));
    const QString loose = dir.filePath("sub/IMG_1.jpg");
    QStringList rejected;
    const QStringList files =
        LxBatchPlan::collectInputs({dir.path(), loose, dir.filePath("notes.txt")}, &rejected);
    QStringList names;
    for (const QString& f : files)
        names << QFileInfo(f).fileName();
    // Numbers in name order, case ignored; the folder's subfolder not entered,
    // but a photo named on its own is taken.
    QCOMPARE(names, (QStringList{"IMG_1.jpg", "IMG_9.CR2", "IMG_10.jpg", "img_11.png"}));
    // notes.txt appears only once in rejected, although it is both inside the folder and named on
    // its own.
    QCOMPARE(rejected, QStringList{dir.filePath("notes.txt")});
}

// A task survives its line unchanged, and its identifier follows what
// makes the picture: the photos, their order and the options.
void TstBatchPlan::planLines() {
    const LxPlanTask task = sampleTask();
    const QByteArray line = task.toLine();
    // A plan file holds one task per line, so the serialised task must not contain a newline.
    QVERIFY(!line.contains('\n'));
    const QJsonObject json = QJsonDocument::fromJson(line).object();
    QCOMPARE(json.value("format").toString(), QStringLiteral("velmora-plan"));
    QCOMPARE(json.value("version").toInt(), 1);
    LxPlanTask read;
    QString error;
    QVERIFY2(LxPlanFile::parseLine(line, &read, &error), qPrintable(error));
    QCOMPARE(read.inputs, task.inputs);
    QCOMPARE(read.output, task.output);
    QCOMPARE(read.options, task.options);

    // setId gives 32 lowercase hex digits and is the same for the task read back from its line.
    const QString id = task.setId();
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch());
    QCOMPARE(read.setId(), id);
    LxPlanTask other = task;
    other.output = QStringLiteral("/elsewhere/IMG_1_hdr.jpg"); // where it goes is no part of it
    QCOMPARE(other.setId(), id);
    other = task;
    // Swapping two inputs changes the identifier, so input order is part of it.
    std::swap(other.inputs[0], other.inputs[1]);
    QVERIFY(other.setId() != id);
    other = task;
    other.options.insert("quality", 91);
    QVERIFY(other.setId() != id);
}

// A null value in the value column removes the field; message is a fragment the error must
// contain.
void TstBatchPlan::damagedPlanLines_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("another format") << "format" << QJsonValue("velmora-look") << "\"format\"";
    QTest::newRow("a later version") << "version" << QJsonValue(2) << "version 2";
    QTest::newRow("no version") << "version" << QJsonValue() << "version (none)";
    QTest::newRow("relative input")
        << "inputs" << QJsonValue(QJsonArray{"IMG_1.jpg"}) << "\"inputs\"";
    QTest::newRow("no inputs") << "inputs" << QJsonValue(QJsonArray{}) << "\"inputs\"";
    QTest::newRow("input not text") << "inputs" << QJsonValue(QJsonArray{7}) << "\"inputs\"";
    QTest::newRow("output relative") << "output" << QJsonValue("out/a_hdr.jpg") << "\"output\"";
    QTest::newRow("output not a batch format")
        << "output" << QJsonValue("/out/a_hdr.gif") << "\"output\"";
    QTest::newRow("options not an object") << "options" << QJsonValue(3) << "\"options\"";
}

void TstBatchPlan::damagedPlanLines() {
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);
    QJsonObject json = QJsonDocument::fromJson(sampleTask().toLine()).object();
    // QJsonValue() is Null, so this branch deletes the field instead of writing a JSON null.
    if (value.isNull())
        json.remove(field);
    else
        json.insert(field, value);
    LxPlanTask task;
    QString error;
    QVERIFY(
        !LxPlanFile::parseLine(QJsonDocument(json).toJson(QJsonDocument::Compact), &task, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // Truncated JSON is also checked on every row; it fails before any field is looked at.
    QVERIFY(!LxPlanFile::parseLine("{\"format\": ", &task, &error));
    QVERIFY2(error.contains("not a JSON object"), qPrintable(error));
}

// Tasks count from 1, blank lines not counted; only the lines asked for are
// read closely, so a damaged line fails its own task alone.
void TstBatchPlan::readTasks() {
    QTemporaryDir dir;
    LxPlanTask second = sampleTask();
    second.inputs = QStringList{"/photos/IMG_4.jpg"};
    QFile file(dir.filePath("plan.jsonl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sampleTask().toLine() + "\n\n" + second.toLine() + "\n{damaged\n");
    file.close();
    QList<LxPlanTask> tasks;
    QString error;
    QVERIFY2(LxPlanFile::readTasks(file.fileName(), {2}, &tasks, &error), qPrintable(error));
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks[0].inputs, second.inputs);
    // Several at once, in the order asked, repeats included.
    QVERIFY(LxPlanFile::readTasks(file.fileName(), {2, 1, 2}, &tasks, &error));
    QCOMPARE(tasks.size(), 3);
    QCOMPARE(tasks[0].inputs, second.inputs);
    QCOMPARE(tasks[1].inputs, sampleTask().inputs);
    QCOMPARE(tasks[2].inputs, second.inputs);
    // Asking for task 3, alone or after task 1, fails; the error gives the file line, 4, which
    // counts the blank line.
    for (const QList<int>& numbers : {QList<int>{3}, QList<int>{1, 3}}) {
        QVERIFY(!LxPlanFile::readTasks(file.fileName(), numbers, &tasks, &error));
        QVERIFY2(error.contains("line 4"), qPrintable(error));
    }
    // 0, -1 and 4 are outside 1 to 3. The error names the last number, which in {1, 4} is the bad
    // one.
    for (const QList<int>& numbers :
         {QList<int>{0}, QList<int>{4}, QList<int>{-1}, QList<int>{1, 4}}) {
        QVERIFY(!LxPlanFile::readTasks(file.fileName(), numbers, &tasks, &error));
        QVERIFY2(error.contains(QStringLiteral("task %1 is outside").arg(numbers.last())) &&
                     error.contains("tasks 1 to 3"),
                 qPrintable(error));
    }
    // A missing file fails, and its name appears in the error.
    QVERIFY(!LxPlanFile::readTasks(dir.filePath("none.jsonl"), {1}, &tasks, &error));
    QVERIFY2(error.contains("none.jsonl"), qPrintable(error));
}

// The tests run under a core application with no GUI.
QTEST_GUILESS_MAIN(TstBatchPlan)
#include "tst_batchplan.moc"
