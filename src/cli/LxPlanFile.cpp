/*
 * Converts batch tasks to and from JSON Lines plans. toLine writes a task as one compact object
 * carrying the format marker and version, and parseLine accepts a line only when every field
 * passes its check. readTasks streams the plan once, numbering non-blank lines from 1 and parsing
 * only the wanted ones, then returns them in the requested order. setId hashes the inputs and
 * options but not the output, so tasks that differ only in result name share an identifier.
 */
#include "LxPlanFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>

namespace {
const QLatin1String kFormat("velmora-plan");

QString fieldError(const QString& field, const QString& why) {
    return QStringLiteral("\"%1\" %2").arg(field, why);
}
} // namespace

QString LxPlanTask::setId() const {
    // Compact JSON of an object lists its keys sorted, so the bytes, and
    // with them the identifier, depend on the content alone.
    const QJsonObject identity{{QStringLiteral("inputs"), QJsonArray::fromStringList(inputs)},
                               {QStringLiteral("options"), options}};
    const QByteArray digest = QCryptographicHash::hash(
        QJsonDocument(identity).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex());
}

QByteArray LxPlanTask::toLine() const {
    const QJsonObject line{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), LxPlanFile::version},
                           {QStringLiteral("inputs"), QJsonArray::fromStringList(inputs)},
                           {QStringLiteral("output"), output},
                           {QStringLiteral("options"), options}};
    // Keys come out sorted (format, inputs, options, output, version) whatever order they are
    // listed in above.
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

bool LxPlanFile::parseLine(const QByteArray& line, LxPlanTask* task, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    // Both a syntax error and valid JSON that is not an object end here; the parser's message is
    // shown only for the first.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("not a JSON object (%1)")
                     .arg(parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                  : QStringLiteral("no object"));
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat) {
        *error =
            fieldError(QStringLiteral("format"), QStringLiteral("must be \"%1\"").arg(kFormat));
        return false;
    }
    const QJsonValue lineVersion = root.value(QStringLiteral("version"));
    // The version must be a JSON number equal to version: a string "1" or a missing field fails,
    // while 1.0 passes.
    if (!lineVersion.isDouble() || lineVersion.toDouble() != version) {
        *error = QStringLiteral("format version %1 is not known (this program reads version %2)")
                     .arg(lineVersion.isDouble() ? QString::number(lineVersion.toDouble())
                                                 : QStringLiteral("(none)"))
                     .arg(version);
        return false;
    }
    LxPlanTask result;
    const QJsonValue inputs = root.value(QStringLiteral("inputs"));
    // A missing or non-array "inputs" converts to an empty array and so fails at the emptiness
    // check below, not here.
    for (const QJsonValue& input : inputs.toArray()) {
        if (!input.isString() || !QDir::isAbsolutePath(input.toString())) {
            *error =
                fieldError(QStringLiteral("inputs"), QStringLiteral("must list absolute paths"));
            return false;
        }
        result.inputs << input.toString();
    }
    if (result.inputs.isEmpty()) {
        *error = fieldError(QStringLiteral("inputs"), QStringLiteral("must list the set's photos"));
        return false;
    }
    result.output = root.value(QStringLiteral("output")).toString();
    // The suffix test is case-sensitive, so "photo.JPG" fails, as does a name with no dot, whose
    // suffix is empty.
    const QString suffix = QFileInfo(result.output).suffix();
    if (!QDir::isAbsolutePath(result.output) ||
        !QStringList{"jpg", "png", "tif", "avif", "jxl"}.contains(suffix)) {
        *error = fieldError(
            QStringLiteral("output"),
            QStringLiteral("must be an absolute path ending in .jpg, .png, .tif, .avif or .jxl"));
        return false;
    }
    const QJsonValue options = root.value(QStringLiteral("options"));
    if (!options.isObject()) {
        *error = fieldError(QStringLiteral("options"), QStringLiteral("must be an object"));
        return false;
    }
    result.options = options.toObject();
    *task = result;
    return true;
}

bool LxPlanFile::readTasks(const QString& path, const QList<int>& numbers, QList<LxPlanTask>* tasks,
                           QString* error) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: the plan cannot be read: %2")
                     .arg(QDir::toNativeSeparators(path),
                          QFileInfo(path).isFile() || !QFileInfo::exists(path)
                              ? file.errorString()
                              : QStringLiteral("it is not a regular file"));
        return false;
    }
    const QSet<int> wanted(numbers.begin(), numbers.end());
    // Reading stops once the highest wanted task is reached; an empty list reads nothing and
    // yields an empty list with true.
    const int last = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    QHash<int, LxPlanTask> found;
    int count = 0;
    int lineNumber = 0;
    while (count < last && !file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || !wanted.contains(++count)) continue;
        QString why;
        // A number listed twice is parsed once, since each count is reached once; found keeps one
        // entry per number.
        if (!parseLine(line, &found[count], &why)) {
            *error = QStringLiteral("%1, line %2: not a task of a velmora-hdr plan: %3")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(lineNumber)
                         .arg(why);
            return false;
        }
    }
    for (const int number : numbers) {
        if (found.contains(number)) continue;
        // Only when a number is missing is the rest of the file scanned, to report the plan's full
        // count: task 5 of a three-task plan reports "3 sets (tasks 1 to 3)". Zero and negative
        // numbers always end here.
        while (!file.atEnd())
            if (!file.readLine().trimmed().isEmpty()) ++count;
        const QString holds = count == 0   ? QStringLiteral("no set")
                              : count == 1 ? QStringLiteral("1 set (task 1)")
                                           : QStringLiteral("%1 sets (tasks 1 to %1)").arg(count);
        *error = QStringLiteral("task %1 is outside the plan %2, which holds %3")
                     .arg(number)
                     .arg(QDir::toNativeSeparators(path), holds);
        return false;
    }
    // The list is replaced only on success, in the order of numbers; a repeated number gives
    // repeated copies.
    tasks->clear();
    for (const int number : numbers)
        tasks->append(found.value(number));
    return true;
}

QByteArray LxPlanFile::toText(const QList<LxPlanTask>& tasks) {
    QByteArray text;
    for (const LxPlanTask& task : tasks)
        text += task.toLine() + '\n';
    return text;
}
