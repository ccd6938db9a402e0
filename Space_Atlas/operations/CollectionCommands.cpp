/*
 * Starts commands on the collected items and answers the operations manager's questions while one
 * runs. There is one command at a time: performAction does nothing while m_operationsManager is
 * set, and releaseOperation clears it together with the sheet's presenter. A command with a sheet
 * is let go when the sheet closes, one without when the manager reports its end. Diagram, scan
 * control and operation listener are held weakly and locked at each use, so each may be gone.
 */
#include "Space_Atlas/operations/CollectionCommands.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionAlerts.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionScanControl.h"
#include "Space_Atlas/operations/FileDialogFolderChooser.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"

#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "platform/LocalPath.h"

#include <QFile>

CollectionCommands::CollectionCommands(std::shared_ptr<CollectionModel> model,
    std::shared_ptr<CollectionFooterController> footer, std::shared_ptr<CollectionAlerts> alerts,
    std::shared_ptr<ActionTypeContextMenuController> actionMenu)
    : m_model(std::move(model))
    , m_footer(std::move(footer))
    , m_alerts(std::move(alerts))
    , m_actionMenu(std::move(actionMenu))
{
}

CollectionCommands::~CollectionCommands() = default;

// MARK: starting

void CollectionCommands::onMainActionButtonPressed()
{
    const auto diagram = m_diagram.lock();
    const bool scanning = diagram && diagram->isProcessingVolume();
    const bool showsScanningRoot = diagram && diagram->isSelectedScanningRoot();
    // The button acts on the scan unless the diagram shows a scanned root that is not the one
    // being scanned. A missing diagram counts as nothing scanned and leads to a start.
    if (!diagram || !diagram->isRootScanned() || showsScanningRoot) {
        m_footer->hideActionBox();
        const auto scanControl = m_scanControl.lock();
        if (!scanControl)
            return;
        // Not scanning starts a scan, and scanning with the scanning root selected stops it. With
        // another, unscanned root selected during a scan, neither branch runs and the press has no
        // effect.
        if (!scanning)
            scanControl->startAction();
        else if (showsScanningRoot)
            scanControl->stopAction();
        return;
    }
    performAction(m_actionMenu->action(), m_model->items(), true);
}

void CollectionCommands::onChooseActionTypeButtonPressed(QWidget* button)
{
    m_actionMenu->showContextMenuForView(button);
}

void CollectionCommands::doDeleteItemsToTrash(const std::vector<ItemRef>& items)
{
    // The three direct commands take the caller's items and a fixed action, so neither the
    // collected list nor the stored choice matters, and they ask for no sheet.
    performAction(CollectionAction::remove, items, false);
}

void CollectionCommands::doMoveFilesFromArray(const std::vector<ItemRef>& items)
{
    performAction(CollectionAction::move, items, false);
}

void CollectionCommands::doCopyFilesToFolderForItems(const std::vector<ItemRef>& items)
{
    performAction(CollectionAction::copy, items, false);
}

void CollectionCommands::appMenuExecuteOperationWith(
    const std::vector<ItemRef>& items, CollectionAction action)
{
    // With a sheet in view the running command is reused: the passed items are ignored, and the
    // action is changed before the start so that the start uses it.
    if (isReviewWindowVisible()) {
        // Keep the presenter alive through a start that may end the command.
        const std::shared_ptr<ReviewSheetPresenter> presenter = m_removeListPresenter;
        presenter->changeActionTypeTo(action);
        presenter->startOperation();
        return;
    }
    performAction(action, items, true);
}

void CollectionCommands::performAction(
    CollectionAction action, const std::vector<ItemRef>& items, bool withUI)
{
    // A second request is dropped without a notice; a caller that wants to explain the refusal
    // must do so itself.
    if (m_operationsManager)
        return;
    // Completed on a copy, so the fallback factory does not get stored in m_operationsServices.
    OperationsManager::Services services = m_operationsServices;
    if (!services.alertFactory)
        services.alertFactory = m_alerts->factory();
    // The manager gets a weak pointer because this object owns it; a strong one would keep both
    // alive. shared_from_this() needs this object to be owned by a shared_ptr and throws
    // otherwise.
    m_operationsManager = OperationsManager::create(
        items, action, std::weak_ptr<CollectionAccessProtocol>(shared_from_this()), std::move(services));
    m_actionMenu->addWithListener(
        std::weak_ptr<ActionTypeContextMenuControllerListener>(m_operationsManager));
    // The manager may finish, and be let go, before this returns.
    const std::shared_ptr<OperationsManager> manager = m_operationsManager;
    // Called after the member is set, because callbacks such as operationModelShowUI compare their
    // manager with m_operationsManager.
    manager->performOperationsWithUI(withUI);
}

void CollectionCommands::actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController&)
{
    // A running command needs nothing more from here: its manager was added as a listener of the
    // same menu in performAction.
    m_footer->updatePreviewsInCollection();
    // Without a command the choice starts one at once, as the main button would.
    if (!m_operationsManager)
        onMainActionButtonPressed();
}

// MARK: the running command

bool CollectionCommands::applicationShouldTerminate()
{
    // The question comes up only while files are processed; declining it returns false and nothing
    // has been stopped yet.
    if (isProcessingFiles() && !m_alerts->askToStopCommandForQuit())
        return false;
    applicationMustTerminate();
    return true;
}

void CollectionCommands::applicationMustTerminate()
{
    if (isProcessingFiles()) {
        // Only the start of further items is stopped here. After the event loop, main checks
        // startsItems() and, if it is false, waits for the queues to become idle.
        PerformerQueues::stopStartingItems();
        return;
    }
    // Kept alive through the dismissal, which lets the command go.
    if (const std::shared_ptr<ReviewSheetPresenter> presenter = m_removeListPresenter)
        presenter->dismissSheet();
}

void CollectionCommands::removeListPresenterWantsShowQuickLookFor(const QByteArray& path)
{
    if (path.isEmpty())
        return;
    if (const auto scanControl = m_scanControl.lock())
        scanControl->showPreviewForPath(path);
}

void CollectionCommands::collectionSelectionChanged()
{
    if (m_operationsManager)
        m_operationsManager->onSelectionChanged();
}

bool CollectionCommands::isReviewWindowVisible() const
{
    return m_removeListPresenter && m_removeListPresenter->isVisible();
}

// MARK: the operations manager's questions

void CollectionCommands::setSelected(bool selected, FileSystemItem* item)
{
    if (item)
        m_model->setSelected(selected, item->ref());
}

std::optional<QUrl> CollectionCommands::askDestinationFolderForAction(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        // Remove asks the user nothing. The Trash path is a QString and is encoded to the file
        // system's bytes before it becomes an address.
        return LocalPath::url(QFile::encodeName(PathsGenerator::GetInstance().buildTrashDirectory()));
    case CollectionAction::move:
    case CollectionAction::copy:
        return askFolderToOperation(action);
    }
    return std::nullopt;
}

std::optional<QUrl> CollectionCommands::askFolderToOperation(CollectionAction action)
{
    // Made at first need and kept for later questions; a chooser that is already set is used as it
    // is.
    if (!m_folderChooser)
        m_folderChooser = std::make_shared<FileDialogFolderChooser>();
    const QString message = action == CollectionAction::copy
        ? DoCollectionControllerLocalizable::selectFolderToCopyFiles()
        : DoCollectionControllerLocalizable::selectFolderToMoveFiles();
    // Repeats until the folder is acceptable or the user gives up. If /a is collected and the user
    // picks /a, the alert appears: Choose opens the dialog again, Cancel ends with no folder.
    for (;;) {
        const std::optional<QUrl> chosen
            = m_folderChooser->chooseFolder(message, DoCollectionControllerLocalizable::selectButtonTitle());
        // An address that is not a local file is treated like a cancelled dialog.
        if (!chosen || !chosen->isLocalFile())
            return std::nullopt;
        // The folder the user picked becomes bytes here, once.
        const QByteArray path = LocalPath::fromUrl(*chosen);
        if (!m_model->isFolderInCollection(path))
            return chosen;
        if (!m_alerts->askForAnotherDestination(action, path))
            return std::nullopt;
    }
}

void CollectionCommands::updateOnOperationComplete(
    const CreatedFiles& created, const QByteArrayList& removedPaths, const QByteArrayList& processedPaths)
{
    // Done before the diagram is looked up, so the list loses its processed items even when no
    // diagram is left. The processed paths leave the list; the removed paths leave the tree.
    m_model->cleanRemovedFilesFromCollection(processedPaths);
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    bool changed = diagram->updateAllAfterRemovingFiles(removedPaths);
    // The update stands left of || so that it runs for each folder. With the operands swapped, the
    // first change would skip the updates of the remaining folders.
    for (const auto& [folder, items] : created)
        changed = diagram->updateAllAfterCreatingFiles(items, folder) || changed;
    if (changed)
        diagram->startCutAnimation();
}

void CollectionCommands::operationModelShowUI(const std::shared_ptr<OperationsManager>& manager)
{
    // The listener hears of the review window before one is made, so this call does not prove that
    // a sheet will appear.
    if (const auto listener = m_currentOperationListener.lock())
        listener->onCollectionWillShowReviewWindow();
    if (!manager)
        return;
    // A command whose sheet cannot be shown could never be closed: let it go unless it runs.
    const auto noSheet = [this, &manager] {
        if (m_operationsManager == manager && !manager->isBusy())
            releaseOperation();
    };
    // No factory and a factory that returns null end the same way, in noSheet().
    std::shared_ptr<ReviewSheetPresenter> presenter = m_reviewSheetFactory
        ? m_reviewSheetFactory(manager, *m_actionMenu, m_footer->selectionInfo())
        : nullptr;
    if (!presenter) {
        noSheet();
        return;
    }
    // Set before presenting, since the closing callback compares itself with this member and would
    // otherwise not let the command go.
    m_removeListPresenter = presenter;
    const std::weak_ptr<CollectionCommands> weakSelf = weak_from_this();
    const std::weak_ptr<ReviewSheetPresenter> weakPresenter = presenter;
    // Both captures are weak: a presenter that keeps this callback must not keep itself alive
    // through it, and the sheet may outlive this object.
    const bool shown = presenter->presentAsSheet([weakSelf, weakPresenter] {
        const auto self = weakSelf.lock();
        // Only the sheet of the current command lets it go.
        if (self && self->m_removeListPresenter && self->m_removeListPresenter == weakPresenter.lock())
            self->releaseOperation();
    });
    if (!shown) {
        // Presenting may already have run the callback or brought in another presenter, so the
        // member is cleared only if it is still this one.
        if (m_removeListPresenter == presenter)
            m_removeListPresenter.reset();
        noSheet();
    }
}

void CollectionCommands::operationModelDidStartAction(CollectionAction action)
{
    if (const auto listener = m_currentOperationListener.lock())
        listener->doCollectionDidChangeOperationStateTo(operationStateForAction(action));
}

void CollectionCommands::operationModelDidFinishWithUI(bool withUI)
{
    // Let go before the listener is told, so a command started from that call is not turned away
    // by performAction. With a sheet the manager stays for the results, until the sheet closes.
    if (!withUI)
        releaseOperation();
    if (const auto listener = m_currentOperationListener.lock())
        listener->doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::none);
    // With a sheet this is the footer's only update here; without one it repeats the update in
    // releaseOperation, now after the listener has run.
    m_footer->updateState();
}

void CollectionCommands::releaseOperation()
{
    // May drop the last owner of the manager or presenter, so callers that still use one hold
    // their own shared_ptr, as performAction does. The footer is updated last, when no command is
    // set any more.
    m_operationsManager.reset();
    m_removeListPresenter.reset();
    m_footer->updateState();
}
