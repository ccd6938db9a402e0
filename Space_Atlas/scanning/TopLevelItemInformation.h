#pragma once

#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scanning/ItemParameter.h"

#include <QDateTime>

#include <vector>

class TopLevelItem;

// The information rows of a volume-list row, in display order: its kind; then, for a
// favourite or recent folder, its creation and modification dates and the folder holding
// it; for a volume, its capacity, available space and file-system type. A value that
// cannot be read is "-".
namespace TopLevelItemInformation {

// A volume's sizes come from `sizes` (statvfs of its mount point unless a test says otherwise).
std::vector<ItemParameter> informationParameters(
    const TopLevelItem& row, const MountedVolumes::SizesSource& sizes = &MountedVolumes::systemSizes);
// The type of the file at `path` as the desktop describes it, each word capitalised.
QString kindOfPath(const QByteArray& path);
// What the desktop calls a mounted volume ("Mount Point"), each word capitalised: the
// mount point itself is a folder to the type database.
QString kindOfVolume();
// A date in the medium style of the current locale, without time; "-" when invalid.
QString mediumDate(const QDateTime& date);

} // namespace TopLevelItemInformation
