/*
 * Runs the trash remover and the permanent remover from adding items to the "finished" notice, and
 * checks the notices, the errors kept and what is left on disk. One group of tests goes through
 * the root helper elevator and needs root. The other uses a fake elevator that claims success
 * without removing anything, or a manager that is already gone, to show that a remover judges the
 * result by the disk. Items have to be added before start, and the events are complete once
 * "finished" has been recorded.
 */
#include "RootHelperElevator.h"

#include "Space_Atlas/operations/FinderRemoverItem.h"
#include "Space_Atlas/operations/FinderRemoverListener.h"
#include "Space_Atlas/operations/FinderRemoverPermanent.h"
#include "Space_Atlas/operations/FinderRemoverToTrash.h"
#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/RootHelperScript.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every notice in order: "refused", "removed:<names>", "finished".
struct FinderRemoverRecorder : FinderRemoverListener {
    // The tests compare the whole list, so an extra, lacking or misplaced notice fails them.
    QStringList events;
    void onUserWasNotAllowedExecuteRemover(FinderRemover&) override
    {
        events.append(QStringLiteral("refused"));
    }
    void onRemoverDidRemove(
        FinderRemover&, const std::vector<std::shared_ptr<FinderRemoverItem>>& items) override
    {
        // Just the part after the last slash is kept, in the order the items arrive. An empty
        // vector gives "removed:", which is what a refused run is expected to report.
        QStringList names;
        for (const auto& item : items)
            names.append(QFile::decodeName(*item->path()).section(QLatin1Char('/'), -1));
        events.append(QStringLiteral("removed:") + names.join(QLatin1Char(',')));
    }
    void onRemoverFinished(FinderRemover&) override { events.append(QStringLiteral("finished")); }
    bool waitForFinish()
    {
        // Waiting this way keeps the event loop running, so queued work can go on, and gives up
        // after 20 seconds. A "finished" left from an earlier run would end the wait at once.
        return QTest::qWaitFor([this] { return events.contains(QStringLiteral("finished")); }, 20000);
    }
};

// Answers "performed" without removing anything: it puts a new file at the paths it is told to
// replace and rewrites the others in place, as a file that was just made would look.
class FinderRemoverFakeElevator : public BashTaskElevator {
public:
    QStringList replace;
    void enqueueInvocation(BashTaskStartInvocation invocation) override
    {
        const auto* script = dynamic_cast<const RootHelperScript*>(invocation.script.get());
        // The paths are taken from the request itself, so the files touched are exactly those that
        // the remover asked for.
        for (const QByteArray& bytes : script->rootHelperRequest().paths) {
            const QString path = QFile::decodeName(bytes);
            // The old file stays elsewhere, so the new one cannot reuse its inode.
            if (replace.contains(path))
                QFile::rename(path, path + QStringLiteral(".old"));
            // Truncating an existing file keeps its inode, so a path that was not renamed away is
            // still the same file with new content. A renamed one is created anew.
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("new");
        }
        // Reports success after the files are in place, since the remover may look at the paths as
        // soon as this is called.
        invocation.finish({ true, false, std::nullopt });
    }
};

std::vector<std::shared_ptr<FinderRemoverItem>> finderRemoverItems(const QStringList& paths)
{
    std::vector<std::shared_ptr<FinderRemoverItem>> items;
    // One object per entry, so a path given twice becomes two separate items.
    for (const QString& path : paths)
        items.push_back(std::make_shared<FinderRemoverItem>(QFile::encodeName(path)));
    return items;
}

class FinderRemoverTest : public ::testing::Test {
protected:
    // The root check comes first, so that a run without root is skipped instead of failing on
    // chownOk. A skip in SetUp also keeps the test body from running.
    void SetUp() override
    {
        if (!testsupport::isRoot())
            GTEST_SKIP() << "the root helper runs as root";
        ASSERT_TRUE(elevator.chownOk);
    }

    // Declared before the elevator, which is built from it. Members are destroyed in reverse
    // order, so the tree outlives the elevator.
    testsupport::TempTree tree;
    RootHelperElevator elevator { tree };
    std::shared_ptr<FinderRemoverRecorder> recorder = std::make_shared<FinderRemoverRecorder>();
};

TEST_F(FinderRemoverTest, TrashRunReportsWhatIsGoneAfterOnePrompt)
{
    const QString locked = tree.file(QStringLiteral("items/locked"), 2);
    const QString plain = tree.file(QStringLiteral("items/plain"), 2);
    const QString vanished = tree.file(QStringLiteral("items/vanished"), 2);
    if (!testsupport::chattr(QStringLiteral("+i"), locked))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    // "plain" is given twice, at 1 and 3, and the items are made while all files exist. The next
    // line then deletes "vanished", which leaves item 2 without a file before the run starts.
    auto items = finderRemoverItems({ locked, plain, vanished, plain });
    ASSERT_TRUE(QFile::remove(vanished));
    auto remover = std::make_shared<FinderRemoverToTrash>(recorder, elevator.manager);
    EXPECT_TRUE(remover->addItems({ items[0], items[1] }));
    EXPECT_TRUE(remover->addItem(items[2]));
    EXPECT_TRUE(remover->addItem(items[3]));
    ASSERT_TRUE(remover->start());
    EXPECT_FALSE(remover->start()) << "a remover runs once";
    // The list is closed once the run has started: the late item is refused and the count below
    // stays at 4.
    EXPECT_FALSE(remover->addItem(items[0]));
    EXPECT_EQ(remover->sourceItems().size(), 4u);
    ASSERT_TRUE(recorder->waitForFinish());

    EXPECT_EQ(recorder->events,
        QStringList({ QStringLiteral("removed:locked,plain,plain"), QStringLiteral("finished") }))
        << "each item of a twice-given path is checked; one gone before the run is never reported";
    // The vanished item is kept as an error, although nothing is at its path: the remover claims
    // only what went away during its own run.
    EXPECT_EQ(remover->removeErrors(), std::vector<std::shared_ptr<FinderRemoverItem>>({ items[2] }));
    EXPECT_TRUE(QFile::exists(elevator.trashed(QStringLiteral("locked"))));
    EXPECT_TRUE(QFile::exists(elevator.trashed(QStringLiteral("plain"))));
    EXPECT_FALSE(QFile::exists(elevator.trashed(QStringLiteral("plain 1"))))
        << "the script got the path once";
    // The locked item and the plain ones share one start of the helper, so the user is asked once.
    EXPECT_EQ(elevator.starter->starts, 1);
}

TEST_F(FinderRemoverTest, RefusedPromptLeavesEveryItemInPlaceAndNotRemoved)
{
    const QString file = tree.file(QStringLiteral("items/file"), 2);
    elevator.starter->refuse = true;
    auto remover = std::make_shared<FinderRemoverToTrash>(recorder, elevator.manager);
    remover->addItems(finderRemoverItems({ file }));
    ASSERT_TRUE(remover->start());
    ASSERT_TRUE(recorder->waitForFinish());
    // A refused run still sends the other two notices, with an empty list of removed items. A
    // listener can therefore rely on "finished" but must accept an empty vector.
    EXPECT_EQ(recorder->events,
        QStringList({ QStringLiteral("refused"), QStringLiteral("removed:"), QStringLiteral("finished") }));
    EXPECT_TRUE(QFile::exists(file));
    // The item that stayed is also listed as an error.
    EXPECT_EQ(remover->removeErrors().size(), 1u);
}

TEST_F(FinderRemoverTest, PermanentRunDeletesLockedItemsAndReportsATreeItCouldNotEmpty)
{
    const QString folder = tree.mkdir(QStringLiteral("items/tree"));
    tree.file(QStringLiteral("items/tree/deep/file"), 4);
    const QString empty = tree.mkdir(QStringLiteral("items/empty"));
    const QString stuck = tree.mkdir(QStringLiteral("items/stuck"));
    const QString deepLocked = tree.file(QStringLiteral("items/stuck/deep/file"), 4);
    // This lock sits on the item itself, which the helper can lift, so "tree" is expected to go
    // together with its content.
    if (!testsupport::chattr(QStringLiteral("+i"), folder))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    // The helper unlocks an item and its folder, not what lies deeper.
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), deepLocked));
    auto remover = std::make_shared<FinderRemoverPermanent>(recorder, elevator.manager);
    remover->addItems(finderRemoverItems({ folder, stuck, empty }));
    ASSERT_TRUE(remover->start());
    ASSERT_TRUE(recorder->waitForFinish());
    // The names follow the order of adding, with the failed one left out: tree, stuck, empty
    // becomes "tree,empty". A failure in the middle does not stop the items after it.
    EXPECT_EQ(
        recorder->events, QStringList({ QStringLiteral("removed:tree,empty"), QStringLiteral("finished") }));
    EXPECT_FALSE(testsupport::pathExists(folder));
    EXPECT_FALSE(testsupport::pathExists(empty));
    EXPECT_TRUE(testsupport::pathExists(deepLocked)) << "a tree still partly there is not reported removed";
    ASSERT_EQ(remover->removeErrors().size(), 1u);
    EXPECT_EQ(remover->removeErrors().front()->path(), stuck);
    // The lock is lifted last, since it is what makes "stuck" fail, and the temporary tree could
    // not be deleted with it on.
    EXPECT_TRUE(testsupport::chattr(QStringLiteral("-i"), deepLocked));
}

TEST(FinderRemoverCheckTest, AFileStillAtThePathCountsOnlyWhenItIsAnotherFile)
{
    testsupport::TempTree tree;
    // Held by the test as well as the manager, so that each round can change which paths get
    // replaced.
    auto elevatorOfTest = std::make_shared<FinderRemoverFakeElevator>();
    auto manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    manager->setElevator(elevatorOfTest);
    auto recorder = std::make_shared<FinderRemoverRecorder>();
    for (const bool toTrash : { true, false }) {
        SCOPED_TRACE(toTrash ? "to the Trash" : "permanently");
        // The recorder serves both rounds. Without this the "finished" of the first would end the
        // second wait before anything had happened.
        recorder->events.clear();
        // Each round has its own folder, because the fake elevator leaves its new files and the
        // ".old" ones behind.
        const QString folder = toTrash ? QStringLiteral("trash/") : QStringLiteral("permanent/");
        const QString replaced = tree.file(folder + QStringLiteral("replaced"), 2);
        const QString rewritten = tree.file(folder + QStringLiteral("rewritten"), 2);
        // "replaced" is renamed away and made anew, so another file sits at its path and the item
        // counts as gone. "rewritten" keeps its inode and must not be reported, although its
        // content changed.
        elevatorOfTest->replace = { replaced };
        std::shared_ptr<FinderRemover> remover;
        if (toTrash)
            remover = std::make_shared<FinderRemoverToTrash>(recorder, manager);
        else
            remover = std::make_shared<FinderRemoverPermanent>(recorder, manager);
        remover->addItems(finderRemoverItems({ replaced, rewritten }));
        ASSERT_TRUE(remover->start());
        ASSERT_TRUE(recorder->waitForFinish());
        EXPECT_EQ(
            recorder->events, QStringList({ QStringLiteral("removed:replaced"), QStringLiteral("finished") }))
            << "a file just written in place is still the item";
    }
}

TEST(FinderRemoverCheckTest, WithoutItsManagerTheRunEndsWithEverythingInPlace)
{
    testsupport::TempTree tree;
    const QString file = tree.file(QStringLiteral("file"), 2);
    auto recorder = std::make_shared<FinderRemoverRecorder>();
    auto manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    auto remover = std::make_shared<FinderRemoverToTrash>(recorder, manager);
    remover->addItems(finderRemoverItems({ file }));
    // Drops the last reference held here after the remover was built with it. The result below
    // requires that the remover does not keep the manager alive.
    manager.reset();
    // Starting still succeeds. The lack of a manager shows up in the notices, which are the same
    // three as for a refused prompt.
    ASSERT_TRUE(remover->start());
    ASSERT_TRUE(recorder->waitForFinish());
    EXPECT_EQ(recorder->events,
        QStringList({ QStringLiteral("refused"), QStringLiteral("removed:"), QStringLiteral("finished") }));
}

} // namespace
