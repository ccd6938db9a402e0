/*
 * Chooses the name, size, caption and date path of the hint for a sector. The sector's item is
 * asked first, then its row, then its marker, and the first one present decides; only the marker
 * texts need the root. An empty result means that there is nothing to describe.
 */
#include "Space_Atlas/diagram/RadialHintText.h"

#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "foundation/DisplayNameCacher.h"

#include <QFile>

#include <algorithm>

namespace {

QString displayName(const QByteArray& path)
{
    return DisplayNameCacher::fileManagerDisplayName(QFile::decodeName(path));
}

QString sizeText(std::int64_t bytes)
{
    return Utilmod::stringFromFileSizeShort1(bytes);
}

RadialHintText forItem(const FileSystemItem& item)
{
    // These entries are described by getDesc instead of a file name, and their empty path leaves
    // out the date row.
    if (item.isUnscanned() || item.isInaccessible() || item.isPurgeable())
        return { item.getDesc(), sizeText(item.getWholeItemSize()), QByteArray(), QStringLiteral("Size:") };
    QString name = item.displayNameAccordingToStorageType();
    // The trash flags are tested before the hidden ones, so an item with both top flags is marked
    // as trash only. With its own trash flag as well, the item's name is replaced by "Trash"
    // instead of being extended.
    if (item.isTopTrashFlag()) {
        if (item.isTrashFlag())
            name = QStringLiteral("Trash");
        else
            name += QStringLiteral(" (item in the Trash)");
    } else if (item.isTopHiddenFlag()) {
        // The top flag without the item's own hidden flag gives the "sub hidden" wording.
        name += item.isHiddenFlag() ? QStringLiteral(" (hidden item)") : QStringLiteral(" (sub hidden item)");
    }
    // A folder the walk could not read has no size to tell.
    const bool unreadable = item.asFolder() && !item.isPack() && item.accessDenied();
    // A pack keeps its size even when access was denied, since the test above leaves packs out.
    return { name,
        unreadable ? VolumeContentContainerLocalizable::inaccessibleFolderSize() : sizeText(item.getWholeItemSize()),
        item.fullPath(), QStringLiteral("Size:") };
}

} // namespace

std::optional<RadialHintText> RadialHintText::forSector(const SectorItem& sector, VolumeFolderProtocol* root,
    std::int64_t unscannedSize, std::int64_t unscannedItems)
{
    if (const FileSystemItem* item = sector.item().get())
        return forItem(*item);
    if (const VolumeFolderProtocol* row = sector.row().get()) {
        const QByteArray path = row->getFullPath();
        // A row that is not a volume has no size to show here, so a fixed text stands in the
        // size's place.
        if (row->isVol())
            return RadialHintText { displayName(path), sizeText(row->getWholeItemSize()), path,
                QStringLiteral("Size:") };
        return RadialHintText { displayName(path), QStringLiteral("Not Calculated"), path,
            QStringLiteral("Size:") };
    }
    if (sector.marker() == SectorMarker::None || !root)
        return std::nullopt;
    const QByteArray rootPath = root->getFullPath();
    switch (sector.marker()) {
    // Capacity less occupied bytes, held at 0: a capacity of 500 with 520 occupied shows 0 rather
    // than -20.
    case SectorMarker::Free:
        return RadialHintText { displayName(rootPath),
            sizeText(std::max<std::int64_t>(root->getWholeItemSize() - root->getOccSize(), 0)), rootPath,
            QStringLiteral("Free:") };
    case SectorMarker::Occupied:
        // A folder that was not scanned has no byte count to offer, so the number of its entries
        // is shown under its own caption.
        if (root->isNotScannedFolder())
            return RadialHintText { displayName(rootPath), QString::number(unscannedItems), rootPath,
                QStringLiteral("Items:") };
        return RadialHintText { displayName(rootPath), sizeText(root->getOccSize()), rootPath,
            QStringLiteral("Occupied:") };
    case SectorMarker::Unscanned:
        return RadialHintText { QStringLiteral("Unscanned Disk Space"),
            sizeText(std::max<std::int64_t>(unscannedSize, 0)), QByteArray(), QStringLiteral("Size:") };
    case SectorMarker::None:
        break;
    }
    return std::nullopt;
}

RadialHintText RadialHintText::noSelectedItem()
{
    return { QStringLiteral("No selected item"), QString(), QByteArray(), QString() };
}
