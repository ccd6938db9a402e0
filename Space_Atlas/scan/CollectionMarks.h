#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>

// The collected flags of a subtree following a change of the collection: a listed path is
// marked (and nothing below it stays marked) or cleared. Paths are compared as bytes, so two
// names that only read alike are two items. Main thread only.
class CollectionMarks {
public:
    CollectionMarks() = delete;

    // Clears the flag of the item and of everything below it.
    static void cleanCollected(FileSystemItem& item);
    static void updateAddedItemsToCollection(FileSystemItem& item, const QByteArrayList& paths);
    static void updateRemovedItemsInCollection(FileSystemItem& item, const QByteArrayList& paths);
};
