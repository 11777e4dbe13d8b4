/*
 * Sends image-decoder warnings to the innermost watch alive on the calling thread. The first watch
 * installs, once per process, a message handler and a category filter, each chaining to what was
 * installed before. The filter keeps qt.gui.imageio warnings enabled, the handler diverts them
 * into the watch, and watches nest through their outer pointer.
 */
#include "LxDecodeWatch.h"

#include <QLoggingCategory>
#include <mutex>

Q_LOGGING_CATEGORY(lcDecode, "velmora.hdr.decode")

void lxDecodeWatchRecord(const QString& message);

namespace {
// Innermost live watch of this thread; while null, every message passes through to the earlier
// handler.
thread_local LxDecodeWatch* current = nullptr;
QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;

bool isImageIoCategory(const char* name) {
    // A prefix match on the category name's first 14 characters, so qt.gui.imageio's subcategories
    // count too.
    return qstrncmp(name, "qt.gui.imageio", 14) == 0;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (current && type == QtWarningMsg && context.category &&
        isImageIoCategory(context.category)) {
        lxDecodeWatchRecord(message);
        // Diverted warnings are not forwarded to the earlier handler.
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

// The decoders' warnings must reach the handler even where the user's
// logging rules silence them, or a damaged photo would pass unnoticed.
void filter(QLoggingCategory* category) {
    if (previousFilter) previousFilter(category);
    if (isImageIoCategory(category->categoryName())) category->setEnabled(QtWarningMsg, true);
}

void installOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        previousHandler = qInstallMessageHandler(handler);
        previousFilter = QLoggingCategory::installFilter(filter);
    });
}
} // namespace

void lxDecodeWatchRecord(const QString& message) {
    qCDebug(lcDecode) << "decoder:" << message;
    current->warnings << message;
}

LxDecodeWatch::LxDecodeWatch() : outer(current) {
    installOnce();
    current = this;
}

LxDecodeWatch::~LxDecodeWatch() {
    // Restores the enclosing watch, so watches must end in reverse order of creation.
    current = outer;
}

bool LxDecodeWatch::saysDataMissing(const QString& warning) {
    // libjpeg's texts for data that ends early or is out of step.
    return warning.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
           warning.contains(QLatin1String("instead of RST"), Qt::CaseInsensitive);
}

QString LxDecodeWatch::missingData() const {
    for (const QString& warning : warnings)
        if (saysDataMissing(warning)) return warning;
    return QString();
}
