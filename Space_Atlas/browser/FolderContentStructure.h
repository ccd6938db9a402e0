#pragma once

#include "Space_Atlas/browser/OutlineListItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using OutlineListItemPtr = std::shared_ptr<OutlineListItem>;

// The model of one browser column: the rows for the children of one folder, in display
// order. It never changes the tree.
class FolderContentStructure {
public:
    virtual ~FolderContentStructure() = default;

    // Rebuilds the rows for `item` (null: no rows).
    virtual void update(FileSystemItem* item) = 0;
    // The row count for the column's root (null parent); 0 for a row, which never expands.
    virtual std::size_t numberOfChildren(const OutlineListItem* parent = nullptr) const = 0;
    // The row at `index` (below the row count); the parent is ignored.
    virtual const OutlineListItemPtr& child(
        std::size_t index, const OutlineListItem* parent = nullptr) const = 0;
    virtual std::int64_t countOfUnscannedFolders() const = 0;
    virtual std::int64_t countOfUnscannedFiles() const = 0;
    // The rows already made for these tree items, in the order given; items without a row
    // are skipped and no row is made.
    virtual std::vector<OutlineListItemPtr> displayItems(const std::vector<FileSystemItem*>& items) const = 0;

protected:
    FolderContentStructure() = default;
};
