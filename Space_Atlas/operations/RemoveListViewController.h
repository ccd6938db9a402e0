#pragma once

#include "Space_Atlas/operations/OperationsManagerState.h"
#include "Space_Atlas/operations/RemoveAnimationContainer.h"
#include "Space_Atlas/operations/RemoveListOutline.h"
#include "Space_Atlas/scan/CollectionAction.h"

#include "foundation/ObservableBooleanListener.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ActionTypeContextMenuController;
class OperationsListViewRepresentation;
class OperationsListViewRepresentationListener;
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
    // The outline of the command's items and its row menu.
    RemoveListOutline& outline() const { return *m_outline; }
    QFrame* optionsBox() const { return m_optionsBox; }
    QPushButton* optionsButton() const { return m_optionsButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QWidget* sizeContainerView() const { return m_sizeContainerView; }
    QWidget* successInfoTextContainer() const { return m_successInfoTextContainer; }
    QLabel* successInfoTextField() const { return m_successInfoTextField; }
    // The result animation, made once, after the first run without failures.
    RemoveAnimationContainer* animationContainer() const { return m_animationContainer; }

    // A row menu item on the item of the selected or the right-clicked row.
    void performContextAction(
        RemoveListOutline::ContextMenuType type, RemoveListOutline::SelectionType selection);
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
    QString successLine() const;
    void showSuccessAnimation(std::int64_t successCount, std::int64_t removedSize, CollectionAction action);
    void placeResultScene();

    RemoveListViewControllerDelegate* m_delegate = nullptr;
    QPointer<QLabel> m_topDescriptionField;
    // The rows repaint their checkboxes when it changes.
    std::shared_ptr<SimpleObservableBoolean> m_isProcessing;
    RemoveListOutline* m_outline = nullptr;
    QPointer<QFrame> m_optionsBox;
    QPointer<QPushButton> m_optionsButton;
    QPointer<QPushButton> m_removeButton;
    QPointer<QPushButton> m_closeButton;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QWidget> m_bottomBarView;
    QPointer<QWidget> m_sizeContainerView;
    QPointer<QWidget> m_successInfoTextContainer;
    QPointer<QLabel> m_successInfoTextField;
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
};
