/*
 * Checks which items the diagram frames as selected or pointed at, and which of them may be
 * collected or removed. Selections come in from the lists through selectItems or
 * setHiliteOnRadial, are turned into sectors with a ring and a start angle, and are then read by
 * the collecting part when a command needs its items. The scene's ring count and total size are
 * the basis for the sector places. A fake scheduler stands in for time, and recording collections
 * and hints show the effects.
 */
#include "PointerFixtures.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"
#include "support/RadialControllerParts.h"

#include <gtest/gtest.h>

namespace {

// /data: a 1,000,000-byte file and folder a; a/b holds a 500,000-byte file (ring 3) and
// the chain c/d/e down to a 1-byte file six rings deep, far too thin to draw.
struct DeepScene {
    // Members are initialised in the order they are declared, so each folder exists before its
    // children are added. The sizes add up to 1,500,001 bytes. The harness comes after the tree
    // and is destroyed before it, so the items outlive the controller that shows them.
    DiagramTree tree;
    FileSystemItem* top = DiagramTree::file(tree.root, "top.bin", 1'000'000);
    FolderSystemItem* a = DiagramTree::folder(tree.root, "a");
    FolderSystemItem* b = DiagramTree::folder(a, "b");
    FileSystemItem* big = DiagramTree::file(b, "big.bin", 500'000);
    FolderSystemItem* c = DiagramTree::folder(b, "c");
    FolderSystemItem* d = DiagramTree::folder(c, "d");
    FolderSystemItem* e = DiagramTree::folder(d, "e");
    FileSystemItem* tiny = DiagramTree::file(e, "tiny.bin", 1);
    PointerHarness harness;
    FakeScheduler scheduler;
    // Read again through the lambda below each time the visible list is asked for, so a test
    // switches lists by assigning it. With -1 both list sources are accepted; 0 admits the column
    // browser and 1 the biggest files.
    int segment = -1;

    DeepScene()
    {
        tree.finish();
        selectionOf(*harness.controller).setScheduler(&scheduler);
        // The lambda keeps the address of this scene, so a DeepScene must not be copied or moved.
        selectionOf(*harness.controller).setVisibleSegment([this] { return segment; });
        hintOf(*harness.controller).setShowHintSetting([] { return true; });
        collectingOf(*harness.controller).setAllowRemovingHiddenSetting([] { return false; });
        harness.controller->setRoot(tree.diagramRoot());
    }
    RadialController& controller() { return *harness.controller; }
};

// An item below the drawn rings still gets a frame, on the last ring that is drawn. Its start is
// computed from its own position, not from that of an ancestor.
TEST(RadialSelection, ADeepItemIsFramedOnTheDeepestDrawnRingAtItsOwnStart)
{
    DeepScene scene;
    // The tree is six levels deep but only three rings are drawn, which the rest of the test
    // depends on.
    ASSERT_EQ(scene.controller().scene().subLevels(), 3);
    selectionOf(scene.controller())
        .selectItems({ scene.tiny->ref(), scene.big->ref() }, RadialController::ListSource::BiggestFiles);

    const auto& selected = selectionOf(scene.controller()).selectedSectors();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0]->item().get(), scene.tiny);
    EXPECT_EQ(selected[0]->subLevel(), 3);
    const double total = double(scene.controller().scene().totalSize());
    // The start is the size of what lies before the item divided by the total. For tiny that is
    // 1,500,000 / 1,500,001, just short of a full turn; for big it is 1,000,000 / 1,500,001, about
    // 0.667.
    EXPECT_DOUBLE_EQ(selected[0]->skAngle(),
        double(RadialLevels::getPrevSizesOfItem(*scene.tiny, scene.controller().rootItem())) / total);
    EXPECT_GT(selected[0]->skAngle(), selected[1]->skAngle());
    EXPECT_EQ(selected[1]->subLevel(), 3);

    // Recomputed, the ring is the item's own depth again.
    selectionOf(scene.controller()).recalcSelItemsParameters();
    // Recalculation does not limit the ring to those drawn: tiny goes from 3 to 6, so code using
    // the ring afterwards cannot assume it is a drawn one.
    EXPECT_EQ(selected[0]->subLevel(), 6);
}

// Of four entries only one is left: the root has no ring of its own, the second item belongs to
// another tree, and the third is null. Bad entries are skipped without dropping the good one after
// them.
TEST(RadialSelection, TheRootAndItemsOutsideItAreNeverSelectedSectors)
{
    DeepScene scene;
    DiagramTree other("/elsewhere");
    FileSystemItem* outside = DiagramTree::file(other.root, "x.bin", 10);
    other.finish();
    selectionOf(scene.controller())
        .selectItems({ scene.tree.root->ref(), outside->ref(), nullptr, scene.top->ref() },
            RadialController::ListSource::ColumnBrowser);
    ASSERT_EQ(selectionOf(scene.controller()).selectedSectors().size(), 1u);
    EXPECT_EQ(selectionOf(scene.controller()).selectedSectors()[0]->item().get(), scene.top);
    EXPECT_EQ(selectionOf(scene.controller()).selectedSectors()[0]->subLevel(), 1);
}

// A selection from a list that is not showing is ignored and leaves the earlier one in place. One
// from the visible list replaces the old selection rather than adding to it.
TEST(RadialSelection, OnlyTheVisibleListIsMirrored)
{
    DeepScene scene;
    scene.segment = 0;
    selectionOf(scene.controller())
        .selectItems({ scene.top->ref() }, RadialController::ListSource::ColumnBrowser);
    selectionOf(scene.controller())
        .selectItems({ scene.big->ref() }, RadialController::ListSource::BiggestFiles);
    ASSERT_EQ(selectionOf(scene.controller()).selectedSectors().size(), 1u);
    EXPECT_EQ(selectionOf(scene.controller()).selectedSectors()[0]->item().get(), scene.top);

    scene.segment = 1;
    selectionOf(scene.controller())
        .selectItems({ scene.big->ref() }, RadialController::ListSource::BiggestFiles);
    ASSERT_EQ(selectionOf(scene.controller()).selectedSectors().size(), 1u);
    EXPECT_EQ(selectionOf(scene.controller()).selectedSectors()[0]->item().get(), scene.big);
}

// A row outside the diagram cannot be pointed at, so the lookup is repeated for as long as the
// same row stays highlighted.
TEST(RadialSelection, AHighlightedRowWithoutPlaceIsRetriedEveryHalfSecondUntilItChanges)
{
    DeepScene scene;
    DiagramTree other("/elsewhere");
    FileSystemItem* outside = DiagramTree::file(other.root, "x.bin", 10);
    other.finish();

    selectionOf(scene.controller()).setHiliteOnRadial(outside->ref());
    EXPECT_TRUE(selectionOf(scene.controller()).pointedSector().isEmpty());
    EXPECT_EQ(scene.harness.hints->shown, 0);
    // Setting the highlight may already have hidden the hint, so the count is taken before the
    // clock moves.
    const int hiddenBefore = scene.harness.hints->hidden;
    EXPECT_EQ(scene.scheduler.pendingCount(), 1u);
    scene.scheduler.advance(500);
    EXPECT_EQ(scene.harness.hints->hidden, hiddenBefore + 1);
    // The retry that just ran found no place either and has queued the next one, so there is still
    // exactly one waiting.
    EXPECT_EQ(scene.scheduler.pendingCount(), 1u);

    // The retry already queued may still run after the change. Advancing twice gives it time to do
    // so and shows that it does not queue another.
    selectionOf(scene.controller()).setHiliteOnRadial(nullptr);
    scene.scheduler.advance(500);
    scene.scheduler.advance(500);
    EXPECT_EQ(scene.scheduler.pendingCount(), 0u);
}

TEST(RadialSelection, AHighlightedRowWithPlaceBecomesThePointedSectorWithItsHint)
{
    DeepScene scene;
    selectionOf(scene.controller()).setHiliteOnRadial(scene.big->ref());
    EXPECT_EQ(selectionOf(scene.controller()).pointedSector().item().get(), scene.big);
    EXPECT_EQ(selectionOf(scene.controller()).pointedSector().subLevel(), 3);
    // No view to place the hint in: it stays hidden, and nothing is retried.
    EXPECT_EQ(scene.harness.hints->shown, 0);
    // The hint setting is on in this scene, so it is not the setting that keeps the hint hidden.
    // Having found a place is enough to end the retries.
    EXPECT_EQ(scene.scheduler.pendingCount(), 0u);
}

// Goes through the rules item by item: plain files and an ordinary root folder may be collected,
// while items under a hidden folder, purgeable space, null and a volume's root may not.
TEST(RadialSelection, WhatMayBeCollectedFromTheDiagram)
{
    DiagramTree tree;
    FolderSystemItem* hidden = DiagramTree::folder(tree.root, ".hidden");
    // Only the folder carries the flag. The file inside is refused because of its parent, so the
    // rule has to look up the tree.
    hidden->setHiddenFlag(true);
    FileSystemItem* inHidden = DiagramTree::file(hidden, "in.bin", 100);
    FileSystemItem* plain = DiagramTree::file(tree.root, "plain.bin", 100);
    SpecialSystemItem* purgeable = DiagramTree::special(tree.root, SpecialSystemItemType::Purgeable, 100);
    tree.finish();
    PointerHarness harness;
    bool allowHidden = false;
    hintOf(*harness.controller).setShowHintSetting([] { return true; });
    // The local flag is captured by reference, so changing it later takes effect without setting
    // the function again.
    collectingOf(*harness.controller).setAllowRemovingHiddenSetting([&allowHidden] { return allowHidden; });
    harness.controller->setRoot(tree.diagramRoot());

    EXPECT_TRUE(collectingOf(*harness.controller).canObjectBeCollected(plain));
    EXPECT_TRUE(collectingOf(*harness.controller).canObjectBeCollected(tree.root));
    EXPECT_FALSE(collectingOf(*harness.controller).canObjectBeCollected(inHidden));
    EXPECT_FALSE(collectingOf(*harness.controller).canObjectBeCollected(purgeable));
    EXPECT_FALSE(collectingOf(*harness.controller).canObjectBeCollected(nullptr));
    // The setting lets hidden items be ticked as well as collected from the diagram.
    allowHidden = true;
    // Two sources have to agree before a hidden item is accepted: the injected setting above and
    // this stored default, which the selection rule reads.
    platform::UserDefaults::standard().setBool(
        QLatin1String(SelectionRule::allowRemovingHiddenFilesKey), true);
    EXPECT_TRUE(collectingOf(*harness.controller).canObjectBeCollected(inHidden));
    platform::UserDefaults::standard().removeObjectForKey(
        QLatin1String(SelectionRule::allowRemovingHiddenFilesKey));
    // The injected setting is still true here, so the refusal shows that it is not enough without
    // the stored default. Removing the key also keeps the value from leaking into later tests,
    // since the defaults are shared.
    EXPECT_FALSE(collectingOf(*harness.controller).canObjectBeCollected(inHidden));

    // A volume as root: the volume itself is never collected, what lies on it is.
    DiagramTree volume("/mnt/disk", 10'000'000, 5'000'000);
    FolderSystemItem* onVolumeFolder = DiagramTree::folder(volume.root, "top");
    FileSystemItem* onVolume = DiagramTree::file(onVolumeFolder, "v.bin", 100);
    volume.finish();
    // The same controller takes the volume as its new root, and the checks below follow that root
    // without further setup.
    harness.controller->setRoot(volume.diagramRoot());
    EXPECT_FALSE(collectingOf(*harness.controller).canObjectBeCollected(volume.root));
    EXPECT_TRUE(collectingOf(*harness.controller).canObjectBeCollected(onVolumeFolder));
    EXPECT_TRUE(collectingOf(*harness.controller).canObjectBeCollected(onVolume));
}

// Records each call as one entry holding the items passed, so a test can tell one call with two
// items from two calls with one. It changes no item's collected flag.
class CollectingCollection final : public IdleCollection {
public:
    std::vector<ItemRef> listSelection;
    std::vector<std::vector<ItemRef>> added;
    std::vector<std::vector<ItemRef>> removed;
    std::vector<ItemRef> selectedListItems() const override { return listSelection; }
    void addItemsToCollection(const std::vector<ItemRef>& items) override { added.push_back(items); }
    void removeFromCollectionItems(const std::vector<ItemRef>& items) override { removed.push_back(items); }
};

// Return works as a switch over the whole list: if all items count as collected they are released,
// and if even one does not, the list is collected.
TEST(RadialSelection, ReturnReleasesCollectedItemsInOneCallElseCollects)
{
    DiagramTree tree;
    FolderSystemItem* folder = DiagramTree::folder(tree.root, "f");
    FileSystemItem* inside = DiagramTree::file(folder, "in.bin", 100);
    FileSystemItem* plain = DiagramTree::file(tree.root, "plain.bin", 100);
    tree.finish();
    PointerHarness harness;
    auto collection = std::make_shared<CollectingCollection>();
    collectingOf(*harness.controller).setCollection(collection);
    harness.controller->setRoot(tree.diagramRoot());

    // A file of a collected folder counts as collected; it cannot be ticked on its own,
    // so only the folder is released.
    folder->setCollected(true);
    // The answer comes from the items alone, which is why no controller is needed. A file under
    // the collected folder counts as collected without a flag of its own.
    EXPECT_TRUE(RadialCollecting::isAllItemsSelectedInArray({ folder->ref(), inside->ref() }));
    EXPECT_FALSE(RadialCollecting::isAllItemsSelectedInArray({ folder->ref(), plain->ref() }));
    collection->listSelection = { folder->ref(), inside->ref() };
    collectingOf(*harness.controller).moveToCollection();
    ASSERT_EQ(collection->removed.size(), 1u);
    ASSERT_EQ(collection->removed[0].size(), 1u);
    EXPECT_EQ(collection->removed[0][0].get(), folder);
    EXPECT_TRUE(collection->added.empty());

    // One uncollected item is enough to choose collecting. The whole list is then passed on,
    // including the folder that is already collected, so the receiver has to cope with items it
    // may already hold.
    collection->listSelection = { folder->ref(), plain->ref() };
    collectingOf(*harness.controller).moveToCollection();
    ASSERT_EQ(collection->added.size(), 1u);
    EXPECT_EQ(collection->added[0].size(), 2u);
}

// The item under the pointer and the selected ones are joined into one list, with the pointed item
// first and any repeat left out.
TEST(RadialSelection, APointedAndSelectedItemIsListedOnceForACommand)
{
    DeepScene scene;
    selectionOf(scene.controller())
        .selectItems({ scene.big->ref(), scene.top->ref() }, RadialController::ListSource::BiggestFiles);
    // Fills the pointed sector in place, which sets up the same state as pointing at top without
    // needing a screen position for it.
    RadialSectorPlaces(scene.controller().scene())
        .fillSectorItem(selectionOf(scene.controller()).pointedSector(), scene.top->ref());
    const std::vector<ItemRef> items = collectingOf(scene.controller()).getSelectedRemovableItems();
    ASSERT_EQ(items.size(), 2u);
    // The selection was given as big, then top. Top moves to the front because it is pointed at,
    // and its second occurrence is dropped.
    EXPECT_EQ(items[0].get(), scene.top);
    EXPECT_EQ(items[1].get(), scene.big);
    // The root folder is not removable from the diagram, although canObjectBeCollected accepts
    // such a root. The two checks answer different questions and cannot replace each other.
    EXPECT_FALSE(collectingOf(scene.controller()).isItemRemovable(scene.tree.root));
}

} // namespace
