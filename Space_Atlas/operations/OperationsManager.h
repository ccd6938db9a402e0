#pragma once

#include "Space_Atlas/operations/ActionTypeContextMenuControllerListener.h"
#include "Space_Atlas/operations/OperationPerformerListener.h"
#include "Space_Atlas/operations/OperationsManagerState.h"
#include "Space_Atlas/scan/CollectionAction.h"

#include "Space_Atlas/scan/FileSystemItem.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class CollectionAccessProtocol;
class OperationItem;
class OperationPerformerBuilder;
class OperationsListViewRepresentation;
class VLAlert;

// Runs one remove, move or copy command over the collected items: makes an operation item
// per tree item, shows the review sheet or starts at once, asks the collection for the
// destination, drives a new performer for every run, counts the results, hands the changed
// paths to the collection for the tree, opens the result sheet when a run without it ended
// with failures or renamed items, and reports the finished command.
//
// The sheet reads the command through the list model (getViewRepresentation), whose
// listener hears every change of state and rows; start() runs the command again after a
// run (Retry: succeeded items stay and are left alone, unchecked failed ones are dropped).
//
// Threads: every entry point runs on the main thread except the two performer reports,
// which come on the performer's progress queue; everything they change is handed to the
// main thread, in order.
class QWidget;

class OperationsManager : public OperationPerformerListener,
                          public ActionTypeContextMenuControllerListener,
                          public std::enable_shared_from_this<OperationsManager> {
    struct Private { };

public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;
    // After every run: whether no item failed, and whether the command held any item.
    using CompletionReport = std::function<void(bool success, bool containsRegularFiles)>;
    // The result sheet's own report when a run it shows ends: whether no item failed, and the
    // window the sheet is in.
    using SheetReport = std::function<void(bool success, QWidget* window)>;

    struct Services {
        std::shared_ptr<OperationPerformerBuilder> performerBuilder; // the real performers when none
        AlertFactory alertFactory; // the application's alerts when none
        CompletionReport completionReport; // nobody is told when none
        CompletionReport removalReport; // the same, after removals only
        SheetReport sheetReport; // nobody is told when none
    };

    static std::shared_ptr<OperationsManager> create(const std::vector<ItemRef>& items,
        CollectionAction action, std::weak_ptr<CollectionAccessProtocol> collection, Services services = {});
    OperationsManager(Private, const std::vector<ItemRef>& items, CollectionAction action,
        std::weak_ptr<CollectionAccessProtocol> collection, Services services);
    ~OperationsManager() override;

    const std::vector<std::shared_ptr<OperationItem>>& items() const { return m_items; }
    const Services& services() const { return m_services; }
    const OperationsManagerState& state() const { return m_state; }
    CollectionAction action() const { return m_action; }
    bool performingWithUI() const { return m_performingWithUI; }
    // While a run is in progress: from start() until its completion or the missing
    // destination.
    bool isBusy() const { return m_state.kind == OperationsManagerState::Kind::inProgress; }

    // With the sheet the collection is only asked to show it, and nothing runs until
    // start(); without it the command starts at once.
    void performOperationsWithUI(bool withUI);
    void start();
    // The sheet's list model, made on first call.
    std::shared_ptr<OperationsListViewRepresentation> getViewRepresentation();
    // The collection's content changed: the sheet redraws its rows.
    void onSelectionChanged();

    // ActionTypeContextMenuControllerListener.
    void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) override;

    // OperationPerformerListener (on the performer's progress queue).
    void operationPerformerDidUpdateProgress(OperationPerformer* performer, double progress) override;
    void operationPerformerDidCompleteItems(const std::vector<std::shared_ptr<OperationItem>>& items,
        const QByteArrayList& removedPaths, const QByteArrayList& processedPaths) override;

    // Texts of the alert after a destination that could not be formed (not after a cancel).
    static QString destinationErrorMessage();
    static QString destinationErrorInformative();
    // The alert's message when a start finds no ticked item left to act on.
    static QString nothingToPerformMessage(CollectionAction action);

private:
    std::vector<std::shared_ptr<OperationItem>> itemsToPerform() const;
    // Whether a run would act on anything: an item kept for it that has not succeeded yet.
    bool hasItemToPerform() const;
    void showNothingToPerform();
    void updateViewRepresentationState();
    void showDestinationError();
    void finishWithoutDestination();

    std::vector<std::shared_ptr<OperationItem>> m_items;
    OperationsManagerState m_state = OperationsManagerState::review();
    CollectionAction m_action;
    std::weak_ptr<CollectionAccessProtocol> m_collection;
    bool m_performingWithUI = false;
    std::shared_ptr<OperationPerformer> m_operationPerformer;
    std::shared_ptr<OperationsListViewRepresentation> m_viewRepresentation;
    const Services m_services;

    // The items that had succeeded before the current run; their records already reached the
    // tree, so the run's completion does not hand them over again. Written on the main thread
    // before the run starts, read on the progress queue at its end.
    std::mutex m_runLock;
    std::set<const OperationItem*> m_succeededBeforeRun;
};
