#include "Space_Atlas/scanning/ScannedTrees.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"

#include <functional>

namespace {

// Runs `onVolume` on every volume row of `model`, then `onList` on the recents and the
// favourites; true when any of them answered true (each runs whatever the others answered).
bool updateEveryTree(const CModel* model, const ScanFolderLists& folders,
    const std::function<bool(VolumeItem&)>& onVolume, const std::function<bool(FolderItemsController&)>& onList)
{
    bool changed = false;
    if (model) {
        for (const std::shared_ptr<VolumeItem>& row : model->getVolumesInfo())
            changed = (row && onVolume(*row)) || changed;
    }
    if (folders.recents())
        changed = onList(*folders.recents()) || changed;
    if (folders.favourites())
        changed = onList(*folders.favourites()) || changed;
    return changed;
}

// Every tree marks (or unmarks) its items at `paths` as collected.
void markEveryTree(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths,
    void (TopLevelItem::*onVolume)(const QByteArrayList&), void (FolderItemsController::*onList)(const QByteArrayList&))
{
    if (paths.isEmpty())
        return;
    updateEveryTree(
        model, folders,
        [&](VolumeItem& row) {
            (row.*onVolume)(paths);
            return false;
        },
        [&](FolderItemsController& list) {
            (list.*onList)(paths);
            return false;
        });
}

} // namespace

namespace ScannedTrees {

void updateAddedItemsToCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths)
{
    markEveryTree(model, folders, paths, &TopLevelItem::updateAddedItemsToCollection,
        &FolderItemsController::updateAddedItemsToCollection);
}

void updateRemovedItemsInCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths)
{
    markEveryTree(model, folders, paths, &TopLevelItem::updateRemovedItemsInCollection,
        &FolderItemsController::updateRemovedItemsInCollection);
}

bool updateAllAfterRemovingFiles(
    const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    // Each volume row cuts all the removed items out of its scan in one call, so every cut
    // item is made once; the folder lists save themselves when a listed folder was removed.
    return updateEveryTree(
        model, folders, [&](VolumeItem& row) { return row.updateRemovingItemsByPaths(paths, resItems); },
        [&](FolderItemsController& list) { return list.updateAllAfterRemovingFiles(paths, resItems); });
}

bool updateAllAfterCreatingFiles(const CModel* model, const ScanFolderLists& folders,
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
{
    return updateEveryTree(
        model, folders, [&](VolumeItem& row) { return row.addFileItems(items, folder, resItems); },
        [&](FolderItemsController& list) { return list.updateAllAfterCreatingFiles(items, folder, resItems); });
}

} // namespace ScannedTrees
