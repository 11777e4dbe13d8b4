#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One photo as batch grouping sees it.
struct LxBatchPhoto {
    QString path;
    QDateTime time;               // capture time; invalid if unknown
    QString camera;               // make and model; empty if unknown
    double exposureSeconds = 0.0; // exposure time; 0 if unknown
    double biasEv = 0.0;          // exposure compensation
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
    // Phones on a tripod take 7-27 s between frames, and a photographer
    // redoing frames of one scene by hand takes minutes; a new scene is told
    // by the camera or the repeated exposure long before this.
    static constexpr qint64 kMaxGapMs = 10 * 60 * 1000;
    // Bracketed sets by capture: the photos in order of capture time (name
    // order among equal times); a set ends where the camera changes, where
    // the pair of exposure time and bias repeats one of the set, or where
    // the gap to the previous photo exceeds `maxGapMs`. The gap runs from
    // the end of the previous exposure. Photos without a capture or an
    // exposure time cannot be placed and go to `leftOut` instead.
    static QList<QStringList> groupByCapture(const QList<LxBatchPhoto>& photos,
                                             QStringList* leftOut = nullptr,
                                             qint64 maxGapMs = kMaxGapMs);
    // "<dir>/<base>_hdr.<suffix>", whether taken or not.
    static QString resultName(const QString& dir, const QString& firstFile, const QString& suffix);
    // resultName(), or with _1, _2, ... before the suffix
    // when that name is taken on disk or in `taken`.
    static QString outputPath(const QString& dir, const QString& firstFile, const QString& suffix,
                              const QStringList& taken = QStringList());
};
