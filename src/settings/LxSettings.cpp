/*
 * Keeps the user's remembered choices in one INI file through a single shared QSettings. Each
 * getter reads straight from it and applies a default or a clamp. Each setter writes and syncs at
 * once, so values persist without an explicit save. The recent-set list is stored as a list of
 * string lists and trimmed to recentLimit on both read and write.
 */
#include "LxSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// All keys sit under the same "app" group of the INI file.
const char* const kOpenDirKey = "/app/lastOpenTileDir";
const char* const kSaveDirKey = "/app/lastSaveDir";
const char* const kLanguageKey = "/app/language";
const char* const kRemoveGhostsKey = "/app/removeGhosts";
const char* const kRecentSetsKey = "/app/recentSets";
const char* const kSaveFormatKey = "/app/lastSaveFormat";
const char* const kJpegQualityKey = "/app/jpegQuality";
const char* const kTiffCompressionKey = "/app/tiffCompression";
const char* const kHdrFormatKey = "/app/hdrFormat";
const char* const kHdrPeakKey = "/app/hdrPeak";
} // namespace

LxSettings* LxSettings::defaultSettings() {
    // Function-local static: constructed on the first call and shared by every caller for the rest
    // of the process.
    static LxSettings instance;
    return &instance;
}

LxSettings::LxSettings() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath rather than a single mkdir: on a fresh account the parent data
    // folder may not exist yet. Failure leaves QSettings unable to write,
    // which costs only the remembered values.
    QDir().mkpath(dir);
    m_settings =
        std::make_unique<QSettings>(dir + QStringLiteral("/LxSettings.ini"), QSettings::IniFormat);
    // Makes QSettings write through a temporary file that replaces the INI, so the file is never
    // left half written.
    m_settings->setAtomicSyncRequired(true);
}

LxSettings::~LxSettings() = default;

QString LxSettings::fileName() const {
    return m_settings->fileName();
}

QString LxSettings::folder(const char* key) const {
    const QString stored = m_settings->value(QLatin1String(key)).toString();
    // A stored folder that has been deleted, or is now a file, falls back like an unset one.
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // Takes the last Pictures entry when several are listed.
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

void LxSettings::write(const char* key, const QVariant& value) {
    m_settings->setValue(QLatin1String(key), value);
    // Syncing on each write keeps the file current, at the cost of one disk write per change.
    m_settings->sync();
}

QString LxSettings::lastOpenTileDir() const {
    return folder(kOpenDirKey);
}
void LxSettings::setLastOpenTileDir(const QString& dir) {
    write(kOpenDirKey, dir);
}
QString LxSettings::lastSaveDir() const {
    return folder(kSaveDirKey);
}
void LxSettings::setLastSaveDir(const QString& dir) {
    write(kSaveDirKey, dir);
}
int LxSettings::language() const {
    return m_settings->value(QLatin1String(kLanguageKey), 0).toInt();
}
void LxSettings::setLanguage(int language) {
    write(kLanguageKey, language);
}
bool LxSettings::removeGhosts() const {
    return m_settings->value(QLatin1String(kRemoveGhostsKey), false).toBool();
}
void LxSettings::setRemoveGhosts(bool on) {
    write(kRemoveGhostsKey, on);
}

QList<QStringList> LxSettings::recentSets() const {
    QList<QStringList> sets;
    for (const QVariant& set : m_settings->value(QLatin1String(kRecentSetsKey)).toList()) {
        const QStringList files = set.toStringList();
        // Empty sets are skipped and no more are added after recentLimit, so a hand-edited file
        // with more entries still yields at most ten.
        if (!files.isEmpty() && sets.size() < recentLimit) sets << files;
    }
    return sets;
}

void LxSettings::addRecentSet(const QStringList& files) {
    if (files.isEmpty()) return;
    QList<QStringList> sets = recentSets();
    // Equality covers the whole list in order, so the same files in another order count as a
    // different set.
    sets.removeAll(files);
    sets.prepend(files);
    // With ten sets stored, adding a new one prepends it, and the write keeps only the first ten,
    // which drops the oldest.
    setRecentSets(sets);
}

void LxSettings::setRecentSets(const QList<QStringList>& sets) {
    QVariantList stored;
    for (const QStringList& set : sets.mid(0, recentLimit))
        stored << QVariant(set);
    write(kRecentSetsKey, stored);
}

QString LxSettings::lastSaveFormat() const {
    const QString suffix = m_settings->value(QLatin1String(kSaveFormatKey)).toString();
    return suffix.isEmpty() ? QStringLiteral("jpg") : suffix;
}

void LxSettings::setLastSaveFormat(const QString& suffix) {
    write(kSaveFormatKey, suffix.toLower());
}

int LxSettings::jpegQuality() const {
    // Out-of-range values are clamped: a stored 150 reads as 100, and a non-number converts to 0
    // and reads as 1.
    return qBound(1, m_settings->value(QLatin1String(kJpegQualityKey), 95).toInt(), 100);
}

void LxSettings::setJpegQuality(int quality) {
    write(kJpegQualityKey, quality);
}

int LxSettings::tiffCompression() const {
    return qBound(0, m_settings->value(QLatin1String(kTiffCompressionKey), 0).toInt(), 2);
}

void LxSettings::setTiffCompression(int compression) {
    write(kTiffCompressionKey, compression);
}

QString LxSettings::hdrFormat() const {
    const QString suffix = m_settings->value(QLatin1String(kHdrFormatKey)).toString();
    // Any value but "jxl", including none at all, reads as "avif".
    return suffix == QLatin1String("jxl") ? suffix : QStringLiteral("avif");
}

void LxSettings::setHdrFormat(const QString& suffix) {
    write(kHdrFormatKey, suffix);
}

int LxSettings::hdrPeak() const {
    // A stored 200 reads as 400; an unset value reads as 1000.
    return qBound(400, m_settings->value(QLatin1String(kHdrPeakKey), 1000).toInt(), 10000);
}

void LxSettings::setHdrPeak(int nits) {
    write(kHdrPeakKey, nits);
}
