#include <QtTest>

#include "LxImageFileItem.h"
#include "LxJpegPreview.h"
#include "forgedjpeg.h"
#include "velmoratestdata.h"

#include <QImageReader>
#include <QImageWriter>

namespace {
// Smooth colour waves: at thumbnail scale every decoder should agree on them.
QImage scene(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((x * 255) / w, (y * 255) / h,
                                int(127 + 100 * std::sin(x / 90.0) * std::cos(y / 70.0))));
    return image;
}

QString writeJpeg(const QString& path, const QImage& image, bool progressive) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? path : QString();
}

// Mean absolute difference per channel between two images of one size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// What the reader's own scaled decode gives: it decodes every scan, then
// keeps only the DC terms for an eighth-scale picture.
QImage scaledDecode(const QString& path, const QSize& bound) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setScaledSize(reader.size().scaled(bound, Qt::KeepAspectRatio));
    return reader.read();
}
} // namespace

class TstJpegPreview : public QObject {
    Q_OBJECT
private slots:
    void progressiveMatchesFullDecode();
    void otherFilesFallBack_data();
    void otherFilesFallBack();
    void cutAfterTheDcScansStillPreviews();
    void realProgressivePhoto();
    void forgedFrameRefused_data();
    void forgedFrameRefused();

private:
    QTemporaryDir m_dir;
};

void TstJpegPreview::progressiveMatchesFullDecode() {
    const QString path = writeJpeg(m_dir.filePath("p.jpg"), scene(2400, 1600), true);
    QVERIFY(!path.isEmpty());
    const QImage preview = LxJpegPreview::decode(path, QSize(240, 240));
    QCOMPARE(preview.size(), QSize(240, 160));
    // The same picture as the scaled decode of the whole file; the DC terms
    // read here may lack their last refinement bit, worth a fraction of a level.
    const double diff = meanDifference(preview, scaledDecode(path, QSize(240, 240)));
    QVERIFY2(diff < 1.0, qPrintable(QString::number(diff)));
}

void TstJpegPreview::otherFilesFallBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("baseline jpeg") << "b.jpg" << 0;
    QTest::newRow("progressive but small") << "s.jpg" << 1;
    QTest::newRow("png") << "x.png" << 2;
    QTest::newRow("missing") << "none.jpg" << 3;
    QTest::newRow("header only") << "cut.jpg" << 4;
}

void TstJpegPreview::otherFilesFallBack() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    const QString path = m_dir.filePath(name);
    if (kind == 0) writeJpeg(path, scene(2400, 1600), false);
    if (kind == 1) writeJpeg(path, scene(1000, 800), true); // an eighth is narrower than 240
    if (kind == 2) scene(2400, 1600).save(path, "png");
    if (kind == 4) {
        const QString full = writeJpeg(m_dir.filePath("full.jpg"), scene(2400, 1600), true);
        QFile in(full), out(path);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.read(300));
    }
    QVERIFY(LxJpegPreview::decode(path, QSize(240, 240)).isNull());
    // The list's item still gets a picture from the ordinary reader where there is one.
    if (kind <= 2) QCOMPARE(LxImageFileItem(path).thumbnail(QSize(240, 240)).width(), 240);
}

void TstJpegPreview::cutAfterTheDcScansStillPreviews() {
    // The refinement scans are never read, so a file cut after its first
    // scans still gives a full thumbnail.
    const QString full = writeJpeg(m_dir.filePath("whole.jpg"), scene(2400, 1600), true);
    QFile in(full);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = m_dir.filePath("half.jpg");
    QFile out(cut);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
    out.close();
    QCOMPARE(LxJpegPreview::decode(cut, QSize(240, 240)).size(), QSize(240, 160));
}

void TstJpegPreview::realProgressivePhoto() {
    const QString path = velmoraTestData("photos/cactus_20MP_noexif.jpg");
    VELMORA_REQUIRE_TESTDATA(path);
    const QImage preview = LxImageFileItem(path).thumbnail(QSize(240, 240));
    const QImage reference = scaledDecode(path, QSize(240, 240));
    QCOMPARE(preview.size(), reference.size());
    const double diff = meanDifference(preview, reference);
    QVERIFY2(diff < 1.0, qPrintable(QString::number(diff)));
}

void TstJpegPreview::forgedFrameRefused_data() {
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("side");
    // Used to take 20 s and 7.8 GB in the preview reader, then 15 s more in
    // the ordinary reader, on the GUI thread.
    QTest::newRow("progressive, 65500 squared") << true << 65500;
    QTest::newRow("progressive, 16385 squared") << true << 16385;
    QTest::newRow("baseline, 65500 squared") << false << 65500;
}

void TstJpegPreview::forgedFrameRefused() {
    QFETCH(bool, progressive);
    QFETCH(int, side);
    const QString small = writeJpeg(m_dir.filePath("small.jpg"), scene(320, 240), progressive);
    QFile in(small);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray forged = withFrameSize(in.readAll(), side, side);
    QVERIFY(!forged.isEmpty());
    const QString path = m_dir.filePath(QStringLiteral("forged%1.jpg").arg(side));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(forged);
    out.close();
    QVERIFY(LxJpegPreview::decode(path, QSize(240, 240)).isNull());
    // The tile shows its failed icon at once; opening it is refused too.
    LxImageFileItem item(path);
    QVERIFY(item.thumbnail(QSize(240, 240)).isNull());
    QVERIFY(item.image().isNull());
}

QTEST_GUILESS_MAIN(TstJpegPreview)
#include "tst_jpegpreview.moc"
