#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// What the browsing lists do to the collection of selected items. The collection
// controller implements it (it applies the selection rules and alerts); the lists hold it
// weakly. Every call has a harmless default.
class ListsCollectionActions {
public:
    virtual ~ListsCollectionActions() = default;

    virtual void addItemsToCollection(const std::vector<ItemRef>& items) { (void)items; }
    virtual void removeFromCollectionItem(const ItemRef& item) { (void)item; }
    // Rows are being dragged out of a list (true) or the drag ended (false): the collection
    // shows its drop area meanwhile.
    virtual void setIsDragging(bool dragging) { (void)dragging; }

protected:
    ListsCollectionActions() = default;
};
