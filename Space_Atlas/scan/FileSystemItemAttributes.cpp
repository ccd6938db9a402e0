/*
 * Makes one statx call on a path and turns each timestamp the file system reports into a UTC date,
 * leaving the others null.
 */
#include "Space_Atlas/scan/FileSystemItemAttributes.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QDateTime fromTimestamp(const struct statx_timestamp& stamp)
{
    // Nanoseconds are cut to whole milliseconds: 5 s and 1,999,999 ns give 5001 ms.
    return QDateTime::fromMSecsSinceEpoch(stamp.tv_sec * 1000 + stamp.tv_nsec / 1000000, Qt::UTC);
}

} // namespace

FileSystemItemAttributes::FileSystemItemAttributes(const QByteArray& encoded)
{
    if (encoded.isEmpty())
        return;
    struct statx info { };
    if (statx(AT_FDCWD, encoded.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
            STATX_MTIME | STATX_ATIME | STATX_BTIME, &info)
        != 0)
        return;
    // A successful call may still lack a field, the birth time above all, so the mask is tested
    // for each date.
    if (info.stx_mask & STATX_MTIME)
        m_fileModificationDate = fromTimestamp(info.stx_mtime);
    if (info.stx_mask & STATX_ATIME)
        m_lastAccessDate = fromTimestamp(info.stx_atime);
    if (info.stx_mask & STATX_BTIME)
        m_fileCreationDate = fromTimestamp(info.stx_btime);
}
