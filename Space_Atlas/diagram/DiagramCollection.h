#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// What the diagram's pointer and keys ask of the collection of selected items. The
// collection controller implements it; the diagram holds it weakly. Every call has a
// harmless default so the collection can be wired part by part.
class DiagramCollection {
public:
    virtual ~DiagramCollection() = default;

    // The review window of an operation is open: the pointer then changes nothing.
    virtual bool isReviewWindowVisible() const { return false; }
    // A drag out of the diagram began (true) or ended (false).
    virtual void setIsDragging(bool dragging) { (void)dragging; }
    // Items selected in the visible list whose collected state Return would change.
    virtual bool hasItemsToChangeSelection() const { return false; }
    // Collects those items, or releases them when they are collected already.
    virtual void moveToCollection() { }
    // The rows selected in the visible list, in their order.
    virtual std::vector<ItemRef> selectedListItems() const { return {}; }
    virtual void addItemsToCollection(const std::vector<ItemRef>& items) { (void)items; }
    virtual void removeFromCollectionItems(const std::vector<ItemRef>& items) { (void)items; }

protected:
    DiagramCollection() = default;
};
