#pragma once

#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"

#include <memory>

class CSTreeController;
class ListProxyController;
class RadialController;

// What the collection asks of the diagram and tells it in the main window: the diagram finds
// the collection's items, is drawn again when they change and follows the file operations;
// every tree of the volume list and the biggest-files list hear which paths were collected.
// The diagram's status label follows the collection's running command, and its hint goes
// while the review sheet opens.
class MainWindowCollectionDiagram : public DoCollectionDiagram, public DoCollectionCurrentOperationListener {
public:
    MainWindowCollectionDiagram(std::weak_ptr<RadialController> diagram,
        std::weak_ptr<CSTreeController> trees, std::weak_ptr<ListProxyController> lists);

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

private:
    // Its rows' checkboxes follow the collected flags of the trees.
    void redrawBiggestFiles();

    std::weak_ptr<RadialController> m_diagram;
    std::weak_ptr<CSTreeController> m_trees;
    std::weak_ptr<ListProxyController> m_lists;
};
