/*
 * Maps a way of starting to fixed text, used both as the launch event's action and as the
 * "Launcher" property of logged events.
 */
#include "analytics/LaunchOption.h"

QString launcherText(std::optional<LaunchOption> option)
{
    if (!option)
        return QStringLiteral("NA");
    switch (*option) {
    case LaunchOption::qb:
        return QStringLiteral("QB");
    case LaunchOption::open:
        return QStringLiteral("Open");
    case LaunchOption::lz:
        return QStringLiteral("LZ");
    case LaunchOption::notify:
        return QStringLiteral("Notify");
    case LaunchOption::helper:
        return QStringLiteral("Helper");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("NA");
}
