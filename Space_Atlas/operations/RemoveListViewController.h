#pragma once

#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/operations/OperationsManagerState.h"
#include "Space_Atlas/operations/RemoveAnimationContainer.h"

#include "foundation/ObservableBooleanListener.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ActionTypeContextMenuController;
class OperationItemDelegate;
class OperationsGroup;
class OperationsListItem;
class OperationsListViewRepresentation;
class OperationsListViewRepresentationListener;
class OperationsOutlineModel;
class RemoveListViewControllerDelegate;
class SimpleObservableBoolean;

// The content of the review and result sheet: the top line, the outline of the command's
// items (flat, or grouped after a mixed run), the options box with the action button, the
// progress bar, the main button (Remove, Move to Folder..., Copy to Folder..., Retry, Close),
// the Cancel button and the success line. It redraws itself from its list model, whose
// listener it is. Main thread only.
class RemoveListViewController : public QWidget, public ObservableBooleanListener {
    Q_OBJECT
public:
    enum class ContextMenuType { getInfo, quickLook, showInFinder, none };
    enum class SelectionType { selected, clicked };

    explicit RemoveListViewController(QWidget* parent = nullptr);
    ~RemoveListViewController() override;

    void setDelegate(RemoveListViewControllerDelegate* delegate) { m_delegate = delegate; }
    // The options button opens its menu and carries its title.
    void setActionTypeMenuController(ActionTypeContextMenuController* controller);
    // Attaching the model makes the sheet its listener and shows its state and rows.
    void setModelViewRepresentation(std::shared_ptr<OperationsListViewRepresentation> model);
    // Told when a run shown here ends, while the view is in a window: at once after failures,
    // on the main queue after a run without them.
    void setRunReport(std::function<void(bool success, QWidget* window)> report) { m_runReport = std::move(report); }
    const std::shared_ptr<OperationsListViewRepresentation>& modelViewRepresentation() const
    {
        return m_model;
    }
    const std::optional<OperationsManagerState>& state() const { return m_state; }
    const std::shared_ptr<SimpleObservableBoolean>& isProcessing() const { return m_isProcessing; }
    bool isRemoveActionEnable() const { return m_isRemoveActionEnable; }
    void setRemoveActionEnable(bool enable);

    QLabel* topDescriptionField() const { return m_topDescriptionField; }
    QTreeView* outlineView() const { return m_outlineView; }
    OperationsOutlineModel* outlineModel() const { return m_outlineModel; }
    OperationItemDelegate* outlineDelegate() const { return m_outlineDelegate; }
    QFrame* optionsBox() const { return m_optionsBox; }
    QPushButton* optionsButton() const { return m_optionsButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QWidget* sizeContainerView() const { return m_sizeContainerView; }
    QWidget* successInfoTextContainer() const { return m_successInfoTextContainer; }
    QLabel* successInfoTextField() const { return m_successInfoTextField; }
    QMenu* contextMenu() const { return m_contextMenu; }
    // The result animation, made once, after the first run without failures.
    RemoveAnimationContainer* animationContainer() const { return m_animationContainer; }

    // The outline's item of a row; null for no row.
    std::shared_ptr<OperationsListItem> itemForRow(const QModelIndex& row) const;
    // The current location of the item in the selected or last right-clicked row.
    std::optional<QUrl> itemUrl(SelectionType selection) const;
    void performContextAction(ContextMenuType type, SelectionType selection);
    // Marks the row whose context menu is shown (the menu acts on it).
    void setClickedRow(const QModelIndex& row) { m_clickedRow = row; }
    // Opens the command's destination in the file manager.
    void onShowInFinderPressed();
    void onMainButtonPressed();
    void onCloseButtonPressed();

    void refreshState();
    void reloadOutline();

    // The processing flag: the rows repaint their checkboxes.
    void observableBooleanValueChanged(ObservableBoolean& observable) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ModelListener;
    void updateControls();
    void groupCellDidPressExpandButton(const std::shared_ptr<OperationsGroup>& group);
    void onItemExpansionChanged(const QModelIndex& row, bool expanded);
    void showContextMenu(const QPoint& position);
    QString successLine() const;
    void showSuccessAnimation(std::int64_t successCount, std::int64_t removedSize, CollectionAction action);
    void placeResultScene();

    RemoveListViewControllerDelegate* m_delegate = nullptr;
    QPointer<QLabel> m_topDescriptionField;
    QPointer<QTreeView> m_outlineView;
    OperationsOutlineModel* m_outlineModel = nullptr;
    OperationItemDelegate* m_outlineDelegate = nullptr;
    QPointer<QFrame> m_optionsBox;
    QPointer<QPushButton> m_optionsButton;
    QPointer<QPushButton> m_removeButton;
    QPointer<QPushButton> m_closeButton;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QWidget> m_bottomBarView;
    QPointer<QWidget> m_sizeContainerView;
    QPointer<QWidget> m_successInfoTextContainer;
    QPointer<QLabel> m_successInfoTextField;
    QPointer<QMenu> m_contextMenu;
    QPointer<RemoveAnimationContainer> m_animationContainer;
    bool m_animationPlayed = false;
    ActionTypeContextMenuController* m_actionTypeMenuController = nullptr;
    std::shared_ptr<OperationsListViewRepresentation> m_model;
    std::shared_ptr<OperationsListViewRepresentationListener> m_modelListener;
    std::optional<OperationsManagerState> m_state;
    std::function<void(bool success, QWidget* window)> m_runReport;
    bool m_isRemoveActionEnable = true;
    // After a run without failures the main button closes the sheet.
    bool m_mainButtonCloses = false;
    std::shared_ptr<SimpleObservableBoolean> m_isProcessing;
    QPersistentModelIndex m_clickedRow;
    bool m_reloading = false;
};
