#pragma once

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"

#include <memory>

class DoCollectionController;
class ListProxyController;

// What the diagram asks of the collection in the main window: the diagram collects or
// releases the pointed sector and the visible list's selection, a drag out of it shows on
// the collection's footer, and its menus hand items to the collection's commands (the
// context menu's without the review sheet, as the lists' Quick Remove does; the sheet comes
// only for failures).
class MainWindowDiagramCollection : public DiagramCollection, public DiagramCollectionActions {
public:
    MainWindowDiagramCollection(
        std::weak_ptr<DoCollectionController> collection, std::weak_ptr<ListProxyController> lists);

    // DiagramCollection.
    bool isReviewWindowVisible() const override;
    void setIsDragging(bool dragging) override;
    std::vector<ItemRef> selectedListItems() const override;
    void addItemsToCollection(const std::vector<ItemRef>& items) override;
    void removeFromCollectionItems(const std::vector<ItemRef>& items) override;

    // DiagramCollectionActions.
    void performRemoveWithItems(const std::vector<ItemRef>& items) override;
    void performMoveToFolderWithItems(const std::vector<ItemRef>& items) override;
    void performCopyToFolderWithItems(const std::vector<ItemRef>& items) override;
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items) override;
    void doMoveFilesFromArray(const std::vector<ItemRef>& items) override;
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) override;

private:
    std::weak_ptr<DoCollectionController> m_collection;
    std::weak_ptr<ListProxyController> m_lists;
};
