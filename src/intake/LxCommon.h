#pragma once
#include <QString>

// The import page's view of the accepted file types (one table for the
// whole program); decisions by name suffix only, decoding is tried later.
class LxCommon {
public:
    static bool isSupportedStandardFile(const QString& path);
    static bool isSupportedRAWFile(const QString& path);
    static bool isSupportedFile(const QString& path);
    // The open dialog's name filter.
    static QString supportedExt();
};
