/*
 * Carries a remove, move or copy command from the chosen items to the final report. A run starts
 * directly or after the collection has shown its UI; start() settles the destination, narrows the
 * items and hands them to a performer, which answers through the progress and completion
 * callbacks. Those callbacks post their changes of m_state and of the list model to the main
 * queue. The set of items that succeeded before the run is shared between start() and the
 * completion callback under m_runLock.
 */
#include "Space_Atlas/operations/OperationsManager.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationPerformer.h"
#include "Space_Atlas/operations/OperationPerformerBuilder.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/operations/UnifiedFileRemover.h"

#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include "VLCommonCocoaControls/VLAlert.h"
#include "platform/MainQueue.h"

#include <algorithm>

std::shared_ptr<OperationsManager> OperationsManager::create(const std::vector<ItemRef>& items,
    CollectionAction action, std::weak_ptr<CollectionAccessProtocol> collection, Services services)
{
    // Shared ownership is required: the posted blocks hold shared_from_this(), and the performer
    // is given weak_from_this().
    return std::make_shared<OperationsManager>(
        Private {}, items, action, std::move(collection), std::move(services));
}

OperationsManager::OperationsManager(Private, const std::vector<ItemRef>& items, CollectionAction action,
    std::weak_ptr<CollectionAccessProtocol> collection, Services services)
    : m_action(action)
    , m_collection(std::move(collection))
    , m_services(std::move(services))
{
    for (const ItemRef& item : items) {
        // Null references are skipped, so m_items can be shorter than the list passed in, or
        // empty.
        if (item)
            m_items.push_back(std::make_shared<OperationItem>(item, m_collection));
    }
}

OperationsManager::~OperationsManager() = default;

QString OperationsManager::destinationErrorMessage()
{
    return QStringLiteral("Operation perform error");
}

QString OperationsManager::destinationErrorInformative()
{
    return QStringLiteral("Couldn't create the destination path");
}

void OperationsManager::performOperationsWithUI(bool withUI)
{
    // The flag outlives this call: it decides whether the items' ticks count, and it is passed on
    // in the finish notices.
    m_performingWithUI = withUI;
    if (!withUI) {
        start();
        return;
    }
    // Nothing is started on this path; the run needs its own call to start().
    if (const auto collection = m_collection.lock())
        collection->operationModelShowUI(shared_from_this());
}

void OperationsManager::start()
{
    // One run at a time: a second performer would work on the same items.
    if (isBusy())
        return;
    // A run over no pending item would report success for nothing and drop the unticked
    // failed rows: the rows stay as they are and the user hears that nothing was done.
    if (!hasItemToPerform()) {
        showNothingToPerform();
        return;
    }
    m_state = OperationsManagerState::inProgress(0.0);
    updateViewRepresentationState();
    const std::shared_ptr<CollectionAccessProtocol> collection = m_collection.lock();
    if (collection)
        collection->operationModelDidStartAction(m_action);
    std::optional<QUrl> destination;
    // Asked for every action, removal included, so the collection must answer with a non-empty URL
    // for a removal too, or the run ends here.
    if (collection)
        destination = collection->askDestinationFolderForAction(m_action);
    // No value means the choice was cancelled or the collection is gone; an empty URL means the
    // folder could not be provided. Both put the state back to review, and m_items is still
    // untouched, so the command can be started again.
    if (!destination || destination->isEmpty()) {
        m_state = OperationsManagerState::review();
        updateViewRepresentationState();
        // The user cancelling the folder choice is no failure: the command ends without an alert.
        if (destination)
            showDestinationError();
        else
            finishWithoutDestination();
        return;
    }

    // A named local, because the reference below may bind to it and must stay valid until the
    // performer is built.
    const OperationPerformerBuilder standardBuilder(
        nullptr, UnifiedFileRemover::forEdition(SPACE_ATLAS_TARGET));
    const OperationPerformerBuilder& builder
        = m_services.performerBuilder ? *m_services.performerBuilder : standardBuilder;
    m_operationPerformer = builder.performer(m_action, *destination);
    // Unticked items leave the command for good here, which is why it waits until the destination
    // is settled. With A done, B failed and ticked, and C failed and unticked, a run with UI keeps
    // A and B.
    m_items = itemsToPerform();
    {
        // Filled before the performer starts, since item states can change from then on. In the
        // example above it holds only A. The raw pointers serve as identities; m_items keeps the
        // objects alive.
        std::lock_guard lock(m_runLock);
        m_succeededBeforeRun.clear();
        for (const std::shared_ptr<OperationItem>& item : m_items) {
            if (item->state().isSuccess())
                m_succeededBeforeRun.insert(item.get());
        }
    }
    if (m_operationPerformer)
        m_operationPerformer->performWithItems(m_items, weak_from_this());
}

std::vector<std::shared_ptr<OperationItem>> OperationsManager::itemsToPerform() const
{
    std::vector<std::shared_ptr<OperationItem>> kept;
    for (const std::shared_ptr<OperationItem>& item : m_items) {
        // Finished items stay so that the result still lists them. Ticks matter only with UI;
        // without it every item is kept.
        if (item->state().isSuccess() || !m_performingWithUI || item->isSelected())
            kept.push_back(item);
    }
    return kept;
}

bool OperationsManager::hasItemToPerform() const
{
    const std::vector<std::shared_ptr<OperationItem>> kept = itemsToPerform();
    // Finished items alone don't justify a run: if only A from an earlier run is kept, the answer
    // is false.
    return std::any_of(kept.begin(), kept.end(),
        [](const std::shared_ptr<OperationItem>& item) { return !item->state().isSuccess(); });
}

void OperationsManager::showNothingToPerform()
{
    platform::MainQueue::async([self = shared_from_this()] {
        // A supplied factory takes precedence over the standard alert. If it returns null the
        // message is skipped, but the steps after it still run.
        const AlertFactory& factory = self->m_services.alertFactory;
        if (const std::shared_ptr<VLAlert> alert = factory ? factory() : VLAlert::create()) {
            alert->setMessageText(nothingToPerformMessage(self->m_action));
            alert->setInformativeText(RemoveListViewControllerLocalizable::nothingToPerformInformative());
            alert->runModal();
        }
        // A command without its sheet has nothing left to show.
        if (!self->m_performingWithUI) {
            if (const auto collection = self->m_collection.lock())
                collection->operationModelDidFinishWithUI(false);
        }
    });
}

QString OperationsManager::nothingToPerformMessage(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return RemoveListViewControllerLocalizable::nothingToRemoveMessage();
    case CollectionAction::move:
        return RemoveListViewControllerLocalizable::nothingToMoveMessage();
    case CollectionAction::copy:
        return RemoveListViewControllerLocalizable::nothingToCopyMessage();
    }
    // Reached only by a value outside the enumerators.
    return {};
}

void OperationsManager::showDestinationError()
{
    platform::MainQueue::async([self = shared_from_this()] {
        const AlertFactory& factory = self->m_services.alertFactory;
        if (const std::shared_ptr<VLAlert> alert = factory ? factory() : VLAlert::create()) {
            alert->setMessageText(destinationErrorMessage());
            alert->setInformativeText(destinationErrorInformative());
            alert->runModal();
        }
        // Sent after the alert, so the collection doesn't end the command while the message is
        // still to be shown.
        if (const auto collection = self->m_collection.lock())
            collection->operationModelDidFinishWithUI(self->m_performingWithUI);
    });
}

void OperationsManager::finishWithoutDestination()
{
    // Ends the command with the same notice as showDestinationError(), also from the main queue,
    // so the collection is told in the same way on both paths.
    platform::MainQueue::async([self = shared_from_this()] {
        if (const auto collection = self->m_collection.lock())
            collection->operationModelDidFinishWithUI(self->m_performingWithUI);
    });
}

void OperationsManager::updateViewRepresentationState()
{
    platform::MainQueue::async([self = shared_from_this()] {
        // Reads m_state when the block runs, not when it was posted, so a delayed block shows the
        // newest state and not an outdated one.
        if (self->m_viewRepresentation)
            self->m_viewRepresentation->setState(self->m_state);
    });
}

std::shared_ptr<OperationsListViewRepresentation> OperationsManager::getViewRepresentation()
{
    // Built on first demand from the current items. Until then the updates elsewhere skip the
    // model, and they lose nothing, because state and action are copied in here. No listener is
    // attached yet, so these two setters notify nobody.
    if (!m_viewRepresentation) {
        m_viewRepresentation = std::make_shared<OperationsListViewRepresentation>(m_items);
        m_viewRepresentation->setState(m_state);
        m_viewRepresentation->setAction(m_action);
    }
    return m_viewRepresentation;
}

void OperationsManager::onSelectionChanged()
{
    if (!m_viewRepresentation)
        return;
    // Tells the listener directly instead of rebuilding: the ticks don't affect the grouping, and
    // a rebuild would replace the groups with new, expanded ones.
    if (const auto listener = m_viewRepresentation->listener().lock())
        listener->representationItemsChanged();
}

void OperationsManager::actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller)
{
    // The next start() uses this action for the folder question and the performer.
    m_action = controller.action();
    if (m_viewRepresentation)
        m_viewRepresentation->setAction(m_action);
}

void OperationsManager::operationPerformerDidUpdateProgress(OperationPerformer*, double progress)
{
    platform::MainQueue::async([self = shared_from_this(), progress] {
        self->m_state = OperationsManagerState::inProgress(progress);
        // Posts a second block. If the completion block runs in between, that second block reads
        // the completed state, so old progress doesn't cover the result.
        self->updateViewRepresentationState();
    });
}

void OperationsManager::operationPerformerDidCompleteItems(
    const std::vector<std::shared_ptr<OperationItem>>& items, const QByteArrayList& removedPaths,
    const QByteArrayList& processedPaths)
{
    std::int64_t failedCount = 0;
    std::int64_t warningCount = 0;
    std::int64_t successCount = 0;
    std::int64_t removedSize = 0;
    CollectionAccessProtocol::CreatedFiles created;
    {
        // Guards m_succeededBeforeRun, which start() fills, for the whole pass.
        std::lock_guard lock(m_runLock);
        for (const std::shared_ptr<OperationItem>& item : items) {
            const OperationResult result = item->state();
            if (result.isFailed()) {
                ++failedCount;
                continue;
            }
            // An item neither failed nor done enters no count. Three successes, one of them with a
            // warning, one failure and one untouched item give 3, 1 and 1 for success, warning and
            // failed.
            if (!result.isSuccess())
                continue;
            if (result.warning())
                ++warningCount;
            ++successCount;
            // Sizes of items done in earlier runs are added too when they are in the list, so the
            // total covers the command and not just the last run.
            removedSize += std::int64_t(item->resultSize());
            // An item done in an earlier run is already in its folder's tree.
            if (m_succeededBeforeRun.count(item.get()))
                continue;
            const std::optional<CopiedFileItem> copy = item->copyItem();
            const std::optional<QUrl> folder = item->destFolderUrl();
            // Such an item stays in the totals but adds nothing to the created files.
            if (!copy || !folder)
                continue;
            // Groups copies by folder in order of first appearance: copies 1, 2 and 3 into folders
            // X, Y and X give X with 1 and 3, then Y with 2. The search is linear in the number of
            // folders.
            auto entry = std::find_if(created.begin(), created.end(),
                [&](const auto& existing) { return existing.first == *folder; });
            if (entry == created.end())
                entry = created.insert(created.end(), { *folder, {} });
            entry->second.push_back(*copy);
        }
    }

    // The totals are captured by value and self keeps the manager alive, so the block doesn't
    // depend on the performer's lists still existing.
    platform::MainQueue::async([self = shared_from_this(), failedCount, warningCount, successCount,
                                   removedSize, created = std::move(created), removedPaths, processedPaths] {
        self->m_state = OperationsManagerState::completed(successCount, removedSize, failedCount);
        if (self->m_viewRepresentation) {
            self->m_viewRepresentation->setState(self->m_state);
            // The rows come from m_items, as narrowed by start(), not from the list passed to this
            // callback.
            self->m_viewRepresentation->update(self->m_state, self->m_items,
                self->m_operationPerformer
                    ? std::optional<QUrl>(self->m_operationPerformer->destinationFolder())
                    : std::nullopt);
        }
        const std::shared_ptr<CollectionAccessProtocol> collection = self->m_collection.lock();
        // The collection takes in the created and removed files before it is asked to show UI or
        // told that the command finished.
        if (collection)
            collection->updateOnOperationComplete(created, removedPaths, processedPaths);
        // A run without UI stays quiet unless something went wrong: four successes with one
        // warning are enough to bring up the UI. The flag is changed first, so the finish notice
        // below reports a command with UI.
        if (!self->m_performingWithUI && (failedCount > 0 || warningCount > 0)) {
            self->m_performingWithUI = true;
            if (collection)
                collection->operationModelShowUI(self);
        }
        if (collection)
            collection->operationModelDidFinishWithUI(self->m_performingWithUI);
        // The first argument is true when nothing failed, warnings notwithstanding; the second
        // tells whether the command had items.
        if (self->m_services.completionReport)
            self->m_services.completionReport(failedCount == 0, !self->m_items.empty());
        // A removal is reported here in addition to the general report above, with the same
        // values.
        if (self->m_services.removalReport && self->m_action == CollectionAction::remove)
            self->m_services.removalReport(failedCount == 0, !self->m_items.empty());
    });
}
