#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtEndian>
#include <QtTest>

#include <cstring>

#include "rawguards.h"
#include "rawiohandler.h"
#include "velmoratestdata.h"

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {
// One box: 32-bit size (or 1 and a 64-bit size), name, content.
QByteArray box(const char* name, const QByteArray& content, qint64 forcedSize = -1,
               bool wide = false) {
    QByteArray out;
    const qint64 size = forcedSize >= 0 ? forcedSize : content.size() + (wide ? 16 : 8);
    auto be32 = [&](quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            out.append(char((v >> s) & 0xFF));
    };
    be32(wide ? 1u : quint32(size));
    out.append(name, 4);
    if (wide) {
        be32(quint32(quint64(size) >> 32));
        be32(quint32(size));
    }
    return out + content;
}

QByteArray ftyp() {
    return box("ftyp", QByteArray("crx \0\0\0\1crx isom", 16));
}
} // namespace

// LibRaw 0.20 walks the boxes of a CR3 file without checking that each one
// advances; malformed ones must never reach it.
class TstRawGuards : public QObject {
    Q_OBJECT
private slots:
    void structure_data();
    void structure();
    void damagedCr3Refused_data();
    void damagedCr3Refused();
    void damagedPhaseOneRefused();
};

void TstRawGuards::structure_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("sound");
    const QByteArray leaf = box("mvhd", QByteArray(12, '\0'));
    QTest::newRow("not a box file") << QByteArray("II*\0\x08\0\0\0abcdefgh", 16) << true;
    QTest::newRow("nested boxes") << ftyp() + box("moov", box("trak", box("mdia", leaf))) << true;
    QTest::newRow("64-bit size") << ftyp() + box("moov", leaf, 16 + leaf.size(), true) << true;
    QTest::newRow("last box to the end") << ftyp() + box("mdat", "pixels", 0) << true;
    QTest::newRow("trailing bytes shorter than a header")
        << ftyp() + QByteArray("\0\0\0", 3) << true;
    QTest::newRow("size below the header") << ftyp() + box("moov", leaf, 4) << false;
    QTest::newRow("64-bit size of zero") << ftyp() + box("moov", leaf, 0, true) << false;
    QTest::newRow("64-bit size below its header") << ftyp() + box("moov", leaf, 12, true) << false;
    QTest::newRow("64-bit size past the end")
        << ftyp() + box("moov", leaf, 1ll << 62, true) << false;
    QTest::newRow("box past its file") << ftyp() + box("moov", leaf, 4096) << false;
    QTest::newRow("child past its parent")
        << ftyp() + box("moov", box("trak", leaf, 200) + QByteArray(300, '\0'), 8 + 30) << false;
    QTest::newRow("to-the-end size inside a box")
        << ftyp() + box("moov", box("trak", leaf, 0)) << false;
    QTest::newRow("damaged leaf inside an unread box")
        << ftyp() + box("moov", box("mvhd", box("tkhd", leaf, 3))) << true;
    QTest::newRow("damaged box in the Canon uuid")
        << ftyp() +
               box("moov", box("uuid", QByteArray("\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4"
                                                  "\xce\x46\x2b\x6a\x48",
                                                  16) +
                                           box("CMT1", leaf, 5)))
        << false;
    QTest::newRow("uuid shorter than its identifier")
        << ftyp() + box("moov", box("uuid", QByteArray(4, 'x'))) << true;
    QTest::newRow("CRAW entry shorter than its header")
        << ftyp() +
               box("moov",
                   box("trak",
                       box("mdia",
                           box("minf",
                               box("stbl", box("stsd", QByteArray(8, '\0') +
                                                           box("CRAW", QByteArray(40, '\0'))))))))
        << false;
}

void TstRawGuards::structure() {
    QFETCH(QByteArray, file);
    QFETCH(bool, sound);
    QCOMPARE(isoBoxesSound(reinterpret_cast<const unsigned char*>(file.constData()),
                           size_t(file.size())),
             sound);
}

void TstRawGuards::damagedCr3Refused_data() {
    QTest::addColumn<int>("hdlr");
    // The file holds four handler boxes of 0x21 bytes; the probe changed the
    // size of one to 0x01, which used to freeze the import page for good.
    for (int i = 0; i < 4; ++i)
        QTest::newRow(qPrintable(QStringLiteral("hdlr %1").arg(i))) << i;
}

void TstRawGuards::damagedCr3Refused() {
    QFETCH(int, hdlr);
    const QString source = velmoraTestData("raw/stripped/exiftool_CanonRaw.cr3");
    VELMORA_REQUIRE_TESTDATA(source);
    QByteArray bytes = velmoraTestDataBytes("raw/stripped/exiftool_CanonRaw.cr3");
    const QByteArray pattern("\0\0\0\x21hdlr", 8);
    qsizetype at = -1;
    for (int i = 0; i <= hdlr; ++i)
        at = bytes.indexOf(pattern, at + 1);
    QVERIFY(at >= 0);
    {
        // The intact file is accepted, so the refusal below is the damage's.
        QBuffer intact(&bytes);
        QVERIFY(intact.open(QIODevice::ReadOnly));
        QVERIFY(RawIOHandler::canRead(&intact));
    }
    bytes[at + 3] = 0x01;

    QBuffer damaged(&bytes);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QVERIFY(!RawIOHandler::canRead(&damaged));
    // As the import page and the analysis meet it: a file on disk.
    QTemporaryDir dir;
    QFile file(dir.filePath("damaged.cr3"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QImageReader reader(file.fileName());
    QVERIFY(reader.read().isNull());
}

void TstRawGuards::damagedPhaseOneRefused() {
    // Found by fuzzing: a Phase One file whose directory lacks both the body
    // serial (0x102) and the metadata offset (0x110) makes LibRaw read the
    // metadata directory's entry count past the end of the file and loop
    // 2^32 - 1 times while identifying it.
    const QString source = velmoraTestData("raw/stripped/exiftool_PhaseOne.iiq");
    VELMORA_REQUIRE_TESTDATA(source);
    QByteArray bytes = velmoraTestDataBytes("raw/stripped/exiftool_PhaseOne.iiq");
    {
        QBuffer intact(&bytes);
        QVERIFY(intact.open(QIODevice::ReadOnly));
        QVERIFY(RawIOHandler::canRead(&intact));
    }
    // Bounds-checked little-endian word of the file (0 past its end).
    const auto word = [&bytes](qsizetype at) {
        quint32 v = 0;
        if (at >= 0 && at + 4 <= bytes.size()) memcpy(&v, bytes.constData() + at, 4);
        return qFromLittleEndian(v);
    };
    const qsizetype base = bytes.indexOf("IIII");
    QVERIFY(base >= 0 && base < 32);
    const qsizetype directory = base + word(base + 8);
    const quint32 entries = word(directory);
    QVERIFY(directory + 8 + 16 * qsizetype(entries) <= bytes.size());
    int renamed = 0;
    for (quint32 i = 0; i < entries; ++i) {
        const qsizetype tag = directory + 8 + 16 * qsizetype(i);
        const quint32 id = word(tag);
        if (id == 0x102 || id == 0x110) {
            const quint32 ignored =
                qToLittleEndian<quint32>(0x1f0 + renamed++); // a tag LibRaw ignores
            memcpy(bytes.data() + tag, &ignored, 4);
        }
    }
    QCOMPARE(renamed, 2);
    QVERIFY(!phaseOneSound(reinterpret_cast<const unsigned char*>(bytes.constData()),
                           size_t(bytes.size())));
    QBuffer damaged(&bytes);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QVERIFY(!RawIOHandler::canRead(&damaged));
}

QTEST_GUILESS_MAIN(TstRawGuards)
#include "tst_rawguards.moc"
