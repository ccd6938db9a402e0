/*
 * Walks real temporary trees on disk and compares the resulting items with sizes read through
 * lstat or worked out by the walktest helpers. A typical test attaches a WalkRecorder to a CModel,
 * runs walkToEnd and then looks items up from the returned root by their encoded path. Two
 * in-memory feeds receive what a walk offers to the biggest-files list. One case drives a walker
 * directly through a rig, and a few check the skip list and the mount table without any walk.
 * Cases that need to mount, or to give up root's rights, skip themselves when the system refuses.
 */
#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/BiggestFilesRanking.h"
#include "Space_Atlas/scan/BiggestFilesScanFeed.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/TWalkerSkipList.h"
#include "WalkTestSupport.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using walktest::Expected;
using walktest::WalkRecorder;
namespace WalkEvent = walktest::WalkEvent;

// Holds the root and the operation by shared pointer, so both can still be inspected after the
// model has moved on to another walk. The totals mean something only when ended is true, which is
// why callers assert it first.
struct Walked {
    std::shared_ptr<FolderSystemItem> root;
    std::shared_ptr<CSWalkOperation> operation;
    bool ended = false;
};

// The recorder must already be attached to this same model, because the wait is for the model's
// current walk. The default argument is an empty weak reference, so a call without a list runs a
// walk that feeds none.
Walked walkToEnd(CModel& model, WalkRecorder& recorder, const QString& path,
    WeakReference<BiggestFilesScanFeed> list = std::weak_ptr<BiggestFilesScanFeed>())
{
    Walked walked;
    walked.root = model.StartWalkWithPath(QFile::encodeName(path), 0, std::move(list));
    walked.operation = model.currentOperation();
    walked.ended = recorder.waitForEnd(model.currentWalk());
    return walked;
}

std::int64_t allocated(const QString& path)
{
    // Zeroed at the start, so a path that lstat cannot read yields 0 instead of stray stack
    // contents. lstat also measures a symbolic link itself, not its target.
    struct stat info { };
    ::lstat(QFile::encodeName(path).constData(), &info);
    // st_blocks counts units of 512 bytes whatever the file system's own block size is. A
    // 10'000-byte file on 4096-byte blocks takes three of them, so 24 units and 12'288 bytes.
    return std::int64_t(info.st_blocks) * 512;
}

// A list like the browsing lists' biggest-files list, on the tree's own array operations.
class RecordingBiggestFiles : public BiggestFilesScanFeed {
public:
    // The threshold stays 0 until the list is full and then becomes the size of its last entry.
    // That is the smallest one only as long as the insertions below keep the array in descending
    // order.
    std::int64_t getThresholdforScan() override
    {
        return array.size() < maxBiggestFiles ? 0 : array.back()->gettotalsize();
    }
    // The size argument is ignored, since the ranking functions get the item itself. The flag only
    // selects which insertion runs, and its result goes back to the caller unchanged.
    bool tryAddtoScanArray(FileSystemItem* item, std::int64_t, bool bCheckforExist) override
    {
        return bCheckforExist ? BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*item, array)
                              : BiggestFilesRanking::insert2BiggestFilesArray(*item, array);
    }
    void tryUpdateTableByScanning() override { ++refreshes; }

    BiggestFilesArray array;
    int refreshes = 0;
};

TEST(FolderWalker, totalsAreTheAllocatedSizesOfTheRegularFilesBelowTheRoot)
{
    testsupport::TempTree tree;
    tree.file("a/one.bin", 10'000);
    tree.file("a/b/two.bin", 123'456);
    tree.file("a/b/c/d/e/f/deep.bin", 5'000);
    tree.file(".hidden", 777);
    tree.file("big.bin", 2'000'000);
    // The apparent size is 50 MB but hardly any blocks are written, so a walk that added up
    // st_size instead of st_blocks would miss the total by a wide margin.
    tree.sparseFile("a/disk.img", 50'000'000);
    tree.symlink("link-to-big", tree.path("big.bin"));
    tree.symlink("a/link-to-folder", tree.path("a/b"));
    // With big.bin this gives one inode three names, and its blocks enter the total three times.
    tree.hardlink("a/b/hard.bin", "big.bin");
    tree.hardlink("hard-too.bin", "big.bin");
    tree.mkdir("empty");
    tree.file("x.app/Contents/MacOS/exe", 300'000);
    tree.file("x.app/Contents/Resources/deep/deeper/r.dat", 70'000);
    tree.file("x.app/Info.plist", 100);
    // A pipe is neither a regular file nor a folder, so it must leave no item behind.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path("fifo")).constData(), 0600), 0);

    CModel model;
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, tree.root());
    ASSERT_TRUE(walked.ended);
    // The helper receives only the path, so its numbers come from the disk and not from the item
    // tree being checked.
    const Expected expected = walktest::expectedBelow(tree.root());

    EXPECT_FALSE(walked.root->isVol());
    EXPECT_EQ(walked.root->gettotalsize(), expected.bytes);
    std::int64_t items = 0;
    int mismatches = 0;
    // Fills items and mismatches by reference, so it has to run before the two checks that read
    // them. Comparing the leaves with the same figure as the root catches a root total that its
    // leaves do not support.
    EXPECT_EQ(walktest::leafSum(walked.root.get(), items, mismatches), expected.bytes);
    EXPECT_EQ(items, expected.items);
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(walked.root->isSorted());

    // The package is one leaf holding every file inside it, at any depth.
    FileSystemItem* package = walked.root->getItemByFilePath(QFile::encodeName(tree.path("x.app")));
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->isPack());
    EXPECT_EQ(package->numberOfChildren(), 0u);
    EXPECT_EQ(package->gettotalsize(),
        allocated(tree.path("x.app/Contents/MacOS/exe"))
            + allocated(tree.path("x.app/Contents/Resources/deep/deeper/r.dat"))
            + allocated(tree.path("x.app/Info.plist")));
    // Files inside a package cannot be looked up, because the package has no children; their bytes
    // live on only in its total.
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(tree.path("x.app/Info.plist"))));

    // Links: symbolic ones are no items, hard ones count in full wherever they are listed.
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(tree.path("link-to-big"))));
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(tree.path("a/link-to-folder"))));
    FileSystemItem* hard = walked.root->getItemByFilePath(QFile::encodeName(tree.path("a/b/hard.bin")));
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->gettotalsize(), allocated(tree.path("big.bin")));
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(tree.path("fifo"))));

    // A sparse file counts what it occupies and is never cloud stored.
    FileSystemItem* sparse = walked.root->getItemByFilePath(QFile::encodeName(tree.path("a/disk.img")));
    ASSERT_TRUE(sparse);
    // Far below the 50 MB apparent size, which tells allocated bytes from the file length.
    EXPECT_LT(sparse->gettotalsize(), 1'000'000);
    EXPECT_FALSE(sparse->isCloudStored());
    FileSystemItem* hidden = walked.root->getItemByFilePath(QFile::encodeName(tree.path(".hidden")));
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->isHiddenFlag());

    EXPECT_EQ(recorder.count(WalkEvent::finished), 1);
    EXPECT_EQ(recorder.count(WalkEvent::canceled), 0);
    // An assertion rather than an expectation, because the last check indexes the second event
    // from the end and needs at least two events.
    ASSERT_GE(recorder.count(WalkEvent::progressed), 1);
    EXPECT_EQ(recorder.events.back().name, WalkEvent::finished);
    // The event just before the finished one must already carry the complete total, so a listener
    // showing progress is up to date when the walk ends.
    EXPECT_EQ(recorder.events[recorder.events.size() - 2].countedSize, expected.bytes);
}

// Names are kept as the kernel gives them: a name that is not UTF-8 and the sibling whose
// bytes are what it reads as (U+FFFD) are two items, each found by its own path.
TEST(FolderWalker, namesThatAreNotTextKeepTheirBytes)
{
    testsupport::TempTree tree;
    const QByteArray root = QFile::encodeName(tree.root());
    // The sizes differ so that a mix-up shows: the first two names look alike once decoded as
    // text, but one must report the blocks of 30'000 bytes and the other those of 10'000.
    const struct {
        QByteArray name;
        qint64 size;
    } files[] = { { "report\xFF.txt", 30000 }, { "report\xEF\xBF\xBD.txt", 10000 }, { "m\xE9moire.txt", 20000 } };
    for (const auto& file : files) {
        const QByteArray path = root + '/' + file.name;
        // Opened by raw bytes, since a QString path could not carry \xFF unchanged. O_EXCL makes
        // the call fail if the name already exists, so two of these names can never silently share
        // one file.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, QByteArray(file.size, 'x').constData(), size_t(file.size)), file.size);
        ::close(fd);
    }

    CModel model;
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, tree.root());
    ASSERT_TRUE(walked.ended);
    EXPECT_EQ(walked.root->numberOfChildren(), 3u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toHex().toStdString());
        FileSystemItem* item = walked.root->getItemByFilePath(root + '/' + file.name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->fullPath(), root + '/' + file.name);
        struct stat info { };
        // The item's own path is handed back to the kernel, which proves that it still names the
        // file on disk and not its look-alike.
        ASSERT_EQ(::lstat(item->fullPath().constData(), &info), 0);
        EXPECT_EQ(item->gettotalsize(), std::int64_t(info.st_blocks) * 512);
    }
    ::system(("rm -f -- '" + root + "/report\xFF.txt' '" + root + "/m\xE9moire.txt'").constData());
}

TEST(FolderWalker, wideAndDeepTreesAreCountedByAllFourWalkers)
{
    testsupport::TempTree tree;
    std::int64_t files = 0;
    for (int top = 0; top < 12; ++top) {
        for (int middle = 0; middle < 12; ++middle) {
            const QString folder = QString("t%1/m%2").arg(top).arg(middle);
            // Sizes run from 1'500 to 9'000 bytes, so each f5 is the largest in its folder. With
            // the extra deep file a folder has 7 files, and 12 * 12 folders make 1'008 in all.
            for (int leaf = 0; leaf < 6; ++leaf, ++files)
                tree.file(folder + QString("/f%1").arg(leaf), (leaf + 1) * 1500);
            tree.file(folder + "/deeper/still/more/file", 4096);
            ++files;
        }
    }
    RecordingBiggestFiles list;
    // The deleter does nothing because the list lives on the stack and is only lent out. The list
    // is declared before the model, so it is destroyed after it.
    auto shared = std::shared_ptr<RecordingBiggestFiles>(&list, [](RecordingBiggestFiles*) {});
    CModel model;
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, tree.root(), shared);
    ASSERT_TRUE(walked.ended);
    const Expected expected = walktest::expectedBelow(tree.root());
    std::int64_t items = 0;
    int mismatches = 0;
    EXPECT_EQ(walktest::leafSum(walked.root.get(), items, mismatches), expected.bytes);
    EXPECT_EQ(walked.root->gettotalsize(), expected.bytes);
    EXPECT_EQ(items, expected.items);
    EXPECT_EQ(mismatches, 0);

    // The biggest-files list was fed every file and holds the largest, in order.
    ASSERT_EQ(list.array.size(), maxBiggestFiles);
    // Many files have the same size. Comparing with a strict greater-than lets equal neighbours
    // stand in either order.
    EXPECT_TRUE(std::is_sorted(list.array.begin(), list.array.end(),
        [](const ItemRef& a, const ItemRef& b) { return a->gettotalsize() > b->gettotalsize(); }));
    // One f5 stands for all 144 of them, as they were written with the same length.
    EXPECT_EQ(list.array.front()->gettotalsize(), allocated(tree.path("t0/m0/f5")));
    EXPECT_GE(list.refreshes, 1);
}

TEST(FolderWalker, packagesEnterTheBiggestFilesListOnceWithTheirWholeSize)
{
    testsupport::TempTree tree;
    // The 40 parts add up to 4'000'000 bytes against 1'000'000 for the loose file, so the package
    // must rank first. If its parts were offered one by one, or the package more than once, the
    // list would not have exactly two entries.
    for (int i = 0; i < 40; ++i)
        tree.file(QString("Tools.app/Contents/part%1").arg(i), 100'000);
    tree.file("loose.bin", 1'000'000);
    auto list = std::make_shared<RecordingBiggestFiles>();
    CModel model;
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, tree.root(), list);
    ASSERT_TRUE(walked.ended);
    ASSERT_EQ(list->array.size(), 2u);
    EXPECT_TRUE(list->array[0]->isPack());
    // The second argument is the device number of the tree's root, read by a lambda that is called
    // on the spot.
    EXPECT_EQ(
        list->array[0]->gettotalsize(), walktest::packageBytes(tree.path("Tools.app").toStdString(), [&] {
            struct stat info { };
            ::lstat(QFile::encodeName(tree.root()).constData(), &info);
            return info.st_dev;
        }()));
    EXPECT_EQ(list->array[1]->name(), "loose.bin");
}

// Counts every item offered, per tree; never full, so every file is offered.
class CountingBiggestFiles : public BiggestFilesScanFeed {
public:
    std::int64_t getThresholdforScan() override { return 0; }
    bool tryAddtoScanArray(FileSystemItem* item, std::int64_t, bool) override
    {
        // Keyed by the tree's address, so that offers from a stopped walk can be told from those
        // of the next walk using the same list. A missing key starts at 0.
        ++offered[&item->tree()];
        return true;
    }
    void tryUpdateTableByScanning() override { }

    std::map<const FileSystemTree*, int> offered;
};

TEST(FolderWalker, aStoppedWalkNoLongerFeedsTheBiggestFilesList)
{
    // Numbers 0 to 599 lie directly in the root, while 600 to 1199 are split by parity between f0
    // and f1: 601 becomes f1/601.
    testsupport::TempTree tree;
    // Files first of all: a walker makes file items from its very first entries.
    for (int file = 0; file < 1200; ++file)
        tree.file(file < 600 ? QString::number(file) : QString("f%1/%2").arg(file % 2).arg(file));
    auto list = std::make_shared<CountingBiggestFiles>();
    CModel model;
    WalkRecorder recorder(model);
    // Stops a walk once a walker has made items (its first arena block), before it sent them.
    std::shared_ptr<FolderSystemItem> stoppedRoot;
    // A walk may finish before it can be stopped, so this is tried up to 20 times. The loop ends
    // as soon as one walk was really cancelled.
    for (int attempt = 0; attempt < 20 && !stoppedRoot; ++attempt) {
        const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(tree.root()), 0, list);
        const std::uint64_t walk = model.currentWalk();
        // Waits for a second arena block while keeping the event loop running. The check for an
        // ended walk is needed because a walk that is already over would otherwise keep this loop
        // going forever.
        while (root->tree().blockCount() < 2 && !recorder.ended(walk))
            QCoreApplication::processEvents();
        if (recorder.ended(walk))
            continue; // done before it could be stopped: try again
        // Forgets what was offered while waiting above. Events are not processed again between
        // this and the stop, so an entry for this tree found later was offered after the clearing.
        list->offered.clear();
        model.StopWalking();
        ASSERT_TRUE(recorder.waitForEnd(walk));
        ASSERT_EQ(recorder.count(WalkEvent::canceled, walk), 1);
        // Kept to the end of the test, since the later checks reach the stopped tree's address
        // through this root to look it up in the map.
        stoppedRoot = root;
    }
    // Fails when all 20 attempts ended too early, as the checks below would then have no stopped
    // walk to look at.
    ASSERT_TRUE(stoppedRoot);
    EXPECT_FALSE(list->offered.count(&stoppedRoot->tree()));

    // The next walk feeds it.
    const Walked walked = walkToEnd(model, recorder, tree.root(), list);
    ASSERT_TRUE(walked.ended);
    EXPECT_FALSE(list->offered.count(&stoppedRoot->tree()));
    // Exactly one offer per file, and none for the folders f0 and f1. If this tree had never been
    // offered, the lookup would create a 0 and fail here.
    EXPECT_EQ(list->offered[&walked.root->tree()], 1200);
}

// Walks the fixture below: the root, then the bytes of its one readable file. 0 when the
// unreadable folders stayed empty, marked and listed once; otherwise which check failed.
const testsupport::UnprivilegedProbe
walkUnreadable(QStringLiteral("FolderWalker.walkUnreadable"), [](const QStringList& arguments) -> int {
    const QString root = arguments.at(0);
    const std::int64_t readable = arguments.at(1).toLongLong();
    // Each check returns its own code, 10 to 15, because an int is all that gets back to the test;
    // the failed expectation there prints which one it was.
    CModel model;
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, root);
    if (!walked.ended)
        return 10;
    if (walked.root->gettotalsize() != readable)
        return 11;
    FileSystemItem* locked = walked.root->getItemByFilePath(QFile::encodeName(root + "/locked"));
    // The folder itself still gets an item, since its parent can be read. Only its contents are
    // missing, so size and children are both zero.
    if (!locked || !locked->accessDenied() || locked->gettotalsize() != 0 || locked->numberOfChildren() != 0)
        return 12;
    FileSystemItem* listable = walked.root->getItemByFilePath(QFile::encodeName(root + "/listable"));
    // Only the mark is checked here. The total compared above already shows that the file inside
    // added no bytes.
    if (!listable || !listable->accessDenied())
        return 13;
    FileSystemItem* open = walked.root->getItemByFilePath(QFile::encodeName(root + "/open"));
    if (!open || open->accessDenied())
        return 14;
    const QStringList denied = walked.operation->foldersWithDenied();
    // Both counts being 1 and the size being 2 together mean that each folder is listed once and
    // that nothing else is.
    if (denied.count(root + "/locked") != 1 || denied.count(root + "/listable") != 1 || denied.size() != 2)
        return 15;
    return 0;
});

TEST(FolderWalker, unreadableFoldersStayEmptyMarkedAndListedOnce)
{
    // The root is then opened to other users, because the unprivileged one has to pass through it
    // to reach the three folders.
    testsupport::TempTree tree;
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    tree.file("open/readable.bin", 40'000);
    tree.file("locked/secret.bin", 90'000);
    tree.file("listable/hidden-size.bin", 30'000);
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0000);
    ::chmod(QFile::encodeName(tree.path("listable")).constData(), 0444); // names, but no attributes
    // Of the three files only this one may be counted; the blocks of the 90'000 and 30'000 byte
    // files must stay out of the total.
    const std::int64_t readable = allocated(tree.path("open/readable.bin"));

    // Root reads everything: the walk runs as an unprivileged user.
    const int status = walkUnreadable.run({ tree.root(), QString::number(readable) });
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    ::chmod(QFile::encodeName(tree.path("listable")).constData(), 0755);
    // Both folders get their permissions back before this line, since a skip leaves the test at
    // once and an ordinary user could not empty a folder left at 0000.
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0);
}

TEST(FolderWalker, theSkipListHoldsOnlyDirectlyInTheHomeLibrary)
{
    testsupport::TempTree home;
    home.file("Library/Calendars/work.ics", 50'000);
    home.file("Library/Application Support/AddressBook/book.db", 60'000);
    home.file("Library/Preferences/com.apple.AddressBook.plist", 7'000);
    home.file("Library/Preferences/other.plist", 3'000);
    home.file("Documents/Calendars/kept.ics", 20'000);
    home.file("Library/Other/Calendars/kept.ics", 20'000);
    // Three names match the skip list by folder and name. The other three files share a folder or
    // a name with them but not both, so their blocks alone make up the total.
    const std::int64_t kept = allocated(home.path("Library/Preferences/other.plist"))
        + allocated(home.path("Documents/Calendars/kept.ics"))
        + allocated(home.path("Library/Other/Calendars/kept.ics"));

    CModel model;
    // The home folder is passed in, so a temporary tree can play its part. The list is set before
    // the walk starts, so it applies from the first folder on.
    model.setSkipList(std::make_shared<TWalkerSkipList>(QFile::encodeName(home.root()).toStdString()));
    WalkRecorder recorder(model);
    const Walked walked = walkToEnd(model, recorder, home.root());
    ASSERT_TRUE(walked.ended);
    EXPECT_EQ(walked.root->gettotalsize(), kept);
    // Skipped entries must be absent altogether, not just present with a size of 0.
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(home.path("Library/Calendars"))));
    EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(home.path("Library/Application Support/AddressBook"))));
    EXPECT_FALSE(
        walked.root->getItemByFilePath(QFile::encodeName(home.path("Library/Preferences/com.apple.AddressBook.plist"))));
    EXPECT_TRUE(walked.root->getItemByFilePath(QFile::encodeName(home.path("Documents/Calendars/kept.ics"))));
    EXPECT_TRUE(walked.root->getItemByFilePath(QFile::encodeName(home.path("Library/Other/Calendars"))));
}

// A folder listed as a folder and replaced by a link before it is opened, with its parent no
// longer open (too many folders open): it is opened by its path, never through the link.
TEST(FolderWalker, aFolderOpenedByPathIsNeverReadThroughASymbolicLink)
{
    testsupport::TempTree tree;
    tree.file("target/inside.bin", 50'000);
    const std::string swapped = QFile::encodeName(tree.symlink("swapped", tree.path("target"))).toStdString();
    walktest::WalkerRig rig(tree.rootPath(), 1);
    // Built by hand as a folder item, although the disk already has a link under that name. This
    // is the state a walker meets after the swap, reached without having to win a race.
    FolderSystemItem* item = FolderSystemItem::initWithPathSizeNoParent(
        rig.tree->mainArena(), "swapped", rig.root, 0, false, 0, false, false);
    rig.root->addChild(item);

    FolderTask task = rig.subFolderTask(item, swapped);
    // The dispatch can be refused, so it is repeated with a yield in between until the task has
    // been taken.
    while (!rig.team.tryDispatchWorkPath(nullptr, task, true))
        std::this_thread::yield();
    // The checks below read what the walker wrote, so the rig has to be finished first.
    ASSERT_TRUE(rig.finish());
    // Had the link been followed, inside.bin would appear as a child and its blocks in the root's
    // total. Instead the folder stays empty and is reported like one that could not be read.
    EXPECT_EQ(item->numberOfChildren(), 0u);
    EXPECT_EQ(rig.root->gettotalsize(), 0);
    EXPECT_TRUE(item->accessDenied());
    EXPECT_EQ(rig.walkers[0]->getFoldersWithDenied(), std::vector<std::string> { swapped });
}

TEST(FolderWalkerSkipList, comparesExactNamesAndFolders)
{
    const TWalkerSkipList list("/home/ann");
    EXPECT_TRUE(list.isInExcludeListName("Calendars", "/home/ann/Library"));
    EXPECT_TRUE(list.isInExcludeListName("AddressBook", "/home/ann/Library/Application Support"));
    EXPECT_TRUE(list.isInExcludeListName("com.apple.AddressBook.plist", "/home/ann/Library/Preferences"));
    // Matching is plain comparison: a trailing slash on the folder, another letter case in the
    // name or the wrong parent folder is each enough to prevent it.
    EXPECT_FALSE(list.isInExcludeListName("Calendars", "/home/ann/Library/"));
    EXPECT_FALSE(list.isInExcludeListName("calendars", "/home/ann/Library"));
    EXPECT_FALSE(list.isInExcludeListName("AddressBook", "/home/ann/Library"));
}

// Unmounts when the test ends, whatever it found.
struct Unmount {
    ~Unmount() { ::umount(QFile::encodeName(mountPoint).constData()); }
    QString mountPoint;
};

// Walks `path` once with the system's mount table and once with a table that does not know
// the mounts below it, as when they were mounted after the walk began: either way a mount
// point gives no item and adds nothing.
void expectMountNotEntered(const QString& path, const QString& mountPoint, std::int64_t expectedBytes)
{
    // Gives an empty mount table and no sizes, and points to device paths that are not expected to
    // exist, so the walk learns of no mount from it.
    const auto unknownMounts = std::make_shared<MountedVolumes>([] { return QByteArray(); },
        [](const QString&) { return std::optional<MountedVolumes::Sizes>(); }, "/nonexistent-sys",
        "/nonexistent-dev");
    for (const bool mountKnown : { true, false }) {
        SCOPED_TRACE(mountKnown ? "in the mount table" : "found when opened");
        CModel model;
        if (!mountKnown)
            model.setVolumeSource(unknownMounts);
        WalkRecorder recorder(model);
        const Walked walked = walkToEnd(model, recorder, path);
        ASSERT_TRUE(walked.ended);
        EXPECT_EQ(walked.root->gettotalsize(), expectedBytes);
        EXPECT_FALSE(walked.root->getItemByFilePath(QFile::encodeName(mountPoint)));
        // The one child is here.bin in the tmpfs test and the source folder in the bind test, so
        // the mount point is not even left as an empty item.
        EXPECT_EQ(walked.root->numberOfChildren(), 1u);
        // Staying out of a mount is no read failure and must not be reported as one.
        EXPECT_TRUE(walked.operation->foldersWithDenied().isEmpty());
    }
}

TEST(FolderWalker, otherMountsAreNotEntered)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "mounting needs root";
    testsupport::TempTree tree;
    tree.file("here.bin", 12'000);
    const QString mountPoint = tree.mkdir("mnt");
    if (::mount("none", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "tmpfs mount not allowed here";
    // Created only once the mount has succeeded, so a skipped test unmounts nothing. Being
    // declared after tree it is destroyed first, which takes the mount away before the temporary
    // tree goes.
    const Unmount unmount { mountPoint };
    // Written after mounting, so the file lies on the tmpfs and not in the folder beneath it.
    // Entering the mount would add about 1 MB to the total.
    tree.file("mnt/elsewhere.bin", 1'000'000);

    expectMountNotEntered(tree.root(), mountPoint, allocated(tree.path("here.bin")));
}

TEST(FolderWalker, bindMountsOfTheSameDeviceAreNotEnteredEither)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "mounting needs root";
    testsupport::TempTree tree;
    tree.file("source/data.bin", 300'000);
    // A bind mount has the same device number as the tree around it, so comparing devices cannot
    // reveal it. Entering it would count data.bin a second time.
    const QString mountPoint = tree.mkdir("bound");
    if (::mount(QFile::encodeName(tree.path("source")).constData(), QFile::encodeName(mountPoint).constData(),
            nullptr, MS_BIND, nullptr)
        != 0)
        GTEST_SKIP() << "bind mount not allowed here";
    const Unmount unmount { mountPoint };

    // Through a path with a trailing slash: mount points are matched in the walk's own terms.
    expectMountNotEntered(tree.root() + "/", tree.root() + "/bound", allocated(tree.path("source/data.bin")));
}

TEST(MountTable, mountPointsBelowAFolderInItsOwnTerms)
{
    testsupport::TempTree tree;
    tree.mkdir("real/inner");
    tree.symlink("alias", tree.path("real"));
    const std::string real = QFile::encodeName(tree.path("real")).toStdString();
    // The third entry shares its leading characters with the folder but is a sibling of it, so a
    // bare prefix comparison would wrongly take it as lying below.
    const QByteArray table = QByteArray("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n") + "2 1 8:2 / "
        + QByteArray::fromStdString(real) + "/inner rw - ext4 /dev/sda2 rw\n" + "3 1 8:3 / "
        + QByteArray::fromStdString(real) + "-not-below rw - ext4 /dev/sda3 rw\n";
    const std::vector<MountEntry> entries = MountTable::parse(table);
    EXPECT_EQ(MountTable::mountPointsBelow(real, entries), std::vector<std::string> { real + "/inner" });
    const std::string alias = QFile::encodeName(tree.path("alias")).toStdString();
    // The table knows only the resolved path. The answer must come back under the alias the caller
    // used, without doubling the trailing slash.
    EXPECT_EQ(
        MountTable::mountPointsBelow(alias + "/", entries), std::vector<std::string> { alias + "/inner" });
    // Two of the three entries: the root's own mount does not lie below itself.
    EXPECT_EQ(MountTable::mountPointsBelow("/", entries).size(), 2u);
    EXPECT_TRUE(MountTable::mountPointsBelow(real + "/missing", entries).empty());
}

// A finish request must reach a walker wherever it is; a lost one would hang a walk.
TEST(FolderWalker, manyShortWalksAllEnd)
{
    testsupport::TempTree tree;
    tree.file("a/1", 10);
    tree.file("b/2", 10);
    tree.file("3", 10);
    CModel model;
    WalkRecorder recorder(model);
    // The trees are tiny, so starting and ending walks makes up most of the work, and a request
    // lost only now and then has 150 chances to show.
    for (int round = 0; round < 150; ++round) {
        const Walked walked = walkToEnd(model, recorder, tree.root());
        ASSERT_TRUE(walked.ended) << "round " << round;
        ASSERT_EQ(walked.root->numberOfChildren(), 3u);
    }
    // Counted over all walks of this recorder, so each round must have finished exactly once.
    EXPECT_EQ(recorder.count(WalkEvent::finished), 150);
}

} // namespace
