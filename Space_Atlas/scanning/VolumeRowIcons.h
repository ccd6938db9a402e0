#pragma once

#include "Space_Atlas/scan/VolumeSection.h"

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QString>

class TopLevelItem;

// The icons of the volume list's rows, chosen by what the row is: a volume's image by the
// section its device puts it in, a favourite or recent folder's image by its path, a generic
// folder for any other row. A folder row's inactive icon is made once per path and kept (rows
// are few). Main thread only.
class VolumeRowIcons {
public:
    VolumeRowIcons() = delete;

    static QIcon icon(const TopLevelItem& row, bool active = false);
    // The image name of a volume of the section ("hardDisk", "extDisk", ...), with "_active"
    // appended when active and such an image exists.
    static QString volumeImageName(VolumeSection section, bool active);

private:
    static QIcon folderRowIcon(const TopLevelItem& row, bool active);
    static QHash<QByteArray, QIcon>& keptFolderIcons();
};
