#include "LxImageExport.h"

#include "LxCvCodecs.h"
#include "LxJpegStrips.h"
#include "LxMetadata.h"
#include "LxSafeWrite.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <opencv2/imgcodecs.hpp> // the codecs' parameters; the calls go through LxCvCodecs
#include <opencv2/imgproc.hpp>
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

// Deflate-compressed TIFF of the image's colours, 8 bits a channel.
bool encodeDeflateTiff(const QImage& image, QByteArray* encoded, QString* error) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        *error = tr("Not enough memory to encode the image.");
        return false;
    }
    try {
        const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                           size_t(rgb.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
        std::vector<uchar> bytes;
        const std::vector<int> params = {cv::IMWRITE_TIFF_COMPRESSION, 8}; // Adobe Deflate
        if (LxCvCodecs::encode(".tif", bgr, params, bytes, nullptr) == LxCvCodecs::Done &&
            !bytes.empty()) {
            *encoded = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
            return true;
        }
    } catch (const std::exception&) {
        // Reported below like a refused encoding.
    }
    *error = tr("The image could not be encoded as TIFF.");
    return false;
}
} // namespace

QString LxImageExport::softwareName() {
    return QStringLiteral("Velmora HDR " VELMORA_VERSION);
}

bool LxImageExport::isWritableFormat(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // JPEG has an encoder of our own; asking the toolkit for its list would
    // load every image plug-in, a good part of a small job's start.
    return isRadianceMapFile(path) || format == "jpg" || format == "jpeg" ||
           (!format.isEmpty() && QImageWriter::supportedImageFormats().contains(format));
}

bool LxImageExport::writeImage(const QImage& image, const QString& path, QString* error,
                               const LxExportOptions& options, QString* written) {
    QString ignored;
    if (!error) error = &ignored;
    // Checked before any encoding, so a refusal costs nothing.
    const QString refusal = LxSafeWrite::outputRefusal(path, options.sourceFiles);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // Encoded in memory first: the metadata goes in before anything touches
    // the disk, and the file is then written in one piece.
    QByteArray encoded;
    const bool tiff = format == "tif" || format == "tiff";
    const bool jpeg = format == "jpg" || format == "jpeg";
    if (tiff && options.tiffCompression == 2) {
        // The toolkit's TIFF writer knows no Deflate.
        if (!encodeDeflateTiff(image, &encoded, error)) return false;
    } else if (jpeg && lxEncodeJpegInStrips(image, options.quality, &encoded)) {
        // Encoded on every core; the same pixels as one pass.
    } else {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (jpeg) writer.setQuality(options.quality);
        if (tiff) writer.setCompression(options.tiffCompression == 1 ? 1 : 0);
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
        // The pixels are what the user asked for; a file without its tags
        // beats no file at all.
        if (!LxMetadata::embed(encoded, options.metadataSource, image.size(), softwareName(),
                               QColorSpace(QColorSpace::SRgb).iccProfile(), &reason,
                               options.imageId))
            qCWarning(lcMetadata) << "exported without metadata:" << path << reason;
    }
    if (options.keepExisting)
        return LxSafeWrite::writeNew(path, encoded.constData(), encoded.size(), written, error);
    if (written) *written = path;
    return LxSafeWrite::writeReplacing(path, encoded.constData(), encoded.size(), error);
}

bool LxImageExport::isRadianceMapFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("hdr") || suffix == QLatin1String("exr");
}

bool LxImageExport::writeRadianceMap(const cv::Mat& hdr, const QString& path, QString* error,
                                     const QStringList& sourceFiles) {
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
    const QString refusal = LxSafeWrite::outputRefusal(path, sourceFiles);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    std::vector<int> params;
    if (suffix == QLatin1String(".exr")) {
        // OpenCV keeps its EXR codec off unless asked, for fear of hostile
        // files on reading; we only ever write one.
        if (!qEnvironmentVariableIsSet("OPENCV_IO_ENABLE_OPENEXR"))
            qputenv("OPENCV_IO_ENABLE_OPENEXR", "1");
        params = {cv::IMWRITE_EXR_TYPE, cv::IMWRITE_EXR_TYPE_FLOAT};
    }
    // Encoded straight into a temporary file beside the destination (the
    // in-memory encoders go through the system's temporary folder, which
    // may be unusable and keeps leftovers on failure).
    const QString temporary = LxSafeWrite::createTemporary(path, suffix, error);
    if (temporary.isEmpty()) return false;
    QString reason;
    std::string thrown;
    errno = 0;
    const LxCvCodecs::Status status =
        LxCvCodecs::write(QFile::encodeName(temporary).toStdString(), hdr, params, &thrown);
    const bool encoded = status == LxCvCodecs::Done;
    if (status == LxCvCodecs::OutOfMemory) {
        LxSafeWrite::dropTemporary(temporary);
        *error = tr("Not enough memory to encode the radiance map.");
        return false;
    }
    if (status == LxCvCodecs::Unavailable) thrown = "velmora_cvcodecs.so is missing";
    // The codecs say only that they failed; the system still says why (a
    // full disk, a size limit).
    if (!thrown.empty())
        reason =
            tr("the radiance map could not be encoded (%1)").arg(QString::fromStdString(thrown));
    else if (!encoded && errno != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (!encoded) {
        LxSafeWrite::dropTemporary(temporary);
        *error = LxSafeWrite::saveFailure(path, reason);
        return false;
    }
    return LxSafeWrite::commitTemporary(temporary, path, error);
}
