/*
 * Checks how the manager remembers which folder was shown inside a scan result and finds it again
 * when the result's row is selected. State is stored per result, under the path of its root, so
 * folders of one tree lead to the same object. The tests build small trees, save or overwrite a
 * remembered path, then restore or reset. They also pin down that lookups by path create no
 * folders and that state does not own the tree's items.
 */
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/TreeFixture.h"
#include "Space_Atlas/viewstate/VolumeState.h"

#include <gtest/gtest.h>

namespace {

// A row of the volume list with a scan result "/r" holding /r/a/b and a file.
struct BrowsingStateTest : ::testing::Test {
    // The tree must be declared before the item pointers, since their initialisers build on its
    // root. They are raw pointers into the tree and are valid as long as it lives.
    TreeFixture scan { "/r" };
    FolderSystemItem* a = TreeFixture::folder(scan.root, "a");
    FolderSystemItem* b = TreeFixture::folder(a, "b");
    FileSystemItem* file = TreeFixture::file(b, "f", 10);
    std::shared_ptr<FolderItem> row = std::make_shared<FolderItem>(QByteArray("/r"), QByteArray("r"));
    StateSaverManager manager;

    void SetUp() override
    {
        row->setScannedRoot(std::static_pointer_cast<FolderSystemItem>(scan.root->ref()));
    }
};

TEST_F(BrowsingStateTest, RowWithoutResultShowsItself)
{
    auto unscanned = std::make_shared<FolderItem>(QByteArray("/elsewhere"), QByteArray("elsewhere"));
    EXPECT_EQ(manager.restoreRootForTopLevelItem(unscanned).get(), unscanned.get());
    EXPECT_EQ(manager.restoreRootForTopLevelItem(nullptr), nullptr);
    // Without a remembered state the result's root is shown.
    EXPECT_EQ(manager.restoreRootForTopLevelItem(row).get(), static_cast<VolumeFolderProtocol*>(scan.root));
}

TEST_F(BrowsingStateTest, DrilledFolderComesBackAfterSwitchingRows)
{
    manager.saveRoot(b);
    TreeFixture other { "/other" };
    // Saving a root of another result goes to that result's own state, so the folder remembered
    // for "/r" must survive it.
    manager.saveRoot(other.root);

    const std::shared_ptr<VolumeFolderProtocol> shown = manager.restoreRootForTopLevelItem(row);
    EXPECT_EQ(shown.get(), static_cast<VolumeFolderProtocol*>(b));
    // The shown folder keeps its tree alive on its own.
    EXPECT_GE(shown.use_count(), 2);
}

TEST_F(BrowsingStateTest, PathNoLongerInTreeFallsBackToRoot)
{
    manager.getStateObjectForRoot(scan.root)->setRootPath(QByteArray("/somewhere/else"));
    EXPECT_EQ(manager.restoreRootForTopLevelItem(row).get(), static_cast<VolumeFolderProtocol*>(scan.root));
}

TEST_F(BrowsingStateTest, GoneFolderShowsItsDeepestAncestorInTheTreeAndMakesNothing)
{
    struct Case {
        const char* remembered;
        const VolumeFolderProtocol* shown;
    } cases[] = {
        { "/r/a/b/gone", b },
        { "/r/a/b/gone/deeper/still", b },
        { "/r/a/missing/b", a },
        { "/r/a/b/f/x", b }, // a file stands where a folder was
        { "/r/elsewhere", scan.root },
        { "/r", scan.root },
    };
    const std::shared_ptr<VolumeStateObject> state = manager.getStateObjectForRoot(scan.root);
    for (const Case& c : cases) {
        // All cases reuse one state, so each pass overwrites the path of the one before. For
        // "/r/a/missing/b" the walk stops at the missing part and gives a, even though a does have
        // a child named b.
        state->setRootPath(QByteArray(c.remembered));
        EXPECT_EQ(manager.restoreRootForTopLevelItem(row).get(), c.shown) << c.remembered;
    }
    // The counts are taken after all the lookups: had a missing part been created on the way, one
    // of these folders would have a second child.
    EXPECT_EQ(scan.root->numberOfChildren(), 1u);
    EXPECT_EQ(a->numberOfChildren(), 1u);
    EXPECT_EQ(b->numberOfChildren(), 1u);
    EXPECT_EQ(scan.root->getItemByFilePath(QByteArray("/r/a/b/gone")), nullptr);
}

TEST_F(BrowsingStateTest, ResetKeepsOnlyTheActiveItem)
{
    const std::shared_ptr<VolumeStateObject> state = manager.getStateObjectForRoot(b);
    state->setRootPath(b->getFullPath());
    state->saveWithLongestPath(QByteArray("/r/a/b"), { file->ref() });
    state->setActiveItem(file->ref());

    // The state was fetched through b and is reset through a. Both resolve to the result "/r", so
    // the same object is cleared and its path goes from "/r/a/b" back to "/r".
    manager.resetForRoot(a);

    EXPECT_EQ(state->rootPath(), QByteArray("/r"));
    EXPECT_EQ(state->longestPath(), std::nullopt);
    EXPECT_TRUE(state->selectedFiles().empty());
    EXPECT_EQ(state->activeItem().get(), file);
}

TEST_F(BrowsingStateTest, ResetMakesNoStateButLookupDoes)
{
    manager.resetForRoot(scan.root);
    // Resetting with null is accepted and does nothing, so callers need no check of their own.
    manager.resetForRoot(nullptr);
    EXPECT_FALSE(manager.hasStateForKey(QByteArray("/r")));

    EXPECT_EQ(manager.getStateObjectForRoot(nullptr), nullptr);
    const std::shared_ptr<VolumeStateObject> state = manager.getStateObjectForRoot(b);
    EXPECT_EQ(state->rootPath(), QByteArray("/r"));
    // Every root inside one result shares its state; another result has its own.
    EXPECT_EQ(manager.getStateObjectForRoot(a), state);
    TreeFixture other { "/other" };
    EXPECT_NE(manager.getStateObjectForRoot(other.root), state);
    EXPECT_EQ(manager.getStateObjectForRoot(other.root)->rootPath(), QByteArray("/other"));
}

TEST_F(BrowsingStateTest, StateDoesNotKeepAReplacedTreeAlive)
{
    auto replaced = std::make_unique<TreeFixture>("/gone");
    FileSystemItem* item = TreeFixture::file(replaced->root, "x", 1);
    const std::shared_ptr<VolumeStateObject> state = manager.getStateObjectForRoot(replaced->root);
    // The shared pointers from ref() are temporaries that end with the statement, so from here on
    // the state alone could be holding the item.
    state->saveWithLongestPath(std::nullopt, { item->ref() });
    state->setActiveItem(item->ref());
    std::weak_ptr<FileSystemTree> tree = replaced->tree;

    // Destroys the fixture while the state is still held. If the state owned its selection or
    // active item, the tree would survive and the weak pointer would not expire.
    replaced.reset();

    EXPECT_TRUE(tree.expired());
    EXPECT_TRUE(state->selectedFiles().empty());
    EXPECT_EQ(state->activeItem(), nullptr);
}

} // namespace
