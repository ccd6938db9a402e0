/*
 * Keeps one view state that the methods change in part and then publish whole to the listener.
 * updatePreviewsInCollection is the full refresh: it takes the numbers from the model, then lets
 * the drag flag settle the footer and drop area, and ends with updateState. That last step derives
 * the main button and action box from the diagram's root and scan.
 */
#include "Space_Atlas/operations/CollectionFooterController.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionViewListener.h"
#include "Space_Atlas/operations/SelectionInfoState.h"

#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"

CollectionFooterController::CollectionFooterController(std::shared_ptr<const CollectionModel> model,
    std::shared_ptr<const ActionTypeContextMenuController> actionMenu, Scheduler* scheduler)
    : m_model(std::move(model))
    , m_actionMenu(std::move(actionMenu))
    , m_selectionInfo(std::make_shared<SelectionInfoState>(scheduler))
{
}

void CollectionFooterController::setViewListener(std::weak_ptr<DoCollectionViewListener> listener)
{
    m_viewListener = std::move(listener);
    publishViewState();
}

void CollectionFooterController::setIsDragging(bool dragging)
{
    m_dragging = dragging;
    updateSelectionInfoAndDnDArea();
}

void CollectionFooterController::updateSelectionInfoAndDnDArea()
{
    // The drop area takes the footer's place while a drag runs.
    m_viewState.footerHidden = m_model->items().empty() || m_dragging;
    // Not simply the opposite of the footer: with an empty list and no drag both are hidden.
    m_viewState.dropAreaHidden = !m_dragging;
    publishViewState();
}

void CollectionFooterController::updatePreviewsInCollection()
{
    m_viewState.actionChooserEnabled = !m_model->items().empty();
    m_viewState.count = m_model->getCollectedCount();
    m_viewState.totalSize = m_model->getTotalSize();
    m_selectionInfo->updateSize(m_viewState.totalSize, m_viewState.count);
    m_viewState.actionButtonTitle = m_actionMenu->currentActionButtonTitle();
    // Both calls publish, so the listener hears an interim state first. updateState must come
    // last: for a scanned root it replaces the chooser's enabled flag set above, which ignores a
    // running scan.
    updateSelectionInfoAndDnDArea();
    updateState();
}

void CollectionFooterController::updateState()
{
    const auto diagram = m_diagram.lock();
    const bool scanning = diagram && diagram->isProcessingVolume();
    const bool showsScanningRoot = diagram && diagram->isSelectedScanningRoot();
    // Commands are offered only for a scanned root that isn't being scanned now. A scan of another
    // root still disables them, even with items in the list.
    if (diagram && diagram->isRootScanned() && !showsScanningRoot) {
        const bool enabled = !m_model->items().empty() && !scanning;
        m_viewState.actionChooserEnabled = enabled;
        m_viewState.mainButtonEnabled = enabled;
        m_viewState.actionBoxHidden = false;
        m_viewState.mainButtonTitle = m_actionMenu->currentActionButtonTitle();
    } else {
        m_viewState.actionBoxHidden = true;
        // The button stops a scan only while its own root is shown. If another root is being
        // scanned, the Start title appears but is disabled. Without a diagram both flags are
        // false, which gives an enabled Start button.
        if (scanning && showsScanningRoot) {
            m_viewState.mainButtonEnabled = true;
            m_viewState.mainButtonTitle = ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle();
        } else {
            m_viewState.mainButtonEnabled = !scanning;
            m_viewState.mainButtonTitle = ActionTypeContextMenuControllerLocalizable::startScanButtonTitle();
        }
    }
    publishViewState();
}

void CollectionFooterController::hideActionBox()
{
    // Lasts until the next updateState, which decides the box afresh.
    m_viewState.actionBoxHidden = true;
    publishViewState();
}

void CollectionFooterController::publishViewState()
{
    // With the listener gone the state is still kept, and setViewListener hands it to the next
    // one.
    if (const auto listener = m_viewListener.lock())
        listener->collectionViewStateChanged(m_viewState);
}
