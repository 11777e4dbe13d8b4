/*
 * Turns the program's arguments into one of its shell commands: merge, batch, run, or saving a
 * look alone. LxCommandLine::run routes each command to a runner that parses it with a
 * QCommandLineParser and reads the shared options into LxRunOptions. Every runner then sends each
 * set of photos through produce, which analyses, adjusts and exports one result. Batch groups its
 * inputs with LxBatchPlan and either merges each set, shows the sets, or writes them as a plan;
 * run reads that plan back and redoes chosen lines exactly as batch would. A prepared note and a
 * signal handler shared by all commands make an interrupted run leave no partial result.
 */
#include "LxCommandLine.h"

#include "LxBatchPlan.h"
#include "LxFileTypes.h"
#include "LxHdrExport.h"
#include "LxEffect.h"
#include "LxEngineController.h"
#include "LxHDREngineController.h"
#include "LxHeapReuse.h"
#include "LxImageExport.h"
#include "LxLookFile.h"
#include "LxMetadata.h"
#include "LxPlanFile.h"
#include "LxSafeWrite.h"
#include "LxThreadBudget.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTextStream>
#include <QThreadPool>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>
#include <opencv2/core/utility.hpp>
#include <unistd.h>
#include <opencv2/core/utils/logger.hpp>

namespace {

// Function-local statics, so each stream is built on first use and every caller writes through the
// same buffer; callers flush it themselves where the output must appear at once.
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
    // Built and installed once, on the first message, and parented to the application so Qt frees
    // it. If the catalogue does not load, the translator is never installed and translate() falls
    // back to the key text itself.
    static QTranslator* catalogue = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/qm/language_en")))
            QCoreApplication::installTranslator(translator);
        return translator;
    }();
    // The static is kept only for its one-time setup; this silences the unused-variable warning.
    Q_UNUSED(catalogue);
    return QCoreApplication::translate(context, key);
}

// Printed after every usage error and at the top of --help; batch and run share the option list in
// kDescription.
const char* const kUsage =
    "Usage: velmora-hdr [FILE...]\n"
    "       velmora-hdr merge [--remove-ghosts] [OPTIONS] -o OUT FILE...\n"
    "       velmora-hdr batch [--group N|auto] [--format jpg|png|tif|avif|jxl] "
    "[--plan FILE|--dry-run] "
    "[OPTIONS] -o DIR FILE_OR_FOLDER...\n"
    "       velmora-hdr run --plan FILE [--task N...] [--threads N]\n"
    "       velmora-hdr --save-look FILE [--effect NAME] [--denoise L[,C]] [--name NAME]\n";

const char* const kDescription =
    "Without a command the application starts, with the given photos on its import page.\n"
    "\n"
    "merge   One photo is brought to the working size, two or more bracketed photos are\n"
    "        aligned, merged and tone-mapped, as the application does. The format of OUT\n"
    "        follows its suffix (jpg, png, tif, bmp); for a merge, .hdr (Radiance) or .exr\n"
    "        (OpenEXR) writes the radiance map itself, before tone mapping, and .avif or\n"
    "        .jxl an HDR image for HDR screens (10-bit, PQ, BT.2020) made from it.\n"
    "batch   Splits the inputs into bracketed sets and merges each into\n"
    "        DIR/<first file>_hdr.<format>, never overwriting a file. Sets are every N\n"
    "        photos in name order, or with 'auto' (the default) the photos in order of\n"
    "        capture time, a set ending where the camera changes, where the pair of\n"
    "        exposure time and bias repeats one of the set, or after a gap of more than\n"
    "        10 minutes; photos without capture or exposure time are left out.\n"
    "        --dry-run shows the sets and writes nothing; --plan FILE writes the sets\n"
    "        as a plan, one per line, instead of merging them.\n"
    "run     Runs task N (line N, from 1) of a plan as batch would run that set. N\n"
    "        comes from --task, else SLURM_ARRAY_TASK_ID, else VELMORA_TASK. Further\n"
    "        numbers after --task N run those sets too, one after another, as\n"
    "        'parallel -X' hands them over. A set whose result is already there is\n"
    "        left alone, so a plan is resumed by running it again. --threads N keeps\n"
    "        the task to N threads (default: SLURM_CPUS_PER_TASK, else every core);\n"
    "        tasks run side by side, one per core, are fastest with --threads 1.\n"
    "\n"
    "Options of merge and batch:\n"
    "  --remove-ghosts     leave out of a merge what moved between the frames\n"
    "  --effect NAME       preset by its list name (\"Old Photo\") or number 0-10\n"
    "  --denoise L[,C]     luminance and chrominance noise reduction, 0-100 each;\n"
    "                      without C the preset's chrominance level stays\n"
    "  --look FILE         apply a look file (instead of --effect; --denoise may\n"
    "                      still change its levels)\n"
    "  --save-look FILE    write the look the options give to FILE; alone, with no\n"
    "                      command, only that is done (--name names the look)\n"
    "  --quality Q         JPEG quality 1-100 (default 95)\n"
    "  --hdr-peak NITS     the brightest light of an .avif or .jxl result, 400-10000\n"
    "                      cd/m² (default 1000); a set of one photo has no radiance\n"
    "                      map and gives none\n"
    "  -o PATH             output file (merge) or folder (batch)\n"
    "\n"
    "Exit status: 0 when everything was written, 1 when an input failed, 2 for a usage "
    "error.\n";

QString versionText() {
    return QStringLiteral("Velmora HDR " VELMORA_VERSION "\n");
}

// What the signal handler says, prepared beforehand: all it may do is
// remove the temporary files in flight, write() and leave.
char interruptNote[1024];
// Zero until a command sets a note; the handler then writes nothing.
size_t interruptNoteLength = 0;

void setInterruptNote(const QString& text) {
    // Cut to the buffer size, so a very long path cannot overrun it; the note may end
    // mid-character then.
    const QByteArray bytes = text.toLocal8Bit().left(int(sizeof interruptNote));
    sigset_t all, saved;
    sigfillset(&all);
    // Every signal is blocked while the buffer and its length change, so the handler never sees a
    // new length with old bytes or a half-copied note.
    pthread_sigmask(SIG_BLOCK, &all, &saved);
    std::memcpy(interruptNote, bytes.constData(), size_t(bytes.size()));
    interruptNoteLength = size_t(bytes.size());
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

// Runs in signal context, so it uses only the note prepared in advance, a raw write() and _exit();
// _exit skips atexit handlers and stream flushing.
extern "C" void onInterrupt(int signal) {
    LxSafeWrite::removeTemporaries();
    // The write result is tested only so it is not discarded; when it fails there is no other
    // channel left to report on.
    if (interruptNoteLength > 0 && ::write(STDERR_FILENO, interruptNote, interruptNoteLength) < 0) {
        // Nothing more can be said.
    }
    // The shell's convention for death by a signal: SIGINT (2) gives 130 and SIGTERM (15) gives
    // 143.
    _exit(128 + signal);
}

// Ctrl+C or a scheduler's SIGTERM ends the run at once with the shell's
// status for the signal, leaving no part-written result behind.
void installInterruptHandlers() {
    // Zero-initialised, so sa_flags is empty: no SA_RESTART and no SA_SIGINFO.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    // All signals are blocked while the handler runs, so a second Ctrl+C or a SIGTERM arriving
    // meanwhile cannot start it again halfway through.
    sigfillset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Prints the message, the usage lines and a hint, and returns the usage exit status (2 in the help
// text) for the caller to pass straight up.
int usageError(const QString& message) {
    err() << "velmora-hdr: " << message << "\n"
          << kUsage << "Try 'velmora-hdr --help' for more information.\n";
    err().flush();
    return LxCommandLine::UsageError;
}

// What both commands do to every result.
struct LxRunOptions {
    // Also read back from a plan line's "removeGhosts".
    bool removeGhosts = false; // bracketing merges leave out what moved
    bool adjust = false;       // a preset or denoise levels were asked for
    LxEffect effect;
    int quality = 95;
    QString imageId; // the batch set's identifier, carried by its result
    // Checked against LxHdrMapping::kMinPeak and kMaxPeak both on the command line and in a plan.
    double hdrPeak = LxHdrMapping::kDefaultPeak; // of .avif and .jxl results, cd/m²
};

// Why an HDR image cannot be made of a set of one photo.
QString singlePhotoHdrRefusal() {
    return QStringLiteral("an HDR image (.avif, .jxl) is made from the radiance map of two or "
                          "more bracketed photos; a single photo has none");
}

// Writes the look the options give to the file --save-look names.
bool saveLook(const QCommandLineParser& parser, const LxRunOptions& run, int* code) {
    // Called from readSharedOptions after --effect, --look and --denoise have been applied, so the
    // saved look carries the final levels.
    const QString path = parser.value(QStringLiteral("save-look"));
    LxLook look;
    // Without --name, the file name without its suffix names the look: "warm.look" gives "warm".
    look.name = parser.isSet(QStringLiteral("name")) ? parser.value(QStringLiteral("name"))
                                                     : QFileInfo(path).completeBaseName();
    look.effect = run.effect;
    QString error;
    if (!LxLookFile::save(look, path, &error)) {
        err() << "velmora-hdr: " << error << "\n";
        *code = LxCommandLine::InputFailed;
        return false;
    }
    return true;
}

// The options shared by merge and batch; false after a usage error message.
bool readSharedOptions(const QCommandLineParser& parser, LxRunOptions* run, int* code) {
    // The options are read in a fixed order: --effect or --look chooses the look, --denoise then
    // overrides its levels, --save-look writes the result, and only after that come --hdr-peak and
    // --quality.
    run->removeGhosts = parser.isSet(QStringLiteral("remove-ghosts"));
    if (parser.isSet(QStringLiteral("effect"))) {
        const QString name = parser.value(QStringLiteral("effect")).trimmed();
        bool isNumber = false;
        // A number such as "3" is taken as the preset's index directly; anything else is matched
        // against the list names without regard to case.
        int index = name.toInt(&isNumber);
        if (!isNumber) {
            index = -1;
            // No break, so if two presets had the same name ignoring case, the last one would win.
            for (int i = 0; i < LxEffect::effectCount; ++i)
                if (name.compare(QLatin1String(LxEffect::effectName(HDR_EFFECT(i))),
                                 Qt::CaseInsensitive) == 0)
                    index = i;
        }
        // Catches both an unmatched name (-1) and a number out of range such as "11", and lists
        // every preset as `0 "Name"` so the user can pick one.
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
    // A look file failing to load is an input failure (exit 1), not a usage error.
    if (parser.isSet(QStringLiteral("look"))) {
        // Both options would overwrite run->effect, so giving both is refused rather than letting
        // one silently win.
        if (parser.isSet(QStringLiteral("effect"))) {
            *code = usageError(QStringLiteral("--look and --effect both set a look; give one"));
            return false;
        }
        LxLook look;
        QString error;
        if (!LxLookFile::load(parser.value(QStringLiteral("look")), &look, &error)) {
            err() << "velmora-hdr: " << error << "\n";
            *code = LxCommandLine::InputFailed;
            return false;
        }
        run->effect = look.effect;
        run->adjust = true;
    }
    // Applied after --effect or --look, so only the levels change and the rest of the chosen look
    // stays.
    if (parser.isSet(QStringLiteral("denoise"))) {
        const QStringList levels =
            parser.value(QStringLiteral("denoise")).split(QLatin1Char(','), Qt::KeepEmptyParts);
        bool ok = levels.size() <= 2;
        // Chrominance defaults to the level of the look chosen so far: "--denoise 40" gives {40,
        // that level}, "--denoise 40,20" gives {40, 20}, and "1,2,3" fails the size check.
        int values[2] = {0, run->effect.denoiseParam.chrominanceLevel};
        for (int i = 0; ok && i < levels.size(); ++i) {
            // The loop stops at the first part that is not a number in 0 to 100, leaving ok false.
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
    // saveLook sets *code to InputFailed itself when the file cannot be written.
    if (parser.isSet(QStringLiteral("save-look")) && !saveLook(parser, *run, code)) return false;
    if (parser.isSet(QStringLiteral("hdr-peak"))) {
        bool ok = false;
        run->hdrPeak = parser.value(QStringLiteral("hdr-peak")).toDouble(&ok);
        // Written as negated comparisons so that a NaN, which fails every comparison, is refused
        // too.
        if (!ok || !(run->hdrPeak >= LxHdrMapping::kMinPeak) ||
            !(run->hdrPeak <= LxHdrMapping::kMaxPeak)) {
            *code = usageError(
                QStringLiteral("--hdr-peak takes the peak brightness in cd/m², 400 to 10000"));
            return false;
        }
    }
    // Defaults to 95 when not given; the same 1-100 range is checked when a plan line is read.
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

// Every option takes a value except --remove-ghosts; merge, batch and the lone --save-look all
// start from this set, and batch adds its own options afterwards.
void addSharedOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("remove-ghosts"), QStringLiteral("ghost removal")});
    parser.addOption({QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("PATH")});
    parser.addOption({QStringLiteral("effect"), QStringLiteral("preset"), QStringLiteral("NAME")});
    parser.addOption(
        {QStringLiteral("denoise"), QStringLiteral("noise reduction"), QStringLiteral("L[,C]")});
    parser.addOption(
        {QStringLiteral("quality"), QStringLiteral("JPEG quality"), QStringLiteral("Q")});
    parser.addOption({QStringLiteral("look"), QStringLiteral("look file"), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("hdr-peak"), QStringLiteral("HDR peak"), QStringLiteral("NITS")});
    parser.addOption({QStringLiteral("save-look"), QStringLiteral("look file to write"),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("name"), QStringLiteral("look name"), QStringLiteral("NAME")});
}

// `velmora-hdr --save-look FILE [--effect NAME] [--denoise L[,C]] [--name NAME]`:
// writes the look and nothing else.
int runSaveLook(const QStringList& arguments) {
    QCommandLineParser parser;
    addSharedOptions(parser);
    // The full argument list is parsed here, so its first word is taken as the program name and
    // --save-look stays among the options.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("--save-look alone takes no photos; to merge as well, "
                                         "use it with merge or batch"));
    // readSharedOptions does the writing through saveLook; the returned LxRunOptions is not used
    // further.
    int code = LxCommandLine::Success;
    LxRunOptions options;
    return readSharedOptions(parser, &options, &code) ? LxCommandLine::Success : code;
}

// The application's message for a failed analysis, in English: the photo
// that failed and why where one did.
QString failureMessage(const LxAnalysisResult& analysis) {
    // A failure the analysis could explain (for example which photo could not be read) wins over
    // the generic text for its code.
    if (!analysis.failureText.isEmpty()) return analysis.failureText;
    return english("MainWindow", lxHDRResultMessageKey(analysis.code));
}

// One line per step on a terminal; logs and pipes get only the results.
void showProgress(LxAnalysisStep step, int done, int total) {
    // Checked once per process; when stderr is not a terminal the function returns at once and
    // prints nothing.
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    if (!terminal) return;
    switch (step) {
    case LxAnalysisStep::Decoding:
        // The first Decoding call, with nothing decoded yet, prints nothing.
        if (done > 0) err() << "  decoded " << done << " of " << total << "\n";
        break;
    case LxAnalysisStep::Aligning:
        err() << "  aligning\n";
        break;
    case LxAnalysisStep::Merging:
        err() << "  merging\n";
        break;
    case LxAnalysisStep::ToneMapping:
        err() << "  tone mapping\n";
        break;
    }
    err().flush();
}

// One set through the application's own steps: the analysis, the preset
// and denoise levels through the adjustment pipeline, the export. Returns
// an empty string on success, else why it failed. With `keepExisting` the
// result takes the first free name from `output` on, and `written` says
// which.
QString produce(const QStringList& files, const QString& output, const LxRunOptions& options,
                bool keepExisting = false, QString* written = nullptr) {
    // The request is built in full before any work: radiance-map output, HDR output and progress
    // reporting are all fixed here.
    LxAnalysisRequest request;
    request.files = files;
    request.removeGhosts = options.removeGhosts;
    // A radiance map output is the merge itself, before tone mapping.
    request.radianceMapOnly = LxImageExport::isRadianceMapFile(output);
    request.progress = showProgress;
    const bool hdrImage = LxHdrExport::isHdrFile(output);
    // Refused before the analysis so no time is spent decoding a single photo that cannot give a
    // radiance map.
    if (hdrImage && files.size() < 2) return singlePhotoHdrRefusal();
    // An 8-bit picture alone is made in the map's memory.
    request.radianceMapWanted = request.radianceMapOnly || hdrImage;
    LxAnalysisResult analysis;
    {
        // Both live only for the analysis; leaving the scope destroys the controller before the
        // export starts, so its working memory is not held while the result is written.
        LxHeapReuse heapReuse;
        LxHDREngineController controller;
        analysis = controller.analyse(request);
    }
    // Every later branch relies on a successful analysis; a failure returns its message without
    // writing anything.
    if (analysis.code != LxHDRSuccess) return failureMessage(analysis);
    if (request.radianceMapOnly) {
        QString error;
        const bool done =
            LxImageExport::writeRadianceMap(analysis.radianceMap, output, &error, files);
        if (done && written) *written = output;
        return done ? QString() : error;
    }
    if (hdrImage) {
        // The tone-mapped picture sets the brightness of the HDR one; the
        // look and the sliders are 8-bit edits and do not apply.
        LxHdrExportOptions hdrOptions;
        hdrOptions.peak = options.hdrPeak;
        hdrOptions.referenceMedian = LxHdrMapping::medianLinearLuminance(analysis.image);
        // The picture was needed only for its median; dropping it frees memory before the HDR
        // encoder runs.
        analysis.image = QImage();
        hdrOptions.metadataSource = analysis.referenceFile;
        hdrOptions.sourceFiles = files;
        hdrOptions.keepExisting = keepExisting;
        hdrOptions.imageId = options.imageId;
        QString error;
        // With keepExisting the exporter picks the free name and reports it through `written`.
        if (!LxHdrExport::write(analysis.radianceMap, output, hdrOptions, &error, written))
            return error;
        return QString();
    }
    // The map is not needed any more, and a batch should not carry one
    // set's map into the next.
    analysis.radianceMap.release();
    QImage result = std::move(analysis.image);

    if (options.adjust) {
        // The pipeline starts from the merged picture; clearing `result` drops the local reference
        // so the input is held only by the pipeline while it runs.
        LxEffectController pipeline(result);
        result = QImage();
        pipeline.setLomoEngineParam(options.effect.lomoParam);
        pipeline.setDenoiseEngineParam(options.effect.denoiseParam);
        pipeline.setCVEngineParam(options.effect.cvParam, LX_CHANGE_TONE);
        result = pipeline.runEngine();
        // A null picture from the engine is reported with the application's generic error message.
        if (result.isNull()) return english("MainWindow", "IDS_ERROR");
    }

    LxExportOptions exportOptions;
    exportOptions.metadataSource = analysis.referenceFile;
    exportOptions.quality = options.quality;
    exportOptions.sourceFiles = files;
    exportOptions.keepExisting = keepExisting;
    exportOptions.imageId = options.imageId;
    QString error;
    if (!LxImageExport::writeImage(result, output, &error, exportOptions, written)) return error;
    return QString();
}

// The files with every further spelling (or link) of a photo already
// listed left out, each said on standard error.
QStringList withoutRepeats(const QStringList& files) {
    // Maps each file's identity to the first spelling seen, so a later message can name the
    // spelling that was kept.
    QStringList unique;
    QHash<QByteArray, QString> seen;
    for (const QString& file : files) {
        const QByteArray identity = LxSafeWrite::fileIdentity(file);
        // A file with no identity (for example one that cannot be looked up) never matches and is
        // never recorded, so it is always kept and left for later steps to reject.
        const auto same = identity.isEmpty() ? seen.constEnd() : seen.constFind(identity);
        if (same == seen.constEnd()) {
            // Example: "a.jpg" then "./a.jpg" share one identity; the second is dropped with a
            // note naming "a.jpg".
            if (!identity.isEmpty()) seen.insert(identity, file);
            unique << file;
            continue;
        }
        err() << QStringLiteral("velmora-hdr: %1 is the same photo as %2; it is used once\n")
                     .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(*same));
    }
    return unique;
}

// Why `output` is not a file a merge or batch may write, or empty.
QString outputFormatRefusal(const QString& output) {
    // An empty string means the output may be written; the messages differ only in whether a
    // suffix was given at all.
    if (LxImageExport::isWritableFormat(output) || LxHdrExport::isHdrFile(output)) return QString();
    const QString suffix = QFileInfo(output).suffix();
    return suffix.isEmpty()
               ? QStringLiteral("%1: the output needs a suffix that names its format "
                                "(jpg, png, tif, bmp; hdr or exr for a radiance map; avif or "
                                "jxl for an HDR image)")
                     .arg(output)
               : QStringLiteral("%1: '.%2' is not a format velmora-hdr writes; use jpg, png, "
                                "tif, bmp, hdr or exr for a radiance map, or avif or jxl for an "
                                "HDR image")
                     .arg(output, suffix);
}

int runMerge(const QStringList& arguments) {
    QCommandLineParser parser;
    addSharedOptions(parser);
    // Everything up to the photo check below is a usage error (exit 2); only the photos themselves
    // and the merge can fail with exit 1.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    int code = LxCommandLine::Success;
    LxRunOptions options;
    if (!readSharedOptions(parser, &options, &code)) return code;
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty()) return usageError(QStringLiteral("merge needs an output file: -o OUT"));
    // Repeats are removed before counting, so the same photo given twice counts as one when
    // checking for two or more.
    const QStringList files = withoutRepeats(parser.positionalArguments());
    if (files.isEmpty()) return usageError(QStringLiteral("merge needs at least one photo"));
    // Everything about the output is settled before any work is done.
    const QString formatRefusal = outputFormatRefusal(output);
    if (!formatRefusal.isEmpty()) return usageError(formatRefusal);
    const QString refusal = LxSafeWrite::outputRefusal(output, files);
    if (!refusal.isEmpty()) return usageError(refusal);
    // A radiance map is the merge before tone mapping, so it needs at least two photos and has
    // nothing for --effect or --denoise to act on.
    if (LxImageExport::isRadianceMapFile(output)) {
        if (files.size() < 2)
            return usageError(QStringLiteral("a radiance map needs two or more bracketed photos"));
        if (options.adjust)
            return usageError(
                QStringLiteral("--effect and --denoise do not apply to a radiance map"));
    }
    if (LxHdrExport::isHdrFile(output)) {
        if (files.size() < 2) return usageError(singlePhotoHdrRefusal());
        if (options.adjust)
            return usageError(QStringLiteral(
                "--effect, --look and --denoise are 8-bit edits and do not apply to an HDR "
                "image"));
    }
    // The first file that is not a supported photo stops the merge with exit 1 before any
    // decoding.
    for (const QString& file : files)
        if (!lxIsPhotoFile(file)) {
            err() << file << ": " << english("MainWindow", "IDS_READ_FAILED") << "\n";
            return LxCommandLine::InputFailed;
        }
    // Set only now, when a result is actually about to be produced, so an interrupt before this
    // point prints nothing.
    setInterruptNote(QStringLiteral("velmora-hdr: interrupted; %1 was not written\n")
                         .arg(QDir::toNativeSeparators(output)));
    const QString why = produce(files, output, options);
    if (!why.isEmpty()) {
        err() << "velmora-hdr: " << why << "\n";
        return LxCommandLine::InputFailed;
    }
    return LxCommandLine::Success;
}

// Needs a non-empty list; "a.jpg" for one photo, "a.jpg … c.jpg" for a set of three.
QString setLabel(const QStringList& files) {
    const QString first = QFileInfo(files.first()).fileName();
    if (files.size() == 1) return first;
    // Only the first and last names are shown, however long the set is.
    return first + QString::fromUtf8(" … ") + QFileInfo(files.last()).fileName();
}

// The options of a set as a plan line holds them. A look is written whole,
// so a plan runs the same anywhere, whatever look files that machine has.
QJsonObject planOptions(const LxRunOptions& options, bool hdrImage) {
    // removeGhosts and quality are always written, so a plan line states them even when they are
    // the defaults.
    QJsonObject object{{QStringLiteral("removeGhosts"), options.removeGhosts},
                       {QStringLiteral("quality"), options.quality}};
    // Only HDR results carry it, so other sets keep their identifiers.
    if (hdrImage) object.insert(QStringLiteral("hdrPeak"), options.hdrPeak);
    // The look goes through the look file's own JSON, so runOptionsFromPlan can read it back with
    // LxLookFile::fromJson.
    if (options.adjust) {
        LxLook look;
        look.effect = options.effect;
        object.insert(QStringLiteral("look"),
                      QJsonDocument::fromJson(LxLookFile::toJson(look)).object());
    }
    return object;
}

// The options of a plan line; false with the field at fault in `error`.
bool runOptionsFromPlan(const QJsonObject& object, LxRunOptions* options, QString* error) {
    // Filled into a local copy first, so *options stays untouched if any field is refused.
    LxRunOptions result;
    const QJsonValue ghosts = object.value(QStringLiteral("removeGhosts"));
    // A missing field keeps its default; only a present field of the wrong type is an error.
    if (!ghosts.isUndefined() && !ghosts.isBool()) {
        *error = QStringLiteral("\"options.removeGhosts\" must be true or false");
        return false;
    }
    result.removeGhosts = ghosts.toBool(false);
    const QJsonValue quality = object.value(QStringLiteral("quality"));
    if (!quality.isUndefined()) {
        // The -1 fallback fails the range test for any non-number; "95.5", 0 and the string "95"
        // are all refused, and 95 is accepted.
        const double q = quality.toDouble(-1.0);
        if (!quality.isDouble() || q != std::floor(q) || q < 1 || q > 100) {
            *error = QStringLiteral("\"options.quality\" must be a whole number from 1 to 100");
            return false;
        }
        result.quality = int(q);
    }
    const QJsonValue peak = object.value(QStringLiteral("hdrPeak"));
    if (!peak.isUndefined()) {
        // Same pattern as quality: a missing peak leaves the default, a string or an out-of-range
        // number is refused.
        const double nits = peak.toDouble(-1.0);
        if (!peak.isDouble() || nits < LxHdrMapping::kMinPeak || nits > LxHdrMapping::kMaxPeak) {
            *error = QStringLiteral("\"options.hdrPeak\" must be a number from 400 to 10000");
            return false;
        }
        result.hdrPeak = nits;
    }
    const QJsonValue look = object.value(QStringLiteral("look"));
    if (!look.isUndefined()) {
        LxLook read;
        // fromJson runs only when the value is an object and, if it fails, fills `error` itself
        // with the field named "options.look".
        if (!look.isObject() ||
            !LxLookFile::fromJson(QJsonDocument(look.toObject()).toJson(),
                                  QStringLiteral("options.look"), &read, error)) {
            // Only the not-an-object case needs its own message, since fromJson never ran to set
            // one.
            if (!look.isObject()) *error = QStringLiteral("\"options.look\" must be an object");
            return false;
        }
        result.effect = read.effect;
        result.adjust = true;
    }
    *options = result;
    return true;
}

// A set as batch runs it: absolute paths, so the identifier and the plan
// line do not depend on the folder batch was started from.
LxPlanTask planTask(const QStringList& set, const QString& dir, const QString& suffix,
                    const LxRunOptions& options) {
    // Inputs keep the set's order, so the first photo stays the one that names the result.
    LxPlanTask task;
    for (const QString& file : set)
        task.inputs << QFileInfo(file).absoluteFilePath();
    // The result name is the planned one, whether it is taken or not; a free name is picked only
    // when the set is run.
    task.output = QFileInfo(LxBatchPlan::resultName(dir, set.first(), suffix)).absoluteFilePath();
    task.options = planOptions(options, LxHdrExport::isHdrFile(task.output));
    return task;
}

// "1/250 s, +0.7 EV" as a photographer reads them off the camera.
QString exposureText(const LxBatchPhoto& photo) {
    // Zero or a negative time both mean the exposure time is unknown.
    if (photo.exposureSeconds <= 0.0) return QStringLiteral("no exposure data");
    const double inverse = 1.0 / photo.exposureSeconds;
    // Short exposures that are close to a whole fraction are shown as one: 0.004 s gives inverse
    // 250 and "1/250", while 0.0333 s gives 30.03, which is off by more than 0.01, so it stays
    // "0.0333".
    const QString time = photo.exposureSeconds < 1.0 && qAbs(inverse - qRound(inverse)) < 0.01
                             ? QStringLiteral("1/%1").arg(qRound(inverse))
                             : QString::number(photo.exposureSeconds, 'g', 3);
    // Two significant digits: 0.7 gives "0.7", -1.0 gives "-1" and 0 gives "0"; only a positive
    // bias gets a "+" sign.
    const QString bias = QString::number(photo.biasEv, 'g', 2);
    return QStringLiteral("%1 s, %2%3 EV").arg(time, photo.biasEv > 0.0 ? "+" : "", bias);
}

// What --dry-run shows: each set with its photos, capture times and exposures.
void printGrouping(const QList<QStringList>& sets, const QList<LxPlanTask>& tasks,
                   const QHash<QString, LxBatchPhoto>& photos, bool named) {
    // `sets` and `tasks` are parallel lists, one task per set in the same order.
    for (int i = 0; i < sets.size(); ++i) {
        // A photo missing from the hash comes back default-constructed, with no camera, time or
        // exposure; the lines below then print the "no ..." texts.
        const LxBatchPhoto first = photos.value(sets[i].first());
        out() << "set " << (i + 1) << "/" << sets.size() << ": " << sets[i].size()
              << (sets[i].size() == 1 ? " photo" : " photos");
        if (!first.camera.isEmpty()) out() << ", " << first.camera;
        // Without -o the tasks were built against "." and their names say nothing useful, so they
        // are left out.
        if (named) out() << " -> " << QDir::toNativeSeparators(tasks[i].output);
        out() << "\n";
        for (const QString& file : sets[i]) {
            const LxBatchPhoto photo = photos.value(file);
            out() << "    " << QFileInfo(file).fileName() << "  "
                  << (photo.time.isValid()
                          ? photo.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                          : QStringLiteral("no capture time"))
                  << "  " << exposureText(photo) << "\n";
        }
    }
    out().flush();
}

// Picks the singular wording only for exactly one: 0 gives "0 sets", 1 gives "1 set".
QString countText(qsizetype count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

int runBatch(const QStringList& arguments) {
    QCommandLineParser parser;
    addSharedOptions(parser);
    // batch adds its own four options on top of the shared ones.
    parser.addOption({QStringLiteral("group"), QStringLiteral("set size"), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("format"), QStringLiteral("output format"), QStringLiteral("FORMAT")});
    parser.addOption(
        {QStringLiteral("plan"), QStringLiteral("plan to write"), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("show the sets only")});
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    int code = LxCommandLine::Success;
    LxRunOptions options;
    // A failure here (a bad option or a look file that cannot be read) stops the batch before any
    // input is looked at.
    if (!readSharedOptions(parser, &options, &code)) return code;

    const bool dryRun = parser.isSet(QStringLiteral("dry-run"));
    const QString planPath = parser.value(QStringLiteral("plan"));
    // The two options are exclusive, and a bare --plan with no file name is refused too.
    if (dryRun && parser.isSet(QStringLiteral("plan")))
        return usageError(QStringLiteral("--dry-run writes nothing, not even a plan; give one"));
    if (parser.isSet(QStringLiteral("plan")) && planPath.isEmpty())
        return usageError(QStringLiteral("--plan needs a file name"));
    const QString dir = parser.value(QStringLiteral("o"));
    // A dry run may leave out -o; every other batch needs the folder.
    if (dir.isEmpty() && !dryRun)
        return usageError(QStringLiteral("batch needs an output folder: -o DIR"));
    // 0 stands for grouping by capture time, which is also the default when --group is absent.
    int groupSize = 0; // 0: by capture time
    if (parser.isSet(QStringLiteral("group"))) {
        const QString group = parser.value(QStringLiteral("group"));
        bool ok = true;
        // "auto" keeps 0; any other word must parse as a number.
        if (group != QLatin1String("auto")) groupSize = group.toInt(&ok);
        // "abc" and "-3" fail, and "0" is refused although it parses, since only the word "auto"
        // may mean grouping by capture.
        if (!ok || groupSize < 0 || (groupSize == 0 && group != QLatin1String("auto")))
            return usageError(QStringLiteral("--group takes a number of photos or 'auto'"));
    }
    QString suffix = QStringLiteral("jpg");
    if (parser.isSet(QStringLiteral("format"))) {
        // Compared in lower case, so "JPG" is accepted; "jpeg" and "tiff" are folded into the
        // suffixes results are named with.
        suffix = parser.value(QStringLiteral("format")).toLower();
        if (suffix == QLatin1String("jpeg")) suffix = QStringLiteral("jpg");
        if (suffix == QLatin1String("tiff")) suffix = QStringLiteral("tif");
        if (suffix != QLatin1String("jpg") && suffix != QLatin1String("png") &&
            suffix != QLatin1String("tif") && suffix != QLatin1String("avif") &&
            suffix != QLatin1String("jxl"))
            return usageError(QStringLiteral("--format takes jpg, png, tif, avif or jxl"));
    }
    // These two formats are encoded from the radiance map, so the 8-bit adjustments cannot be
    // applied to them.
    const bool hdrImages = suffix == QLatin1String("avif") || suffix == QLatin1String("jxl");
    if (hdrImages && options.adjust)
        return usageError(QStringLiteral("--effect, --look and --denoise are 8-bit edits and do "
                                         "not apply to HDR images (--format %1)")
                              .arg(suffix));
    if (parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("batch needs photos or folders to process"));

    QStringList rejected;
    // Files named outright that are not photos are reported and set the exit code to 1, but the
    // remaining photos still go on.
    QStringList files =
        withoutRepeats(LxBatchPlan::collectInputs(parser.positionalArguments(), &rejected));
    for (const QString& file : rejected) {
        err() << file << ": " << english("MainWindow", "IDS_READ_FAILED") << "\n";
        code = LxCommandLine::InputFailed;
    }
    // Grouping by capture and the dry run need each photo's EXIF; read once,
    // it serves the check below too, which matters with thousands of photos.
    QHash<QString, LxBatchPhoto> photos;
    QHash<QString, QString> software;
    // EXIF is read only when grouping by capture or showing a dry run; in other batches `software`
    // stays empty and the filter below reads each file's tag itself.
    if (groupSize == 0 || dryRun)
        for (const QString& file : files) {
            const LxCaptureInfo info = LxMetadata::captureInfo(file);
            photos.insert(file, {file, info.time, info.camera, info.exposureSeconds, info.biasEv});
            software.insert(file, info.software);
        }
    // A second run into the same folder must not merge the first run's
    // results with the photos they came from. The program's own tag tells
    // them, whatever they were renamed to.
    const QString ours = LxImageExport::softwareName().section(QLatin1Char(' '), 0, 1);
    const qsizetype before = files.size();
    // The metadata read once above is reused where it exists; otherwise each file's tag is read
    // here.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const QString& file) {
                                   const auto read = software.constFind(file);
                                   return (read != software.constEnd() ? *read
                                                                       : LxMetadata::software(file))
                                       .startsWith(ours);
                               }),
                files.end());
    // Only the count of skipped results is reported, not their names.
    if (files.size() != before)
        err() << "velmora-hdr: skipped " << (before - files.size())
              << (before - files.size() == 1 ? " result" : " results")
              << " made by velmora-hdr itself\n";
    if (files.isEmpty()) {
        err() << "velmora-hdr: no photos to process\n";
        return LxCommandLine::InputFailed;
    }
    // Checked against the photos now, before any grouping, so a plan path that must not be
    // replaced stops the batch early.
    if (!planPath.isEmpty()) {
        const QString refusal = LxSafeWrite::outputRefusal(planPath, files);
        if (!refusal.isEmpty()) return usageError(refusal);
    }

    QList<QStringList> sets;
    // With --group N no EXIF is read, and every photo is placed in name order.
    if (groupSize > 0) {
        sets = LxBatchPlan::groupBySize(files, groupSize);
    } else {
        QList<LxBatchPhoto> placed;
        for (const QString& file : files)
            placed << photos.value(file);
        QStringList leftOut;
        // `placed` follows `files`, which is in name order; groupByCapture sorts by capture time
        // itself.
        sets = LxBatchPlan::groupByCapture(placed, &leftOut);
        if (!leftOut.isEmpty()) {
            QStringList names;
            for (const QString& file : leftOut)
                names << QDir::toNativeSeparators(file);
            err() << "velmora-hdr: warning: "
                  << countText(leftOut.size(), "photo has", "photos have")
                  << " no capture time or exposure time and "
                  << (leftOut.size() == 1 ? "is" : "are")
                  << " left out of --group auto (--group N groups them): "
                  << names.join(QStringLiteral(", ")) << "\n";
        }
    }
    // With auto grouping this happens when every photo was left out for lack of capture or
    // exposure time.
    if (sets.isEmpty()) {
        err() << "velmora-hdr: no set found\n";
        return LxCommandLine::InputFailed;
    }
    // Collected before the loop so a single warning can name every set of one photo.
    QStringList singles;
    for (const QStringList& set : sets)
        if (set.size() == 1) singles << QDir::toNativeSeparators(set.first());
    // Sets of one are what --group 1 asks for; anywhere else they are
    // usually a bracket the grouping did not find.
    if (!singles.isEmpty() && groupSize != 1)
        err() << "velmora-hdr: warning: " << countText(singles.size(), "set has", "sets have")
              << (hdrImages ? " one photo only and so no radiance map for an HDR image; "
                              "skipped: "
                            : " one photo only, brought to the working size instead of merged: ")
              << singles.join(QStringLiteral(", ")) << "\n";
    // Only a dry run without -o reaches this with an empty dir; "." lets the tasks still be built.
    const QString outputDir = dir.isEmpty() ? QStringLiteral(".") : dir;
    QList<LxPlanTask> tasks;
    for (const QStringList& set : sets)
        tasks << planTask(set, outputDir, suffix, options);
    // Counts the photos actually placed in sets, so photos left out by auto grouping are not in
    // the summary.
    qsizetype grouped = 0;
    for (const QStringList& set : sets)
        grouped += set.size();
    QString summary =
        QStringLiteral("%1 from %2")
            .arg(countText(sets.size(), "set", "sets"), countText(grouped, "photo", "photos"));
    if (!singles.isEmpty()) summary += QStringLiteral(" (%1 of one photo)").arg(singles.size());

    // Returns `code`, which is already 1 if any named file was rejected, even though nothing is
    // written.
    if (dryRun) {
        printGrouping(sets, tasks, photos, !dir.isEmpty());
        err() << "velmora-hdr: " << summary << "; a dry run writes nothing\n";
        return code;
    }
    // Writes the whole plan through LxSafeWrite::writeReplacing, then tells how to run its lines;
    // nothing is merged.
    if (!planPath.isEmpty()) {
        const QByteArray text = LxPlanFile::toText(tasks);
        QString error;
        // A plan that cannot be written is an input failure, not a usage error.
        if (!LxSafeWrite::writeReplacing(planPath, text.constData(), text.size(), &error)) {
            err() << "velmora-hdr: " << error << "\n";
            return LxCommandLine::InputFailed;
        }
        err() << "velmora-hdr: " << QDir::toNativeSeparators(planPath) << ": " << summary
              << "; run task N with: velmora-hdr run --plan " << QDir::toNativeSeparators(planPath)
              << " --task N (1 to " << tasks.size() << ")\n";
        return code;
    }

    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(dir)) {
        err() << dir << ": the output folder cannot be created\n";
        return LxCommandLine::InputFailed;
    }
    int written = 0;
    for (int i = 0; i < sets.size(); ++i) {
        const QStringList& set = sets[i];
        // The name is claimed only when the finished file is linked in, so
        // a batch running beside this one can never be replaced, nor replace.
        const QString wanted = LxBatchPlan::resultName(dir, set.first(), suffix);
        QElapsedTimer clock;
        clock.start();
        // Example: "3/12 IMG_0010.jpg … IMG_0014.jpg", used both in the progress line and in the
        // interrupt note.
        const QString head =
            QStringLiteral("%1/%2 %3").arg(i + 1).arg(sets.size()).arg(setLabel(set));
        // Replaced before each set, so an interrupt names the set that was cut short.
        setInterruptNote(QStringLiteral("velmora-hdr: interrupted at set %1; the sets before it "
                                        "are written\n")
                             .arg(head));
        // Counted as a failure in the final summary and in the exit code, but the later sets still
        // run.
        if (hdrImages && set.size() == 1) {
            err() << "velmora-hdr: warning: " << head << ": skipped: " << singlePhotoHdrRefusal()
                  << "\n";
            code = LxCommandLine::InputFailed;
            continue;
        }
        QString output;
        // `options` is shared across iterations; the identifier is replaced for every set before
        // produce reads it.
        options.imageId = tasks[i].setId();
        // keepExisting makes produce take the first free name from `wanted` on, reported back in
        // `output`.
        const QString why = produce(set, wanted, options, true, &output);
        if (why.isEmpty()) {
            ++written;
            err() << head << " -> " << QDir::toNativeSeparators(output) << " ("
                  << QString::number(double(clock.elapsed()) / 1000.0, 'f', 1) << " s)\n";
        } else {
            err() << head << ": " << why << "\n";
            code = LxCommandLine::InputFailed;
        }
        err().flush();
    }
    // "failed" counts every set not written, skipped sets of one photo included.
    err() << "velmora-hdr: " << summary << ": " << written << " written, "
          << (sets.size() - written) << " failed\n";
    return code;
}

// The result an earlier run of the set left: the planned name or one of
// its numbered neighbours, carrying the set's identifier; empty if none.
QString finishedResult(const QString& output, const QString& setId) {
    // The loop always ends: names are tried from n = 0 upwards and it stops at the first one with
    // nothing on disk.
    for (int n = 0;; ++n) {
        const QString name = LxSafeWrite::numberedName(output, n);
        const QFileInfo info(name);
        // A dangling link still counts as taken, since exists() follows the link but isSymLink()
        // does not, so the scan goes past it.
        if (!info.exists() && !info.isSymLink()) return QString();
        // Only a regular file is read: opening a FIFO would wait for a writer.
        if (info.isFile() && LxMetadata::imageId(name) == setId) return name;
    }
}

// Applies run's --threads N, else SLURM_CPUS_PER_TASK, to every pool of the
// process; false with a message for a value that is not a count.
bool limitThreads(const QCommandLineParser& parser, QString* error) {
    // --threads wins over the environment; when neither is given, nothing is limited and true is
    // returned.
    QString source = QStringLiteral("--threads");
    QString value = parser.value(QStringLiteral("threads"));
    if (!parser.isSet(QStringLiteral("threads"))) {
        source = QStringLiteral("SLURM_CPUS_PER_TASK");
        value = qEnvironmentVariable("SLURM_CPUS_PER_TASK");
        // Only an empty or unset environment value is treated as not given; any other text must be
        // a count.
        if (value.isEmpty()) return true;
    }
    bool ok = false;
    const int threads = value.trimmed().toInt(&ok);
    // Counts from 1 to 4096 are accepted; "0", "-2" and "eight" all fail with the source named in
    // the message.
    if (!ok || threads < 1 || threads > 4096) {
        *error = QStringLiteral("%1 '%2' is not a number of threads").arg(source, value);
        return false;
    }
    // The same count goes to the program's own limit, to OpenCV's threads and to Qt's global pool,
    // so no one of them runs more threads than asked.
    lxThreadLimit() = threads;
    cv::setNumThreads(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    return true;
}

// The numbers of run's tasks: --task N with any further numbers after it
// (as `parallel -X` hands several over), else one from a scheduler's job
// array or VELMORA_TASK. False with a message for anything else.
bool taskNumbers(const QCommandLineParser& parser, QList<int>* numbers, QString* error) {
    // Sources are tried in order: --task, then SLURM_ARRAY_TASK_ID, then VELMORA_TASK; the first
    // non-empty one is used.
    QString source = QStringLiteral("--task");
    QStringList words = parser.values(QStringLiteral("task"));
    if (words.isEmpty()) {
        // break: when both variables are set, the job array's number wins.
        for (const char* variable : {"SLURM_ARRAY_TASK_ID", "VELMORA_TASK"})
            if (!qEnvironmentVariableIsEmpty(variable)) {
                source = QLatin1String(variable);
                words = QStringList{qEnvironmentVariable(variable)};
                break;
            }
        if (words.isEmpty()) {
            *error = QStringLiteral(
                "run needs a task number: --task N, or SLURM_ARRAY_TASK_ID or VELMORA_TASK set");
            return false;
        }
    }
    const QStringList extra = parser.positionalArguments();
    const QString noPhotos = QStringLiteral("run takes no photos; the plan names them");
    // Extra words are taken as task numbers only when --task was given; with a number from the
    // environment any positional word is a photo and is refused.
    if (!extra.isEmpty() && source != QLatin1String("--task")) {
        *error = noPhotos;
        return false;
    }
    // Example: "--task 3 4 5" gives words ["3"] and extra ["4", "5"], so the numbers are 3, 4, 5.
    // "--task 3 a.jpg" fails on "a.jpg" past the --task words and gets the no-photos message;
    // "--task x" gets "is not a task number".
    for (const QString& word : words + extra) {
        bool ok = false;
        numbers->append(word.trimmed().toInt(&ok));
        // The number is appended before its check, so after a failure the list ends with a 0, but
        // false is returned and the list is not used.
        if (ok) continue;
        // A word after the numbers that is not one is taken for a photo.
        const bool given = numbers->size() <= words.size();
        *error =
            given ? QStringLiteral("%1 '%2' is not a task number").arg(source, word) : noPhotos;
        return false;
    }
    return true;
}

// Runs one set of a plan exactly as batch runs it; the exit code it earns.
int runTask(int number, const LxPlanTask& task, LxRunOptions options) {
    // Example: "task 7 a.jpg … c.jpg".
    const QString head = QStringLiteral("task %1 %2").arg(number).arg(setLabel(task.inputs));
    // Every input is checked first, so a set with a missing photo is refused before any work and
    // before any folder is made.
    for (const QString& input : task.inputs)
        if (!QFileInfo::exists(input)) {
            err() << head << ": " << QDir::toNativeSeparators(input)
                  << ": the photo is not there (moved or deleted since the plan was made)\n";
            return LxCommandLine::InputFailed;
        }
    // The same check batch makes, reported the same way, since a plan line may name an HDR result
    // for a single photo.
    if (LxHdrExport::isHdrFile(task.output) && task.inputs.size() == 1) {
        err() << "velmora-hdr: warning: " << head << ": skipped: " << singlePhotoHdrRefusal()
              << "\n";
        return LxCommandLine::InputFailed;
    }
    // `options` is a copy, so the identifier set here stays with this task only.
    options.imageId = task.setId();
    // This is how a plan is resumed: a result carrying this set's identifier, under the planned
    // name or a numbered one, counts as done and exits 0.
    const QString done = finishedResult(task.output, options.imageId);
    if (!done.isEmpty()) {
        err() << head << ": already done: " << QDir::toNativeSeparators(done) << "\n";
        return LxCommandLine::Success;
    }
    // The planned name is taken by a file without this set's identifier; the warning is only a
    // note, and produce then picks a numbered name.
    if (QFileInfo::exists(task.output))
        err() << head << ": " << QDir::toNativeSeparators(task.output)
              << " holds another file; the result takes the next free name\n";
    // The folder comes from the plan's absolute output path, so it does not depend on where run
    // was started.
    if (!QDir().mkpath(QFileInfo(task.output).absolutePath())) {
        err() << QDir::toNativeSeparators(QFileInfo(task.output).absolutePath())
              << ": the output folder cannot be created\n";
        return LxCommandLine::InputFailed;
    }
    // Set just before the work, so an interrupt during the checks above prints nothing.
    setInterruptNote(QStringLiteral("velmora-hdr: interrupted; %1 was not finished\n").arg(head));
    QElapsedTimer clock;
    clock.start();
    QString output;
    const QString why = produce(task.inputs, task.output, options, true, &output);
    if (!why.isEmpty()) {
        err() << head << ": " << why << "\n";
        return LxCommandLine::InputFailed;
    }
    err() << head << " -> " << QDir::toNativeSeparators(output) << " ("
          << QString::number(double(clock.elapsed()) / 1000.0, 'f', 1) << " s)\n";
    return LxCommandLine::Success;
}

// `velmora-hdr run --plan FILE [--task N...]`: sets of a plan, each exactly
// as batch runs it; the number may come from a scheduler's job array. Every
// number and line is checked before the first set starts, and a failed set
// does not stop the others.
int runPlanTasks(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("plan"), QStringLiteral("plan file"), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("task"), QStringLiteral("line"), QStringLiteral("N")});
    parser.addOption({QStringLiteral("threads"), QStringLiteral("threads"), QStringLiteral("N")});
    // The remaining steps follow a fixed order: the task numbers, the thread limit, the plan's
    // lines, and every line's options are all checked before the first task runs.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    QString error;
    QList<int> numbers;
    if (!taskNumbers(parser, &numbers, &error)) return usageError(error);
    // Applied before any work, so even the plan's reading runs under the limit.
    if (!limitThreads(parser, &error)) return usageError(error);
    const QString planPath = parser.value(QStringLiteral("plan"));
    if (planPath.isEmpty())
        return usageError(
            QStringLiteral("run needs a plan: --plan FILE, as batch --plan wrote it"));
    QList<LxPlanTask> tasks;
    // Loads only the lines named by `numbers`, in the same order, so tasks[i] belongs to
    // numbers[i].
    if (!LxPlanFile::readTasks(planPath, numbers, &tasks, &error)) return usageError(error);
    // One options entry per task, filled below before any task starts.
    QList<LxRunOptions> options(tasks.size());
    for (int i = 0; i < tasks.size(); ++i)
        if (!runOptionsFromPlan(tasks[i].options, &options[i], &error))
            return usageError(QStringLiteral("%1, task %2: %3")
                                  .arg(QDir::toNativeSeparators(planPath))
                                  .arg(numbers[i])
                                  .arg(error));
    // Each task's code is kept whatever the others return, so a failed set does not stop the rest.
    int code = LxCommandLine::Success;
    // The highest code wins: with 0 for success and 1 for a failed input, one failure makes the
    // whole run exit 1.
    for (int i = 0; i < tasks.size(); ++i)
        code = std::max(code, runTask(numbers[i], tasks[i], options[i]));
    return code;
}

} // namespace

// Decides whether the window could open at all, from the environment and arguments only.
bool LxCommandLine::hasDisplay(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Any one of these set, even to an unusable value, counts as a display; QT_QPA_PLATFORM counts
    // because it chooses a platform such as offscreen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    // Only the exact words "-platform" and "--platform" are recognised here, not the
    // "--platform=NAME" spelling.
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

// True when the arguments are for LxCommandLine::run rather than for the window.
bool LxCommandLine::wantsCommandLine(const QStringList& arguments) {
    // Without a display the window cannot start; whatever was typed is
    // answered from the shell instead of aborting in the platform plug-in.
    if (!hasDisplay(arguments)) return true;
    // No arguments with a display: the window starts with an empty import page.
    if (arguments.size() < 2) return false;
    const QString first = arguments.at(1);
    if (first == QLatin1String("merge") || first == QLatin1String("batch") ||
        first == QLatin1String("run"))
        return true;
    // A first word that is neither a command nor an option is taken for a photo to show in the
    // window.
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
    // Leading dashes are stripped so "-style", "--style" and "--style=fusion" all reduce to
    // "style", which is on the list and goes to the window; "--help" and "-v" reduce to names that
    // are not, and stay with the command line.
    QString name = first;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    // Only the first argument is looked at; what follows it is not examined here.
    return !toolkit.contains(name.section(QLatin1Char('='), 0, 0));
}

// Returns the process exit status: 0, 1 for a failed input, 2 for a usage error.
int LxCommandLine::run(const QStringList& arguments, const QString& helpFolder) {
    // Library notices and our own diagnostics would break up the one line per
    // set on standard error; QT_LOGGING_RULES still brings them back.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QString first = arguments.value(1);
    // The list without the program name, so each command's parser treats the command word as the
    // program name and sees only the command's own options.
    const QStringList rest = arguments.mid(1); // the command stands in for the program name
    // After "--" every word is a photo, even one named "-h".
    const QStringList options = rest.mid(0, rest.indexOf(QStringLiteral("--")));
    // The options are the words before "--"; without one, indexOf gives -1 and mid(0, -1) keeps
    // the whole list. A help option anywhere among them, as in "merge -o x --help", shows the
    // help; "merge -o x -- -h" does not.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        out() << kUsage << "\n" << kDescription;
        if (!helpFolder.isEmpty())
            out() << "\nHelp pages: " << QDir::toNativeSeparators(helpFolder) << "\n";
        out().flush();
        return Success;
    }
    // Unlike help, version is recognised only as the first word.
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out() << versionText();
        out().flush();
        return Success;
    }
    // Installed only once a command is going to run; help and version never reach this point.
    installInterruptHandlers();
    // Every branch below sets the code; UsageError is only the starting value.
    int code = UsageError;
    // --save-look gets the full list, program name included, because its own word is an option
    // that must reach the parser; with no first word at all, only a missing display can have led
    // here.
    if (first == QLatin1String("merge"))
        code = runMerge(rest);
    else if (first == QLatin1String("batch"))
        code = runBatch(rest);
    else if (first == QLatin1String("run"))
        code = runPlanTasks(rest);
    else if (first == QLatin1String("--save-look") ||
             first.startsWith(QLatin1String("--save-look=")))
        code = runSaveLook(arguments);
    else if (first.isEmpty())
        code = usageError(QStringLiteral("the window needs a display (DISPLAY or WAYLAND_DISPLAY "
                                         "is not set); from a shell, use merge, batch or run"));
    else if (first.startsWith(QLatin1Char('-')))
        code = usageError(QStringLiteral("unknown option '%1'").arg(first));
    else if (QFileInfo::exists(first))
        code = usageError(QStringLiteral("the window needs a display to open %1 (DISPLAY or "
                                         "WAYLAND_DISPLAY is not set); to merge from a shell: "
                                         "velmora-hdr merge -o OUT FILE...")
                              .arg(first));
    else
        code =
            usageError(QStringLiteral("unknown command '%1'; the commands are merge, batch and run")
                           .arg(first));
    // Both streams are flushed once more so nothing buffered is lost when the caller exits right
    // away.
    out().flush();
    err().flush();
    return code;
}
