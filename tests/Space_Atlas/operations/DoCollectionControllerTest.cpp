#include "CollectionFixture.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "platform/NotificationCenter.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using CollectionTexts = DoCollectionControllerLocalizable;

// The three rules the list keeps after every change, and the tree's flags agreeing with it.
void expectInvariants(const CollectionFixture& fixture)
{
    const auto& entries = fixture.collection->items();
    std::set<std::string> paths;
    for (const ItemRef& entry : entries) {
        const std::string path = entry->fullPathBytes();
        EXPECT_TRUE(paths.insert(path).second) << "twice: " << path;
        EXPECT_TRUE(entry->isCollected()) << "unflagged: " << path;
        for (const ItemRef& other : entries) {
            const std::string otherPath = other->fullPathBytes();
            EXPECT_FALSE(PathComponents::isFolderParent(
                otherPath, PathComponents::split(otherPath), path, PathComponents::split(path)))
                << path << " inside " << otherPath;
        }
    }
    // No item of the tree carries the flag without being an entry.
    std::function<void(FileSystemItem*)> visit = [&](FileSystemItem* item) {
        if (item->isCollected()) {
            EXPECT_TRUE(paths.count(item->fullPathBytes())) << "stale flag: " << item->fullPathBytes();
        }
        for (FileSystemItem* child : item->childrenArray())
            visit(child);
    };
    visit(fixture.root);
}

} // namespace

// Sequences of adds, each step a call with several items; the list after them, and the
// alerts in the order they appeared.
TEST(DoCollectionController, AddSequencesKeepTheListFreeOfDuplicatesAndNestingWithTheirAlerts)
{
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> steps; // item names of the fixture, "b'" = b of another tree
        QStringList entries;
        std::function<QStringList()> alerts;
    };
    const QString d = "/mnt/disk";
    const Case cases[] = {
        { "two files", { { "x", "b" } }, { d + "/a/x", d + "/b" }, [] { return QStringList(); } },
        { "same item twice in one call", { { "b", "b" } }, { d + "/b" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("b") }; } },
        { "same path, other object", { { "b" }, { "b'" } }, { d + "/b" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("b") }; } },
        { "file inside a collected folder", { { "a" }, { "x" } }, { d + "/a" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") }; } },
        { "deep file inside a collected folder", { { "a", "z" } }, { d + "/a" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "z") }; } },
        { "folder replaces two collected files, one alert", { { "x", "y", "b" }, { "a" } },
            { d + "/b", d + "/a" },
            [] { return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") }; } },
        { "folder replaces a deep file", { { "z" }, { "a" } }, { d + "/a" },
            [] { return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") }; } },
        { "a name that only begins like a folder is no child", { { "a", "ab" } }, { d + "/a", d + "/ab" },
            [] { return QStringList(); } },
        { "three refusals in one call, in order", { { "a" }, { "a", "x", "sub" } }, { d + "/a" },
            [] {
                return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("a"),
                    CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x"),
                    CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "sub") };
            } },
        { "release then add again", { { "x" }, { "-x" }, { "x" } }, { d + "/a/x" },
            [] { return QStringList(); } },
        // The same folders in another scan of the volume count by their paths.
        { "a folder of another scan above the item", { { "a'" }, { "x", "b" } }, { d + "/a", d + "/b" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") }; } },
        { "a folder of another scan replaces this scan's files", { { "x", "z", "b" }, { "a'" } },
            { d + "/b", d + "/a" },
            [] { return QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") }; } },
        { "a file of another scan inside a collected folder", { { "a" }, { "x'" } }, { d + "/a" },
            [] { return QStringList { CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") }; } },
        { "released through another scan's item", { { "b", "x" }, { "-b'" } }, { d + "/a/x" },
            [] { return QStringList(); } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CollectionFixture fixture;
        // An item of the same path in another scan of the volume.
        auto otherTree = FileSystemTree::create();
        VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/disk", 1, 1);
        FileSystemItem* otherB = FileSystemItem::initWithPathSize("b", otherRoot, 160, 0, false, false);
        FolderSystemItem* otherA = FolderSystemItem::initWithPathSize("a", otherRoot, 0, false, 0, false, false);
        FileSystemItem* otherX = FileSystemItem::initWithPathSize("x", otherA, 10, 0, false, false);
        const std::map<std::string, FileSystemItem*> byName = { { "a", fixture.a }, { "x", fixture.x },
            { "y", fixture.y }, { "sub", fixture.sub }, { "z", fixture.z }, { "ab", fixture.ab }, { "b", fixture.b },
            { "b'", otherB }, { "a'", otherA }, { "x'", otherX } };
        for (const auto& step : test.steps) {
            if (std::string(step.front()).starts_with('-')) {
                fixture.collection->removeFromCollectionItem(byName.at(step.front() + 1)->ref());
            } else {
                std::vector<ItemRef> items;
                for (const char* name : step)
                    items.push_back(byName.at(name)->ref());
                fixture.collection->addItemsToCollection(items);
            }
            expectInvariants(fixture);
        }
        EXPECT_EQ(fixture.entryPaths(), test.entries);
        EXPECT_EQ(fixture.alertTexts(), test.alerts());
        EXPECT_FALSE(otherB->isCollected());
        for (const auto& alert : fixture.alerts->shown)
            EXPECT_TRUE(alert->showsSuppressionButton());
    }
}

TEST(DoCollectionController, AnAddTellsTheDiagramListsAndViews)
{
    CollectionFixture fixture;
    EXPECT_TRUE(fixture.collection->addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.b) }));
    EXPECT_EQ(fixture.diagram->added, QList<QStringList>({ { "/mnt/disk/a/x", "/mnt/disk/b" } }));
    EXPECT_EQ(fixture.diagram->radialUpdates, 1);
    EXPECT_EQ(fixture.lists->reloads, 1);
    EXPECT_EQ(fixture.views->last.count, 2);
    EXPECT_EQ(fixture.views->last.totalSize, 170);
    EXPECT_FALSE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.actionChooserEnabled);

    // Nothing added: nobody is told.
    EXPECT_FALSE(fixture.collection->addItemsToCollection({ fixture.ref(fixture.b) }));
    EXPECT_FALSE(fixture.collection->addItemsToCollection({}));
    EXPECT_EQ(fixture.diagram->added.size(), 1);
    EXPECT_EQ(fixture.lists->reloads, 1);
}

TEST(DoCollectionController, ATickedSuppressionBoxSilencesThatAlertOnly)
{
    CollectionFixture fixture;
    fixture.alerts->tickSuppression = true;
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.a) });
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.x) });
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.y) });
    EXPECT_EQ(fixture.alertTexts(),
        QStringList({ CollectionTexts::cannotAddTheItemToTheSelectedListItemIForItemPath("a"),
            CollectionTexts::cannotAddTheItemToTheSelectedListParentIFor("a", "x") }));
    EXPECT_EQ(fixture.defaults->boolForKey(DoCollectionController::suppressFileIsInCollectionKey), true);
    EXPECT_EQ(fixture.defaults->boolForKey(DoCollectionController::suppressParentIsInCollectionKey), true);
    EXPECT_FALSE(
        fixture.defaults->boolForKey(DoCollectionController::suppressRemovedChildrenKey).has_value());
    EXPECT_EQ(fixture.alerts->modalRuns, 2);
}

// An entry cut out of its folder's children (after an operation) still lies below the folder:
// collecting the folder takes its place all the same.
TEST(DoCollectionController, AFolderTakesThePlaceOfAnEntryCutFromItsChildren)
{
    CollectionFixture fixture;
    ASSERT_TRUE(fixture.collection->addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.z) }));
    fixture.a->removeChild(fixture.x);
    ASSERT_TRUE(fixture.collection->addItemsToCollection({ fixture.ref(fixture.a) }));
    EXPECT_EQ(fixture.entryPaths(), QStringList { "/mnt/disk/a" });
    EXPECT_FALSE(fixture.x->isCollected());
    EXPECT_FALSE(fixture.z->isCollected());
    EXPECT_EQ(fixture.alertTexts(), QStringList { CollectionTexts::avoidDuplicationInTheSelectedListIForItemPath("a") });
}

TEST(DoCollectionController, RemovingFindsEntriesByObjectOrPathAndClearsTheirFlags)
{
    CollectionFixture fixture;
    fixture.collection->addItemsToCollection(
        { fixture.ref(fixture.x), fixture.ref(fixture.b), fixture.ref(fixture.ab), fixture.ref(fixture.z) });
    auto otherTree = FileSystemTree::create();
    VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/disk", 1, 1);
    FileSystemItem* otherB = FileSystemItem::initWithPathSize("b", otherRoot, 1, 0, false, false);

    fixture.collection->removeFromCollectionItems(
        { otherB->ref(), fixture.ref(fixture.x), fixture.ref(fixture.y) });
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab", "/mnt/disk/a/sub/z" }));
    EXPECT_FALSE(fixture.x->isCollected());
    EXPECT_FALSE(fixture.b->isCollected());
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/a/x", "/mnt/disk/b" }));
    EXPECT_EQ(fixture.lists->contentUpdates, 1);

    fixture.collection->removeChildrenOfFolderItem(fixture.a);
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab" }));
    EXPECT_FALSE(fixture.z->isCollected());

    fixture.collection->addItemsToCollection({ fixture.ref(fixture.b) });
    fixture.collection->cleanRemovedFilesFromCollection({ "/mnt/disk/b", "/mnt/disk/gone" });
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/ab" }));
    EXPECT_EQ(fixture.diagram->removed.size(), 1); // cleaning does not tell the diagram

    fixture.collection->doEraseCollection();
    EXPECT_TRUE(fixture.entryPaths().isEmpty());
    EXPECT_FALSE(fixture.ab->isCollected());
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/ab" }));
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_FALSE(fixture.views->last.actionChooserEnabled);
    expectInvariants(fixture);
}

TEST(DoCollectionController, QueriesAnswerByPathAndFolder)
{
    CollectionFixture fixture;
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.a), fixture.ref(fixture.b) });
    EXPECT_TRUE(fixture.collection->isFilePathInCollection("/mnt/disk/a"));
    EXPECT_TRUE(fixture.collection->isFilePathInCollection("/mnt/disk/a/sub/z"));
    EXPECT_FALSE(fixture.collection->isFilePathInCollection("/mnt/disk/ab"));
    ItemRef parent;
    EXPECT_TRUE(fixture.collection->isParentOfItemInCollection(*fixture.z, &parent));
    EXPECT_EQ(parent.get(), fixture.a);
    EXPECT_FALSE(fixture.collection->isParentOfItemInCollection(*fixture.a));
    EXPECT_EQ(fixture.collection->getIndexOfFileInCollection(*fixture.b), 1);
    EXPECT_EQ(fixture.collection->getIndexOfFileInCollection(*fixture.ab), -1);
    EXPECT_EQ(fixture.collection->getFileItemByPath("/mnt/disk/b").get(), fixture.b);
    EXPECT_EQ(fixture.collection->getFileItemByPath("/mnt/disk/a/x"), nullptr);
    EXPECT_EQ(fixture.collection->getTotalSize(), fixture.a->gettotalsize() + 160);
}

// Pasted or dropped paths go through the tree and the selection rule again: volume roots,
// hidden items (while refused), collected items and unknown paths drop out without a word.
TEST(DoCollectionController, PastedPathsAreResolvedAndFiltered)
{
    for (bool allowHidden : { false, true }) {
        SCOPED_TRACE(allowHidden ? "hidden allowed" : "hidden refused");
        HiddenFilesSetting setting(allowHidden);
        CollectionFixture fixture;
        fixture.collection->addItemsToCollection({ fixture.ref(fixture.a) });
        QMimeData pasteboard;
        ItemPathsPasteboard::write(pasteboard, ItemPathsPasteboard::itemDataType,
            { "/mnt/disk", "/mnt/disk/b", "/mnt/disk/a/x", "/mnt/disk/a", "/mnt/disk/.hid",
                "/mnt/disk/.dot/in", "/mnt/disk/nowhere", "/usr" });
        EXPECT_TRUE(fixture.collection->readSelectionFromPasteboard(pasteboard));
        QStringList expected = { "/mnt/disk/a", "/mnt/disk/b" };
        if (allowHidden)
            expected << "/mnt/disk/.hid"
                     << "/mnt/disk/.dot/in";
        EXPECT_EQ(fixture.entryPaths(), expected);
        EXPECT_TRUE(fixture.alerts->shown.empty());
        expectInvariants(fixture);
    }
}

TEST(DoCollectionController, PasteboardRoundTripThroughTheCollectionsOwnData)
{
    CollectionFixture fixture;
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.x), fixture.ref(fixture.b) });
    QByteArrayList paths;
    ASSERT_TRUE(fixture.collection->getPathsArray(paths));
    QMimeData written;
    ASSERT_TRUE(fixture.collection->writeFilePaths(paths, written));
    EXPECT_EQ(written.text(), "/mnt/disk/a/x\n/mnt/disk/b");
    EXPECT_EQ(ItemPathsPasteboard::read(written, ItemPathsPasteboard::collectedDataType), paths);
    // The collection reads the items' data of the diagram and the lists, not its own.
    EXPECT_FALSE(fixture.collection->readSelectionFromPasteboard(written));

    CollectionFixture other;
    QMimeData dragged;
    ItemPathsPasteboard::write(dragged, ItemPathsPasteboard::itemDataType, paths);
    EXPECT_TRUE(other.collection->readSelectionFromPasteboard(dragged));
    EXPECT_EQ(other.entryPaths(), RecordingDiagram::decoded(paths));

    QMimeData none;
    EXPECT_FALSE(fixture.collection->writeFilePaths({}, none));
    EXPECT_TRUE(none.formats().isEmpty());
}

TEST(DoCollectionController, HostilePasteboardsAddNothing)
{
    CollectionFixture fixture;
    const QByteArray header = "SpaceAtlasPaths 1 1\n";
    const QByteArray cases[] = {
        header + QByteArray("/mnt/disk/\xff") + '\0',
        header + QByteArray("mnt/disk/b") + '\0',
        header + QByteArray("/mnt/disk/a/../b") + '\0',
        header + "/mnt/disk/" + QByteArray(ItemPathsPasteboard::maxDataBytes, 'b') + '\0',
        QByteArray("bplist00\x01\x02/mnt/disk/b"),
    };
    for (const QByteArray& data : cases) {
        QMimeData pasteboard;
        pasteboard.setData(ItemPathsPasteboard::itemDataType, data);
        pasteboard.setText("/mnt/disk/b");
        EXPECT_EQ(fixture.collection->draggingEntered(pasteboard), Qt::CopyAction);
        EXPECT_FALSE(fixture.collection->performDragOperation(pasteboard));
        EXPECT_FALSE(fixture.collection->shouldDrawHighLite());
    }
    QMimeData textOnly;
    textOnly.setText("/mnt/disk/b");
    EXPECT_EQ(fixture.collection->draggingEntered(textOnly), Qt::IgnoreAction);
    EXPECT_FALSE(fixture.collection->shouldDrawHighLite());
    EXPECT_FALSE(fixture.collection->performDragOperation(textOnly));
    EXPECT_TRUE(fixture.entryPaths().isEmpty());
    EXPECT_FALSE(fixture.b->isCollected());
}

TEST(DoCollectionController, DropOfItemDataAddsAndClearsTheHighlight)
{
    CollectionFixture fixture;
    QMimeData dragged;
    ItemPathsPasteboard::write(dragged, ItemPathsPasteboard::itemDataType, { "/mnt/disk/b" });
    EXPECT_EQ(fixture.collection->draggingEntered(dragged), Qt::CopyAction);
    EXPECT_TRUE(fixture.collection->shouldDrawHighLite());
    fixture.collection->draggingExited();
    EXPECT_FALSE(fixture.collection->shouldDrawHighLite());
    fixture.collection->draggingEntered(dragged);
    EXPECT_TRUE(fixture.collection->performDragOperation(dragged));
    EXPECT_FALSE(fixture.collection->shouldDrawHighLite());
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
}

TEST(DoCollectionController, TurningHiddenFilesOffReleasesHiddenEntries)
{
    HiddenFilesSetting setting(true);
    CollectionFixture fixture;
    fixture.collection->addItemsToCollection(
        { fixture.ref(fixture.hid), fixture.ref(fixture.b), fixture.ref(fixture.in) });
    const auto post = [] {
        platform::NotificationCenter::defaultCenter().post(
            DoCollectionController::allowRemovingHiddenFilesChangedNotification);
    };

    post(); // still allowed: only the lists reload
    EXPECT_EQ(fixture.entryPaths().size(), 3);
    EXPECT_EQ(fixture.lists->contentUpdates, 1);

    setting.set(false);
    post();
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
    EXPECT_FALSE(fixture.hid->isCollected());
    EXPECT_FALSE(fixture.in->isCollected());
    EXPECT_EQ(fixture.diagram->removed.last(), QStringList({ "/mnt/disk/.hid", "/mnt/disk/.dot/in" }));

    post(); // nothing hidden is left: the lists reload
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
    EXPECT_EQ(fixture.lists->contentUpdates, 3);
}

TEST(DoCollectionController, DraggingSwapsTheFooterForTheDropArea)
{
    CollectionFixture fixture;
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.dropAreaHidden);
    EXPECT_EQ(fixture.views->last.actionButtonTitle, "Review & Remove");
    fixture.collection->addItemsToCollection({ fixture.ref(fixture.b) });
    EXPECT_FALSE(fixture.views->last.footerHidden);
    fixture.collection->setIsDragging(true);
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_FALSE(fixture.views->last.dropAreaHidden);
    fixture.collection->updatePreviewsInCollection();
    EXPECT_TRUE(fixture.views->last.footerHidden);
    fixture.collection->setIsDragging(false);
    EXPECT_FALSE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.dropAreaHidden);

    fixture.collection->actionTypeMenuController().setAction(CollectionAction::copy);
    EXPECT_EQ(fixture.views->last.actionButtonTitle, "Review & Copy");
}

TEST(DoCollectionController, ItemsKeepTheirTreeAliveAndTeardownTellsNobody)
{
    CollectionFixture fixture;
    std::weak_ptr<FileSystemTree> otherTreeWatch;
    {
        auto otherTree = FileSystemTree::create();
        otherTreeWatch = otherTree;
        VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/other", 1, 1);
        FileSystemItem* file = FileSystemItem::initWithPathSize("f", otherRoot, 1, 0, false, false);
        fixture.collection->addItemsToCollection({ file->ref() });
    }
    ASSERT_FALSE(otherTreeWatch.expired());
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/other/f" }));
    const auto removedBefore = fixture.diagram->removed.size();
    fixture.collection.reset();
    EXPECT_TRUE(otherTreeWatch.expired());
    EXPECT_EQ(fixture.diagram->removed.size(), removedBefore);
}
