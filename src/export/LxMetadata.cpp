#include "LxMetadata.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSize>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <mutex>
#include <set>
#include <string>

Q_LOGGING_CATEGORY(lcMetadata, "velmora.export.metadata")

namespace {
// Exiv2 prints its warnings straight to standard error; they belong in our
// debug output, where the command line's progress lines stay readable.
void routeExiv2Messages() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setHandler([](int level, const char* message) {
            qCDebug(lcMetadata) << "exiv2" << level << QByteArray(message).trimmed();
        });
    });
}

// Exiv2 0.27 hands images out in a deprecated std::auto_ptr; ownership moves
// straight into a unique_ptr so the old type is never named here.
using ImagePtr = std::unique_ptr<Exiv2::Image>;

ImagePtr openFile(const QString& path) {
    routeExiv2Messages();
    // AVIF and JPEG XL results are read back for their set identifier.
    static const bool bmff = Exiv2::enableBMFF(true);
    Q_UNUSED(bmff);
    ImagePtr image(Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString()).release());
    image->readMetadata();
    return image;
}

// Tags of the first image directory that describe the photo rather than
// the source file's layout (strips, tiles, sub-images, RAW structure).
const std::set<std::string>& photoTagsOfMainImage() {
    static const std::set<std::string> tags = {"Make",        "Model",       "DateTime",
                                               "Artist",      "Copyright",   "ImageDescription",
                                               "XResolution", "YResolution", "ResolutionUnit"};
    return tags;
}

// The part of a source's EXIF that stays true of an export made from it.
// The orientation and the pixel size are set afresh by the caller.
Exiv2::ExifData transferable(const Exiv2::ExifData& source, bool withMakerNote) {
    Exiv2::ExifData out;
    for (const Exiv2::Exifdatum& datum : source) {
        const std::string group = datum.groupName();
        const std::string tag = datum.tagName();
        bool keep = false;
        if (group == "Image")
            keep = photoTagsOfMainImage().count(tag) > 0;
        else if (group == "Photo")
            keep = tag != "PixelXDimension" && tag != "PixelYDimension" && tag != "ImageUniqueID" &&
                   (withMakerNote || tag != "MakerNote");
        else if (group == "GPSInfo" || group == "Iop")
            keep = true;
        else if (withMakerNote)
            keep = group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group);
        if (keep) out.add(datum);
    }
    return out;
}

Exiv2::ExifData sourceExif(const QString& path) {
    if (path.isEmpty()) return Exiv2::ExifData();
    try {
        return openFile(path)->exifData();
    } catch (const Exiv2::AnyError& e) {
        qCDebug(lcMetadata) << "no metadata from" << path << e.what();
    } catch (const std::exception& e) {
        qCDebug(lcMetadata) << "no metadata from" << path << e.what();
    }
    return Exiv2::ExifData();
}

// "yyyy:MM:dd HH:mm:ss" as the camera's clock showed it, at the camera's
// offset from UTC ("+02:00") where it stored one (phones do, and follow
// daylight saving time). Without an offset the stamp is kept as UTC, never
// as this machine's local time: there a stamp in the hour a daylight saving
// change skips would be invalid, a gap across the change an hour off, and
// every comparison would go through the zone tables.
QDateTime exifTime(const QString& stamp, const QString& offset) {
    if (stamp.size() < 19 || stamp[4] != QLatin1Char(':') || stamp[7] != QLatin1Char(':') ||
        stamp[13] != QLatin1Char(':') || stamp[16] != QLatin1Char(':'))
        return QDateTime();
    int fields[6] = {};
    const int starts[6] = {0, 5, 8, 11, 14, 17};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        fields[i] = QStringView(stamp).mid(starts[i], i == 0 ? 4 : 2).toInt(&ok);
        if (!ok) return QDateTime();
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    if (!date.isValid() || !time.isValid()) return QDateTime();
    static const QRegularExpression zone(QStringLiteral("^([+-])(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch match = zone.match(offset);
    if (!match.hasMatch()) return QDateTime(date, time, Qt::UTC);
    const int seconds = (match.captured(2).toInt() * 60 + match.captured(3).toInt()) * 60;
    return QDateTime(date, time, Qt::OffsetFromUTC,
                     match.captured(1) == QLatin1String("-") ? -seconds : seconds);
}

} // namespace

bool LxMetadata::wholeFile = false;

namespace {
QByteArray rewriteWhole(const QByteArray& encoded, const Exiv2::ExifData& exif,
                        const QByteArray& iccProfile) {
    ImagePtr image(
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()),
                                  long(encoded.size()))
            .release());
    image->readMetadata();
    image->setExifData(exif);
    if (!iccProfile.isEmpty()) {
        Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(iccProfile.constData()),
                           long(iccProfile.size()));
        image->setIccProfile(icc, false);
    }
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    if (io.open() != 0) throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed, "memory");
    const Exiv2::DataBuf bytes = io.read(long(io.size()));
    io.close();
    return QByteArray(reinterpret_cast<const char*>(bytes.pData_), int(bytes.size_));
}

// Bytes of a JPEG's start and application segments, up to its first table
// or frame marker; 0 when it is no JPEG or that marker is not found.
qsizetype jpegHeadLength(const QByteArray& b) {
    const auto at = [&b](qsizetype i) { return uchar(b[i]); };
    if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return 0;
    qsizetype i = 2;
    while (i + 4 <= b.size() && at(i) == 0xFF) {
        const uchar marker = at(i + 1);
        if (!((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)) return i;
        const qsizetype length = (qsizetype(at(i + 2)) << 8) | at(i + 3);
        if (length < 2) return 0;
        i += 2 + length;
    }
    return 0;
}

// Exiv2 copies a whole file, several times, to put its tags in: at 48 MP,
// tens of megabytes of fresh memory. A JPEG's tags all sit before its first
// table, so only that head goes through it, closed with an end marker, and
// the coded rest is moved along inside `encoded` to follow the new head,
// as Exiv2 would copy it. `encoded` is changed only once all went well.
void rewrite(QByteArray& encoded, const Exiv2::ExifData& exif, const QByteArray& iccProfile) {
    const qsizetype head = LxMetadata::wholeFile ? 0 : jpegHeadLength(encoded);
    if (head > 0) {
        QByteArray tagged =
            rewriteWhole(encoded.left(head) + QByteArray("\xFF\xD9", 2), exif, iccProfile);
        if (tagged.endsWith(QByteArray("\xFF\xD9", 2))) {
            tagged.chop(2);
            const qsizetype rest = encoded.size() - head, grown = tagged.size() + rest;
            if (grown > encoded.size()) encoded.resize(grown); // in place when room was reserved
            char* bytes = encoded.data();
            std::memmove(bytes + tagged.size(), bytes + head, size_t(rest));
            std::memcpy(bytes, tagged.constData(), size_t(tagged.size()));
            encoded.truncate(grown);
            return;
        }
    }
    encoded = rewriteWhole(encoded, exif, iccProfile);
}
} // namespace

LxCaptureInfo LxMetadata::captureInfo(const QString& path) {
    LxCaptureInfo info;
    Exiv2::ExifData exif;
    try {
        exif = openFile(path)->exifData();
    } catch (const std::exception& e) {
        qCDebug(lcMetadata) << "no capture data in" << path << e.what();
        return info;
    }
    auto text = [&exif](const char* key) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        return it == exif.end() ? QString() : QString::fromStdString(it->toString()).trimmed();
    };
    QString stamp = text("Exif.Photo.DateTimeOriginal");
    QString subSeconds = text("Exif.Photo.SubSecTimeOriginal");
    QString offset = text("Exif.Photo.OffsetTimeOriginal");
    if (stamp.isEmpty()) {
        stamp = text("Exif.Image.DateTime");
        subSeconds = text("Exif.Photo.SubSecTime");
        offset = text("Exif.Photo.OffsetTime");
    }
    info.time = exifTime(stamp, offset);
    if (info.time.isValid() && !subSeconds.isEmpty()) {
        // The digits are a decimal fraction: "5" is half a second, "05" a twentieth.
        bool ok = false;
        const double fraction = (QStringLiteral("0.") + subSeconds).toDouble(&ok);
        if (ok) info.time = info.time.addMSecs(qRound64(fraction * 1000.0));
    }
    const auto shutter = exif.findKey(Exiv2::ExifKey("Exif.Photo.ExposureTime"));
    if (shutter != exif.end() && shutter->count() > 0) {
        const Exiv2::Rational r = shutter->toRational(0);
        if (r.first > 0 && r.second > 0) {
            info.exposureSeconds = double(r.first) / double(r.second);
            info.shutterMs = qint64(1000.0 * info.exposureSeconds);
        }
    }
    const auto bias = exif.findKey(Exiv2::ExifKey("Exif.Photo.ExposureBiasValue"));
    if (bias != exif.end() && bias->count() > 0) {
        const Exiv2::Rational r = bias->toRational(0);
        if (r.second != 0) info.biasEv = double(r.first) / double(r.second);
    }
    info.software = text("Exif.Image.Software");
    // Many makers repeat their name in the model ("Canon" "Canon EOS 30D").
    const QString make = text("Exif.Image.Make"), model = text("Exif.Image.Model");
    info.camera = model.startsWith(make, Qt::CaseInsensitive)
                      ? model
                      : (make + QLatin1Char(' ') + model).trimmed();
    QStringList settings;
    for (const char* key : {"Exif.Photo.ExposureTime", "Exif.Photo.FNumber",
                            "Exif.Photo.ISOSpeedRatings", "Exif.Photo.ExposureBiasValue"})
        settings << text(key);
    if (!settings.join(QString()).isEmpty()) info.exposure = settings.join(QLatin1Char('|'));
    return info;
}

namespace {
QString tagText(const QString& path, const char* key) {
    try {
        const Exiv2::ExifData exif = openFile(path)->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it != exif.end()) return QString::fromStdString(it->toString()).trimmed();
    } catch (const std::exception& e) {
        qCDebug(lcMetadata) << "no" << key << "in" << path << e.what();
    }
    return QString();
}
} // namespace

QString LxMetadata::software(const QString& path) {
    return tagText(path, "Exif.Image.Software");
}

QString LxMetadata::imageId(const QString& path) {
    return tagText(path, "Exif.Photo.ImageUniqueID");
}

bool LxMetadata::embed(QByteArray& encoded, const QString& source, const QSize& size,
                       const QString& software, const QByteArray& iccProfile, QString* error,
                       const QString& imageId) {
    routeExiv2Messages();
    const Exiv2::ExifData original = sourceExif(source);
    // Maker notes are the most fragile part to carry over; a source whose
    // notes cannot be written again still gives its standard tags.
    for (bool withMakerNote : {true, false}) {
        try {
            Exiv2::ExifData exif = transferable(original, withMakerNote);
            exif["Exif.Image.Orientation"] = uint16_t(1);
            exif["Exif.Image.Software"] = software.toStdString();
            if (!imageId.isEmpty()) exif["Exif.Photo.ImageUniqueID"] = imageId.toStdString();
            exif["Exif.Photo.PixelXDimension"] = uint32_t(size.width());
            exif["Exif.Photo.PixelYDimension"] = uint32_t(size.height());
            if (!iccProfile.isEmpty()) exif["Exif.Photo.ColorSpace"] = uint16_t(1); // sRGB
            rewrite(encoded, exif, iccProfile);
            return true;
        } catch (const std::exception& e) {
            qCDebug(lcMetadata) << "metadata not written" << (withMakerNote ? "with" : "without")
                                << "maker notes:" << e.what();
            if (error) *error = QString::fromLocal8Bit(e.what());
        }
    }
    return false;
}

QByteArray LxMetadata::exifBlock(const QString& source, const QSize& size, const QString& software,
                                 QString* error, const QString& imageId) {
    routeExiv2Messages();
    const Exiv2::ExifData original = sourceExif(source);
    for (bool withMakerNote : {true, false}) {
        try {
            Exiv2::ExifData exif = transferable(original, withMakerNote);
            exif["Exif.Image.Orientation"] = uint16_t(1);
            exif["Exif.Image.Software"] = software.toStdString();
            if (!imageId.isEmpty()) exif["Exif.Photo.ImageUniqueID"] = imageId.toStdString();
            exif["Exif.Photo.PixelXDimension"] = uint32_t(size.width());
            exif["Exif.Photo.PixelYDimension"] = uint32_t(size.height());
            exif["Exif.Photo.ColorSpace"] = uint16_t(0xFFFF);
            Exiv2::Blob blob;
            Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
            if (blob.empty()) throw Exiv2::Error(Exiv2::kerErrorMessage, "empty EXIF");
            return QByteArray(reinterpret_cast<const char*>(blob.data()), int(blob.size()));
        } catch (const std::exception& e) {
            qCDebug(lcMetadata) << "EXIF block not made" << (withMakerNote ? "with" : "without")
                                << "maker notes:" << e.what();
            if (error) *error = QString::fromLocal8Bit(e.what());
        }
    }
    return QByteArray();
}
