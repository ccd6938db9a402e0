/*
 * Passes the collection's questions and notices on to the diagram, the trees and the biggest-files
 * list. It holds all three weakly and locks them for the length of one call, so it keeps none of
 * them alive. When the diagram is gone, questions answer false or an empty item and notices do
 * nothing. A change in the collected paths goes to the trees first, and the two views are drawn
 * again after it.
 */
#include "Space_Atlas/app/MainWindowCollectionDiagram.h"

#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/diagram/RadialController.h"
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
    // An empty reference stands both for a diagram that is gone and for whatever the diagram
    // itself returns empty.
    return diagram ? diagram->getItemByFilePath(path) : ItemRef();
}

void MainWindowCollectionDiagram::updateRadialView()
{
    if (const std::shared_ptr<RadialController> diagram = m_diagram.lock())
        diagram->setNeedsDisplayRadialViewandSelection();
}

void MainWindowCollectionDiagram::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    // No paths means no flag changes, so both redraws are spared.
    if (paths.isEmpty())
        return;
    // The trees are updated before the redraws because the rows' checkboxes follow the trees'
    // flags; drawn first, they could show the old state.
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->updateAddedItemsToCollection(paths);
    updateRadialView();
    redrawBiggestFiles();
}

void MainWindowCollectionDiagram::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->updateRemovedItemsInCollection(paths);
    // The redraws do not depend on the trees: they are asked for even when the tree controller is
    // gone.
    updateRadialView();
    redrawBiggestFiles();
}

bool MainWindowCollectionDiagram::isRootScanned() const
{
    const std::shared_ptr<RadialController> diagram = m_diagram.lock();
    // A diagram without a root item counts as not scanned, and the check for it must come before
    // the root is used.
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
    // False also means that no diagram was there to update, not only that the diagram declined.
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

void MainWindowCollectionDiagram::redrawBiggestFiles()
{
    // The locked pointer stays in scope while the raw list pointer is used, so the controller that
    // handed it out cannot go away in between.
    const std::shared_ptr<ListProxyController> lists = m_lists.lock();
    if (BiggestFilesController* biggest = lists ? lists->biggest() : nullptr)
        biggest->setViewNeedsDisplay();
}
