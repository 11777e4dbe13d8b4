/*
 * Files are written whole or not at all: bytes go to a hidden temporary beside the destination,
 * which then either replaces the target by rename or takes the first free numbered name by link.
 * Every temporary in flight sits in a fixed slot table that removeTemporaries() can walk from a
 * signal handler. Signals are blocked while a slot and its file change together. The order is
 * createTemporary(), writing, then commitTemporary() or dropTemporary(); writeReplacing() and
 * writeNew() run that sequence for a byte buffer.
 */
#include "LxSafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("LxImageExport", text);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Temporary files in flight, in plain memory a signal handler can read.
// A slot goes free (0) -> being filled (2) -> registered (1) -> free.
struct TemporarySlot {
    // Only state 1 marks a complete name; readers ignore slots in state 2, whose path may be half
    // written.
    std::atomic<int> state{0};
    // NUL-terminated name that mkstemps() fills in place.
    char path[PATH_MAX];
};
// At most 16 temporaries at once; another one fails with EMFILE.
constexpr int kSlotCount = 16;
TemporarySlot temporarySlots[kSlotCount];

// Signals stay blocked while a slot and its file change together, so a
// handler never sees a file it does not know or a name half written.
class SignalBlock {
public:
    SignalBlock() {
        sigset_t all;
        sigfillset(&all);
        // Blocks every signal for this thread only; the destructor restores the saved mask.
        pthread_sigmask(SIG_BLOCK, &all, &saved);
    }
    ~SignalBlock() { pthread_sigmask(SIG_SETMASK, &saved, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t saved;
};

TemporarySlot* slotOf(const QByteArray& path) {
    for (TemporarySlot& slot : temporarySlots)
        if (slot.state.load(std::memory_order_acquire) == 1 && path == slot.path) return &slot;
    return nullptr;
}

// mkstemps() on a free slot's buffer; the descriptor, or -1 with errno set.
int makeTemporary(const QByteArray& pattern, int suffixLength, QByteArray* made) {
    // A size below PATH_MAX leaves room for the terminating NUL copied below.
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    SignalBlock block;
    for (TemporarySlot& slot : temporarySlots) {
        int expected = 0;
        // Claiming by compare-exchange keeps two threads from ever sharing a slot.
        if (!slot.state.compare_exchange_strong(expected, 2, std::memory_order_acq_rel)) continue;
        std::memcpy(slot.path, pattern.constData(), size_t(pattern.size()) + 1);
        const int fd = mkstemps(slot.path, suffixLength);
        if (fd < 0) {
            const int cause = errno;
            slot.state.store(0, std::memory_order_release);
            errno = cause;
            return -1;
        }
        *made = QByteArray(slot.path);
        // Published only after the name is complete, so a handler seeing 1 reads a whole path.
        slot.state.store(1, std::memory_order_release);
        return fd;
    }
    errno = EMFILE;
    return -1;
}

mode_t processUmask() {
    static const mode_t mask = [] {
        // A umask can only be read by setting it, so it is set to 0 and put straight back; the
        // result is cached.
        const mode_t m = umask(0);
        umask(m);
        return m;
    }();
    return mask;
}

// Where a write to `path` lands: the final target of a link.
QString landingPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty when the link dangles; its target is then where a new file would
    // be made.
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        // At most 1 GiB per call; short and interrupted writes loop until everything is written.
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    // Data reaches the disk before any rename makes it visible; EINVAL, where the file cannot be
    // synced, counts as success.
    return fdatasync(fd) == 0 || errno == EINVAL;
}

// A complete temporary file beside `destination` holding the bytes.
QByteArray writeTemporary(const QString& destination, const char* data, qint64 size,
                          QString* error) {
    const QString temporary = LxSafeWrite::createTemporary(destination, QString(), error);
    if (temporary.isEmpty()) return QByteArray();
    const QByteArray native = QFile::encodeName(temporary);
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    errno = 0;
    const bool ok = fd >= 0 && writeAll(fd, data, size);
    const int cause = errno;
    // A failing close() also fails a save whose writes succeeded.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        *error = LxSafeWrite::saveFailure(destination, systemReason(errno));
        LxSafeWrite::dropTemporary(temporary);
        return QByteArray();
    }
    if (!ok) {
        *error = LxSafeWrite::saveFailure(destination, cause ? systemReason(cause) : QString());
        LxSafeWrite::dropTemporary(temporary);
        return QByteArray();
    }
    return native;
}

QString refusalOfNonRegular(const QString& path) {
    struct stat st {};
    // A missing path is allowed, since a new file will be made there; stat() follows links, so a
    // link to a directory or device is refused.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return tr("\"%1\" is not a regular file; choose another name for the result.")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

namespace LxSafeWrite {

QString saveFailure(const QString& path, const QString& reason) {
    return tr("\"%1\" could not be saved: %2.")
        .arg(QDir::toNativeSeparators(path),
             reason.isEmpty() ? tr("the disk may be full or the folder read-only") : reason);
}

QByteArray fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QByteArray();
    // "device:inode" names the file itself, whatever path or link reaches it; empty when stat()
    // fails.
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    // Both paths must exist; hard links and symbolic links to one file compare equal.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

QString outputRefusal(const QString& path, const QStringList& inputs) {
    for (const QString& input : inputs)
        if (sameFile(path, input))
            return tr("\"%1\" is the photo \"%2\" the result is made from; it is never written "
                      "over. Choose another name for the result.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(input));
    return refusalOfNonRegular(path);
}

QString numberedName(const QString& path, int n) {
    if (n == 0) return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // Only the last suffix stays after the number: "/a/shot.tar.jpg" with 2 gives
    // "/a/shot.tar_2.jpg", and "out" gives "out_2".
    const QString base = info.completeBaseName() + QLatin1Char('_') + QString::number(n);
    return info.dir().filePath(suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix);
}

QString createTemporary(const QString& destination, const QString& suffix, QString* error) {
    const QFileInfo info(destination);
    // For "/d/x.jpg" and suffix ".tmp" the pattern is "/d/.x.jpg.velmora-XXXXXX.tmp": hidden, and
    // in the same directory, so a rename never crosses file systems.
    const QString pattern = info.dir().filePath(QLatin1Char('.') + info.fileName() +
                                                QStringLiteral(".velmora-XXXXXX") + suffix);
    const QByteArray native = QFile::encodeName(pattern);
    QByteArray made;
    // The encoded suffix length tells mkstemps() where the X's end.
    const int fd = makeTemporary(native, int(QFile::encodeName(suffix).size()), &made);
    if (fd < 0) {
        *error = saveFailure(destination, systemReason(errno));
        return QString();
    }
    // The permissions the file being replaced has, or a new file would get.
    struct stat existing {};
    // An existing 0640 file keeps 0640; a new file under umask 022 gets 0644.
    const mode_t mode = ::stat(QFile::encodeName(destination).constData(), &existing) == 0 &&
                                S_ISREG(existing.st_mode)
                            ? (existing.st_mode & 07777)
                            : (0666 & ~processUmask());
    const bool moded = ::fchmod(fd, mode) == 0;
    const int cause = errno;
    ::close(fd);
    if (!moded) {
        dropTemporary(QFile::decodeName(made));
        *error = saveFailure(destination, systemReason(cause));
        return QString();
    }
    return QFile::decodeName(made);
}

void dropTemporary(const QString& temporary) {
    const QByteArray native = QFile::encodeName(temporary);
    // Unlinking and freeing the slot happen with signals blocked, so a handler never sees a
    // registered slot whose file is already gone.
    SignalBlock block;
    ::unlink(native.constData());
    if (TemporarySlot* slot = slotOf(native)) slot->state.store(0, std::memory_order_release);
}

bool commitTemporary(const QString& temporary, const QString& destination, QString* error) {
    // Renaming onto the landing path replaces the file a link points to and leaves the link in
    // place.
    const QString target = landingPath(destination);
    // The target is checked again at commit time, since it may have changed after the temporary
    // was made.
    QString refusal = refusalOfNonRegular(target);
    const QByteArray native = QFile::encodeName(temporary);
    if (refusal.isEmpty()) {
        SignalBlock block;
        if (::rename(native.constData(), QFile::encodeName(target).constData()) == 0) {
            // The rename consumed the temporary name, so the slot is freed without an unlink.
            if (TemporarySlot* slot = slotOf(native))
                slot->state.store(0, std::memory_order_release);
            return true;
        }
        refusal = saveFailure(destination, systemReason(errno));
    }
    *error = refusal;
    // On every failure the temporary is removed.
    dropTemporary(temporary);
    return false;
}

bool writeReplacing(const QString& path, const char* data, qint64 size, QString* error) {
    const QString target = landingPath(path);
    // Refusing before any writing saves encoding work already done from being wasted on disk.
    const QString refusal = refusalOfNonRegular(target);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QByteArray temporary = writeTemporary(target, data, size, error);
    if (temporary.isEmpty()) return false;
    // The original path is passed on; commitTemporary() resolves its landing path itself.
    return commitTemporary(QFile::decodeName(temporary), path, error);
}

bool writeNew(const QString& path, const char* data, qint64 size, QString* written,
              QString* error) {
    const QByteArray temporary = writeTemporary(path, data, size, error);
    if (temporary.isEmpty()) return false;
    // link() fails with EEXIST instead of replacing: whoever links a name
    // first owns it, and a taken name moves this file on to the next.
    for (int n = 0; n < 100000; ++n) {
        const QString candidate = numberedName(path, n);
        const QByteArray name = QFile::encodeName(candidate);
        int result = ::link(temporary.constData(), name.constData());
        // Where hard links are unsupported, renameat2() with RENAME_NOREPLACE keeps the same rule
        // of never replacing a taken name.
        if (result != 0 && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS))
            result = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(),
                                 RENAME_NOREPLACE);
        if (result == 0) {
            if (written) *written = candidate;
            // After a link both names exist, and dropping removes the temporary one; after
            // renameat2() the unlink finds nothing and only the slot is freed.
            dropTemporary(QFile::decodeName(temporary));
            return true;
        }
        // Any error other than a taken name ends the numbering.
        if (errno != EEXIST) {
            *error = saveFailure(candidate, systemReason(errno));
            break;
        }
    }
    // Reached with no reason set only when every one of the 100000 names was taken.
    if (error->isEmpty()) *error = saveFailure(path, systemReason(EEXIST));
    dropTemporary(QFile::decodeName(temporary));
    return false;
}

void removeTemporaries() {
    for (TemporarySlot& slot : temporarySlots)
        if (slot.state.load(std::memory_order_acquire) == 1) ::unlink(slot.path);
}

} // namespace LxSafeWrite
