#pragma once

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>
#include <QUrl>

#include <vector>

class CModel;
class ScanFolderLists;

// Every scanned tree of the volume list (the model's volumes' and the folder rows') following
// what happened to files elsewhere: items entering or leaving the collection, and files
// removed, or copied or moved into a folder. A null model has no volume trees.
namespace ScannedTrees {

// Every tree marks its items at those paths.
void updateAddedItemsToCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths);
void updateRemovedItemsInCollection(const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths);
// Every tree, the recents and the favourites follow, and the cut items of the changed trees
// go to `resItems`. True when anything changed (the volume list is to be rebuilt then).
bool updateAllAfterRemovingFiles(
    const CModel* model, const ScanFolderLists& folders, const QByteArrayList& paths, std::vector<ItemRef>& resItems);
bool updateAllAfterCreatingFiles(const CModel* model, const ScanFolderLists& folders,
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems);

} // namespace ScannedTrees
