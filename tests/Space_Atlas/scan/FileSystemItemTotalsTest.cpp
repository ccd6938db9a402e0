/*
 * Checks how a tree of items keeps its sizes, flags, paths and child arrays consistent, on small
 * trees built in memory. Sizes are cached per folder: calctotalsize and calctotalsizeex recount
 * them from the children, while addFileSizeForAll, increaseTotalSize and decreaseTotalSize only
 * shift the cached values up the parent chain. Adding a child does not update those caches, so
 * tests recount before they rely on totals. Level maxima belong to volumes and are filled by
 * calctotalsizeex alone. Paths are put together from the names along the parent chain, and holding
 * one item keeps its whole tree alive.
 */
#include "TreeFixture.h"

#include "Space_Atlas/scan/FileSystemItemOrphan.h"
#include "Space_Atlas/scan/ItemAncestry.h"
#include "Space_Atlas/scan/SiblingPaths.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(FileSystemItemTotals, FolderTotalSumsFilesAndPackagesAndCountsNegativeFilesAsZero)
{
    TreeFixture fixture;
    FolderSystemItem* docs = TreeFixture::folder(fixture.root, "docs");
    TreeFixture::file(docs, "a", 100);
    TreeFixture::file(docs, "broken", -50);
    FolderSystemItem* app = TreeFixture::package(fixture.root, "Tool.app", 700);
    TreeFixture::file(fixture.root, "b", 5);

    // A package's own size counts nothing until recomputed; then it is its package size.
    EXPECT_EQ(app->gettotalsize(), 0);
    // Recounting gives 100 for docs, where the -50 counts as 0, plus 700 for the package and 5 for
    // b, which makes 805.
    EXPECT_EQ(fixture.root->calctotalsize(), 805);
    EXPECT_EQ(app->gettotalsize(), 700);
    EXPECT_EQ(app->nAddSize(), 700);
    EXPECT_EQ(docs->gettotalsize(), 100);
    EXPECT_EQ(fixture.root->getChildrenCountedSize(), 805);
    EXPECT_EQ(fixture.root->calculateTotalSize(), 805);
}

TEST(FileSystemItemTotals, AddFileSizeForAllOnPlainFolderChangesNothing)
{
    TreeFixture fixture;
    FolderSystemItem* plain = TreeFixture::folder(fixture.root, "plain");
    // On a plain folder the call is ignored, so neither the folder nor the root gains the 500.
    plain->addFileSizeForAll(500);
    EXPECT_EQ(plain->nAddSize(), 0);
    EXPECT_EQ(fixture.root->calctotalsize(), 0);

    // On a file it raises every ancestor's cached total, not the file itself.
    FileSystemItem* file = TreeFixture::file(plain, "f", 10);
    // The file's own 10 bytes were never counted into the folders, so their totals go from 0 to
    // 30, not to 40.
    file->addFileSizeForAll(30);
    EXPECT_EQ(file->gettotalsize(), 10);
    EXPECT_EQ(plain->gettotalsize(), 30);
    EXPECT_EQ(fixture.root->gettotalsize(), 30);
}

TEST(FileSystemItemTotals, IncreaseAndDecreaseReachTheRootWithoutClamping)
{
    TreeFixture fixture;
    FolderSystemItem* a = TreeFixture::folder(fixture.root, "a");
    FolderSystemItem* b = TreeFixture::folder(a, "b");
    TreeFixture::file(b, "f", 40);
    fixture.root->calctotalsize();

    // The recount left 40 in b, a and the root; adding 60 brings each of them to 100.
    b->increaseTotalSize(60);
    EXPECT_EQ(b->gettotalsize(), 100);
    EXPECT_EQ(a->gettotalsize(), 100);
    EXPECT_EQ(fixture.root->gettotalsize(), 100);

    // 100 - 250 gives -150 on every level. The negative value is kept, so that a later matching
    // increase leads back to the right total.
    b->decreaseTotalSize(250);
    EXPECT_EQ(b->gettotalsize(), -150);
    EXPECT_EQ(a->gettotalsize(), -150);
    EXPECT_EQ(fixture.root->gettotalsize(), -150);

    // addFileSize touches the folder alone.
    a->addFileSize(10);
    EXPECT_EQ(a->gettotalsize(), -140);
    EXPECT_EQ(fixture.root->gettotalsize(), -150);
}

TEST(FileSystemItemTotals, RemoveChildAndRecalcLowersAncestors)
{
    VolumeFixture volume(1000, 400);
    FolderSystemItem* a = TreeFixture::folder(volume.root, "a");
    FileSystemItem* big = TreeFixture::file(a, "big", 300);
    TreeFixture::file(a, "small", 20);
    // The variant with maxima is needed here: it makes the level maxima valid, so that their
    // invalidation can be observed further down.
    volume.root->calctotalsizeex();
    ASSERT_TRUE(volume.root->isMaxSizesValid());

    // Takes the 300 of big off the folder and the volume alike, leaving the 20 of small, without a
    // recount.
    a->removeChildAndRecalc(big);
    EXPECT_EQ(a->numberOfChildren(), 1u);
    EXPECT_EQ(a->gettotalsize(), 20);
    EXPECT_EQ(volume.root->gettotalsize(), 20);
    // A removal from the volume invalidates its level maxima.
    volume.root->removeChildAndRecalc(a);
    EXPECT_FALSE(volume.root->isMaxSizesValid());
    EXPECT_EQ(volume.root->gettotalsize(), 0);
}

TEST(FileSystemItemTotals, DeepTreeFillsLevelMaximaZeroToThirteenAndSumsEveryLevel)
{
    VolumeFixture volume(1 << 30, 0);
    FolderSystemItem* folder = volume.root;
    std::vector<FolderSystemItem*> chain;
    for (int depth = 1; depth <= 20; ++depth) {
        folder = TreeFixture::folder(folder, "level");
        chain.push_back(folder);
        TreeFixture::file(folder, "f", depth); // a file at depth + 1
    }
    // The files are sized 1 to 20, so they sum to 210.
    const std::int64_t total = 20 * 21 / 2;
    EXPECT_EQ(volume.root->calctotalsizeex(), total);
    EXPECT_EQ(chain.back()->gettotalsize(), 20);

    // Indexed by depth below the volume, with levelCount entries. At depth 3, for example, the
    // folder holds the files 3 to 20: 210 - 2 * 3 / 2 = 207. The file next to it has size 2 and
    // does not affect the maximum.
    const std::int64_t* maxima = volume.root->getMaxSizesByLevels();
    ASSERT_NE(maxima, nullptr);
    EXPECT_EQ(maxima[0], total);
    // Depth d holds the folder at depth d, whose total is the sum of the files d..20.
    for (int depth = 1; depth < VolumeSystemItem::levelCount; ++depth)
        EXPECT_EQ(maxima[depth], total - std::int64_t(depth - 1) * depth / 2) << "depth " << depth;
    EXPECT_TRUE(volume.root->isMaxSizesValid());

    // The plain recomputation leaves the maxima at 0.
    EXPECT_EQ(volume.root->calctotalsize(), total);
    EXPECT_FALSE(volume.root->isMaxSizesValid());
    EXPECT_EQ(volume.root->getMaxSizesByLevels()[5], 0);

    TreeFixture plain;
    EXPECT_FALSE(plain.root->isMaxSizesValid());
    // A root that is no volume has no maxima at all, so the pointer has to be checked before it is
    // indexed.
    EXPECT_EQ(plain.root->getMaxSizesByLevels(), nullptr);
}

TEST(FileSystemItemTotals, VolumeSizesFollowCapacityFreeSpaceAndCountedTotal)
{
    // Capacity 1000 with 300 free gives 700 used, and so a full ratio of 0.7.
    VolumeFixture volume(1000, 300);
    // Nothing counted yet: the used space stands in.
    EXPECT_EQ(volume.root->getTheSize(), 700);
    EXPECT_EQ(volume.root->getOccSize(), 700);
    EXPECT_EQ(volume.root->getWholeItemSize(), 1000);
    EXPECT_DOUBLE_EQ(volume.root->getFullRatio(), 0.7);

    // More than the reported 700, so that the counted total and the used space disagree and the
    // larger one shows.
    TreeFixture::file(volume.root, "f", 900);
    volume.root->calctotalsize();
    EXPECT_EQ(volume.root->getTheSize(), 900);
    EXPECT_EQ(volume.root->getOccSize(), 900); // counted beyond the reported used space

    // With this flag set the volume's size becomes its full capacity instead of the counted 900.
    volume.root->setUseFreeSector(true);
    EXPECT_TRUE(volume.root->getUseFreeSector());
    EXPECT_EQ(volume.root->getTheSize(), 1000);

    TreeFixture folder;
    // Only volumes take the flag; on a plain folder the setter has no effect.
    folder.root->setUseFreeSector(true);
    EXPECT_FALSE(folder.root->getUseFreeSector());
    EXPECT_DOUBLE_EQ(folder.root->getFullRatio(), 1.0);
    EXPECT_EQ(folder.root->getWholeItemSize(), 0);

    // A capacity of 0 must give the ratio 0.0 instead of dividing by zero.
    VolumeFixture unknown(0, 0);
    EXPECT_DOUBLE_EQ(unknown.root->getFullRatio(), 0.0);
}

TEST(FileSystemItemTotals, SpecialItemsCountTheirSizeAndPurgeableKeepsOneSize)
{
    VolumeFixture volume(1000, 0);
    TreeFixture::file(volume.root, "f", 600);
    // Creating the item also links it to the volume: no addChild call follows, yet the volume
    // finds it and counts it.
    auto purgeable = SpecialSystemItem::initWithType(
        SpecialSystemItemType::Purgeable, volume.root, "Purgeable Disk Space", 300);
    auto inaccessible = SpecialSystemItem::initWithType(
        SpecialSystemItemType::Inaccessible, volume.root, "Inaccessible Disk Space", -50);
    EXPECT_EQ(volume.root->purgeableSpaceItem(), purgeable);
    EXPECT_EQ(purgeable->getDesc(), "Purgeable Disk Space");
    EXPECT_TRUE(purgeable->isPurgeable());
    EXPECT_TRUE(inaccessible->isInaccessible());
    // The label of a special item is its description and its name stays empty. An ordinary file is
    // the reverse and has a null description.
    EXPECT_TRUE(purgeable->name().isEmpty());
    EXPECT_TRUE(TreeFixture::file(volume.root, "g", 0)->getDesc().isNull());

    // The plain recomputation counts a negative size as 0, the one with maxima as it is.
    EXPECT_EQ(volume.root->calctotalsize(), 900);
    // 600 + 300 - 50 = 850. The plain recount above gives 900 because it takes the -50 as 0, so
    // the two variants may differ on the same tree.
    EXPECT_EQ(volume.root->calctotalsizeex(), 850);

    // Changing the purgeable size changes what lists, drawing and recomputation see alike.
    purgeable->setSize(120);
    EXPECT_EQ(purgeable->gettotalsize(), 120);
    EXPECT_EQ(purgeable->size(), 120);
    // The recount uses the new size: 600 + 120, with the inaccessible item again counted as 0.
    EXPECT_EQ(volume.root->calctotalsize(), 720);

    // Raw values outside the known types give no value instead of an invalid enumerator; both
    // sides of the range are tried.
    EXPECT_FALSE(specialSystemItemTypeFromRaw(3).has_value());
    EXPECT_FALSE(specialSystemItemTypeFromRaw(-1).has_value());
    EXPECT_EQ(specialSystemItemTypeFromRaw(2), SpecialSystemItemType::Purgeable);
    EXPECT_FALSE(purgeable->isDir());
    EXPECT_FALSE(purgeable->isPack());
    EXPECT_EQ(purgeable->numberOfChildren(), 0u);

    // Removing the child must also clear the volume's link to it, or purgeableSpaceItem would
    // return an item that is no longer in the tree.
    volume.root->removeChild(purgeable);
    EXPECT_EQ(volume.root->purgeableSpaceItem(), nullptr);
}

TEST(FileSystemItemTotals, TrashFlagOnlyOnHiddenTrashFolders)
{
    TreeFixture fixture;
    // The flag needs both the hidden attribute and an exact, case-sensitive name. The other rows
    // each break one condition: not hidden, other case, a longer name, or no leading dot.
    struct Case {
        const char* name;
        bool hidden;
        bool trash;
    } cases[] = {
        { ".Trash", true, true },
        { ".Trashes", true, true },
        { ".Trash", false, false },
        { ".trash", true, false },
        { ".Trash-1000", true, false },
        { "Trash", true, false },
    };
    for (const Case& c : cases) {
        FolderSystemItem* folder = TreeFixture::folder(fixture.root, c.name, c.hidden);
        EXPECT_EQ(folder->isTrashFlag(), c.trash) << c.name << " hidden " << c.hidden;
        // The item inside is no trash folder itself, but isTopTrashFlag finds the one above it.
        FileSystemItem* inside = TreeFixture::file(folder, "x", 1);
        EXPECT_EQ(inside->isTopTrashFlag(), c.trash) << c.name;
        EXPECT_FALSE(inside->isTrashFlag());
    }
}

TEST(FileSystemItemTotals, ChildDepthCountsFolderLevels)
{
    TreeFixture fixture;
    FolderSystemItem* empty = TreeFixture::folder(fixture.root, "empty");
    FolderSystemItem* oneFile = TreeFixture::folder(fixture.root, "one");
    TreeFixture::file(oneFile, "f", 1);
    // Checked before nested is added. A folder with only files has depth 1, since files themselves
    // count 0.
    EXPECT_EQ(oneFile->calcChildDepth(), 1);
    FolderSystemItem* package = TreeFixture::package(fixture.root, "P.app", 10);
    FolderSystemItem* nested = TreeFixture::folder(oneFile, "nested");
    TreeFixture::file(nested, "g", 1);

    EXPECT_EQ(empty->calcChildDepth(), 0);
    // A package counts as a leaf, just like an empty folder.
    EXPECT_EQ(package->calcChildDepth(), 0);
    EXPECT_EQ(nested->calcChildDepth(), 1);
    // The nested folder has depth 1, which lifts this one from 1 to 2 and the root to 3. The
    // earlier result must not be reused after the tree has changed.
    EXPECT_EQ(oneFile->calcChildDepth(), 2);
    EXPECT_EQ(fixture.root->getChildDepth(), 3);
    EXPECT_EQ(TreeFixture::file(fixture.root, "leaf", 1)->calcChildDepth(), 0);
}

TEST(FileSystemItemTotals, FlagByteKeepsTimeCodeAndFlagsApart)
{
    TreeFixture fixture;
    // The time code has only the low four bits. Of 0x1F just 0x0F may be kept, because bit 0x10
    // belongs to a flag and would otherwise switch it on.
    FileSystemItem* item = FileSystemItem::initWithPathSize(".x", fixture.root, 1, 0x1F, true, true);
    EXPECT_EQ(item->getTimeCode(), 0x0F);
    EXPECT_TRUE(item->isHiddenFlag());
    EXPECT_FALSE(item->isCollected());
    EXPECT_TRUE(item->isCloudStored());
    item->setCollected(true);
    item->setSorted(true);
    item->setAccessDenied(true);
    // The three setters add the three high bits and leave the time code alone. The item is also
    // hidden and cloud-stored at this point, yet no further bit appears, so those two flags are
    // kept outside this byte.
    EXPECT_EQ(item->flagByte(), 0x0F | 0x10 | 0x20 | 0x80);
    EXPECT_TRUE(item->accessDenied());
    EXPECT_EQ(item->kind(), FileSystemItemKind::File);
    item->setHiddenFlag(false);
    item->setIsCloudStored(false);
    EXPECT_FALSE(item->isHiddenFlag());
    EXPECT_FALSE(item->isCloudStored());
    EXPECT_TRUE(item->accessDenied());
    EXPECT_EQ(item->nameBytes(), ".x");

    // Set on the root, two levels above deep, so the checks below have to climb the parent chain.
    // The root has no parent and so does not count as lying inside a collected folder.
    fixture.root->setCollected(true);
    FolderSystemItem* sub = TreeFixture::folder(fixture.root, "sub");
    FileSystemItem* deep = TreeFixture::file(sub, "deep", 1);
    EXPECT_TRUE(deep->isTopCollected());
    EXPECT_TRUE(deep->isParentCollected());
    EXPECT_FALSE(fixture.root->isParentCollected());
}

TEST(FileSystemItemTotals, PathsJoinNamesBelowTheRootPath)
{
    TreeFixture slash("/");
    FolderSystemItem* usr = TreeFixture::folder(slash.root, "usr");
    FileSystemItem* file = TreeFixture::file(usr, "notes.txt", 1);
    EXPECT_EQ(file->getFullPath(), "/usr/notes.txt");
    EXPECT_EQ(slash.root->getFullPath(), "/");
    EXPECT_EQ(slash.root->name(), "/");

    // The trailing slash stays in the root's own path, but must neither be doubled when a child
    // path is joined nor end up in the root's name.
    TreeFixture fixture("/home/ann/");
    FileSystemItem* doc = TreeFixture::file(fixture.root, "doc", 1);
    EXPECT_EQ(doc->path(), "/home/ann/doc");
    EXPECT_EQ(fixture.root->relativePath(), "/home/ann/");
    EXPECT_EQ(fixture.root->name(), "ann");
    EXPECT_EQ(doc->name(), "doc");

    // Raw bytes that are no UTF-8 survive exactly in the byte form.
    const char hostile[] = { 'b', 'a', 'd', char(0xFF), char(0xFE), 0 };
    FileSystemItem* odd = TreeFixture::file(usr, hostile, 1);
    EXPECT_EQ(odd->fullPathBytes(), std::string("/usr/") + hostile);
    // The lookup compares bytes too, so a name that cannot be decoded still leads back to its
    // item.
    EXPECT_EQ(slash.root->getItemByFilePath(odd->fullPath()), odd);
    EXPECT_EQ(odd->fullPath(), QByteArray("/usr/") + hostile);

    // Renaming the folder changes the paths of everything below it without touching those items,
    // and lookups follow the new name at once.
    usr->updatePath("opt");
    EXPECT_EQ(file->getFullPath(), "/opt/notes.txt");
    EXPECT_EQ(usr->getDisplayName(), "opt");
    EXPECT_EQ(slash.root->getItemByFilePath("/opt/notes.txt"), file);

    // A 300-level chain still builds its path.
    FolderSystemItem* folder = slash.root;
    for (int depth = 0; depth < 300; ++depth)
        folder = TreeFixture::folder(folder, "d");
    // Each level adds "/d", two bytes, and the root's slash is not counted again: 300 * 2 = 600.
    EXPECT_EQ(folder->fullPathBytes().size(), std::size_t(300 * 2));
    EXPECT_EQ(ItemAncestry::getLevel(*folder), 300);

    // An orphan is given its full path directly instead of being linked into a folder.
    auto orphan = FileSystemItemOrphan::initWithFullPath(*slash.tree, "/var/.cache", true, 3);
    EXPECT_EQ(orphan->getFullPath(), "/var/.cache");
    EXPECT_TRUE(orphan->isDir());
    EXPECT_TRUE(orphan->isHiddenFlag());

    // Paths made folder by folder are the items' own, across folders, roots and back again.
    FileSystemItem* second = TreeFixture::file(usr, "second", 1);
    // One object serves all items in turn, so a folder prefix left over from the previous item
    // would show as a wrong path. The list changes folder and root several times and returns to
    // file after visiting others.
    SiblingPaths paths;
    for (const FileSystemItem* item : std::initializer_list<const FileSystemItem*> { file, odd, second,
             slash.root, usr, doc, fixture.root, folder, file, orphan }) {
        SCOPED_TRACE(item->fullPathBytes());
        EXPECT_EQ(paths.of(*item), item->fullPath());
    }
}

TEST(FileSystemItemTotals, LevelsToParentAnswersOnlyForAncestors)
{
    TreeFixture fixture;
    FolderSystemItem* a = TreeFixture::folder(fixture.root, "a");
    FolderSystemItem* b = TreeFixture::folder(a, "b");
    FileSystemItem* f = TreeFixture::file(b, "f", 1);
    FolderSystemItem* other = TreeFixture::folder(fixture.root, "other");
    // Counts the steps up to the given folder: 1 to b, and 3 to the root by way of b and a.
    EXPECT_EQ(ItemAncestry::calcLevelsToParent(*f, b), 1);
    EXPECT_EQ(ItemAncestry::calcLevelsToParent(*f, fixture.root), 3);
    // -1000 means that the folder is not an ancestor. A descendant gets the same answer, as the
    // root does when asked about a.
    EXPECT_EQ(ItemAncestry::calcLevelsToParent(*f, other), -1000);
    EXPECT_EQ(ItemAncestry::calcLevelsToParent(*fixture.root, a), -1000);
    // Despite its name, this accepts ancestors further up, not just the direct parent.
    EXPECT_TRUE(ItemAncestry::isMyParent(*f, a));
    EXPECT_FALSE(ItemAncestry::isMyParent(*f, other));
    EXPECT_EQ(f->getTopParent(), fixture.root);
    EXPECT_EQ(b->getTopParent(), fixture.root);
}

TEST(FileSystemItemTotals, ChildrenEditsKeepTheArrayConsistent)
{
    TreeFixture fixture;
    FileSystemItem* a = TreeFixture::file(fixture.root, "a", 1);
    FileSystemItem* b = TreeFixture::file(fixture.root, "b", 2);
    fixture.root->addChild(a); // a second occurrence
    // This form sets the parent but does not enter the item in the parent's array. Linking is a
    // separate step, so the count stays at 3.
    FileSystemItem* c = FileSystemItem::initWithPathSizeNoParent("c", fixture.root, 3, 0, false, false);
    EXPECT_EQ(fixture.root->numberOfChildren(), 3u);
    EXPECT_FALSE(fixture.root->containsObject(c));

    fixture.root->replaceChild(c, b); // absent: nothing
    EXPECT_EQ(fixture.root->childAtIndex(1), b);
    // The array was a, b, a and becomes c, b, a.
    fixture.root->replaceChild(a, c); // first occurrence only
    EXPECT_EQ(fixture.root->childAtIndex(0), c);
    EXPECT_EQ(fixture.root->childAtIndex(2), a);
    fixture.root->addChild(a);
    // The array is c, b, a, a at this point; both entries of a go, and the rest close up in their
    // old order.
    fixture.root->removeChild(a); // every occurrence
    ASSERT_EQ(fixture.root->numberOfChildren(), 2u);
    EXPECT_EQ(fixture.root->childAtIndex(0), c);
    EXPECT_EQ(fixture.root->childAtIndex(1), b);
    EXPECT_EQ(fixture.root->childAtIndex(2), nullptr);

    // Many children grow the array through every size class, heap-sized ones included.
    FolderSystemItem* wide = TreeFixture::folder(fixture.root, "wide");
    // The size of each file equals its index, so an entry lost or moved while the array grows is
    // found by the loop below.
    for (int index = 0; index < 5000; ++index)
        TreeFixture::file(wide, "w", index);
    ASSERT_EQ(wide->numberOfChildren(), 5000u);
    for (int index = 0; index < 5000; ++index)
        ASSERT_EQ(wide->childAtIndex(std::size_t(index))->gettotalsize(), index);

    // A package never gains children.
    FolderSystemItem* package = TreeFixture::package(fixture.root, "P.app", 1);
    package->addChild(a);
    // Adding to a package is silently ignored.
    EXPECT_EQ(package->numberOfChildren(), 0u);
    EXPECT_TRUE(package->isPack());
    EXPECT_EQ(package->childAtIndex(0), nullptr);
    // True for a package although it holds no children, and false for an empty folder, so this
    // must not be read as "has children"; use numberOfChildren for that.
    EXPECT_TRUE(package->hasChildrenArray());
    EXPECT_FALSE(TreeFixture::folder(fixture.root, "empty")->hasChildrenArray());
}

TEST(FileSystemItemTotals, HeldItemKeepsItsTreeAlive)
{
    ItemRef held;
    {
        TreeFixture fixture("/keep");
        FolderSystemItem* folder = TreeFixture::folder(fixture.root, "inner");
        // Takes a strong reference before the fixture goes out of scope; from then on it is the
        // only thing that keeps the tree alive.
        held = TreeFixture::file(folder, "file", 5)->ref();
    }
    EXPECT_EQ(held->getFullPath(), "/keep/inner/file");
    EXPECT_EQ(held->getParent()->getParent()->relativePath(), "/keep");
    // The weak pointer shows that releasing the last reference frees the item, so parents and
    // children do not keep each other alive.
    std::weak_ptr<FileSystemItem> weak = held;
    held.reset();
    EXPECT_TRUE(weak.expired());

    // Repeated calls return the same item, which has no parent.
    FolderSystemItem* root = FolderSystemItem::rootItem();
    EXPECT_EQ(root, FolderSystemItem::rootItem());
    EXPECT_EQ(root->getFullPath(), "/");
    EXPECT_EQ(root->getParent(), nullptr);
}

TEST(FileSystemItemTotals, WalkerArenasMakeItemsConcurrentlyForTheLinkingThread)
{
    TreeFixture fixture;
    constexpr int walkers = 4;
    constexpr int perWalker = 20000;
    // Sized before the threads start, so each thread grows only its own inner vector and the outer
    // one is never reallocated under them.
    std::vector<std::vector<FileSystemItem*>> made(walkers);
    // These folders are linked into the root here, on one thread, because child arrays are not to
    // be changed while the walkers run.
    std::vector<FolderSystemItem*> folders;
    for (int index = 0; index < walkers; ++index)
        folders.push_back(TreeFixture::folder(fixture.root, "w"));
    std::vector<std::thread> threads;
    for (int index = 0; index < walkers; ++index) {
        threads.emplace_back([&, index] {
            // Each thread allocates from an arena of its own. The arena object goes away when the
            // thread ends, but the items made from it have to stay valid, since they are linked
            // and read afterwards.
            std::unique_ptr<ItemArena> arena = fixture.tree->makeArena();
            for (int item = 0; item < perWalker; ++item) {
                made[std::size_t(index)].push_back(FileSystemItem::initWithPathSizeNoParent(
                    *arena, "a-name-of-some-length", folders[std::size_t(index)], 3, 0, false, false));
            }
        });
    }
    // Joining comes before any read of the batches, so the items are complete and visible to this
    // thread.
    for (auto& thread : threads)
        thread.join();
    // The linking thread alone appends them.
    for (const auto& batch : made) {
        for (FileSystemItem* item : batch) {
            ASSERT_EQ(&item->tree(), fixture.tree.get());
            // The parent was set when the item was made; only the entry in its child array is
            // still to be added.
            item->getParent()->addChild(item);
        }
    }
    // 4 walkers * 20000 items * 3 bytes = 240000.
    EXPECT_EQ(fixture.root->calctotalsize(), std::int64_t(walkers) * perWalker * 3);
    EXPECT_EQ(made[2][77]->getFullPath(), "/r/w/a-name-of-some-length");
}
