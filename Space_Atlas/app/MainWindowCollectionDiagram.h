#pragma once

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionScanControl.h"
#include "Space_Atlas/scanning/ScanCollection.h"

#include <memory>

class CSTreeController;
class DoCollectionController;
class ListProxyController;
class RadialController;

// The collection and the diagram in the main window, both ways: the collection redraws
// the diagram and finds its items, the diagram collects the pointed sector or the visible
// list's selection. Every tree of the volume list hears which paths were collected, and
// the scan controller keeps the collection in step with its scans. The diagram's status
// label follows the collection's running command, and the diagram's context menu hands
// its item to the collection's commands without the review sheet, as the lists' Quick
// Remove does (the sheet comes only for failures). The collection's main button starts and stops the
// scan controller's scans, and the sheet's rows open the preview window.
class MainWindowCollectionDiagram : public DoCollectionDiagram,
                                    public DoCollectionCurrentOperationListener,
                                    public DoCollectionScanControl,
                                    public DiagramCollection,
                                    public DiagramCollectionActions,
                                    public ScanCollection {
public:
    MainWindowCollectionDiagram(std::weak_ptr<RadialController> diagram,
        std::weak_ptr<CSTreeController> trees, std::weak_ptr<ListProxyController> lists);
    void setCollection(std::weak_ptr<DoCollectionController> collection)
    {
        m_collection = std::move(collection);
    }

    // DoCollectionDiagram.
    ItemRef getItemByFilePath(const QByteArray& path) override;
    void updateRadialView() override;
    void updateAddedItemsToCollection(const QByteArrayList& paths) override;
    void updateRemovedItemsInCollection(const QByteArrayList& paths) override;
    bool isRootScanned() const override;
    bool isProcessingVolume() const override;
    bool isSelectedScanningRoot() const override;
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths) override;
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder) override;
    void startCutAnimation() override;

    // DoCollectionCurrentOperationListener.
    void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state) override;
    void onCollectionWillShowReviewWindow() override;

    // DoCollectionScanControl.
    void startAction() override;
    void stopAction() override;
    void showPreviewForPath(const QByteArray& path) override;

    // DiagramCollection.
    bool isReviewWindowVisible() const override;
    void setIsDragging(bool dragging) override;
    bool hasItemsToChangeSelection() const override;
    void moveToCollection() override;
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

    // ScanCollection.
    void updateState() override;
    bool getPathsArray(QByteArrayList& paths) const override;
    void removeChildrenOfFolderItem(FolderSystemItem& folder) override;

private:
    // Its rows' checkboxes follow the collected flags of the trees.
    void redrawBiggestFiles();

    std::weak_ptr<RadialController> m_diagram;
    std::weak_ptr<CSTreeController> m_trees;
    std::weak_ptr<ListProxyController> m_lists;
    std::weak_ptr<DoCollectionController> m_collection;
};
