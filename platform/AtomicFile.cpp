#include "platform/AtomicFile.h"

#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

bool AtomicFile::write(const QString& path, const QByteArray& contents, QString& error)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        error = reason;
        // Never renamed over the file: the temporary goes.
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Written bytes wait in the device's buffer: only the flush tells whether they reached
    // the disk, and commit() does not report a failed flush of its own.
    if (file.write(contents) != contents.size() || !file.flush())
        return fail(file.errorString());
    // A file system may report a lost write only here; one that cannot sync answers EINVAL.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool AtomicFile::write(const QString& path, const QByteArray& contents)
{
    QString ignored;
    return write(path, contents, ignored);
}

} // namespace platform
