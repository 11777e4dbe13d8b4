#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a photo's EXIF says about when and how it was taken.
struct LxCaptureInfo {
    // Capture time with sub-seconds where the camera stored them, as the
    // camera's clock showed it: at the camera's offset from UTC where it
    // stored one, else held as UTC (never this machine's zone); invalid
    // when the file holds none.
    QDateTime time;
    // Exposure time, aperture, ISO and bias as one comparable text; empty
    // when the file holds none of them.
    QString exposure;
    // How long the shutter was open, in milliseconds; 0 when unknown.
    qint64 shutterMs = 0;
    // The same in seconds, exactly as the EXIF rational gives it (1/3 s of
    // one camera compares equal to 2/6 s of another); 0 when unknown.
    double exposureSeconds = 0.0;
    // Exposure compensation in EV; 0 when the camera stored none.
    double biasEv = 0.0;
    // "<make> <model>", trimmed; empty when unknown.
    QString camera;
    // The Software tag, which tells the program's own results.
    QString software;
};

// EXIF transfer between photos and exports (Exiv2). Files Exiv2 cannot read
// (some RAW types, damaged files) simply have no metadata.
class LxMetadata {
public:
    static LxCaptureInfo captureInfo(const QString& path);
    // The EXIF Software tag, trimmed; empty when there is none.
    static QString software(const QString& path);
    // The EXIF ImageUniqueID, trimmed; empty when there is none.
    static QString imageId(const QString& path);
    // Puts the EXIF of `source` (or none when empty or unreadable) into the
    // encoded image `encoded`, with orientation 1, the given pixel size and
    // `software`, and embeds `iccProfile`. The source's ImageUniqueID names
    // the source, not the export: it is replaced by `imageId`, or dropped
    // when that is empty. `encoded` becomes the new file contents; false,
    // with a reason in `error` and `encoded` unchanged, when the encoded
    // image cannot be rewritten. Spare capacity in `encoded` saves a copy.
    static bool embed(QByteArray& encoded, const QString& source, const QSize& size,
                      const QString& software, const QByteArray& iccProfile, QString* error,
                      const QString& imageId = QString());
    // embed() hands Exiv2 the whole file even for a JPEG (for tests
    // comparing that with the JPEG's head alone).
    static bool wholeFile;
    // The same EXIF as embed() puts in, as a TIFF-structured block for
    // formats whose encoders take EXIF as a payload (AVIF, JPEG XL). The
    // colour space tag says "uncalibrated": the file's own colour signal
    // describes it. Empty with a reason in `error` when it cannot be made.
    static QByteArray exifBlock(const QString& source, const QSize& size, const QString& software,
                                QString* error, const QString& imageId = QString());
};
