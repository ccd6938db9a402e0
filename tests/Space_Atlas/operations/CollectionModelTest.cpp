/*
 * Checks the list of collected items: what an add accepts, refuses or replaces, what removals and
 * queries find, and who is told of a change. Two rules stand behind most cases: a path occurs
 * once, and no entry lies inside another. Both are decided by path, so items from a second scan of
 * the same volume count too. The tests call the model and then read the entries, the items' flags,
 * the alerts and the recorders.
 */
#include "CollectionFixture.h"

#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using CollectionTexts = DoCollectionControllerLocalizable;

} // namespace

// Sequences of adds, each step a call with several items; the list after them, and the
// alerts in the order they appeared.
TEST(CollectionModel, AddSequencesKeepTheListFreeOfDuplicatesAndNestingWithTheirAlerts)
{
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> steps; // item names of the fixture, "b'" = b of another tree
        QStringList entries;
        // A function and not a list, so the texts are fetched in the loop when the case is
        // checked.
        std::function<QStringList()> alerts;
    };
    const QString d = "/mnt/disk";
    // The steps run from left to right on one fresh collection per case. A leading dash means
    // release instead of add.
    const Case cases[] = {
        { "two files", { { "x", "b" } }, { d + "/a/x", d + "/b" }, [] { return QStringList(); } },
        { "same item twice in one call", { { "b", "b" } }, { d + "/b" },
            [] {
                // The first b is already an entry when the second is looked at, so a duplicate
                // within one call is caught like one from a later call.
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath(
                    "b") };
            } },
        { "same path, other object", { { "b" }, { "b'" } }, { d + "/b" },
            [] {
                // The first object stays the entry; the loop checks at its end that the other b
                // did not get the flag.
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath(
                    "b") };
            } },
        { "file inside a collected folder", { { "a" }, { "x" } }, { d + "/a" },
            [] {
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") };
            } },
        { "deep file inside a collected folder", { { "a", "z" } }, { d + "/a" },
            [] {
                // z lies two levels down, and the alert names the collected folder a, not z's own
                // parent sub.
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "z") };
            } },
        { "folder replaces two collected files, one alert", { { "x", "y", "b" }, { "a" } },
            { d + "/b", d + "/a" },
            [] {
                // x and y leave, b moves up and a goes to the end, which gives b, a. Both removals
                // share this alert.
                return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") };
            } },
        { "folder replaces a deep file", { { "z" }, { "a" } }, { d + "/a" },
            [] {
                // The folder sub between a and z makes no difference, and the alert names the
                // folder that came in, not the file that left.
                return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") };
            } },
        { "a name that only begins like a folder is no child", { { "a", "ab" } }, { d + "/a", d + "/ab" },
            [] { return QStringList(); } },
        { "three refusals in one call, in order", { { "a" }, { "a", "x", "sub" } }, { d + "/a" },
            [] {
                // The collected folder itself gets the item text, its two children the parent
                // text. One refusal does not end the call.
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("a"),
                    CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x"),
                    CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "sub") };
            } },
        { "release then add again", { { "x" }, { "-x" }, { "x" } }, { d + "/a/x" },
            [] { return QStringList(); } },
        // The same folders in another scan of the volume count by their paths.
        { "a folder of another scan above the item", { { "a'" }, { "x", "b" } }, { d + "/a", d + "/b" },
            [] {
                // x is refused because of an entry from the other tree, and b later in the same
                // call still goes in.
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") };
            } },
        { "a folder of another scan replaces this scan's files", { { "x", "z", "b" }, { "a'" } },
            { d + "/b", d + "/a" },
            [] {
                // x and z must lose their flags although the new entry belongs to another tree;
                // otherwise expectInvariants would report them as stale.
                return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") };
            } },
        { "a file of another scan inside a collected folder", { { "a" }, { "x'" } }, { d + "/a" },
            [] {
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") };
            } },
        { "released through another scan's item", { { "b", "x" }, { "-b'" } }, { d + "/a/x" },
            [] { return QStringList(); } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CollectionFixture fixture;
        // An item of the same path in another scan of the volume.
        auto otherTree = FileSystemTree::create();
        // A tree of its own with the same volume path: its items equal the fixture's by path and
        // differ as objects.
        VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/disk", 1, 1);
        FileSystemItem* otherB = FileSystemItem::initWithPathSize("b", otherRoot, 160, 0, false, false);
        FolderSystemItem* otherA
            = FolderSystemItem::initWithPathSize("a", otherRoot, 0, false, 0, false, false);
        FileSystemItem* otherX = FileSystemItem::initWithPathSize("x", otherA, 10, 0, false, false);
        // The lookups use at(), which throws on a name missing here, so a mistyped case fails
        // instead of testing something else.
        const std::map<std::string, FileSystemItem*> byName = { { "a", fixture.a }, { "x", fixture.x },
            { "y", fixture.y }, { "sub", fixture.sub }, { "z", fixture.z }, { "ab", fixture.ab },
            { "b", fixture.b }, { "b'", otherB }, { "a'", otherA }, { "x'", otherX } };
        for (const auto& step : test.steps) {
            // A release step uses just its first name, and + 1 skips the dash: "-b'" looks up b'.
            if (std::string(step.front()).starts_with('-')) {
                fixture.collection->model().removeFromCollectionItem(byName.at(step.front() + 1)->ref());
            } else {
                std::vector<ItemRef> items;
                for (const char* name : step)
                    items.push_back(byName.at(name)->ref());
                fixture.collection->model().addItemsToCollection(items);
            }
            // Inside the loop, so a rule broken by one step shows even if the next step would mend
            // it.
            fixture.expectInvariants();
        }
        EXPECT_EQ(fixture.entryPaths(), test.entries);
        EXPECT_EQ(fixture.alertTexts(), test.alerts());
        // b' appears as a refused duplicate or as the item to release by, so it must end up
        // without the flag.
        EXPECT_FALSE(otherB->isCollected());
        for (const auto& alert : fixture.alerts->shown)
            EXPECT_TRUE(alert->showsSuppressionButton());
    }
}

TEST(CollectionModel, AnAddTellsTheDiagramListsAndViews)
{
    CollectionFixture fixture;
    EXPECT_TRUE(
        fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.b) }));
    // Both paths arrive in one list: two items in one call cause one round of updates.
    EXPECT_EQ(fixture.diagram->added, QList<QStringList>({ { "/mnt/disk/a/x", "/mnt/disk/b" } }));
    EXPECT_EQ(fixture.diagram->radialUpdates, 1);
    EXPECT_EQ(fixture.lists->reloads, 1);
    EXPECT_EQ(fixture.views->last.count, 2);
    // 10 for x plus 160 for b.
    EXPECT_EQ(fixture.views->last.totalSize, 170);
    EXPECT_FALSE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.actionChooserEnabled);

    // Nothing added: nobody is told.
    EXPECT_FALSE(fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.b) }));
    // An empty call returns false like the refused duplicate before it.
    EXPECT_FALSE(fixture.collection->model().addItemsToCollection({}));
    EXPECT_EQ(fixture.diagram->added.size(), 1);
    EXPECT_EQ(fixture.lists->reloads, 1);
}

TEST(CollectionModel, ATickedSuppressionBoxSilencesThatAlertOnly)
{
    CollectionFixture fixture;
    fixture.alerts->tickSuppression = true;
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a) });
    // The alert for a has its box ticked first, yet x still gets one, because lying inside a
    // collected folder has a key of its own.
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.x) });
    // The same two kinds of refusal again, now without alerts since both keys are set.
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.y) });
    EXPECT_EQ(fixture.alertTexts(),
        QStringList({ CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("a"),
            CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") }));
    EXPECT_EQ(fixture.defaults->boolForKey(CollectionAlerts::suppressFileIsInCollectionKey), true);
    EXPECT_EQ(fixture.defaults->boolForKey(CollectionAlerts::suppressParentIsInCollectionKey), true);
    // No value at all, rather than false: this alert did not come up, so nothing was stored for
    // it.
    EXPECT_FALSE(fixture.defaults->boolForKey(CollectionAlerts::suppressRemovedChildrenKey).has_value());
    // Four refusals, a and x, then a and y, but two modal runs: a suppressed alert is not run at
    // all.
    EXPECT_EQ(fixture.alerts->modalRuns, 2);
}

// An entry cut out of its folder's children (after an operation) still lies below the folder:
// collecting the folder takes its place all the same.
TEST(CollectionModel, AFolderTakesThePlaceOfAnEntryCutFromItsChildren)
{
    CollectionFixture fixture;
    ASSERT_TRUE(
        fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.z) }));
    // x is no longer among a's children, while z still hangs below through sub. The add that
    // follows has to find both.
    fixture.a->removeChild(fixture.x);
    ASSERT_TRUE(fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a) }));
    EXPECT_EQ(fixture.entryPaths(), QStringList { "/mnt/disk/a" });
    EXPECT_FALSE(fixture.x->isCollected());
    EXPECT_FALSE(fixture.z->isCollected());
    EXPECT_EQ(fixture.alertTexts(),
        QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") });
}

TEST(CollectionModel, RemovingFindsEntriesByObjectOrPathAndClearsTheirFlags)
{
    CollectionFixture fixture;
    fixture.collection->model().addItemsToCollection(
        { fixture.ref(fixture.x), fixture.ref(fixture.b), fixture.ref(fixture.ab), fixture.ref(fixture.z) });
    auto otherTree = FileSystemTree::create();
    VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/disk", 1, 1);
    FileSystemItem* otherB = FileSystemItem::initWithPathSize("b", otherRoot, 1, 0, false, false);

    // otherB finds b by its path, x is the entry itself, and y is not collected and is passed
    // over.
    fixture.collection->model().removeFromCollectionItems(
        { otherB->ref(), fixture.ref(fixture.x), fixture.ref(fixture.y) });
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab", "/mnt/disk/a/sub/z" }));
    EXPECT_FALSE(fixture.x->isCollected());
    EXPECT_FALSE(fixture.b->isCollected());
    // Reported in list order, x before b, although the call named b's path first.
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/a/x", "/mnt/disk/b" }));
    EXPECT_EQ(fixture.lists->contentUpdates, 1);

    // Takes out the entries below a, here z two levels down. ab stays, since it merely shares the
    // first letter.
    fixture.collection->model().removeChildrenOfFolderItem(fixture.a);
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab" }));
    EXPECT_FALSE(fixture.z->isCollected());

    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.b) });
    // The second path matches no entry and is ignored.
    fixture.collection->model().cleanRemovedFilesFromCollection({ "/mnt/disk/b", "/mnt/disk/gone" });
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab" }));
    // The one record comes from removeFromCollectionItems, so removeChildrenOfFolderItem left none
    // either.
    EXPECT_EQ(fixture.diagram->removed.size(), 1); // cleaning does not tell the diagram

    fixture.collection->model().doEraseCollection();
    EXPECT_TRUE(fixture.entryPaths().isEmpty());
    EXPECT_FALSE(fixture.ab->isCollected());
    // Erasing does tell the diagram, with the paths the list held before it was emptied.
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/ab" }));
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_FALSE(fixture.views->last.actionChooserEnabled);
    fixture.expectInvariants();
}

TEST(CollectionModel, QueriesAnswerByPathAndFolder)
{
    CollectionFixture fixture;
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.b) });
    EXPECT_TRUE(fixture.collection->model().isFilePathInCollection("/mnt/disk/a"));
    // z is no entry itself; lying below the entry a is enough. The path of ab also begins with
    // that of a but is not inside it.
    EXPECT_TRUE(fixture.collection->model().isFilePathInCollection("/mnt/disk/a/sub/z"));
    EXPECT_FALSE(fixture.collection->model().isFilePathInCollection("/mnt/disk/ab"));
    ItemRef parent;
    // The optional second argument receives the collected folder, here two levels up. A folder is
    // not its own parent, so the later call for a answers false.
    EXPECT_TRUE(fixture.collection->model().isParentOfItemInCollection(*fixture.z, &parent));
    EXPECT_EQ(parent.get(), fixture.a);
    EXPECT_FALSE(fixture.collection->model().isParentOfItemInCollection(*fixture.a));
    // Positions count from 0 in list order, and -1 means the item is not an entry.
    EXPECT_EQ(fixture.collection->model().getIndexOfFileInCollection(*fixture.b), 1);
    EXPECT_EQ(fixture.collection->model().getIndexOfFileInCollection(*fixture.ab), -1);
    EXPECT_EQ(fixture.collection->model().getFileItemByPath("/mnt/disk/b").get(), fixture.b);
    // Unlike isFilePathInCollection, this lookup finds entries alone, so a file below a gives
    // null.
    EXPECT_EQ(fixture.collection->model().getFileItemByPath("/mnt/disk/a/x"), nullptr);
    // The folder counts with its total from the tree, b with its 160.
    EXPECT_EQ(fixture.collection->model().getTotalSize(), fixture.a->gettotalsize() + 160);
}

TEST(CollectionModel, TurningHiddenFilesOffReleasesHiddenEntries)
{
    HiddenFilesSetting setting(true);
    CollectionFixture fixture;
    fixture.collection->model().addItemsToCollection(
        { fixture.ref(fixture.hid), fixture.ref(fixture.b), fixture.ref(fixture.in) });
    const auto post = [] {
        platform::NotificationCenter::defaultCenter().post(
            CollectionModel::allowRemovingHiddenFilesChangedNotification);
    };

    post(); // still allowed: only the lists reload
    EXPECT_EQ(fixture.entryPaths().size(), 3);
    EXPECT_EQ(fixture.lists->contentUpdates, 1);

    // Changing the value posts nothing by itself; the test sends the notification afterwards.
    setting.set(false);
    post();
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
    EXPECT_FALSE(fixture.hid->isCollected());
    // This file has no hidden flag of its own and leaves because of .dot above it.
    EXPECT_FALSE(fixture.in->isCollected());
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/.hid", "/mnt/disk/.dot/in" }));

    post(); // nothing hidden is left: the lists reload
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
    // Three posts, three content updates: the post that released the entries refreshed the lists
    // once too.
    EXPECT_EQ(fixture.lists->contentUpdates, 3);
}
