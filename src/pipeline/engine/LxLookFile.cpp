/*
 * Turns a look (a name plus the three parameter records) into an indented JSON object and back,
 * driven by one table of sections and fields. Each field holds its JSON key, an accessor into
 * LxEffect and its allowed range. toJson, fromJson and lxSameRecords all walk that same table, so
 * a field listed there is written, read and compared alike. fromJson checks the format tag and
 * version, then fills default records field by field and stops at the first refused value with a
 * translated message. save and load add the file access around it.
 */
#include "LxLookFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <variant>

namespace {
// This uses a fixed translation context because these helpers belong to no QObject class.
QString tr(const char* text) {
    return QCoreApplication::translate("LxLookFile", text);
}

// One field of a record: its name in the file, where it lives and the
// values it may take.
struct IntField {
    const char* name;
    // The accessor is a captureless lambda converted to a function pointer. It returns the field's
    // address inside the given effect, so one table entry serves both reading and writing.
    int32_t* (*at)(LxEffect&);
    int minimum;
    int maximum;
};
struct BoolField {
    const char* name;
    bool* (*at)(LxEffect&);
};
struct RealField {
    const char* name;
    double* (*at)(LxEffect&);
    double minimum;
    double maximum;
};
using Field = std::variant<IntField, BoolField, RealField>;

struct Section {
    const char* name;
    std::vector<Field> fields;
};

// The #field stringification makes the JSON key always equal to the C++ member's name, so renaming
// a member changes the file format.
#define LX_INT(record, field, lo, hi)                                                              \
    IntField {                                                                                     \
#field, [](LxEffect & e) { return &e.record.field; }, lo, hi                               \
    }
#define LX_BOOL(record, field)                                                                     \
    BoolField {                                                                                    \
#field, [](LxEffect & e) { return &e.record.field; }                                       \
    }

const std::vector<Section>& sections() {
    // The table is built once, on the first call. Section names become the top-level JSON keys,
    // and the field order here is the order in which fields are written.
    static const std::vector<Section> table = {
        {"tone",
         {LX_INT(cvParam, highlight, -100, 100), LX_INT(cvParam, shadow, -100, 100),
          LX_BOOL(cvParam, contrastEnhance),
          RealField{"clipLimit", [](LxEffect& e) { return &e.cvParam.clipLimit; }, 1.0, 7.0},
          LX_BOOL(cvParam, colorEnhance), LX_BOOL(cvParam, detailEnhance),
          LX_BOOL(cvParam, colorCorrection), LX_BOOL(cvParam, colorEqualize),
          LX_BOOL(cvParam, edgePreserve), LX_BOOL(cvParam, colorDenoise), LX_BOOL(cvParam, grain)}},
        {"denoise",
         {LX_INT(denoiseParam, generalLevel, 0, 100), LX_INT(denoiseParam, luminanceLevel, 0, 100),
          LX_INT(denoiseParam, chrominanceLevel, 0, 100),
          LX_INT(denoiseParam, sharpenLevel, 0, 100)}},
        {"colour",
         {LX_INT(lomoParam, filterMode, 0, 3), LX_INT(lomoParam, colorFilterBlue, 0, 255),
          LX_INT(lomoParam, colorFilterGreen, 0, 255), LX_INT(lomoParam, colorFilterRed, 0, 255),
          LX_INT(lomoParam, colorFilterOpacity, 0, 100), LX_BOOL(lomoParam, preserveLuminosity),
          LX_INT(lomoParam, contrast, -100, 100), LX_INT(lomoParam, saturation, -100, 100),
          LX_INT(lomoParam, vignetting, 0, 100), LX_INT(lomoParam, blur, 0, 100),
          LX_INT(lomoParam, reserved, 0, 100), LX_INT(lomoParam, brightness, -100, 100),
          LX_INT(lomoParam, sharpness, 0, 100), LX_INT(lomoParam, temperature, 2000, 12000),
          LX_INT(lomoParam, tint, -150, 150), LX_INT(lomoParam, gamma, -20, 100),
          LX_INT(lomoParam, vibrance, -100, 100)}},
    };
    return table;
}
#undef LX_INT
#undef LX_BOOL

QString fieldError(const QString& fileName, const QString& field, const QString& why) {
    return tr("The look \"%1\" cannot be used: %2 %3.").arg(fileName, field, why);
}

// Reads one field into `effect`; an empty string, or why it is refused.
QString readField(const Field& field, const QJsonValue& value, LxEffect& effect) {
    if (const auto* f = std::get_if<IntField>(&field)) {
        const double number = value.toDouble(qQNaN());
        if (!value.isDouble() || number != double(qint64(number)))
            return tr("must be a whole number");
        // The range is checked only after the value proves whole, so a highlight of 150 gets "must
        // be from -100 to 100".
        if (number < f->minimum || number > f->maximum)
            return tr("must be from %1 to %2").arg(f->minimum).arg(f->maximum);
        *f->at(effect) = int32_t(number);
    } else if (const auto* b = std::get_if<BoolField>(&field)) {
        if (!value.isBool()) return tr("must be true or false");
        *b->at(effect) = value.toBool();
    } else if (const auto* r = std::get_if<RealField>(&field)) {
        const double number = value.toDouble(qQNaN());
        // Both bounds are inclusive, so a clipLimit of 7.0 is accepted and 7.01 is refused.
        if (!value.isDouble() || !(number >= r->minimum && number <= r->maximum))
            return tr("must be a number from %1 to %2").arg(r->minimum).arg(r->maximum);
        *r->at(effect) = number;
    }
    return QString();
}

QJsonValue writeField(const Field& field, LxEffect& effect) {
    // The effect is non-const because the accessors return non-const pointers, so callers pass
    // copies.
    if (const auto* f = std::get_if<IntField>(&field)) return *f->at(effect);
    if (const auto* b = std::get_if<BoolField>(&field)) return *b->at(effect);
    return *std::get<RealField>(field).at(effect);
}

const char* fieldName(const Field& field) {
    return std::visit([](const auto& f) { return f.name; }, field);
}
} // namespace

// Only fields in the table are compared, through their JSON values; any record member missing from
// the table never makes two looks differ.
bool lxSameRecords(const LxEffect& a, const LxEffect& b) {
    LxEffect x = a, y = b;
    for (const Section& section : sections())
        for (const Field& field : section.fields)
            if (writeField(field, x) != writeField(field, y)) return false;
    return true;
}

QByteArray LxLookFile::toJson(const LxLook& look) {
    LxEffect effect = look.effect;
    // The version written is the class constant, and fromJson demands exactly that value back.
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("velmora-look")},
                     {QStringLiteral("version"), version},
                     {QStringLiteral("name"), look.name}};
    for (const Section& section : sections()) {
        QJsonObject fields;
        for (const Field& field : section.fields)
            fields.insert(QLatin1String(fieldName(field)), writeField(field, effect));
        root.insert(QLatin1String(section.name), fields);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool LxLookFile::fromJson(const QByteArray& json, const QString& fileName, LxLook* look,
                          QString* error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // This rejects both text that fails to parse, whose parser message is included, and valid JSON
    // whose top level is an array or a scalar.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error = tr("The look \"%1\" cannot be used: it is not a look file (%2).")
                     .arg(fileName, parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                            : tr("no JSON object"));
        return false;
    }
    const QJsonObject root = document.object();
    // A missing or non-string "format" reads as an empty string and fails here just like a wrong
    // tag.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("velmora-look")) {
        *error = fieldError(fileName, QStringLiteral("\"format\""), tr("must be \"velmora-look\""));
        return false;
    }
    const QJsonValue fileVersion = root.value(QStringLiteral("version"));
    // Only an exact match passes. A higher or lower number, or a missing or non-numeric version,
    // refuses the whole file instead of reading part of it.
    if (!fileVersion.isDouble() || fileVersion.toDouble() != version) {
        *error = tr("The look \"%1\" cannot be used: its format version %2 is not known (this "
                    "program reads version %3).")
                     .arg(fileName, fileVersion.isDouble() ? QString::number(fileVersion.toDouble())
                                                           : tr("(none)"))
                     .arg(version);
        return false;
    }
    // Parsing starts from default records, so a missing section or field keeps its default and a
    // file needs to list only what it changes.
    LxLook result;
    // A missing or non-string name becomes an empty string, not an error.
    result.name = root.value(QStringLiteral("name")).toString();
    for (const Section& section : sections()) {
        const QJsonValue value = root.value(QLatin1String(section.name));
        // An absent section is skipped, but a present one of the wrong JSON type is refused.
        if (value.isUndefined()) continue;
        if (!value.isObject()) {
            *error = fieldError(fileName, QStringLiteral("\"%1\"").arg(section.name),
                                tr("must be an object"));
            return false;
        }
        const QJsonObject fields = value.toObject();
        for (const Field& field : section.fields) {
            const QJsonValue fieldValue = fields.value(QLatin1String(fieldName(field)));
            if (fieldValue.isUndefined()) continue;
            const QString why = readField(field, fieldValue, result.effect);
            if (!why.isEmpty()) {
                *error = fieldError(
                    fileName, QStringLiteral("\"%1.%2\"").arg(section.name, fieldName(field)), why);
                return false;
            }
        }
    }
    *look = result;
    return true;
}

bool LxLookFile::save(const LxLook& look, const QString& path, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing look file as it was.
    QSaveFile file(path);
    const QByteArray json = toJson(look);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
        *error = tr("The look could not be saved to \"%1\": %2.").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool LxLookFile::load(const QString& path, LxLook* look, QString* error) {
    // When the path exists but is not a regular file, such as a directory, the message says so;
    // otherwise it carries QFile's own error text.
    QFile file(path);
    // A look is a few hundred bytes; anything far larger is not one.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = tr("The look \"%1\" cannot be opened: %2.")
                     .arg(path, QFileInfo(path).isFile() || !QFileInfo::exists(path)
                                    ? file.errorString()
                                    : tr("it is not a regular file"));
        return false;
    }
    // Only the first 1 MiB (1 << 20 bytes) is parsed. Error messages name the file by its base
    // name rather than its full path.
    return fromJson(file.read(1 << 20), QFileInfo(path).fileName(), look, error);
}
