/*
 * Checks which icon a list row gets and how icons are shared. The first tests cover the store that
 * keeps one icon for each path and empties itself when a new path would exceed its limit. The
 * others cover the choice of a folder image by the last path component, by the home folder and by
 * the active flag. The store and the list of image folders are shared by the whole process, so the
 * tests must cope with what ran before and put back what they change.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/FolderIconsManager.h"
#include "Space_Atlas/browser/OutlineListSubItem.h"
#include "Space_Atlas/browser/ReusableIconsStorage.h"
#include "VLCocoaPackage/Image.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Asks the shared store for `count` new distinct paths (files under a fresh folder).
void askNewPaths(BrowserTree& fixture, FolderSystemItem* folder, int count, int first = 0)
{
    for (int index = first; index < first + count; ++index) {
        FileSystemItem* file
            = BrowserTree::file(folder, QByteArray("f") + QByteArray::number(index) + ".txt", 1);
        ASSERT_TRUE(ReusableIconsStorage::shared().icon(*file));
    }
    (void)fixture;
}

} // namespace

TEST(ListIconsTest, ItemsOfOnePathShareOneIconAcrossTreesAndRows)
{
    BrowserTree first("/same");
    BrowserTree second("/same");
    FileSystemItem* a = BrowserTree::file(first.root, "report.pdf", 1);
    FileSystemItem* b = BrowserTree::file(second.root, "report.pdf", 1);
    OutlineListSubItem rowA(a->ref());
    OutlineListSubItem rowB(b->ref());
    ASSERT_FALSE(rowA.icon().isNull());
    // Copies of one QIcon have the same cache key, so equal keys show a shared icon and not just
    // two equal pictures. Null icons would also have equal keys, hence the check above.
    EXPECT_EQ(rowA.icon().cacheKey(), rowB.icon().cacheKey());
}

TEST(ListIconsTest, The202ndDistinctPathEmptiesTheStoreFirst)
{
    BrowserTree fixture("/icons-flush");
    FolderSystemItem* folder = BrowserTree::folder(fixture.root, "many");
    ReusableIconsStorage& storage = ReusableIconsStorage::shared();

    // Whatever earlier tests left, new paths empty it within maxEntries + 1 asks.
    int asked = 0;
    // At least one ask is needed: an empty store then holds 1 entry and the loop ends, while a
    // partly filled one grows to its limit and drops to 1. The bound on asked ends the loop if
    // that never happens.
    do {
        // The old value of asked is the file number, so the turns ask for f0.txt, f1.txt and so
        // on.
        askNewPaths(fixture, folder, 1, asked++);
    } while (storage.count() > 1 && asked <= ReusableIconsStorage::maxEntries + 1);
    ASSERT_EQ(storage.count(), 1);
    // Numbers from 1000 up do not meet those of the loop, so each ask adds an entry: 1 +
    // (maxEntries - 1) fills the store exactly.
    askNewPaths(fixture, folder, ReusableIconsStorage::maxEntries - 1, 1000);
    ASSERT_EQ(storage.count(), ReusableIconsStorage::maxEntries);

    // Paths already stored never empty it.
    FileSystemItem* stored = folder->childAtIndex(folder->numberOfChildren() - 1);
    ASSERT_TRUE(storage.icon(*stored));
    EXPECT_EQ(storage.count(), ReusableIconsStorage::maxEntries);

    FileSystemItem* next = BrowserTree::file(folder, "next.txt", 1);
    ASSERT_TRUE(storage.icon(*next));
    // The full store was emptied before the new icon went in, which leaves that one entry.
    EXPECT_EQ(storage.count(), 1);
    EXPECT_TRUE(storage.contains(next->fullPath()));
}

TEST(ListIconsTest, WellKnownFolderImagesByExactLastComponent)
{
    // Letter case counts, so "applications" and "MUSIC" get the general image. Depth does not
    // count, and neither does a slash at the end.
    const struct {
        const char* path;
        const char* image;
    } cases[] = {
        { "/Users/ann/Applications", "applications_folder" },
        { "/data/deep/Applications", "applications_folder" },
        { "/data/applications", "other_folder" },
        { "/data/Documents", "documents_folder" },
        { "/data/Desktop", "desktop_folder" },
        { "/data/Music", "music_folder" },
        { "/data/MUSIC", "other_folder" },
        { "/data/Downloads", "downloads_folder" },
        { "/data/Movies", "movies_folder" },
        { "/data/Pictures", "pictures_folder" },
        { "/data/Pictures/", "pictures_folder" },
        { "/data/Photos", "other_folder" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderIconsManager::imageNameForPath(QString::fromUtf8(c.path)), QLatin1String(c.image))
            << c.path;
}

TEST(ListIconsTest, TheHomeFolderIsFoundThroughSymbolicLinks)
{
    const QString home = QDir::homePath();
    testsupport::TempTree tree;
    const QString link = tree.symlink(QStringLiteral("to-home"), home);
    const QString linkToLink = tree.symlink(QStringLiteral("to-link"), link);
    EXPECT_EQ(FolderIconsManager::imageNameForPath(home), QStringLiteral("home_folder"));
    EXPECT_EQ(FolderIconsManager::imageNameForPath(link), QStringLiteral("home_folder"));
    EXPECT_EQ(FolderIconsManager::imageNameForPath(linkToLink), QStringLiteral("home_folder"));
    // A plain folder beside the links shows that their image comes from where they lead, not from
    // where they lie.
    EXPECT_EQ(FolderIconsManager::imageNameForPath(tree.mkdir(QStringLiteral("plain"))),
        QStringLiteral("other_folder"));
}

TEST(ListIconsTest, ActiveImagesOnlyForNamedFoldersAndTheWorkspaceIconWithoutImages)
{
    const auto image = [](const QString& name) { return Image::named(name); };
    const QIcon activeMusic = FolderIconsManager::getIconForPath(QStringLiteral("/x/Music"), true);
    const QIcon music = FolderIconsManager::getIconForPath(QStringLiteral("/x/Music"), false);
    // The active image must exist, or the comparison of pixels below would prove nothing about it.
    ASSERT_TRUE(image(QStringLiteral("music_folder_active")));
    EXPECT_NE(activeMusic.pixmap(32).toImage(), music.pixmap(32).toImage());
    EXPECT_EQ(FolderIconsManager::getIconForPath(QStringLiteral("/x/other"), true).pixmap(32).toImage(),
        FolderIconsManager::getIconForPath(QStringLiteral("/x/other"), false).pixmap(32).toImage());

    // The folder list is global, so it is saved, replaced by an empty folder for one call and put
    // back before the result is checked. Leaving the test in between would take the images away
    // from later tests.
    const QStringList folders = Image::namedImageFolders();
    QTemporaryDir empty;
    Image::setNamedImageFolders({ empty.path() });
    const QIcon fallback = FolderIconsManager::getIconForPath(empty.path(), false);
    Image::setNamedImageFolders(folders);
    EXPECT_FALSE(fallback.isNull());
}
