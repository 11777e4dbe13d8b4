#include <QtTest>

#include "LxPhotoReader.h"

#include <QTemporaryDir>
#include <vector>

// Decoding into memory the caller lends: the photo lands there only when
// its rows fit, and reads the same either way.
class TstPhotoReader : public QObject {
    Q_OBJECT
private slots:
    void decodesIntoLentRowsThatFit_data();
    void decodesIntoLentRowsThatFit();
};

void TstPhotoReader::decodesIntoLentRowsThatFit_data() {
    QTest::addColumn<int>("pitch");    // bytes between rows' starts, in rows of the photo
    QTest::addColumn<int>("room");     // bytes a row may take, in rows of the photo; 0: the pitch
    QTest::addColumn<int>("rowsLent"); // rows the memory holds
    QTest::addColumn<bool>("lent");    // whether the photo is decoded there
    QTest::newRow("rows end to end") << 1 << 0 << 9 << true;
    QTest::newRow("every third row, beside others'") << 3 << 1 << 9 << true;
    QTest::newRow("a row wider than its room") << 3 << -1 << 9 << false;
    QTest::newRow("too few rows") << 1 << 0 << 8 << false;
}

void TstPhotoReader::decodesIntoLentRowsThatFit() {
    QFETCH(int, pitch);
    QFETCH(int, room);
    QFETCH(int, rowsLent);
    QFETCH(bool, lent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage photo(13, 9, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 19, y * 27, (x * y) % 256));
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(photo.save(path));

    const size_t row = size_t(photo.width()) * 4;
    std::vector<uchar> memory(row * size_t(pitch) * size_t(rowsLent), 0xAB);
    LxDecodeBuffer buffer;
    buffer.data = memory.data();
    buffer.bytes = row * size_t(pitch) * size_t(rowsLent - 1) + row;
    buffer.bytesPerLine = row * size_t(pitch);
    buffer.rowBytes = room < 0 ? row - 4 : row * size_t(room);
    const LxPhoto decoded = lxReadPhotoInto(path, buffer);
    QCOMPARE(int(decoded.status), int(LxPhoto::Ok));
    QCOMPARE(decoded.image.constBits() == memory.data(), lent);
    QCOMPARE(decoded.image.convertToFormat(QImage::Format_RGB32), photo);
    if (lent && pitch > 1) // the other rows' bytes are left as they were
        QCOMPARE(int(memory[row]), 0xAB);
}

QTEST_GUILESS_MAIN(TstPhotoReader)
#include "tst_photoreader.moc"
