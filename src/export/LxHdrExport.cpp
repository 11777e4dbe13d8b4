/*
 * Writes a 32-bit float radiance map as an AVIF or JPEG XL file. write refuses a wrong suffix, a
 * wrong map type, a peak out of range or a refused output before any work. It then maps radiance
 * to 10-bit PQ codes with a fitted curve, builds the EXIF block and calls encode. encode runs the
 * loaded codec and turns its status into a message.
 */
#include "LxHdrExport.h"

#include "LxHdrCodecs.h"
#include "LxImageExport.h"
#include "LxMetadata.h"
#include "LxSafeWrite.h"
#include "LxThreadBudget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <new>

Q_DECLARE_LOGGING_CATEGORY(lcMetadata)

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("LxHdrExport", text);
}

} // namespace

bool LxHdrExport::isHdrFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("avif") || suffix == QLatin1String("jxl");
}

QByteArray LxHdrExport::encode(cv::Mat& pq10, Format format, double peak, const QByteArray& exif,
                               QString* error) {
    QString ignored;
    // With error pointing at a local, every later step can store a reason without testing for
    // null.
    if (!error) error = &ignored;
    if (pq10.empty() || pq10.type() != CV_16UC3) {
        *error = tr("There is no radiance map to export.");
        return QByteArray();
    }
    QByteArray bytes;
    // The codec gets the thread count from lxThreadBudget.
    switch (LxHdrCodecs::encode(format == Format::Avif ? LxHdrCodecs::Avif : LxHdrCodecs::JpegXl,
                                pq10, peak, exif, lxThreadBudget(), &bytes, error)) {
    case LxHdrCodecs::Done:
        return bytes;
    case LxHdrCodecs::OutOfMemory:
        *error = tr("Not enough memory to encode the image.");
        break;
    case LxHdrCodecs::Unavailable:
        *error = tr("The image could not be encoded (%1).")
                     .arg(QStringLiteral("velmora_hdrcodecs.so is missing"));
        break;
    case LxHdrCodecs::Failed:
        // A reason the codec already set is kept. Only an empty one is replaced.
        if (error->isEmpty())
            *error =
                tr("The image could not be encoded (%1).").arg(QStringLiteral("no reason given"));
        break;
    }
    return QByteArray();
}

bool LxHdrExport::write(const cv::Mat& radiance, const QString& path,
                        const LxHdrExportOptions& options, QString* error, QString* written) {
    QString ignored;
    if (!error) error = &ignored;
    if (!isHdrFile(path)) {
        *error = tr("An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.");
        return false;
    }
    if (radiance.empty() || radiance.type() != CV_32FC3) {
        *error = tr("There is no radiance map to export.");
        return false;
    }
    // Checked before the curve is fitted, so a bad peak costs no mapping work.
    if (options.peak < LxHdrMapping::kMinPeak || options.peak > LxHdrMapping::kMaxPeak) {
        *error = tr("The peak brightness must lie between 400 and 10000 cd/m².");
        return false;
    }
    const QString refusal = LxSafeWrite::outputRefusal(path, options.sourceFiles);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    // isHdrFile has already limited the suffix to avif or jxl, so any other suffix here means jxl.
    const Format format =
        QFileInfo(path).suffix().toLower() == QLatin1String("avif") ? Format::Avif : Format::JpegXl;
    QByteArray encoded;
    // Fitting, mapping and EXIF building may throw. Running out of memory and OpenCV errors become
    // messages instead of leaving write.
    try {
        const LxHdrMapping::Curve curve =
            LxHdrMapping::curveFor(radiance, options.referenceMedian, options.peak);
        cv::Mat pq = LxHdrMapping::toPq10(radiance, curve);
        QString reason;
        const QByteArray exif =
            LxMetadata::exifBlock(options.metadataSource, QSize(radiance.cols, radiance.rows),
                                  LxImageExport::softwareName(), &reason, options.imageId);
        // As with the 8-bit exports: the pixels matter more than their tags.
        if (exif.isEmpty()) qCWarning(lcMetadata) << "exported without metadata:" << path << reason;
        // The peak the curve reports, not options.peak, goes to the encoder as the JPEG XL
        // intensity target.
        encoded = encode(pq, format, curve.peak, exif, error);
    } catch (const std::bad_alloc&) {
        *error = tr("Not enough memory to encode the image.");
        return false;
    } catch (const cv::Exception& e) {
        *error = tr("The image could not be encoded (%1).").arg(QString::fromStdString(e.err));
        return false;
    }
    // encode has already set error whenever it returns nothing.
    if (encoded.isEmpty()) return false;
    // writeNew reports the path it used through written.
    if (options.keepExisting)
        return LxSafeWrite::writeNew(path, encoded.constData(), encoded.size(), written, error);
    // When the file is replaced, the path written is the requested one.
    if (written) *written = path;
    return LxSafeWrite::writeReplacing(path, encoded.constData(), encoded.size(), error);
}
