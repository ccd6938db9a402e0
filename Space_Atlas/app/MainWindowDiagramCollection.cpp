/*
 * Gives the diagram its access to the collection and to the lists' selection through weak
 * pointers, each locked for one call. Adding and removing go to the model, drag state to the
 * footer, and trash, move and copy to the commands. Once a target is gone, actions on it do
 * nothing and questions get a false or empty answer.
 */
#include "Space_Atlas/app/MainWindowDiagramCollection.h"

#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"

MainWindowDiagramCollection::MainWindowDiagramCollection(
    std::weak_ptr<DoCollectionController> collection, std::weak_ptr<ListProxyController> lists)
    : m_collection(std::move(collection))
    , m_lists(std::move(lists))
{
}

bool MainWindowDiagramCollection::isReviewWindowVisible() const
{
    const std::shared_ptr<DoCollectionController> collection = m_collection.lock();
    // False stands both for a closed review window and for a collection that is gone, so it
    // doesn't prove that a collection exists.
    return collection && collection->commands().isReviewWindowVisible();
}

void MainWindowDiagramCollection::setIsDragging(bool dragging)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().setIsDragging(dragging);
}

std::vector<ItemRef> MainWindowDiagramCollection::selectedListItems() const
{
    const std::shared_ptr<ListProxyController> lists = m_lists.lock();
    if (!lists)
        return {};
    // The list controller may give no value at all; that, an empty selection and a missing
    // controller all reach the diagram as an empty vector and can't be told apart.
    return lists->getSelectedItems().value_or(std::vector<ItemRef>());
}

void MainWindowDiagramCollection::addItemsToCollection(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().addItemsToCollection(items);
}

void MainWindowDiagramCollection::removeFromCollectionItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().removeFromCollectionItems(items);
}

void MainWindowDiagramCollection::performRemoveWithItems(const std::vector<ItemRef>& items)
{
    // The three perform methods run through the do methods below, so a change to one of those
    // alters both ways in. The calls are virtual: a subclass that overrides a do method changes
    // its perform partner too.
    doDeleteItemsToTrash(items);
}

void MainWindowDiagramCollection::performMoveToFolderWithItems(const std::vector<ItemRef>& items)
{
    doMoveFilesFromArray(items);
}

void MainWindowDiagramCollection::performCopyToFolderWithItems(const std::vector<ItemRef>& items)
{
    doCopyFilesToFolderForItems(items);
}

void MainWindowDiagramCollection::doDeleteItemsToTrash(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doDeleteItemsToTrash(items);
}

void MainWindowDiagramCollection::doMoveFilesFromArray(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doMoveFilesFromArray(items);
}

void MainWindowDiagramCollection::doCopyFilesToFolderForItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doCopyFilesToFolderForItems(items);
}
