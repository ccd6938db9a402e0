#pragma once

#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/operations/DoCollectionLists.h"

#include <memory>

class DoCollectionController;
class ListProxyController;

// The collection and the browsing lists in the main window, both ways: a row's checkbox
// and context menu reach the collection, and the collection reloads the visible list
// after a change.
class MainWindowCollectionLists : public ListsCollection,
                                  public ListsCollectionActions,
                                  public DoCollectionLists {
public:
    MainWindowCollectionLists(
        std::weak_ptr<DoCollectionController> collection, std::weak_ptr<ListProxyController> lists);

    // ListsCollection.
    SelectionAvailabilityType selectionAvailability(const FileSystemItem& item) const override;
    std::optional<QString> lockMessage(SelectionAvailabilityType availability) const override;

    // ListsCollectionActions.
    void addItemsToCollection(const std::vector<ItemRef>& items) override;
    void removeFromCollectionItems(const std::vector<ItemRef>& items) override;
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items) override;
    void doMoveFilesFromArray(const std::vector<ItemRef>& items) override;
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) override;
    void setIsDragging(bool dragging) override;

    // DoCollectionLists.
    void reloadWithSaveSelection(bool saveSelection) override;
    void updateContent() override;

private:
    std::weak_ptr<DoCollectionController> m_collection;
    std::weak_ptr<ListProxyController> m_lists;
};
