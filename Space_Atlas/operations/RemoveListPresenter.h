#pragma once

#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/operations/RemoveListViewControllerDelegate.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class ActionTypeContextMenuController;
class OperationsManager;
class QWidget;
class SelectionInfo;
class SelectionInfoState;
class VLSelectionInfoPresenterImpl;

// The review and result sheet of one command: a window-modal sheet over the main window,
// queued with the window's other sheets, with the command's items, its buttons, the
// collection's count and size in its bottom bar, and its results. It passes the buttons on
// to the command's operations manager and answers the main menu's item commands on the
// sheet's selected row. The host window's menu items keep their keys in the sheet. Main
// thread only.
class RemoveListPresenter : public ReviewSheetPresenter, public RemoveListViewControllerDelegate {
public:
    // Called with an item's path for the Preview panel.
    using QuickLookHandler = std::function<void(const QByteArray& path)>;

    // The footer of the bottom bar shows `selectionInfo` (none: the footer stays hidden).
    RemoveListPresenter(std::shared_ptr<OperationsManager> model,
        ActionTypeContextMenuController* actionTypeMenuController,
        std::shared_ptr<SelectionInfo> selectionInfo, QWidget* hostWindow);
    ~RemoveListPresenter() override;

    // The collection's factory of sheets over `hostWindow`'s window.
    static std::function<std::shared_ptr<ReviewSheetPresenter>(const std::shared_ptr<OperationsManager>&,
        ActionTypeContextMenuController&, const std::shared_ptr<SelectionInfoState>&)>
    factoryFor(QWidget* hostWindow, QuickLookHandler quickLook = {});

    void setQuickLookHandler(QuickLookHandler handler) { m_quickLook = std::move(handler); }
    RemoveListViewController* viewController() const { return m_vc; }
    const std::shared_ptr<VLSelectionInfoPresenterImpl>& selectionInfoPresenter() const
    {
        return m_selectionInfoPresenter;
    }
    QDialog* sheet() const { return m_sheet; }
    const std::shared_ptr<OperationsManager>& model() const { return m_model; }

    bool presentAsSheet(std::function<void()> dismissed) override;
    bool isVisible() const override;
    void changeActionTypeTo(CollectionAction action) override;
    void startOperation() override;
    bool canPerformMainMenuAction(QAction* menuItem) override;
    void performMainMenuAction(QAction* menuItem) override;
    // The main menu's codes: 0 Show in file manager, 1 Preview, 2 Get Info; any other does
    // nothing.
    void performMainMenuAction(int code);
    void dismissSheet() override;

    void removeListViewControllerDidPressClose(RemoveListViewController& controller) override;
    void removeListViewControllerDidPressMainButton(RemoveListViewController& controller) override;
    void removeListViewControllerWantsQuickLookFor(
        RemoveListViewController& controller, const QByteArray& path) override;

private:
    // The sheet's queue ended it.
    void sheetDidEnd();

    // Tells the queue's handler that this presenter still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    const std::shared_ptr<VLSelectionInfoPresenterImpl> m_selectionInfoPresenter;
    const std::shared_ptr<OperationsManager> m_model;
    ActionTypeContextMenuController* const m_actionTypeMenuController;
    QPointer<QWidget> m_hostWindow;
    QPointer<QDialog> m_sheet;
    QPointer<RemoveListViewController> m_vc;
    std::function<void()> m_dismissed;
    QuickLookHandler m_quickLook;
};
