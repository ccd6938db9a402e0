#include "Space_Atlas/scan/RowDates.h"

#include <QFileInfo>

RowDates RowDates::read(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    return { info.birthTime(), info.lastModified(), info.lastRead() };
}

bool RowDates::matches(const RowDates& other) const
{
    const auto same = [](const QDateTime& mine, const QDateTime& theirs) {
        return !theirs.isValid() || mine == theirs;
    };
    return same(created, other.created) && same(modified, other.modified) && same(accessed, other.accessed);
}
