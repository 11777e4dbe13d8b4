/*
 * Forwards each of LxCommon's queries unchanged to the matching program-wide file-type function
 * from LxFileTypes.h.
 */
#include "LxCommon.h"

#include "LxFileTypes.h"

bool LxCommon::isSupportedStandardFile(const QString& path) {
    return lxIsStandardPhotoFile(path);
}

bool LxCommon::isSupportedRAWFile(const QString& path) {
    return lxIsRawFile(path);
}

bool LxCommon::isSupportedFile(const QString& path) {
    return lxIsPhotoFile(path);
}

QString LxCommon::supportedExt() {
    return lxOpenDialogFilter();
}
