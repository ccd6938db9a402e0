/*
 * Applies file operations to a scanned tree by swapping in or adding cut items whose draw
 * coefficient starts at 1 for removals and at 0 for additions. The URL form of adding only finds
 * or makes the target folder, then hands over to the folder form. References to the cut items are
 * appended to the caller's array, which is not cleared first.
 */
#include "Space_Atlas/scan/TreeFileUpdates.h"
#include "Space_Atlas/scan/TreeSorter.h"

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/CutItems.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "platform/LocalPath.h"

#include <QUrl>

bool TreeFileUpdates::updateRemovingItemsByPaths(
    FolderSystemItem& root, const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    bool added = false;
    for (const QByteArray& path : paths) {
        FileSystemItem* item = root.getItemByFilePath(path);
        // An item without a parent has no child slot to exchange, so such a path is skipped.
        if (!item || !item->getParent())
            continue;
        FileSystemItem* cut = CutItems::createOrGetCutItem(*item);
        if (!cut)
            continue;
        // If the item itself comes back, it already sits in its parent's list and needs no
        // exchange.
        if (cut != item)
            item->getParent()->replaceChild(item, cut);
        CutItems::setDrawCoefficient(*cut, 1.0);
        resItems.push_back(cut->ref());
        added = true;
    }
    return added;
}

bool TreeFileUpdates::addFileItems(FolderSystemItem& root, const std::vector<CopiedFileItem>& items, const QUrl& toFolder,
    std::vector<ItemRef>& resItems)
{
    if (!toFolder.isLocalFile())
        return false;
    QByteArray folderPath = LocalPath::fromUrl(toFolder);
    // The lookup compares the root's path byte for byte, so "/data/" must become "/data"; the size
    // check keeps "/" itself.
    while (folderPath.size() > 1 && folderPath.endsWith('/'))
        folderPath.chop(1);
    FolderSystemItem* folder = TreePathLookup::getFolderItemByFolderPath(root, folderPath);
    if (!folder)
        return false;
    return addFileItems(*folder, items, resItems);
}

bool TreeFileUpdates::addFileItems(
    FolderSystemItem& folder, const std::vector<CopiedFileItem>& items, std::vector<ItemRef>& resItems)
{
    bool added = false;
    for (const CopiedFileItem& record : items) {
        FileSystemItem* source = record.getSrcItem();
        if (!source)
            continue;
        FileSystemItem* cut
            = CutItems::createDuplicatedCutItemForParent(*source, &folder, record.getName());
        if (!cut)
            continue;
        // Searching for a place by size only works in a list already in order; an unsorted folder
        // just appends.
        if (folder.isSorted())
            TreeSorter::insertChildSorting(folder, cut);
        else
            folder.addChild(cut);
        CutItems::setDrawCoefficient(*cut, 0.0);
        resItems.push_back(cut->ref());
        added = true;
    }
    return added;
}
