#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces a file with new contents in one step: a reader sees the old file or the new one,
// never a part. The bytes go to a temporary file beside it, which is flushed and synced and
// then renamed over the file; each of these steps is checked, and on any failure (a full
// disk, a read-only folder) the temporary file is discarded and the old file stays as it was.
class AtomicFile {
public:
    AtomicFile() = delete;

    // False with the reason in `error` when the file was left as it was.
    static bool write(const QString& path, const QByteArray& contents, QString& error);
    static bool write(const QString& path, const QByteArray& contents);
};

} // namespace platform
