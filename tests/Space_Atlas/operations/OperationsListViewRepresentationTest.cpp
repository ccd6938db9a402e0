/*
 * Checks how the sheet's list model turns item results into rows and groups, and which
 * notifications it sends while doing so. The tests set results on shared items first and then
 * build or update a model, since rows are arranged from the states found at that moment. Recording
 * listeners keep the notifications for comparison, and outline flattens the two-level tree into
 * strings.
 */
#include "ItemsForPaths.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsGroupListener.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/operations/VLError.h"

#include <gtest/gtest.h>

namespace {

// Both callbacks write to one list, so a test can compare the order between the two kinds and not
// just their counts.
class RecordingRepresentationListener : public OperationsListViewRepresentationListener {
public:
    void representationStateChanged() override { calls << "state"; }
    void representationItemsChanged() override { calls << "items"; }
    QStringList calls;
};

class RecordingGroupListener : public OperationsGroupListener {
public:
    void groupExpandedStateChanged() override { ++changes; }
    int changes = 0;
};

// Names of the top level: items by name, groups as "[title: names]".
QStringList outline(const OperationsListViewRepresentation& model)
{
    QStringList rows;
    // A null parent stands for the top level; passing a row asks for that row's own children.
    for (std::size_t index = 0; index < model.numberOfChildren(nullptr); ++index) {
        const std::shared_ptr<OperationsListItem> row = model.child(index, nullptr);
        if (const auto* group = dynamic_cast<const OperationsGroup*>(row.get())) {
            QStringList names;
            for (std::size_t child = 0; child < model.numberOfChildren(group); ++child)
                names << static_cast<OperationItem&>(*model.child(child, group)).name();
            rows << QStringLiteral("[%1: %2]").arg(group->name(), names.join(','));
            // Checked for each group met, so every model outlined here must have its groups open
            // from the start.
            EXPECT_TRUE(group->isExpanded());
        } else {
            rows << static_cast<OperationItem&>(*row).name();
            EXPECT_EQ(model.numberOfChildren(row.get()), 0u);
        }
    }
    return rows;
}

} // namespace

TEST(OperationsListViewRepresentationTest, RowsFollowTheResultsOfTheRun)
{
    ItemsForPaths make;
    const auto items = make.items({ "/data/a", "/data/b", "/data/c" });
    const OperationResult ok = OperationResult::success();
    const OperationResult failed = OperationResult::failed(VLError::error(1001, QStringLiteral("gone")));
    const OperationResult review = OperationResult::review();

    struct Case {
        const char* name;
        std::vector<OperationResult> results;
        QStringList rows;
    };
    // Groups appear when there are both successes and failures, with the failures first: ok,
    // failed, ok gives b in the first group and a and c in the second. When one of the two kinds
    // is absent the list stays flat, as with two failures and an item still in review.
    const Case cases[] = {
        { "before a run", { review, review, review }, { "a", "b", "c" } },
        { "mixed", { ok, failed, ok }, { "[Not removed items: b]", "[Removed items: a,c]" } },
        { "all succeeded", { ok, ok, ok }, { "a", "b", "c" } },
        { "all failed", { failed, failed, review }, { "a", "b", "c" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same items serve all cases, so each case needs a result for every item to overwrite
        // what the previous one left. This must precede the model, which arranges its rows on
        // construction.
        for (std::size_t index = 0; index < items.size(); ++index)
            items[index]->updateState(c.results[index]);
        OperationsListViewRepresentation model(items);
        EXPECT_EQ(outline(model), c.rows);
    }
}

TEST(OperationsListViewRepresentationTest, UpdateTellsTheStateBeforeTheRows)
{
    ItemsForPaths make;
    const auto items = make.items({ "/data/a", "/data/b" });
    OperationsListViewRepresentation model({});
    EXPECT_EQ(model.numberOfChildren(nullptr), 0u);
    const auto listener = std::make_shared<RecordingRepresentationListener>();
    model.setListener(listener);

    // An empty list is still told.
    model.rebuildDisplayItems();
    EXPECT_EQ(listener->calls, QStringList { "items" });

    listener->calls.clear();
    items[0]->updateState(OperationResult::success());
    const QUrl trash = QUrl::fromLocalFile("/home/u/.local/share/Trash");
    // One call replaces state, items and destination. The state is told first and the rows second,
    // each once.
    model.update(OperationsManagerState::completed(1, 1, 0), items, trash);
    EXPECT_EQ(listener->calls, (QStringList { "state", "items" }));
    EXPECT_EQ(model.state(), OperationsManagerState::completed(1, 1, 0));
    EXPECT_EQ(model.destinationFolder(), trash);
    EXPECT_EQ(model.numberOfChildren(nullptr), 2u);

    // The same action again is still a change to the sheet.
    listener->calls.clear();
    model.setAction(CollectionAction::remove);
    EXPECT_EQ(listener->calls, QStringList { "state" });
}

TEST(OperationsListViewRepresentationTest, GroupsAreMadeAnewAtEveryRebuild)
{
    ItemsForPaths make;
    const auto items = make.items({ "/data/a", "/data/b" });
    items[0]->updateState(OperationResult::success());
    items[1]->updateState(OperationResult::failed(VLError::error(5)));
    OperationsListViewRepresentation model(items);
    // One success and one failure force the grouped form, so the first row is the group of
    // failures.
    auto group = std::dynamic_pointer_cast<OperationsGroup>(model.child(0, nullptr));
    ASSERT_TRUE(group);
    const auto groupListener = std::make_shared<RecordingGroupListener>();
    group->setListener(groupListener);
    // Setting the same value again is still told, hence two changes from two identical calls.
    group->setExpanded(false);
    group->setExpanded(false);
    EXPECT_EQ(groupListener->changes, 2);

    // The rebuild replaces the group object, so a collapsed group comes back open and without its
    // listener. The listener itself is still held above, so an expired pointer here means that
    // none was carried over. Whoever shows the list must attach again after each rebuild.
    model.rebuildDisplayItems();
    group = std::dynamic_pointer_cast<OperationsGroup>(model.child(0, nullptr));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_TRUE(group->listener().expired());
}
