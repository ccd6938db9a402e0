#pragma once

// A row of the operations list: an item or a group of items.
class OperationsListItem {
public:
    virtual ~OperationsListItem() = default;
};
