/*
 * Picks a row's icon in three steps: a volume by its section, a folder by its path, anything else
 * from the icon theme. Inactive folder icons pass through a cache shared by all rows.
 */
#include "Space_Atlas/scanning/VolumeRowIcons.h"

#include "Space_Atlas/browser/FolderIconsManager.h"
#include "Space_Atlas/scan/VolumeItem.h"

#include <QFile>

namespace {

QString volumeImagePath(const QString& name)
{
    return QStringLiteral(":/images/%1.svg").arg(name);
}

} // namespace

QIcon VolumeRowIcons::icon(const TopLevelItem& row, bool active)
{
    // The dynamic type is tested first, so a volume gets its section's image whatever isFolder()
    // says.
    if (const auto* volume = dynamic_cast<const VolumeItem*>(&row))
        return QIcon(volumeImagePath(volumeImageName(volume->section(), active)));
    if (row.isFolder())
        return folderRowIcon(row, active);
    return QIcon::fromTheme(QStringLiteral("folder"));
}

QString VolumeRowIcons::volumeImageName(VolumeSection section, bool active)
{
    QString name;
    switch (section) {
    case VolumeSection::networkDisks:
        name = QStringLiteral("networkDisk");
        break;
    case VolumeSection::diskImages:
        name = QStringLiteral("diskImg");
        break;
    case VolumeSection::externalDisks:
        name = QStringLiteral("extDisk");
        break;
    case VolumeSection::opticalDisks:
        name = QStringLiteral("optDisk");
        break;
    case VolumeSection::storages:
        name = QStringLiteral("hardDisk");
        break;
    }
    // For an active external disk, "extDisk_active" is used if ":/images/extDisk_active.svg"
    // exists; otherwise the name stays "extDisk".
    if (active && QFile::exists(volumeImagePath(name + QLatin1String("_active"))))
        name += QLatin1String("_active");
    return name;
}

QIcon VolumeRowIcons::folderRowIcon(const TopLevelItem& row, bool active)
{
    // Active icons bypass the cache, whose key is the path alone and could not tell the two looks
    // apart.
    if (active)
        return FolderIconsManager::getIconForPath(row.displayPath(), true);
    QHash<QByteArray, QIcon>& kept = keptFolderIcons();
    const QByteArray key = row.getFullPath();
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    const QIcon made = FolderIconsManager::getIconForPath(row.displayPath(), false);
    // Nothing removes or replaces an entry, so the first icon made for a path serves until the
    // program ends.
    kept.insert(key, made);
    return made;
}

QHash<QByteArray, QIcon>& VolumeRowIcons::keptFolderIcons()
{
    static QHash<QByteArray, QIcon> icons;
    return icons;
}
