#pragma once

#include "Space_Atlas/scan/SelectionAvailabilityType.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QIcon>
#include <QString>

#include <cstdint>

// One row of a browser column: what the column and its cell show and sort by, for one item
// of the scanned tree.
class OutlineListItem {
public:
    virtual ~OutlineListItem() = default;

    // The row keeps the item, and with it the item's tree, alive.
    virtual const ItemRef& systemItem() const = 0;
    // A directory that is not a package.
    virtual bool isFolder() const = 0;
    // The item or one of its ancestors carries the hidden flag.
    virtual bool isHidden() const = 0;
    virtual const QByteArray& path() const = 0;
    virtual QIcon icon() = 0;
    virtual const QString& title() = 0;
    virtual std::int64_t size() const = 0;
    virtual SelectionAvailabilityType selectionAvailability() const = 0;
    // The collected flag lives in the tree, not in the row.
    virtual bool isCollected() const = 0;
    virtual void setCollected(bool collected) = 0;
    virtual void updateSize() = 0;

protected:
    OutlineListItem() = default;
};
