/*
 * Drives an operations manager through whole runs with its collaborators replaced by scripted
 * ones: performer, performer builder, collection, alerts and reports. The manager asks the builder
 * for a performer, the test then reports progress or completion through it from a second thread,
 * and the outcome is read from the manager, its list model and the recorded calls. Results reach
 * the main thread through its queue, so events must be processed before they can be checked. The
 * tests cover normal completion, runs that end for want of a destination, and changes made from
 * the menu.
 */
#include "ItemsForPaths.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "Space_Atlas/operations/OperationPerformer.h"
#include "Space_Atlas/operations/OperationPerformerBuilder.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/operations/OperationsManager.h"
#include "Space_Atlas/operations/VLError.h"
#include "VLCommonCocoaControls/AnsweringAlert.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// A performer that does nothing until the test reports for it, from another thread as
// the progress queue would.
class ScriptedPerformer : public OperationPerformer {
public:
    explicit ScriptedPerformer(QUrl destination)
        : m_destination(std::move(destination))
    {
    }
    // Starts no work: it keeps the items and the listener so that the test can set results and
    // report when it chooses.
    void performWithItems(std::vector<std::shared_ptr<OperationItem>> given,
        std::weak_ptr<OperationPerformerListener> listener) override
    {
        items = std::move(given);
        m_listener = std::move(listener);
    }
    std::weak_ptr<OperationPerformerListener> listener() const override { return m_listener; }
    void setListener(std::weak_ptr<OperationPerformerListener> listener) override { m_listener = listener; }
    QUrl destinationFolder() const override { return m_destination; }

    // Delivers one report on a fresh thread and returns when its effects have reached the main
    // thread. Joining first ensures that the report has finished and posted its work, and lets the
    // thread use the caller's variables by reference. If the listener is gone, the report is
    // silently skipped.
    void reportFromQueue(const std::function<void(OperationPerformerListener&)>& report)
    {
        std::thread queue([&] {
            if (const auto listener = m_listener.lock())
                report(*listener);
        });
        queue.join();
        // The state reaches the sheet's model one main-queue hop after the manager.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::vector<std::shared_ptr<OperationItem>> items;

private:
    QUrl m_destination;
    std::weak_ptr<OperationPerformerListener> m_listener;
};

// Hands out scripted performers and remembers the latest, which is the test's way to reach the
// performer inside the manager. A null pointer there proves that no performer was ever requested.
class ScriptedBuilder : public OperationPerformerBuilder {
public:
    std::shared_ptr<OperationPerformer> performer(CollectionAction, const QUrl& destination) const override
    {
        last = std::make_shared<ScriptedPerformer>(destination);
        return last;
    }
    // Mutable because the interface's factory method is const.
    mutable std::shared_ptr<ScriptedPerformer> last;
};

// Writes a word for each callback into one list, which makes the order of the manager's calls
// testable. Selection is passed on to the item without being recorded, and the processed paths of
// a completion are dropped.
class RecordingCollection : public CollectionAccessProtocol {
public:
    void setSelected(bool selected, FileSystemItem* item) override { item->setCollected(selected); }
    std::optional<QUrl> askDestinationFolderForAction(CollectionAction) override
    {
        calls << "ask";
        return destination;
    }
    void updateOnOperationComplete(
        const CreatedFiles& created, const QByteArrayList& removedPaths, const QByteArrayList&) override
    {
        calls << "results";
        lastCreated = created;
        lastRemoved.clear();
        for (const QByteArray& path : removedPaths)
            lastRemoved << QFile::decodeName(path);
    }
    void operationModelShowUI(const std::shared_ptr<OperationsManager>&) override { calls << "sheet"; }
    void operationModelDidStartAction(CollectionAction) override { calls << "started"; }
    void operationModelDidFinishWithUI(bool withUI) override
    {
        calls << (withUI ? "finished, sheet" : "finished");
    }

    // Three answers are possible: a usable folder, an empty URL for a destination that could not
    // be formed, and no value for a cancelled choice.
    std::optional<QUrl> destination = QUrl::fromLocalFile("/dest");
    QStringList calls;
    CreatedFiles lastCreated;
    QStringList lastRemoved;
};

class RecordingRepresentation : public OperationsListViewRepresentationListener {
public:
    explicit RecordingRepresentation(OperationsListViewRepresentation& model)
        : m_model(model)
    {
    }
    // Reads the model during the callback, so a recorded state also proves that the model had
    // changed before it told its listener.
    void representationStateChanged() override { states.push_back(m_model.state()); }
    void representationItemsChanged() override { ++itemChanges; }
    std::vector<OperationsManagerState> states;
    int itemChanges = 0;

private:
    // A plain reference: the model has to outlive this listener's use, which the tests ensure by
    // holding the model themselves.
    OperationsListViewRepresentation& m_model;
};

struct ManagerFixture : ::testing::Test {
    ItemsForPaths make;
    std::shared_ptr<RecordingCollection> collection = std::make_shared<RecordingCollection>();
    std::shared_ptr<ScriptedBuilder> builder = std::make_shared<ScriptedBuilder>();
    std::shared_ptr<AnsweringAlert::Script> alerts = std::make_shared<AnsweringAlert::Script>();
    std::vector<std::pair<bool, bool>> reports;
    std::vector<std::pair<bool, bool>> removalReports;

    // The recorded alerts hold their script.
    ~ManagerFixture() override { alerts->shown.clear(); }

    // Builds a manager over items of 100 bytes each, so byte totals are easy to derive from
    // counts. The report callbacks capture the fixture, which must therefore outlive any call to
    // them.
    std::shared_ptr<OperationsManager> manager(const QStringList& paths, CollectionAction action)
    {
        std::vector<ItemRef> refs;
        for (const QString& path : paths)
            refs.push_back(make.item(path, 100)->systemItem());
        OperationsManager::Services services;
        services.performerBuilder = builder;
        services.alertFactory = AnsweringAlert::factory(alerts);
        services.completionReport
            = [this](bool success, bool regular) { reports.emplace_back(success, regular); };
        services.removalReport
            = [this](bool success, bool regular) { removalReports.emplace_back(success, regular); };
        return OperationsManager::create(refs, action, collection, services);
    }
};

// Counting happens on the performer's queue, everything else on the main thread in order.
TEST_F(ManagerFixture, CompletionCountsResultsAndTellsTheCollectionInOrder)
{
    const auto command = manager({ "/data/a", "/data/b", "/data/c", "/data/d" }, CollectionAction::copy);
    const auto model = command->getViewRepresentation();
    const auto sheet = std::make_shared<RecordingRepresentation>(*model);
    model->setListener(sheet);

    // Starting without the sheet goes straight to the collection: it is told of the start and
    // asked for a folder before a performer is made.
    command->performOperationsWithUI(false);
    EXPECT_EQ(collection->calls, (QStringList { "started", "ask" }));
    ASSERT_TRUE(builder->last);
    ScriptedPerformer& performer = *builder->last;
    ASSERT_EQ(performer.items.size(), 4u);
    performer.reportFromQueue([&](OperationPerformerListener& listener) {
        listener.operationPerformerDidUpdateProgress(&performer, 0.5);
    });
    EXPECT_EQ(command->state(), OperationsManagerState::inProgress(0.5));
    EXPECT_EQ(sheet->states.back(), OperationsManagerState::inProgress(0.5));

    const auto& items = performer.items;
    items[0]->updateState(OperationResult::success(), QUrl::fromLocalFile("/dest/a"));
    items[1]->updateState(OperationResult::failed(VLError::error(5)));
    // A success with a warning still counts as a success, and its new name must come from the
    // result's URL, not from the source.
    items[2]->updateState(OperationResult::success(WarningMessage("renamed", "c became c 2")),
        QUrl::fromLocalFile("/dest/c 2"));
    // d stays unprocessed: neither a success nor a failure.
    sheet->itemChanges = 0;
    // The removed path is deliberately not one of the items, which shows that the list is handed
    // on as reported and not rebuilt from the results.
    performer.reportFromQueue([&](OperationPerformerListener& listener) {
        listener.operationPerformerDidCompleteItems(items, { "/data/gone" }, { "/data/a", "/data/c" });
    });

    // Two successes of 100 bytes give 200, with one failure; d adds to none of the three numbers.
    EXPECT_EQ(command->state(), OperationsManagerState::completed(2, 200, 1));
    EXPECT_EQ(model->state(), command->state());
    EXPECT_EQ(model->destinationFolder(), QUrl::fromLocalFile("/dest"));
    EXPECT_EQ(sheet->itemChanges, 1);
    // The collection gets the results before the sheet is shown, and the finish comes last. The
    // run began without a sheet but ends with one, so the finish reports it too.
    EXPECT_EQ(collection->calls, (QStringList { "started", "ask", "results", "sheet", "finished, sheet" }));
    // Both copies landed in the same folder, so they share one entry that lists their names in
    // item order.
    ASSERT_EQ(collection->lastCreated.size(), 1u);
    EXPECT_EQ(collection->lastCreated[0].first, QUrl::fromLocalFile("/dest"));
    ASSERT_EQ(collection->lastCreated[0].second.size(), 2u);
    EXPECT_EQ(collection->lastCreated[0].second[0].getName(), "a");
    EXPECT_EQ(collection->lastCreated[0].second[1].getName(), "c 2");
    EXPECT_EQ(collection->lastRemoved, QStringList { "/data/gone" });
    EXPECT_TRUE(command->performingWithUI());
    // One failure is enough to make the whole run report no success, despite two copied items.
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>> { { false, true } }));
}

// Only removals reach the removal report, a failed one too.
TEST_F(ManagerFixture, TheRemovalReportHearsOfRemovalsOnly)
{
    for (const CollectionAction action : { CollectionAction::copy, CollectionAction::move, CollectionAction::remove }) {
        const auto command = manager({ "/data/a" }, action);
        command->performOperationsWithUI(false);
        ASSERT_TRUE(builder->last);
        // Looked up anew in each round, because every run gets its own performer and the builder
        // keeps just the latest.
        ScriptedPerformer& performer = *builder->last;
        const auto items = performer.items;
        items[0]->updateState(OperationResult::failed(VLError::error(5)));
        performer.reportFromQueue([&](OperationPerformerListener& listener) {
            listener.operationPerformerDidCompleteItems(items, {}, {});
        });
    }
    // Three failed runs give three completion reports, but a single removal report.
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(removalReports, (std::vector<std::pair<bool, bool>> { { false, true } }));
}

TEST_F(ManagerFixture, MissingDestinationEndsInTheAlertAndReviewACancelQuietly)
{
    // A destination that could not be formed is an error the user is told of; a cancelled
    // folder choice just ends the run.
    for (const bool cancelled : { false, true }) {
        SCOPED_TRACE(cancelled ? "cancelled" : "missing");
        collection->calls.clear();
        alerts->shown.clear();
        if (cancelled)
            collection->destination.reset();
        else
            collection->destination = QUrl();
        const auto command = manager({ "/data/a" }, CollectionAction::move);
        // With the sheet requested, the call merely shows it. The collection hears of the start
        // and is asked for a folder once start is called.
        command->performOperationsWithUI(true);
        EXPECT_EQ(collection->calls, QStringList { "sheet" });
        EXPECT_FALSE(builder->last) << "nothing runs before start";

        // The sheet's row is ticked, as the sheet shows it.
        command->items()[0]->setSelected(true);
        command->start();
        EXPECT_FALSE(builder->last);
        // The state is back in review as soon as start returns, while the alert and the finish
        // call wait in the main queue until events are processed.
        EXPECT_EQ(command->state(), OperationsManagerState::review());
        EXPECT_TRUE(alerts->shown.empty()) << "the end comes from the main queue";
        QCoreApplication::processEvents();
        if (cancelled) {
            EXPECT_TRUE(alerts->shown.empty());
        } else {
            ASSERT_EQ(alerts->shown.size(), 1u);
            EXPECT_EQ(alerts->shown[0]->informativeText(), OperationsManager::destinationErrorInformative());
        }
        // Both endings make the same calls in the same order; the alert is the one difference the
        // user sees.
        EXPECT_EQ(collection->calls, (QStringList { "sheet", "started", "ask", "finished, sheet" }));
        // Without a performer there was no run to report, so neither ending reaches the completion
        // report.
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(ManagerFixture, ActionMenuAndSelectionChangesReachTheSheet)
{
    QTemporaryDir folder;
    // The defaults use a file in a temporary folder, and the callback meant to run work later
    // discards it, so deferred work never runs during the test.
    platform::UserDefaults defaults(folder.filePath("defaults.json"),
        platform::UserDefaultsFile::writeAtomically, [](std::chrono::milliseconds, std::function<void()>) {});
    ActionTypeContextMenuController menu(defaults);
    const auto command = manager({ "/data/a" }, CollectionAction::remove);
    // Registered as a weak pointer, so the menu does not keep the manager alive.
    menu.addWithListener(std::weak_ptr<ActionTypeContextMenuControllerListener>(command));
    command->onSelectionChanged(); // no model yet: nothing to tell

    const auto model = command->getViewRepresentation();
    // The model is created on first request and the same one is returned afterwards, so a listener
    // set on it stays connected.
    EXPECT_EQ(model, command->getViewRepresentation());
    const auto sheet = std::make_shared<RecordingRepresentation>(*model);
    model->setListener(sheet);
    // The choice travels from the menu to the manager and on to its model, which tells the sheet
    // of it exactly once.
    menu.setAction(CollectionAction::copy);
    EXPECT_EQ(command->action(), CollectionAction::copy);
    EXPECT_EQ(model->action(), CollectionAction::copy);
    EXPECT_EQ(sheet->states.size(), 1u);
    command->onSelectionChanged();
    EXPECT_EQ(sheet->itemChanges, 1);
}

} // namespace
