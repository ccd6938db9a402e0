#pragma once

#include <memory>

class OutlineListItem;

// Told when the user toggles the checkbox of a browser column's row (the column's collection adapter).
class OutlineCellViewListener {
public:
    virtual ~OutlineCellViewListener() = default;
    // `on`: the box is now ticked.
    virtual void outlineCellDidChangeSelection(const std::shared_ptr<OutlineListItem>& item, bool on) = 0;

protected:
    OutlineCellViewListener() = default;
};
