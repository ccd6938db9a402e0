#pragma once

#include "Space_Atlas/operations/ActionTypeContextMenuControllerListener.h"
#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "Space_Atlas/operations/OperationsManager.h"

#include "Space_Atlas/scan/FileSystemItem.h"

#include <functional>
#include <memory>
#include <vector>

class ActionTypeContextMenuController;
class CollectionAlerts;
class CollectionFooterController;
class CollectionModel;
class DestinationFolderChooser;
class DoCollectionCurrentOperationListener;
class DoCollectionDiagram;
class DoCollectionScanControl;
class QWidget;
class ReviewSheetPresenter;
class SelectionInfoState;

// The remove, move and copy commands on the Selected list's items, one at a time, each
// through an operations manager kept until the command and its review sheet are over; the
// results go back into the list and the tree. The main button doubles as the Start and
// Stop Scanning button. Main thread only.
class CollectionCommands : public CollectionAccessProtocol,
                           public ActionTypeContextMenuControllerListener,
                           public std::enable_shared_from_this<CollectionCommands> {
public:
    // Makes the review sheet of a command; its footer shows `selectionInfo`.
    using ReviewSheetFactory = std::function<std::shared_ptr<ReviewSheetPresenter>(
        const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& actionMenu,
        const std::shared_ptr<SelectionInfoState>& selectionInfo)>;

    CollectionCommands(std::shared_ptr<CollectionModel> model,
        std::shared_ptr<CollectionFooterController> footer, std::shared_ptr<CollectionAlerts> alerts,
        std::shared_ptr<ActionTypeContextMenuController> actionMenu);
    ~CollectionCommands() override;
    CollectionCommands(const CollectionCommands&) = delete;
    CollectionCommands& operator=(const CollectionCommands&) = delete;

    void setDiagram(std::weak_ptr<DoCollectionDiagram> diagram) { m_diagram = std::move(diagram); }
    void setCurrentOperationListener(std::weak_ptr<DoCollectionCurrentOperationListener> listener)
    {
        m_currentOperationListener = std::move(listener);
    }
    std::shared_ptr<DoCollectionCurrentOperationListener> currentOperationListener() const
    {
        return m_currentOperationListener.lock();
    }
    void setScanControl(std::weak_ptr<DoCollectionScanControl> control)
    {
        m_scanControl = std::move(control);
    }
    void setReviewSheetFactory(ReviewSheetFactory factory) { m_reviewSheetFactory = std::move(factory); }
    // The destination question of move and copy; the desktop's folder dialog when none is set.
    void setFolderChooser(std::shared_ptr<DestinationFolderChooser> chooser)
    {
        m_folderChooser = std::move(chooser);
    }
    // What every command's manager is given (its performers, its report when done); its
    // alerts are the collection's.
    void setOperationsServices(OperationsManager::Services services)
    {
        m_operationsServices = std::move(services);
    }

    // The main button runs the chosen action on every entry with the review sheet, or
    // starts or stops a scan when the shown root is not scanned or is being scanned.
    void onMainActionButtonPressed();
    void onChooseActionTypeButtonPressed(QWidget* button);
    // The diagram's and the lists' own commands on their items, without the review sheet.
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items);
    void doMoveFilesFromArray(const std::vector<ItemRef>& items);
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items);
    // With the sheet shown it follows the action and starts; else a new command with the sheet.
    void appMenuExecuteOperationWith(const std::vector<ItemRef>& items, CollectionAction action);
    // Nothing while a command exists.
    void performAction(CollectionAction action, const std::vector<ItemRef>& items, bool withUI);

    // Whether the program may quit now. The review sheet of a finished or unstarted command
    // closes; while a command runs the user is asked whether to stop it, and a stopped run
    // finishes only the item it is on (the program waits for it, PerformerQueues).
    bool applicationShouldTerminate();
    // The program quits without asking (the session ends, the process is told to): as when
    // the user chose to stop, the run finishes the item it is on and the sheet closes.
    void applicationMustTerminate();
    // A row of the sheet asks for the preview.
    void removeListPresenterWantsShowQuickLookFor(const QByteArray& path);
    // The list was emptied or filtered as a whole: an open command's items follow it.
    void collectionSelectionChanged();

    // A command runs (not only its sheet is open).
    bool isProcessingFiles() const { return m_operationsManager && m_operationsManager->isBusy(); }
    bool isReviewWindowVisible() const;
    const std::shared_ptr<OperationsManager>& operationsManager() const { return m_operationsManager; }
    // The sheet of the current command while it exists.
    const std::shared_ptr<ReviewSheetPresenter>& reviewSheet() const { return m_removeListPresenter; }

    // CollectionAccessProtocol.
    void setSelected(bool selected, FileSystemItem* item) override;
    std::optional<QUrl> askDestinationFolderForAction(CollectionAction action) override;
    void updateOnOperationComplete(const CreatedFiles& created, const QByteArrayList& removedPaths,
        const QByteArrayList& processedPaths) override;
    void operationModelShowUI(const std::shared_ptr<OperationsManager>& manager) override;
    void operationModelDidStartAction(CollectionAction action) override;
    void operationModelDidFinishWithUI(bool withUI) override;

    // ActionTypeContextMenuControllerListener.
    void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) override;

private:
    std::optional<QUrl> askFolderToOperation(CollectionAction action);
    void releaseOperation();

    std::shared_ptr<CollectionModel> m_model;
    std::shared_ptr<CollectionFooterController> m_footer;
    std::shared_ptr<CollectionAlerts> m_alerts;
    std::shared_ptr<ActionTypeContextMenuController> m_actionMenu;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
    std::weak_ptr<DoCollectionCurrentOperationListener> m_currentOperationListener;
    std::weak_ptr<DoCollectionScanControl> m_scanControl;
    std::shared_ptr<DestinationFolderChooser> m_folderChooser;
    ReviewSheetFactory m_reviewSheetFactory;
    OperationsManager::Services m_operationsServices;
    std::shared_ptr<OperationsManager> m_operationsManager;
    std::shared_ptr<ReviewSheetPresenter> m_removeListPresenter;
};
