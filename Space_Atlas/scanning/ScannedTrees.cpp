#include "Space_Atlas/scanning/ScannedTrees.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"

namespace ScannedTrees {

void updateAddedItemsToCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (model) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            if (row)
                row->updateAddedItemsToCollection(paths);
    }
    if (folders.recents())
        folders.recents()->updateAddedItemsToCollection(paths);
    if (folders.favourites())
        folders.favourites()->updateAddedItemsToCollection(paths);
}

void updateRemovedItemsInCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (model) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            if (row)
                row->updateRemovedItemsInCollection(paths);
    }
    if (folders.recents())
        folders.recents()->updateRemovedItemsInCollection(paths);
    if (folders.favourites())
        folders.favourites()->updateRemovedItemsInCollection(paths);
}

bool updateAllAfterRemovingFiles(
    const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    // Each volume row cuts all the removed items out of its scan in one call, so every
    // cut item is made once.
    if (model) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            changed = (row && row->updateRemovingItemsByPaths(paths, resItems)) || changed;
    }
    // The folder lists save themselves when a listed folder was removed.
    if (folders.recents())
        changed = folders.recents()->updateAllAfterRemovingFiles(paths, resItems) || changed;
    if (folders.favourites())
        changed = folders.favourites()->updateAllAfterRemovingFiles(paths, resItems) || changed;
    return changed;
}

bool updateAllAfterCreatingFiles(const CModel* model, const ScanFolderLists& folders,
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    if (model) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            changed = (row && row->addFileItems(items, folder, resItems)) || changed;
    }
    if (folders.recents())
        changed = folders.recents()->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    if (folders.favourites())
        changed = folders.favourites()->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    return changed;
}

} // namespace ScannedTrees
