/*
 * Reads a path's three dates with one statx call and compares two such sets, treating dates that
 * could not be had as invalid values.
 */
#include "Space_Atlas/scan/RowDates.h"

#include <fcntl.h>
#include <sys/stat.h>

RowDates RowDates::read(const QByteArray& path)
{
    struct statx info { };
    if (path.isEmpty()
        || ::statx(AT_FDCWD, path.constData(), 0, STATX_BTIME | STATX_MTIME | STATX_ATIME, &info) != 0)
        return {};
    const auto date = [&](unsigned mask, const struct statx_timestamp& time) {
        // The call can succeed without filling every field, so the returned mask decides which
        // dates are real.
        if (!(info.stx_mask & mask))
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
    };
    return { date(STATX_BTIME, info.stx_btime), date(STATX_MTIME, info.stx_mtime),
        date(STATX_ATIME, info.stx_atime) };
}

bool RowDates::matches(const RowDates& other) const
{
    const auto same = [](const QDateTime& mine, const QDateTime& theirs) {
        // The test is one-sided: a date missing here but present in the other set is a mismatch.
        return !theirs.isValid() || mine == theirs;
    };
    return same(created, other.created) && same(modified, other.modified) && same(accessed, other.accessed);
}
