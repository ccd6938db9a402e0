#pragma once

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>
#include <QUrl>

#include <vector>

class CSTreeController;

// Every scanned tree of the volume list (the volumes' and the folder rows') following what
// happened to files elsewhere: items entering or leaving the collection, and files removed,
// or copied or moved into a folder.
class ScannedTreesUpdates {
public:
    explicit ScannedTreesUpdates(CSTreeController& controller);
    ScannedTreesUpdates(const ScannedTreesUpdates&) = delete;
    ScannedTreesUpdates& operator=(const ScannedTreesUpdates&) = delete;

    // Every tree marks its items at those paths.
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);
    // Every tree, the recents and the favourites follow, and the cut items of the changed
    // trees go to `resItems`. True when anything changed (the volume list is rebuilt then).
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems);
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems);

private:
    CSTreeController& m_controller;
};
