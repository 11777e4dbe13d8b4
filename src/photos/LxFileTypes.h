#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// What a photo is to this program: one table from which the RAW plug-in's
// keys, the open dialog's filter, the accepted suffixes and the desktop
// entry's MIME list are all made. Decisions go by the name's suffix only;
// decoding is tried later.
struct LxPhotoType {
    const char* suffix;   // lower case, without the dot
    const char* mimeType; // as the desktop announces it
    bool raw;             // camera RAW, decoded by the RAW plug-in alone
    int dialogPosition;   // place in the open dialog's filter; -1: accepted, not offered
};

const std::vector<LxPhotoType>& lxPhotoTypes();

bool lxIsPhotoFile(const QString& path);
bool lxIsRawFile(const QString& path);
bool lxIsStandardPhotoFile(const QString& path);
// Lower-case suffixes of the camera RAW types, in table order (the RAW
// plug-in's keys).
QStringList lxRawSuffixes();
// "(*.jpg *.jpeg … *.x3f)": the open dialog's name filter.
QString lxOpenDialogFilter();
// Every type's MIME name once, in table order.
QStringList lxPhotoMimeTypes();
