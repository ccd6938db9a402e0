/*
 * Carries calls between the browsing lists and the collection while owning neither. Requests from
 * a list's rows lock the weak collection pointer and go on to its model, its commands or its
 * footer; reloads asked for by the collection lock the weak list pointer and go the other way.
 * Each lock lasts for one call, so a request that comes after its target is gone does nothing. The
 * two questions about whether an item can be selected need neither pointer.
 */
#include "Space_Atlas/app/MainWindowCollectionLists.h"

#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/SelectionLockMessage.h"

MainWindowCollectionLists::MainWindowCollectionLists(
    std::weak_ptr<DoCollectionController> collection, std::weak_ptr<ListProxyController> lists)
    : m_collection(std::move(collection))
    , m_lists(std::move(lists))
{
}

SelectionAvailabilityType MainWindowCollectionLists::selectionAvailability(const FileSystemItem& item) const
{
    // Asked of the item itself, so the answer doesn't depend on the collection still being there.
    return item.selectionAvailability();
}

std::optional<QString> MainWindowCollectionLists::lockMessage(SelectionAvailabilityType availability) const
{
    return SelectionLockMessage::lockMessage(availability);
}

void MainWindowCollectionLists::addItemsToCollection(const std::vector<ItemRef>& items)
{
    // The locked pointer keeps the controller alive until the call returns, even if its last other
    // owner lets go of it meanwhile.
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().addItemsToCollection(items);
}

void MainWindowCollectionLists::removeFromCollectionItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().removeFromCollectionItems(items);
}

void MainWindowCollectionLists::doDeleteItemsToTrash(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doDeleteItemsToTrash(items);
}

void MainWindowCollectionLists::doMoveFilesFromArray(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doMoveFilesFromArray(items);
}

void MainWindowCollectionLists::doCopyFilesToFolderForItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doCopyFilesToFolderForItems(items);
}

void MainWindowCollectionLists::setIsDragging(bool dragging)
{
    // Drag state belongs to the footer alone; the model isn't told of it here.
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().setIsDragging(dragging);
}

void MainWindowCollectionLists::reloadWithSaveSelection(bool saveSelection)
{
    if (const std::shared_ptr<ListProxyController> lists = m_lists.lock())
        lists->reloadWithSaveSelection(saveSelection);
}

void MainWindowCollectionLists::updateContent()
{
    if (const std::shared_ptr<ListProxyController> lists = m_lists.lock())
        lists->updateContent();
}
