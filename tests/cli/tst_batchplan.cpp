#include <QtTest>

#include "LxBatchPlan.h"

#include <QTemporaryDir>

namespace {
const QDateTime kStart(QDate(2026, 5, 1), QTime(10, 0, 0));

// Photos named p0, p1, ... taken at the given offsets (ms; negative: no
// time) with the given exposure settings.
QList<LxBatchPhoto> shots(const QList<qint64>& offsets, const QStringList& exposures) {
    QList<LxBatchPhoto> photos;
    for (int i = 0; i < offsets.size(); ++i)
        photos.append({QStringLiteral("p%1").arg(i),
                       offsets[i] < 0 ? QDateTime() : kStart.addMSecs(offsets[i]),
                       exposures.value(i)});
    return photos;
}

QString sizes(const QList<QStringList>& sets) {
    QStringList out;
    for (const QStringList& set : sets)
        out << QString::number(set.size());
    return out.join(QLatin1Char(','));
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TstBatchPlan : public QObject {
    Q_OBJECT
private slots:
    void groupByCapture_data();
    void groupByCapture();
    void longExposuresStayTogether();
    void groupBySize();
    void outputNeverOverwrites();
    void collectInputs();
};

void TstBatchPlan::groupByCapture_data() {
    QTest::addColumn<QList<qint64>>("offsets");
    QTest::addColumn<QStringList>("exposures");
    QTest::addColumn<QString>("expected");
    const QStringList three{"1/100", "1/25", "1/400"};
    QTest::newRow("two brackets 10 s apart")
        << QList<qint64>{0, 500, 1000, 11000, 11500, 12000} << (three + three) << "3,3";
    QTest::newRow("a gap of exactly 2 s stays in the set")
        << QList<qint64>{0, 2000, 4000} << three << "3";
    QTest::newRow("a gap just over 2 s splits") << QList<qint64>{0, 2001, 2500} << three << "1,2";
    QTest::newRow("repeated exposure starts the next set")
        << QList<qint64>{0, 300, 600, 900, 1200, 1500} << (three + three) << "3,3";
    QTest::newRow("repeat against any of the set, not only the last")
        << QList<qint64>{0, 300, 600, 900} << QStringList{"a", "b", "c", "b"} << "3,1";
    QTest::newRow("unknown exposures never split")
        << QList<qint64>{0, 300, 600} << QStringList{"", "", ""} << "3";
    QTest::newRow("no capture times: exposures decide")
        << QList<qint64>{-1, -1, -1, -1} << QStringList{"a", "b", "a", "b"} << "2,2";
    QTest::newRow("no photos") << QList<qint64>{} << QStringList{} << "";
}

void TstBatchPlan::longExposuresStayTogether() {
    // A night bracket of 1, 4 and 15 s: each frame starts when the one before
    // has ended, so the starts are more than 2 s apart.
    QList<LxBatchPhoto> photos = shots({0, 1500, 6000, 30000}, {"1", "4", "15", "1/2"});
    photos[0].shutterMs = 1000;
    photos[1].shutterMs = 4000;
    photos[2].shutterMs = 15000;
    QCOMPARE(sizes(LxBatchPlan::groupByCapture(photos)), QStringLiteral("3,1"));
    // Without the shutter times the 15 s frame, 4.5 s after the second, is cut off.
    for (LxBatchPhoto& p : photos)
        p.shutterMs = 0;
    QCOMPARE(sizes(LxBatchPlan::groupByCapture(photos)), QStringLiteral("2,1,1"));
}

void TstBatchPlan::groupByCapture() {
    QFETCH(QList<qint64>, offsets);
    QFETCH(QStringList, exposures);
    QFETCH(QString, expected);
    const QList<QStringList> sets = LxBatchPlan::groupByCapture(shots(offsets, exposures));
    QCOMPARE(sizes(sets), expected);
    // Order is kept: concatenating the sets gives the input back.
    QStringList all;
    for (const QStringList& set : sets)
        all << set;
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], QStringLiteral("p%1").arg(i));
}

void TstBatchPlan::groupBySize() {
    const QStringList files{"a", "b", "c", "d", "e", "f", "g"};
    QCOMPARE(sizes(LxBatchPlan::groupBySize(files, 3)), QStringLiteral("3,3,1"));
    QCOMPARE(sizes(LxBatchPlan::groupBySize(files, 7)), QStringLiteral("7"));
    QCOMPARE(LxBatchPlan::groupBySize(files, 3).at(1), (QStringList{"d", "e", "f"}));
}

void TstBatchPlan::outputNeverOverwrites() {
    QTemporaryDir dir;
    const QString first = QStringLiteral("/photos/IMG_0101.CR2");
    QCOMPARE(LxBatchPlan::outputPath(dir.path(), first, "jpg"), dir.filePath("IMG_0101_hdr.jpg"));
    touch(dir.filePath("IMG_0101_hdr.jpg"));
    touch(dir.filePath("IMG_0101_hdr_1.jpg"));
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
    QCOMPARE(rejected, QStringList{dir.filePath("notes.txt")});
}

QTEST_GUILESS_MAIN(TstBatchPlan)
#include "tst_batchplan.moc"
