/*
 * Answers photo-type questions from one static table, looking a path up by its lower-cased last
 * suffix; each list function derives its list from that table in its own order.
 */
#include "LxFileTypes.h"

#include <QFileInfo>

const std::vector<LxPhotoType>& lxPhotoTypes() {
    // Built once on first call; dialogPosition values must be distinct and below the table's size,
    // since they index the filter list.
    static const std::vector<LxPhotoType> types = {
        {"jpg", "image/jpeg", false, 0},
        {"jpeg", "image/jpeg", false, 1},
        {"png", "image/png", false, 2},
        {"tif", "image/tiff", false, 3},
        {"tiff", "image/tiff", false, 4},
        {"crw", "image/x-canon-crw", true, 7},
        {"cr2", "image/x-canon-cr2", true, 5},
        {"cr3", "image/x-canon-cr3", true, 6},
        {"arw", "image/x-sony-arw", true, 11},
        {"sr2", "image/x-sony-sr2", true, 13},
        {"srf", "image/x-sony-srf", true, 12},
        {"nef", "image/x-nikon-nef", true, 8},
        {"nrw", "image/x-nikon-nrw", true, 15},
        {"raf", "image/x-fuji-raf", true, 18},
        {"orf", "image/x-olympus-orf", true, 10},
        {"dng", "image/x-adobe-dng", true, 9},
        {"pef", "image/x-pentax-pef", true, 16},
        {"mrw", "image/x-minolta-mrw", true, 17},
        {"x3f", "image/x-sigma-x3f", true, 19},
        {"rw2", "image/x-panasonic-rw2", true, 14},
        {"raw", "image/x-panasonic-raw", true, -1},
    };
    return types;
}

namespace {
const LxPhotoType* typeOf(const QString& path) {
    // Only the text after the last dot counts: "a.tar.JPG" gives "jpg", and a name without a dot
    // gives an empty suffix that matches no entry.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const LxPhotoType& type : lxPhotoTypes())
        if (suffix == QLatin1String(type.suffix)) return &type;
    return nullptr;
}
} // namespace

bool lxIsPhotoFile(const QString& path) {
    return typeOf(path) != nullptr;
}

bool lxIsRawFile(const QString& path) {
    const LxPhotoType* type = typeOf(path);
    return type && type->raw;
}

bool lxIsStandardPhotoFile(const QString& path) {
    const LxPhotoType* type = typeOf(path);
    return type && !type->raw;
}

QStringList lxRawSuffixes() {
    QStringList suffixes;
    for (const LxPhotoType& type : lxPhotoTypes())
        if (type.raw) suffixes << QLatin1String(type.suffix);
    return suffixes;
}

QString lxOpenDialogFilter() {
    // One empty slot per table row, filled by dialogPosition, so the filter follows those
    // positions: crw, sixth in the table, lands after cr2 and cr3.
    QStringList patterns(int(lxPhotoTypes().size()));
    for (const LxPhotoType& type : lxPhotoTypes())
        if (type.dialogPosition >= 0)
            patterns[type.dialogPosition] = QStringLiteral("*.") + QLatin1String(type.suffix);
    // Drops the slots no type claimed, here the one left by the -1 entry.
    patterns.removeAll(QString());
    return QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList lxPhotoMimeTypes() {
    QStringList mimes;
    for (const LxPhotoType& type : lxPhotoTypes())
        if (!mimes.contains(QLatin1String(type.mimeType))) mimes << QLatin1String(type.mimeType);
    return mimes;
}
