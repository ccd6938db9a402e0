#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// What the diagram's pointer and keys ask of the collection of selected items. The
// collection controller implements it; the diagram holds it weakly.
class DiagramCollection {
public:
    virtual ~DiagramCollection() = default;

    // The review window of an operation is open: the pointer then changes nothing.
    virtual bool isReviewWindowVisible() const = 0;
    // A drag out of the diagram began (true) or ended (false).
    virtual void setIsDragging(bool dragging) = 0;
    // The rows selected in the visible list, in their order.
    virtual std::vector<ItemRef> selectedListItems() const = 0;
    virtual void addItemsToCollection(const std::vector<ItemRef>& items) = 0;
    virtual void removeFromCollectionItems(const std::vector<ItemRef>& items) = 0;

protected:
    DiagramCollection() = default;
};
