#include "Space_Atlas/app/MainWindowCollectionDiagram.h"

#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scanning/CSTreeController.h"

MainWindowCollectionDiagram::MainWindowCollectionDiagram(std::weak_ptr<RadialController> diagram,
    std::weak_ptr<CSTreeController> trees, std::weak_ptr<ListProxyController> lists)
    : m_diagram(std::move(diagram))
    , m_trees(std::move(trees))
    , m_lists(std::move(lists))
{
}

ItemRef MainWindowCollectionDiagram::getItemByFilePath(const QByteArray& path)
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram ? diagram->getItemByFilePath(path) : ItemRef();
}

void MainWindowCollectionDiagram::updateRadialView()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->setNeedsDisplayRadialViewandSelection();
}

void MainWindowCollectionDiagram::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->treeUpdates().updateAddedItemsToCollection(paths);
    updateRadialView();
    redrawBiggestFiles();
}

void MainWindowCollectionDiagram::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->treeUpdates().updateRemovedItemsInCollection(paths);
    updateRadialView();
    redrawBiggestFiles();
}

bool MainWindowCollectionDiagram::isRootScanned() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->rootItem() && diagram->rootItem()->isScanned();
}

bool MainWindowCollectionDiagram::isProcessingVolume() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->isProcessingVolume();
}

bool MainWindowCollectionDiagram::isSelectedScanningRoot() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->isSelectedScanningRoot();
}

bool MainWindowCollectionDiagram::updateAllAfterRemovingFiles(const QByteArrayList& paths)
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->updateAllAfterRemovingFiles(paths);
}

bool MainWindowCollectionDiagram::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder)
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->updateAllAfterCreatingFiles(items, folder);
}

void MainWindowCollectionDiagram::startCutAnimation()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->startCutAnimation();
}

void MainWindowCollectionDiagram::doCollectionDidChangeOperationStateTo(
    DoCollectionCurrentOperationState state)
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->doCollectionDidChangeOperationStateTo(state);
}

void MainWindowCollectionDiagram::onCollectionWillShowReviewWindow()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->hideHint();
}

bool MainWindowCollectionDiagram::isReviewWindowVisible() const
{
    const std::shared_ptr<DoCollectionController> collection = m_collection.lock();
    return collection && collection->commands().isReviewWindowVisible();
}

void MainWindowCollectionDiagram::setIsDragging(bool dragging)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().setIsDragging(dragging);
}

bool MainWindowCollectionDiagram::hasItemsToChangeSelection() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    return diagram && diagram->hasItemsToCollect();
}

void MainWindowCollectionDiagram::moveToCollection()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->moveToCollection();
}

std::vector<ItemRef> MainWindowCollectionDiagram::selectedListItems() const
{
    const std::shared_ptr<ListProxyController> lists = m_lists.lock();
    if (!lists)
        return {};
    return lists->getSelectedItems().value_or(std::vector<ItemRef>());
}

void MainWindowCollectionDiagram::addItemsToCollection(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().addItemsToCollection(items);
}

void MainWindowCollectionDiagram::removeFromCollectionItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().removeFromCollectionItems(items);
}

void MainWindowCollectionDiagram::performRemoveWithItems(const std::vector<ItemRef>& items)
{
    doDeleteItemsToTrash(items);
}

void MainWindowCollectionDiagram::performMoveToFolderWithItems(const std::vector<ItemRef>& items)
{
    doMoveFilesFromArray(items);
}

void MainWindowCollectionDiagram::performCopyToFolderWithItems(const std::vector<ItemRef>& items)
{
    doCopyFilesToFolderForItems(items);
}

void MainWindowCollectionDiagram::doDeleteItemsToTrash(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doDeleteItemsToTrash(items);
}

void MainWindowCollectionDiagram::doMoveFilesFromArray(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doMoveFilesFromArray(items);
}

void MainWindowCollectionDiagram::doCopyFilesToFolderForItems(const std::vector<ItemRef>& items)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->commands().doCopyFilesToFolderForItems(items);
}

void MainWindowCollectionDiagram::startAction()
{
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->startAction();
}

void MainWindowCollectionDiagram::stopAction()
{
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->stopAction();
}

void MainWindowCollectionDiagram::showPreviewForPath(const QByteArray& path)
{
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    quickLook.setFileItemByPath(path);
    if (!QuickLookController::isVisible())
        quickLook.showPreviewPanel();
}

void MainWindowCollectionDiagram::updateState()
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().updateState();
}

bool MainWindowCollectionDiagram::getPathsArray(QByteArrayList& paths) const
{
    const std::shared_ptr<DoCollectionController> collection = m_collection.lock();
    return collection && collection->model().getPathsArray(paths);
}

void MainWindowCollectionDiagram::removeChildrenOfFolderItem(FolderSystemItem& folder)
{
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->model().removeChildrenOfFolderItem(&folder);
}

void MainWindowCollectionDiagram::redrawBiggestFiles()
{
    const std::shared_ptr<ListProxyController> lists = m_lists.lock();
    if (BiggestFilesController* biggest = lists ? lists->biggest() : nullptr)
        biggest->setViewNeedsDisplay();
}
