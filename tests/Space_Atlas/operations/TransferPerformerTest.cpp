/*
 * Runs CopyPerformer and MovePerformer on real files and checks the outcome on disk, in each
 * item's state and in the lists reported at completion. The fixture's run() builds a performer for
 * the current destination, hands it the items and the listener, and lets the manual scheduler
 * carry it to its end. HookedTransfer goes in as the performer's FileTransfer, so that a test can
 * interfere at a chosen moment. Tests with several runs put in a new listener for each one,
 * because run() expects exactly one completion. The cross-device tests place the source in
 * /dev/shm, where a move has to copy first and remove afterwards.
 */
#include "ItemsForPaths.h"
#include "ManualScheduler.h"
#include "RecordingListener.h"

#include "Space_Atlas/operations/CopyPerformer.h"
#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/MovePerformer.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the link's text as stored, where symLinkTarget() gives an absolute path. readlink() does
// not end the text with a zero byte, so its length bounds the result; a path that is no link gives
// an empty string.
QString linkText(const QString& path)
{
    char buffer[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(buffer, length));
}

// A file that cannot be opened reads as empty, so comparing with a text that is not empty also
// proves that the file exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders and replaces old content. It returns the path so that a call can
// stand directly in a list of sources.
QString write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A transfer with test hooks: something placed at a destination just before it is made,
// or a failure before the data of the n-th file.
class HookedTransfer : public FileTransfer {
public:
    std::function<void(const QString&, const QString&)> beforeDestination;
    // The count is raised before it is compared, so it starts at 1 and the default 0 never fails a
    // file.
    int failAtFile = 0;
    int filesSeen = 0;

protected:
    // With failAtFile at 3, calls one and two return 0 and the third returns EIO. The count
    // belongs to the object and is not reset between runs.
    int beforeCopyingFileData(const QByteArray&) override { return ++filesSeen == failAtFile ? EIO : 0; }
    void beforeCreatingDestination(const QByteArray& source, const QByteArray& destination) override
    {
        // Calling an empty std::function throws, so a test that sets no hook must not reach the
        // call.
        if (beforeDestination)
            beforeDestination(QFile::decodeName(source), QFile::decodeName(destination));
    }
};

class TransferPerformerTest : public ::testing::Test {
protected:
    // The order of the members matters: the listener is built from the scheduler, and destination
    // is a folder made in tree.
    testsupport::TempTree tree;
    ItemsForPaths items;
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>(scheduler);
    std::shared_ptr<HookedTransfer> transfer = std::make_shared<HookedTransfer>();
    // run() reads the destination, listener and transfer anew each time, so a test may replace
    // them beforehand.
    QString destination = tree.mkdir("dest");

    // Returns the run's completion, or an empty one if none was reported; in that case the count
    // check has already failed the test.
    RecordingListener::Completion run(
        TransferPerformer::Mode mode, const std::vector<std::shared_ptr<OperationItem>>& list)
    {
        const QUrl folder = QUrl::fromLocalFile(destination);
        std::shared_ptr<TransferPerformer> performer;
        if (mode == TransferPerformer::Mode::copy)
            performer = CopyPerformer::create(folder, scheduler, transfer);
        else
            performer = MovePerformer::create(folder, scheduler, transfer);
        performer->performWithItems(list, listener);
        // The test gives up its reference before the scheduler moves on, so the run has to reach
        // its end without its caller holding the performer.
        performer.reset();
        EXPECT_TRUE(listener->runToCompletion(*scheduler));
        const auto completions = listener->completions();
        EXPECT_EQ(completions.size(), 1u);
        return completions.empty() ? RecordingListener::Completion {} : completions.back();
    }

    // The place an item has after a run, empty if it has none; item->path() still gives the
    // source.
    QString placeOf(const std::shared_ptr<OperationItem>& item) const
    {
        return item->currentUrl() ? item->currentUrl()->toLocalFile() : QString();
    }
};

TEST_F(TransferPerformerTest, CopyClashesGetTheNextFreeNumberedName)
{
    struct Case {
        QStringList present; // in the destination before the run
        QStringList sources; // relative to the tree; folders end with "/"
        QStringList expected; // names in the destination, in item order
    };
    // In the first case the destination starts empty, and the clash comes from the run itself: the
    // second a.txt meets the copy of the first. In the second, "a.txt" and "a 2.txt" are both
    // taken, so 3 is the next free number. In the last, a file blocks a folder's name.
    const Case cases[] = {
        { {}, { "one/a.txt", "two/a.txt" }, { "a.txt", "a 2.txt" } },
        { { "a.txt", "a 2.txt" }, { "one/a.txt" }, { "a 3.txt" } },
        { { "archive.tar.gz" }, { "one/archive.tar.gz" }, { "archive.tar 2.gz" } },
        { { "Notes" }, { "one/Notes/" }, { "Notes 2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources.join(", ").toStdString());
        // Each case needs an empty destination, or the names left by the one before would shift
        // the numbers.
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
        for (const QString& name : c.present)
            write(destination + "/" + name, "present " + name.toUtf8());
        std::vector<std::shared_ptr<OperationItem>> list;
        for (const QString& source : c.sources) {
            QString path;
            // The trailing slash marks a folder in the table only; it is cut off for the path, and
            // a nested file is added so that a deep copy can be checked.
            if (source.endsWith('/')) {
                path = tree.path(source.chopped(1));
                write(path + "/inner/deep.txt", "deep " + source.toUtf8());
            } else {
                path = write(tree.path(source), "from " + source.toUtf8());
            }
            list.push_back(items.item(path));
        }
        listener = std::make_shared<RecordingListener>(scheduler);
        const RecordingListener::Completion done = run(TransferPerformer::Mode::copy, list);

        EXPECT_TRUE(done.removedPaths.isEmpty());
        // Asserted before the loop over the items; copying reports every item as processed and
        // none as removed.
        ASSERT_EQ(done.processedPaths.size(), qsizetype(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& item = list[i];
            const QString originalName = QFileInfo(item->path()).fileName();
            ASSERT_TRUE(item->state().isSuccess());
            EXPECT_EQ(placeOf(item), destination + "/" + c.expected[qsizetype(i)]);
            EXPECT_EQ(item->copyItem()->getName(), c.expected[qsizetype(i)]);
            EXPECT_TRUE(testsupport::pathExists(item->path())) << "a copy keeps its source";
            if (c.sources[qsizetype(i)].endsWith('/'))
                EXPECT_EQ(
                    readAll(placeOf(item) + "/inner/deep.txt"), readAll(item->path() + "/inner/deep.txt"));
            else
                EXPECT_EQ(readAll(placeOf(item)), readAll(item->path()));
            const std::optional<WarningMessage> warning = item->state().warning();
            // A warning is expected exactly when the name changed, and it must name both the
            // original and the new name.
            if (c.expected[qsizetype(i)] == originalName) {
                EXPECT_FALSE(warning);
            } else {
                ASSERT_TRUE(warning);
                EXPECT_EQ(warning->title(), OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle());
                EXPECT_EQ(warning->message(),
                    OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(
                        originalName, c.expected[qsizetype(i)]));
            }
        }
        // The files placed beforehand begin with "present" and the sources with "from" or "deep",
        // so an overwritten file would show in its content.
        for (const QString& name : c.present) {
            if (!QFileInfo(destination + "/" + name).isDir()) {
                EXPECT_EQ(readAll(destination + "/" + name), "present " + name.toUtf8())
                    << "never overwritten";
            }
        }
    }
}

// A run stopped at quit finishes the item it is on and leaves the others where they are;
// it still reports its end.
TEST_F(TransferPerformerTest, AStoppedRunFinishesTheItemItIsOnOnly)
{
    for (const auto mode : { TransferPerformer::Mode::copy, TransferPerformer::Mode::move }) {
        SCOPED_TRACE(mode == TransferPerformer::Mode::copy ? "copy" : "move");
        listener = std::make_shared<RecordingListener>(scheduler);
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
        const QStringList sources = { write(tree.path("s/first.txt"), "1"), write(tree.path("s/second.txt"), "2") };
        const auto list = items.items(sources);
        // The stop comes while the first item is being made, just before its destination exists:
        // too late for that item, but before the second one starts.
        transfer->beforeDestination = [](const QString&, const QString&) { PerformerQueues::stopStartingItems(); };
        run(mode, list);
        // The stop is set by a static call and not on this performer, so it must be lifted before
        // the next run.
        PerformerQueues::resumeStartingItems();
        transfer->beforeDestination = nullptr;
        EXPECT_TRUE(list[0]->state().isSuccess());
        EXPECT_EQ(readAll(destination + "/first.txt"), "1");
        // The second item keeps the review state, neither failed nor done, and its source is
        // untouched. That the run still reports its end is checked inside run().
        EXPECT_TRUE(list[1]->state().isReview());
        EXPECT_FALSE(QFileInfo::exists(destination + "/second.txt"));
        EXPECT_EQ(readAll(sources[1]), "2");
    }
}

TEST_F(TransferPerformerTest, CopyKeepsLinksAsLinksAndFolderModes)
{
    const QString folder = tree.mkdir("src/tree");
    write(folder + "/file", "x");
    tree.symlink("src/tree/link", "file");
    tree.symlink("src/tree/dangling", "/nonexistent/target");
    // This is mode 0750. A folder made with the common umask 022 would get 0755, so equal
    // permissions show that the mode was carried over.
    QFile::setPermissions(
        folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // The second item is itself a link to the first, so links are covered both inside a folder and
    // as the item that is copied.
    const auto list = items.items({ folder, tree.symlink("src/toplink", "tree") });
    run(TransferPerformer::Mode::copy, list);
    const QString copy = destination + "/tree";
    // The link holds the relative text "file", which resolves beside the link. It leads into the
    // copy only if that text was kept and not turned into the source's absolute path.
    EXPECT_EQ(QFileInfo(copy + "/link").symLinkTarget(), copy + "/file");
    EXPECT_TRUE(QFileInfo(copy + "/dangling").isSymLink());
    // The target does not exist, so the stored text is compared.
    EXPECT_EQ(linkText(copy + "/dangling"), "/nonexistent/target");
    EXPECT_EQ(QFileInfo(copy).permissions(), QFileInfo(folder).permissions());
    EXPECT_TRUE(QFileInfo(destination + "/toplink").isSymLink());
}

TEST_F(TransferPerformerTest, VanishedSourceFailsWithTheApplicationsError)
{
    for (const TransferPerformer::Mode mode :
        { TransferPerformer::Mode::copy, TransferPerformer::Mode::move }) {
        const QString gone = write(tree.path("v/gone.txt"), "x");
        const QString kept = write(tree.path("v/kept.txt"), "y");
        const auto list = items.items({ gone, kept });
        // The items are made while both files exist, so the loss is met only during the run.
        QFile::remove(gone);
        listener = std::make_shared<RecordingListener>(scheduler);
        const RecordingListener::Completion done = run(mode, list);
        ASSERT_TRUE(list[0]->state().isFailed());
        const OperationError error = *list[0]->state().error();
        EXPECT_EQ(error.domain(), "com.velmora");
        // The application's own code and text are expected here, not the ENOENT of the system.
        EXPECT_EQ(error.code(), 1001);
        EXPECT_EQ(error.localizedDescription(),
            mode == TransferPerformer::Mode::copy ? "Cannot copy the selected file because it doesn't exist"
                                                  : "Cannot move the selected file because it doesn't exist");
        EXPECT_FALSE(error.helpUrl());
        // The vanished path counts as removed in both modes. In a copy the other source stays, so
        // only the vanished one is listed; in a move both are gone from their place.
        if (mode == TransferPerformer::Mode::copy) {
            EXPECT_EQ(done.removedPaths, QStringList { gone });
            EXPECT_EQ(done.processedPaths, (QStringList { gone, kept }));
        } else {
            EXPECT_EQ(done.removedPaths, (QStringList { gone, kept }));
            EXPECT_EQ(done.processedPaths, done.removedPaths);
        }
        // kept.txt from the copy pass would otherwise take the name that the move pass needs.
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
    }
}

// The name is planned while it is free and taken just before it is used. The move has to notice
// this at the moment of creation and plan again.
TEST_F(TransferPerformerTest, MoveNeverOverwritesAFilePlacedAtThePlannedName)
{
    const QString source = write(tree.path("m/a.txt"), "moved");
    const QString other = write(tree.path("m/b.txt"), "other");
    QSet<QString> raced;
    transfer->beforeDestination = [&](const QString& from, const QString& planned) {
        // Only the first attempt of each source is disturbed. For a.txt the hook fills the planned
        // "a.txt" and then lets "a 2.txt" pass; filling every planned name would leave no attempt
        // that can succeed.
        if (!raced.contains(from)) {
            raced.insert(from);
            write(planned, "placed by someone else");
        }
    };
    const auto list = items.items({ source, other });
    const RecordingListener::Completion done = run(TransferPerformer::Mode::move, list);

    EXPECT_EQ(readAll(destination + "/a.txt"), "placed by someone else");
    EXPECT_EQ(readAll(destination + "/b.txt"), "placed by someone else");
    EXPECT_EQ(placeOf(list[0]), destination + "/a 2.txt");
    EXPECT_EQ(readAll(destination + "/a 2.txt"), "moved");
    EXPECT_EQ(readAll(destination + "/b 2.txt"), "other");
    EXPECT_FALSE(testsupport::pathExists(source));
    ASSERT_TRUE(list[0]->state().warning());
    EXPECT_EQ(list[0]->state().warning()->title(), "The moved file was renamed");
    // The sources are listed by their old paths, although both arrived under other names.
    EXPECT_EQ(done.removedPaths, (QStringList { source, other }));
}

// The source itself holds the planned name, so the move becomes a rename to "self 2.txt" with a
// warning, and no second file appears.
TEST_F(TransferPerformerTest, MoveIntoItsOwnFolderTakesANumberedName)
{
    const QString source = write(destination + "/self.txt", "me");
    const auto list = items.items({ source });
    run(TransferPerformer::Mode::move, list);
    EXPECT_EQ(placeOf(list[0]), destination + "/self 2.txt");
    EXPECT_EQ(testsupport::sortedEntries(destination), QStringList { "self 2.txt" });
    EXPECT_TRUE(list[0]->state().warning());
}

TEST_F(TransferPerformerTest, FolderIsNeverCopiedOrMovedIntoItself)
{
    const QString folder = tree.mkdir("outer");
    write(folder + "/f", "f");
    // The destination now lies inside the item, so a recursive copy would meet its own output.
    destination = tree.mkdir("outer/inside");
    for (const TransferPerformer::Mode mode :
        { TransferPerformer::Mode::copy, TransferPerformer::Mode::move }) {
        const auto list = items.items({ folder });
        listener = std::make_shared<RecordingListener>(scheduler);
        const RecordingListener::Completion done = run(mode, list);
        ASSERT_TRUE(list[0]->state().isFailed());
        EXPECT_EQ(list[0]->state().error()->code(), EINVAL);
        // Unlike a vanished source, an item refused with EINVAL is not reported as processed.
        // Nothing was changed, so the second mode can use the same folder.
        EXPECT_TRUE(done.processedPaths.isEmpty());
        EXPECT_TRUE(testsupport::sortedEntries(destination).isEmpty());
        EXPECT_EQ(readAll(folder + "/f"), "f");
    }
}

// The link's target contains the destination, but only the link is copied. A check that followed
// the link would wrongly refuse it as a folder going into itself.
TEST_F(TransferPerformerTest, LinkToAFolderAroundTheDestinationIsCopiedAsALink)
{
    const QString folder = tree.mkdir("around");
    destination = tree.mkdir("around/inside");
    const QString link = tree.symlink("to-around", folder);
    const auto list = items.items({ link });
    run(TransferPerformer::Mode::copy, list);
    // The streamed text is evaluated only if the assertion fails, so the error is not read for a
    // successful item.
    ASSERT_TRUE(list[0]->state().isSuccess())
        << list[0]->state().error()->localizedDescription().toStdString();
    EXPECT_EQ(linkText(destination + "/to-around"), folder);
}

TEST_F(TransferPerformerTest, RetryPlansSucceededItemsButLeavesThemAlone)
{
    const QString done1 = write(tree.path("r/done.txt"), "1");
    const QString todo = write(tree.path("r/todo.txt"), "2");
    const auto list = items.items({ done1, todo });
    // Marks the first item as done without putting a file in the destination. If the run copied it
    // again, done.txt would show up in the listing below.
    list[0]->updateState(OperationResult::success(), QUrl::fromLocalFile(destination + "/done.txt"));
    const RecordingListener::Completion done = run(TransferPerformer::Mode::copy, list);
    EXPECT_EQ(done.processedPaths, QStringList { todo });
    EXPECT_EQ(testsupport::sortedEntries(destination), QStringList { "todo.txt" });
    // The completion time on the manual clock is the same as for the empty run in the next test.
    EXPECT_EQ(done.at, 2500);
}

TEST_F(TransferPerformerTest, EmptyRunCompletesAfterTheTimerWithEmptyLists)
{
    const RecordingListener::Completion done = run(TransferPerformer::Mode::move, {});
    EXPECT_TRUE(done.removedPaths.isEmpty());
    EXPECT_TRUE(done.processedPaths.isEmpty());
    EXPECT_EQ(done.at, 2500);
    // Going on well past the end shows that no second completion follows and that no repeating
    // timer is left behind.
    scheduler->advance(10000);
    EXPECT_EQ(listener->completions().size(), 1u);
    EXPECT_EQ(scheduler->repeatingCount(), 0);
}

// /dev/shm is a tmpfs on another device than the test folder, so a move from there copies.
class CrossDeviceMoveTest : public TransferPerformerTest {
protected:
    void SetUp() override
    {
        struct stat shm {
        }, dest {};
        // Device numbers are compared only once both stat() calls have succeeded. A skip in
        // SetUp() also keeps the test body from running.
        if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(destination).constData(), &dest) != 0
            || shm.st_dev == dest.st_dev || !source.isValid())
            GTEST_SKIP() << "no writable /dev/shm on another device than the test folder";
        folder = source.path() + "/album";
        // Each photo has its own size and letter, from 100001 times 'b' to 100004 times 'e', so a
        // swapped or cut file would not compare equal.
        for (int i = 1; i <= 4; ++i)
            write(folder + QString("/part%1/photo%1.jpg").arg(i), QByteArray(100000 + i, char('a' + i)));
        // A relative link, so its text still fits after the whole folder has moved.
        QFile::link("photo1.jpg", folder + "/part1/alias");
    }

    // Made when the fixture is built, before SetUp() checks it, and deleted with its content when
    // the fixture goes.
    QTemporaryDir source { "/dev/shm/move-test-XXXXXX" };
    QString folder;
};

TEST_F(CrossDeviceMoveTest, FailureHalfwayLeavesTheSourceIntactAndNoPartialCopy)
{
    // Two photos are copied before the third fails. All sources must still be there, so removal
    // may start only after the whole copy is complete.
    transfer->failAtFile = 3;
    const auto list = items.items({ folder });
    const RecordingListener::Completion done = run(TransferPerformer::Mode::move, list);
    ASSERT_TRUE(list[0]->state().isFailed());
    EXPECT_EQ(list[0]->state().error()->code(), EIO);
    EXPECT_TRUE(done.removedPaths.isEmpty());
    EXPECT_TRUE(testsupport::sortedEntries(destination).isEmpty()) << "no partial copy";
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(
            readAll(folder + QString("/part%1/photo%1.jpg").arg(i)), QByteArray(100000 + i, char('a' + i)));
    EXPECT_TRUE(QFileInfo(folder + "/part1/alias").isSymLink());
}

TEST_F(CrossDeviceMoveTest, CompleteMoveCopiesEverythingThenRemovesTheSource)
{
    const auto list = items.items({ folder });
    const RecordingListener::Completion done = run(TransferPerformer::Mode::move, list);
    ASSERT_TRUE(list[0]->state().isSuccess());
    // The folder is reported once, as the item that was given, and not entry by entry.
    EXPECT_EQ(done.removedPaths, QStringList { folder });
    EXPECT_FALSE(testsupport::pathExists(folder));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(readAll(destination + QString("/album/part%1/photo%1.jpg").arg(i)),
            QByteArray(100000 + i, char('a' + i)));
    }
    EXPECT_EQ(linkText(destination + "/album/part1/alias"), "photo1.jpg");
}

// A file that changes after it was copied is not removed: the move fails, nothing is lost.
TEST_F(CrossDeviceMoveTest, SourceChangedDuringTheCopyIsKept)
{
    const QString late = folder + "/part4/photo4.jpg";
    // The counter lives in the test and is reached through a pointer; it must outlast the run that
    // uses it.
    int seen = 0;
    struct ChangingTransfer : HookedTransfer {
        QString changing;
        int* seen;

    protected:
        // Replaces the counting of HookedTransfer, so failAtFile has no effect here.
        int beforeCopyingFileData(const QByteArray&) override
        {
            // There are four photos, so at the fourth call three have been copied. The test relies
            // on photo1.jpg being one of them: it then changes after its copy and before the
            // sources are removed.
            if (++*seen == 4)
                write(changing, "changed while copying");
            return 0;
        }
    };
    auto changing = std::make_shared<ChangingTransfer>();
    changing->changing = folder + "/part1/photo1.jpg";
    changing->seen = &seen;
    // Has to be set before run(), which passes the pointer on to the performer.
    transfer = changing;
    const auto list = items.items({ folder });
    run(TransferPerformer::Mode::move, list);
    ASSERT_TRUE(list[0]->state().isFailed());
    EXPECT_EQ(readAll(folder + "/part1/photo1.jpg"), "changed while copying");
    // The changed source and the copy of its earlier content both remain, so neither version is
    // lost.
    EXPECT_TRUE(testsupport::pathExists(destination + "/album/part1/photo1.jpg")) << "the complete copy stays too";
    // What is true: the copy is complete, and which source entries are still there.
    const QString text = list[0]->state().error()->localizedDescription();
    EXPECT_TRUE(text.contains("copied completely")) << text.toStdString();
    // The changed photo keeps its parent folders from being removed, so they are named too, with
    // paths that start at the item's name. The alias beside it is not listed.
    EXPECT_TRUE(text.contains("Still there: \u201Calbum\u201D, \u201Calbum/part1\u201D, \u201Calbum/part1/photo1.jpg\u201D."))
        << text.toStdString();
    EXPECT_FALSE(testsupport::pathExists(late)) << "unchanged entries were moved";
}

// A move across devices that could not empty its source, retried once the cause is gone,
// finishes removing the source: the complete copy is not made a second time ("immdir2 2").
TEST_F(TransferPerformerTest, ARetriedMoveFinishesRemovingItsSource)
{
    testsupport::PrivateTmpfs volume;
    if (!volume.isValid())
        GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
    // The item stays in the tree and the destination moves to the other device, so the move has to
    // copy and then delete.
    destination = QFile::decodeName(volume.path());
    const QString folder = tree.mkdir("immdir2");
    write(folder + "/free.txt", "free");
    const QString locked = write(folder + "/locked.txt", "locked");
    // An immutable file can still be read but not deleted: the copy succeeds and only the removal
    // of the source fails.
    if (!testsupport::chattr(QStringLiteral("+i"), locked))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    const auto list = items.items({ folder });
    run(TransferPerformer::Mode::move, list);
    // The flag comes off before the first assertion, since a test that ended earlier would leave a
    // file that cannot be deleted.
    testsupport::chattr(QStringLiteral("-i"), locked);
    ASSERT_TRUE(list[0]->state().isFailed());
    EXPECT_EQ(readAll(destination + "/immdir2/locked.txt"), "locked");

    listener = std::make_shared<RecordingListener>(scheduler);
    // The same item objects are used again, so the second run starts from the state that the
    // failed move left in them.
    const RecordingListener::Completion done = run(TransferPerformer::Mode::move, list);
    EXPECT_TRUE(list[0]->state().isSuccess());
    // No warning means no new name: the copy already in place is taken as the item's own and not
    // as a clash.
    EXPECT_FALSE(list[0]->state().warning());
    EXPECT_EQ(testsupport::sortedEntries(destination), QStringList { QStringLiteral("immdir2") });
    EXPECT_EQ(placeOf(list[0]), destination + "/immdir2");
    EXPECT_FALSE(testsupport::pathExists(folder));
    EXPECT_EQ(readAll(destination + "/immdir2/free.txt"), "free");
    EXPECT_EQ(done.removedPaths, QStringList { folder });
}

} // namespace
