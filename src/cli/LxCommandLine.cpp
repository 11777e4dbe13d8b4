#include "LxCommandLine.h"

#include "LxBatchPlan.h"
#include "LxCommon.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxHDREngineController.h"
#include "LxHDRThread.h"
#include "LxHeapReuse.h"
#include "LxImageExport.h"
#include "LxMetadata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTranslator>
#include <exception>
#include <opencv2/core/utils/logger.hpp>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Messages the application shows, in its English wording.
QString english(const char* context, const char* key) {
    static QTranslator* catalogue = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/qm/language_en")))
            QCoreApplication::installTranslator(translator);
        return translator;
    }();
    Q_UNUSED(catalogue);
    return QCoreApplication::translate(context, key);
}

const char* const kUsage =
    "Usage: velmora-hdr [FILE...]\n"
    "       velmora-hdr merge [--remove-ghosts] [OPTIONS] -o OUT FILE...\n"
    "       velmora-hdr batch [--group N|auto] [--format jpg|png|tif] [OPTIONS] -o DIR "
    "FILE_OR_FOLDER...\n";

const char* const kDescription =
    "Without a command the application starts, with the given photos on its import page.\n"
    "\n"
    "merge   One photo is brought to the working size, two or more bracketed photos are\n"
    "        aligned, merged and tone-mapped, as the application does. The format of OUT\n"
    "        follows its suffix (jpg, png, tif, bmp); for a merge, .hdr (Radiance) or .exr\n"
    "        (OpenEXR) writes the radiance map itself, before tone mapping.\n"
    "batch   Splits the inputs, in name order, into bracketed sets and merges each into\n"
    "        DIR/<first file>_hdr.<format>, never overwriting a file. Sets are every N\n"
    "        photos, or with 'auto' (the default) a new set starts where the gap to the\n"
    "        previous photo exceeds 2 seconds or its exposure settings repeat.\n"
    "\n"
    "Options of both commands:\n"
    "  --remove-ghosts     leave out of a merge what moved between the frames\n"
    "  --effect NAME       preset by its list name (\"Old Photo\") or number 0-10\n"
    "  --denoise L[,C]     luminance and chrominance noise reduction, 0-100 each;\n"
    "                      without C the preset's chrominance level stays\n"
    "  --quality Q         JPEG quality 1-100 (default 95)\n"
    "  -o PATH             output file (merge) or folder (batch)\n"
    "\n"
    "Exit status: 0 when everything was written, 1 when an input failed, 2 for a usage "
    "error.\n";

QString versionText() {
    return QStringLiteral("Velmora HDR " VELMORA_VERSION "\n");
}

int usageError(const QString& message) {
    err() << "velmora-hdr: " << message << "\n"
          << kUsage << "Try 'velmora-hdr --help' for more information.\n";
    err().flush();
    return LxCommandLine::UsageError;
}

// What both commands do to every result.
struct LxRunOptions {
    bool removeGhosts = false; // bracketing merges leave out what moved
    bool adjust = false;       // a preset or denoise levels were asked for
    LxEffect effect;
    int quality = 95;
};

// The options shared by merge and batch; false after a usage error message.
bool readSharedOptions(const QCommandLineParser& parser, LxRunOptions* run, int* code) {
    run->removeGhosts = parser.isSet(QStringLiteral("remove-ghosts"));
    if (parser.isSet(QStringLiteral("effect"))) {
        const QString name = parser.value(QStringLiteral("effect")).trimmed();
        bool isNumber = false;
        int index = name.toInt(&isNumber);
        if (!isNumber) {
            index = -1;
            for (int i = 0; i < LxEffect::effectCount; ++i)
                if (name.compare(QLatin1String(LxEffect::effectName(HDR_EFFECT(i))),
                                 Qt::CaseInsensitive) == 0)
                    index = i;
        }
        if (index < 0 || index >= LxEffect::effectCount) {
            QStringList names;
            for (int i = 0; i < LxEffect::effectCount; ++i)
                names << QStringLiteral("%1 \"%2\"")
                             .arg(i)
                             .arg(QLatin1String(LxEffect::effectName(HDR_EFFECT(i))));
            *code = usageError(QStringLiteral("unknown effect '%1'; the effects are %2")
                                   .arg(name, names.join(QStringLiteral(", "))));
            return false;
        }
        run->effect = LxEffect::effect(HDR_EFFECT(index));
        run->adjust = true;
    }
    if (parser.isSet(QStringLiteral("denoise"))) {
        const QStringList levels =
            parser.value(QStringLiteral("denoise")).split(QLatin1Char(','), Qt::KeepEmptyParts);
        bool ok = levels.size() <= 2;
        int values[2] = {0, run->effect.denoiseParam.chrominanceLevel};
        for (int i = 0; ok && i < levels.size(); ++i) {
            values[i] = levels[i].trimmed().toInt(&ok);
            ok = ok && values[i] >= 0 && values[i] <= 100;
        }
        if (!ok) {
            *code = usageError(QStringLiteral("--denoise takes LUM or LUM,CHROMA, each 0 to 100"));
            return false;
        }
        run->effect.denoiseParam.luminanceLevel = values[0];
        run->effect.denoiseParam.chrominanceLevel = values[1];
        run->adjust = true;
    }
    if (parser.isSet(QStringLiteral("quality"))) {
        bool ok = false;
        run->quality = parser.value(QStringLiteral("quality")).toInt(&ok);
        if (!ok || run->quality < 1 || run->quality > 100) {
            *code = usageError(QStringLiteral("--quality takes a number from 1 to 100"));
            return false;
        }
    }
    return true;
}

void addSharedOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("remove-ghosts"), QStringLiteral("ghost removal")});
    parser.addOption({QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("PATH")});
    parser.addOption({QStringLiteral("effect"), QStringLiteral("preset"), QStringLiteral("NAME")});
    parser.addOption(
        {QStringLiteral("denoise"), QStringLiteral("noise reduction"), QStringLiteral("L[,C]")});
    parser.addOption(
        {QStringLiteral("quality"), QStringLiteral("JPEG quality"), QStringLiteral("Q")});
}

// The application's message for a failed analysis, in English.
QString failureMessage(int code) {
    const LxHDREngineController* controller = LxHDREngineController::globalInstance();
    // A photo over the pixel budget is named in a message of its own.
    if (code == LxHDRTooLarge && !controller->failureText.isEmpty()) return controller->failureText;
    return english("MainWindow", lxHDRResultMessageKey(code));
}

// One set through the application's own steps: the analysis thread, the
// preset and denoise levels through the adjustment pipeline, the export.
// Returns an empty string on success, else why it failed.
QString produce(const QStringList& files, const QString& output, const LxRunOptions& options) {
    LxHDREngineController* controller = LxHDREngineController::globalInstance();
    if (LxImageExport::isRadianceMapFile(output)) {
        // The map itself, before tone mapping: only the merge is run.
        int code = LxHDRError;
        try {
            LxHeapReuse heapReuse;
            QList<QImage> unused;
            controller->setRemoveGhosts(options.removeGhosts);
            code = controller->beginAnalyse(files, unused);
        } catch (const std::exception&) {
            code = LxHDRError;
        }
        if (code != LxHDRSuccess) return failureMessage(code);
        QString error;
        const bool written = LxImageExport::writeRadianceMap(controller->hdr, output, &error);
        controller->hdr.release();
        return written ? QString() : error;
    }

    QImage result;
    int code = LxHDRError;
    {
        LxHDRThread thread(controller, files, options.removeGhosts);
        // Emitted on the worker just before it ends; read after wait().
        QObject::connect(
            &thread, &LxHDRThread::threadFinished, &thread,
            [&](QImage, QImage after, int errorCode) {
                result = after;
                code = errorCode;
            },
            Qt::DirectConnection);
        thread.start();
        thread.wait();
    }
    // The radiance map is not needed any more, and a batch should not carry
    // one set's map into the next.
    controller->hdr.release();
    if (code != LxHDRSuccess || result.isNull()) return failureMessage(code);

    if (options.adjust) {
        LxEffectController pipeline(result);
        result = QImage();
        pipeline.setLomoEngineParam(options.effect.lomoParam);
        pipeline.setDenoiseEngineParam(options.effect.denoiseParam);
        pipeline.setCVEngineParam(options.effect.cvParam, LX_CHANGE_TONE);
        result = pipeline.runEngine();
        if (result.isNull()) return english("MainWindow", "IDS_ERROR");
    }

    LxExportOptions exportOptions;
    exportOptions.metadataSource = controller->referenceFile;
    exportOptions.quality = options.quality;
    QString error;
    if (!LxImageExport::writeImage(result, output, &error, exportOptions)) return error;
    return QString();
}

int runMerge(const QStringList& arguments) {
    QCommandLineParser parser;
    addSharedOptions(parser);
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    int code = LxCommandLine::Success;
    LxRunOptions options;
    if (!readSharedOptions(parser, &options, &code)) return code;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty()) return usageError(QStringLiteral("merge needs an output file: -o OUT"));
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) return usageError(QStringLiteral("merge needs at least one photo"));
    if (LxImageExport::isRadianceMapFile(output)) {
        if (files.size() < 2)
            return usageError(QStringLiteral("a radiance map needs two or more bracketed photos"));
        if (options.adjust)
            return usageError(
                QStringLiteral("--effect and --denoise do not apply to a radiance map"));
    }
    for (const QString& file : files)
        if (!LxCommon::isSupportedFile(file)) {
            err() << file << ": " << english("MainWindow", "IDS_READ_FAILED") << "\n";
            return LxCommandLine::InputFailed;
        }
    const QString why = produce(files, output, options);
    if (!why.isEmpty()) {
        err() << output << ": " << why << "\n";
        return LxCommandLine::InputFailed;
    }
    return LxCommandLine::Success;
}

QString setLabel(const QStringList& files) {
    const QString first = QFileInfo(files.first()).fileName();
    if (files.size() == 1) return first;
    return first + QString::fromUtf8(" … ") + QFileInfo(files.last()).fileName();
}

int runBatch(const QStringList& arguments) {
    QCommandLineParser parser;
    addSharedOptions(parser);
    parser.addOption({QStringLiteral("group"), QStringLiteral("set size"), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("format"), QStringLiteral("output format"), QStringLiteral("FORMAT")});
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    int code = LxCommandLine::Success;
    LxRunOptions options;
    if (!readSharedOptions(parser, &options, &code)) return code;

    const QString dir = parser.value(QStringLiteral("o"));
    if (dir.isEmpty()) return usageError(QStringLiteral("batch needs an output folder: -o DIR"));
    int groupSize = 0; // 0: by capture time
    if (parser.isSet(QStringLiteral("group"))) {
        const QString group = parser.value(QStringLiteral("group"));
        bool ok = true;
        if (group != QLatin1String("auto")) groupSize = group.toInt(&ok);
        if (!ok || groupSize < 0 || (groupSize == 0 && group != QLatin1String("auto")))
            return usageError(QStringLiteral("--group takes a number of photos or 'auto'"));
    }
    QString suffix = QStringLiteral("jpg");
    if (parser.isSet(QStringLiteral("format"))) {
        suffix = parser.value(QStringLiteral("format")).toLower();
        if (suffix == QLatin1String("jpeg")) suffix = QStringLiteral("jpg");
        if (suffix == QLatin1String("tiff")) suffix = QStringLiteral("tif");
        if (suffix != QLatin1String("jpg") && suffix != QLatin1String("png") &&
            suffix != QLatin1String("tif"))
            return usageError(QStringLiteral("--format takes jpg, png or tif"));
    }
    if (parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("batch needs photos or folders to process"));

    QStringList rejected;
    const QStringList files = LxBatchPlan::collectInputs(parser.positionalArguments(), &rejected);
    for (const QString& file : rejected) {
        err() << file << ": " << english("MainWindow", "IDS_READ_FAILED") << "\n";
        code = LxCommandLine::InputFailed;
    }
    if (files.isEmpty()) {
        err() << "velmora-hdr: no photos to process\n";
        return LxCommandLine::InputFailed;
    }
    if (!QDir().mkpath(dir)) {
        err() << dir << ": the output folder cannot be created\n";
        return LxCommandLine::InputFailed;
    }

    QList<QStringList> sets;
    if (groupSize > 0) {
        sets = LxBatchPlan::groupBySize(files, groupSize);
    } else {
        QList<LxBatchPhoto> photos;
        for (const QString& file : files) {
            const LxCaptureInfo info = LxMetadata::captureInfo(file);
            photos.append({file, info.time.isValid() ? info.time : QFileInfo(file).lastModified(),
                           info.exposure, info.shutterMs});
        }
        sets = LxBatchPlan::groupByCapture(photos);
    }

    QStringList written;
    for (int i = 0; i < sets.size(); ++i) {
        const QStringList& set = sets[i];
        const QString output = LxBatchPlan::outputPath(dir, set.first(), suffix, written);
        QElapsedTimer clock;
        clock.start();
        const QString why = produce(set, output, options);
        const QString head =
            QStringLiteral("%1/%2 %3").arg(i + 1).arg(sets.size()).arg(setLabel(set));
        if (why.isEmpty()) {
            written << output;
            err() << head << " -> " << QDir::toNativeSeparators(output) << " ("
                  << QString::number(double(clock.elapsed()) / 1000.0, 'f', 1) << " s)\n";
        } else {
            err() << head << ": " << why << "\n";
            code = LxCommandLine::InputFailed;
        }
        err().flush();
    }
    return code;
}

} // namespace

bool LxCommandLine::wantsCommandLine(const QStringList& arguments) {
    if (arguments.size() < 2) return false;
    const QString first = arguments.at(1);
    if (first == QLatin1String("merge") || first == QLatin1String("batch")) return true;
    if (!first.startsWith(QLatin1Char('-'))) return false; // photos for the window
    // The toolkit's own options (-platform offscreen, -style fusion, ...)
    // still reach the window; any other option is ours, and a wrong one is a
    // usage error rather than a window that silently ignores it.
    static const QStringList toolkit = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "geometry",
                                        "qwindowtitle",
                                        "title",
                                        "qwindowicon",
                                        "icon",
                                        "reverse",
                                        "session",
                                        "style",
                                        "stylesheet",
                                        "widgetcount",
                                        "display",
                                        "name",
                                        "dialogs",
                                        "nograb",
                                        "dograb",
                                        "sync",
                                        "visual",
                                        "fn",
                                        "font",
                                        "bg",
                                        "background",
                                        "fg",
                                        "foreground",
                                        "btn",
                                        "button"};
    QString name = first;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return !toolkit.contains(name.section(QLatin1Char('='), 0, 0));
}

int LxCommandLine::run(const QStringList& arguments, const QString& helpFolder) {
    // Library notices and our own diagnostics would break up the one line per
    // set on standard error; QT_LOGGING_RULES still brings them back.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QString first = arguments.value(1);
    const QStringList rest = arguments.mid(1); // the command stands in for the program name
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        out() << kUsage << "\n" << kDescription;
        if (!helpFolder.isEmpty())
            out() << "\nHelp pages: " << QDir::toNativeSeparators(helpFolder) << "\n";
        out().flush();
        return Success;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out() << versionText();
        out().flush();
        return Success;
    }
    int code = UsageError;
    if (first == QLatin1String("merge"))
        code = runMerge(rest);
    else if (first == QLatin1String("batch"))
        code = runBatch(rest);
    else
        code = usageError(QStringLiteral("unknown option '%1'").arg(first));
    out().flush();
    err().flush();
    return code;
}
