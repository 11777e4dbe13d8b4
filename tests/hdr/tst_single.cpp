/*
 * Checks how single pictures become working images through the global LxHDREngineController: the
 * size rounding, the row and height stretchers, EXIF rotation, real and RAW photos, broken input
 * and the worker thread's report. The stretch tests compare LxRowStretch, LxHeightStretch and
 * toWorkingImage byte for byte with cv::resize at INTER_LINEAR, once on the SSE2 path and once
 * with the static `plain` switches set. Those switches and the controller are shared by every
 * test, so each test sets the switches back to false before it checks anything. Files the tests
 * write go into one temporary folder owned by the test object.
 */
#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHDRThread.h"
#include "LxStretch.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include "exiforientation.h"
#include "velmoratestdata.h"

namespace {
QString testData(const QString& relative) {
    return velmoraTestData(relative);
}

// A JPEG of the given stored size whose EXIF asks for a rotation.
QByteArray rotatedJpeg(int w, int h, quint16 orientation) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The JPEG is encoded into memory through a QBuffer over `jpeg`, so nothing reaches disk until
    // writeFile.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return withOrientation(jpeg, orientation);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Succeeds only when the file opens and every byte is written; for an empty array write
    // returns 0, which equals the size, so the zero-byte file badInput needs counts as written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int analyse(const QStringList& files, QImage* out = nullptr) {
    QList<QImage> images;
    LxHDREngineController* c = LxHDREngineController::globalInstance();
    const int code = c->beginAnalyse(files, images);
    // QList::value gives a null QImage for an empty list, so a failed read leaves *out null
    // instead of reading past the end.
    if (out) *out = images.value(0);
    return code;
}

// The first row whose bytes differ between two 8-bit images of one size,
// or -1.
int firstDifferingRow(const cv::Mat& a, const cv::Mat& b) {
    // Only cols * elemSize bytes are compared per row, so the padding that pads QImage lines to 4
    // bytes never counts; both matrices must have the same size.
    for (int y = 0; y < a.rows; ++y)
        if (std::memcmp(a.ptr(y), b.ptr(y), size_t(a.cols) * a.elemSize()) != 0) return y;
    return -1;
}

QString rowDiffers(int row, bool plain) {
    return QStringLiteral("row %1 differs%2").arg(row).arg(plain ? " (plain)" : "");
}
} // namespace

class TstSingle : public QObject {
    Q_OBJECT
private slots:
    void roundedSize_data();
    void roundedSize();
    void stretchMatchesBilinearResize_data();
    void stretchMatchesBilinearResize();
    void rowStretchIsOpenCVsResize_data();
    void rowStretchIsOpenCVsResize();
    void heightStretchIsOpenCVsResize_data();
    void heightStretchIsOpenCVsResize();
    void workingRgbImageIsOpenCVsResize_data();
    void workingRgbImageIsOpenCVsResize();
    void exifRotationSwapsBeforeRounding();
    void realPhotos_data();
    void realPhotos();
    void badInput_data();
    void badInput();
    void damagedFilesNeverCrash_data();
    void damagedFilesNeverCrash();
    void rawWithoutPixelsIsAReadFailure_data();
    void rawWithoutPixelsIsAReadFailure();
    void hugeImageIsRounded();
    void emptyListReadsNothing();
    void threadReportsOnce();

private:
    // Scratch folder for every file the tests write; QTemporaryDir removes it and its contents
    // when the test object is destroyed, and each test uses its own file names in it.
    QTemporaryDir m_dir;
};

void TstSingle::roundedSize_data() {
    QTest::addColumn<QSize>("in");
    QTest::addColumn<QSize>("out");
    QTest::newRow("already aligned") << QSize(4000, 3000) << QSize(4000, 3000);
    // Width rounds up to a multiple of 4 and height to a multiple of 2: 4001 x 3001 becomes 4004 x
    // 3002, and 1 x 1 grows to 4 x 2.
    QTest::newRow("one over") << QSize(4001, 3001) << QSize(4004, 3002);
    QTest::newRow("merged result") << QSize(1001, 667) << QSize(1004, 668);
    QTest::newRow("even merged result") << QSize(1000, 666) << QSize(1000, 666);
    QTest::newRow("single pixel") << QSize(1, 1) << QSize(4, 2);
}

void TstSingle::roundedSize() {
    QFETCH(QSize, in);
    QFETCH(QSize, out);
    QCOMPARE(LxHDREngineController::roundedSize(in), out);
    // A flat red fill stays red under any linear stretch, so the bottom-right pixel must be pure
    // red whether or not the size grew.
    QImage image(in, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QImage working = LxHDREngineController::toWorkingImage(image);
    QCOMPARE(working.size(), out);
    QCOMPARE(working.format(), QImage::Format_RGB888);
    QCOMPARE(working.pixel(out.width() - 1, out.height() - 1), qRgb(255, 0, 0));
}

void TstSingle::stretchMatchesBilinearResize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    // 397 x 30 rounds to 400 x 30, 101 x 77 to 104 x 78 and 64 x 41 to 64 x 42; the ARGB32 row
    // carries alpha (x + y) % 256, which the working image must drop.
    QTest::newRow("width only") << QSize(397, 30) << int(QImage::Format_RGB32);
    QTest::newRow("width and height") << QSize(101, 77) << int(QImage::Format_RGB32);
    QTest::newRow("height only, alpha dropped") << QSize(64, 41) << int(QImage::Format_ARGB32);
}

void TstSingle::stretchMatchesBilinearResize() {
    // The 32-bit photo is stretched straight into 24 bits; it must be the
    // same picture as converting first and resizing bilinearly.
    QFETCH(QSize, size);
    QFETCH(int, format);
    QImage image(size, QImage::Format(format));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 7) % 256, (y * 13) % 256, (x * y) % 256, (x + y) % 256));
    const QImage working = LxHDREngineController::toWorkingImage(image);
    const QSize rounded = LxHDREngineController::roundedSize(size);
    QCOMPARE(working.size(), rounded);
    QCOMPARE(working.format(), QImage::Format_RGB888);
    // The reference goes through RGBX8888 so the alpha byte is dropped before the 24-bit
    // conversion; resize treats each channel alike, so R, G, B order does not matter.
    const QImage rgb =
        image.convertToFormat(QImage::Format_RGBX8888).convertToFormat(QImage::Format_RGB888);
    // The stride is bytesPerLine because RGB888 lines are padded: 3 * 397 = 1191 bytes is not a
    // multiple of 4.
    const cv::Mat src(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                      size_t(rgb.bytesPerLine()));
    cv::Mat expected;
    cv::resize(src, expected, cv::Size(rounded.width(), rounded.height()), 0, 0, cv::INTER_LINEAR);
    int worst = 0;
    for (int y = 0; y < rounded.height(); ++y)
        for (int x = 0; x < 3 * rounded.width(); ++x)
            worst = std::max(worst,
                             std::abs(int(working.constScanLine(y)[x]) - int(expected.ptr(y)[x])));
    // Both round their fixed-point weights; a level apart at most.
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
}

void TstSingle::rowStretchIsOpenCVsResize_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("one pixel to four") << 1 << 4;
    QTest::newRow("two to four") << 2 << 4;
    QTest::newRow("a few") << 5 << 8;
    QTest::newRow("one column more") << 16 << 17;
    QTest::newRow("merged result") << 1001 << 1004;
    // Widths one to three short of a multiple of 4, each taken to the next one above from / 4 * 4:
    // 4029, 4030 and 4031 go to 4032, and 8061 to 8063 go to 8064.
    for (int from : {4029, 4030, 4031, 8061, 8062, 8063})
        QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(from).arg(from / 4 * 4 + 4)))
            << from << from / 4 * 4 + 4;
    QTest::newRow("three times as wide") << 64 << 200;
    QTest::newRow("narrower") << 300 << 101;
    QTest::newRow("same width") << 33 << 33;
}

// A row stretched on its own, with SSE2 and without, is cv::resize's row
// of the same width at the same height, to the byte.
void TstSingle::rowStretchIsOpenCVsResize() {
    QFETCH(int, from);
    QFETCH(int, to);
    cv::Mat src(3, from, CV_8UC3);
    cv::randu(src, 0, 256);
    src.row(1).setTo(cv::Scalar(255, 0, 255)); // the extremes side by side
    // A green pixel inside the magenta row puts the largest jumps on both sides of one pixel,
    // where an interpolation weight off by one would show.
    src.at<cv::Vec3b>(1, from / 2) = cv::Vec3b(0, 255, 0);
    cv::Mat expected;
    cv::resize(src, expected, cv::Size(to, src.rows), 0, 0, cv::INTER_LINEAR);
    // Built once from the two widths and reused for every row and both paths; each call writes one
    // output row from one input row.
    const LxRowStretch stretch(from, to);
    for (bool plain : {false, true}) {
        // plain is static and shared by every LxRowStretch, so it is reset before the check, where
        // a failing QVERIFY2 would leave the loop and leave the switch on for later tests.
        LxRowStretch::plain = plain;
        // Prefilled with 7 so any byte the stretch fails to write shows up as a difference from
        // cv::resize.
        cv::Mat ours(src.rows, to, CV_8UC3, cv::Scalar::all(7));
        for (int y = 0; y < src.rows; ++y)
            stretch(src.ptr(y), ours.ptr(y));
        LxRowStretch::plain = false;
        const int differs = firstDifferingRow(ours, expected);
        QVERIFY2(differs < 0, qPrintable(rowDiffers(differs, plain)));
    }
}

void TstSingle::heightStretchIsOpenCVsResize_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("width");
    // With a single source row, upperRow and lowerRow can only name row 0 for both output rows.
    QTest::newRow("one row to two") << 1 << 2 << 9;
    QTest::newRow("a few, rows of partial blocks") << 5 << 6 << 23;
    QTest::newRow("merged result") << 667 << 668 << 64;
    // 6045 is one row short of even, so rounding adds a single row over a tall, narrow picture.
    QTest::newRow("48 MP cut by a row") << 6045 << 6046 << 11;
    QTest::newRow("twice as high") << 40 << 80 << 16;
    QTest::newRow("lower") << 81 << 40 << 16;
}

// Rows mixed two at a time, with SSE2 and without, are cv::resize's rows
// of the same width at the new height, to the byte.
void TstSingle::heightStretchIsOpenCVsResize() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, width);
    cv::Mat src(from, width, CV_8UC3);
    cv::randu(src, 0, 256);
    src.col(width / 2).setTo(cv::Scalar(255, 0, 255)); // the extremes row over row
    // Guarded because a one-row source has no row 1.
    if (from > 1) src.at<cv::Vec3b>(1, width / 2) = cv::Vec3b(0, 255, 0);
    cv::Mat expected;
    cv::resize(src, expected, cv::Size(width, to), 0, 0, cv::INTER_LINEAR);
    const LxHeightStretch stretch(from, to);
    for (bool plain : {false, true}) {
        LxHeightStretch::plain = plain;
        cv::Mat ours(to, width, CV_8UC3, cv::Scalar::all(7));
        for (int y = 0; y < to; ++y)
            stretch(src.ptr(stretch.upperRow(y)), src.ptr(stretch.lowerRow(y)), y, ours.ptr(y),
                    3 * width);
        LxHeightStretch::plain = false;
        const int differs = firstDifferingRow(ours, expected);
        QVERIFY2(differs < 0, qPrintable(rowDiffers(differs, plain)));
    }
}

void TstSingle::workingRgbImageIsOpenCVsResize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("across") << QSize(397, 30);
    QTest::newRow("down") << QSize(64, 41);
    QTest::newRow("both ways") << QSize(101, 77);
    QTest::newRow("a merged 48 MP cut, scaled down") << QSize(1007, 755);
    // 1 x 1 grows to 4 x 2 and 13 x 1 to 16 x 2, so both stretches start from a single row, and
    // here from a single column as well.
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("one row") << QSize(13, 1);
}

// A 24-bit picture brought to the working size, across, down or both, on
// every core: cv::resize's linear stretch of it, to the byte.
void TstSingle::workingRgbImageIsOpenCVsResize() {
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_RGB888);
    // The matrix shares the QImage's pixels, so randu and the stripes write straight into the
    // image; the stride is bytesPerLine for the padded rows.
    cv::Mat pixels(size.height(), size.width(), CV_8UC3, image.bits(),
                   size_t(image.bytesPerLine()));
    cv::randu(pixels, 0, 256);
    // A magenta column and a green row give the sharpest steps in both directions, one for the
    // stretch across and one for the stretch down.
    pixels.col(size.width() / 2).setTo(cv::Scalar(255, 0, 255));
    pixels.row(size.height() / 2).setTo(cv::Scalar(0, 255, 0));
    const QSize rounded = LxHDREngineController::roundedSize(size);
    cv::Mat expected;
    cv::resize(pixels, expected, cv::Size(rounded.width(), rounded.height()), 0, 0,
               cv::INTER_LINEAR);
    for (bool plain : {false, true}) {
        // Both switches change together so toWorkingImage runs wholly plain or wholly SSE2, and
        // both are false again before any check can end the test.
        LxRowStretch::plain = LxHeightStretch::plain = plain;
        const QImage working = LxHDREngineController::toWorkingImage(image);
        LxRowStretch::plain = LxHeightStretch::plain = false;
        QCOMPARE(working.size(), rounded);
        const cv::Mat ours(working.height(), working.width(), CV_8UC3,
                           const_cast<uchar*>(working.constBits()), size_t(working.bytesPerLine()));
        const int differs = firstDifferingRow(ours, expected);
        QVERIFY2(differs < 0, qPrintable(rowDiffers(differs, plain)));
    }
}

void TstSingle::exifRotationSwapsBeforeRounding() {
    // Stored 10 x 7 and turned a quarter: 7 x 10 rounds to 8 x 10. Rounding
    // before turning would have given 8 x 12.
    const QString path = m_dir.filePath("rotated.jpg");
    QVERIFY(writeFile(path, rotatedJpeg(10, 7, 6)));
    QImage image;
    // analyse hands back the first image of the analysis, the rotated and rounded working image.
    QCOMPARE(analyse({path}, &image), int(LxHDRSuccess));
    QCOMPARE(image.size(), QSize(8, 10));
}

void TstSingle::realPhotos_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("4032x3024 unchanged")
        << "photos/olympusEP3_museum_12MP.jpg" << QSize(4032, 3024);
    // 3674 rounds up to 3676 while 5500 is already even; 4032 x 3024 above needs no change.
    QTest::newRow("3674 wide rounds up") << "photos/cactus_20MP_noexif.jpg" << QSize(3676, 5500);
    QTest::newRow("camera orientation 6")
        << "orientation/canonSX60_real_orient6.jpg" << QSize(1536, 2048);
    QTest::newRow("orientation 8") << "orientation/recurser_Portrait_8.jpg" << QSize(1200, 1800);
    QTest::newRow("orientation 5") << "orientation/recurser_Landscape_5.jpg" << QSize(1800, 1200);
    // A file whose EXIF loops endlessly must still decode, its 1 x 1 pixels rounded to 4 x 2.
    QTest::newRow("1x1 with looping EXIF") << "bad/exif_endless_loop_1x1.jpg" << QSize(4, 2);
    QTest::newRow("camera RAW cr2") << "raw/Canon_EOS30D_IMG_5952.CR2" << QSize(3524, 2348);
    QTest::newRow("camera RAW crw")
        << "raw/Canon_EOSD30_RAW_CANON_D30_SRGB.CRW" << QSize(2176, 1448);
    QTest::newRow("dng without preview")
        << "raw/Canon_KissX4_MagicLantern_colorchart.dng" << QSize(1736, 1156);
}

void TstSingle::realPhotos() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // Rows whose shared data is absent are skipped, not failed.
    if (!QFileInfo::exists(testData(file))) QSKIP("shared test data is not beside the clone");
    QImage image;
    QCOMPARE(analyse({testData(file)}, &image), int(LxHDRSuccess));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB888);
}

void TstSingle::badInput_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QImage png(6, 5, QImage::Format_RGB32);
    png.fill(Qt::blue);
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "png");
    // Each name hides what the bytes are, so reading must go by content: empty, plain text, a JPEG
    // cut after 20 bytes and 4096 identical bytes all fail, while a PNG named .jpg decodes.
    QTest::newRow("zero-byte jpg") << "empty.jpg" << QByteArray() << int(LxHDRReadFailed);
    QTest::newRow("text named jpg")
        << "notes.jpg" << QByteArray("just some words\n") << int(LxHDRReadFailed);
    // Orientation 1 is EXIF's upright value; the encoder only supplies a real JPEG header to cut.
    QTest::newRow("header only") << "cut.jpg" << rotatedJpeg(40, 30, 1).left(20)
                                 << int(LxHDRReadFailed);
    QTest::newRow("png named jpg decodes") << "png.jpg" << pngBytes << int(LxHDRSuccess);
    QTest::newRow("random bytes named tif")
        << "noise.tif" << QByteArray(4096, '\x5a') << int(LxHDRReadFailed);
}

void TstSingle::badInput() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    const QString path = m_dir.filePath(name);
    QVERIFY(writeFile(path, bytes));
    QImage image;
    QCOMPARE(analyse({path}, &image), code);
    // The 6 x 5 PNG comes back at 8 x 6 after rounding.
    if (code == LxHDRSuccess) QCOMPARE(image.size(), QSize(8, 6));
    // The user's file is never written.
    QFile f(path);
    // Reading the file back after the analysis shows its bytes are exactly what was written.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void TstSingle::damagedFilesNeverCrash_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << m_dir.filePath("nowhere.jpg");
    QTest::newRow("a folder") << m_dir.path();
    const QDir bad(testData("bad"));
    // One row per file in the shared bad folder after the missing path and the folder; with no bad
    // folder only those two rows run.
    for (const QString& name : bad.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << bad.filePath(name);
}

void TstSingle::damagedFilesNeverCrash() {
    QFETCH(QString, path);
    QImage image;
    const int code = analyse({path}, &image);
    // Either outcome is allowed for a damaged file, any other code fails, and a success must still
    // meet the rounding rule.
    QVERIFY2(code == LxHDRSuccess || code == LxHDRReadFailed, qPrintable(QString::number(code)));
    if (code == LxHDRSuccess) {
        QVERIFY(!image.isNull());
        QCOMPARE(image.width() % 4, 0);
        QCOMPARE(image.height() % 2, 0);
    }
}

void TstSingle::rawWithoutPixelsIsAReadFailure_data() {
    QTest::addColumn<QString>("path");
    // Only the suffixes the import page accepts reach the analysis.
    const QStringList accepted = {"*.arw", "*.sr2", "*.srf", "*.nef", "*.nrw", "*.dng",
                                  "*.orf", "*.x3f", "*.crw", "*.cr2", "*.cr3", "*.raw",
                                  "*.rw2", "*.pef", "*.raf", "*.mrw"};
    QDir stripped(testData("raw/stripped"));
    // Sorted by name, ignoring case, so the rows come in the same order on every platform.
    stripped.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& name : stripped.entryList(accepted, QDir::Files))
        QTest::newRow(qPrintable(name)) << stripped.filePath(name);
    // Without the folder, one row with an empty path lets the test skip rather than run with no
    // rows.
    if (!stripped.exists()) QTest::newRow("no test data") << QString();
}

void TstSingle::rawWithoutPixelsIsAReadFailure() {
    // Metadata-only camera files must not come back as a black picture.
    QFETCH(QString, path);
    if (path.isEmpty()) QSKIP("shared test data is not beside the clone");
    // out stays nullptr here; only the result code is checked.
    QCOMPARE(analyse({path}), int(LxHDRReadFailed));
}

void TstSingle::hugeImageIsRounded() {
    // Just over 100 MP, stored compactly: the toolkit's size limit must not refuse it.
    const QString path = m_dir.filePath("huge.png");
    {
        // Scoped so the 10001 x 10001 image is destroyed before the analysis loads the file;
        // compression level 9 keeps the flat grey PNG small on disk.
        QImage huge(10001, 10001, QImage::Format_Grayscale8);
        huge.fill(90);
        QVERIFY(huge.save(path, "png", 9));
    }
    QImage image;
    QCOMPARE(analyse({path}, &image), int(LxHDRSuccess));
    // 10001 rounds to 10004 across and to 10002 down.
    QCOMPARE(image.size(), QSize(10004, 10002));
}

void TstSingle::emptyListReadsNothing() {
    QCOMPARE(analyse({}), int(LxHDRReadFailed));
    // A failed read of nothing leaves the controller's file list empty.
    QVERIFY(LxHDREngineController::globalInstance()->files.isEmpty());
}

void TstSingle::threadReportsOnce() {
    const QString good = m_dir.filePath("good.jpg");
    QVERIFY(writeFile(good, rotatedJpeg(21, 9, 1)));
    // Each case pairs a file list with the result code the thread must report.
    struct Case {
        QStringList files;
        int code;
    } cases[] = {{{good}, LxHDRSuccess}, {{m_dir.filePath("missing.jpg")}, LxHDRReadFailed}};
    for (const Case& c : cases) {
        LxHDRThread thread(LxHDREngineController::globalInstance(), c.files);
        // A fresh thread and spy per case, so the count covers only that run's signals.
        QSignalSpy spy(&thread, &LxHDRThread::threadFinished);
        thread.start();
        // wait gives up after 20 seconds; a false return fails the test instead of hanging it.
        QVERIFY(thread.wait(20000));
        QCOMPARE(spy.count(), 1);
        // The signal carries two images and the code; they must be equal, null on failure and the
        // working image on success.
        const QImage before = spy.at(0).at(0).value<QImage>();
        const QImage after = spy.at(0).at(1).value<QImage>();
        QCOMPARE(spy.at(0).at(2).toInt(), c.code);
        QCOMPARE(before, after);
        QCOMPARE(after.isNull(), c.code != LxHDRSuccess);
        if (!after.isNull()) QCOMPARE(after.size(), QSize(24, 10));
    }
}

QTEST_GUILESS_MAIN(TstSingle)
#include "tst_single.moc"
