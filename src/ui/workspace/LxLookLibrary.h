#pragma once
#include "LxLookFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// A look saved in the library, and the file that holds it.
struct LxSavedLook {
    QString name;
    QString path;
    LxEffect effect;
};

// The user's own looks: one look file each in a folder of the application's
// data. A look is known by the name inside its file; the file's name is only
// derived from it, reduced to letters, digits, spaces, '-' and '_' so that no
// name can reach outside the folder, and numbered when two names reduce to
// the same file. Every write goes to a temporary file first, so a look on
// disk is always whole.
class LxLookLibrary {
public:
    // `folder` is created on the first write.
    explicit LxLookLibrary(const QString& folder = defaultFolder());

    // <application data>/looks.
    static QString defaultFolder();
    // The file name a look of this name is first tried under ("<safe>.json").
    static QString fileNameFor(const QString& name);
    // The name with surrounding spaces removed; what the library stores.
    static QString cleanName(const QString& name);

    QString folder() const { return m_folder; }

    // Every readable look in the folder, sorted by name. Files the reader
    // refuses are left out, with its message in `problems`.
    QList<LxSavedLook> looks(QStringList* problems = nullptr) const;
    // The path of the look called `name`, or an empty string.
    QString pathOf(const QString& name) const;

    // Stores `look` under its name. When a look of that name exists it is
    // replaced only with `replace`; otherwise false with a message. `path`
    // receives the file written.
    bool save(const LxLook& look, bool replace, QString* path, QString* error);
    // Gives the look in `path` a new name (and file name); refused when
    // another look already has that name.
    bool rename(const QString& path, const QString& newName, QString* newPath, QString* error);
    bool remove(const QString& path, QString* error);
    // Writes the look in `path` as a look file at `destination`, replacing it.
    bool exportTo(const QString& path, const QString& destination, QString* error);
    // Reads a look file from anywhere, as the reader checks it. A look
    // without a name takes the file's.
    static bool read(const QString& source, LxLook* look, QString* error);

private:
    QString m_folder;
};
