#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <optional>
#include <vector>

class ListProxyController;

// What the active-list proxy asks of the column browser. The browser implements it; the
// proxy holds it weakly.
class ListProxyOutline {
public:
    virtual ~ListProxyOutline() = default;

    // The browser and its first column report their changes to the proxy.
    virtual void setListProxyController(const std::weak_ptr<ListProxyController>& proxy) = 0;
    virtual void reload(bool saveSelection) = 0;
    virtual void reloadAllColumns() = 0;
    // The selected items of the focused column, filtered as for the collection; none without
    // a focused column or a selection.
    virtual std::optional<std::vector<ItemRef>> activeColumnSelectedItemsForCollection() const = 0;
    // The first column lists at least one row.
    virtual bool rootHasRows() const = 0;
    virtual int numberOfColumns() const = 0;
    virtual bool firstColumnHasSelection() const = 0;

protected:
    ListProxyOutline() = default;
};
