#pragma once
#include "LxEffect.h"

#include <QByteArray>
#include <QString>

// A look of the user's own: a name and the three records of the chain.
struct LxLook {
    QString name;
    LxEffect effect;
};

// True when every field of the three records is equal.
bool lxSameRecords(const LxEffect& a, const LxEffect& b);

// Look files: small JSON documents that carry a look between the window,
// the command line and other machines. Every field of the three records is
// stored by its name; see the README for the format.
class LxLookFile {
public:
    // The format version written; files of another version are refused.
    static constexpr int version = 1;

    static QByteArray toJson(const LxLook& look);
    // Reads a look; false with a message naming `fileName` and, where one is
    // at fault, the field, and `look` left alone. Fields a file leaves out
    // keep their defaults; fields this version does not know are ignored.
    static bool fromJson(const QByteArray& json, const QString& fileName, LxLook* look,
                         QString* error);

    // The same through a file; save() never leaves a part-written file.
    static bool save(const LxLook& look, const QString& path, QString* error);
    static bool load(const QString& path, LxLook* look, QString* error);
};
