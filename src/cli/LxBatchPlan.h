#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One photo as batch grouping sees it.
struct LxBatchPhoto {
    QString path;
    QDateTime time;       // capture time, else the file's modification time
    QString exposure;     // exposure settings as comparable text; empty if unknown
    qint64 shutterMs = 0; // how long the shutter was open; 0 if unknown
};

// How a batch splits its inputs into bracketed sets and names the results.
class LxBatchPlan {
public:
    // The supported photos among files and folders (a folder's own photos,
    // not its subfolders'), in name order; other explicitly named files go
    // to `rejected`.
    static QStringList collectInputs(const QStringList& inputs, QStringList* rejected);
    // Every `size` photos, in order; the last set may be shorter.
    static QList<QStringList> groupBySize(const QStringList& files, int size);
    // A new set starts where the gap to the previous photo exceeds
    // `maxGapMs` or the exposure settings repeat one of the current set. The
    // gap runs from the end of the previous exposure, so the long frames of
    // a night bracket stay together.
    static QList<QStringList> groupByCapture(const QList<LxBatchPhoto>& photos,
                                             qint64 maxGapMs = 2000);
    // "<dir>/<base>_hdr.<suffix>", whether taken or not.
    static QString resultName(const QString& dir, const QString& firstFile, const QString& suffix);
    // resultName(), or with _1, _2, ... before the suffix
    // when that name is taken on disk or in `taken`.
    static QString outputPath(const QString& dir, const QString& firstFile, const QString& suffix,
                              const QStringList& taken = QStringList());
};
