#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing files so that nothing of the user's is ever lost: the bytes go to
// a temporary file beside the destination and are put in place only when
// complete. Temporary files in flight are known to removeTemporaries(), which
// a signal handler may call.
namespace LxSafeWrite {

// Why `path` must not be written as an output, or an empty string: it is
// one of `inputs` (the same file by device and inode, however spelled or
// linked), or it exists and is not a regular file (a device, a FIFO, a
// socket, a folder, or a link to one).
QString outputRefusal(const QString& path, const QStringList& inputs);

// Device and inode of the file `path` reaches, as a key; empty when it
// does not exist.
QByteArray fileIdentity(const QString& path);

// True when both names reach the same existing file.
bool sameFile(const QString& a, const QString& b);

// Puts `size` bytes at `path`, replacing a regular file there (a link is
// followed and its target replaced). False with the user's message in
// `error`; nothing is left behind on failure.
bool writeReplacing(const QString& path, const char* data, qint64 size, QString* error);

// Puts `size` bytes at `path` or, when a file of that name already exists,
// at the first free one of "<base>_1.<suffix>", "<base>_2.<suffix>", … The
// name is claimed at the moment the complete file is linked in, so two
// writers never replace each other's files. `written` receives the name used.
bool writeNew(const QString& path, const char* data, qint64 size, QString* written, QString* error);

// "<base>_n.<suffix>" for n > 0, `path` itself for n == 0.
QString numberedName(const QString& path, int n);

// A temporary file beside `destination` whose name ends in `suffix`
// (".exr"), created empty and registered for removeTemporaries(); empty with
// `error` set when the folder does not take it. Release it with
// dropTemporary() once it has been renamed or removed.
QString createTemporary(const QString& destination, const QString& suffix, QString* error);
// Moves a finished temporary file over `destination` (replacing) and
// forgets it; on failure removes it. False with `error` set.
bool commitTemporary(const QString& temporary, const QString& destination, QString* error);
// Removes a temporary file and forgets it.
void dropTemporary(const QString& temporary);

// Unlinks every temporary file in flight. Async-signal-safe.
void removeTemporaries();

// The user's message for a file that could not be written.
QString saveFailure(const QString& path, const QString& reason);

} // namespace LxSafeWrite
