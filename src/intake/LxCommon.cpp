#include "LxCommon.h"

#include <QFileInfo>
#include <QStringList>

namespace {
bool suffixIn(const QString& path, const QStringList& list) {
    return list.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}
} // namespace

bool LxCommon::isSupportedStandardFile(const QString& path) {
    static const QStringList standard = {"jpg", "jpeg", "png", "tif", "tiff"};
    return suffixIn(path, standard);
}

bool LxCommon::isSupportedRAWFile(const QString& path) {
    static const QStringList raw = {"arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "x3f",
                                    "crw", "cr2", "cr3", "raw", "rw2", "pef", "raf", "mrw"};
    return suffixIn(path, raw);
}

bool LxCommon::isSupportedFile(const QString& path) {
    return isSupportedStandardFile(path) || isSupportedRAWFile(path);
}

QString LxCommon::supportedExt() {
    return QStringLiteral("(*.jpg *.jpeg *.png *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf "
                          "*.arw *.srf *.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.x3f)");
}
