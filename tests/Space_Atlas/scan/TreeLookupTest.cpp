/*
 * Tests finding items by full path, finding or creating folders by path, and the splitting and
 * comparing of paths that goes with it. LookupTree supplies one fixed tree with the awkward
 * neighbours: a package, a file in the way, and the folders b and bc, whose names share a prefix.
 * Lookups compare whole path components, and paths are full ones even when the receiver is not the
 * root. Tests of calls that must create nothing also compare child counts before and after.
 */
#include "TreeFixture.h"

#include "Space_Atlas/scan/FileSystemHiddenItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

namespace {

// /a/b with b/file, b/Tool.app (package), b/sub/deep, a/bc/other
struct LookupTree : TreeFixture {
    FolderSystemItem* b;
    FileSystemItem* file;
    FolderSystemItem* package;
    FolderSystemItem* sub;
    FileSystemItem* deep;
    FileSystemItem* other;

    LookupTree()
        : TreeFixture("/a")
    {
        b = folder(root, "b");
        // The members file and package hide the static helpers of the same name, so those two
        // calls need the TreeFixture:: prefix; folder is not hidden.
        file = TreeFixture::file(b, "file", 1);
        package = TreeFixture::package(b, "Tool.app", 10);
        sub = folder(b, "sub");
        deep = TreeFixture::file(sub, "deep", 2);
        // The folder bc gets no member of its own; it is there because /a/bc begins with the text
        // /a/b.
        other = TreeFixture::file(folder(root, "bc"), "other", 3);
    }
};

} // namespace

TEST(TreeLookup, FindsItemsByFullPath)
{
    LookupTree tree;
    struct Case {
        const char* askedOf;
        const char* path;
        const FileSystemItem* expected;
    } cases[] = {
        { "/a", "/a", tree.root },
        { "/a", "/a/b", tree.b },
        { "/a", "/a/b/file", tree.file },
        { "/a", "/a/b/sub/deep", tree.deep },
        { "/a", "/a/bc/other", tree.other },
        { "/a", "/a/b/Tool.app", tree.package },
        { "/a", "/a/b/Tool.app/Contents/x", nullptr }, // inside a package
        { "/a", "/a/b/missing", nullptr },
        { "/a", "/a/b/file/below", nullptr }, // below a file
        { "/a", "/elsewhere", nullptr },
        { "/a", "/ab", nullptr },
        { "/a/b", "/a/b", tree.b },
        { "/a/b", "/a/bc", nullptr }, // shares only a prefix
        { "/a/b", "/a/bc/other", nullptr },
        { "/a/b", "/a/b/sub/deep", tree.deep },
        { "/a", "", nullptr },
    };
    for (const Case& c : cases) {
        // Any askedOf other than /a selects b, so a row with a new receiver needs a change here
        // too.
        FolderSystemItem* folder = QString(c.askedOf) == "/a" ? tree.root : tree.b;
        EXPECT_EQ(folder->getItemByFilePath(c.path), c.expected) << c.askedOf << " asked for " << c.path;
    }
}

TEST(TreeLookup, NeverFindsSpecialOrHiddenItems)
{
    VolumeFixture volume(100, 0);
    SpecialSystemItem::initWithType(
        SpecialSystemItemType::Inaccessible, volume.root, "Inaccessible Disk Space", 5);
    // Creating the item with the NoParent function does not put it among the volume's children, so
    // addChild follows.
    FileSystemItem* hidden
        = FileSystemHiddenItem::initWithPathSizeNoParent("h", volume.root, 1, 0, true, false);
    volume.root->addChild(hidden);
    // The trailing slash asks for an empty name below the volume; neither the volume nor the
    // special item may answer to it.
    EXPECT_EQ(volume.root->getItemByFilePath("/mnt/disk/"), nullptr);
    EXPECT_EQ(volume.root->getItemByFilePath("/mnt/disk/h"), nullptr);
    EXPECT_TRUE(hidden->isHidden());
}

TEST(TreeLookup, FolderLookupCreatesMissingFolders)
{
    LookupTree tree;
    std::size_t before = tree.b->numberOfChildren();
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/sub"), tree.sub);
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a"), tree.root);

    // Three folders are missing on this path, but b gains only one child, new; the other two are
    // nested below it.
    FolderSystemItem* made = TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/new/.hidden/leaf");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getFullPath(), "/a/b/new/.hidden/leaf");
    EXPECT_EQ(tree.b->numberOfChildren(), before + 1);
    // Climbs from leaf over .hidden to new and stops at b, which existed before. Only the folder
    // whose own name is .hidden carries the hidden flag.
    for (FileSystemItem* item = made; item != tree.b; item = item->getParent()) {
        EXPECT_EQ(item->gettotalsize(), 0);
        EXPECT_EQ(item->getTimeCode(), 1);
        EXPECT_FALSE(item->isPack());
        EXPECT_FALSE(item->isCloudStored());
        EXPECT_EQ(item->isHiddenFlag(), item->relativePath() == ".hidden");
    }
    // leaf is not hidden by its own flag, but it lies inside .hidden, and this flag reports that.
    EXPECT_TRUE(made->isTopHiddenFlag());
    // Asked again, the same folder comes back.
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/new/.hidden/leaf"), made);
    EXPECT_EQ(tree.root->getItemByFilePath("/a/b/new/.hidden/leaf"), made);

    // Directly below the receiver too.
    FolderSystemItem* top = TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getParent(), tree.root);

    // A file or a package in the way, or a path outside: nothing, and nothing made.
    std::size_t count = tree.b->numberOfChildren();
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/file"), nullptr);
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/file/x"), nullptr);
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.root, "/a/b/Tool.app/Contents"), nullptr);
    // A package refuses even when it is itself the receiver, so no folder can be made inside one.
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.package, "/a/b/Tool.app/Contents"), nullptr);
    EXPECT_EQ(TreePathLookup::getFolderItemByFolderPath(*tree.b, "/a/bc/x"), nullptr);
    // Unchanged counts show that the refused calls left no partly built chain behind.
    EXPECT_EQ(tree.b->numberOfChildren(), count);
    EXPECT_EQ(tree.package->numberOfChildren(), 0u);
}

TEST(TreeLookup, PathComponentsAndFolderParentTest)
{
    using List = PathComponentList;
    // A leading slash becomes a component of its own, which tells absolute paths from relative
    // ones; doubled and trailing slashes add nothing.
    EXPECT_EQ(PathComponents::split("/"), (List { "/" }));
    EXPECT_EQ(PathComponents::split("/a//b/"), (List { "/", "a", "b" }));
    EXPECT_EQ(PathComponents::split("rel/x"), (List { "rel", "x" }));
    EXPECT_TRUE(PathComponents::split("").empty());

    // The test is for strictly below: a folder is not its own parent, and an empty folder path is
    // the parent of nothing. /a/b and /a/bc/d differ in their second name, so the shared text does
    // not count.
    struct Case {
        const char* folder;
        const char* file;
        bool below;
    } cases[] = {
        { "/Users/ann", "/Users/ann/Music", true },
        { "/Users/ann", "/Users/anna/Music", false },
        { "/Users/ann", "/Users/ann", false },
        { "/a/b", "/a/bc/d", false },
        { "/", "/usr", true },
        { "", "/usr", false },
        { "/a/b/", "/a/b/c", true },
    };
    for (const Case& c : cases) {
        List folder = PathComponents::split(c.folder);
        List file = PathComponents::split(c.file);
        EXPECT_EQ(PathComponents::isFolderParent(c.folder, folder, c.file, file), c.below)
            << c.folder << " / " << c.file;
    }
}

TEST(TreeLookup, DeepestFolderOnAPathMakesNothing)
{
    LookupTree tree;
    // The walk stops at the first name it cannot enter and returns the last folder reached.
    // /a/b/sub/deep ends in a file, so the answer is sub. A path that does not start at the
    // receiver gives null.
    struct Case {
        const char* path;
        const FolderSystemItem* expected;
    } cases[] = {
        { "/a", tree.root },
        { "/a/b/sub", tree.sub },
        { "/a/b/sub/gone/deeper", tree.sub },
        { "/a/b/gone", tree.b },
        { "/a/gone/b/sub", tree.root }, // names further down do not count
        { "/a/b/file/x", tree.b }, // a file in the way
        { "/a/b/Tool.app", tree.package },
        { "/a/b/Tool.app/Contents", tree.package }, // a package is a leaf
        { "/a/b/sub/deep", tree.sub },
        { "/ab", nullptr },
        { "/elsewhere", nullptr },
    };
    const std::size_t rootChildren = tree.root->numberOfChildren();
    const std::size_t bChildren = tree.b->numberOfChildren();
    const std::size_t subChildren = tree.sub->numberOfChildren();
    for (const Case& c : cases)
        EXPECT_EQ(TreePathLookup::getDeepestFolderItemOnPath(*tree.root, c.path), c.expected) << c.path;
    // Started from b, the path is still the full one from /a.
    EXPECT_EQ(TreePathLookup::getDeepestFolderItemOnPath(*tree.b, "/a/b/sub/x"), tree.sub);
    EXPECT_EQ(tree.root->numberOfChildren(), rootChildren);
    EXPECT_EQ(tree.b->numberOfChildren(), bChildren);
    EXPECT_EQ(tree.sub->numberOfChildren(), subChildren);
    EXPECT_EQ(tree.package->numberOfChildren(), 0u);
}
