#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// The user's remembered folders and interface language, stored in
// "LxSettings.ini" in the per-user application data folder.
class LxSettings {
public:
    static LxSettings* defaultSettings();
    ~LxSettings();

    // Folder reads fall back to the Pictures folder (or the current folder)
    // when the stored one is empty or no longer exists.
    QString lastOpenTileDir() const;
    void setLastOpenTileDir(const QString& dir);
    QString lastSaveDir() const;
    void setLastSaveDir(const QString& dir);
    // A QLocale::Language value; 0 when the user has not chosen one.
    int language() const;
    void setLanguage(int language);
    // Whether Bracketing Mode removes ghosts; off until the user turns it on.
    bool removeGhosts() const;
    void setRemoveGhosts(bool on);

    // The last saved image's suffix ("jpg" until something is saved), JPEG
    // quality (95) and TIFF compression (0 none, 1 LZW, 2 Deflate).
    QString lastSaveFormat() const;
    void setLastSaveFormat(const QString& suffix);
    int jpegQuality() const;
    void setJpegQuality(int quality);
    int tiffCompression() const;
    void setTiffCompression(int compression);
    // The HDR image export's format ("avif" until another is chosen) and
    // peak brightness in cd/m² (1000; kept within 400-10000).
    QString hdrFormat() const;
    void setHdrFormat(const QString& suffix);
    int hdrPeak() const;
    void setHdrPeak(int nits);

    // The photo sets imported last, newest first, at most recentLimit. A set
    // added again moves to the front instead of being listed twice.
    static constexpr int recentLimit = 10;
    QList<QStringList> recentSets() const;
    void addRecentSet(const QStringList& files);
    void setRecentSets(const QList<QStringList>& sets);

    QString fileName() const;

private:
    LxSettings();
    QString folder(const char* key) const;
    void write(const char* key, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
};
