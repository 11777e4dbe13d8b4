#pragma once
// Locates the shared test photos (../shared/testdata beside the clone).
// VELMORA_TESTDATA_DIR in the environment points the suites elsewhere, or at
// an empty folder to see how they skip.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

inline QString velmoraTestDataDir() {
    const QString fromEnvironment = qEnvironmentVariable("VELMORA_TESTDATA_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(VELMORA_TESTDATA_DIR) : fromEnvironment;
}

inline QString velmoraTestData(const QString& relative) {
    return velmoraTestDataDir() + QLatin1Char('/') + relative;
}

// The bytes of a test file; empty when it is absent.
inline QByteArray velmoraTestDataBytes(const QString& relative) {
    QFile file(velmoraTestData(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Skips the running test function, naming the file it needs.
#define VELMORA_REQUIRE_TESTDATA(path)                                                             \
    do {                                                                                           \
        if (!QFileInfo::exists(path))                                                              \
            QSKIP(qPrintable(QStringLiteral("%1 not found; see testdata/MANIFEST.md or set "       \
                                            "VELMORA_TESTDATA_DIR")                                \
                                 .arg(path)));                                                     \
    } while (false)
