#pragma once

#include "Space_Atlas/operations/DoCollectionViewState.h"

#include <memory>

class ActionTypeContextMenuController;
class CollectionModel;
class DoCollectionDiagram;
class DoCollectionViewListener;
class Scheduler;
class SelectionInfoState;

// The state of the views below the Selected list: the count and size in the footers, the
// drop area in the footer's place while an item drag runs, and the main button with the
// action box, which follow the shown root and the scan. Main thread only.
class CollectionFooterController {
public:
    // The footer numbers reach their listeners through `scheduler` (the main queue when
    // null), which must outlive the footers.
    CollectionFooterController(std::shared_ptr<const CollectionModel> model,
        std::shared_ptr<const ActionTypeContextMenuController> actionMenu, Scheduler* scheduler);
    CollectionFooterController(const CollectionFooterController&) = delete;
    CollectionFooterController& operator=(const CollectionFooterController&) = delete;

    void setDiagram(std::weak_ptr<DoCollectionDiagram> diagram) { m_diagram = std::move(diagram); }
    // The listener hears the state at once and after every change.
    void setViewListener(std::weak_ptr<DoCollectionViewListener> listener);

    // An item drag from the diagram or a list starts or ends.
    void setIsDragging(bool dragging);
    bool isDragging() const { return m_dragging; }
    // After the list or the chosen action changed.
    void updatePreviewsInCollection();
    void updateSelectionInfoAndDnDArea();
    // The main button and the action box from the shown root and the scan.
    void updateState();
    // The main button started or stopped a scan.
    void hideActionBox();

    const DoCollectionViewState& viewState() const { return m_viewState; }
    // The count and total size the footers below the list and in the review sheet show.
    const std::shared_ptr<SelectionInfoState>& selectionInfo() const { return m_selectionInfo; }

private:
    void publishViewState();

    std::shared_ptr<const CollectionModel> m_model;
    std::shared_ptr<const ActionTypeContextMenuController> m_actionMenu;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
    std::weak_ptr<DoCollectionViewListener> m_viewListener;
    DoCollectionViewState m_viewState;
    std::shared_ptr<SelectionInfoState> m_selectionInfo;
    bool m_dragging = false;
};
