/*
 * Checks how failed removals are passed on to an administrator script and what is reported
 * afterwards. Items are first put into a failed state, the remover screens them against file
 * facts, and a tasks manager hands the resulting script to an elevator. Two tests use a recording
 * elevator that answers at once. Another runs the full chain from the performer to the root helper
 * on real files, and needs root. Results arrive through the event loop, so the tests spin it until
 * a completion counter or listener changes.
 */
#include "ItemsForPaths.h"
#include "ManualScheduler.h"
#include "RecordingListener.h"
#include "RootHelperElevator.h"

#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/RemovalFileFacts.h"
#include "Space_Atlas/operations/RemovePerformer.h"
#include "Space_Atlas/operations/RootFileRemoveItem.h"
#include "Space_Atlas/operations/RootFileRemover.h"
#include "Space_Atlas/operations/UnifiedFileRemover.h"
#include "Space_Atlas/operations/UnifiedRemoveErrorInfo.h"
#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/RootHelperScript.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Every file exists and may be deleted; the named paths are locked, on a network volume, or
// without the right to delete.
struct UnifiedFileRemoverFacts : RemovalFileFacts {
    // Sets of decoded paths. The queries receive encoded bytes and decode them before the lookup,
    // so tests can fill the sets with the strings that TempTree returns.
    std::set<QString> locked, remote, undeletable;
    std::optional<bool> existsAsFolder(const QByteArray&) const override { return false; }
    bool mayDelete(const QByteArray& path) const override { return !undeletable.count(QFile::decodeName(path)); }
    std::optional<Volume> volumeOf(const QByteArray& path) const override
    {
        // The third value turns false for the paths in remote, which is what marks their volume as
        // a network one.
        return Volume { "/", false, !remote.count(QFile::decodeName(path)), QStringLiteral("ext4") };
    }
    bool hasTrash(const QByteArray&, const Volume&) const override { return true; }
    std::optional<bool> isImmutable(const QByteArray& path) const override
    {
        return locked.count(QFile::decodeName(path)) != 0;
    }
    std::optional<bool> isWritable(const QByteArray&) const override { return true; }
};

// Keeps the paths of every administrator script it is asked to run, and ends each at once
// as performed, removing the files only when told to.
struct UnifiedFileRemoverElevator : BashTaskElevator {
    // One entry per script, in the order they were enqueued, so the size of the list is the number
    // of scripts run.
    QList<QStringList> runs;
    bool remove = false;
    // The cast to a reference throws if the script is not a RootHelperScript, so another kind of
    // script cannot pass unnoticed. The files are removed before finish is called, so code that
    // looks at the disk in answer to the result finds them gone.
    void enqueueInvocation(BashTaskStartInvocation invocation) override
    {
        QStringList paths;
        for (const QByteArray& path :
            dynamic_cast<const RootHelperScript&>(*invocation.script).rootHelperRequest().paths)
            paths.append(QFile::decodeName(path));
        runs.append(paths);
        for (const QString& path : paths) {
            if (remove)
                QFile::remove(path);
        }
        invocation.finish({ true, false, std::nullopt });
    }
};

// Stores one list per call, even for an empty report. That keeps "reported, but nothing removed"
// (one empty list) apart from "not reported" (no list at all).
struct UnifiedFileRemoverListener : UnifiedRemovedInfoCheckListener {
    QList<QStringList> checks;
    void onRemovedInfosChecked(const std::vector<RemovedInfo>& infos) override
    {
        QStringList paths;
        for (const RemovedInfo& info : infos)
            paths.append(QFile::decodeName(info.item->path()));
        checks.append(paths);
    }
};

// Gives the item a permission failure up front, since the remover under test passes on failed
// items and leaves others out.
std::shared_ptr<OperationItem> unifiedFileRemoverFailed(ItemsForPaths& items, const QString& path)
{
    auto item = items.item(path);
    item->updateState(OperationResult::failed(OperationError(OperationError::posixDomain, EPERM, "no")));
    return item;
}

} // namespace

TEST(UnifiedFileRemoverTest, ScreeningKeepsNetworkItemsAndUnfailedItemsOut)
{
    testsupport::TempTree tree;
    ItemsForPaths items;
    const QString locked = tree.file(QStringLiteral("locked"), 1);
    const QString undeletable = tree.file(QStringLiteral("undeletable"), 1);
    const QString remote = tree.file(QStringLiteral("remote"), 1);
    const QString unfailed = tree.file(QStringLiteral("unfailed"), 1);
    auto facts = std::make_shared<UnifiedFileRemoverFacts>();
    // The remote and unfailed files are locked too, so they have a reason to be escalated. What
    // keeps them out is the network volume for one and the missing failure for the other.
    facts->locked = { locked, remote, unfailed };
    facts->undeletable = { undeletable };
    facts->remote = { remote };
    auto elevator = std::make_shared<UnifiedFileRemoverElevator>();
    auto manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    manager->setElevator(elevator);
    UnifiedFileRemover remover(facts, manager);
    auto listener = std::make_shared<UnifiedFileRemoverListener>();

    const auto failed
        = std::vector { unifiedFileRemoverFailed(items, locked), unifiedFileRemoverFailed(items, undeletable),
              unifiedFileRemoverFailed(items, remote), items.item(unfailed) };
    // A counter and not a flag, so that a second completion during the later 20 ms wait would be
    // noticed.
    int completions = 0;
    remover.removeItems(failed, listener, [&] { ++completions; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 10000));
    // Two different reasons, a locked file and a missing right to delete, end up in the same
    // script, in the order of the input.
    EXPECT_EQ(elevator->runs, QList<QStringList>({ { locked, undeletable } })) << "one script to the Trash";
    // The elevator answers "performed" but leaves the files alone, so this shows that the report
    // follows the disk and not the script's result.
    EXPECT_EQ(listener->checks, QList<QStringList>({ {} })) << "nothing was removed: every file is in place";
    QTest::qWait(20);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(failed[2]->state().isFailed());

    // Nothing to escalate: the completion runs at once, and the listener hears nothing.
    listener->checks.clear();
    completions = 0;
    remover.removeItems({ failed[2], failed[3] }, listener, [&] { ++completions; });
    // Checked without running the event loop first, which proves that the completion was called
    // inside removeItems. The wait after it gives a late listener call the chance to show up.
    EXPECT_EQ(completions, 1);
    QTest::qWait(20);
    EXPECT_TRUE(listener->checks.isEmpty());
    EXPECT_EQ(elevator->runs.size(), 1);
}

// Edition 0 gets the shared remover and edition 1 gets none, so code that asks for a remover by
// edition has to cope with null.
TEST(UnifiedFileRemoverTest, OnlyTheSiteEditionEscalates)
{
    EXPECT_EQ(UnifiedFileRemover::forEdition(0), UnifiedFileRemover::shared());
    EXPECT_EQ(UnifiedFileRemover::forEdition(1), nullptr);
    EXPECT_EQ(UnifiedFileRemover::removeMode(), RemoveMode::toTrash);
}

// Three files take three routes: "plain" goes to the trash directly, "locked" resists because of
// its immutable flag and needs the root helper, and "stuck" is made to fail with an I/O error. The
// first two must end as removed and the last as failed.
TEST(UnifiedFileRemoverTest, SiteEditionMovesALockedItemToTheUsersTrashAfterOnePrompt)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "the root helper runs as root";
    testsupport::TempHome home;
    testsupport::TempTree tree;
    RootHelperElevator elevator(tree);
    ASSERT_TRUE(elevator.chownOk);
    ItemsForPaths items;
    const QString locked = tree.file(QStringLiteral("items/locked"), 3);
    const QString plain = tree.file(QStringLiteral("items/plain"), 3);
    const QString stuck = tree.file(QStringLiteral("items/stuck"), 3);
    // The flag is really set on disk, so the test depends on a file system that supports it and is
    // skipped elsewhere.
    if (!testsupport::chattr(QStringLiteral("+i"), locked))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    const auto list = std::vector { items.item(locked), items.item(plain), items.item(stuck) };
    // "stuck" fails with no reason the pre-check can see, so it is never escalated.
    auto trasher = [&](const QByteArray& path) {
        return QFile::decodeName(path) == stuck ? platform::Trash::Result { EIO, {}, QStringLiteral("move") }
                                                : platform::Trash::trashItem(path);
    };
    auto scheduler = std::make_shared<ManualScheduler>();
    auto listener = std::make_shared<RecordingListener>(scheduler);
    auto remover = std::make_shared<UnifiedFileRemover>(nullptr, elevator.manager);
    auto performer = RemovePerformer::create(
        QUrl::fromLocalFile(QFile::decodeName(platform::Trash::homeTrashPath())), remover, scheduler, trasher);
    performer->performWithItems(list, listener);
    // The privileged chain reports on the main thread, so the loop runs while the clock moves.
    for (int step = 0; step < 200 && listener->completions().empty(); ++step) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        PerformerQueues::removeQueue().waitForDone();
        scheduler->advance(100);
        QTest::qWait(5);
    }
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(listener->completions().size(), 1u);
    const QStringList removed = listener->completions().front().removedPaths;
    // Compared as sets: the directly trashed file and the escalated one finish at different
    // moments, so their order is not part of the check.
    EXPECT_EQ(QSet<QString>(removed.begin(), removed.end()), QSet<QString>({ locked, plain }));
    // The sheet: the locked item among the removed ones.
    OperationsListViewRepresentation sheet(list);
    sheet.update(OperationsManagerState::completed(2, 1, 0), list, performer->destinationFolder());
    QStringList groups;
    // Walks two levels: a null parent yields the groups, and a group as parent yields its items.
    // Each group is flattened to one text, such as "Removed items: locked,plain", so names,
    // grouping and order are checked together.
    for (std::size_t index = 0; index < sheet.numberOfChildren(nullptr); ++index) {
        const auto group = std::dynamic_pointer_cast<OperationsGroup>(sheet.child(index, nullptr));
        ASSERT_TRUE(group);
        QStringList names;
        for (std::size_t child = 0; child < sheet.numberOfChildren(group.get()); ++child)
            names << static_cast<OperationItem&>(*sheet.child(child, group.get())).name();
        groups << group->name() + QStringLiteral(": ") + names.join(QLatin1Char(','));
    }
    EXPECT_EQ(groups,
        QStringList(
            { QStringLiteral("Not removed items: stuck"), QStringLiteral("Removed items: locked,plain") }));
    EXPECT_TRUE(list[2]->state().isFailed());
    // The locked file must have left its old place and appeared in the trash; either check alone
    // would also pass if it had been deleted or merely copied.
    EXPECT_FALSE(testsupport::pathExists(locked));
    EXPECT_TRUE(QFile::exists(elevator.trashed(QStringLiteral("locked"))));
    EXPECT_TRUE(QFile::exists(stuck));
    // One start of the helper stands for one prompt to the user.
    EXPECT_EQ(elevator.starter->starts, 1);
}

TEST(UnifiedFileRemoverTest, BothListsReportOnceAfterTheSecondRemoverAndForeignListsAddNothing)
{
    testsupport::TempTree tree;
    ItemsForPaths items;
    auto elevator = std::make_shared<UnifiedFileRemoverElevator>();
    elevator->remove = true;
    auto manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    manager->setElevator(elevator);
    auto root = std::make_shared<RootFileRemover>(manager);
    auto listener = std::make_shared<UnifiedFileRemoverListener>();
    // Fails a new file's item first and then builds the error info from it, so the wrapper carries
    // that failure.
    const auto rootItem = [&](const QString& name) -> std::shared_ptr<FinderRemoverItem> {
        auto item = unifiedFileRemoverFailed(items, tree.file(name, 1));
        return std::make_shared<RootFileRemoveItem>(item, UnifiedRemoveErrorInfo::make(item));
    };
    int completions = 0;
    // Each list becomes a script of its own, which makes two runs, yet the listener is called once
    // with both results: t1 and t2 from the first list, then p1 from the second.
    root->removeItems({ rootItem(QStringLiteral("t1")), rootItem(QStringLiteral("t2")) },
        { rootItem(QStringLiteral("p1")) }, listener, [&] { ++completions; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 10000));
    EXPECT_EQ(elevator->runs.size(), 2);
    ASSERT_EQ(listener->checks.size(), 1);
    EXPECT_EQ(listener->checks.front(),
        QStringList({ tree.path(QStringLiteral("t1")), tree.path(QStringLiteral("t2")),
            tree.path(QStringLiteral("p1")) }));

    // A list with an item that is no escalated item is not read, even for the others.
    listener->checks.clear();
    // The second item is a plain FinderRemoverItem, which has no failed item behind it. The script
    // still deletes t3, but the report for the whole list stays empty.
    root->removeItems({ rootItem(QStringLiteral("t3")),
                          std::make_shared<FinderRemoverItem>(QFile::encodeName(tree.file(QStringLiteral("f"), 1))) },
        {}, listener, [&] { ++completions; });
    // The counter was not reset and stands at 1, so the second completion is the one that takes it
    // above 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 1; }, 10000));
    EXPECT_EQ(listener->checks, QList<QStringList>({ {} }));
    EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("t3")))) << "gone all the same";
}
