/*
 * Exercises the two saved folder lists, favourites and recents, against real folders on disk. A
 * test fills a controller either by adding paths one at a time or by loading a stored string list,
 * then compares the full paths of its rows, order included. Both lists save into the same defaults
 * object, favourites under "FFolders" and recents under "Recents", so a second controller built on
 * it loads what the first one saved. The removal tests hand over paths as already removed and
 * check the rows, the saved list and the scanned trees attached to rows.
 */
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "TreeFixture.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// The controllers take paths as file system bytes, not as QString, so test paths are encoded here
// before they are passed in.
QByteArray bytes(const QString& path)
{
    return QFile::encodeName(path);
}

// Keeps the row order, because the expected order is part of what the tests compare.
QStringList pathsOf(const FolderItemsController& list)
{
    QStringList paths;
    for (const auto& row : list.getFoldersArray())
        paths.append(row->getFullPath());
    return paths;
}

// A temp home, a temp folder tree and a defaults store of their own.
struct FoldersFixture : ::testing::Test {
    testsupport::TempHome home;
    testsupport::TempTree tree;
    QTemporaryDir store;
    // Built from the path of store, so it has to stay declared below store: members are
    // constructed in declaration order.
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
};

using FavouriteFoldersTest = FoldersFixture;
using RecentFoldersTest = FoldersFixture;
using FolderListRemovalTest = FoldersFixture;

TEST_F(FavouriteFoldersTest, FirstStartListsProgramsHomeDownloadsAndDropboxFolder)
{
    const QString downloads = QDir(home.home()).filePath(QStringLiteral("Downloads"));
    ASSERT_TRUE(QDir().mkpath(downloads));
    ASSERT_TRUE(QDir().mkpath(home.home() + QStringLiteral("/Dropbox")));

    FFoldersController favourites(defaults);
    // With nothing stored, loading returns false and leaves the list empty. It does not fall back
    // to the defaults by itself; the caller has to ask for them with initFolderListByDefault.
    ASSERT_FALSE(favourites.initFromPreferences());
    EXPECT_TRUE(favourites.getFoldersArray().empty());
    favourites.initFolderListByDefault();
    const QStringList expected { QStringLiteral("/usr"), QDir::homePath(), downloads,
        home.home() + QStringLiteral("/Dropbox") };
    EXPECT_EQ(pathsOf(favourites), expected);

    ASSERT_TRUE(favourites.saveToPreferences());
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("FFolders")), expected);

    // Recents have no default entries, and the favourites just saved in the same store must not
    // show up in them.
    RecentsController recents(defaults);
    EXPECT_FALSE(recents.initFromPreferences());
    EXPECT_TRUE(recents.getFoldersArray().empty());
}

TEST_F(FavouriteFoldersTest, DropboxThatIsAFileIsNoFavourite)
{
    QFile dropbox(home.home() + QStringLiteral("/Dropbox"));
    // Opening for writing creates the file, so the path exists and only its kind can rule it out.
    ASSERT_TRUE(dropbox.open(QIODevice::WriteOnly));
    dropbox.close();
    EXPECT_FALSE(FFoldersController::defaultFolderPaths().contains(bytes(dropbox.fileName())));
}

TEST_F(FavouriteFoldersTest, StoredListGetsTheHomeFolderAppendedAndLosesMissingFolders)
{
    const QString a = tree.mkdir(QStringLiteral("a"));
    const QString b = tree.mkdir(QStringLiteral("b"));
    // The folder "gone" is never created, and the home folder is left out on purpose: loading has
    // to drop the first and append the second at the end.
    defaults.setStringList(QStringLiteral("FFolders"), { a, tree.path(QStringLiteral("gone")), b });

    FFoldersController favourites(defaults);
    ASSERT_TRUE(favourites.initFromPreferences());
    EXPECT_EQ(pathsOf(favourites), (QStringList { a, b, QDir::homePath() }));

    // Stored with the home folder: not added twice.
    favourites.saveToPreferences();
    FFoldersController again(defaults);
    ASSERT_TRUE(again.initFromPreferences());
    EXPECT_EQ(pathsOf(again), (QStringList { a, b, QDir::homePath() }));
}

TEST_F(FavouriteFoldersTest, HandEditedListsLoseDuplicatesFilesAndPathsThatAreNoFolders)
{
    const QString a = tree.mkdir(QStringLiteral("a"));
    const QString b = tree.mkdir(QStringLiteral("b"));
    const QString file = tree.file(QStringLiteral("notes.txt"), 10);
    // Nine entries, two folders. The first three all mean a, the last resolves to b, and the file,
    // the missing folder, the relative "a" and the null string are dropped. The first occurrence
    // decides the position, which gives a, b.
    const QStringList stored { a, a, a + QStringLiteral("/"), file, tree.path(QStringLiteral("gone")),
        QStringLiteral("a"), QString(), b, a + QStringLiteral("/../b") };

    defaults.setStringList(QStringLiteral("FFolders"), stored);
    FFoldersController favourites(defaults);
    ASSERT_TRUE(favourites.initFromPreferences());
    EXPECT_EQ(pathsOf(favourites), (QStringList { a, b, QDir::homePath() }));

    defaults.setStringList(QStringLiteral("Recents"), stored);
    RecentsController recents(defaults);
    ASSERT_TRUE(recents.initFromPreferences());
    // The same stored list as above, but recents do not get the home folder appended.
    EXPECT_EQ(pathsOf(recents), (QStringList { a, b }));
    recents.saveToPreferences();
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("Recents")), (QStringList { a, b }));
}

TEST_F(FavouriteFoldersTest, DuplicateIsRefusedAndLookupIsCaseSensitive)
{
    const QString a = tree.mkdir(QStringLiteral("Music"));
    FFoldersController favourites(defaults);
    // A successful add returns the new row; a refused one returns an empty pointer, as the checks
    // below rely on. The size is 0 as no scanned tree is attached yet.
    const auto row = favourites.addFolderToList(bytes(a), true);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getName(), QStringLiteral("Music"));
    EXPECT_TRUE(row->isFolder());
    EXPECT_EQ(row->getsize(), 0);
    EXPECT_FALSE(favourites.addFolderToList(bytes(a), true));
    EXPECT_EQ(favourites.getFoldersArray().size(), 1u);

    EXPECT_EQ(favourites.getFolderItemByPath(bytes(a)), row);
    // Only the letter case differs from the listed "Music", so a lookup that folds case would
    // wrongly find the row.
    EXPECT_FALSE(favourites.getFolderItemByPath(bytes(tree.path(QStringLiteral("music")))));
    EXPECT_EQ(favourites.getIndexOfItem(row.get()), 0u);
    EXPECT_FALSE(favourites.addFolderToList(bytes(tree.path(QStringLiteral("missing"))), false));
}

TEST_F(RecentFoldersTest, ElevenFoldersKeepTheNewestTenNewestFirst)
{
    RecentsController recents(defaults);
    ASSERT_EQ(recents.recentsLimit(), 10);
    QStringList added;
    for (int i = 0; i < 11; ++i) {
        // Prepending mirrors the newest-first order, so the list ends as f10 down to f0 and can be
        // compared directly.
        added.prepend(tree.mkdir(QStringLiteral("f%1").arg(i)));
        ASSERT_TRUE(recents.addFolderToList(bytes(added.first()), true));
    }
    // The last entry is f0, the oldest, which the eleventh insertion pushed out.
    added.removeLast();
    EXPECT_EQ(pathsOf(recents), added);

    // A folder already listed moves to the front without growing the list.
    const QString again = added.at(5);
    // Index 5 holds f5, counting down from f10. After the move the order is f5, f10, f9, f8, f7,
    // f6, f4 and so on to f1, still ten rows.
    ASSERT_TRUE(recents.addFolderToList(bytes(again), true));
    added.removeAt(5);
    added.prepend(again);
    EXPECT_EQ(pathsOf(recents), added);

    recents.saveToPreferences();
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("Recents")), added);
}

TEST_F(RecentFoldersTest, LimitFollowsTheSystemMaximum)
{
    EXPECT_EQ(RecentsController(defaults, 5).recentsLimit(), 5);
    // The system maximum can lower the limit of 10 but not raise it.
    EXPECT_EQ(RecentsController(defaults, 50).recentsLimit(), 10);

    // With a limit of 0 an add returns no row, rather than a row that is already gone from the
    // list.
    RecentsController none(defaults, 0);
    EXPECT_FALSE(none.addFolderToList(bytes(tree.mkdir(QStringLiteral("x"))), true));
    EXPECT_TRUE(none.getFoldersArray().empty());
}

TEST_F(RecentFoldersTest, StoredListLongerThanTheLimitLoadsWholeAndTrimsAtTheNextInsertion)
{
    QStringList stored;
    for (int i = 0; i < 7; ++i)
        stored.append(tree.mkdir(QStringLiteral("s%1").arg(i)));
    defaults.setStringList(QStringLiteral("Recents"), stored);

    RecentsController recents(defaults, 5);
    ASSERT_TRUE(recents.initFromPreferences());
    // Loading keeps all seven rows although the limit is 5.
    EXPECT_EQ(pathsOf(recents), stored);

    const QString newest = tree.mkdir(QStringLiteral("newest"));
    recents.addFolderToList(bytes(newest), true);
    // One insertion trims all the excess at once: eight rows would exceed the limit by three, so
    // s4, s5 and s6 go together.
    EXPECT_EQ(pathsOf(recents), (QStringList { newest, stored[0], stored[1], stored[2], stored[3] }));

    // A folder that cannot be described is not inserted, and its old row stays removed.
    const QString doomed = stored[0];
    ASSERT_TRUE(QDir(doomed).removeRecursively());
    EXPECT_FALSE(recents.addFolderToList(bytes(doomed), true));
    EXPECT_EQ(pathsOf(recents), (QStringList { newest, stored[1], stored[2], stored[3] }));
}

TEST_F(FolderListRemovalTest, RemovingAFolderDropsItAndFoldersInsideButNotItsPrefixSibling)
{
    const QString ab = tree.mkdir(QStringLiteral("a/b"));
    const QString abc = tree.mkdir(QStringLiteral("a/b/c"));
    const QString abSibling = tree.mkdir(QStringLiteral("a/bc"));
    const QString other = tree.mkdir(QStringLiteral("other"));
    RecentsController recents(defaults);
    // Added oldest first, so the list reads ab, abc, abSibling, other from the front.
    for (const QString& path : { other, abSibling, abc, ab })
        recents.addFolderToList(bytes(path), true);

    std::vector<ItemRef> results;
    bool removedFolder = false;
    // The folders still exist on disk, so the rows go because of the paths passed in. The sibling
    // "a/bc" begins with the text "a/b" but not with "a/b/", so a bare prefix comparison would
    // drop it by mistake.
    EXPECT_TRUE(recents.updateAllAfterRemovingFiles({ QFile::encodeName(ab) }, results, &removedFolder));
    EXPECT_TRUE(removedFolder);
    EXPECT_EQ(pathsOf(recents), (QStringList { abSibling, other }));
    // The shortened list was saved.
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("Recents")), (QStringList { abSibling, other }));
}

TEST_F(FolderListRemovalTest, RemovingAFileInsideAScannedFavouriteUpdatesItsTree)
{
    const QString folder = tree.mkdir(QStringLiteral("fav"));
    FFoldersController favourites(defaults);
    const auto row = favourites.addFolderToList(bytes(folder), true);
    ASSERT_TRUE(row);

    // The scanned tree is rooted at the same path as the row, so that a removed path can be
    // matched to an item inside it.
    TreeFixture scan(QFile::encodeName(folder).constData());
    TreeFixture::file(scan.root, "big.bin", 4096);
    TreeFixture::file(scan.root, "small.bin", 1024);
    // The aliasing constructor points at the root item but shares ownership of the whole tree, so
    // the row keeps the tree alive as long as it holds this pointer.
    row->setScannedRoot(std::shared_ptr<FolderSystemItem>(scan.tree, scan.root));

    std::vector<ItemRef> results;
    // Starts as true so that the false expected below has to be written by the call.
    bool removedFolder = true;
    EXPECT_TRUE(favourites.updateAllAfterRemovingFiles(
        { QFile::encodeName(folder + QStringLiteral("/big.bin")) }, results, &removedFolder));
    EXPECT_FALSE(removedFolder);
    ASSERT_EQ(favourites.getFoldersArray().size(), 1u);
    EXPECT_EQ(results.size(), 1u);
    // Nothing was dropped, so nothing was saved.
    EXPECT_FALSE(defaults.contains(QStringLiteral("FFolders")));
}

TEST_F(FolderListRemovalTest, EveryRowCutsEachRemovedItemOnce)
{
    const QString folder = tree.mkdir(QStringLiteral("fav"));
    const QString doomed = tree.mkdir(QStringLiteral("doomed"));
    FFoldersController favourites(defaults);
    const auto row = favourites.addFolderToList(bytes(folder), true);
    ASSERT_TRUE(row);
    ASSERT_TRUE(favourites.addFolderToList(bytes(doomed), true));

    TreeFixture scan(QFile::encodeName(folder).constData());
    TreeFixture::file(scan.root, "big.bin", 4096);
    TreeFixture::file(scan.root, "small.bin", 1024);
    TreeFixture::file(scan.root, "kept.bin", 10);
    row->setScannedRoot(std::shared_ptr<FolderSystemItem>(scan.tree, scan.root));

    std::vector<ItemRef> results;
    bool removedFolder = false;
    // The removed folder stands between two files of another row, so handling one path must not
    // stop or repeat the work for the others.
    EXPECT_TRUE(favourites.updateAllAfterRemovingFiles(
        { QFile::encodeName(folder + QStringLiteral("/big.bin")), QFile::encodeName(doomed),
            QFile::encodeName(folder + QStringLiteral("/small.bin")) },
        results,
        &removedFolder));
    EXPECT_TRUE(removedFolder);
    EXPECT_EQ(pathsOf(favourites), QStringList { folder });
    QStringList cut;
    // Only items cut from a scanned tree are reported. The row for doomed had no tree, so it adds
    // nothing here. Sorting keeps the check independent of the order of the cuts.
    for (const ItemRef& item : results)
        cut.append(item->getFullPath());
    cut.sort();
    EXPECT_EQ(
        cut, (QStringList { folder + QStringLiteral("/big.bin"), folder + QStringLiteral("/small.bin") }));
}

TEST_F(FavouriteFoldersTest, NamesThatAreNotUtf8RoundTripWhileUtf8PathsAreStoredAsBefore)
{
    const QByteArray root = bytes(tree.root());
    // A lone 0xE9 byte is not valid UTF-8. The second name holds the UTF-8 form of the replacement
    // character, which is what a lossy decoding of the first would produce, so both would collapse
    // into one path.
    const QByteArray latin1 = root + "/caf\xe9";
    const QByteArray replacement = root + "/caf\xef\xbf\xbd";
    // Created through the system call, which takes the name as raw bytes without a trip through
    // QString.
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    ASSERT_EQ(::mkdir(replacement.constData(), 0755), 0);
    FFoldersController favourites(defaults);
    ASSERT_TRUE(favourites.addFolderToList(latin1, true));
    ASSERT_TRUE(favourites.addFolderToList(replacement, true));
    EXPECT_EQ(favourites.getFoldersArray().size(), 2u) << "the sibling is another folder";
    favourites.saveToPreferences();
    const QStringList stored = defaults.stringListForKey(QStringLiteral("FFolders")).value_or(QStringList());
    ASSERT_EQ(stored.size(), 2);
    // A path that cannot be held as plain text is stored as a file URL, while valid UTF-8 stays a
    // plain path.
    EXPECT_TRUE(stored[0].startsWith(QStringLiteral("file:///"))) << stored[0].toStdString();
    EXPECT_EQ(stored[1], QString::fromUtf8(replacement));

    FFoldersController again(defaults);
    ASSERT_TRUE(again.initFromPreferences());
    // At least two rather than exactly two, because loading also appends the home folder.
    ASSERT_GE(again.getFoldersArray().size(), 2u);
    EXPECT_EQ(again.getFoldersArray()[0]->getPath(), latin1);
    EXPECT_EQ(again.getFoldersArray()[1]->getPath(), replacement);
}

} // namespace
