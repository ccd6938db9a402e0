#pragma once

#include "Space_Atlas/browser/FolderContentStructure.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "foundation/WeakReference.h"

#include <optional>
#include <unordered_map>

// The rows of a column's folder. Row items are kept while the same folder stays shown, so
// rows keep their identity (and the column its selection) across the many refreshes of a
// scan; showing another folder drops them all. An unsorted folder of up to
// maxSortedRowCount rows is sorted biggest first on every update; bigger ones and folders
// the walk has sorted keep the tree's order.
class FolderContentStructureImpl : public FolderContentStructure {
public:
    static constexpr std::size_t maxSortedRowCount = 2999;

    explicit FolderContentStructureImpl(
        std::optional<WeakReference<ListsCollection>> collection = std::nullopt);

    void update(FileSystemItem* item) override;
    std::size_t numberOfChildren(const OutlineListItem* parent = nullptr) const override;
    const OutlineListItemPtr& child(
        std::size_t index, const OutlineListItem* parent = nullptr) const override;
    std::int64_t countOfUnscannedFolders() const override { return m_countOfUnscannedFolders; }
    std::int64_t countOfUnscannedFiles() const override { return m_countOfUnscannedFiles; }
    std::vector<OutlineListItemPtr> displayItems(const std::vector<FileSystemItem*>& items) const override;

    // The row of a tree item, made on first use; an existing row gets its size refreshed.
    const OutlineListItemPtr& displayItem(FileSystemItem* item);

    const ItemRef& item() const { return m_item; }
    const std::vector<OutlineListItemPtr>& childrens() const { return m_childrens; }

    // Biggest first; equal sizes by title, case-insensitive and numeric (file2 before file10).
    static bool rowComesBefore(OutlineListItem& a, OutlineListItem& b);

private:
    std::optional<WeakReference<ListsCollection>> m_collection;
    std::vector<OutlineListItemPtr> m_childrens;
    std::int64_t m_countOfUnscannedFiles = 0;
    std::int64_t m_countOfUnscannedFolders = 0;
    std::unordered_map<const FileSystemItem*, OutlineListItemPtr> m_displayItemsCache;
    // Holds the shown folder, and so its tree, alive while its rows are cached.
    ItemRef m_item;
};
