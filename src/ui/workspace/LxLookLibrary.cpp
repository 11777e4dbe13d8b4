/*
 * Stores named looks as JSON files in one folder, with the name kept inside each file and the file
 * name derived from it by fileNameFor. Every lookup goes through looks(), which rereads and parses
 * the whole folder, so pathOf, save and rename see the disk as it is at that moment, at the price
 * of loading every file each time. writeLook chooses between overwriting a known file and creating
 * a new one through LxSafeWrite. Failures are returned as false with a message in the caller's
 * error string, which save, rename and remove write without a null check on their failure paths;
 * looks that cannot be loaded are also logged.
 */
#include "LxLookLibrary.h"

#include "LxSafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>

namespace {
// Warnings about look files that cannot be loaded or removed go to this category.
Q_LOGGING_CATEGORY(lcLooks, "velmora.workspace.looks")

QString tr(const char* text) {
    return QCoreApplication::translate("LxLookLibrary", text);
}

// Long enough for any sensible name, short enough for every file system.
constexpr int kMaxBaseLength = 64;

// When replacing, the write goes over `path` and `path` itself is reported as written; otherwise
// writeNew creates the file and reports the path it created through `written`.
bool writeLook(const LxLook& look, const QString& path, bool replacing, QString* written,
               QString* error) {
    const QByteArray json = LxLookFile::toJson(look);
    if (replacing) {
        if (!LxSafeWrite::writeReplacing(path, json.constData(), json.size(), error)) return false;
        // `written` may be null, in which case the path is not reported.
        if (written) *written = path;
        return true;
    }
    return LxSafeWrite::writeNew(path, json.constData(), json.size(), written, error);
}
} // namespace

LxLookLibrary::LxLookLibrary(const QString& folder) : m_folder(folder) {}

QString LxLookLibrary::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/looks");
}

QString LxLookLibrary::cleanName(const QString& name) {
    // simplified also collapses runs of inner whitespace into one space: "  My   look " becomes
    // "My look".
    return name.simplified();
}

QString LxLookLibrary::fileNameFor(const QString& name) {
    // Cut to 64 characters before any substitution, so the base never exceeds 64 plus ".json".
    // "Café noir!" becomes "Caf_ noir_.json"; "***" becomes "___", because only an empty result
    // falls back to "look".
    QString base = cleanName(name).left(kMaxBaseLength);
    for (QChar& c : base) {
        const ushort u = c.unicode();
        const bool safe = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                          (u >= '0' && u <= '9') || u == ' ' || u == '_' || u == '-';
        if (!safe) c = QLatin1Char('_');
    }
    // The cut at 64 can end on a space, which this trim removes before ".json" is added.
    base = base.trimmed();
    if (base.isEmpty()) base = QStringLiteral("look");
    return base + QStringLiteral(".json");
}

QList<LxSavedLook> LxLookLibrary::looks(QStringList* problems) const {
    QList<LxSavedLook> result;
    const QDir dir(m_folder);
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        LxLook look;
        QString error;
        if (!LxLookFile::load(info.filePath(), &look, &error)) {
            qCWarning(lcLooks) << error;
            if (problems) problems->append(error);
            continue;
        }
        // A look whose name cleans to nothing is listed under its file name minus the last
        // extension, so "a.b.json" is listed as "a.b".
        if (cleanName(look.name).isEmpty()) look.name = info.completeBaseName();
        result.append({cleanName(look.name), info.filePath(), look.effect});
    }
    std::stable_sort(result.begin(), result.end(), [](const LxSavedLook& a, const LxSavedLook& b) {
        // Ordered by the user's locale rather than by code points.
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return result;
}

QString LxLookLibrary::pathOf(const QString& name) const {
    const QString wanted = cleanName(name);
    // Rereads the folder on every call; if two files hold the same name, the one that sorts first
    // is returned.
    for (const LxSavedLook& look : looks())
        if (look.name == wanted) return look.path;
    return QString();
}

bool LxLookLibrary::save(const LxLook& look, bool replace, QString* path, QString* error) {
    LxLook stored = look;
    stored.name = cleanName(look.name);
    // Checked after cleaning, so a name of spaces alone is refused.
    if (stored.name.isEmpty()) {
        *error = tr("A look needs a name.");
        return false;
    }
    // mkpath also succeeds when the folder already exists; this is where the folder is first
    // created.
    if (!QDir().mkpath(m_folder)) {
        *error = LxSafeWrite::saveFailure(m_folder, QString());
        return false;
    }
    const QString existing = pathOf(stored.name);
    if (!existing.isEmpty() && !replace) {
        *error = tr("A look named \"%1\" already exists.").arg(stored.name);
        return false;
    }
    // An existing look is written into its own file, even when that file's name differs from what
    // fileNameFor gives.
    if (!existing.isEmpty()) return writeLook(stored, existing, true, path, error);
    return writeLook(stored, QDir(m_folder).filePath(fileNameFor(stored.name)), false, path, error);
}

bool LxLookLibrary::rename(const QString& path, const QString& newName, QString* newPath,
                           QString* error) {
    LxLook look;
    // The look is loaded first, so only its name changes and the rest of the file carries over.
    if (!LxLookFile::load(path, &look, error)) return false;
    look.name = cleanName(newName);
    if (look.name.isEmpty()) {
        *error = tr("A look needs a name.");
        return false;
    }
    const QString holder = pathOf(look.name);
    // A name held by this same file is allowed, so a change of spacing alone passes; sameFile
    // rather than a string comparison treats different spellings of one path as one file.
    if (!holder.isEmpty() && !LxSafeWrite::sameFile(holder, path)) {
        *error = tr("A look named \"%1\" already exists.").arg(look.name);
        return false;
    }
    // A name that reduces to the same file keeps it.
    if (QFileInfo(path).fileName() == fileNameFor(look.name))
        return writeLook(look, path, true, newPath, error);
    // The renamed look is whole on disk before the old file goes, so a
    // failure at any point leaves the look under one name or the other.
    QString written;
    if (!writeLook(look, QDir(m_folder).filePath(fileNameFor(look.name)), false, &written, error))
        return false;
    // A failed removal is only logged; the rename still returns true with the new path.
    if (!QFile::remove(path)) qCWarning(lcLooks) << "could not remove" << path;
    if (newPath) *newPath = written;
    return true;
}

bool LxLookLibrary::remove(const QString& path, QString* error) {
    QFile file(path);
    // On failure the message gives the native path and QFile's own reason.
    if (!file.remove()) {
        *error = tr("The look \"%1\" could not be removed: %2.")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool LxLookLibrary::exportTo(const QString& path, const QString& destination, QString* error) {
    LxLook look;
    if (!LxLookFile::load(path, &look, error)) return false;
    const QString refusal = LxSafeWrite::outputRefusal(destination, {});
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    // Writing a look over itself would gain nothing and risk the original.
    if (LxSafeWrite::sameFile(path, destination)) return true;
    // The look is written from what was loaded, not copied byte for byte.
    return writeLook(look, destination, true, nullptr, error);
}

// Static, and independent of the folder; `*look` is assigned only when loading succeeds, so on
// failure the caller's value is left as it was.
bool LxLookLibrary::read(const QString& source, LxLook* look, QString* error) {
    LxLook read;
    if (!LxLookFile::load(source, &read, error)) return false;
    read.name = cleanName(read.name);
    if (read.name.isEmpty()) read.name = QFileInfo(source).completeBaseName();
    *look = read;
    return true;
}
