#pragma once
#include "LxHdrMapping.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <opencv2/core.hpp>

// How an HDR image is made and written.
struct LxHdrExportOptions {
    // The brightest light the picture asks of a screen, cd/m².
    double peak = LxHdrMapping::kDefaultPeak;
    // LxHdrMapping::medianLinearLuminance() of the 8-bit result the merge
    // gave, which sets the picture's brightness; 0.18 (mid grey) if unknown.
    double referenceMedian = 0.18;
    // As in LxExportOptions: the photo whose EXIF the file carries, the
    // photos never written over, the batch's naming and set identifier.
    QString metadataSource;
    QStringList sourceFiles;
    bool keepExisting = false;
    QString imageId;
};

// HDR images for HDR screens from a merge's radiance map: AVIF (10-bit,
// 4:2:0, BT.2020, PQ, full range) and JPEG XL (10-bit, BT.2020, PQ, the
// intensity target at the peak). Written like every other export: encoded
// in memory, then put in place whole beside the target.
class LxHdrExport {
public:
    enum class Format { Avif, JpegXl };

    // True for the suffixes write() takes (.avif, .jxl).
    static bool isHdrFile(const QString& path);

    // Maps `radiance` (3-channel float B, G, R) to PQ and writes it in the
    // format the suffix of `path` names. False with a reason in `error`;
    // nothing is left at or beside `path` then. `written` receives the name
    // used (another than `path` only with keepExisting).
    static bool write(const cv::Mat& radiance, const QString& path,
                      const LxHdrExportOptions& options, QString* error,
                      QString* written = nullptr);

    // The file contents for 10-bit PQ codes (LxHdrMapping::toPq10()) and an
    // EXIF block (may be empty). `pq10` may be changed. Empty with a reason
    // in `error` on failure.
    static QByteArray encode(cv::Mat& pq10, Format format, double peak, const QByteArray& exif,
                             QString* error);
};
