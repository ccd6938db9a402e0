#pragma once

#include "Space_Atlas/operations/CollectionIndex.h"

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>

#include <cstdint>
#include <memory>
#include <vector>

class CollectionAlerts;
class CollectionModelListener;
class DoCollectionDiagram;
class DoCollectionLists;
class FolderSystemItem;

// The main window's "Selected" list: the items collected from the diagram, the lists or by
// dragging. It keeps them in the order they came, never twice (by object or full path) and
// never together with a folder above one of them, and every entry carries the collected
// flag in its tree. It holds items (and so their trees), never owns a tree, and tells the
// diagram, the lists and its listener of every change. Main thread only.
class CollectionModel : public std::enable_shared_from_this<CollectionModel> {
    struct Private { };

public:
    // Posted by the settings after the hidden-files setting was stored.
    static constexpr const char* allowRemovingHiddenFilesChangedNotification
        = "allowRemovingHiddenFilesChanged";

    // A list that follows the hidden-files setting; its refusals go to `alerts`.
    static std::shared_ptr<CollectionModel> create(std::shared_ptr<CollectionAlerts> alerts);
    CollectionModel(Private, std::shared_ptr<CollectionAlerts> alerts);
    // Empties the list without telling anyone.
    ~CollectionModel();
    CollectionModel(const CollectionModel&) = delete;
    CollectionModel& operator=(const CollectionModel&) = delete;

    void setDiagram(std::weak_ptr<DoCollectionDiagram> diagram) { m_diagram = std::move(diagram); }
    void setLists(std::weak_ptr<DoCollectionLists> lists) { m_lists = std::move(lists); }
    void setListener(std::weak_ptr<CollectionModelListener> listener) { m_listener = std::move(listener); }

    // Adding. An item already in the list, or below a collected folder, is refused with an
    // alert; a folder that holds collected items takes their place, with an alert. Each
    // alert runs modally in turn unless its suppression box was once ticked. True when at
    // least one item was added.
    bool addItemsToCollection(const std::vector<ItemRef>& items);
    void setSelected(bool selected, const ItemRef& item);
    // Paths are looked up in the diagram's tree; a path that is gone, a volume root, an item
    // already collected or inside a collected folder, or one the selection rule refuses is
    // skipped without a word. True when at least one item was added.
    bool addItemsByFilePaths(const QByteArrayList& paths);

    // Removing.
    void removeFromCollectionItems(const std::vector<ItemRef>& items);
    void removeFromCollectionItem(const ItemRef& item) { removeFromCollectionItems({ item }); }
    // `indexes` ascending, each below getCollectedCount().
    void removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes);
    // Every entry below `folder` (a volume row's previous root).
    void removeChildrenOfFolderItem(const FolderSystemItem* folder);
    // Entries at exactly these paths (after they were removed or moved); the diagram is not told.
    void cleanRemovedFilesFromCollection(const QByteArrayList& paths);
    void doEraseCollection();

    // Queries.
    std::int64_t getCollectedCount() const { return std::int64_t(m_items.size()); }
    const std::vector<ItemRef>& items() const { return m_items; }
    std::int64_t getTotalSize() const;
    // Appends every entry's full path; true when `paths` is then not empty.
    bool getPathsArray(QByteArrayList& paths) const;
    ItemRef getFileItemByPath(const QByteArray& path) const;
    // An entry at the path or a collected folder above it.
    bool isFilePathInCollection(const QByteArray& path) const;
    // A collected folder above the item, given back through `parent` when asked for.
    bool isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent = nullptr) const;
    // The entry's position (the same object, else an equal full path, searched from the
    // last entry), -1 when the item is not collected.
    std::int64_t getIndexOfFileInCollection(const FileSystemItem& item) const;
    // A folder that is an entry or lies inside one, also when either is reached through a
    // symbolic link: the real paths are compared too.
    bool isFolderInCollection(const QByteArray& path) const;

private:
    void observeHiddenFilesSetting();
    void onAllowRemovingHiddenFilesChanged();
    // Removes the entries below `item` from the index and the tree flags; their number. The
    // list drops them at the next compactItems().
    std::size_t removeItemChildrenInCollection(const FileSystemItem& item);
    // Drops from the list the entries no longer in the index, keeping the order of the rest.
    void compactItems();
    // Removes the entries at these positions of the list (each once) from the list, the
    // index and the tree flags; their full paths in list order.
    QByteArrayList eraseEntriesAt(std::vector<std::size_t> positions);
    void onAddToCollection();
    void itemsChanged();
    void redrawDiagram();
    void reloadListContent();

    std::shared_ptr<CollectionAlerts> m_alerts;
    std::vector<ItemRef> m_items;
    // The entries of m_items by identity and ancestry; m_items keeps their order.
    CollectionIndex m_index;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
    std::weak_ptr<DoCollectionLists> m_lists;
    std::weak_ptr<CollectionModelListener> m_listener;
};
