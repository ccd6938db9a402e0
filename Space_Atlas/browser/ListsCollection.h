#pragma once

#include "Space_Atlas/scan/SelectionAvailabilityType.h"

#include <QString>

#include <optional>

class FileSystemItem;

// What the browsing lists ask of the collection of selected items: the selection rules for
// an item and the text that explains a lock. The collection controller implements it; the
// lists hold it weakly. Without a collection every item counts as available.
class ListsCollection {
public:
    virtual ~ListsCollection() = default;

    virtual SelectionAvailabilityType selectionAvailability(const FileSystemItem& item) const = 0;
    // None when the item is available, and for a special item.
    virtual std::optional<QString> lockMessage(SelectionAvailabilityType availability) const = 0;

protected:
    ListsCollection() = default;
};
