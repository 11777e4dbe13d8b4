#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One bracketed set of a batch as a unit of work that any machine sharing
// the folders can run: its photos, the result's name and the options.
struct LxPlanTask {
    QStringList inputs; // absolute paths, in the order batch merges them
    QString output;     // absolute; the name batch would choose first
    QJsonObject options;

    // 32 hex digits (128 bits of SHA-256) over the inputs and options: the
    // same set made with the same options gives the same identifier, on
    // any machine and whoever made the plan.
    QString setId() const;
    // The task as one line of a plan, without the line break.
    QByteArray toLine() const;
};

// Plans: JSON Lines files, one task a line, written by `batch --plan` and
// run a line at a time by `run --plan FILE --task N`. The README describes
// the format.
namespace LxPlanFile {

inline constexpr int version = 1;

// Reads one line; false with the reason in `error` (naming the field at
// fault) when it is not a task of this version.
bool parseLine(const QByteArray& line, LxPlanTask* task, QString* error);

// Tasks `numbers` (from 1, in that order) of the plan at `path`, read in
// one pass; blank lines do not count and other lines are not read closer
// than needed to count them. False with the reason in `error` when the file
// cannot be read, the plan is shorter than a number, or one of those lines
// is damaged.
bool readTasks(const QString& path, const QList<int>& numbers, QList<LxPlanTask>* tasks,
               QString* error);

// The whole plan, one line per task.
QByteArray toText(const QList<LxPlanTask>& tasks);

} // namespace LxPlanFile
