/*
 * Carries a change made to files elsewhere to the volume rows of the controller's model, then to
 * the recents, then to the favourites. The model and the lists are fetched from the controller on
 * every call, so nothing is cached here, and one that is null is skipped. Collection changes only
 * mark items, while removals and additions also pass the caller's `resItems` through every tree,
 * combine the trees' answers and refill the volume list if one of them changed.
 */
#include "Space_Atlas/scanning/ScannedTreesUpdates.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/VolumeListRefresh.h"

ScannedTreesUpdates::ScannedTreesUpdates(CSTreeController& controller)
    : m_controller(controller)
{
}

void ScannedTreesUpdates::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    // An empty list returns before the controller is asked for its model or lists.
    if (paths.isEmpty())
        return;
    if (CModel* model = m_controller.dirwalker()) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            if (row)
                row->updateAddedItemsToCollection(paths);
    }
    const ScanFolderLists& folders = m_controller.folderLists();
    if (folders.recents())
        folders.recents()->updateAddedItemsToCollection(paths);
    if (folders.favourites())
        folders.favourites()->updateAddedItemsToCollection(paths);
}

void ScannedTreesUpdates::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (CModel* model = m_controller.dirwalker()) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            if (row)
                row->updateRemovedItemsInCollection(paths);
    }
    const ScanFolderLists& folders = m_controller.folderLists();
    if (folders.recents())
        folders.recents()->updateRemovedItemsInCollection(paths);
    if (folders.favourites())
        folders.favourites()->updateRemovedItemsInCollection(paths);
}

bool ScannedTreesUpdates::updateAllAfterRemovingFiles(
    const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    // Each volume row cuts all the removed items out of its scan in one call, so every
    // cut item is made once.
    if (CModel* model = m_controller.dirwalker()) {
        // The call stands to the left of `||`, so it runs even when an earlier row has already
        // answered true. With `changed` first, short-circuiting would skip the later rows and they
        // would keep the removed items.
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            changed = (row && row->updateRemovingItemsByPaths(paths, resItems)) || changed;
    }
    // The folder lists save themselves when a listed folder was removed.
    const ScanFolderLists& folders = m_controller.folderLists();
    if (folders.recents())
        changed = folders.recents()->updateAllAfterRemovingFiles(paths, resItems) || changed;
    if (folders.favourites())
        changed = folders.favourites()->updateAllAfterRemovingFiles(paths, resItems) || changed;
    // The refill waits until the volumes and both lists have followed, so it happens once per call
    // and not once per changed tree.
    if (changed)
        m_controller.volumeList().fillVolumesTable(false);
    return changed;
}

bool ScannedTreesUpdates::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    if (CModel* model = m_controller.dirwalker()) {
        // As with removals, an earlier true neither stops a later call nor gets lost: if the first
        // row answers true and everything after it false, `changed` stays true and the table is
        // refilled.
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            changed = (row && row->addFileItems(items, folder, resItems)) || changed;
    }
    const ScanFolderLists& folders = m_controller.folderLists();
    if (folders.recents())
        changed = folders.recents()->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    if (folders.favourites())
        changed = folders.favourites()->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    if (changed)
        m_controller.volumeList().fillVolumesTable(false);
    return changed;
}
