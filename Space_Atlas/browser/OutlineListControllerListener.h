#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

class OutlineListController;

// What a browser column tells its column browser.
class OutlineListControllerListener {
public:
    virtual ~OutlineListControllerListener() = default;

    // The column's selection, in the order its rows were picked (most recent first).
    virtual void outlineListControllerDidSelect(
        OutlineListController& column, const std::vector<ItemRef>& items)
        = 0;
    // The column's list took the keyboard focus, by any means.
    virtual void outlineListControllerDidBecomeFirstResponder(OutlineListController& column) = 0;
    // The user pressed a column that is not available (it holds the diagram's root or lies
    // left of it).
    virtual void outlineListControllerDidPressDisabled(OutlineListController& column) = 0;

protected:
    OutlineListControllerListener() = default;
};
