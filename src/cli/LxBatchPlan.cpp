/*
 * Gathers photo paths from the given files and folders, puts them in camera numbering order and
 * splits them into bracket sets, either by a fixed count or by capture time, camera and exposure.
 * naturalCompare sets the order collectInputs sorts by, and resultName and outputPath name each
 * set's result after its first file.
 */
#include "LxBatchPlan.h"

#include "LxFileTypes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// Camera numbering: IMG_9 before IMG_10, letters compared without case.
// Written out rather than left to the locale's collator, which in the C
// locale compares digits one by one.
int naturalCompare(const QString& a, const QString& b) {
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the numbers by length without leading zeros, then digit by digit.
            int si = i, sj = j;
            // Skip leading zeros but keep the last digit, so "007" and "7" both reduce to "7" and
            // compare equal here.
            while (si < ei - 1 && a[si] == QLatin1Char('0'))
                ++si;
            while (sj < ej - 1 && b[sj] == QLatin1Char('0'))
                ++sj;
            // A shorter number is smaller: in IMG_9 against IMG_10 the runs have lengths 1 and 2,
            // giving -1.
            if (ei - si != ej - sj) return (ei - si) < (ej - sj) ? -1 : 1;
            const int byDigits =
                QStringView(a).mid(si, ei - si).compare(QStringView(b).mid(sj, ej - sj));
            if (byDigits != 0) return byDigits;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toLower(), cb = b[j].toLower();
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // One name is a prefix of the other, or both ran out together: the one with fewer characters
    // left sorts first, and equal remainders give 0.
    return (a.size() - i) - (b.size() - j) < 0 ? -1 : ((a.size() - i) == (b.size() - j) ? 0 : 1);
}
} // namespace

QStringList LxBatchPlan::collectInputs(const QStringList& inputs, QStringList* rejected) {
    QStringList files;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            const QDir folder(input);
            for (const QString& name : folder.entryList(QDir::Files))
                if (lxIsPhotoFile(name)) files << folder.filePath(name);
        } else if (lxIsPhotoFile(input)) {
            files << input;
        } else if (rejected) {
            *rejected << input;
        }
    }
    // Name order across folders, as a photographer numbers a shoot.
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int byName = naturalCompare(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        // Names that compare equal, such as the same name in two folders, fall back to plain path
        // order so the sort is repeatable.
        return byName != 0 ? byName < 0 : a < b;
    });
    // Runs after sorting, so a file given both directly and through its folder keeps one place in
    // name order.
    files.removeDuplicates();
    return files;
}

QList<QStringList> LxBatchPlan::groupBySize(const QStringList& files, int size) {
    QList<QStringList> sets;
    // The last set takes the remainder: 10 files at size 3 give sets of 3, 3, 3 and 1.
    for (int i = 0; i < files.size(); i += size)
        sets << files.mid(i, size);
    return sets;
}

QList<QStringList> LxBatchPlan::groupByCapture(const QList<LxBatchPhoto>& photos,
                                               QStringList* leftOut, qint64 maxGapMs) {
    QList<const LxBatchPhoto*> placed;
    for (const LxBatchPhoto& photo : photos) {
        // Photos without a capture time or a positive exposure cannot be placed in time, so they
        // go to leftOut instead.
        if (photo.time.isValid() && photo.exposureSeconds > 0.0)
            placed << &photo;
        else if (leftOut)
            *leftOut << photo.path;
    }
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const LxBatchPhoto* a, const LxBatchPhoto* b) { return a->time < b->time; });

    QList<QStringList> sets;
    QList<QPair<double, double>> exposures; // of the set being built
    const LxBatchPhoto* previous = nullptr;
    for (const LxBatchPhoto* photo : placed) {
        // A bracket never repeats its exposure: a repeat is the next scene.
        // Phones vary the bias at one exposure time, so the pair counts.
        const QPair<double, double> exposure(photo->exposureSeconds, photo->biasEv);
        bool split = !previous || previous->camera != photo->camera || exposures.contains(exposure);
        if (!split) {
            const qint64 shutterMs = qint64(previous->exposureSeconds * 1000.0);
            // The gap is measured from the end of the previous exposure: a 2 s shot at 0 ms
            // followed by one at 2500 ms leaves 500 ms, which stays in the set when maxGapMs is
            // 1000.
            split = previous->time.msecsTo(photo->time) - shutterMs > maxGapMs;
        }
        if (split) {
            sets.append(QStringList());
            exposures.clear();
        }
        sets.last() << photo->path;
        exposures << exposure;
        previous = photo;
    }
    return sets;
}

QString LxBatchPlan::resultName(const QString& dir, const QString& firstFile,
                                const QString& suffix) {
    // completeBaseName drops only the last suffix, so IMG_0001.CR2 gives IMG_0001_hdr.avif for
    // suffix avif.
    return QDir(dir).filePath(QFileInfo(firstFile).completeBaseName() + QStringLiteral("_hdr.") +
                              suffix);
}

QString LxBatchPlan::outputPath(const QString& dir, const QString& firstFile, const QString& suffix,
                                const QStringList& taken) {
    const QString base = QFileInfo(firstFile).completeBaseName() + QStringLiteral("_hdr");
    // Tries IMG_0001_hdr, then IMG_0001_hdr_1, _2 and so on, until a path neither exists on disk
    // nor appears in taken.
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? base : base + QLatin1Char('_') + QString::number(n);
        const QString path = QDir(dir).filePath(name + QLatin1Char('.') + suffix);
        if (!QFileInfo::exists(path) && !taken.contains(path)) return path;
    }
}
