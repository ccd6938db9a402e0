/*
 * Matches "ro" as a whole option, so "errors=remount-ro" does not count.
 */
#include "Space_Atlas/scan/MountEntry.h"

#include <QStringList>

bool MountEntry::isReadOnly() const
{
    return mountOptions.split(QLatin1Char(',')).contains(QLatin1String("ro"));
}
