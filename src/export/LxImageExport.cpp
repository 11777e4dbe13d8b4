#include "LxImageExport.h"

#include "LxMetadata.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <opencv2/imgcodecs.hpp>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcMetadata)

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("LxImageExport", text);
}

// Formats whose files hold EXIF and an ICC profile.
bool carriesMetadata(const QByteArray& format) {
    return format == "jpg" || format == "jpeg" || format == "png" || format == "tif" ||
           format == "tiff";
}

// The system's reason alone ("Operation not permitted", "File too large")
// does not say which file; the user may have typed the name minutes ago.
QString saveFailure(const QString& path, const QString& reason) {
    return tr("\"%1\" could not be saved: %2.")
        .arg(QDir::toNativeSeparators(path),
             reason.isEmpty() ? tr("the disk may be full or the folder read-only") : reason);
}

bool commit(const QString& path, const char* data, qint64 size, QString* error) {
    QSaveFile file(path);
    // Unbuffered, so a failed write reports the system's reason (a full disk,
    // a size limit) instead of the "Unknown error" of a failed flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = saveFailure(path, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(data, size) != size) {
        // A write cut short (the disk filled up part way) leaves the file's
        // own error unset; the system still says why the rest was refused.
        const int cause = errno;
        *error = saveFailure(path, file.error() == QFileDevice::NoError && cause != 0
                                       ? QString::fromLocal8Bit(std::strerror(cause))
                                       : file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = saveFailure(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

QString LxImageExport::softwareName() {
    return QStringLiteral("Velmora HDR " VELMORA_VERSION);
}

bool LxImageExport::writeImage(const QImage& image, const QString& path, QString* error,
                               const LxExportOptions& options) {
    QString ignored;
    if (!error) error = &ignored;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // Encoded in memory first: the metadata goes in before anything touches
    // the disk, and the file is then written in one piece.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (format == "jpg" || format == "jpeg") writer.setQuality(options.quality);
        // Exiv2 gives a PNG profile it adds no name, and libpng then drops
        // it; one the encoder wrote keeps its name. (This copies the pixels,
        // which only PNG's slow encoding can afford.)
        QImage tagged;
        if (format == "png" && image.colorSpace() != QColorSpace(QColorSpace::SRgb)) {
            tagged = image;
            tagged.setColorSpace(QColorSpace::SRgb);
        }
        if (!writer.write(tagged.isNull() ? image : tagged)) {
            *error = writer.errorString();
            return false;
        }
    }
    if (carriesMetadata(format)) {
        QString reason;
        QByteArray tagged =
            LxMetadata::embed(encoded, options.metadataSource, image.size(), softwareName(),
                              QColorSpace(QColorSpace::SRgb).iccProfile(), &reason);
        // The pixels are what the user asked for; a file without its tags
        // beats no file at all.
        if (tagged.isEmpty())
            qCWarning(lcMetadata) << "exported without metadata:" << path << reason;
        else
            encoded = std::move(tagged);
    }
    return commit(path, encoded.constData(), encoded.size(), error);
}

bool LxImageExport::isRadianceMapFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("hdr") || suffix == QLatin1String("exr");
}

bool LxImageExport::writeRadianceMap(const cv::Mat& hdr, const QString& path, QString* error) {
    QString ignored;
    if (!error) error = &ignored;
    if (!isRadianceMapFile(path)) {
        *error = tr("A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.");
        return false;
    }
    if (hdr.empty() || hdr.type() != CV_32FC3) {
        *error = tr("There is no radiance map to export.");
        return false;
    }
    const std::string extension = '.' + QFileInfo(path).suffix().toLower().toStdString();
    std::vector<int> params;
    if (extension == ".exr") {
        // OpenCV keeps its EXR codec off unless asked, for fear of hostile
        // files on reading; we only ever write one.
        if (!qEnvironmentVariableIsSet("OPENCV_IO_ENABLE_OPENEXR"))
            qputenv("OPENCV_IO_ENABLE_OPENEXR", "1");
        params = {cv::IMWRITE_EXR_TYPE, cv::IMWRITE_EXR_TYPE_FLOAT};
    }
    std::vector<uchar> bytes;
    try {
        if (!cv::imencode(extension, hdr, bytes, params) || bytes.empty()) {
            *error = tr("The radiance map could not be encoded.");
            return false;
        }
    } catch (const cv::Exception& e) {
        // OpenCV encodes these formats through a temporary file, so a full
        // disk can show up here already.
        *error = saveFailure(
            path,
            tr("the radiance map could not be encoded (%1)").arg(QString::fromStdString(e.err)));
        return false;
    } catch (const std::bad_alloc&) {
        *error = tr("Not enough memory to encode the radiance map.");
        return false;
    }
    return commit(path, reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()), error);
}
