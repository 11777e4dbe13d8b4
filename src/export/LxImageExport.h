#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <opencv2/core.hpp>

// How an exported image is written.
struct LxExportOptions {
    // The photo whose EXIF the export carries (for a merge, the alignment's
    // reference frame); empty writes the program's own tags only.
    QString metadataSource;
    // JPEG quality: the toolkit's 75 shows artefacts on photographs.
    int quality = 95;
    // TIFF compression: 0 none, 1 LZW, 2 Deflate.
    int tiffCompression = 0;
    // The photos the result is made from: never written over, however the
    // target is spelled or linked.
    QStringList sourceFiles;
    // Take the first free name of "<base>.<suffix>", "<base>_1.<suffix>", …
    // when the target exists, claimed atomically, instead of replacing it.
    bool keepExisting = false;
    // Written as the EXIF ImageUniqueID: the batch set the picture was made
    // from, so a rerun can tell a finished set's result from another file.
    QString imageId;
};

// Every save of the program goes through here. Files are written beside
// the target and renamed over it only when complete, so a failed export
// never leaves a broken file where the user's was. A target that is one of
// the source photos, or exists and is not a regular file, is refused.
class LxImageExport {
public:
    // Writes in the format the suffix names (JPEG, PNG, TIFF, BMP, or any
    // other the toolkit writes). JPEG, PNG and TIFF carry the source's EXIF
    // (orientation 1, the new pixel size, the program as software) and an
    // sRGB profile. False with a reason in `error`. `written` receives the
    // name used (another than `path` only with keepExisting).
    static bool writeImage(const QImage& image, const QString& path, QString* error,
                           const LxExportOptions& options = LxExportOptions(),
                           QString* written = nullptr);
    // True when the suffix of `path` names a format writeImage() or, for
    // radiance maps, writeRadianceMap() can write.
    static bool isWritableFormat(const QString& path);
    // Writes a 3-channel float B, G, R radiance map as Radiance RGBE (.hdr)
    // or OpenEXR (.exr, 32-bit float). False with a reason in `error`.
    // `sourceFiles` are never written over.
    static bool writeRadianceMap(const cv::Mat& hdr, const QString& path, QString* error,
                                 const QStringList& sourceFiles = QStringList());
    // True for the suffixes writeRadianceMap() accepts.
    static bool isRadianceMapFile(const QString& path);
    // "Velmora HDR <version>", the software tag of every export.
    static QString softwareName();
};
