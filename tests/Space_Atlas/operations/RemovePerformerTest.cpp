/*
 * Runs a RemovePerformer over real files in a temporary tree and checks which of them reach the
 * trash, what state their items end in and what the listener is told. Performer and listener share
 * one manual scheduler, so time is virtual and a completion time such as 2500 can be compared
 * exactly. Tests inject a trasher to fail chosen paths, or a fake privileged remover that is
 * handed what the trasher could not move. Tests with that remover start the performer themselves,
 * wait until the remover has been called, and only then let it finish and read the completion.
 */
#include "ItemsForPaths.h"
#include "ManualScheduler.h"
#include "RecordingListener.h"

#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/PrivilegedRemover.h"
#include "Space_Atlas/operations/RemovePerformer.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/stat.h>

using platform::Trash;

namespace {

// Drops order and duplicates, so two lists compare by content alone. A test that must also rule
// out a path reported twice has to compare the list sizes as well.
QSet<QString> asSet(const QStringList& list)
{
    return QSet<QString>(list.begin(), list.end());
}

class RemovePerformerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The listener is constructed from
    // the scheduler, so it has to stay below it.
    testsupport::TempHome home;
    testsupport::TempTree tree;
    ItemsForPaths items;
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>(scheduler);

    // The trashed items themselves lie in the "files" subfolder, while the performer is given the
    // folder above it through trashUrl().
    QString trashFiles() const { return home.home() + "/.local/share/Trash/files"; }
    QUrl trashUrl() const { return QUrl::fromLocalFile(home.home() + "/.local/share/Trash"); }

    // Performs one whole run and returns its last completion. It reports to the fixture's current
    // listener, so a test that runs twice must put a fresh listener in place first, or the
    // completions of both runs pile up in one.
    RecordingListener::Completion run(const std::vector<std::shared_ptr<OperationItem>>& list,
        RemovePerformer::Trasher trasher = nullptr, std::shared_ptr<PrivilegedRemover> remover = nullptr)
    {
        auto performer
            = RemovePerformer::create(trashUrl(), std::move(remover), scheduler, std::move(trasher));
        performer->performWithItems(list, listener);
        // Dropping the only outside reference right after the start checks on the way that a run
        // keeps its own performer alive until it ends.
        performer.reset();
        EXPECT_TRUE(listener->runToCompletion(*scheduler));
        const auto completions = listener->completions();
        // A run that never completed yields a default completion. The failed expectation above is
        // then reported, and back() is not called on an empty vector.
        return completions.empty() ? RecordingListener::Completion {} : completions.back();
    }

    // After the completion: more time passes and nothing more is reported.
    void expectNothingMore()
    {
        // Counts the reports before the clock moves. 10000 is four times the 2500 a plain run
        // takes, so a timer left running would have fired in that span.
        const std::size_t reports = listener->progressCount();
        scheduler->advance(10000);
        EXPECT_EQ(listener->completions().size(), 1u);
        EXPECT_EQ(listener->progressCount(), reports);
        EXPECT_EQ(scheduler->repeatingCount(), 0);
    }
};

TEST_F(RemovePerformerTest, ItemsGoToTheRealTrashAndTheReportListsThem)
{
    // Names that break careless path handling: a space, a percent sign that URL decoding could
    // swallow, a line feed, and a plain name that is used a second time below.
    const QStringList names = { "a b.txt", "100%.txt", "line\nbreak", "a.txt" };
    QStringList paths;
    for (const QString& name : names)
        paths << tree.file("one/" + name, 3);
    // The same file name from another folder forces the trash to find a second place for "a.txt".
    paths << tree.file("two/a.txt", 5);
    // This path is never created, so it stands for an item that disappeared before the run.
    const QString vanished = tree.path("gone.txt");
    paths << vanished;
    // A dangling link is an item of its own, not a vanished one.
    paths << tree.symlink("dangling", "/nonexistent/target");
    const auto list = items.items(paths);

    const RecordingListener::Completion done = run(list);

    EXPECT_EQ(done.items, list);
    // Both lists must agree in order too, whereas the input order is not required, hence the set
    // comparison that follows.
    EXPECT_EQ(done.removedPaths, done.processedPaths);
    EXPECT_EQ(asSet(done.removedPaths), asSet(paths));
    // With equal sets, equal sizes mean that no path was listed twice.
    EXPECT_EQ(done.removedPaths.size(), paths.size());
    std::set<QString> places;
    for (const auto& item : list) {
        SCOPED_TRACE(item->path().toStdString());
        ASSERT_TRUE(item->state().isSuccess());
        EXPECT_FALSE(item->state().warning());
        EXPECT_FALSE(testsupport::pathExists(item->path()));
        // A vanished item counts as a success without a warning, since its file is gone as wanted,
        // but it has no URL to show.
        if (item->path() == vanished) {
            EXPECT_FALSE(item->currentUrl()) << "a vanished item has no place";
            continue;
        }
        const QString place = item->currentUrl()->toLocalFile();
        EXPECT_TRUE(place.startsWith(trashFiles() + "/"));
        EXPECT_TRUE(testsupport::pathExists(place));
        EXPECT_EQ(item->destFolderUrl(), QUrl::fromLocalFile(trashFiles()));
        places.insert(place);
    }
    // The list holds seven paths: four names, the second a.txt, the vanished one and the link. Six
    // of them must therefore have six different places.
    EXPECT_EQ(places.size(), paths.size() - 1) << "two a.txt never share a place";
    // QDir leaves dangling links out of a listing unless the System filter is given, so without it
    // the trashed link would be missing from the count.
    EXPECT_EQ(QDir(trashFiles()).entryList(QDir::Files | QDir::System).size(), paths.size() - 1);
    EXPECT_EQ(done.at, 2500);
    expectNothingMore();
}

TEST_F(RemovePerformerTest, EmptyListCompletesAfterTheTimerWithEmptyLists)
{
    const RecordingListener::Completion done = run({});
    EXPECT_TRUE(done.removedPaths.isEmpty());
    EXPECT_TRUE(done.processedPaths.isEmpty());
    EXPECT_EQ(done.at, 2500) << "the timer's two seconds and the half-second delay";
    const auto progress = listener->progress();
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front().second, 0) << "progress is reported at the start";
    // Progress entries pair the fraction done with the virtual time of the report, so the second
    // report comes one second after the first.
    EXPECT_EQ(progress[1].second, 1000);
    EXPECT_DOUBLE_EQ(progress.back().first, 1.0);
    expectNothingMore();
}

TEST_F(RemovePerformerTest, LockedItemsFailWithTheirErrorAndRetryTouchesOnlyThem)
{
    const QString plain = tree.file("p/plain.txt", 1);
    const QString locked = tree.file("p/locked.txt", 1);
    // This file carries no lock itself. Its folder gets one below, and an immutable folder does
    // not let its entries be moved out.
    const QString inLockedFolder = tree.file("lockedfolder/inside.txt", 1);
    const QString other = tree.file("q/other.txt", 1);
    if (!testsupport::chattr("+i", locked))
        GTEST_SKIP() << "chattr +i is not supported on the file system of the test folder";
    ASSERT_TRUE(testsupport::chattr("+i", tree.path("lockedfolder")));
    const auto list = items.items({ plain, locked, inLockedFolder, other });

    // Guards the list of attempts, because the trasher can be called away from the test's own
    // thread.
    std::mutex lock;
    QStringList attempted;
    // Passes each path on to the real trash after noting it, so the failures come from the file
    // system and the notes show which items were tried.
    auto counting = [&](const QByteArray& rawPath) {
        const QString path = QFile::decodeName(rawPath);
        {
            std::lock_guard guard(lock);
            attempted << path;
        }
        return Trash::trashItem(rawPath);
    };
    const RecordingListener::Completion first = run(list, counting);
    // Both locks come off before the first expectation. A failing ASSERT then leaves no immutable
    // file behind, and the retry finds the items removable.
    testsupport::chattr("-i", locked);
    testsupport::chattr("-i", tree.path("lockedfolder"));

    EXPECT_EQ(asSet(first.removedPaths), asSet({ plain, other }));
    for (const QString& path : { locked, inLockedFolder }) {
        const auto item = *std::find_if(list.begin(), list.end(), [&](auto& i) { return i->path() == path; });
        ASSERT_TRUE(item->state().isFailed()) << path.toStdString();
        EXPECT_EQ(item->state().error()->code(), EPERM);
        // The cause is named: the item, or its folder, is locked.
        EXPECT_TRUE(item->state().error()->localizedDescription().contains("is locked"))
            << item->state().error()->localizedDescription().toStdString();
        EXPECT_TRUE(testsupport::pathExists(path));
        // A failed item still points at its original path, since nothing was moved.
        EXPECT_EQ(item->currentUrl(), QUrl::fromLocalFile(path));
    }

    // Forgets the first pass, so that the set checked below holds the retry's attempts alone.
    attempted.clear();
    auto retryListener = std::make_shared<RecordingListener>(scheduler);
    listener = retryListener;
    // The same four items go in again. The two that already succeeded must be skipped by their
    // state, so the trasher sees only the two failed ones.
    const RecordingListener::Completion retry = run(list, counting);
    EXPECT_EQ(asSet(attempted), asSet({ locked, inLockedFolder }));
    EXPECT_EQ(asSet(retry.removedPaths), asSet({ locked, inLockedFolder }));
    for (const auto& item : list)
        EXPECT_TRUE(item->state().isSuccess()) << item->path().toStdString();
    EXPECT_FALSE(testsupport::pathExists(locked));
    EXPECT_FALSE(testsupport::pathExists(inLockedFolder));
}

// Without chattr the same partial failure comes from the injected trash.
TEST_F(RemovePerformerTest, InjectedFailuresStayFailedAndTheRestSucceed)
{
    const QStringList paths = { tree.file("x/1", 1), tree.file("x/2", 1), tree.file("x/3", 1) };
    const auto list = items.items(paths);
    const RecordingListener::Completion done = run(list, [&](const QByteArray& rawPath) {
        const QString path = QFile::decodeName(rawPath);
        // Only the middle path is refused. The other two go through the real trash, which shows
        // that one failure does not stop the rest.
        if (path == paths[1])
            return Trash::Result { EACCES, {}, "move the item into the trash" };
        return Trash::trashItem(rawPath);
    });
    EXPECT_EQ(asSet(done.removedPaths), asSet({ paths[0], paths[2] }));
    EXPECT_TRUE(list[1]->state().isFailed());
    EXPECT_EQ(list[1]->state().error()->code(), EACCES);
    EXPECT_TRUE(testsupport::pathExists(paths[1]));
}

// The item's error says which step failed and in which folder: here the home trash is a file.
TEST_F(RemovePerformerTest, ATrashFailureNamesTheStepAndTheFolder)
{
    const QString trash = home.home() + "/.local/share/Trash";
    ASSERT_TRUE(QDir().mkpath(home.home() + "/.local/share"));
    // A plain file where the trash folder belongs makes the trash unusable, and the system's
    // reason for that is "Not a directory".
    QFile blocker(trash);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto list = items.items({ tree.file("kept.txt", 1) });
    run(list);
    ASSERT_TRUE(list[0]->state().isFailed());
    EXPECT_EQ(list[0]->state().error()->localizedDescription(),
        QStringLiteral("\u201Ckept.txt\u201D couldn't be moved to the Trash: couldn't use the trash folder "
                       "\u201C%1\u201D: Not a directory.")
            .arg(trash));
}

TEST_F(RemovePerformerTest, ReleasedListenerHearsNothingAndTheRunStillEnds)
{
    const QString path = tree.file("r/file", 1);
    auto performer = RemovePerformer::create(trashUrl(), nullptr, scheduler);
    {
        auto shortLived = std::make_shared<RecordingListener>(scheduler);
        performer->performWithItems(items.items({ path }), shortLived);
        // Waits for a first progress report, so the run is known to be under way and reporting
        // before the listener is released at the end of this block.
        ASSERT_TRUE(shortLived->waitUntil([&] { return shortLived->progressCount() > 0; }));
    }
    // The weak pointer is taken before the reset, as it is the only means left to see when the run
    // lets the performer go.
    std::weak_ptr<RemovePerformer> weak = performer;
    performer.reset();
    // The file work has to be over before the clock is moved, otherwise the steps below could be
    // used up while the item is still being trashed.
    PerformerQueues::removeQueue().waitForDone();
    // Steps of 500, at most 20 of them, cover 10000 of virtual time. The bound turns a timer that
    // never stops into a failed expectation instead of an endless loop.
    for (int step = 0; step < 20 && scheduler->repeatingCount() > 0; ++step) {
        scheduler->advance(500);
        PerformerQueues::progressQueue().sync([] {});
    }
    EXPECT_EQ(scheduler->repeatingCount(), 0);
    // The repeating timer has stopped by now, but the half-second delay before the completion may
    // still be pending, so the clock moves on by that much.
    scheduler->advance(500);
    PerformerQueues::progressQueue().sync([] {});
    EXPECT_FALSE(testsupport::pathExists(path));
    EXPECT_TRUE(weak.expired()) << "the run lets its performer go once it has ended";
}

// A remover of the site edition that removes the chosen items, reports them, and finishes
// when the test says so.
class FakePrivilegedRemover : public PrivilegedRemover {
public:
    // What the fake reports, by path. A value is the place the item went to, nullopt means removed
    // to an unknown place, and a path that is absent here is not reported, so its item stays
    // failed.
    std::map<QString, std::optional<QString>> removes;
    // Empty until removeItems() has been called, which makes it the condition the tests wait for.
    // Calling it ends the remover's part of the run.
    std::function<void()> finish;
    std::vector<std::shared_ptr<OperationItem>> given;
    // Guards `given` and `finish`, which removeItems() writes while the test waits on `called`.
    std::mutex lock;
    std::condition_variable called;

    void removeItems(const std::vector<std::shared_ptr<OperationItem>>& failed,
        std::weak_ptr<UnifiedRemovedInfoCheckListener> performer, std::function<void()> completion) override
    {
        std::vector<RemovePerformer::RemovedInfo> infos;
        for (const auto& item : failed) {
            auto found = removes.find(QFile::decodeName(item->path()));
            if (found != removes.end())
                infos.push_back({ item,
                    found->second ? std::optional<QByteArray>(QFile::encodeName(*found->second)) : std::nullopt });
        }
        // The report goes out before the lock is taken and `finish` is set. When the test wakes
        // up, the performer has already been told, and no lock is held during its callback.
        if (auto strong = performer.lock())
            strong->onRemovedInfosChecked(infos);
        std::lock_guard guard(lock);
        given = failed;
        finish = completion;
        called.notify_all();
    }
};

TEST_F(RemovePerformerTest, PrivilegedRemovalRecordsTheRealPlaceOrNoneAndCompletesAfterTheRemover)
{
    const QStringList paths
        = { tree.file("s/ok", 1), tree.file("s/f1", 1), tree.file("s/f2", 1), tree.file("s/f3", 1) };
    const auto list = items.items(paths);
    auto remover = std::make_shared<FakePrivilegedRemover>();
    // The fake only reports this place and moves nothing there, so the test is about what gets
    // recorded, not about files on disk.
    const QString realPlace = trashFiles() + "/f1";
    // f1 is reported with a place, f2 without one, and f3 not at all, so three items are handed
    // over and two of them come back removed.
    remover->removes = { { paths[1], realPlace }, { paths[2], std::nullopt } };
    auto failing = [&](const QByteArray& rawPath) {
        const QString path = QFile::decodeName(rawPath);
        return path == paths[0] ? Trash::trashItem(rawPath) : Trash::Result { EPERM, {}, "move" };
    };
    auto performer = RemovePerformer::create(trashUrl(), remover, scheduler, failing);
    performer->performWithItems(list, listener);
    {
        std::unique_lock guard(remover->lock);
        // The predicate covers the case where the remover was called before this wait began. The
        // 30 seconds are real time and only bound a hang.
        ASSERT_TRUE(
            remover->called.wait_for(guard, std::chrono::seconds(30), [&] { return bool(remover->finish); }));
    }
    EXPECT_EQ(remover->given.size(), 3u);
    // Ten steps of 1000 go far past the 2500 at which a run without a remover completes. Waiting
    // for a new report after each step gives an early completion the chance to appear.
    for (int step = 0; step < 10; ++step) {
        const std::size_t reports = listener->progressCount();
        scheduler->advance(1000);
        listener->waitUntil([&] { return listener->progressCount() > reports; });
    }
    EXPECT_TRUE(listener->completions().empty()) << "no report before the remover is done";
    remover->finish();
    ASSERT_TRUE(listener->runToCompletion(*scheduler));
    const auto done = listener->completions().front();
    ASSERT_EQ(done.removedPaths.size(), 3);
    EXPECT_EQ(done.removedPaths.front(), paths[0]) << "the remover's items follow the others";
    EXPECT_EQ(asSet(done.removedPaths), asSet({ paths[0], paths[1], paths[2] }));
    EXPECT_EQ(done.removedPaths, done.processedPaths);
    EXPECT_EQ(list[1]->currentUrl(), QUrl::fromLocalFile(realPlace));
    EXPECT_TRUE(list[2]->state().isSuccess());
    EXPECT_FALSE(list[2]->destFolderUrl()) << "an unknown place is none, never the Trash folder";
    EXPECT_FALSE(list[2]->copyItem());
    EXPECT_TRUE(list[3]->state().isFailed());
    expectNothingMore();
}

// A folder holding a mount point is refused before the Trash is asked, and administrator rights
// are not offered for it: they change nothing about the volume inside.
TEST_F(RemovePerformerTest, AFolderHoldingAMountPointIsNeitherTrashedNorEscalated)
{
    const QString mountPoint = tree.mkdir("holder/disk");
    // The volume is a separate file system mounted inside the holder, and it stays mounted as long
    // as this object lives.
    testsupport::PrivateTmpfs volume(QFile::encodeName(mountPoint));
    if (!volume.isValid())
        GTEST_SKIP() << "cannot mount a volume here: " << volume.failure().toStdString();
    const QString holder = tree.path("holder");
    const auto list = items.items({ holder, tree.file("stuck", 1) });
    auto remover = std::make_shared<FakePrivilegedRemover>();
    QStringList asked;
    // Refuses whatever it is asked with EPERM, the error that sends an item to the remover. The
    // holder would be handed over too if it ever got this far.
    auto failing = [&](const QByteArray& path) {
        asked << QFile::decodeName(path);
        return Trash::Result { EPERM, {}, "move" };
    };
    auto performer = RemovePerformer::create(trashUrl(), remover, scheduler, failing);
    performer->performWithItems(list, listener);
    {
        std::unique_lock guard(remover->lock);
        ASSERT_TRUE(
            remover->called.wait_for(guard, std::chrono::seconds(30), [&] { return bool(remover->finish); }));
    }
    ASSERT_EQ(remover->given.size(), 1u);
    EXPECT_EQ(remover->given[0], list[1]);
    remover->finish();
    ASSERT_TRUE(listener->runToCompletion(*scheduler));
    EXPECT_EQ(asked, QStringList { tree.path("stuck") }) << "the Trash never saw the folder";
    ASSERT_TRUE(list[0]->state().isFailed());
    // EXDEV is the system's error for crossing from one file system to another, so the refusal is
    // told apart from the trasher's EPERM.
    EXPECT_EQ(list[0]->state().error()->code(), EXDEV);
    EXPECT_TRUE(list[0]->state().error()->localizedDescription().contains(mountPoint));
    EXPECT_TRUE(QFileInfo::exists(mountPoint));
}

// A scanned folder swapped for a link between review and confirm: the link goes to the Trash,
// and the results count what went, not the scanned folder, which stays where the link led.
TEST_F(RemovePerformerTest, AFolderSwappedForALinkCountsWhatWasTrashed)
{
    const QString folder = tree.mkdir("album");
    tree.file("album/photo.jpg", 4000);
    // The item claims 3670016 bytes, about 3.67 MB, although the photo has only 4000. The scanned
    // size thus cannot be mistaken for anything measured on disk.
    const auto item = items.folderItem(folder, 3670016);
    ASSERT_EQ(item->resultSize(), item->size());
    // Makes sure the starting size is large, as the upper bound checked after the run would
    // otherwise prove nothing.
    ASSERT_GT(item->size(), 1000000u);
    // After the rename and the new link, the item's path is still valid but leads to the link
    // instead of the folder that was scanned.
    ASSERT_TRUE(QDir().rename(folder, tree.path("elsewhere")));
    tree.symlink("album", tree.path("elsewhere"));

    run({ item });
    EXPECT_TRUE(item->state().isSuccess());
    EXPECT_LT(item->resultSize(), 8192u) << "the link, not the scanned 3.67 MB";
    EXPECT_TRUE(QFileInfo(trashFiles() + "/album").isSymLink());
    EXPECT_EQ(QFileInfo(tree.path("elsewhere/photo.jpg")).size(), 4000);
}

// The refusal of a locked item names the item, not the trash it was going to.
TEST_F(RemovePerformerTest, ALockedItemIsNamedAsTheCause)
{
    // The error text is built straight from a hand-made result, so neither a performer nor a real
    // lock is needed.
    Trash::Result result;
    result.error = EPERM;
    result.failedStep = QStringLiteral("move the item into the trash");
    result.failedFolder = "/home/someone/folder";
    const struct {
        Trash::Blocker blocker;
        const char* says;
    } cases[] = {
        { Trash::Blocker::itemLocked, "it is locked" },
        { Trash::Blocker::folderLocked, "its folder \u201C/home/someone/folder\u201D is locked" },
        { Trash::Blocker::folderNotWritable, "you may not change its folder" },
        { Trash::Blocker::otherUsersItem, "it belongs to another user" },
        { Trash::Blocker::none, "couldn't move the item into the trash" },
    };
    for (const auto& c : cases) {
        result.blocker = c.blocker;
        const QString text = RemovePerformer::trashError("/home/someone/folder/item", result).localizedDescription();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        // The opening quote after "trash" marks the wording that names a trash folder. It must
        // appear when there is no blocker and be absent whenever the cause is the item or its
        // folder.
        EXPECT_EQ(text.contains(QStringLiteral("trash \u201C")), c.blocker == Trash::Blocker::none) << text.toStdString();
    }    // A folder path of 5,000 bytes is cut in its middle: the message stays readable, and the
    // popover that shows it leaves the sheet's buttons in sight.
    result.blocker = Trash::Blocker::folderNotWritable;
    // The folder path comes to 5018 bytes: 14 in front, 5000 in the middle and 4 at the end. The
    // checks below want both ends kept and the middle replaced by an ellipsis.
    result.failedFolder = "/home/someone/" + QByteArray(5000, 'd') + "/end";
    const QString text = RemovePerformer::trashError(result.failedFolder + "/item", result).localizedDescription();
    EXPECT_LT(text.size(), 300);
    EXPECT_TRUE(text.contains(QStringLiteral("/home/someone/"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\u2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/end\u201D"))) << text.toStdString();
}

} // namespace
