/*
 * Tests the command line in two ways. wantsCommandLine is called directly to decide between the
 * window and the command line, and the other cases start the built executable with the display
 * variables removed and check its exit code, standard output and standard error. Exit code 0 is
 * success, 2 is a usage error with nothing written, and 1 is a failure during the work. Outputs
 * are checked by decoding them with QImage and OpenCV and by reading Exiv2 tags. Cases that need
 * the shared photo data skip when it is absent; the others build synthetic images in a temporary
 * folder.
 */
#include <QtTest>
#include "velmoratestdata.h"

#include "LxCommandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include <opencv2/imgcodecs.hpp>

namespace {
QString testData(const QString& rel) {
    return velmoraTestData(rel);
}

// %1 is filled with the frame numbers 2600 to 2602 by frobisher().
const QString kFrob = QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg");

// The three frames in name order. Tests check first() for existence before they use the shared
// data.
QStringList frobisher() {
    return {testData(kFrob.arg(2600)), testData(kFrob.arg(2601)), testData(kFrob.arg(2602))};
}

// code stays -1 when the process does not finish within 300 s, and is -2 when it did not exit
// normally; no test accepts either value.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The real executable as a shell would start it on a machine without a
// display: no X server, no platform chosen.
Run velmora(const QStringList& arguments, const QString& dir = QString()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables and no chosen platform, a command-line run that tries to open a
    // display fails here as it would on a headless machine.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    // Relative output paths given in the arguments resolve against this folder.
    if (!dir.isEmpty()) process.setWorkingDirectory(dir);
    process.start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
    Run run;
    if (!process.waitForFinished(300000)) return run;
    // Both output streams are read only after the process ends, so a run is always seen whole.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Returns an empty string when the key is absent. Exiv2's open throws on an unreadable file, which
// fails the test.
QString exifText(const QString& path, const char* key) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    const auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? QString() : QString::fromStdString(it->toString());
}

// Flat grey 64 by 48 images; the shade parameter keeps the files of a set from being identical.
QImage sample(int shade) {
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(QColor(shade, shade, shade));
    return image;
}
} // namespace

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void wantsCommandLine_data();
    void wantsCommandLine();
    void versionAndHelp();
    void usageErrors_data();
    void usageErrors();
    void mergeSinglePhoto_data();
    void mergeSinglePhoto();
    void mergeBracketsWithPreset();
    void mergeRemovesGhosts();
    void mergeRadianceMap_data();
    void mergeRadianceMap();
    void mergeFailures_data();
    void mergeFailures();
    void batchGoesOnAfterAFailedSet();
    void hdrImages();
    void lookFiles();
};

void TstCommandLine::wantsCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("no arguments") << QStringList{"velmora-hdr"} << false;
    QTest::newRow("photos for the window") << QStringList{"velmora-hdr", "a.jpg", "b.jpg"} << false;
    QTest::newRow("merge") << QStringList{"velmora-hdr", "merge", "-o", "x.jpg", "a.jpg"} << true;
    QTest::newRow("batch") << QStringList{"velmora-hdr", "batch"} << true;
    QTest::newRow("run") << QStringList{"velmora-hdr", "run", "--plan", "p.jsonl"} << true;
    QTest::newRow("help") << QStringList{"velmora-hdr", "--help"} << true;
    QTest::newRow("version") << QStringList{"velmora-hdr", "-v"} << true;
    // Unknown options still go to the command line, which answers them with a usage error.
    QTest::newRow("unknown option") << QStringList{"velmora-hdr", "--frobnicate"} << true;
    // Toolkit options such as -platform and --style stay with the window, even when photo names
    // follow.
    QTest::newRow("toolkit platform option")
        << QStringList{"velmora-hdr", "-platform", "offscreen", "a.jpg"} << false;
    QTest::newRow("toolkit style option") << QStringList{"velmora-hdr", "--style=fusion"} << false;
}

void TstCommandLine::wantsCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    QCOMPARE(LxCommandLine::wantsCommandLine(arguments), commandLine);
}

void TstCommandLine::versionAndHelp() {
    const Run version = velmora({"--version"});
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.startsWith(QLatin1String("Velmora HDR ")));
    const Run help = velmora({"--help"});
    QCOMPARE(help.code, 0);
    // The help text must mention every subcommand and the main options, including the array-job
    // variable.
    for (const char* word :
         {"merge", "batch", "run", "--group", "--plan", "--dry-run", "--task",
          "SLURM_ARRAY_TASK_ID", "--effect", "--denoise", "--quality", "--remove-ghosts"})
        QVERIFY2(help.out.contains(QLatin1String(word)), word);
    QCOMPARE(velmora({"merge", "--help"}).code, 0);
}

void TstCommandLine::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    // A real photo, so each row fails only because of its arguments.
    const QString photo = testData("orientation/recurser_Landscape_6.jpg");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"};
    QTest::newRow("merge without output") << QStringList{"merge", photo};
    QTest::newRow("merge without photos") << QStringList{"merge", "-o", "x.jpg"};
    QTest::newRow("unknown merge option") << QStringList{"merge", "--shiny", "-o", "x.jpg", photo};
    QTest::newRow("unknown effect")
        << QStringList{"merge", "--effect", "Sepia Dream", "-o", "x.jpg", photo};
    QTest::newRow("effect out of range")
        << QStringList{"merge", "--effect", "11", "-o", "x.jpg", photo};
    QTest::newRow("denoise too high")
        << QStringList{"merge", "--denoise", "30,101", "-o", "x.jpg", photo};
    QTest::newRow("denoise not a number")
        << QStringList{"merge", "--denoise", "lots", "-o", "x.jpg", photo};
    QTest::newRow("quality zero") << QStringList{"merge", "--quality", "0", "-o", "x.jpg", photo};
    // Radiance maps and HDR images need more than one photo.
    QTest::newRow("radiance map of one photo") << QStringList{"merge", "-o", "x.hdr", photo};
    QTest::newRow("HDR image of one photo") << QStringList{"merge", "-o", "x.avif", photo};
    // a.jpg and b.jpg do not exist, so these rows show the arguments are refused before any photo
    // is read.
    QTest::newRow("HDR peak too high")
        << QStringList{"merge", "--hdr-peak", "12000", "-o", "x.jxl", "a.jpg", "b.jpg"};
    QTest::newRow("HDR peak not a number")
        << QStringList{"merge", "--hdr-peak", "bright", "-o", "x.jxl", "a.jpg", "b.jpg"};
    QTest::newRow("preset on an HDR image")
        << QStringList{"merge", "--effect", "1", "-o", "x.avif", "a.jpg", "b.jpg"};
    QTest::newRow("batch HDR with a preset")
        << QStringList{"batch", "--format", "jxl", "--effect", "1", "-o", "out", photo};
    QTest::newRow("batch format") << QStringList{"batch", "--format", "gif", "-o", "out", photo};
    QTest::newRow("batch group") << QStringList{"batch", "--group", "0", "-o", "out", photo};
    QTest::newRow("batch without inputs") << QStringList{"batch", "-o", "out"};
}

void TstCommandLine::usageErrors() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const Run run = velmora(arguments, dir.path());
    // Each usage error must exit with 2 and print the usage text to standard error.
    QCOMPARE(run.code, 2);
    QVERIFY(run.err.contains(QLatin1String("Usage:")));
    // Nothing is written on a usage error.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TstCommandLine::mergeSinglePhoto_data() {
    QTest::addColumn<QString>("source");
    // Stored sideways with orientation 6: arrives upright, tagged 1.
    QTest::newRow("turned jpeg") << "orientation/canonSX60_real_orient6.jpg";
    // Decoded by the RAW plug-in, tags from the RAW file.
    QTest::newRow("canon cr2") << "raw/Canon_EOS30D_IMG_5952.CR2";
}

void TstCommandLine::mergeSinglePhoto() {
    QFETCH(QString, source);
    const QString photo = testData(source);
    // Rows skip, rather than fail, when the shared test data is absent.
    if (!QFileInfo::exists(photo)) QSKIP("test data absent: ../shared/testdata");
    QTemporaryDir dir;
    const QString out = dir.filePath("single.jpg");
    const Run run = velmora({"merge", "-o", out, photo});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QImage written(out);
    QVERIFY(!written.isNull());
    QCOMPARE(written.width() % 4, 0);
    QCOMPARE(written.height() % 2, 0);
    // The sideways source is written upright, so its orientation tag must be reset to 1.
    QCOMPARE(exifText(out, "Exif.Image.Orientation"), QStringLiteral("1"));
    // The pixel dimension tag must match the image as actually written.
    QCOMPARE(exifText(out, "Exif.Photo.PixelXDimension"), QString::number(written.width()));
    QCOMPARE(exifText(out, "Exif.Image.Model"), exifText(photo, "Exif.Image.Model"));
    QVERIFY(!exifText(out, "Exif.Image.Model").isEmpty());
    QCOMPARE(exifText(out, "Exif.Photo.DateTimeOriginal"),
             exifText(photo, "Exif.Photo.DateTimeOriginal"));
}

void TstCommandLine::mergeBracketsWithPreset() {
    if (!QFileInfo::exists(frobisher().first())) QSKIP("test data absent: ../shared/testdata");
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png");
    const QString old = dir.filePath("sky.tif");
    // The plain merge, with no preset, is the reference for the next run.
    QCOMPARE(velmora(QStringList{"merge", "-o", plain} + frobisher()).code, 0);
    const Run run =
        velmora(QStringList{"merge", "--effect", "blue sky", "--denoise", "20,10", "-o", old} +
                frobisher());
    QCOMPARE(run.code, 0);
    const QImage a(plain), b(old);
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    // The preset and the noise reduction really ran.
    QVERIFY(a.convertToFormat(QImage::Format_RGB888) != b.convertToFormat(QImage::Format_RGB888));
    // Effects by number name the same preset as by their list text.
    const QString byNumber = dir.filePath("six.tif");
    // Effect 6 with the same noise reduction must give a picture equal to the "blue sky" run.
    QCOMPARE(velmora(QStringList{"merge", "--effect", "6", "--denoise", "20,10", "-o", byNumber} +
                     frobisher())
                 .code,
             0);
    // This is a full image equality, not just a size check.
    QCOMPARE(QImage(byNumber), b);
}

void TstCommandLine::mergeRemovesGhosts() {
    // Three exposures of a still scene through which a dark block walks.
    QTemporaryDir dir;
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        QImage frame(160, 120, QImage::Format_RGB888);
        // The gains are 0.5, 1 and 2, so each frame doubles the brightness of the one before, like
        // an exposure bracket.
        const double gain = 0.5 * (1 << i);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                // A ramp in x, plus 30 on every other band of 8 rows, clipped to 0 to 255; frame 1
                // at x=0, y=8 gives 1*(40+0+30) = 70.
                const int v = qBound(0, int(gain * (40 + x / 2 + (y / 8 % 2) * 30)), 255);
                frame.setPixelColor(x, y, QColor(v, v, qBound(0, v + 10, 255)));
            }
        // The dark 40 by 40 block starts at x = 20, 70 and 120, so it sits in a different place in
        // each frame.
        for (int y = 40; y < 80; ++y)
            for (int x = 20 + 50 * i; x < 60 + 50 * i; ++x)
                frame.setPixelColor(x, y, QColor(5, 5, 5));
        frames << dir.filePath(QStringLiteral("frame%1.png").arg(i));
        QVERIFY(frame.save(frames.last()));
    }
    const QString plain = dir.filePath("plain.png"), clean = dir.filePath("clean.png");
    QCOMPARE(velmora(QStringList{"merge", "-o", plain} + frames).code, 0);
    QCOMPARE(velmora(QStringList{"merge", "--remove-ghosts", "-o", clean} + frames).code, 0);
    const QImage a(plain), b(clean);
    QCOMPARE(a.size(), b.size());
    // Only a difference is required; what ghost removal does to the picture is not checked.
    QVERIFY(a != b);
}

void TstCommandLine::mergeRadianceMap_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("radiance") << "map.hdr";
    QTest::newRow("openexr") << "map.exr";
}

void TstCommandLine::mergeRadianceMap() {
    QFETCH(QString, name);
    if (!QFileInfo::exists(frobisher().first())) QSKIP("test data absent: ../shared/testdata");
    QTemporaryDir dir;
    const QString out = dir.filePath(name);
    const Run run = velmora(QStringList{"merge", "-o", out} + frobisher());
    QCOMPARE(run.code, 0);
    // OpenCV reads OpenEXR only when this variable is set; it must be set before imread is called.
    qputenv("OPENCV_IO_ENABLE_OPENEXR", "1");
    const cv::Mat map = cv::imread(QFile::encodeName(out).toStdString(), cv::IMREAD_UNCHANGED);
    // A radiance map decodes as three 32-bit float channels, whichever of the two formats is
    // written.
    QCOMPARE(map.type(), CV_32FC3);
    // Cropped by the aligner by at most a few pixels.
    QVERIFY(map.cols > 600 && map.cols <= 640);
    QVERIFY(map.rows > 400 && map.rows <= 426);
    double maxValue = 0;
    // reshape(1) folds the channels into one, so minMaxLoc finds the maximum over every channel.
    cv::minMaxLoc(map.reshape(1), nullptr, &maxValue);
    QVERIFY(maxValue > 0.0);
}

void TstCommandLine::mergeFailures_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("output");
    QTest::newRow("missing photo")
        << QStringList{"missing.jpg"}
        << "The photo \"missing.jpg\" cannot be opened: No such file or directory."
        << "out.jpg";
    QTest::newRow("not a photo")
        << QStringList{"notes.txt"}
        << "The selected image cannot be opened. It is either damaged or unsupported."
        << "out.jpg";
    QTest::newRow("sizes differ")
        << QStringList{"small.png", "large.png"}
        << "Sorry, the source images resolution must be the same for each photo in the set."
        << "out.jpg";
    // An empty message matches any error, so this row checks only exit code 1, non-empty standard
    // error and no output file.
    QTest::newRow("write fails") << QStringList{"small.png"} << ""
                                 << "no/such/folder/out.jpg";
}

void TstCommandLine::mergeFailures() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(QString, output);
    QTemporaryDir dir;
    // small.png is 64 by 48 and large.png is 128 by 96, for the size mismatch row.
    QVERIFY(sample(40).save(dir.filePath("small.png")));
    QVERIFY(sample(200).scaled(128, 96).save(dir.filePath("large.png")));
    QFile notes(dir.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QStringList arguments{"merge", "-o", output};
    arguments << inputs;
    // The run starts in the temporary folder, so the relative input and output names resolve
    // there.
    const Run run = velmora(arguments, dir.path());
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!run.err.trimmed().isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(output)));
}

void TstCommandLine::batchGoesOnAfterAFailedSet() {
    QTemporaryDir dir;
    const QString in = dir.filePath("in");
    QDir().mkpath(in);
    // Sets of three: a good set, a set whose sizes differ, a single photo left over.
    for (int i = 0; i < 7; ++i) {
        QImage image = sample(30 + 30 * i);
        // Frame 4 alone is 80 by 48, so the second set of three, frames 3 to 5, fails on differing
        // sizes.
        if (i == 4) image = image.scaled(80, 48);
        QVERIFY(image.save(QStringLiteral("%1/shot_%2.png").arg(in).arg(i)));
    }
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // This file takes shot_0_hdr.jpg, so the first set has to be written to shot_0_hdr_1.jpg.
    QFile earlier(out + "/shot_0_hdr.jpg");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier result");
    earlier.close();

    const Run run = velmora({"batch", "--group", "3", "-o", out, in});
    QCOMPARE(run.code, 1);
    QStringList lines = run.err.trimmed().split(QLatin1Char('\n'));
    // Five lines: a warning, one progress line per set and a summary.
    QCOMPARE(lines.size(), 5);
    // The set of one is pointed out before the work, and counted after it.
    QVERIFY2(lines.takeFirst().contains(QLatin1String("warning: 1 set has one photo only")),
             qPrintable(run.err));
    QCOMPARE(lines.takeLast(),
             QStringLiteral("velmora-hdr: 3 sets from 7 photos (1 of one photo): 2 written, "
                            "1 failed"));
    // A progress line gives the set number over the total, the first and last inputs, the output
    // path and the seconds taken.
    QVERIFY2(QRegularExpression(
                 QString::fromUtf8("^1/3 shot_0\\.png … shot_2\\.png -> .*shot_0_hdr_1\\.jpg "
                                   "\\(\\d+\\.\\d s\\)$"))
                 .match(lines[0])
                 .hasMatch(),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QString::fromUtf8("2/3 shot_3.png … shot_5.png: Sorry,")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QLatin1String("3/3 shot_6.png -> ")), qPrintable(lines[2]));
    // The earlier file is untouched; the results sit beside it.
    QFile check(out + "/shot_0_hdr.jpg");
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("an earlier result"));
    QVERIFY(!QImage(out + "/shot_0_hdr_1.jpg").isNull());
    QVERIFY(!QImage(out + "/shot_6_hdr.jpg").isNull());
    QVERIFY(!QFileInfo::exists(out + "/shot_3_hdr.jpg"));
}

// HDR images need a radiance map: a merge of one photo is refused with a
// message saying why; batch writes the sets that have one, skips a set of
// one photo with a warning and counts it as failed.
void TstCommandLine::hdrImages() {
    if (!QFileInfo::exists(frobisher().first())) QSKIP("test data absent: ../shared/testdata");
    QTemporaryDir dir;
    // One photo to an HDR image is a usage error, exit code 2, because a single photo has no
    // radiance map.
    const Run single = velmora({"merge", "-o", "one.avif", frobisher().first()}, dir.path());
    QCOMPARE(single.code, 2);
    QVERIFY2(single.err.contains(QLatin1String("a single photo has none")), qPrintable(single.err));

    const Run merged = velmora(
        QStringList{"merge", "--hdr-peak", "1600", "-o", "set.avif"} + frobisher(), dir.path());
    QVERIFY2(merged.code == 0, qPrintable(merged.err));
    QVERIFY(QFileInfo(dir.filePath("set.avif")).size() > 0);

    // Groups of two from three photos give IMG_2600 with IMG_2601, then IMG_2602 alone, which is
    // skipped and counted as failed.
    const Run batch =
        velmora(QStringList{"batch", "--group", "2", "--format", "jxl", "-o", "out"} + frobisher(),
                dir.path());
    QCOMPARE(batch.code, 1);
    QVERIFY2(batch.err.contains(QLatin1String("warning: 2/2 IMG_2602.jpg: skipped")),
             qPrintable(batch.err));
    QVERIFY2(batch.err.trimmed().endsWith(QLatin1String("1 written, 1 failed")),
             qPrintable(batch.err));
    // Only the one real set's output exists; the skipped set leaves no file.
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"IMG_2600_hdr.jxl"});
}

// A look saved from options gives exactly the picture those options give;
// a damaged look file stops the run before anything is written.
void TstCommandLine::lookFiles() {
    QTemporaryDir dir;
    QImage photo(160, 120, QImage::Format_RGB888);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixelColor(x, y, QColor(x, y * 2, (x + y) % 256));
    QVERIFY(photo.save(dir.filePath("photo.png")));
    const QStringList look{"--effect", "Classic", "--denoise", "30,15"};
    // Saving a look needs no photo; it writes only the named look file.
    QCOMPARE(
        velmora(QStringList{"--save-look", "mine.json", "--name", "Mine"} + look, dir.path()).code,
        0);
    // The same options given directly make the reference picture.
    QCOMPARE(velmora(QStringList{"merge", "-o", "direct.png"} + look + QStringList{"photo.png"},
                     dir.path())
                 .code,
             0);
    const Run viaFile =
        velmora({"merge", "--look", "mine.json", "-o", "looked.png", "photo.png"}, dir.path());
    QVERIFY2(viaFile.code == 0, qPrintable(viaFile.err));
    const QImage direct(dir.filePath("direct.png")), looked(dir.filePath("looked.png"));
    QVERIFY(!direct.isNull());
    // Compared after conversion to one format, so only pixel values count, not how each PNG was
    // stored.
    QCOMPARE(looked.convertToFormat(QImage::Format_RGB888),
             direct.convertToFormat(QImage::Format_RGB888));
    QFile file(dir.filePath("mine.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"name\": \"Mine\""));

    QFile bad(dir.filePath("bad.json"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // A saturation of 900 must be refused, and the error names the file and the field path
    // colour.saturation.
    bad.write(R"({"format": "velmora-look", "version": 1, "colour": {"saturation": 900}})");
    bad.close();
    const Run refused =
        velmora({"merge", "--look", "bad.json", "-o", "refused.png", "photo.png"}, dir.path());
    // A damaged look file is a failure with exit code 1, not a usage error, and it stops the run
    // before any output is written.
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains("bad.json") && refused.err.contains("colour.saturation"),
             qPrintable(refused.err));
    QVERIFY(!QFileInfo::exists(dir.filePath("refused.png")));
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
