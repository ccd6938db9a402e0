/*
 * Answers the scan controller's requests by locking a weak reference to the collection and passing
 * each one to its footer, model or commands. Once the collection is gone, changes are dropped and
 * questions are answered with false.
 */
#include "Space_Atlas/app/MainWindowScanCollection.h"

#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"

MainWindowScanCollection::MainWindowScanCollection(std::weak_ptr<DoCollectionController> collection)
    : m_collection(std::move(collection))
{
}

void MainWindowScanCollection::updateState()
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().updateState();
}

bool MainWindowScanCollection::getPathsArray(QByteArrayList& paths) const
{
    const std::shared_ptr<DoCollectionController> collection = m_collection.lock();
    // When the collection is gone this returns false and leaves paths untouched, so a caller has
    // to check the result before it uses the list.
    return collection && collection->model().getPathsArray(paths);
}

void MainWindowScanCollection::removeChildrenOfFolderItem(FolderSystemItem& folder)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().removeChildrenOfFolderItem(&folder);
}

bool MainWindowScanCollection::isReviewWindowVisible() const
{
    const std::shared_ptr<DoCollectionController> collection = m_collection.lock();
    return collection && collection->commands().isReviewWindowVisible();
}
