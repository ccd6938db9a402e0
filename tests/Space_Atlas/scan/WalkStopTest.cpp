#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/ItemArena.h"
#include "Space_Atlas/scan/WalkBatch.h"
#include "Space_Atlas/scan/WalkLinker.h"
#include "WalkTestSupport.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <random>

namespace {

using walktest::WalkRecorder;
namespace WalkEvent = walktest::WalkEvent;

TEST(WalkStop, aWalkerThatWasCancelledOrHasEndedRefusesWork)
{
    testsupport::TempTree tree;
    tree.file("a/file", 10);
    walktest::WalkerRig rig(tree.rootPath(), 2);
    rig.walkers[0]->cancelTwalker();
    rig.walkers[1]->finalizeWork();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rig.walkers[0]->isMainFinished() && rig.walkers[1]->isMainFinished(); }, 5000));

    // Nobody is left to read it, so nobody may take it: the walk would wait for it forever.
    FolderTask task = rig.subFolderTask(rig.root, tree.rootPath() + "/a");
    EXPECT_FALSE(rig.team.tryDispatchWorkPath(nullptr, task, true));
    EXPECT_EQ(rig.team.busyCount(), 0);
    EXPECT_EQ(task.path, tree.rootPath() + "/a"); // still the caller's
}

// A wide tree keeps all four walkers handing folders to each other. A deep one has a second
// sub-folder at every level that waits while the first is read, holding its parent open, so
// that beyond a few hundred levels folders are opened by path.
struct StopFixtures {
    StopFixtures()
    {
        for (int top = 0; top < 24; ++top) {
            for (int sub = 0; sub < 24; ++sub)
                wide.mkdir(QString("t%1/s%2").arg(top).arg(sub));
        }
        for (int chain = 0; chain < 2; ++chain) {
            QString path = QString("c%1").arg(chain);
            for (int depth = 0; depth < 150; ++depth) {
                deep.mkdir(path + "/e");
                path += "/d";
            }
            deep.file(path + "/f", 1);
        }
    }

    testsupport::TempTree wide;
    testsupport::TempTree deep;
};

// Runs the main loop for up to a few milliseconds: the walkers read on meanwhile, and the
// main thread links what they sent.
void pauseRandomly(std::mt19937& random)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 4000);
    while (std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents();
}

TEST(WalkStop, startsAndStopsAtRandomMomentsAllEndCancelledAndTheModelGoes)
{
    const StopFixtures fixtures;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    // Left alive when a walk hangs: destroying the model would then hang the test too.
    auto* model = new CModel;
    WalkRecorder recorder(*model);
    std::vector<std::shared_ptr<CSWalkOperation>> operations;
    int toStopAtOnce = 0;
    int stoppedAtOnce = 0;
    constexpr int cycles = 300;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        model->StartWalkWithPath(QFile::encodeName((cycle % 2 ? fixtures.wide : fixtures.deep).root()), 0);
        const std::uint64_t walk = model->currentWalk();
        operations.push_back(model->currentOperation());
        // Every fifth walk is stopped before the main loop runs again: a walk ends only on the
        // main thread, so that stop always meets a running walk, however loaded the machine.
        const bool atOnce = cycle % 5 == 0 && cycle % 7 != 6;
        toStopAtOnce += atOnce;
        if (!atOnce)
            pauseRandomly(random);
        // Now and then the next start stops the walk instead, while it may still be ending.
        if (recorder.ended(walk) || cycle % 7 == 6)
            continue;
        model->StopWalking();
        ASSERT_TRUE(recorder.waitForEnd(walk, 10000)) << "cycle " << cycle;
        ASSERT_EQ(recorder.count(WalkEvent::canceled, walk), 1) << "cycle " << cycle;
        ASSERT_EQ(recorder.count(WalkEvent::finished, walk), 0) << "cycle " << cycle;
        stoppedAtOnce += atOnce;
    }
    model->StopWalking();
    for (const std::shared_ptr<CSWalkOperation>& operation : operations)
        ASSERT_TRUE(QTest::qWaitFor([&] { return operation->isEnded(); }, 10000));
    // Every walk stopped at once was stopped while it ran.
    EXPECT_EQ(stoppedAtOnce, toStopAtOnce);
    delete model;
}

// A tree allowed its root's block and one more: the walker given the start folder takes
// that one, and the first walker given a sub-folder runs out of memory at its first item.
TEST(WalkStop, aWalkThatRunsOutOfMemoryStopsAndKeepsWhatItRead)
{
    testsupport::TempTree tree;
    tree.file("a.bin", 4096);
    for (int folder = 0; folder < 6; ++folder) {
        for (int file = 0; file < 3; ++file)
            tree.file(QString("f%1/%2.bin").arg(folder).arg(file), 4096);
    }
    const walktest::Expected whole = walktest::expectedBelow(tree.root());
    CModel model;
    model.setTreeBlockLimit(2);
    WalkRecorder recorder(model);
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(tree.root()), 0);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    ASSERT_EQ(recorder.events.back().name, WalkEvent::canceled);
    EXPECT_TRUE(recorder.events.back().outOfMemory);
    EXPECT_EQ(recorder.count(WalkEvent::finished), 0);

    // A folder is handed on only after the folders before it were sent, so two arrived.
    std::int64_t items = 0;
    int mismatches = 0;
    const std::int64_t kept = walktest::leafSum(root.get(), items, mismatches);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GE(root->numberOfChildren(), 2u);
    EXPECT_EQ(root->gettotalsize(), kept);
    EXPECT_LT(kept, whole.bytes);
    EXPECT_TRUE(root->isSorted());

    // With room again the next walk reads everything.
    model.setTreeBlockLimit(0);
    recorder.events.clear();
    const std::shared_ptr<FolderSystemItem> again = model.StartWalkWithPath(QFile::encodeName(tree.root()), 0);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    EXPECT_EQ(recorder.count(WalkEvent::finished), 1);
    EXPECT_FALSE(recorder.events.back().outOfMemory);
    EXPECT_EQ(again->gettotalsize(), whole.bytes);
}

TEST(WalkStop, linkingThatRunsOutOfMemoryKeepsWhatItLinkedAndDropsTheRest)
{
    const std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    tree->setBlockLimit(3);
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), "/r", nullptr, 0, false, 0, false, false);
    const std::unique_ptr<ItemArena> walkerArena = tree->makeArena();
    const auto folder = [&](const char* name, FolderSystemItem* parent) {
        return FolderSystemItem::initWithPathSizeNoParent(
            *walkerArena, name, parent, 0, false, 0, false, false);
    };
    const auto file = [&](const char* name, FolderSystemItem* parent) {
        return FileSystemItem::initWithPathSizeNoParent(*walkerArena, name, parent, 1000, 0, false, false);
    };
    const auto linker = std::make_shared<WalkLinker>(tree, root);
    int stops = 0;
    linker->setOnOutOfMemory([&] { ++stops; });
    FolderSystemItem* kept = folder("kept", root);
    WalkBatch first;
    first.items = { kept, file("one", kept) };
    linker->receive(std::move(first), true);
    linker->finish(); // from now on each batch is linked as it comes

    // The children arrays come from the main arena: leave it no room and no block to take.
    tree->mainArena().allocate(ItemArena::maxAllocation());
    FolderSystemItem* lost = folder("lost", root);
    WalkBatch second;
    second.items = { file("two", kept), lost, file("three", lost) };
    linker->receive(std::move(second), true);
    WalkBatch third;
    third.items = { file("four", kept) };
    linker->receive(std::move(third), true);

    EXPECT_TRUE(linker->ranOutOfMemory());
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(root->numberOfChildren(), 1u);
    EXPECT_EQ(root->childAtIndex(0), kept);
    EXPECT_EQ(kept->numberOfChildren(), 1u);
    EXPECT_EQ(kept->gettotalsize(), 1000);
    EXPECT_EQ(root->gettotalsize(), 1000);
}

} // namespace
