/*
 * Tests changes to an existing tree: removing items, adding copies, and marking items as
 * collected. Removed and added items are first represented by cut items, whose reported size is
 * their real size times a draw coefficient. A removal starts at 1 and shrinks to 0, after which
 * the caller removes the cut item; a copy starts at 0, grows to 1 and is then replaced by a plain
 * item. At each step the totals kept up to date by differences must equal a full recomputation.
 */
#include "TreeFixture.h"

#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/CutItems.h"
#include "Space_Atlas/scan/TreeFileUpdates.h"
#include "Space_Atlas/scan/FileSystemHiddenItem.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace {

// /t with docs/{a 100, b 300}, pic 1000, Tool.app (package 50)
struct UpdateTree : TreeFixture {
    FolderSystemItem* docs;
    FileSystemItem* a;
    FileSystemItem* b;
    FileSystemItem* pic;
    FolderSystemItem* app;

    UpdateTree()
        : TreeFixture("/t")
    {
        docs = folder(root, "docs");
        a = file(docs, "a", 100);
        b = file(docs, "b", 300);
        pic = file(root, "pic", 1000);
        app = package(root, "Tool.app", 50);
        // Sets docs to 400 and the root to 1450, the starting values for the sums in the tests.
        root->calctotalsize();
    }
};

// Moves every cut item to `coefficient` the way the diagram does: parents follow the change.
void animate(const std::vector<ItemRef>& items, double coefficient)
{
    for (const ItemRef& item : items) {
        // Setting the coefficient changes only what the item itself reports, so the difference is
        // passed to the folders above. Taking docs from 1.0 to 0.75 passes on 300 - 400 = -100.
        std::int64_t before = item->gettotalsize();
        CutItems::setDrawCoefficient(*item, coefficient);
        item->getParent()->increaseTotalSize(item->gettotalsize() - before);
    }
}

} // namespace

TEST(TreeUpdates, CutItemsReportTheirSizeTimesTheCoefficient)
{
    UpdateTree tree;
    FileSystemItem* cut = CutItems::createOrGetCutItem(*tree.pic);
    ASSERT_NE(cut, tree.pic);
    EXPECT_TRUE(cut->isCutItem());
    // Asking for the cut item of a cut item returns the same one, so a repeated call does not wrap
    // it twice.
    EXPECT_EQ(CutItems::createOrGetCutItem(*cut), cut);
    CutItems::setDrawCoefficient(*cut, 0.37);
    EXPECT_EQ(cut->gettotalsize(), 370);
    EXPECT_EQ(cut->mnselfsize(), 1000);
    // Recomputing keeps the coefficient: 1000 * 0.37 is still 370, while mnselfsize goes on giving
    // the full 1000.
    EXPECT_EQ(cut->calctotalsize(), 370);
    EXPECT_EQ(cut->getFullPath(), "/t/pic");

    FileSystemItem* folderCut = CutItems::createOrGetCutItem(*tree.docs);
    CutItems::setDrawCoefficient(*folderCut, 0.5);
    EXPECT_EQ(folderCut->gettotalsize(), 200);
    EXPECT_EQ(folderCut->calctotalsize(), 200);
    EXPECT_EQ(folderCut->mnselfsize(), 400);

    VolumeFixture volume(10, 0);
    // A volume root and a hidden item cannot be represented by a cut item, so callers must expect
    // null.
    EXPECT_EQ(CutItems::createOrGetCutItem(*volume.root), nullptr);
    FileSystemItem* hidden
        = FileSystemHiddenItem::initWithPathSizeNoParent("h", tree.root, 1, 0, true, false);
    EXPECT_EQ(CutItems::createOrGetCutItem(*hidden), nullptr);
    // pic was not created as a cut item, so there is nothing to turn back into a plain one.
    EXPECT_EQ(CutItems::replaceToSuperItem(*tree.pic), false);
}

TEST(TreeUpdates, RemovedFolderShrinksAwayAsOneCutItemHoldingItsChildren)
{
    UpdateTree tree;
    std::vector<ItemRef> cuts;
    // Only /t/docs yields a cut item. The missing path and the root's own path are passed over
    // without failing the call.
    ASSERT_TRUE(TreeFileUpdates::updateRemovingItemsByPaths(*tree.root, { "/t/docs", "/t/missing", "/t" }, cuts));
    ASSERT_EQ(cuts.size(), 1u);
    FileSystemItem* cut = cuts[0].get();
    EXPECT_EQ(cut->kind(), FileSystemItemKind::FolderCut);
    EXPECT_EQ(cut->getDrawCoefficient(), 1.0);
    EXPECT_EQ(tree.root->numberOfChildren(), 3u);
    // The cut item takes the exact place of docs, so the order of the children does not change.
    EXPECT_EQ(tree.root->childAtIndex(0), cut);
    EXPECT_EQ(cut->numberOfChildren(), 2u);
    // The children are moved, not copied: b is the same object as before, and docs is left without
    // a children array.
    EXPECT_EQ(cut->childAtIndex(1), tree.b);
    EXPECT_EQ(tree.docs->numberOfChildren(), 0u);
    EXPECT_FALSE(tree.docs->hasChildrenArray());
    // The old path still works, because the lookup goes through the cut item.
    EXPECT_EQ(tree.root->getItemByFilePath("/t/docs/b"), tree.b);

    for (double coefficient : { 0.75, 0.37, 0.0 }) {
        animate(cuts, coefficient);
        // Read before calctotalsize, which recomputes the totals. At 0.75 the root shows 1050 +
        // 300 = 1350.
        std::int64_t shown = tree.root->gettotalsize();
        EXPECT_EQ(tree.root->calctotalsize(), shown) << "coefficient " << coefficient;
    }
    EXPECT_EQ(tree.root->gettotalsize(), 1050);
    // At coefficient 0 the cut item weighs nothing, so taking it out leaves the total at 1050.
    tree.root->removeChild(cut);
    EXPECT_EQ(tree.root->numberOfChildren(), 2u);
    EXPECT_EQ(tree.root->calctotalsize(), 1050);

    std::vector<ItemRef> none;
    EXPECT_FALSE(TreeFileUpdates::updateRemovingItemsByPaths(*tree.root, { "/t/docs" }, none));
    EXPECT_TRUE(none.empty());
}

TEST(TreeUpdates, CopiesGrowInAtTheirRankAndBecomePlainItems)
{
    UpdateTree source;
    TreeFixture destination("/dest");
    FolderSystemItem* sorted = TreeFixture::folder(destination.root, "sorted");
    TreeFixture::file(sorted, "huge", 5000);
    TreeFixture::file(sorted, "mid", 200);
    TreeFixture::file(sorted, "tiny", 1);
    FolderSystemItem* unsorted = TreeFixture::folder(destination.root, "unsorted");
    TreeFixture::file(unsorted, "tiny", 1);
    destination.root->calctotalsize();
    // Only this folder is sorted, and that decides how copies enter it: by rank here, at the end
    // in the unsorted one.
    TreeSorter::sortWholeTree(*sorted);

    std::vector<CopiedFileItem> copies { { source.docs->ref(), "docs copy" },
        { source.app->ref(), "Tool.app" }, { source.pic->ref(), "pic" } };
    std::vector<ItemRef> cuts;
    ASSERT_TRUE(TreeFileUpdates::addFileItems(*destination.root, copies, QUrl::fromLocalFile("/dest/sorted/"), cuts));
    ASSERT_EQ(cuts.size(), 3u);
    auto names = [](const FolderSystemItem* folder) {
        QStringList list;
        for (const FileSystemItem* child : folder->childrenArray())
            list << child->relativePath();
        return list;
    };
    // The rank comes from the full size, although each copy reports 0 at this point: pic 1000,
    // docs copy 400, mid 200, Tool.app 50.
    EXPECT_EQ(names(sorted), QStringList({ "huge", "pic", "docs copy", "mid", "Tool.app", "tiny" }));
    for (const ItemRef& cut : cuts) {
        EXPECT_EQ(cut->getDrawCoefficient(), 0.0);
        EXPECT_EQ(cut->gettotalsize(), 0);
        EXPECT_EQ(&cut->tree(), destination.tree.get());
    }
    // cuts follows the order of copies, not the order in the folder, so index 1 is Tool.app.
    FileSystemItem* packageCopy = cuts[1].get();
    EXPECT_TRUE(packageCopy->isPack());
    EXPECT_EQ(packageCopy->mnselfsize(), 50);
    // The copied folder holds copies, not the source's items.
    FileSystemItem* docsCopy = cuts[0].get();
    ASSERT_EQ(docsCopy->numberOfChildren(), 2u);
    EXPECT_NE(docsCopy->childAtIndex(0), source.a);
    EXPECT_EQ(docsCopy->childAtIndex(1)->getFullPath(), "/dest/sorted/docs copy/b");
    EXPECT_EQ(source.docs->numberOfChildren(), 2u);

    std::vector<ItemRef> appended;
    // pic 2 is larger than tiny but goes last, since the folder was never sorted.
    ASSERT_TRUE(TreeFileUpdates::addFileItems(*unsorted, { { source.pic->ref(), "pic 2" } }, appended));
    EXPECT_EQ(names(unsorted), QStringList({ "tiny", "pic 2" }));

    // Growing in keeps totals and recomputation in step, the package included.
    for (double coefficient : { 0.25, 1.0 }) {
        animate(cuts, coefficient);
        std::int64_t shown = destination.root->gettotalsize();
        EXPECT_EQ(destination.root->calctotalsize(), shown) << "coefficient " << coefficient;
    }
    // 5201 is what the folder held before; the three copies add their full sizes at coefficient 1.
    EXPECT_EQ(sorted->gettotalsize(), 5201 + 400 + 50 + 1000);

    for (const ItemRef& cut : cuts)
        EXPECT_TRUE(CutItems::replaceToSuperItem(*cut));
    EXPECT_FALSE(CutItems::replaceToSuperItem(*cuts[0])); // no longer in its parent
    FileSystemItem* plainDocs = destination.root->getItemByFilePath("/dest/sorted/docs copy");
    ASSERT_NE(plainDocs, nullptr);
    EXPECT_EQ(plainDocs->kind(), FileSystemItemKind::Folder);
    // The children move on to the plain folder and must point to it as their parent; the cut item
    // is left with none.
    EXPECT_EQ(plainDocs->childAtIndex(0)->getParent(), plainDocs);
    EXPECT_EQ(cuts[0]->numberOfChildren(), 0u);
    FileSystemItem* plainApp = destination.root->getItemByFilePath("/dest/sorted/Tool.app");
    ASSERT_NE(plainApp, nullptr);
    EXPECT_TRUE(plainApp->isPack());
    // "pic 2" was never grown: it still counts 0.
    EXPECT_EQ(destination.root->calctotalsize(), 5201 + 400 + 50 + 1000 + 1);

    // The copies live in the destination's tree: the source tree may go.
    std::weak_ptr<FileSystemTree> sourceTree = source.tree;
    source.tree.reset();
    // The refs in copies also keep the source tree alive, so expired holds only after they are
    // cleared.
    copies.clear();
    EXPECT_TRUE(sourceTree.expired());
    EXPECT_EQ(plainDocs->childAtIndex(1)->getFullPath(), "/dest/sorted/docs copy/b");
}

TEST(TreeUpdates, CopyDestinationOutsideTheTreeChangesNothing)
{
    UpdateTree tree;
    std::vector<ItemRef> cuts;
    std::vector<CopiedFileItem> copies { { tree.pic->ref(), "pic" } };
    // Three destinations are refused: a path outside the tree, a URL that is not a local file, and
    // a file instead of a folder. None leaves a cut item behind.
    EXPECT_FALSE(TreeFileUpdates::addFileItems(*tree.root, copies, QUrl::fromLocalFile("/elsewhere"), cuts));
    EXPECT_FALSE(TreeFileUpdates::addFileItems(*tree.root, copies, QUrl("https://example.invalid/t"), cuts));
    EXPECT_FALSE(TreeFileUpdates::addFileItems(*tree.root, copies, QUrl::fromLocalFile("/t/pic"), cuts)); // a file
    EXPECT_TRUE(cuts.empty());
    // A destination not in the tree yet is made, with its missing parents.
    EXPECT_TRUE(TreeFileUpdates::addFileItems(*tree.root, copies, QUrl::fromLocalFile("/t/new/inner"), cuts));
    EXPECT_EQ(cuts.at(0)->getFullPath(), "/t/new/inner/pic");
}

TEST(TreeUpdates, CollectedFlagsFollowTheCollection)
{
    TreeFixture fixture("/a");
    FolderSystemItem* b = TreeFixture::folder(fixture.root, "b");
    FileSystemItem* inB = TreeFixture::file(b, "x", 1);
    FolderSystemItem* bc = TreeFixture::folder(fixture.root, "bc");
    FileSystemItem* inBc = TreeFixture::file(bc, "y", 1);
    FolderSystemItem* app = TreeFixture::package(fixture.root, "P.app", 1);

    // Marked beforehand, so that the next call has something to clear below b.
    inB->setCollected(true);
    CollectionMarks::updateAddedItemsToCollection(*fixture.root, { "/a/b" });
    EXPECT_TRUE(b->isCollected());
    EXPECT_FALSE(inB->isCollected()); // a collected folder clears everything below

    // /a/bc/y starts with /a/b: the walk goes into b but marks nothing there.
    CollectionMarks::updateAddedItemsToCollection(*fixture.root, { "/a/bc/y", "/a/P.app" });
    EXPECT_TRUE(inBc->isCollected());
    EXPECT_TRUE(app->isCollected());
    EXPECT_FALSE(bc->isCollected());
    EXPECT_FALSE(inB->isCollected());

    // Only the listed items lose their mark; P.app is not listed and keeps it.
    CollectionMarks::updateRemovedItemsInCollection(*fixture.root, { "/a/b", "/a/bc/y" });
    EXPECT_FALSE(b->isCollected());
    EXPECT_FALSE(inBc->isCollected());
    EXPECT_TRUE(app->isCollected());

    fixture.root->setCollected(true);
    // Clears the receiver's own mark as well as those below it.
    CollectionMarks::cleanCollected(*fixture.root);
    EXPECT_FALSE(fixture.root->isCollected());
    EXPECT_FALSE(app->isCollected());
}

// Listed paths in the children's order, against it, repeated, partly listed and reaching into
// a sub-folder: each item is marked exactly when its own path is listed.
TEST(TreeUpdates, CollectedFlagsFollowListsInAnyOrder)
{
    TreeFixture fixture("/a");
    std::vector<FileSystemItem*> items;
    for (const char* name : { "f0", "f1", "f2", "f3", "f4" })
        items.push_back(TreeFixture::file(fixture.root, name, 1));
    FolderSystemItem* sub = TreeFixture::folder(fixture.root, "s");
    items.push_back(sub);
    // Has the same name as the f0 directly below /a, so a match by name alone would mark the wrong
    // one.
    items.push_back(TreeFixture::file(sub, "f0", 1));
    items.push_back(TreeFixture::file(sub, "x", 1));
    // The last list also names a file that does not exist and a path below a file; neither may
    // mark anything. The folder s is not listed itself, so it must stay unmarked when its contents
    // are.
    const std::vector<QByteArrayList> lists = {
        { "/a/f0", "/a/f1", "/a/f2", "/a/f3", "/a/f4" },
        { "/a/f4", "/a/f3", "/a/f2", "/a/f1", "/a/f0" },
        { "/a/f1", "/a/f1", "/a/f3" },
        { "/a/s/x", "/a/f2", "/a/s/f0", "/a/f0" },
        { "/a/f2", "/a/s/x", "/a/f9", "/a/s/f0/deeper" },
    };
    for (const QByteArrayList& listed : lists) {
        SCOPED_TRACE(listed.join(' ').toStdString());
        // Marks add up over calls, so each list has to start from a cleared tree.
        CollectionMarks::cleanCollected(*fixture.root);
        CollectionMarks::updateAddedItemsToCollection(*fixture.root, listed);
        for (const FileSystemItem* item : items)
            EXPECT_EQ(item->isCollected(), listed.contains(item->fullPath())) << item->fullPathBytes();
    }
}
